#include "pickers/ColorTableDialog.h"

#include "platform/Seams.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <array>

namespace vek
{

namespace
{

QScrollBar* makeBar(QWidget* parent, const QString& name)
{
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(0, 255);
    bar->setSingleStep(1);
    bar->setPageStep(16);
    bar->setMinimumWidth(256);
    // Reachable with Tab and moved with the arrow keys.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

// The Color Dialog button's small picture: four colour squares.
QPixmap colorDialogPicture()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.fillRect(0, 0, 8, 8, Qt::red);
    p.fillRect(8, 0, 8, 8, Qt::green);
    p.fillRect(0, 8, 8, 8, Qt::blue);
    p.fillRect(8, 8, 8, 8, Qt::yellow);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 15, 15);
    return pm;
}

} // namespace

TColorTableDialog::TColorTableDialog(QWidget* parent) : TStandardDlg(parent)
{
    setObjectName(QStringLiteral("ColorTableDialog"));
    setWindowTitle(QStringLiteral("Color"));

    RedScrollBar = makeBar(this, QStringLiteral("RedScrollBar"));
    GreenScrollBar = makeBar(this, QStringLiteral("GreenScrollBar"));
    BlueScrollBar = makeBar(this, QStringLiteral("BlueScrollBar"));

    auto* bars = named(new QGroupBox(this), "BarsGroupBox");
    auto* barGrid = new QGridLayout(bars);
    int row = 0;
    for (auto [caption, bar] :
         {std::pair{"Red:", RedScrollBar}, std::pair{"Green:", GreenScrollBar},
          std::pair{"Blue:", BlueScrollBar}}) {
        auto* label = new QLabel(QLatin1String(caption), bars);
        label->setBuddy(bar);
        bar->setProperty("vekLabel", QVariant::fromValue(label));
        barGrid->addWidget(label, row, 0);
        barGrid->addWidget(bar, row, 1);
        ++row;
    }

    ColorComboBox = named(new QComboBox(this), "ColorComboBox");
    ColorComboBox->setEditable(true);
    // Typed text chooses a name; it never becomes a new list item.
    ColorComboBox->setInsertPolicy(QComboBox::NoInsert);
    for (const NamedColor& c : namedColors)
        ColorComboBox->addItem(QLatin1String(c.name));

    ColorBtn = named(new QPushButton(QStringLiteral("Color Dialog"), this), "ColorBtn");
    ColorBtn->setIcon(QIcon(colorDialogPicture()));
    ColorBtn->setAutoDefault(false);

    Text1Label = named(new QLabel(QStringLiteral("Text 1"), this), "Text1Label");
    QFont f1 = Text1Label->font();
    f1.setBold(true);
    Text1Label->setFont(f1);
    Text2Label = named(new QLabel(QStringLiteral("Text 2"), this), "Text2Label");
    QFont f2 = f1;
    f2.setItalic(true);
    f2.setPointSizeF(f1.pointSizeF() * 1.6);
    Text2Label->setFont(f2);

    ColorPanel = named(new QFrame(this), "ColorPanel");
    ColorPanel->setFrameShape(QFrame::Panel);
    ColorPanel->setFrameShadow(QFrame::Sunken);
    ColorPanel->setAutoFillBackground(true);
    ColorPanel->setMinimumSize(120, 60);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(ColorComboBox, 1);
    nameRow->addWidget(ColorBtn);

    auto* samples = new QVBoxLayout;
    samples->addWidget(Text1Label);
    samples->addWidget(Text2Label);
    samples->addStretch();
    auto* sampleRow = new QHBoxLayout;
    sampleRow->addLayout(samples);
    sampleRow->addStretch();
    sampleRow->addWidget(ColorPanel);

    QVBoxLayout* layout = bodyLayout();
    layout->addWidget(bars);
    layout->addLayout(nameRow);
    layout->addLayout(sampleRow);
    this->layout()->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(RedScrollBar, GreenScrollBar);
    setTabOrder(GreenScrollBar, BlueScrollBar);
    setTabOrder(BlueScrollBar, ColorComboBox);
    setTabOrder(ColorComboBox, ColorBtn);
    setTabOrder(ColorBtn, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, HelpBtn);

    FormCreate();

    // Bound after the initial choices, so creating the picker sets no flag.
    for (QScrollBar* bar : {RedScrollBar, GreenScrollBar, BlueScrollBar}) {
        connect(bar, &QScrollBar::valueChanged, this, &TColorTableDialog::ChangeRGB);
        bar->installEventFilter(this);
    }
    // A name picked in the list (also the one already shown) or text typed into the box.
    connect(ColorComboBox, &QComboBox::activated, this, &TColorTableDialog::ChangeSTR);
    connect(ColorComboBox, &QComboBox::currentIndexChanged, this, &TColorTableDialog::ChangeSTR);
    connect(ColorComboBox, &QComboBox::editTextChanged, this, &TColorTableDialog::ChangeSTR);
    connect(ColorBtn, &QPushButton::clicked, this, &TColorTableDialog::ChangeDLG);
}

void TColorTableDialog::FormCreate()
{
    ColorComboBox->setCurrentIndex(0);
    // CurrentColor black, and the samples show it.
    ShowColor(clBlack);
}

int TColorTableDialog::execute()
{
    m_inExecute = true;
    const int result = TStandardDlg::execute();
    m_inExecute = false;
    return result;
}

void TColorTableDialog::FormActivate()
{
    ModeRGB = false;
    ModeSTR = false;
    ModeDLG = false;
    UpDateBar(CurrentColor);
    // Each opening starts at the red bar, wherever the focus was left last time.
    RedScrollBar->setFocus();
}

void TColorTableDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A caller that showed the picker without execute() still gets the opening step.
    if (!m_inExecute) FormActivate();
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

bool TColorTableDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* bar = qobject_cast<QScrollBar*>(watched);
    // The style draws no focus on a scroll bar: its label turns bold instead.
    if (bar && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        if (auto* label = bar->property("vekLabel").value<QLabel*>()) {
            QFont f = label->font();
            f.setBold(event->type() == QEvent::FocusIn);
            label->setFont(f);
        }
    }
    // Qt's scroll bars leave the arrow keys alone; here they step the focused bar.
    if (bar && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Down:
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Up:
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TColorTableDialog::ChangeMode(int mode, bool value)
{
    switch (mode) {
    case 0:
        ModeRGB = value;
        break;
    case 1:
        ModeSTR = value;
        break;
    case 2:
        ModeDLG = value;
        break;
    default:
        break;
    }
}

TColor TColorTableDialog::GetBarColor() const
{
    return TColor(RedScrollBar->value() + GreenScrollBar->value() * 256 +
                  BlueScrollBar->value() * 65536);
}

void TColorTableDialog::UpDateBar(TColor color)
{
    const auto bits = static_cast<quint32>(color);
    // One bar after the other: a bar that moves runs ChangeRGB before the next is set.
    RedScrollBar->setValue(int(bits & 0xFF));
    GreenScrollBar->setValue(int((bits >> 8) & 0xFF));
    BlueScrollBar->setValue(int((bits >> 16) & 0xFF));
}

void TColorTableDialog::ShowColor(TColor color)
{
    const QColor shown = toQColor(color);
    QPalette text = Text1Label->palette();
    text.setColor(QPalette::WindowText, shown);
    Text1Label->setPalette(text);
    Text2Label->setPalette(text);
    QPalette fill = ColorPanel->palette();
    fill.setColor(QPalette::Window, shown);
    ColorPanel->setPalette(fill);
    CurrentColor = color;
}

void TColorTableDialog::ChangeRGB()
{
    ChangeMode(0, true);
    ShowColor(GetBarColor());
}

void TColorTableDialog::ChangeSTR()
{
    ChangeMode(1, true);
    // The name in the box, as picked or typed (in any case). A text that names no colour leaves
    // the colour as it is.
    const QString text = ColorComboBox->currentText();
    for (const NamedColor& c : namedColors) {
        if (text.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) {
            ShowColor(c.value);
            return;
        }
    }
}

void TColorTableDialog::ChangeDLG()
{
    QColor chosen = m_dialogColor;
    if (!seam::runColorDialog(chosen, this)) return;
    m_dialogColor = chosen;
    ChangeMode(2, true);
    ShowColor(fromQColor(chosen));
}

QString ColorToName(TColor color)
{
    for (const NamedColor& c : namedColors)
        if (c.value == color) return QLatin1String(c.name);
    return QString();
}

} // namespace vek
