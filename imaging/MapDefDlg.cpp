/*
 * Builds and runs the dialog that asks for one area's address and the texts that go with it. The
 * editor first calls setMapFileMode() and setEditing(), which settle the rows shown and whether
 * the blank note may appear, then shows the dialog and reads the boxes after OK. Typing in the Src
 * box and a change of mode both lead to showBlankNote(), and the two URL buttons share one
 * handler.
 */
#include "imaging/MapDefDlg.h"

#include "pickers/URLDlg.h"
#include "platform/Forms.h"
#include "platform/Seams.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vek
{
namespace
{

QLineEdit* lineBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QToolButton* urlButton(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(QStringLiteral("URL"));
    return b;
}

} // namespace

TMapDefDlg::TMapDefDlg(QWidget* parent) : TStandardDlg(parent, {.helpEnabled = false})
{
    setObjectName(QStringLiteral("MapDefDlg"));
    setWindowTitle(QStringLiteral("Map"));

    SrcEdit = lineBox(this, "SrcEdit");
    SrcEdit->setMinimumWidth(260);
    URLbtn = urlButton(this, "URLbtn");
    CommentEdit = lineBox(this, "CommentEdit");
    DefaultNameEdit = lineBox(this, "DefaultNameEdit");
    SpeedButton1 = urlButton(this, "SpeedButton1");
    AltEdit = lineBox(this, "AltEdit");
    TargetEdit = lineBox(this, "TargetEdit");
    BlankLabel = new QLabel(this);
    BlankLabel->setObjectName(QStringLiteral("BlankLabel"));
    BlankLabel->setWordWrap(true);
    // The note quotes what the author typed, so plain text keeps a < or & in it from being read as
    // markup.
    BlankLabel->setTextFormat(Qt::PlainText);
    BlankLabel->hide();

    const auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setBuddy(buddy);
        return l;
    };
    auto* grid = new QGridLayout;
    addLabelledRow(grid, 0, "Src:", SrcEdit);
    grid->addWidget(URLbtn, 0, 2);
    grid->addWidget(BlankLabel, 1, 1, 1, 2);
    QLabel* commentLabel = label("Coment:", CommentEdit);
    grid->addWidget(commentLabel, 2, 0);
    grid->addWidget(CommentEdit, 2, 1, 1, 2);
    QLabel* defaultLabel = label("Default:", DefaultNameEdit);
    grid->addWidget(defaultLabel, 3, 0);
    grid->addWidget(DefaultNameEdit, 3, 1);
    grid->addWidget(SpeedButton1, 3, 2);
    QLabel* altLabel = label("Alt:", AltEdit);
    grid->addWidget(altLabel, 4, 0);
    grid->addWidget(AltEdit, 4, 1, 1, 2);
    QLabel* targetLabel = label("Target:", TargetEdit);
    grid->addWidget(targetLabel, 5, 0);
    grid->addWidget(TargetEdit, 5, 1, 1, 2);
    drawingRows_ = {commentLabel, CommentEdit, defaultLabel, DefaultNameEdit, SpeedButton1};
    pageRows_ = {altLabel, AltEdit, targetLabel, TargetEdit};
    for (QWidget* w : std::as_const(pageRows_))
        w->hide();
    bodyLayout()->addLayout(grid);
    // Ties the window to its layout's size hint, so it shrinks or grows when setEditing() or the
    // blank note hides or shows a row.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* chain[] = {SrcEdit, URLbtn,     CommentEdit, DefaultNameEdit, SpeedButton1,
                        AltEdit, TargetEdit, OKBtn,       CancelBtn};
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);

    connect(URLbtn, &QToolButton::clicked, this, [this] { URLbtnClick(URLbtn); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { URLbtnClick(SpeedButton1); });
    connect(SrcEdit, &QLineEdit::textChanged, this, &TMapDefDlg::showBlankNote);
}

void TMapDefDlg::setMapFileMode(bool on)
{
    mapFile_ = on;
    // The mode alone can make the note right or wrong, with no text change to trigger it.
    showBlankNote();
}

// None shows the comment and default rows, PageMap the alt and target rows, and MapFile neither,
// which leaves the Src row.
void TMapDefDlg::setEditing(Editing editing)
{
    for (QWidget* w : std::as_const(drawingRows_))
        w->setVisible(editing == Editing::None);
    for (QWidget* w : std::as_const(pageRows_))
        w->setVisible(editing == Editing::PageMap);
}

void TMapDefDlg::showBlankNote()
{
    const QString src = SrcEdit->text();
    const QString written = mapFileAddress(src);
    BlankLabel->setVisible(mapFile_ && written != src);
    // isVisibleTo() tells whether the label would show along with the dialog; isVisible() would be
    // false here whenever the dialog itself is still hidden, as when the editor sets the mode
    // before opening it.
    if (BlankLabel->isVisibleTo(this))
        BlankLabel->setText(QStringLiteral("A blank ends an address in a map file, so this one is "
                                           "written ") +
                            written);
}

void TMapDefDlg::URLbtnClick(QToolButton* clicked)
{
    TURLDlg* composer = &form<TURLDlg>();
    if (seam::showModal(*composer) != mrOk) return;
    QLineEdit* target = clicked == SpeedButton1 ? DefaultNameEdit : SrcEdit;
    // In the Src box this also fires textChanged, so the blank note follows a composed address
    // too.
    target->setText(composer->URLEdit->text());
}

void TMapDefDlg::FormShow()
{
    SrcEdit->setFocus();
}

void TMapDefDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

} // namespace vek
