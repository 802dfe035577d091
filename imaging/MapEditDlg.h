#pragma once
// The image-map editor: the author drags rectangles and circles on a GIF picture with the mouse
// and gets one map line per area in the text box below it. Map-file mode (MapMode 0, from the
// frame) writes map-file lines and saves them at OK; client-side mode (MapMode -1, from the
// document's Map command) builds a map element for the caller to take out of the text box.
//
// Drawing: left button down anchors a figure, moves redraw it, a second left down discards it,
// right button up records it through the area dialog (TMapDefDlg).

#include "platform/DialogBase.h"
#include "platform/FileDialog.h"
#include "tags/PageMaps.h"

#include <QPoint>
#include <QStringList>

class QFrame;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QScrollArea;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vek
{

class TImageMan;
class TMapDrawLabel;
class TMemo;

class TMapEditDlg : public TStandardDlg
{
    Q_OBJECT
public:
    enum Mode { MapFileMode = 0, ClientSideMode = -1 };
    // The initial picture and what it must be for drawing to be allowed.
    static constexpr int InitialWidth = 320;
    static constexpr int InitialHeight = 200;
    static constexpr int InitialColors = 16;

    explicit TMapEditDlg(QWidget* parent = nullptr);

    // Written by the caller before each showing.
    int MapMode = MapFileMode;
    // The map's name (client-side) or the proposed map file name (map-file mode).
    QString MapName = QStringLiteral("NONAME.MAP");
    // Where the initial picture "vek.gif" is looked for, in this order: beside the executable,
    // then the current folder.
    QStringList PictureFolders;

    QFrame* TopBar;
    QToolButton* FileOpenBtn;
    QToolButton* FileSaveBtn;
    // Opens an NCSA map file to edit its figures on a picture (map-file mode).
    QToolButton* MapOpenBtn;
    // Between the bars; scrolls a picture too large for the screen.
    QScrollArea* PictureArea;
    TImageMan* MapImage;
    TMapDrawLabel* Image1;
    QFrame* BottomBar;
    TMemo* Memo1;
    QGroupBox* TypeRadioGroup;
    QRadioButton* RectRadio;
    QRadioButton* CircRadio;
    // Polygons, drawn point by point and closed by a double click; offered while a map already
    // written is edited.
    QRadioButton* PolyRadio;
    // A word about the last figure (one that was ignored).
    QLabel* StatusLabel;
    FileDialog OpenDialog1{FileDialog::Open};
    FileDialog SaveDialog1{FileDialog::Save};

    // The opening steps of execute(), which shows the editor modally and returns 1 (OK) or 2
    // (Cancel).
    void FormActivate() override;
    void FileOpenBtnClick();
    void FileSaveBtnClick();
    void OKBtnClick();
    void TypeRadioGroupClick();
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);
    void Image1MouseUp(Qt::MouseButton button, int x, int y);
    // Records one area with the two corners, after the area dialog's OK.
    void GetMap(QPoint first, QPoint second);
    // The five drawing controls, always together.
    void EnableAll(bool enabled);
    void HideAll(bool visible);

    // ---- A map already written, edited on its picture
    // Opens the editor on `picture` (a file) with `areas` drawn: each can be chosen (click, Tab),
    // moved (drag, arrows, Shift+arrows by 10), resized (its handles), removed (Delete) and
    // edited (double click, Enter); new ones are drawn as on a new map. 1 after OK with Areas
    // as edited, 2 after Cancel.
    int executeOnAreas(const QString& picture, const QList<MapArea>& areas);
    // Opens an NCSA map file on a picture the author chooses; OK and the save button write it
    // back with comments and lines of other forms kept. False when it was not opened.
    bool openMapFile(const QString& path);
    // Shows the editor in map-file mode with the map file at path opened as openMapFile does
    // (no map name is asked); 1 after OK, 2 after Cancel.
    int executeOnMapFile(const QString& path);
    void MapOpenBtnClick();
    // The areas shown and the one chosen (-1 for none).
    QList<MapArea> Areas;
    int Chosen = -1;
    void chooseArea(int index);
    void editChosen();
    void removeChosen();
    // The map file text OK would write now.
    QString mapFileText() const;

    // Adds one line at the end of the text box.
    void addLine(const QString& line);
    bool drawing() const { return m_drawing; }
    int shape() const { return m_shape; }

private:
    enum class AreaMode { None, PageMap, MapFile };
    void openOnAreas();
    void leaveAreaMode();
    void showAreas();
    bool areaKey(QKeyEvent* event);
    bool areaMouseDown(int x, int y);
    void Image1DoubleClick(int x, int y);
    void closePolygon();
    // Shows the area dialog for `area` (new or written) and takes its boxes after OK.
    bool askArea(MapArea& area, bool isNew);
    bool writeMapFile(const QString& path);

    AreaMode m_areaMode = AreaMode::None;
    QString m_picture;
    MapFileText m_mapFile;
    QString m_mapFilePath;
    QString m_mapFileToOpen; // while executeOnMapFile opens the editor
    enum class Drag { None, Move, Handle };
    Drag m_drag = Drag::None;
    int m_handle = -1;
    QPoint m_grab;
    QList<QPoint> m_polygon;

    bool loadPicture(const QString& fileName);
    // Sizes the window around the picture, within the screen, and centres it.
    void layOut(int pictureWidth, int pictureHeight);

    bool m_drawing = false;
    QPoint m_anchor;
    QPoint m_current;
    int m_shape = 1;
    int m_pendingShape = 1; // the shape the pending figure was drawn with
};

} // namespace vek
