#include "SplashForm.h"

#include "Pictures.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace vek
{

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("SplashForm"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(549, 277);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    panel->setGeometry(rect());
    auto* picture = new QLabel(panel);
    picture->setGeometry(14, 38, 320, 200);
    picture->setPixmap(programPicture(QSize(320, 200)));

    QFont title(QStringLiteral("Arial"), 20, QFont::Bold);
    title.setItalic(true);
    // A black title with a white one over it, one pixel up and left. Colours by palette: a
    // style sheet would cost a style object of its own at every start.
    const auto titleLabel = [&](const QColor& color, int x, int y) {
        auto* l = new QLabel(QStringLiteral("HTML Editor"), panel);
        l->setFont(title);
        l->setGeometry(x, y, 204, 50);
        l->setAlignment(Qt::AlignCenter);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, color);
        l->setPalette(pal);
    };
    titleLabel(Qt::black, 341, 113);
    titleLabel(Qt::white, 340, 112);

    if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());

    Timer1 = new QTimer(this);
    Timer1->setInterval(3500);
    connect(Timer1, &QTimer::timeout, this, &TSplashForm::Timer1Timer);
    Timer1->start();
    // Every window shown while the splash is up passes here: a dialog makes it go.
    qApp->installEventFilter(this);
    show();
}

void TSplashForm::Timer1Timer()
{
    Timer1->stop();
    close();
}

bool TSplashForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w != this && w->isWindow() && qobject_cast<QDialog*>(w)) Timer1Timer();
    }
    return QWidget::eventFilter(watched, event);
}

void TSplashForm::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

} // namespace vek
