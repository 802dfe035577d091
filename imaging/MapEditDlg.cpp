/*
 * Runs the image-map editor in two ways. In plain use each figure drawn with the mouse becomes a
 * line of text in Memo1, its outline stays in the picture, and the text is the result. In area
 * mode the list Areas is the result: clicks and keys choose, drag, draw, edit and remove its
 * entries, and showAreas() rebuilds the outlines and the text from it after a change.
 * FormActivate() picks the way at each opening from m_areaMode, which executeOnAreas() sets
 * beforehand; openMapFile() switches to area mode later.
 */
#include "imaging/MapEditDlg.h"

#include "imaging/ImageMan.h"
#include "imaging/MapDefDlg.h"
#include "imaging/MapDrawLabel.h"
#include "platform/DialogBase.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/ProgramFiles.h"
#include "platform/Seams.h"
#include "platform/TextFile.h"
#include "tags/TagWriter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace vek
{
namespace
{

const QString kAttention = QStringLiteral("Atention!!!!");
const QString kInitialPicture = QStringLiteral("vek.gif");

// The window around the picture: the top bar, the picture's top, the bottom bar, and the width
// the picture is centred in.
constexpr int kTopBar = 31;
constexpr int kPictureTop = 34;
constexpr int kBottomBar = 80;
constexpr int kNarrowWidth = 375;
constexpr int kCentreWidth = 367;
// Client height = picture height + this: the bars, the picture's border and the gaps.
constexpr int kExtraHeight = kPictureTop + 2 + 4 + kBottomBar;
// The window frame and caption bar, until the window manager has told their size.
constexpr QSize kFrameGuess(8, 32);

// The bar's icons are painted at run time on a transparent 18 x 18 pixmap, the icon size
// barButton() sets.
QIcon openGlyph()
{
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(QColor(0xe0, 0xc0, 0x40));
    p.drawPolygon(QPolygon(
        {QPoint(1, 4), QPoint(6, 4), QPoint(8, 6), QPoint(15, 6), QPoint(15, 15), QPoint(1, 15)}));
    p.setBrush(QColor(0xff, 0xe8, 0x80));
    p.drawPolygon(QPolygon({QPoint(3, 8), QPoint(17, 8), QPoint(15, 15), QPoint(1, 15)}));
    return QIcon(pm);
}

QIcon saveGlyph()
{
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(QColor(0x30, 0x30, 0x90));
    p.drawRect(1, 1, 15, 15);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 9, 6);
    p.setBrush(QColor(0xc0, 0xc0, 0xc0));
    p.drawRect(4, 10, 9, 6);
    return QIcon(pm);
}

QToolButton* barButton(QWidget* parent, const char* name, const QString& hint, const QIcon& icon)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    // The button carries an icon and no text, so the hint also serves as the name a screen reader
    // speaks.
    b->setAccessibleName(hint);
    b->setIcon(icon);
    b->setIconSize(QSize(18, 18));
    b->setFixedSize(25, 25);
    return b;
}

QIcon mapGlyph()
{
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 15, 15);
    p.setPen(QPen(QColor(0, 90, 255), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(4, 4, 5, 4);
    p.drawEllipse(QPoint(11, 12), 3, 3);
    return QIcon(pm);
}

} // namespace

// OK does not close the dialog by itself here: OKBtnClick() has text to finish or a file to write
// first, and calls done() on its own.
TMapEditDlg::TMapEditDlg(QWidget* parent)
    : TStandardDlg(parent, {.cancel = QStringLiteral("Cancela"),
                            .help = QStringLiteral("Help"),
                            .helpEnabled = false,
                            .okCloses = false,
                            .placedByDialog = true})
{
    setObjectName(QStringLiteral("MapEditDlg"));
    setWindowTitle(QStringLiteral("NCSA Map Edit"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    PictureFolders = programFileFolders();

    // Dark grey around the picture; the bars keep the button face.
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80)); // button shadow
    setPalette(dark);
    setAutoFillBackground(true);
    // Set role by role: a palette equal to the application's would inherit the dark grey.
    QPalette face = QApplication::palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));

    TopBar = named(new QFrame(this), "TopBar");
    TopBar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    TopBar->setPalette(face);
    TopBar->setAutoFillBackground(true);
    FileOpenBtn =
        barButton(TopBar, "FileOpenBtn", QStringLiteral("Abre um arquivo GIF"), openGlyph());
    FileSaveBtn = barButton(TopBar, "FileSaveBtn", QStringLiteral("Salva o mapa"), saveGlyph());
    MapOpenBtn = barButton(TopBar, "MapOpenBtn", QStringLiteral("Open a map file"), mapGlyph());
    auto* top = new QHBoxLayout(TopBar);
    top->setContentsMargins(3, 3, 3, 3);
    top->setSpacing(2);
    top->addWidget(FileOpenBtn);
    top->addWidget(FileSaveBtn);
    top->addWidget(MapOpenBtn);
    top->addStretch();

    // The picture scrolls inside the window when the window cannot grow to hold it.
    PictureArea = named(new QScrollArea(this), "PictureArea");
    PictureArea->setFrameShape(QFrame::NoFrame);
    // The holder keeps the size layOut() gives it, so a picture larger than the view brings scroll
    // bars instead of being squeezed.
    PictureArea->setWidgetResizable(false);
    PictureArea->viewport()->setPalette(dark);
    PictureArea->viewport()->setAutoFillBackground(true);
    auto* holder = new QWidget;
    holder->setPalette(dark);
    holder->setAutoFillBackground(true);
    PictureArea->setWidget(holder);
    MapImage = named(new TImageMan(holder), "MapImage");
    MapImage->setBorderStyle(1);
    MapImage->setAutoSize(false);
    // As a child of the picture control the surface moves and scrolls with it, which keeps mouse
    // positions equal to picture positions.
    Image1 = named(new TMapDrawLabel(MapImage), "Image1");

    BottomBar = named(new QFrame(this), "BottomBar");
    BottomBar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    BottomBar->setPalette(face);
    BottomBar->setAutoFillBackground(true);
    Memo1 = named(new TMemo(BottomBar, false), "Memo1");
    // A text box of the old kind: button face, a vertical scroll bar, long lines wrapped.
    Memo1->setPaper(face.color(QPalette::Button));
    Memo1->setVerticalScrollBarAlwaysOn(true);
    Memo1->setWordWrap(true);
    TypeRadioGroup = named(new QGroupBox(BottomBar), "TypeRadioGroup");
    TypeRadioGroup->setToolTip(QStringLiteral("Botão esquerdo desenha e o direito marca"));
    RectRadio = named(new QRadioButton(QStringLiteral("Rect"), TypeRadioGroup), "RectRadio");
    RectRadio->setChecked(true);
    CircRadio = named(new QRadioButton(QStringLiteral("Circ"), TypeRadioGroup), "CircRadio");
    PolyRadio = named(new QRadioButton(QStringLiteral("Poly"), TypeRadioGroup), "PolyRadio");
    // Polygons exist only in area mode: openOnAreas() shows this button and leaveAreaMode() hides
    // it again.
    PolyRadio->hide();
    auto* types = new QHBoxLayout(TypeRadioGroup);
    types->setContentsMargins(4, 2, 4, 2);
    types->addWidget(RectRadio);
    types->addWidget(CircRadio);
    types->addWidget(PolyRadio);
    // The shared buttons, in a column of the bottom bar.
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn})
        b->setParent(BottomBar);
    auto* closing = new QVBoxLayout;
    closing->setSpacing(1);
    closing->addWidget(OKBtn);
    closing->addWidget(CancelBtn);
    closing->addWidget(HelpBtn);
    StatusLabel = named(new QLabel(BottomBar), "StatusLabel");
    StatusLabel->setWordWrap(true);
    auto* middle = new QVBoxLayout;
    middle->addWidget(TypeRadioGroup);
    middle->addWidget(StatusLabel);
    middle->addStretch();
    auto* bottom = new QHBoxLayout(BottomBar);
    bottom->setContentsMargins(3, 3, 3, 3);
    bottom->setSpacing(4);
    // A sunken edge marks the text box off from the bar of the same colour.
    auto* memoEdge = new QFrame(BottomBar);
    memoEdge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* edge = new QVBoxLayout(memoEdge);
    edge->setContentsMargins(0, 0, 0, 0);
    edge->addWidget(Memo1);
    bottom->addWidget(memoEdge, 1);
    bottom->addLayout(middle);
    bottom->addLayout(closing);

    OpenDialog1.DefaultExt = QStringLiteral("gif");
    OpenDialog1.Filter = QStringLiteral("*.gif|*.gif");
    SaveDialog1.DefaultExt = QStringLiteral("map");
    SaveDialog1.Filter = QStringLiteral("*.map|*.map");

    QWidget* chain[] = {FileOpenBtn, FileSaveBtn, MapOpenBtn, Image1, Memo1->editorWidget(),
                        RectRadio,   CircRadio,   PolyRadio,  OKBtn,  CancelBtn};
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);

    connect(FileOpenBtn, &QToolButton::clicked, this, &TMapEditDlg::FileOpenBtnClick);
    connect(FileSaveBtn, &QToolButton::clicked, this, &TMapEditDlg::FileSaveBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TMapEditDlg::OKBtnClick);
    connect(RectRadio, &QRadioButton::clicked, this, &TMapEditDlg::TypeRadioGroupClick);
    connect(CircRadio, &QRadioButton::clicked, this, &TMapEditDlg::TypeRadioGroupClick);
    connect(PolyRadio, &QRadioButton::clicked, this, &TMapEditDlg::TypeRadioGroupClick);
    connect(MapOpenBtn, &QToolButton::clicked, this, &TMapEditDlg::MapOpenBtnClick);
    connect(Image1, &TMapDrawLabel::doubleClicked, this, &TMapEditDlg::Image1DoubleClick);
    // A plain call rather than a signal, because the label needs the answer whether the key was
    // taken.
    Image1->keyHandler = [this](QKeyEvent* e) { return areaKey(e); };
    connect(Image1, &TMapDrawLabel::mouseDown, this, &TMapEditDlg::Image1MouseDown);
    connect(Image1, &TMapDrawLabel::mouseMove, this, &TMapEditDlg::Image1MouseMove);
    connect(Image1, &TMapDrawLabel::mouseUp, this, &TMapEditDlg::Image1MouseUp);

    // Laid out for the initial picture; each opening lays it out for the picture it shows.
    MapImage->resize(InitialWidth + 2, InitialHeight + 2);
    Image1->setGeometry(MapImage->contentsRect());
    layOut(InitialWidth, InitialHeight);
}

// Prepares one showing. Page maps branch off at once; otherwise whatever area mode an earlier
// showing left is undone, the controls are set for MapMode, the initial picture is loaded and, for
// a client-side map, the opening tag is written. The name is asked before that tag because it goes
// into it.
void TMapEditDlg::FormActivate()
{
    if (m_areaMode == AreaMode::PageMap) {
        openOnAreas();
        return;
    }
    leaveAreaMode();
    Areas.clear();
    Chosen = -1;
    MapOpenBtn->setVisible(MapMode != ClientSideMode);
    TMapDefDlg* def = &form<TMapDefDlg>();
    const auto colourComment = [def](QPalette::ColorRole role) {
        QPalette pal = def->CommentEdit->palette();
        pal.setColor(QPalette::Base, QApplication::palette().color(role));
        def->CommentEdit->setPalette(pal);
    };
    if (def) {
        def->CommentEdit->setEnabled(true);
        colourComment(QPalette::Base);
        def->setMapFileMode(MapMode != ClientSideMode);
    }
    if (MapMode == ClientSideMode) {
        if (def) {
            def->CommentEdit->clear();
            def->CommentEdit->setEnabled(false);
            colourComment(QPalette::Button);
        }
        HideAll(false);
        // Proposed in the name prompt further down; in map-file mode the prompt proposes whatever
        // MapName already holds.
        MapName = QStringLiteral("MAP1");
        // A client-side map is the whole text box: nothing an earlier map file left stays.
        Memo1->setText(QString());
    } else {
        HideAll(true);
        setWindowTitle(QStringLiteral("NCSA Map Edit"));
    }

    EnableAll(true);
    // The first folder that has the picture; without one the load fails and says so.
    QString initial;
    for (const QString& folder : PictureFolders) {
        initial = QDir(folder).filePath(kInitialPicture);
        if (QFileInfo(initial).isFile()) break;
    }
    // On failure the control keeps the picture it had, which is why size and colours are checked
    // again below before the controls are finally enabled or disabled.
    if (!loadPicture(initial)) {
        seam::messageBox(kAttention, QStringLiteral("Cannot find initial image!"),
                         seam::BoxIcon::Warning);
        EnableAll(false);
    }
    StatusLabel->clear();
    // The window follows the picture shown now, whatever an earlier showing opened.
    layOut(MapImage->ImageWidth(), MapImage->ImageHeight());
    // Whatever the control shows now must be the picture delivered with the program.
    EnableAll(MapImage->ImageWidth() == InitialWidth && MapImage->ImageHeight() == InitialHeight &&
              MapImage->ImageColors() == InitialColors);

    TypeRadioGroupClick();
    // No name is asked while the surface is disabled, nor when executeOnMapFile() is about to open
    // a file, which brings its own path.
    if (Image1->isEnabled() && m_mapFileToOpen.isEmpty())
        MapName = seam::inputBox(QStringLiteral("Map Name"), QStringLiteral("Define a map name"),
                                 MapName);
    if (MapMode == ClientSideMode)
        addLine(MapName.isEmpty() ? QStringLiteral("<map>")
                                  : QStringLiteral("<map name=") + MapName + QLatin1Char('>'));

    // Only an enabled widget can take the focus, and with OK disabled Cancela is the way out.
    if (OKBtn->isEnabled())
        (RectRadio->isChecked() ? RectRadio : CircRadio)->setFocus();
    else
        CancelBtn->setFocus();
}

// Gives the control and the drawing surface a new picture together. A failed load returns before
// Image1 is touched, so the old picture keeps its outlines and a figure under way can go on.
bool TMapEditDlg::loadPicture(const QString& fileName)
{
    // The control takes the picture's natural size, then keeps it.
    MapImage->setAutoSize(true);
    const bool loaded = MapImage->setPicture(fileName);
    // With AutoSize off the control still paints unscaled, as its inner area now equals the
    // picture's size.
    MapImage->setAutoSize(false);
    if (!loaded) return false;
    Image1->setGeometry(MapImage->contentsRect());
    // This also wipes the outlines of figures already recorded; their lines in Memo1 stay.
    Image1->setPicture(MapImage->image());
    // The pending figure went with the old picture.
    m_drawing = false;
    return true;
}

void TMapEditDlg::FileOpenBtnClick()
{
    OpenDialog1.FileName = QStringLiteral("*.gif");
    OpenDialog1.Filter = QStringLiteral("*.gif|*.gif");
    if (!OpenDialog1.execute(this)) return;
    if (!loadPicture(OpenDialog1.FileName)) {
        seam::messageBox(kAttention, MapImage->failureMessage(), seam::BoxIcon::Warning);
        return;
    }
    layOut(MapImage->ImageWidth(), MapImage->ImageHeight());
}

// Sizes and places everything for a picture of the given natural size. A 200 x 100 picture gets a
// 375 x 220 window and left = (367 - 200) / 2 = 83; one of 500 x 300 gets a 506 x 420 window and
// left = 0.
void TMapEditDlg::layOut(int pictureWidth, int pictureHeight)
{
    int width = kNarrowWidth;
    int left = (kCentreWidth - pictureWidth) / 2;
    if (pictureWidth + 2 > kCentreWidth) {
        width = pictureWidth + 6;
        left = 0;
    }
    const QSize wanted(width, pictureHeight + kExtraHeight);
    // The window stays on the screen; a larger picture scrolls between the bars.
    const QScreen* s = screen();
    const QRect available = s ? s->availableGeometry() : QRect(QPoint(), wanted);
    // Before the window has a frame, frameGeometry() equals the plain geometry; the difference is
    // then zero and the guess stands in.
    const QSize frame = (frameGeometry().size() - size()).expandedTo(kFrameGuess);
    // On a 1024 x 768 screen with an 8 x 32 frame the room is 1016 x 736. A 1200 x 900 picture
    // wants 1206 x 1020, so the window gets 1016 x 736, while the holder below keeps 1206 x 909
    // and scrolls.
    const QSize room = (available.size() - frame).expandedTo(QSize(kNarrowWidth, kExtraHeight));
    const QSize actual = wanted.boundedTo(room);
    setFixedSize(actual);
    PictureArea->widget()->setFixedSize(wanted.width(), wanted.height() - kTopBar - kBottomBar);
    // The holder begins under the top bar, so the picture's top is counted from there: 34 - 31 =
    // 3.
    MapImage->move(left, kPictureTop - kTopBar);
    PictureArea->setGeometry(0, kTopBar, actual.width(), actual.height() - kTopBar - kBottomBar);
    TopBar->setGeometry(0, 0, actual.width(), kTopBar);
    BottomBar->setGeometry(0, actual.height() - kBottomBar, actual.width(), kBottomBar);
    // Centred on the screen, the frame included.
    move(available.center() -
         QPoint((actual.width() + frame.width()) / 2, (actual.height() + frame.height()) / 2) +
         QPoint(1, 1));
}

void TMapEditDlg::FileSaveBtnClick()
{
    // In area mode the file is built from Areas, not from the text box. The path is remembered
    // only after a successful write, as the proposal for the next save.
    if (m_areaMode == AreaMode::MapFile) {
        SaveDialog1.FileName = m_mapFilePath;
        SaveDialog1.Filter = QStringLiteral("*.map|*.map");
        if (SaveDialog1.execute(this) && writeMapFile(SaveDialog1.FileName))
            m_mapFilePath = SaveDialog1.FileName;
        return;
    }
    SaveDialog1.FileName = MapName;
    SaveDialog1.Filter = QStringLiteral("*.map|*.map");
    if (!SaveDialog1.execute(this)) return;
    QString error;
    if (!writeFileBytes(SaveDialog1.FileName, encodeText(Memo1->text(), TextEncoding::Utf8),
                        &error))
        seam::errorBox(error);
}

// Finishes the map in the form its user takes it: a page map stays in Areas, a client-side map
// gets its closing lines in Memo1, and a map file goes through FileSaveBtnClick().
void TMapEditDlg::OKBtnClick()
{
    if (m_areaMode == AreaMode::PageMap) {
        done(mrOk);
        return;
    }
    if (MapMode == ClientSideMode) {
        // The default area joins the text after the figures, just before the closing tag, and only
        // if an address was given for it.
        if (const TMapDefDlg* def = &form<TMapDefDlg>(); !def->DefaultNameEdit->text().isEmpty())
            addLine(areaTag({.figure = MapFigure{.kind = FigureKind::Default},
                             .href = def->DefaultNameEdit->text()}));
        addLine(QStringLiteral("</map>"));
    } else {
        FileSaveBtnClick();
    }
    done(mrOk);
}

// m_shape is what the next figure will be; one already begun keeps its own m_pendingShape, since
// its outline comes off only with the same shape. The points of an unfinished polygon are dropped
// when another shape is chosen.
void TMapEditDlg::TypeRadioGroupClick()
{
    m_shape = RectRadio->isChecked() ? ShapeRect : PolyRadio->isChecked() ? ShapePoly : ShapeCirc;
    if (m_shape != ShapePoly && !m_polygon.isEmpty()) {
        m_polygon.clear();
        Image1->setPendingPolygon({}, QPoint());
    }
}

// A left press starts a figure, and a second left press while one is under way gives it up; in
// between the outline follows the pointer with no button held. In area mode areaMouseDown() gets
// the press first, except while a figure is under way.
void TMapEditDlg::Image1MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton) return;
    if (m_areaMode != AreaMode::None && !m_drawing && areaMouseDown(x, y)) return;
    if (!m_drawing) {
        StatusLabel->clear();
        m_anchor = m_current = QPoint(x, y);
        m_pendingShape = m_shape;
        m_drawing = true;
        return;
    }
    // The outline on show ends at m_current, and only inverting that same one restores the pixels.
    Image1->invertFigure(m_pendingShape, m_anchor, m_current);
    m_drawing = false;
}

// One thing at a time follows the pointer, tried in this order: a dragged area, the open end of a
// polygon, the outline of a new figure.
void TMapEditDlg::Image1MouseMove(int x, int y)
{
    if (m_drag != Drag::None && Chosen >= 0) {
        MapFigure& f = *Areas[Chosen].figure;
        if (m_drag == Drag::Move)
            f.moveBy(QPoint(x, y) - m_grab);
        else
            f.setHandle(m_handle, QPoint(x, y));
        // The grab point moves along, so each step of a move carries only the distance since the
        // last one: from (50, 50) to (53, 51) shifts the area by (3, 1).
        m_grab = QPoint(x, y);
        showAreas();
        return;
    }
    if (!m_polygon.isEmpty()) {
        Image1->setPendingPolygon(m_polygon, QPoint(x, y));
        return;
    }
    if (!m_drawing) return;
    // Off at the old corner, on at the new one: the two calls must enclose the change of
    // m_current.
    Image1->invertFigure(m_pendingShape, m_anchor, m_current);
    m_current = QPoint(x, y);
    Image1->invertFigure(m_pendingShape, m_anchor, m_current);
}

// Letting go of the left button ends only the drag of an area. A new figure is completed by the
// right button's release, whose position becomes the second corner.
void TMapEditDlg::Image1MouseUp(Qt::MouseButton button, int x, int y)
{
    if (button == Qt::LeftButton) m_drag = Drag::None;
    if (button != Qt::RightButton || !m_drawing) return;
    m_drawing = false;
    const QPoint second(x, y);
    // A figure without width or height has no area for a browser or a server to match.
    const bool empty = m_pendingShape == ShapeCirc
                           ? inscribedCircle(m_anchor, second).r == 0
                           : m_anchor.x() == second.x() || m_anchor.y() == second.y();
    // A circle in a box one pixel wide counts as empty: (10, 10) to (11, 30) gives radius min(1,
    // 20) / 2 = 0.
    if (empty) {
        Image1->invertFigure(m_pendingShape, m_anchor, m_current);
        StatusLabel->setText(QStringLiteral("Empty figure ignored"));
        return;
    }
    GetMap(m_anchor, second);
}

// Turns a finished figure into a map entry. In area mode it joins Areas and becomes the chosen
// one; otherwise it is written to Memo1 as a tag or a map-file line, and its inverted outline
// stays in the picture.
void TMapEditDlg::GetMap(QPoint first, QPoint second)
{
    MapArea area;
    MapFigure& f = area.figure.emplace();
    if (m_pendingShape == ShapeCirc) {
        const MapCircle c = inscribedCircle(first, second);
        f = MapFigure{.kind = FigureKind::Circle, .points = {QPoint(c.cx, c.cy)}, .radius = c.r};
    } else {
        f.points = {first, second};
    }
    if (m_areaMode != AreaMode::None) {
        // The outline drawn while dragging gives way to the area's own.
        Image1->invertFigure(m_pendingShape, m_anchor, m_current);
        // Appending waits for OK, so Cancel leaves Areas as it was.
        if (!askArea(area, true)) return;
        Areas.append(area);
        chooseArea(int(Areas.size() - 1));
        return;
    }
    TMapDefDlg* def = &form<TMapDefDlg>();
    // A comment belongs to one figure: the next one starts without it.
    def->CommentEdit->clear();
    if (def->execute() != mrOk) return;
    area.href = def->SrcEdit->text();
    if (MapMode == ClientSideMode) {
        addLine(areaTag(area));
        return;
    }
    // The comment goes on a line of its own, right before the line of the figure it belongs to.
    if (!def->CommentEdit->text().isEmpty()) addLine(QLatin1Char('#') + def->CommentEdit->text());
    // Map files know a circle by its centre and a point on its edge; their readers match "rect"
    // exactly and want the upper-left corner first.
    addLine(mapFileLine(area));
}

// MapOpenBtn and Cancela are not in the list, so neither is disabled when the initial picture is
// missing.
void TMapEditDlg::EnableAll(bool enabled)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{OKBtn, FileSaveBtn, FileOpenBtn, TypeRadioGroup, Image1})
        w->setEnabled(enabled);
}

// Despite the name, true shows and false hides, and the save button is all it concerns.
void TMapEditDlg::HideAll(bool visible)
{
    FileSaveBtn->setVisible(visible);
}

// Text "a" plus line "b" becomes two full lines, the missing break after "a" being supplied first;
// text that already ends in a break gets no blank line in between.
void TMapEditDlg::addLine(const QString& line)
{
    QString text = Memo1->text();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    Memo1->setText(text + line + QLatin1Char('\n'));
}

// ---- A map already written, edited on its picture -----------------------------------------

int TMapEditDlg::executeOnAreas(const QString& picture, const QList<MapArea>& areas)
{
    // The mode and the list must be in place before execute(), because FormActivate() branches on
    // the one and shows the other. The dialog edits Areas directly, so after Cancel it still holds
    // the changes, and the returned result decides whether they count.
    m_areaMode = AreaMode::PageMap;
    m_picture = picture;
    Areas = areas;
    Chosen = -1;
    const int result = execute();
    leaveAreaMode();
    return result;
}

// Sets the dialog up for either kind of area mode; m_areaMode and Areas must already be filled in.
// Only a map file gets the save and open buttons, as a page map goes back to the caller through
// Areas.
void TMapEditDlg::openOnAreas()
{
    TMapDefDlg* def = &form<TMapDefDlg>();
    def->setMapFileMode(m_areaMode == AreaMode::MapFile);
    def->setEditing(m_areaMode == AreaMode::MapFile ? TMapDefDlg::Editing::MapFile
                                                    : TMapDefDlg::Editing::PageMap);
    HideAll(m_areaMode == AreaMode::MapFile);
    MapOpenBtn->setVisible(m_areaMode == AreaMode::MapFile);
    PolyRadio->show();
    EnableAll(true);
    StatusLabel->clear();
    // For a map file m_picture is empty, since openMapFile() has loaded the picture already. If a
    // page's picture cannot be read, editing goes on over whatever the control shows.
    if (!m_picture.isEmpty() && !loadPicture(m_picture))
        seam::messageBox(kAttention, QStringLiteral("Cannot read the picture ") + m_picture,
                         seam::BoxIcon::Warning);
    layOut(MapImage->ImageWidth(), MapImage->ImageHeight());
    // Brings m_shape in step with the buttons, which may have been changed in code without a
    // click.
    TypeRadioGroupClick();
    // The label must be able to hold the focus for areaKey() to get any key.
    Image1->setFocusPolicy(Qt::StrongFocus);
    showAreas();
    Image1->setFocus();
}

void TMapEditDlg::leaveAreaMode()
{
    // Areas stays for the caller to read after OK.
    m_areaMode = AreaMode::None;
    m_drag = Drag::None;
    m_polygon.clear();
    Image1->setAreas({}, -1);
    Image1->setPendingPolygon({}, QPoint());
    Image1->setFocusPolicy(Qt::NoFocus);
    // A hidden button must not stay chosen. setChecked() emits no clicked signal, so m_shape
    // follows only when TypeRadioGroupClick() runs at the next opening.
    if (PolyRadio->isChecked()) RectRadio->setChecked(true);
    PolyRadio->hide();
    if (TMapDefDlg* def = &form<TMapDefDlg>()) def->setEditing(TMapDefDlg::Editing::None);
}

// Has to follow a change to Areas or Chosen: it renews the label's copy of the list, the text in
// Memo1 and the note about clipped areas.
void TMapEditDlg::showAreas()
{
    Image1->setAreas(Areas, Chosen);
    QStringList lines;
    bool outside = false;
    const QRect picture(QPoint(), Image1->size());
    for (const MapArea& a : std::as_const(Areas)) {
        if (!a.figure) continue;
        lines << mapFileLine(a);
        const QRect box = a.figure->bounds();
        if (a.figure->kind != FigureKind::Default && !picture.contains(box)) outside = true;
    }
    Memo1->setText(m_areaMode == AreaMode::MapFile ? mapFileText() : lines.join(QLatin1Char('\n')));
    // The note is recognised by its own text, so that other messages in the label are not cleared.
    const QString word = QStringLiteral("Areas outside the picture are shown clipped");
    if (outside)
        StatusLabel->setText(word);
    else if (StatusLabel->text() == word)
        StatusLabel->clear();
}

// Keeps the rule that Chosen is -1 or the index of an area with a figure; the mouse and key code
// reads Areas[Chosen].figure without asking again.
void TMapEditDlg::chooseArea(int index)
{
    Chosen = index >= 0 && index < Areas.size() && Areas[index].figure ? index : -1;
    showAreas();
}

void TMapEditDlg::removeChosen()
{
    if (Chosen < 0) return;
    Areas.removeAt(Chosen);
    // The entries after the removed one have moved down by one, so the old index would mean a
    // different area.
    Chosen = -1;
    showAreas();
}

void TMapEditDlg::editChosen()
{
    if (Chosen < 0) return;
    MapArea area = Areas[Chosen];
    if (askArea(area, false)) Areas[Chosen] = area;
    showAreas();
}

// Runs the area dialog on `area`, which is written to only after OK, so a caller may pass a copy
// and drop it when this returns false.
bool TMapEditDlg::askArea(MapArea& area, bool isNew)
{
    TMapDefDlg* def = &form<TMapDefDlg>();
    // A new area starts from the last address, as on a new map; one written shows its own.
    if (!isNew) def->SrcEdit->setText(area.href);
    def->AltEdit->setText(area.alt);
    def->TargetEdit->setText(area.target);
    if (def->execute() != mrOk) return false;
    area.href = def->SrcEdit->text();
    area.alt = def->AltEdit->text();
    area.target = def->TargetEdit->text();
    return true;
}

// Decides what a left press means in area mode, in this order: another polygon point, a handle or
// the rim of the chosen area, an area to choose and move, a new polygon. False leaves the press to
// Image1MouseDown(), which starts a rectangle or circle.
bool TMapEditDlg::areaMouseDown(int x, int y)
{
    const QPoint at(x, y);
    if (!m_polygon.isEmpty()) {
        // A second press on the same spot adds no double corner.
        if (m_polygon.last() != at) m_polygon.append(at);
        Image1->setPendingPolygon(m_polygon, at);
        return true;
    }
    // The chosen area's handles first, then the topmost area under the pointer.
    constexpr int kReach = 4;
    if (Chosen >= 0) {
        const MapFigure& f = *Areas[Chosen].figure;
        const QList<QPoint> handles = f.handles();
        for (qsizetype i = 0; i < handles.size(); ++i) {
            const QPoint d = handles[i] - at;
            // Four pixels each way make a 9 x 9 target around the handle.
            if (std::abs(d.x()) <= kReach && std::abs(d.y()) <= kReach) {
                m_drag = Drag::Handle;
                m_handle = int(i);
                m_grab = at;
                return true;
            }
        }
        if (f.kind == FigureKind::Circle) {
            const QPoint d = at - f.points.value(0);
            // With centre (50, 50) and radius 20, a press at (64, 68) is about 22.8 from the
            // centre, 2.8 off the rim, and so grabs it.
            if (std::abs(std::hypot(d.x(), d.y()) - f.radius) <= kReach) {
                m_drag = Drag::Handle;
                m_handle = 0;
                m_grab = at;
                return true;
            }
        }
    }
    // Backwards, because the label paints later areas over earlier ones.
    for (qsizetype i = Areas.size(); i-- > 0;) {
        if (!Areas[i].figure || !Areas[i].figure->contains(at)) continue;
        chooseArea(int(i));
        m_drag = Drag::Move;
        m_grab = at;
        return true;
    }
    if (m_shape == ShapePoly) {
        chooseArea(-1);
        m_polygon = {at};
        Image1->setPendingPolygon(m_polygon, at);
        return true;
    }
    return false;
}

// The first press of the double click has already gone through areaMouseDown(), so its point is in
// the polygon: presses at A and B and a double click at C close a polygon of three points.
void TMapEditDlg::Image1DoubleClick(int x, int y)
{
    if (m_areaMode == AreaMode::None) return;
    m_drag = Drag::None;
    if (!m_polygon.isEmpty()) {
        closePolygon();
        return;
    }
    for (qsizetype i = Areas.size(); i-- > 0;) {
        if (!Areas[i].figure || !Areas[i].figure->contains(QPoint(x, y))) continue;
        chooseArea(int(i));
        editChosen();
        return;
    }
}

void TMapEditDlg::closePolygon()
{
    const QList<QPoint> points = m_polygon;
    // The points are taken over and the pending outline is cleared before the dialog opens, so
    // Cancel there drops the polygon.
    m_polygon.clear();
    Image1->setPendingPolygon({}, QPoint());
    if (points.size() < 3) {
        StatusLabel->setText(QStringLiteral("A polygon needs three points"));
        return;
    }
    MapArea area;
    area.figure = MapFigure{.kind = FigureKind::Poly, .points = points};
    if (!askArea(area, true)) return;
    Areas.append(area);
    chooseArea(int(Areas.size() - 1));
}

// True takes the key; false lets it go on through the normal key handling, as with Escape when no
// polygon is open or Enter when no area is chosen.
bool TMapEditDlg::areaKey(QKeyEvent* event)
{
    if (m_areaMode == AreaMode::None) return false;
    const int key = event->key();
    if (key == Qt::Key_Escape && !m_polygon.isEmpty()) {
        m_polygon.clear();
        Image1->setPendingPolygon({}, QPoint());
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // Through the drawn areas; past the last (or the first) the focus goes on.
        const int step = key == Qt::Key_Tab ? 1 : -1;
        // With three areas and none chosen, Tab goes to 0 and Shift+Tab to 2; Tab from 2 gives 3,
        // which chooses nothing and lets the focus leave the label. Areas without a figure are
        // stepped over.
        int i = Chosen < 0 ? (step > 0 ? 0 : int(Areas.size()) - 1) : Chosen + step;
        while (i >= 0 && i < Areas.size() && !Areas[i].figure)
            i += step;
        chooseArea(i >= 0 && i < Areas.size() ? i : -1);
        return Chosen >= 0;
    }
    if (Chosen < 0) return false;
    const int by = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (key) {
    case Qt::Key_Left:
        Areas[Chosen].figure->moveBy(QPoint(-by, 0));
        break;
    case Qt::Key_Right:
        Areas[Chosen].figure->moveBy(QPoint(by, 0));
        break;
    case Qt::Key_Up:
        Areas[Chosen].figure->moveBy(QPoint(0, -by));
        break;
    case Qt::Key_Down:
        Areas[Chosen].figure->moveBy(QPoint(0, by));
        break;
    case Qt::Key_Delete:
        removeChosen();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        editChosen();
        return true;
    default:
        return false;
    }
    showAreas();
    return true;
}

// ---- NCSA map files

void TMapEditDlg::MapOpenBtnClick()
{
    FileDialog open(FileDialog::Open);
    open.DefaultExt = QStringLiteral("map");
    open.Filter = QStringLiteral("*.map|*.map");
    open.FileName = QStringLiteral("*.map");
    if (open.execute(this)) openMapFile(open.FileName);
}

// Asks for a picture to go with the map file and switches to area mode only when both have been
// read. The text is read first, so a file that cannot be read brings no question about a picture.
// On a false return Areas, the path and the mode are unchanged.
bool TMapEditDlg::openMapFile(const QString& path)
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    if (!readTextFile(path, text, encoding, nullptr)) {
        seam::messageBox(kAttention, QStringLiteral("Cannot read the map file ") + path,
                         seam::BoxIcon::Warning);
        return false;
    }
    // The figures are drawn on a picture the author chooses.
    OpenDialog1.FileName = QStringLiteral("*.gif");
    OpenDialog1.Filter = QStringLiteral("*.gif|*.gif");
    if (!OpenDialog1.execute(this)) return false;
    if (!loadPicture(OpenDialog1.FileName)) {
        seam::messageBox(kAttention, MapImage->failureMessage(), seam::BoxIcon::Warning);
        return false;
    }
    m_mapFile = readMapFileText(text);
    m_mapFilePath = path;
    // Keeps openOnAreas() from loading the picture of a page map edited earlier over the one just
    // chosen.
    m_picture.clear();
    m_areaMode = AreaMode::MapFile;
    Areas = m_mapFile.areas;
    Chosen = -1;
    openOnAreas();
    return true;
}

int TMapEditDlg::executeOnMapFile(const QString& path)
{
    // The mode and the waiting path must be set before execute(): FormActivate() reads the mode,
    // and a waiting path keeps it from asking for a map name. The area mode that openMapFile()
    // switches on is undone by the next FormActivate().
    MapMode = MapFileMode;
    m_mapFileToOpen = path;
    const int result = execute([this, path] { openMapFile(path); });
    m_mapFileToOpen.clear();
    return result;
}

// Combines the file as it was read with the areas as they are now, for the text box and for saving
// alike, so both show the same text.
QString TMapEditDlg::mapFileText() const
{
    return writeMapFileText(m_mapFile, Areas);
}

bool TMapEditDlg::writeMapFile(const QString& path)
{
    QString error;
    if (writeFileBytes(path, encodeText(mapFileText(), TextEncoding::Utf8), &error)) return true;
    seam::errorBox(error);
    return false;
}

} // namespace vek
