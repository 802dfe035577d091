#include "MessageDialog.h"

#include "platform/Seams.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace vek
{

TMessageDialog::TMessageDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MessageDialog"));
    MsgLabel = new QLabel(this);
    MsgLabel->setObjectName(QStringLiteral("MsgLabel"));
    MsgLabel->setWordWrap(false);
    // A fixed-size one-line label: longer text is cut at its right edge.
    MsgLabel->setFixedSize(320, 24);
    MsgLabel->setTextFormat(Qt::PlainText);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(32, 32);

    OKBtn = new QPushButton(this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    NoBtn = new QPushButton(this);
    NoBtn->setObjectName(QStringLiteral("NoBtn"));
    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Enter presses the focused button; Yes while no other button has the focus.
    OKBtn->setDefault(true);
    for (QPushButton* b : {OKBtn, NoBtn, CancelBtn})
        b->setAutoDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(NoBtn, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });

    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addWidget(MsgLabel, 1, Qt::AlignVCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(NoBtn);
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    FormCreate();
}

void TMessageDialog::FormCreate()
{
    setWindowTitle(QStringLiteral("Atention!!!!"));
    OKBtn->setText(QStringLiteral("&Yes"));
    NoBtn->setText(QStringLiteral("&No"));
    CancelBtn->setText(QStringLiteral("Cancel"));
}

void TMessageDialog::showEvent(QShowEvent* event)
{
    // The icon is looked up in the desktop's icon theme at the first showing, not at start-up.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    QDialog::showEvent(event);
    OKBtn->setFocus();
    // Centred on the screen.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

int TMessageDialog::ask(const QString& text)
{
    MsgLabel->setText(text);
    const int r = seam::showModal(*this);
    // The close box and Escape answer Cancel.
    return (r == mrYes || r == mrNo) ? r : mrCancel;
}

void TMessageDialog::notice(const QString& text)
{
    MsgLabel->setText(text);
    OKBtn->setText(QStringLiteral("&Ok"));
    NoBtn->hide();
    CancelBtn->hide();
    seam::showModal(*this);
    MsgLabel->setText(QStringLiteral("Atention!!!!"));
    OKBtn->setText(QStringLiteral("&Yes"));
    NoBtn->show();
    CancelBtn->show();
}

} // namespace vek
