/*
 * Edits the attributes of an img element, including those of a video clip, and inserts or updates
 * the tag. The controls are built once and tied to ImgValues and the attributes through one field
 * table, which both inserting and editing go through. ImgAttributes applies the rules that span
 * several fields before the table writes the text: no source means no markup, and clip settings
 * count only with a clip address. Browse buttons fill the address boxes, either from the URL
 * picker or from a file chosen in the GIF viewer.
 */
#include "dialogs/links/ImgDlg.h"

#include "dialogs/ComboBoxes.h"
#include "dialogs/Fields.h"
#include "dialogs/links/LinkCommands.h"
#include "dialogs/text/DialogBuild.h"
#include "imaging/GifViewerDlg.h"
#include "pickers/URLDlg.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vek
{
namespace
{

// A strip of film, beside the video clip's controls.
QPixmap filmPicture()
{
    QPixmap pm(24, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRect(2, 0, 20, 32);
    p.setBrush(Qt::white);
    // The perforations: y runs through 2, 8, 14, 20 and 26, giving five pairs, the last ending
    // inside the 32-pixel strip. The two blue pictures drawn afterwards lie between the columns of
    // holes.
    for (int y = 2; y < 32; y += 6) {
        p.drawRect(4, y, 2, 3);
        p.drawRect(18, y, 2, 3);
    }
    p.setBrush(QColor(0x80, 0xc0, 0xff));
    p.drawRect(8, 3, 8, 11);
    p.drawRect(8, 18, 8, 11);
    return pm;
}

// A small picture for the Gifs button.
QIcon gifsGlyph()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(QColor(0xff, 0xff, 0xc0));
    p.drawRect(1, 1, 13, 13);
    p.setBrush(QColor(0xd0, 0x30, 0x30));
    p.drawEllipse(QPoint(5, 6), 2, 2);
    p.setBrush(QColor(0x30, 0x90, 0x30));
    p.drawPolygon(QPolygon({QPoint(2, 13), QPoint(7, 8), QPoint(13, 13)}));
    return QIcon(pm);
}

const QStringList& alignItems()
{
    // Used both to fill the Align box and to recognise the attribute in a tag, so an entry added
    // here takes effect in both places.
    static const QStringList items = {
        QStringLiteral("Left"),     QStringLiteral("Right"),  QStringLiteral("Top"),
        QStringLiteral("Text"),     QStringLiteral("Middle"), QStringLiteral("Absmiddle"),
        QStringLiteral("Baseline"), QStringLiteral("Bottom"), QStringLiteral("Absbottom")};
    return items;
}

const QStringList& startItems()
{
    // The last item is one value that names both events, joined by a comma, and not two separate
    // choices.
    static const QStringList items = {QStringLiteral("FileOpen"), QStringLiteral("MouseOver"),
                                      QStringLiteral("FileOpen,MouseOver")};
    return items;
}

QToolButton* urlButton(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(QStringLiteral("URL"));
    return b;
}

} // namespace

TImgDlg::TImgDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("ImgDlg"));
    setWindowTitle(QStringLiteral("Imagem"));

    SrcEdit = named(new QLineEdit(this), "SrcEdit");
    SrcEdit->setMinimumWidth(260);
    URLbtn = urlButton(this, "URLbtn");
    GifViewerBtn = named(new QToolButton(this), "GifViewerBtn");
    GifViewerBtn->setText(QStringLiteral("Gifs"));
    GifViewerBtn->setIcon(gifsGlyph());
    GifViewerBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AltEdit = named(new QLineEdit(this), "AltEdit");
    BorderEdit = named(new QLineEdit(this), "BorderEdit");
    AlignComboBox = makeComboBox(this, "AlignComboBox", alignItems(), true);
    WidthEdit = named(new QLineEdit(this), "WidthEdit");
    HeightEdit = named(new QLineEdit(this), "HeightEdit");
    HSpaceEdit = named(new QLineEdit(this), "HSpaceEdit");
    VSpaceEdit = named(new QLineEdit(this), "VSpaceEdit");
    IsMapCheckBox = named(new QCheckBox(QStringLiteral("IsMap"), this), "IsMapCheckBox");
    UseMapEdit = named(new QLineEdit(this), "UseMapEdit");

    // The clip's controls are children of this frame rather than of the dialog, so they are laid
    // out by the frame's own grid further down.
    auto* video = new QFrame(this);
    video->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    DynSrcEdit = named(new QLineEdit(video), "DynSrcEdit");
    SpeedButton1 = urlButton(video, "SpeedButton1");
    ControlsCheckBox = named(new QCheckBox(QStringLiteral("Controls"), video), "ControlsCheckBox");
    LoopEdit = named(new QLineEdit(video), "LoopEdit");
    LoopCheckBox = named(new QCheckBox(QStringLiteral("Infinite"), video), "LoopCheckBox");
    StartComboBox = named(new QComboBox(video), "StartComboBox");
    StartComboBox->addItems(startItems());
    Image2 = named(new QLabel(this), "Image2");
    Image2->setPixmap(filmPicture());
    // The size is taken after the picture is set, because the hint depends on it; fixing it keeps
    // the layout from stretching the label.
    Image2->setFixedSize(Image2->sizeHint());

    // The label gets the same parent as its box, so one helper serves both the dialog's grid and
    // the clip's frame. The buddy link lets a shortcut in a label's text lead to its box.
    const auto label = [](const char* text, QWidget* box) {
        auto* l = new QLabel(QLatin1String(text), box->parentWidget());
        l->setBuddy(box);
        return l;
    };
    auto* grid = new QGridLayout;
    grid->addWidget(label("Src:", SrcEdit), 0, 0);
    auto* srcRow = new QHBoxLayout;
    srcRow->addWidget(SrcEdit, 1);
    srcRow->addWidget(URLbtn);
    srcRow->addWidget(GifViewerBtn);
    // The address and its two buttons share a row layout across columns 1 to 3, so they do not
    // affect the widths of the paired boxes below.
    grid->addLayout(srcRow, 0, 1, 1, 3);
    grid->addWidget(label("Alt:", AltEdit), 1, 0);
    grid->addWidget(AltEdit, 1, 1, 1, 3);
    grid->addWidget(label("Border:", BorderEdit), 2, 0);
    grid->addWidget(BorderEdit, 2, 1);
    grid->addWidget(label("Align:", AlignComboBox), 2, 2);
    grid->addWidget(AlignComboBox, 2, 3);
    grid->addWidget(label("Width:", WidthEdit), 3, 0);
    grid->addWidget(WidthEdit, 3, 1);
    grid->addWidget(label("Height:", HeightEdit), 3, 2);
    grid->addWidget(HeightEdit, 3, 3);
    grid->addWidget(label("HSpace:", HSpaceEdit), 4, 0);
    grid->addWidget(HSpaceEdit, 4, 1);
    grid->addWidget(label("VSpace:", VSpaceEdit), 4, 2);
    grid->addWidget(VSpaceEdit, 4, 3);
    grid->addWidget(IsMapCheckBox, 5, 1);
    QLabel* useMapLabel = label("Usemap:", UseMapEdit);
    grid->addWidget(useMapLabel, 5, 2);
    grid->addWidget(UseMapEdit, 5, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    setTextColor(useMapLabel, clMaroon);
    setTextColor(UseMapEdit, clMaroon);

    auto* videoGrid = new QGridLayout(video);
    videoGrid->addWidget(label("DynSrc:", DynSrcEdit), 0, 0);
    auto* dynRow = new QHBoxLayout;
    dynRow->addWidget(DynSrcEdit, 1);
    dynRow->addWidget(SpeedButton1);
    videoGrid->addLayout(dynRow, 0, 1, 1, 3);
    videoGrid->addWidget(ControlsCheckBox, 1, 1);
    videoGrid->addWidget(label("Loop:", LoopEdit), 1, 2);
    auto* loopRow = new QHBoxLayout;
    loopRow->addWidget(LoopEdit, 1);
    loopRow->addWidget(LoopCheckBox);
    videoGrid->addLayout(loopRow, 1, 3);
    videoGrid->addWidget(label("Start:", StartComboBox), 2, 0);
    videoGrid->addWidget(StartComboBox, 2, 1);
    videoGrid->setColumnStretch(1, 1);
    videoGrid->setColumnStretch(3, 1);
    auto* videoRow = new QHBoxLayout;
    videoRow->addWidget(Image2, 0, Qt::AlignTop);
    videoRow->addWidget(video, 1);

    bodyLayout()->addLayout(grid);
    bodyLayout()->addLayout(videoRow);
    // The order is given in full because the controls are not laid out in the order they were
    // created; a control added to the dialog has to be added here as well.
    setTabChain({SrcEdit, URLbtn, GifViewerBtn, AltEdit, BorderEdit, AlignComboBox, WidthEdit,
                 HeightEdit, HSpaceEdit, VSpaceEdit, IsMapCheckBox, UseMapEdit, DynSrcEdit,
                 SpeedButton1, ControlsCheckBox, LoopEdit, LoopCheckBox, StartComboBox});

    // The signal does not say which button was pressed, so each connection passes its own button
    // on to the shared handler.
    connect(URLbtn, &QToolButton::clicked, this, [this] { URLbtnClick(URLbtn); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { URLbtnClick(SpeedButton1); });
    connect(GifViewerBtn, &QToolButton::clicked, this, &TImgDlg::GifViewerBtnClick);
    connect(LoopCheckBox, &QCheckBox::clicked, this, &TImgDlg::LoopCheckBoxClick);

    // Comes last because it selects an item of the Start list, which has to be filled by then.
    FormCreate();
}

void TImgDlg::FormCreate()
{
    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setText(QStringLiteral("Cancela"));
    HelpBtn->setText(QStringLiteral("&Help"));
    HelpBtn->setEnabled(false);
    StartComboBox->setCurrentIndex(0);
}

void TImgDlg::FormActivate()
{
    SrcEdit->setFocus();
}

void TImgDlg::URLbtnClick(QToolButton* clicked)
{
    // SpeedButton1 belongs to the clip's address; any other button fills the picture's.
    vek::URLBtnClick(clicked == SpeedButton1 ? DynSrcEdit : SrcEdit);
}

void TImgDlg::GifViewerBtnClick()
{
    TGifViewerDlg* viewer = &form<TGifViewerDlg>();
    if (viewer->execute() != mrOk) return;
    // OK with no file chosen leaves the address as it was.
    if (viewer->FileName().isEmpty()) return;
    // "file:" and exactly three slashes, whether the path starts with one (a Linux path) or
    // with a drive letter.
    SrcEdit->setText(QStringLiteral("file:///") + FileURLPath(viewer->FileName()));
}

void TImgDlg::LoopCheckBoxClick()
{
    // Ticking the box replaces the loop count with the word; unticking leaves the text, which
    // writeLoop then passes over. The handler hangs on clicked, which Qt does not emit when code
    // sets the box, so loading a tag with loop="3" ticks the box and keeps the 3.
    if (LoopCheckBox->isChecked()) LoopEdit->setText(QStringLiteral("infinite"));
}

namespace
{

// " loop=N" while Infinite is ticked and the box holds a count; Infinite is read as whether the
// tag has a loop at all.
void writeLoop(const ImgValues& v, QString& out)
{
    if (v.loopInfinite && !v.loop.isEmpty()) out += QLatin1String(" loop=") + bareValue(v.loop);
}

void readLoop(const StartTag& tag, ImgValues& v)
{
    // The tick records that the attribute is there, whatever its value. A count read from a tag is
    // therefore written back, since writeLoop needs both the tick and a text.
    v.loop = tag.value(u"loop");
    v.loopInfinite = tag.has(u"loop");
}

// In the order of the attribute text.
const Fields<TImgDlg, ImgValues>& imgFields()
{
    using D = TImgDlg;
    using V = ImgValues;
    // Loop and its tick are two members behind a single attribute: the hooks on the first handle
    // both, and the second row only moves the tick to and from its control.
    static const Fields<D, V> rows{
        field(&V::src, &D::SrcEdit, quoted("src")),
        field(&V::dynSrc, &D::DynSrcEdit, quoted("dynsrc")),
        field(&V::controls, &D::ControlsCheckBox, flag("controls")),
        field(&V::loop, &D::LoopEdit, Hooks<V>{writeLoop, readLoop}),
        field(&V::loopInfinite, &D::LoopCheckBox), // written and read with Loop
        field(&V::start, &D::StartComboBox, item("start", startItems)),
        field(&V::alt, &D::AltEdit, quoted("alt")),
        field(&V::align, &D::AlignComboBox, capitals("align", alignItems).orAsWritten()),
        field(&V::width, &D::WidthEdit, bare("width")),
        field(&V::height, &D::HeightEdit, bare("height")),
        field(&V::hSpace, &D::HSpaceEdit, bare("hspace")),
        field(&V::vSpace, &D::VSpaceEdit, bare("vspace")),
        field(&V::border, &D::BorderEdit, bare("border")),
        field(&V::isMap, &D::IsMapCheckBox, flag("ismap")),
        // The map's name after a '#'.
        field(&V::useMap, &D::UseMapEdit, numbered("usemap")),
    };
    return rows;
}

} // namespace

ImgValues TImgDlg::values() const
{
    return valuesOf(*this, imgFields());
}

void TImgDlg::setValues(const ImgValues& v)
{
    setValuesOf(*this, imgFields(), v);
}

QString ImgAttributes(const ImgValues& v)
{
    // Empty text tells ItemImagesClick that there is nothing to insert, however many other boxes
    // are filled.
    if (v.src.isEmpty()) return QString();
    // The clip's controls, loop and start count only with a clip.
    ImgValues written = v;
    // The changes are made to a copy, so the caller's values stay whole. Clearing the tick is
    // enough to drop the loop, because writeLoop writes nothing without it, even if the box still
    // holds a count.
    if (v.dynSrc.isEmpty()) {
        written.controls = written.loopInfinite = false;
        // The Start list has an item chosen from creation on, so without this a plain picture
        // would carry a start attribute too.
        written.start.clear();
    }
    return attributesOf(imgFields(), written);
}

ImgValues imgValuesFrom(const StartTag& tag)
{
    return valuesFromTag(imgFields(), tag);
}

std::optional<EditedAttributes> editImgTag(const StartTag& tag)
{
    // Passing ImgAttributes applies the same source and clip rules to an edited tag as to a new
    // one.
    return editInDialog(form<TImgDlg>(), imgValuesFrom(tag), ImgAttributes);
}

void ItemImagesClick(TagWriter& doc)
{
    TImgDlg* dlg = &form<TImgDlg>();
    if (dlg->execute() != mrOk) return;
    const QString attributes = ImgAttributes(dlg->values());
    // OK with an empty Src box ends here and leaves the document unchanged.
    if (attributes.isEmpty()) return;
    doc.InsertTag(QStringLiteral("img"), attributes, 0);
}

} // namespace vek
