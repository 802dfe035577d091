#pragma once
// The one way the tests answer a dialog: the modal showings a command is expected to make,
// answered in order (nested ones included). Each answer checks that the dialog shown is of its
// type, sets its controls as an author would and gives the result. SeamScript answers its
// dialogs the same way.

#include "platform/Seams.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace vek::test
{

// Returns the dialog's result, or -1 when the dialog shown is not the one expected.
using Answer = std::function<int(QDialog&)>;

template <typename D> Answer answer(std::function<void(D&)> set, int result = mrOk)
{
    return [set, result](QDialog& d) -> int {
        auto* dlg = qobject_cast<D*>(&d);
        if (!dlg) {
            qWarning("expected %s, shown %s", D::staticMetaObject.className(),
                     d.metaObject()->className());
            return -1;
        }
        if (set) set(*dlg);
        return result;
    };
}
template <typename D> Answer ok(std::function<void(D&)> set = {})
{
    return answer<D>(set, mrOk);
}
template <typename D> Answer cancel(std::function<void(D&)> set = {})
{
    return answer<D>(set, mrCancel);
}

struct Answers {
    std::vector<Answer> list;
};

class Showings
{
public:
    explicit Showings(const Answers& answers) : m_pending(answers.list.begin(), answers.list.end())
    {
        m_previous = seam::setModalHandler([this](QDialog& d) {
            const QString shown = QString::fromLatin1(d.metaObject()->className());
            if (m_pending.empty()) {
                m_problems << QStringLiteral("unexpected ") + shown;
                return int(mrCancel);
            }
            const Answer a = m_pending.front();
            m_pending.pop_front();
            const int result = a(d);
            if (result >= 0) return result;
            m_problems << QStringLiteral("another dialog expected, shown ") + shown;
            return int(mrCancel);
        });
    }
    Showings() : Showings(Answers{}) {}
    ~Showings() { seam::setModalHandler(m_previous); }
    // More showings expected, after those still pending.
    void expect(const Answers& answers)
    {
        m_pending.insert(m_pending.end(), answers.list.begin(), answers.list.end());
    }
    Showings(const Showings&) = delete;
    Showings& operator=(const Showings&) = delete;

    // Empty when every showing was the one expected and none is left over.
    QString problems() const
    {
        QStringList all = m_problems;
        if (!m_pending.empty())
            all << QString::number(m_pending.size()) + QStringLiteral(" showings did not happen");
        return all.join(QStringLiteral("; "));
    }

private:
    std::deque<Answer> m_pending;
    QStringList m_problems;
    seam::ModalHandler m_previous;
};

} // namespace vek::test

Q_DECLARE_METATYPE(vek::test::Answers)
