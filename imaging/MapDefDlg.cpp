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

QPushButton* button(QWidget* parent, const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

TMapDefDlg::TMapDefDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MapDefDlg"));
    setWindowTitle(QStringLiteral("Map"));
    setModal(true);

    SrcEdit = lineBox(this, "SrcEdit");
    SrcEdit->setMinimumWidth(260);
    URLbtn = urlButton(this, "URLbtn");
    CommentEdit = lineBox(this, "CommentEdit");
    DefaultNameEdit = lineBox(this, "DefaultNameEdit");
    SpeedButton1 = urlButton(this, "SpeedButton1");
    OKBtn = button(this, QStringLiteral("OK"), "OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = button(this, QStringLiteral("Cancel"), "CancelBtn");
    HelpBtn = button(this, QStringLiteral("&Help"), "HelpBtn");
    HelpBtn->setEnabled(false);

    const auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setBuddy(buddy);
        return l;
    };
    auto* grid = new QGridLayout;
    grid->addWidget(label("Src:", SrcEdit), 0, 0);
    grid->addWidget(SrcEdit, 0, 1);
    grid->addWidget(URLbtn, 0, 2);
    grid->addWidget(label("Coment:", CommentEdit), 1, 0);
    grid->addWidget(CommentEdit, 1, 1, 1, 2);
    grid->addWidget(label("Default:", DefaultNameEdit), 2, 0);
    grid->addWidget(DefaultNameEdit, 2, 1);
    grid->addWidget(SpeedButton1, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* chain[] = {SrcEdit,      URLbtn, CommentEdit, DefaultNameEdit,
                        SpeedButton1, OKBtn,  CancelBtn};
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);

    connect(URLbtn, &QToolButton::clicked, this, [this] { URLbtnClick(URLbtn); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { URLbtnClick(SpeedButton1); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

int TMapDefDlg::execute()
{
    FormShow();
    return seam::showModal(*this) == mrOk ? mrOk : mrCancel;
}

void TMapDefDlg::URLbtnClick(QToolButton* clicked)
{
    TURLDlg* composer = &form<TURLDlg>();
    if (seam::showModal(*composer) != mrOk) return;
    QLineEdit* target = clicked == SpeedButton1 ? DefaultNameEdit : SrcEdit;
    target->setText(composer->URLEdit->text());
}

void TMapDefDlg::FormShow()
{
    SrcEdit->setFocus();
}

void TMapDefDlg::reject()
{
    done(mrCancel);
}

void TMapDefDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

} // namespace vek
