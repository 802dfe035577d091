#pragma once
// Watches the program's idle work: the zero-interval timers (Scintilla's idle styling among
// them) that run whenever the event loop has nothing else to do, and so cost a whole core for
// as long as they stay on.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>

namespace vek::test
{

struct IdleWork : QObject {
    int steps = 0; // zero-interval timer events seen

    IdleWork() { QCoreApplication::instance()->installEventFilter(this); }
    ~IdleWork() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            if (auto* timer = qobject_cast<QTimer*>(object); timer && timer->interval() == 0)
                ++steps;
        return false;
    }

    // Runs the event loop until a few passes in a row run no idle work (a zero-interval timer
    // fires on every pass while it is on); false when it is still running at the deadline.
    bool ends(int seconds = 60)
    {
        const QDeadlineTimer deadline(seconds * 1000);
        while (!deadline.hasExpired()) {
            const int before = steps;
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            if (steps == before) return true;
        }
        return false;
    }
};

} // namespace vek::test
