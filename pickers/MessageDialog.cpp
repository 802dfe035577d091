#include "MessageDialog.h"

#include "platform/DialogBase.h"
#include "platform/Seams.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace vek
{

TMessageDialog::TMessageDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MessageDialog"));
    MsgLabel = named(new QLabel(this), "MsgLabel");
    MsgLabel->setTextFormat(Qt::PlainText);
    Image1 = named(new QLabel(this), "Image1");
    Image1->setFixedSize(32, 32);

    OKBtn = named(new QPushButton(this), "OKBtn");
    NoBtn = named(new QPushButton(this), "NoBtn");
    CancelBtn = named(new QPushButton(this), "CancelBtn");
    // Enter presses the focused button; the question's default one while no other has the focus.
    defaultButton_ = OKBtn;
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
    setMessage(QStringLiteral("Atention!!!!"));
}

void TMessageDialog::setMessage(const QString& text)
{
    MsgLabel->setText(text);
    // At least the box's old one-line size; wider up to three quarters of the screen, then the
    // text wraps at its blanks and the label grows down. A word longer than that (a long file
    // name) widens the box up to the whole screen.
    constexpr int kMinWidth = 320;
    constexpr int kMinHeight = 24;
    constexpr int kFrame = 80; // the icon, the margins and the window frame
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect avail = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    const QFontMetrics fm(MsgLabel->font());
    int widest = 0;
    int widestWord = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, fm.horizontalAdvance(line) + 2);
        for (const QString& word : line.split(QLatin1Char(' ')))
            widestWord = std::max(widestWord, fm.horizontalAdvance(word) + 2);
    }
    const int screenWidth = std::max(kMinWidth, avail.width() - kFrame);
    const int most =
        std::clamp(widestWord, std::max(kMinWidth, avail.width() * 3 / 4 - kFrame), screenWidth);
    const int width = std::clamp(widest, kMinWidth, most);
    MsgLabel->setWordWrap(widest > width);
    const int height =
        MsgLabel->wordWrap()
            ? fm.boundingRect(QRect(0, 0, width, avail.height()), Qt::TextWordWrap, text).height()
            : fm.height() * int(text.count(QLatin1Char('\n')) + 1);
    MsgLabel->setFixedSize(width, std::clamp(height + 2, kMinHeight, avail.height() - 120));
}

void TMessageDialog::keyPressEvent(QKeyEvent* event)
{
    // As in the old platform's message boxes: Y, N, C or O alone answers with its button.
    if (!(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) &&
        !event->text().isEmpty()) {
        const QChar typed = event->text().at(0).toUpper();
        for (QPushButton* b : {OKBtn, NoBtn, CancelBtn}) {
            const QString caption = b->text().remove(QLatin1Char('&'));
            if (!b->isHidden() && b->isEnabled() && !caption.isEmpty() &&
                caption.at(0).toUpper() == typed) {
                b->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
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
    defaultButton_->setDefault(true);
    defaultButton_->setFocus();
    // Centred on the screen.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

int TMessageDialog::ask(const QString& text, int defaultAnswer)
{
    setMessage(text);
    defaultButton_ = defaultAnswer == mrNo ? NoBtn : defaultAnswer == mrCancel ? CancelBtn : OKBtn;
    defaultButton_->setDefault(true);
    const int r = seam::showModal(*this);
    defaultButton_ = OKBtn;
    OKBtn->setDefault(true);
    // The close box and Escape answer Cancel.
    return (r == mrYes || r == mrNo) ? r : mrCancel;
}

void TMessageDialog::notice(const QString& text)
{
    setMessage(text);
    OKBtn->setText(QStringLiteral("&Ok"));
    NoBtn->hide();
    CancelBtn->hide();
    seam::showModal(*this);
    setMessage(QStringLiteral("Atention!!!!"));
    OKBtn->setText(QStringLiteral("&Yes"));
    NoBtn->show();
    CancelBtn->show();
}

} // namespace vek
