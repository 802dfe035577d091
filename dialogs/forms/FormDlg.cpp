#include "dialogs/forms/FormDlg.h"

#include "dialogs/ComboBoxes.h"
#include "dialogs/Fields.h"
#include "dialogs/forms/FormCommands.h"
#include "dialogs/text/DialogBuild.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vek
{

namespace
{

// The picture above the Target list: a target with an arrow in its middle.
QPixmap targetPicture()
{
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    const QColor rings[] = {Qt::white, QColor(0x80, 0, 0), Qt::white, QColor(0x80, 0, 0)};
    // Drawn from the outside in, as each disc covers the middle of the one before. The insets are
    // 2, 7, 12 and 17 and the sizes 36, 26, 16 and 6, which keeps every ring centred on (20, 20).
    for (int i = 0; i < 4; ++i) {
        p.setBrush(rings[i]);
        const int inset = 2 + i * 5;
        p.drawEllipse(QRect(inset, inset, 36 - 2 * i * 5, 36 - 2 * i * 5));
    }
    p.setPen(QPen(Qt::darkBlue, 2));
    p.drawLine(QPoint(38, 2), QPoint(21, 19));
    p.drawLine(QPoint(38, 2), QPoint(33, 3));
    p.drawLine(QPoint(38, 2), QPoint(37, 7));
    return pm;
}

const QStringList& methodItems()
{
    static const QStringList items = {QStringLiteral("Get"), QStringLiteral("Post")};
    return items;
}

// Text in maroon in every state, the disabled one included.
void setMaroonText(QWidget* w)
{
    QPalette pal = w->palette();
    const QColor maroon = toQColor(clMaroon);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // A label draws its text with WindowText and a line edit with Text, so setting both lets
        // this serve TargetLabel and TargetEdit.
        pal.setColor(group, QPalette::WindowText, maroon);
        pal.setColor(group, QPalette::Text, maroon);
    }
    w->setPalette(pal);
}

} // namespace

TFormDlg::TFormDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("FormDlg"));
    ActionEdit = named(new QLineEdit(this), "ActionEdit");
    ActionEdit->setMinimumWidth(280);
    URLbtn = named(new QToolButton(this), "URLbtn");
    URLbtn->setText(QStringLiteral("URL"));
    EncEdit = named(new QLineEdit(this), "EncEdit");
    MethodComboBox = makeComboBox(this, "MethodComboBox", methodItems(), true);
    TargetLabel = named(new QLabel(QStringLiteral("&Target:"), this), "TargetLabel");
    TargetEdit = named(new QLineEdit(this), "TargetEdit");
    TargetComboBox = makeComboBox(this, "TargetComboBox",
                                  {QStringLiteral("_blank"), QStringLiteral("_self"),
                                   QStringLiteral("_parent"), QStringLiteral("_top")},
                                  false);
    Image1 = named(new QLabel(this), "Image1");
    Image1->setPixmap(targetPicture());

    // The Target box only shows the target: greyed, maroon text, not typed into.
    TargetEdit->setEnabled(false);
    QPalette boxPal = TargetEdit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        boxPal.setColor(group, QPalette::Base, toQColor(clSilver));
    // The silver base has to be set on the widget first: setMaroonText starts from the widget's
    // current palette and so keeps it.
    TargetEdit->setPalette(boxPal);
    setMaroonText(TargetEdit);
    setMaroonText(TargetLabel);
    // The access key of the greyed box's label leads to the list that fills it.
    TargetLabel->setBuddy(TargetComboBox);

    auto* grid = new QGridLayout;
    addLabelledRow(grid, 0, "&Action:", ActionEdit);
    grid->addWidget(URLbtn, 0, 2);
    addLabelledRow(grid, 1, "&EncType:", EncEdit);
    addLabelledRow(grid, 2, "&Method:", MethodComboBox);
    // Spans rows 1 and 2 of the last column, beside EncType and Method, which puts it right above
    // the Target list in row 3.
    grid->addWidget(Image1, 1, 2, 2, 1, Qt::AlignCenter);
    grid->addWidget(TargetLabel, 3, 0);
    grid->addWidget(TargetEdit, 3, 1);
    grid->addWidget(TargetComboBox, 3, 2);
    grid->setColumnStretch(1, 1);
    bodyLayout()->addLayout(grid);
    // TargetEdit is left out because a disabled widget takes no focus.
    setTabChain(
        {ActionEdit, URLbtn, EncEdit, MethodComboBox, TargetComboBox, OKBtn, CancelBtn, HelpBtn});

    connect(URLbtn, &QToolButton::clicked, this, &TFormDlg::URLbtnClick);
    // activated comes only from the author's own choice, not from setCurrentIndex, so ClearTarget
    // and setValues have to set the box themselves.
    connect(TargetComboBox, &QComboBox::activated, this, &TFormDlg::TargetComboBoxClick);
    TargetComboBox->installEventFilter(this);
    // Has to follow the creation of the widgets, since it writes into them.
    FormCreate();
}

void TFormDlg::FormCreate()
{
    setWindowTitle(QStringLiteral("Form"));
    CancelBtn->setText(QStringLiteral("Cancela"));
    HelpBtn->setEnabled(false);
    // The same text as the default of FormValues::encType; keep the two alike.
    EncEdit->setText(QStringLiteral("application/x-www-form-urlencoded"));
    MethodComboBox->clearEditText();
    // The list's chosen item, none at start, so the box starts empty.
    TargetEdit->setText(TargetComboBox->currentText());
}

void TFormDlg::FormActivate()
{
    focusFirst(ActionEdit);
}

void TFormDlg::URLbtnClick()
{
    URLBtnClick(ActionEdit);
}

void TFormDlg::TargetComboBoxClick()
{
    TargetEdit->setText(TargetComboBox->currentText());
}

// The way back to no target: the list has no empty item to pick, so Delete and Backspace on it
// come here through eventFilter.
void TFormDlg::ClearTarget()
{
    TargetComboBox->setCurrentIndex(-1);
    TargetEdit->clear();
}

bool TFormDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TargetComboBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            ClearTarget();
            // Keeps the key from the combo box, which has nothing left to do with it; other keys
            // go on as usual.
            return true;
        }
    }
    return TElementDlg::eventFilter(watched, event);
}

namespace
{

// In the order of the attribute text.
const Fields<TFormDlg, FormValues>& formFields()
{
    using D = TFormDlg;
    using V = FormValues;
    static const Fields<D, V> rows{
        field(&V::action, &D::ActionEdit, quoted("action")),
        field(&V::method, &D::MethodComboBox, capitals("method", methodItems, true).orAsWritten()),
        field(&V::encType, &D::EncEdit, bare("enctype")),
        // The list shows the target when it is one of its items.
        alsoShownIn(&V::target, &D::TargetComboBox),
        field(&V::target, &D::TargetEdit, bare("target")),
    };
    return rows;
}

} // namespace

FormValues TFormDlg::values() const
{
    return valuesOf(*this, formFields());
}

void TFormDlg::setValues(const FormValues& v)
{
    setValuesOf(*this, formFields(), v);
}

QString FormAttributes(const FormValues& v)
{
    return attributesOf(formFields(), v);
}

FormValues formValuesFrom(const StartTag& tag)
{
    return valuesFromTag(formFields(), tag);
}

std::optional<EditedAttributes> editFormTag(const StartTag& tag)
{
    return editInDialog(form<TFormDlg>(), formValuesFrom(tag), FormAttributes);
}

void xFormClick(TagWriter& doc)
{
    TFormDlg* dlg = &form<TFormDlg>();
    // After Cancel the document is left alone; the attribute text is built only after OK, from the
    // boxes as the author left them.
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("form"), FormAttributes(dlg->values()), 1);
}

} // namespace vek
