/*
 * Builds a modal box of fixed size whose widgets are placed by hand in pixels, and centres it on
 * the screen when it is shown. The constructor makes the widgets, then FormCreate() gives the
 * window, version labels and button their texts. Shadowed text is a pair of labels at slightly
 * different places, the gray one made first so that the black one lies above it.
 */
#include "AboutDlg.h"

#include "Pictures.h"
#include "platform/DialogBase.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVariant>

namespace vek
{
namespace
{

// A text drawn twice, gray under black, the gray copy offset for a shadow.
QLabel* addShadowed(QWidget* parent, const QFont& font, const QRect& geometry, int offset)
{
    // Siblings stack in the order they are made, so the shadow has to come before the top label.
    // With offset 2, a text at (190, 24) gets its shadow at (192, 26).
    auto* shadow = new QLabel(parent);
    shadow->setFont(font);
    shadow->setGeometry(geometry.translated(offset, offset));
    shadow->setAlignment(Qt::AlignCenter);
    shadow->setStyleSheet(QStringLiteral("color: gray"));
    auto* top = new QLabel(parent);
    top->setFont(font);
    top->setGeometry(geometry);
    top->setAlignment(Qt::AlignCenter);
    // Without the transparent background the top label could paint over the shadow beneath it.
    top->setStyleSheet(QStringLiteral("color: black; background: transparent"));
    // The property is the only link from the top label to its shadow; setShadowedText() follows it
    // to keep both texts equal.
    top->setProperty("shadow", QVariant::fromValue<QObject*>(shadow));
    return top;
}

void setShadowedText(QLabel* label, const QString& text)
{
    label->setText(text);
    if (auto* shadow = qobject_cast<QLabel*>(label->property("shadow").value<QObject*>()))
        shadow->setText(text);
}

} // namespace

TAboutDlg::TAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(475, 245);
    setModal(true);

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(12, 12, 166, 106);
    auto* picture = named(new QLabel(frame), "ProgramIcon");
    picture->setGeometry(3, 3, 160, 100);
    picture->setPixmap(programPicture(QSize(160, 100)));

    const QFont title(QStringLiteral("Arial"), 22, QFont::Bold);
    setShadowedText(addShadowed(this, title, QRect(190, 24, 270, 44), 2),
                    QStringLiteral("HTML Editor"));

    QFont version(QStringLiteral("Arial"), 12, QFont::Bold);
    version.setItalic(true);
    // The gray copy is made before VersionLabel1, two pixels further right and down, to lie under
    // it.
    VersionLabel2 = named(new QLabel(this), "VersionLabel2");
    VersionLabel2->setFont(version);
    VersionLabel2->setGeometry(192, 92, 270, 24);
    VersionLabel2->setAlignment(Qt::AlignCenter);
    VersionLabel2->setStyleSheet(QStringLiteral("color: gray"));
    VersionLabel1 = named(new QLabel(this), "VersionLabel1");
    VersionLabel1->setFont(version);
    VersionLabel1->setGeometry(190, 90, 270, 24);
    VersionLabel1->setAlignment(Qt::AlignCenter);
    VersionLabel1->setStyleSheet(QStringLiteral("color: black; background: transparent"));

    OkBtn = named(new QPushButton(this), "OkBtn");
    OkBtn->setGeometry(280, 196, 90, 30);
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &TAboutDlg::OkBtnClick);
    // Last, because FormCreate() writes to the labels and the button, which have no value until
    // they are made above.
    FormCreate();
}

void TAboutDlg::FormCreate()
{
    setWindowTitle(QStringLiteral("About..."));
    VersionLabel1->setText(QStringLiteral("Version 3.00\u00DF"));
    VersionLabel2->setText(QStringLiteral("Version 3.00\u00DF"));
    OkBtn->setText(QStringLiteral("&Ok"));
}

void TAboutDlg::showEvent(QShowEvent* event)
{
    // The icon is looked up in the desktop's icon theme at the first showing, not at start-up.
    if (OkBtn->icon().isNull()) OkBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // The base class may place the dialog itself, so the centring has to follow this call.
    QDialog::showEvent(event);
    // Centred on the screen, not on the frame.
    if (const QScreen* s = screen()) {
        // move() places the outer frame, so the frame's rectangle is centred, title bar included.
        QRect frame = frameGeometry();
        frame.moveCenter(s->geometry().center());
        move(frame.topLeft());
    }
}

} // namespace vek
