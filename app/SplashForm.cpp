#include "SplashForm.h"

#include "Pictures.h"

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
    auto* black = new QLabel(QStringLiteral("HTML Editor"), panel);
    black->setFont(title);
    black->setGeometry(341, 113, 204, 50);
    black->setAlignment(Qt::AlignCenter);
    black->setStyleSheet(QStringLiteral("color: black"));
    auto* white = new QLabel(QStringLiteral("HTML Editor"), panel);
    white->setFont(title);
    white->setGeometry(340, 112, 204, 50);
    white->setAlignment(Qt::AlignCenter);
    white->setStyleSheet(QStringLiteral("color: white; background: transparent"));

    if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());

    Timer1 = new QTimer(this);
    Timer1->setInterval(3500);
    connect(Timer1, &QTimer::timeout, this, &TSplashForm::Timer1Timer);
    Timer1->start();
    show();
}

void TSplashForm::Timer1Timer()
{
    Timer1->stop();
    close();
}

} // namespace vek
