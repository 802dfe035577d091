/*
 * Builds a small fixed-size dialog with three text boxes, two of which have a URL button beside
 * them. Both buttons lead to URLbtnClick, which runs the address composer and copies its result
 * into the box that belongs to the button. The boxes are public, and the caller reads them once
 * execute() has returned mrOk.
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

    const auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setBuddy(buddy);
        return l;
    };
    auto* grid = new QGridLayout;
    addLabelledRow(grid, 0, "Src:", SrcEdit);
    grid->addWidget(URLbtn, 0, 2);
    grid->addWidget(label("Coment:", CommentEdit), 1, 0);
    // This box has no URL button, so it spans that column too and ends level with the buttons.
    grid->addWidget(CommentEdit, 1, 1, 1, 2);
    addLabelledRow(grid, 2, "Default:", DefaultNameEdit);
    grid->addWidget(SpeedButton1, 2, 2);
    bodyLayout()->addLayout(grid);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* chain[] = {SrcEdit,      URLbtn, CommentEdit, DefaultNameEdit,
                        SpeedButton1, OKBtn,  CancelBtn};
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);

    connect(URLbtn, &QToolButton::clicked, this, [this] { URLbtnClick(URLbtn); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { URLbtnClick(SpeedButton1); });
}

void TMapDefDlg::URLbtnClick(QToolButton* clicked)
{
    TURLDlg* composer = &form<TURLDlg>();
    if (seam::showModal(*composer) != mrOk) return;
    // Anything other than SpeedButton1 counts as the Src button. The composed address replaces the
    // whole text of the box.
    QLineEdit* target = clicked == SpeedButton1 ? DefaultNameEdit : SrcEdit;
    target->setText(composer->URLEdit->text());
}

void TMapDefDlg::FormShow()
{
    SrcEdit->setFocus();
}

// Gives a plain show the same starting focus as execute(). When FormActivate has already called
// FormShow for this showing, the second call only sets the same focus again.
void TMapDefDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

} // namespace vek
