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
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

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
    b->setAccessibleName(hint);
    b->setIcon(icon);
    b->setIconSize(QSize(18, 18));
    b->setFixedSize(25, 25);
    return b;
}

QString coords(std::initializer_list<int> values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

} // namespace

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
    auto* top = new QHBoxLayout(TopBar);
    top->setContentsMargins(3, 3, 3, 3);
    top->setSpacing(2);
    top->addWidget(FileOpenBtn);
    top->addWidget(FileSaveBtn);
    top->addStretch();

    // The picture scrolls inside the window when the window cannot grow to hold it.
    PictureArea = named(new QScrollArea(this), "PictureArea");
    PictureArea->setFrameShape(QFrame::NoFrame);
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
    auto* types = new QHBoxLayout(TypeRadioGroup);
    types->setContentsMargins(4, 2, 4, 2);
    types->addWidget(RectRadio);
    types->addWidget(CircRadio);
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

    QWidget* chain[] = {FileOpenBtn, FileSaveBtn, Memo1->editorWidget(), RectRadio, CircRadio,
                        OKBtn,       CancelBtn};
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);

    connect(FileOpenBtn, &QToolButton::clicked, this, &TMapEditDlg::FileOpenBtnClick);
    connect(FileSaveBtn, &QToolButton::clicked, this, &TMapEditDlg::FileSaveBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TMapEditDlg::OKBtnClick);
    connect(RectRadio, &QRadioButton::clicked, this, &TMapEditDlg::TypeRadioGroupClick);
    connect(CircRadio, &QRadioButton::clicked, this, &TMapEditDlg::TypeRadioGroupClick);
    connect(Image1, &TMapDrawLabel::mouseDown, this, &TMapEditDlg::Image1MouseDown);
    connect(Image1, &TMapDrawLabel::mouseMove, this, &TMapEditDlg::Image1MouseMove);
    connect(Image1, &TMapDrawLabel::mouseUp, this, &TMapEditDlg::Image1MouseUp);

    // Laid out for the initial picture; each opening lays it out for the picture it shows.
    MapImage->resize(InitialWidth + 2, InitialHeight + 2);
    Image1->setGeometry(MapImage->contentsRect());
    layOut(InitialWidth, InitialHeight);
}

void TMapEditDlg::FormActivate()
{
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
    if (Image1->isEnabled())
        MapName = seam::inputBox(QStringLiteral("Map Name"), QStringLiteral("Define a map name"),
                                 MapName);
    if (MapMode == ClientSideMode)
        addLine(MapName.isEmpty() ? QStringLiteral("<map>")
                                  : QStringLiteral("<map name=") + MapName + QLatin1Char('>'));

    if (OKBtn->isEnabled())
        (RectRadio->isChecked() ? RectRadio : CircRadio)->setFocus();
    else
        CancelBtn->setFocus();
}

bool TMapEditDlg::loadPicture(const QString& fileName)
{
    // The control takes the picture's natural size, then keeps it.
    MapImage->setAutoSize(true);
    const bool loaded = MapImage->setPicture(fileName);
    MapImage->setAutoSize(false);
    if (!loaded) return false;
    Image1->setGeometry(MapImage->contentsRect());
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
    const QSize frame = (frameGeometry().size() - size()).expandedTo(kFrameGuess);
    const QSize room = (available.size() - frame).expandedTo(QSize(kNarrowWidth, kExtraHeight));
    const QSize actual = wanted.boundedTo(room);
    setFixedSize(actual);
    PictureArea->widget()->setFixedSize(wanted.width(), wanted.height() - kTopBar - kBottomBar);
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
    SaveDialog1.FileName = MapName;
    SaveDialog1.Filter = QStringLiteral("*.map|*.map");
    if (!SaveDialog1.execute(this)) return;
    QString error;
    if (!writeFileBytes(SaveDialog1.FileName, encodeText(Memo1->text(), TextEncoding::Utf8),
                        &error))
        seam::errorBox(error);
}

void TMapEditDlg::OKBtnClick()
{
    if (MapMode == ClientSideMode) {
        if (const TMapDefDlg* def = &form<TMapDefDlg>(); !def->DefaultNameEdit->text().isEmpty())
            addLine(QStringLiteral("<area shape=default href=") +
                    bareValue(def->DefaultNameEdit->text()) + QLatin1Char('>'));
        addLine(QStringLiteral("</map>"));
    } else {
        FileSaveBtnClick();
    }
    done(mrOk);
}

void TMapEditDlg::TypeRadioGroupClick()
{
    m_shape = RectRadio->isChecked() ? ShapeRect : ShapeCirc;
}

void TMapEditDlg::Image1MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton) return;
    if (!m_drawing) {
        StatusLabel->clear();
        m_anchor = m_current = QPoint(x, y);
        m_pendingShape = m_shape;
        m_drawing = true;
        return;
    }
    Image1->invertFigure(m_pendingShape, m_anchor, m_current);
    m_drawing = false;
}

void TMapEditDlg::Image1MouseMove(int x, int y)
{
    if (!m_drawing) return;
    Image1->invertFigure(m_pendingShape, m_anchor, m_current);
    m_current = QPoint(x, y);
    Image1->invertFigure(m_pendingShape, m_anchor, m_current);
}

void TMapEditDlg::Image1MouseUp(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::RightButton || !m_drawing) return;
    m_drawing = false;
    const QPoint second(x, y);
    // A figure without width or height has no area for a browser or a server to match.
    const bool empty = m_pendingShape == ShapeCirc
                           ? inscribedCircle(m_anchor, second).r == 0
                           : m_anchor.x() == second.x() || m_anchor.y() == second.y();
    if (empty) {
        Image1->invertFigure(m_pendingShape, m_anchor, m_current);
        StatusLabel->setText(QStringLiteral("Empty figure ignored"));
        return;
    }
    GetMap(m_anchor, second);
}

void TMapEditDlg::GetMap(QPoint first, QPoint second)
{
    TMapDefDlg* def = &form<TMapDefDlg>();
    // A comment belongs to one figure: the next one starts without it.
    def->CommentEdit->clear();
    if (def->execute() != mrOk) return;
    const QString src = def->SrcEdit->text();
    const bool circle = m_pendingShape == ShapeCirc;
    const MapCircle c = inscribedCircle(first, second);
    if (MapMode == ClientSideMode) {
        const QString shape = circle ? QStringLiteral("circ ") : QStringLiteral("Rect ");
        const QString where = circle ? coords({c.cx, c.cy, c.r})
                                     : coords({first.x(), first.y(), second.x(), second.y()});
        addLine(QStringLiteral("<area shape=") + shape + QStringLiteral(" coords=\"") + where +
                QStringLiteral("\" href=") + bareValue(src) + QLatin1Char('>'));
        return;
    }
    if (!def->CommentEdit->text().isEmpty()) addLine(QLatin1Char('#') + def->CommentEdit->text());
    const QString address = mapFileAddress(src);
    // Map files know a circle by its centre and a point on its edge.
    if (circle)
        addLine(QStringLiteral("circle ") + address + QLatin1Char(' ') + coords({c.cx, c.cy}) +
                QLatin1Char(' ') + coords({c.cx + c.r, c.cy}));
    else // map-file readers match "rect" exactly and want the upper-left corner first
        addLine(QStringLiteral("rect ") + address + QLatin1Char(' ') +
                coords({std::min(first.x(), second.x()), std::min(first.y(), second.y())}) +
                QLatin1Char(' ') +
                coords({std::max(first.x(), second.x()), std::max(first.y(), second.y())}));
}

void TMapEditDlg::EnableAll(bool enabled)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{OKBtn, FileSaveBtn, FileOpenBtn, TypeRadioGroup, Image1})
        w->setEnabled(enabled);
}

void TMapEditDlg::HideAll(bool visible)
{
    FileSaveBtn->setVisible(visible);
}

void TMapEditDlg::addLine(const QString& line)
{
    QString text = Memo1->text();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    Memo1->setText(text + line + QLatin1Char('\n'));
}

} // namespace vek
