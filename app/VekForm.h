#pragma once
// The frame window: the MDI frame with its toolbar and menus, the shared file dialogs, and the
// commands that create document windows, start the browser and open the image tools.

#include "editor/DocumentHost.h"
#include "platform/FileDialog.h"

#include <QHash>
#include <QLatin1StringView>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <span>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;

namespace vek
{

class CheckList;
class PreviewPane;
class RecoveryStore;
class SiteWork;
class TEditForm;
class TVekForm;

// The frame's own commands (its menus and toolbar): one row each, keyed by handler name. The
// menus and the toolbar name a row and are bound to it once, when they are built; a name
// without a row stops the program at that moment with a message that names it.
struct FrameCommand {
    const char* handler; // "NewChild", "Tile1Click", "GifViewer1Click" ...
    void (TVekForm::*run)();
};

// Every row.
std::span<const FrameCommand> frameCommands();
// The row of a handler name; a name without a row ends the program with a message naming it.
const FrameCommand& frameCommand(QLatin1StringView handler);

class TVekForm : public QMainWindow, public DocumentHost
{
    Q_OBJECT
public:
    explicit TVekForm(QWidget* parent = nullptr);
    ~TVekForm() override;

    QMdiArea* mdiArea;
    QFrame* MDIToolBar;
    QFrame* HelpPanel;
    QMenu* File1;
    QMenu* Options1;
    QMenu* Windows1;
    QMenu* Hints1;
    QLabel* StatusLabel;
    FileDialog OpenFileDialog{FileDialog::Open};
    FileDialog SaveFileDialog{FileDialog::Save};

    QToolButton* button(const QString& name) const { return buttons_.value(name); }
    QAction* action(const QString& name) const { return actions_.value(name); }

    // DocumentHost
    void NewChild() override;
    void OpenChild() override;
    void Exit1Click() override;
    void ReopenFile(const QString& name) override;
    void OpenFile(const QString& name) override;
    FileDialog& openFileDialog() override { return OpenFileDialog; }
    FileDialog& saveFileDialog() override { return SaveFileDialog; }
    RecoveryStore* recoveryStore() override { return recovery_; }
    void FindInSite() override;
    void UndoSiteReplace() override;
    bool canUndoSiteReplace() const override;

    // Windows made from now on keep recovery files in store. While it cannot write, the status
    // bar says so, and a message says it the first time.
    void setRecoveryStore(RecoveryStore* store);
    // Offers the texts no running vek owns: Recover opens each checked one in a window, Discard
    // throws the checked ones away, Later keeps them for the next start, as it does the rows not
    // checked. A damaged file is reported and set aside; one of a newer Vek, or a link, is
    // reported and left alone.
    void offerRecovery();
    // Writes every window's latest change to its recovery file now (the program is ending).
    void flushRecovery();

    TEditForm* OpenChildParam(const QString& name);
    static void EditFormSize(QWidget* form);
    void UpDateButtons(bool enabled);
    TEditForm* activeDocument() const;
    // "Ln 12, Col 5   UTF-8   LF" for the active document; empty without one.
    QString statusText() const;
    QList<TEditForm*> documents() const;

    void FileSaveBtnClick();
    void CutBtnClick();
    void CopyBtnClick();
    void PasteBtnClick();
    void DelBtnClick();
    void PrtBtnClick();
    void Tile1Click();
    void Cascade1Click();
    void ArrangeIcons1Click();
    void NextWindowItemClick();
    // Lists the open documents at the Windows menu's end, the active one checked.
    void listWindows();
    void About1Click();
    void Browser1Click();
    void BrowserCallBtnClick();
    void GifViewer1Click();
    void MapEdit1Click();
    // The map editor in map-file mode with the map file at path open on a chosen picture.
    void editMapFile(const QString& path);
    void Highlight1Click();
    void LineNumbers1Click();
    void CloseTags1Click();
    void MapsOnPicture1Click();
    void CompleteTags1Click();
    void CheckSpelling1Click();
    void Font1Click();
    // Checks the active document as the memo holds it; the findings in the list under the
    // document windows (F9, again to refresh).
    void CheckPage1Click();
    // Checks every page under a chosen folder.
    void CheckSite1Click();
    // Renames or moves the active document's file (or another) inside its site, every link to
    // it mended.
    void RenameMove1Click();
    // Find and Replace in Site and Rename or Move, with their list (made at their first use).
    SiteWork* siteWork();
    // Selects a place in a page, opening the page when no window shows it.
    void showPlace(const QString& page, int line, int column, int length)
    {
        showCheckedPlace(page, line, column, length);
    }
    // The list of findings, docked under the document windows (made at its first use).
    CheckList* checkList();
    // Shows or hides the live preview at the right of the document windows (kept in vek.ini).
    void LivePreview1Click();
    // The live preview pane; nullptr until it is first shown.
    PreviewPane* previewPane() const { return previewPane_; }
    FileDialog SiteFolderDialog{FileDialog::Folder};

    // Opens the command-line file (the first argument); one that cannot be opened is said so.
    void openCommandLineFile(const QStringList& arguments);
    // Says why a command-line name cannot be opened, at once.
    void refuseCommandLineFile(const QString& error);

    // Runs one of the frame's rows, saying so first.
    void runFrameCommand(const FrameCommand& row);

Q_SIGNALS:
    // A menu item or toolbar button of the frame is about to run its row.
    void frameCommandStarted(const vek::FrameCommand* row);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Files dropped on the frame open, each in its window.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    void buildToolbar();
    void buildMenus();
    TEditForm* createChild();
    void showChild(TEditForm* form, bool centred);
    void updateMenus();
    void updateStatus();
    // The caption's '*' is that of the window in front.
    void updateModifiedMark();
    void recoveryProblemChanged();
    void forward(const std::function<void(TEditForm&)>& command);
    // Selects a finding's place in its document, opening the page when no window shows it.
    void showCheckedPlace(const QString& page, int line, int column, int length);

    QHash<QString, QToolButton*> buttons_;
    QHash<QString, QAction*> actions_;
    RecoveryStore* recovery_ = nullptr;
    bool toldRecoveryProblem_ = false; // the message is shown once while vek runs
    CheckList* checkList_ = nullptr;
    PreviewPane* previewPane_ = nullptr;
    void showLivePreview(bool on);
    // The pane follows the active document.
    void updatePreview();
    SiteWork* siteWork_ = nullptr;
    QPointer<TEditForm> checkedDocument_; // the window the page check last read
    QWidget* documentKeys_ = nullptr;
    QPointer<TEditForm> keysOf_; // the document whose short-cuts documentKeys_ holds
};

} // namespace vek
