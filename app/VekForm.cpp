/*
 * Builds the main window around an MDI area and routes its commands. Menu items and tool buttons
 * look up their handler by name in one static table and run it through runFrameCommand; the
 * editing buttons then pass the call on to the active document. The document windows come from
 * createChild and are sized and activated by showChild, and their signals lead back to
 * updateMenus, updateStatus and updateModifiedMark, which redraw the frame for the active
 * document. Option commands write a shared setting, push it to the open documents where needed and
 * store it. Closing asks each document in turn, and one refusal keeps the frame open.
 */
#include "VekForm.h"

#include "AboutDlg.h"
#include "FormsFactory.h"
#include "editor/DocumentRecovery.h"
#include "editor/EditForm.h"
#include "editor/Icons.h"
#include "editor/RecoveryDialog.h"
#include "editor/RecoveryStore.h"
#include "editor/ReopenMenu.h"
#include "imaging/GifViewerDlg.h"
#include "imaging/MapEditDlg.h"
#include "pickers/MessageDialog.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Seams.h"
#include "platform/Settings.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <string_view>

#include <unistd.h>

namespace vek
{
namespace
{

// Both endings of HTML files first, so a folder's .html files show from the start.
const QString kFilter = QStringLiteral("HTML files (*.htm;*.html) | *.htm;*.html "
                                       "|HTML files (*.htm) | *.htm |Text files (*.txt) | *.txt "
                                       "|VRML files (*.wrl) | *.wrl |All (*.*) | *.*");

// One tool button. The name serves as object name, icon name and key in buttons_, and the handler
// must be a name in kFrameCommands. The left edge is in pixels within the toolbar, and enabled is
// only the state at the start.
struct FrameButton {
    int left;
    const char* name;
    bool enabled;
    const char* hint;
    const char* handler;
};

// Binds each handler name to its method. The toolbar and the menus both search this table while
// they are built, so a name used there without a row here ends the program at start-up, not at the
// first click.
constexpr FrameCommand kFrameCommands[] = {
    // File
    {"NewChild", &TVekForm::NewChild},
    {"OpenChild", &TVekForm::OpenChild},
    {"Exit1Click", &TVekForm::Exit1Click},
    // Options
    {"Browser1Click", &TVekForm::Browser1Click},
    {"GifViewer1Click", &TVekForm::GifViewer1Click},
    {"MapEdit1Click", &TVekForm::MapEdit1Click},
    {"Highlight1Click", &TVekForm::Highlight1Click},
    {"LineNumbers1Click", &TVekForm::LineNumbers1Click},
    {"CloseTags1Click", &TVekForm::CloseTags1Click},
    {"CompleteTags1Click", &TVekForm::CompleteTags1Click},
    {"MapsOnPicture1Click", &TVekForm::MapsOnPicture1Click},
    {"CheckSpelling1Click", &TVekForm::CheckSpelling1Click},
    {"Font1Click", &TVekForm::Font1Click},
    {"CheckPage1Click", &TVekForm::CheckPage1Click},
    {"CheckSite1Click", &TVekForm::CheckSite1Click},
    {"LivePreview1Click", &TVekForm::LivePreview1Click},
    {"RenameMove1Click", &TVekForm::RenameMove1Click},
    // Windows
    {"Tile1Click", &TVekForm::Tile1Click},
    {"Cascade1Click", &TVekForm::Cascade1Click},
    {"ArrangeIcons1Click", &TVekForm::ArrangeIcons1Click},
    {"NextWindowItemClick", &TVekForm::NextWindowItemClick},
    // Hints
    {"About1Click", &TVekForm::About1Click},
    // Toolbar
    {"FileSaveBtnClick", &TVekForm::FileSaveBtnClick},
    {"PrtBtnClick", &TVekForm::PrtBtnClick},
    {"CutBtnClick", &TVekForm::CutBtnClick},
    {"CopyBtnClick", &TVekForm::CopyBtnClick},
    {"PasteBtnClick", &TVekForm::PasteBtnClick},
    {"DelBtnClick", &TVekForm::DelBtnClick},
    {"BrowserCallBtnClick", &TVekForm::BrowserCallBtnClick},
};

// Two rows with one name is a copying slip.
constexpr bool frameRowsAreDistinct()
{
    // Each row is compared with the later ones only, which covers every pair once.
    for (std::size_t i = 0; i < std::size(kFrameCommands); ++i)
        for (std::size_t j = i + 1; j < std::size(kFrameCommands); ++j)
            if (std::string_view(kFrameCommands[i].handler) ==
                std::string_view(kFrameCommands[j].handler))
                return false;
    return true;
}
// Checked while compiling, because frameCommand returns the first match and a second row of the
// same name could never run.
static_assert(frameRowsAreDistinct(), "two frame command rows share a handler name");

} // namespace

// The order matters: FormCreate finds buttons and actions by name and ends in updateMenus, which
// uses the short-cut widget, the status label and the MDI area. All of them must exist before it
// is called.
TVekForm::TVekForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("VekForm"));
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("MDIClient"));
    mdiArea->setBackground(QApplication::palette().brush(QPalette::Dark));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolbar();
    layout->addWidget(MDIToolBar);
    layout->addWidget(mdiArea, 1);
    setCentralWidget(central);
    buildMenus();
    // The active document's short-cuts act through this empty widget, while its menus are in
    // the bar: also the keys of items in a menu the document has not filled yet.
    documentKeys_ = new QWidget(this);
    documentKeys_->setObjectName(QStringLiteral("DocumentKeys"));
    documentKeys_->setFixedSize(0, 0);
    // The active document's caret, encoding and line breaks.
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addPermanentWidget(StatusLabel);
    connect(mdiArea, &QMdiArea::subWindowActivated, this, &TVekForm::updateMenus);
    FormCreate();
}

TVekForm::~TVekForm()
{
    // The closing MDI area reports activations while this window is half destroyed.
    disconnect(mdiArea, nullptr, this, nullptr);
    // The documents are children and are deleted by the base classes after this body, when the
    // frame's own members are gone, so their signals must not reach it any more.
    for (TEditForm* doc : documents())
        disconnect(doc, nullptr, this, nullptr);
}

// Makes the buttons from a table at fixed places and keeps them by name in buttons_, where
// button() and the enabling code find them.
void TVekForm::buildToolbar()
{
    MDIToolBar = new QFrame(this);
    MDIToolBar->setObjectName(QStringLiteral("MDIToolBar"));
    MDIToolBar->setFixedHeight(29);
    MDIToolBar->setAutoFillBackground(true);
    QPalette pal = MDIToolBar->palette();
    // The bar is filled with the palette's highlight colour, which shows only because the
    // automatic background fill is on.
    pal.setColor(QPalette::Window,
                 QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    MDIToolBar->setPalette(pal);

    // Buttons that start disabled act on a document. Opening or making one enables them:
    // UpDateButtons covers the editing and print buttons, and the save button is switched on
    // separately beside it.
    const FrameButton rows[] = {
        {4, "FileNewBtn", true, "New file", "NewChild"},
        {28, "FileOpenBtn", true, "Open a document", "OpenChild"},
        {50, "FileSaveBtn", false, "Save active document", "FileSaveBtnClick"},
        {86, "PrtBtn", false, "Print active document", "PrtBtnClick"},
        {120, "CutBtn", false, "Cut", "CutBtnClick"},
        {144, "CopyBtn", false, "Copy", "CopyBtnClick"},
        {168, "PasteBtn", false, "Paste", "PasteBtnClick"},
        {192, "DelBtn", false, "Delete", "DelBtnClick"},
        {234, "BrowserCallBtn", true, "Run browser clear", "BrowserCallBtnClick"},
        {260, "GifViewerBtn", true, "Image Viewer", "GifViewer1Click"},
        {286, "MapEditBtn", true, "Map edit", "MapEdit1Click"},
    };
    for (const FrameButton& r : rows) {
        auto* b = new QToolButton(MDIToolBar);
        const QString name = QLatin1String(r.name);
        b->setObjectName(name);
        b->setGeometry(r.left, 2, 25, 25);
        b->setIcon(toolbarIcon(name));
        b->setIconSize(QSize(18, 18));
        b->setEnabled(r.enabled);
        b->setToolTip(QLatin1String(r.hint));
        b->setAutoRaise(true);
        // A click must not take the keyboard focus from the document, whose caret and selection
        // the editing buttons work on.
        b->setFocusPolicy(Qt::NoFocus);
        // The row lies in a static table, so the pointer caught by the lambda stays valid as long
        // as the button does.
        const FrameCommand* row = &frameCommand(QLatin1StringView(r.handler));
        connect(b, &QToolButton::clicked, this, [this, row] { runFrameCommand(*row); });
        buttons_.insert(name, b);
    }
    HelpPanel = new QFrame(MDIToolBar);
    HelpPanel->setObjectName(QStringLiteral("HelpPanel"));
    HelpPanel->setFixedSize(33, 27);
    HelpPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* help = new QToolButton(HelpPanel);
    help->setObjectName(QStringLiteral("HelpBtn"));
    help->setGeometry(3, 2, 27, 23);
    help->setIcon(toolbarIcon(QStringLiteral("HelpBtn")));
    help->setToolTip(QStringLiteral("Help!"));
    help->setAutoRaise(true);
    help->setFocusPolicy(Qt::NoFocus);
    buttons_.insert(QStringLiteral("HelpBtn"), help);
    // The layout holds the help panel alone and the stretch pushes it to the right edge, where it
    // stays as the frame is resized. The other buttons keep the places given by setGeometry and
    // are not in the layout.
    auto* row = new QHBoxLayout(MDIToolBar);
    row->setContentsMargins(0, 1, 2, 1);
    row->addStretch();
    row->addWidget(HelpPanel);
}

// Builds the menus with empty captions; FormCreate writes the texts later through the names stored
// in actions_. An item added here therefore needs a row in the captions table as well, or it shows
// no text.
void TVekForm::buildMenus()
{
    // An empty handler: the item runs nothing.
    auto add = [this](QMenu* menu, const char* name, const QString& caption, const char* key,
                      const char* handler) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        // An empty key leaves the item without a short-cut.
        if (*key) {
            a->setShortcut(QKeySequence::fromString(QLatin1String(key)));
            a->setShortcutContext(Qt::WindowShortcut);
        }
        if (*handler) {
            const FrameCommand* row = &frameCommand(QLatin1StringView(handler));
            connect(a, &QAction::triggered, this, [this, row] { runFrameCommand(*row); });
        }
        actions_.insert(QLatin1String(name), a);
        return a;
    };
    // The menu and its action get the same name, so action() finds a whole menu, such as File1,
    // just as it finds a single item, and its caption can be set in the same way.
    auto menu = [this](const char* name) {
        auto* m = new QMenu(this);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        actions_.insert(QLatin1String(name), m->menuAction());
        return m;
    };
    File1 = menu("File1");
    add(File1, "New1", QString(), "Shift+F1", "NewChild");
    add(File1, "Open1", QString(), "Shift+F3", "OpenChild");
    actions_.insert(QStringLiteral("Reopen1"), addReopenMenu(*File1, nullptr, *this)->menuAction());
    File1->addSeparator();
    add(File1, "Exit1", QString(), "Alt+F4", "Exit1Click");
    Options1 = menu("Options1");
    add(Options1, "Browser1", QString(), "", "Browser1Click");
    add(Options1, "GifViewer1", QString(), "", "GifViewer1Click");
    add(Options1, "MapEdit1", QString(), "", "MapEdit1Click");
    Options1->addSeparator();
    add(Options1, "CheckPage1", QString(), "F9", "CheckPage1Click");
    add(Options1, "CheckSite1", QString(), "", "CheckSite1Click");
    add(Options1, "RenameMove1", QString(), "", "RenameMove1Click");
    Options1->addSeparator();
    // A checkable action flips its own state before it sends triggered, so the handler of such an
    // item reads the new state from isChecked and does not toggle anything itself.
    add(Options1, "Highlight1", QString(), "", "Highlight1Click")->setCheckable(true);
    add(Options1, "LineNumbers1", QString(), "", "LineNumbers1Click")->setCheckable(true);
    add(Options1, "CloseTags1", QString(), "", "CloseTags1Click")->setCheckable(true);
    add(Options1, "CompleteTags1", QString(), "", "CompleteTags1Click")->setCheckable(true);
    add(Options1, "MapsOnPicture1", QString(), "", "MapsOnPicture1Click")->setCheckable(true);
    add(Options1, "CheckSpelling1", QString(), "", "CheckSpelling1Click")->setCheckable(true);
    add(Options1, "Font1", QString(), "", "Font1Click");
    add(Options1, "LivePreview1", QString(), "", "LivePreview1Click")->setCheckable(true);
    Windows1 = menu("Windows1");
    add(Windows1, "Tile1", QString(), "", "Tile1Click");
    add(Windows1, "Cascade1", QString(), "", "Cascade1Click");
    add(Windows1, "ArrangeIcons1", QString(), "", "ArrangeIcons1Click");
    add(Windows1, "NextWindowItem", QString(), "", "NextWindowItemClick");
    // The document items are rebuilt each time the menu opens, so nothing has to keep them in step
    // while windows come, go or change their captions.
    connect(Windows1, &QMenu::aboutToShow, this, &TVekForm::listWindows);
    Hints1 = menu("Hints1");
    add(Hints1, "About1", QString(), "", "About1Click");
    add(Hints1, "Help1", QString(), "", "");
}

// The view points into a static table and stays valid for the whole run.
std::span<const FrameCommand> frameCommands()
{
    return kFrameCommands;
}

// A linear search by exact, case-sensitive name. The reference points into the static table, so
// callers may keep its address.
const FrameCommand& frameCommand(QLatin1StringView handler)
{
    for (const FrameCommand& c : kFrameCommands)
        if (handler == QLatin1StringView(c.handler)) return c;
    // qFatal does not return, which is why nothing is returned after it.
    qFatal("No frame command row for the handler \"%s\"", handler.data());
}

// The signal goes out before the method runs, so a listener hears of a command even when its
// handler stays inside a modal dialog for a long time.
void TVekForm::runFrameCommand(const FrameCommand& row)
{
    Q_EMIT frameCommandStarted(&row);
    (this->*row.run)();
}

// Gives the finished widgets their texts, states and sizes from the settings, then draws the menus
// for the first time. It runs last in the constructor.
void TVekForm::FormCreate()
{
    setWindowTitle(QStringLiteral("Vek HTML Editor"));
    setAcceptDrops(true);
    // The program's name on the desktop, also while the caption names a maximised document.
    setWindowIconText(QStringLiteral("Vek HTML Editor"));
    const struct {
        const char* name;
        const char* caption;
    } captions[] = {{"File1", "&File"},
                    {"New1", "&New"},
                    {"Open1", "&Open..."},
                    {"Exit1", "E&xit"},
                    {"Options1", "&Options"},
                    {"Browser1", "&Browser"},
                    {"GifViewer1", "&Gif Viewer"},
                    {"MapEdit1", "&Map edit"},
                    {"CheckPage1", "&Check Page"},
                    {"CheckSite1", "Check &Site..."},
                    {"RenameMove1", "&Rename or Move..."},
                    {"Highlight1", "&Highlight markup"},
                    {"LineNumbers1", "Line &numbers"},
                    {"CloseTags1", "Close &tags"},
                    {"CompleteTags1", "Com&plete tags"},
                    {"MapsOnPicture1", "&Edit maps on their picture"},
                    {"CheckSpelling1", "Chec&k spelling"},
                    {"Font1", "&Font..."},
                    {"LivePreview1", "&Live preview"},
                    {"Windows1", "&Windows"},
                    {"Tile1", "&Tile"},
                    {"Cascade1", "&Cascade"},
                    {"ArrangeIcons1", "&Arrange icons"},
                    {"NextWindowItem", "&Next"},
                    {"Hints1", "&Hints"},
                    {"Hints1", "&About..."},
                    {"About1", "&About..."},
                    {"Help1", "&Help"}};
    // The rows are applied in order through action(), so each name must be one that buildMenus
    // stored in actions_.
    for (const auto& c : captions)
        action(QLatin1String(c.name))->setText(QLatin1String(c.caption));
    // setChecked does not send triggered, so loading the settings into the items neither runs
    // their handlers nor writes the settings back.
    action(QStringLiteral("Highlight1"))->setChecked(HighlightMarkup());
    action(QStringLiteral("LineNumbers1"))->setChecked(ShowLineNumbers());
    action(QStringLiteral("CloseTags1"))->setChecked(CloseTags());
    action(QStringLiteral("CompleteTags1"))->setChecked(CompleteTags());
    action(QStringLiteral("LivePreview1"))->setChecked(LivePreview());
    action(QStringLiteral("MapsOnPicture1"))->setChecked(MapsOnPicture());
    action(QStringLiteral("CheckSpelling1"))->setChecked(CheckSpelling());
    for (FileDialog* d : {&OpenFileDialog, &SaveFileDialog})
        d->Filter = kFilter;
    OpenFileDialog.Title = QStringLiteral("Abrindo...");
    OpenFileDialog.FileName = QStringLiteral("*.htm");
    OpenFileDialog.DefaultExt = QStringLiteral("htm");
    SaveFileDialog.Title = QStringLiteral("Salvando...");
    SaveFileDialog.FileName = QStringLiteral("*.html");
    SaveFileDialog.HideReadOnly = true;
    SaveFileDialog.NoReadOnlyReturn = true;
    SaveFileDialog.OverwritePrompt = true;
    button(QStringLiteral("MapEditBtn"))->setEnabled(true);
    button(QStringLiteral("HelpBtn"))->setEnabled(true);
    action(QStringLiteral("MapEdit1"))->setEnabled(true);
    // The frame takes the primary screen less 28 pixels of height: a screen of 1920 by 1080 gives
    // 1920 by 1052. Without a primary screen the default size stays.
    if (const QScreen* s = QApplication::primaryScreen()) {
        const QRect g = s->geometry();
        setGeometry(0, 0, g.width(), g.height() - 28);
        move(0, 0);
    }
    updateMenus();
    // Comes after updateMenus, once the frame's menus and status line stand.
    if (LivePreview()) showLivePreview(true);
}

void TVekForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // A window maximised or restored puts its caption in the frame's, or takes it out.
    if (event->type() == QEvent::WindowTitleChange) updateModifiedMark();
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        action(QStringLiteral("Exit1"))->setText(QStringLiteral("E&xit"));
}

// ---- Document windows -----------------------------------------------------------------------

TEditForm* TVekForm::createChild()
{
    // Makes a document inside its own MDI sub-window and wires its signals to the frame, but does
    // not show it. Callers load the text in between, if there is one, and then call showChild.
    auto* form = new TEditForm(this);
    QMdiSubWindow* sub = mdiArea->addSubWindow(form);
    // Closing the sub-window deletes it and the document inside it, so a pointer to a document
    // must not be kept past that without a guard.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setMinimumSize(200, 150);
    // The sub-window's own menu must not take a key of the document's menus (Ctrl+W is Wbr).
    if (QMenu* system = sub->systemMenu()) {
        // Only the short-cuts that the document claims are taken from an item of the system menu;
        // its other keys, and the item itself, stay.
        for (QAction* a : system->actions()) {
            QList<QKeySequence> keys = a->shortcuts();
            keys.removeIf([form](const QKeySequence& k) { return form->ownsShortcut(k); });
            a->setShortcuts(keys);
        }
    }
    connect(form, &TEditForm::captionChanged, this, &TVekForm::updateMenus);
    // Queued, since destroyed is sent while the document is still being torn down. updateMenus
    // then runs from the event loop, not in the middle of the deletion.
    connect(form, &QObject::destroyed, this, &TVekForm::updateMenus, Qt::QueuedConnection);
    connect(form, &TEditForm::fileStateChanged, this, &TVekForm::updateStatus);
    connect(form, &TEditForm::fileNamed, this, &noteRecentFile);
    connect(form->Memo1, &TMemo::modificationChanged, this, &TVekForm::updateModifiedMark);
    // Documents in the background also move their carets, for example when a replacement runs over
    // several windows; only the active one may rewrite the status line.
    connect(form->Memo1, &TMemo::caretMoved, this, [this, form] {
        if (activeDocument() == form) updateStatus();
    });
    return form;
}

// Raises each side to its minimum on its own and never shrinks the form: 300 by 400 becomes 486 by
// 400, and 600 by 500 stays as it is.
void TVekForm::EditFormSize(QWidget* form)
{
    QSize s = form->size();
    s.setHeight(std::max(s.height(), 273));
    s.setWidth(std::max(s.width(), 486));
    form->resize(s);
}

// Sizes, shows and activates a document that createChild has made; the form's parent must be its
// sub-window, as the cast result is used at once. The order matters: size and place are set while
// the window is in its normal state, and only then is it maximised, so restoring it later brings
// back this size.
void TVekForm::showChild(TEditForm* form, bool centred)
{
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    sub->adjustSize();
    // The frame's thickness is the sub-window's size less its contents: 500 by 330 around 492 by
    // 300 gives 8 by 30, so a form of 486 by 273 gets a sub-window of 494 by 303.
    EditFormSize(form);
    // The sub-window's frame around the document's restored size.
    sub->resize(form->size() + (sub->size() - sub->contentsRect().size()));
    if (centred) {
        const QRect area = mdiArea->viewport()->rect();
        sub->move(area.center() - sub->rect().center());
    }
    sub->showMaximized();
    // Made current before the focus and the menus are set, because updateMenus asks the MDI area
    // which document is active.
    mdiArea->setActiveSubWindow(sub);
    form->Memo1->setFocus();
    updateMenus();
}

void TVekForm::NewChild()
{
    TEditForm* form = createChild();
    showChild(form, false);
    UpDateButtons(true);
    // Set on its own because UpDateButtons leaves the save button out.
    button(QStringLiteral("FileSaveBtn"))->setEnabled(true);
}

void TVekForm::OpenChild()
{
    // Cancelling the dialog returns before a window is made. After a yes, the chosen name is read
    // back from the same dialog object.
    if (!OpenFileDialog.execute(this)) return;
    TEditForm* form = createChild();
    form->Open(OpenFileDialog.FileName);
    showChild(form, false);
    button(QStringLiteral("FileSaveBtn"))->setEnabled(true);
    UpDateButtons(true);
}

// Opens a file by name, as a drop does. The descriptor only tells whether the name opens as a
// regular file and is closed again, since the document opens the file by its name. The global
// close is meant there: the plain name would be the window's own close().
void TVekForm::OpenFile(const QString& name)
{
    QString error;
    const int fd = openRegularFile(name, &error);
    if (fd < 0) {
        seam::errorBox(error);
        return;
    }
    ::close(fd);
    OpenChildParam(name);
}

namespace
{
// Keeps the local files of a drag and skips web addresses and other links. Missing data or data
// without links gives an empty list.
QStringList droppedFiles(const QMimeData* data)
{
    QStringList out;
    if (data && data->hasUrls())
        for (const QUrl& u : data->urls())
            if (u.isLocalFile()) out << u.toLocalFile();
    return out;
}
} // namespace

void TVekForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Without at least one local file the event is not accepted, and the drop is not offered here.
    if (!droppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TVekForm::dropEvent(QDropEvent* event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty()) return;
    // The drop is answered before the files are opened, because OpenFile may stop at an error box
    // for a refused name. Such a name does not keep the rest from opening.
    event->acceptProposedAction();
    for (const QString& f : files)
        OpenFile(f);
}

void TVekForm::ReopenFile(const QString& name)
{
    // A folder or a missing name fails this test, and the entry leaves the recent list after the
    // message, so the same dead entry is not offered again.
    if (!QFileInfo(name).isFile()) {
        seam::messageBox(QStringLiteral("Reopen"),
                         QStringLiteral("%1 no longer exists; it is taken off the list.")
                             .arg(QDir::toNativeSeparators(name)),
                         seam::BoxIcon::Warning);
        dropRecentFile(name);
        return;
    }
    OpenChildParam(name);
}

TEditForm* TVekForm::OpenChildParam(const QString& name)
{
    TEditForm* form = createChild();
    form->Open(name);
    // createChild has already added the new window, so a count of 1 means that it is the only
    // document, and just that one is centred.
    showChild(form, documents().size() == 1);
    button(QStringLiteral("FileSaveBtn"))->setEnabled(true);
    UpDateButtons(true);
    return form;
}

void TVekForm::openCommandLineFile(const QStringList& arguments)
{
    // value(0) gives an empty name for an empty list, so a start without arguments does nothing
    // here. Arguments after the first are not looked at.
    const QString name = arguments.value(0);
    if (name.isEmpty()) return;
    // A name that cannot be opened (missing, a folder, a link loop, a pipe...) is said so, and
    // makes no window.
    QString error;
    const int fd = openRegularFile(name, &error);
    if (fd < 0) {
        refuseCommandLineFile(error);
        return;
    }
    ::close(fd);
    OpenChildParam(name);
}

void TVekForm::refuseCommandLineFile(const QString& error)
{
    // The splash makes way for the box by itself.
    seam::errorBox(error);
}

void TVekForm::setRecoveryStore(RecoveryStore* store)
{
    // The former store is cut off first, so after a change of store only the new one reports here.
    // Null is allowed and leaves the frame without recovery.
    if (recovery_) disconnect(recovery_, nullptr, this, nullptr);
    recovery_ = store;
    // Queued: the message box is not shown from inside the write that failed.
    if (recovery_)
        connect(recovery_, &RecoveryStore::problemChanged, this, &TVekForm::recoveryProblemChanged,
                Qt::QueuedConnection);
}

void TVekForm::recoveryProblemChanged()
{
    // The state is read now and not passed with the signal: the call is queued, and by the time it
    // runs the problem may be over or the store replaced.
    const QString problem = recovery_ ? recovery_->problem() : QString();
    if (problem.isEmpty()) {
        statusBar()->clearMessage();
        return;
    }
    statusBar()->showMessage(notKeptMessage(problem));
    // The status line follows each report, but the box is shown once in the life of the frame,
    // even if the problem goes away and returns.
    if (toldRecoveryProblem_) return;
    // Set before the box opens: its event loop can deliver another queued report, which would
    // otherwise put a second box over the first.
    toldRecoveryProblem_ = true;
    seam::messageBox(QApplication::applicationName(), notKeptMessage(problem) + QLatin1Char('.'),
                     seam::BoxIcon::Warning);
}

void TVekForm::flushRecovery()
{
    // Documents without a recovery object are passed over.
    for (TEditForm* doc : documents())
        if (DocumentRecovery* r = doc->recovery()) r->flush();
}

// Offers the documents left behind by an earlier run. Orphans are claimed first and released at
// the end, whichever answer was given, so a new way out of this method after the claim must
// release them too.
void TVekForm::offerRecovery()
{
    if (!recovery_) return;
    const RecoveryStore::Orphans found = recovery_->claimOrphans();
    // Messages on damaged or untouched entries come before the dialog and appear even when there
    // is nothing to recover.
    for (const QString& message : found.damaged + found.leftAlone)
        seam::messageBox(QApplication::applicationName(), message, seam::BoxIcon::Warning);
    if (!found.documents.isEmpty()) {
        TRecoveryDlg dlg(found.documents, this);
        const int answer = seam::showModal(dlg);
        // The checked rows are indexes into found.documents, in the order the dialog was given
        // them, so that list must not change before the loops are done.
        const QList<int> rows = dlg.checkedRows();
        switch (answer) {
        case TRecoveryDlg::Recover:
            for (int i : rows) {
                const RecoveredDocument& doc = found.documents.at(i);
                TEditForm* form = createChild();
                // The store hands over the orphan by adopt, and the document is filled before it
                // is shown, so the window first appears with its recovered text.
                form->restoreRecovered(doc, recovery_->adopt(doc));
                showChild(form, false);
            }
            button(QStringLiteral("FileSaveBtn"))->setEnabled(true);
            UpDateButtons(true);
            break;
        case TRecoveryDlg::Discard:
            for (int i : rows)
                recovery_->discard(found.documents.at(i));
            break;
        default: // Later: asked again at the next start
            break;
        }
    }
    recovery_->releaseOrphans();
}

// Switches the cut, copy, paste, delete and print buttons together. The save button is not among
// them and has to be set by the caller.
void TVekForm::UpDateButtons(bool enabled)
{
    for (const char* n : {"CutBtn", "CopyBtn", "PasteBtn", "DelBtn", "PrtBtn"})
        button(QLatin1String(n))->setEnabled(enabled);
}

TEditForm* TVekForm::activeDocument() const
{
    // The current sub-window stays current while a dialog has the focus.
    QMdiSubWindow* sub = mdiArea->currentSubWindow();
    if (!sub) sub = mdiArea->activeSubWindow();
    // Null when there is no sub-window, and also when the current one holds something other than a
    // document. Callers must check for it.
    return sub ? qobject_cast<TEditForm*>(sub->widget()) : nullptr;
}

// Gives the documents in the order their sub-windows were created. The list is a copy, so a loop
// over it is not upset when windows are added or closed, though its pointers are not guarded.
QList<TEditForm*> TVekForm::documents() const
{
    QList<TEditForm*> out;
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (auto* f = qobject_cast<TEditForm*>(sub->widget())) out << f;
    return out;
}

// Redraws the frame for the active document: menu bar, short-cuts, status line, modified mark and
// preview. It runs at each activation, caption change and end of a document, so it must stand
// being called repeatedly and with no document at all.
void TVekForm::updateMenus()
{
    QMenuBar* bar = menuBar();
    // Clearing takes the menus out of the bar but does not delete them; the frame and the
    // documents still own them.
    bar->clear();
    TEditForm* doc = activeDocument();
    // The short-cuts are moved only when another document has become active; a mere change of
    // caption leaves them alone. The former document's actions must go first, or its keys would
    // act beside the new one's.
    if (keysOf_ != doc) {
        for (QAction* a : documentKeys_->actions())
            documentKeys_->removeAction(a);
        if (doc) documentKeys_->addActions(doc->shortcutItems());
        keysOf_ = doc;
    }
    // A document brings a File menu of its own, which stands in for the frame's; the frame's File
    // menu is in the bar only while no document is active.
    if (doc) {
        for (QMenu* m : {doc->File1, doc->Edit1, doc->Tag1, doc->Text1})
            bar->addMenu(m);
    } else {
        bar->addMenu(File1);
    }
    for (QMenu* m : {Options1, Windows1, Hints1})
        bar->addMenu(m);
    updateStatus();
    updateModifiedMark();
    updatePreview();
}

void TVekForm::updateModifiedMark()
{
    // A maximised window's caption stands in the frame's as "[NAME[*]]"; Qt sets the frame's
    // mark only on some changes of the window that set it.
    TEditForm* doc = activeDocument();
    // The title must hold the [*] placeholder as well: Qt shows the modified mark at that spot,
    // and without a maximised document the frame's title has none.
    setWindowModified(doc && doc->modified() && windowTitle().contains(QLatin1String("[*]")));
}

QString TVekForm::statusText() const
{
    TEditForm* doc = activeDocument();
    if (!doc) return QString();
    // Line and column from the line index: no work that grows with the document.
    const TMemo* memo = doc->Memo1;
    const int caret = memo->caret();
    const int line = memo->lineAt(caret);
    return QStringLiteral("Ln %1, Col %2   %3   %4")
        .arg(line + 1)
        .arg(caret - memo->lineStart(line) + 1)
        .arg(encodingName(doc->encoding()), lineEndName(memo->lineEnd()));
}

void TVekForm::updateStatus()
{
    // The label is set only when its text differs, as this runs at each caret move of the active
    // document.
    const QString text = statusText();
    if (StatusLabel->text() != text) StatusLabel->setText(text);
    // The encoding and breaks also name the frame's icon, where a desktop's task list and
    // tests read them (only when they change: not at every key).
    TEditForm* doc = activeDocument();
    const QString icon =
        doc ? encodingName(doc->encoding()) + QLatin1Char(' ') + lineEndName(doc->Memo1->lineEnd())
            : QString();
    if (windowIconText() != icon) setWindowIconText(icon);
}

// ---- Toolbar forwarding ---------------------------------------------------------------------

void TVekForm::forward(const std::function<void(TEditForm&)>& command)
{
    // With no document to take the command, the editing buttons are switched off instead, so a
    // click on a button left enabled corrects its state.
    if (TEditForm* doc = activeDocument())
        command(*doc);
    else
        UpDateButtons(false);
}

void TVekForm::FileSaveBtnClick()
{
    forward([](TEditForm& doc) { doc.Save1Click(); });
}
void TVekForm::CutBtnClick()
{
    // A pointer to a member works as the command here: std::function calls it on the document that
    // it is given.
    forward(&TEditForm::CutToClipboard);
}
void TVekForm::CopyBtnClick()
{
    forward(&TEditForm::CopyToClipboard);
}
void TVekForm::PasteBtnClick()
{
    forward(&TEditForm::PasteFromClipboard);
}
void TVekForm::DelBtnClick()
{
    forward(&TEditForm::Delete1Click);
}
void TVekForm::PrtBtnClick()
{
    forward(&TEditForm::Print1Click);
}

// ---- Menu commands --------------------------------------------------------------------------

void TVekForm::Exit1Click()
{
    // Goes through closeEvent, so the documents are asked here just as when the window is closed
    // from its title bar.
    close();
}
// Rebuilds the lower part of the Windows menu. Items made here carry the documentItem property and
// are deleted at the next opening, which also takes them out of the menu; the fixed items lack it
// and stay. The separator is marked too, or one more would pile up at each opening.
void TVekForm::listWindows()
{
    // Under the fixed items: a separator and one item per open document, the active one checked.
    for (QAction* a : Windows1->actions())
        if (a->property("documentItem").toBool()) delete a;
    const QList<QMdiSubWindow*> subs = mdiArea->subWindowList();
    if (subs.isEmpty()) return;
    Windows1->addSeparator()->setProperty("documentItem", true);
    QMdiSubWindow* active = mdiArea->activeSubWindow();
    for (qsizetype i = 0; i < subs.size(); ++i) {
        QMdiSubWindow* sub = subs.at(i);
        auto* doc = qobject_cast<TEditForm*>(sub->widget());
        QString caption = doc ? doc->caption() : sub->windowTitle();
        // A single ampersand would mark a menu key and vanish from the name: A&B.htm is written
        // A&&B.htm and shows as A&B.htm.
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        if (doc && doc->modified()) caption += QLatin1Char('*');
        // The first nine windows get their number as a menu key, from &1 for index 0 to &9 for
        // index 8; later ones show the plain caption, since a key is one character.
        QAction* a =
            Windows1->addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(caption) : caption);
        a->setProperty("documentItem", true);
        a->setCheckable(true);
        a->setChecked(sub == active);
        // The sub-window is the context of the connection, so when it is deleted the connection
        // goes with it and the lambda cannot run on a dead pointer.
        connect(a, &QAction::triggered, sub, [this, sub] {
            mdiArea->setActiveSubWindow(sub);
            sub->widget()->setFocus();
        });
    }
}

void TVekForm::Tile1Click()
{
    mdiArea->tileSubWindows();
}
void TVekForm::Cascade1Click()
{
    mdiArea->cascadeSubWindows();
}
void TVekForm::ArrangeIcons1Click()
{
    // Minimised document windows are lined up along the bottom of the frame.
    const QRect area = mdiArea->viewport()->rect();
    int x = 0;
    for (QMdiSubWindow* sub : mdiArea->subWindowList()) {
        if (!sub->isMinimized()) continue;
        const QSize s = sub->size();
        if (x + s.width() > area.width() && x > 0) x = 0;
        // QRect::bottom() is the last row inside, hence the added 1: in an area 600 high it is
        // 599, so a window 30 high goes to 570 and ends flush with the edge.
        sub->move(x, area.bottom() - s.height() + 1);
        x += s.width();
    }
}
void TVekForm::NextWindowItemClick()
{
    mdiArea->activateNextSubWindow();
}

void TVekForm::About1Click()
{
    seam::showModal(form<TAboutDlg>());
}

void TVekForm::Browser1Click()
{
    // BrowserPath() gives access to the setting itself, so the assignment changes it for the
    // running program, and writeSettings then stores it.
    BrowserPath() = seam::inputBox(QStringLiteral("Standard browser"),
                                   QStringLiteral("New browser"), BrowserPath());
    writeSettings();
}

void TVekForm::BrowserCallBtnClick()
{
    if (!startBrowser(BrowserPath(), QString()))
        form<TMessageDialog>().ask(QStringLiteral("Browser not found or running!"));
}

void TVekForm::Highlight1Click()
{
    // One setting for every window, kept for the next start.
    HighlightMarkup() = action(QStringLiteral("Highlight1"))->isChecked();
    // The default is set apart from the loop, which reaches just the documents open at this
    // moment.
    TMemo::setHighlightingDefault(HighlightMarkup());
    for (TEditForm* doc : documents())
        doc->Memo1->setHighlighting(HighlightMarkup());
    writeHighlightSetting();
}

void TVekForm::LineNumbers1Click()
{
    // One setting for every window, kept for the next start.
    ShowLineNumbers() = action(QStringLiteral("LineNumbers1"))->isChecked();
    for (TEditForm* doc : documents())
        doc->Memo1->setLineNumbers(ShowLineNumbers());
    writeLineNumbersSetting();
}

void TVekForm::CloseTags1Click()
{
    // The item has already flipped, so its state is the new setting. It is stored first, then
    // passed to the open documents, then written out.
    CloseTags() = action(QStringLiteral("CloseTags1"))->isChecked();
    for (TEditForm* doc : documents())
        doc->Memo1->setCloseTags(CloseTags());
    writeCloseTagsSetting();
}

void TVekForm::MapsOnPicture1Click()
{
    // No open document is told of this one; the handler only changes the setting and writes it
    // out.
    MapsOnPicture() = action(QStringLiteral("MapsOnPicture1"))->isChecked();
    writeMapsOnPictureSetting();
}

void TVekForm::CompleteTags1Click()
{
    CompleteTags() = action(QStringLiteral("CompleteTags1"))->isChecked();
    for (TEditForm* doc : documents())
        doc->Memo1->setCompleteTags(CompleteTags());
    writeCompleteTagsSetting();
}

void TVekForm::CheckSpelling1Click()
{
    CheckSpelling() = action(QStringLiteral("CheckSpelling1"))->isChecked();
    // Goes to the document itself and not straight to its memo, unlike the other editing options.
    for (TEditForm* doc : documents())
        doc->setSpelling(CheckSpelling());
    writeCheckSpellingSetting();
}

void TVekForm::Font1Click()
{
    // The dialog works on a copy, so cancelling leaves the setting, the open documents and the
    // stored font as they were.
    QFont font = MemoFont();
    if (!seam::runFontDialog(font, this)) return;
    MemoFont() = font;
    for (TEditForm* doc : documents())
        doc->Memo1->setFont(font);
    writeFontSetting();
}

// The viewer only shows pictures here; its result is of no use to the frame.
void TVekForm::GifViewer1Click()
{
    form<TGifViewerDlg>().execute();
}

// The image-map editor in map-file mode; it saves its own file, so its result is of no use here.
void TVekForm::MapEdit1Click()
{
    TMapEditDlg& editor = form<TMapEditDlg>();
    // Set before each run, as form<T>() gives back the dialog made at the first showing, which may
    // have been used in between.
    editor.MapMode = TMapEditDlg::MapFileMode;
    editor.execute();
}

void TVekForm::editMapFile(const QString& path)
{
    form<TMapEditDlg>().executeOnMapFile(path);
}

// ---- Closing --------------------------------------------------------------------------------

void TVekForm::closeEvent(QCloseEvent* event)
{
    // Asks the documents one after the other and marks each that agrees. The first refusal stops
    // the asking, keeps the frame open and clears the mark on all of them, so none keeps a yes
    // from a close that was called off.
    const QList<TEditForm*> docs = documents();
    for (TEditForm* doc : docs) {
        if (!doc->FormCloseQuery()) {
            for (TEditForm* d : docs)
                d->setCloseApproved(false);
            event->ignore();
            return;
        }
        // The mark is set only after the document has agreed, so those not yet asked do not carry
        // it.
        doc->setCloseApproved(true);
    }
    event->accept();
}

} // namespace vek
