#pragma once
// The window of one HTML document: its memo, file commands, printing, the close question and the
// command surface (menus, palette and toolbar) that runs the element commands on its text.

#include "Commands.h"
#include "platform/TextFile.h"
#include "tags/TagWriter.h"

#include <QHash>
#include <QWidget>

#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolButton;

namespace vek
{

class DocumentHost;
class DocumentRecovery;
class DocumentSpelling;
struct RecoveredDocument;
class TFindDialog;
class TMemo;

class TEditForm : public QWidget
{
    Q_OBJECT
public:
    explicit TEditForm(DocumentHost* host, QWidget* parent = nullptr);
    ~TEditForm() override;

    TMemo* Memo1;
    QString FileName;

    QFrame* ChildToolbar;
    QLabel* StatusBarPanel;
    QFrame* NotePanel;
    QStackedWidget* NoteBook1;
    QFrame* MainPanel1;
    QFrame* LeftPanel;

    // The window's menus, merged into the frame's menu bar while it is active.
    QMenu* File1;
    QMenu* Edit1;
    QMenu* Tag1;
    QMenu* Text1;
    QMenu* MemoPopUp;

    // The longest line the memo edits quickly. Scintilla lays a line out whole: a line of
    // 4,000,000 characters shows in about a second, and each key in it takes over half a second.
    // A document with a longer line opens without word wrap and with a note that it is slow.
    static constexpr qsizetype kLongestLine = 3000000;

    // The size a restored window gets: 570 by 426.
    QSize sizeHint() const override { return QSize(570, 426); }

    QString caption() const { return caption_; }
    bool modified() const;
    TextEncoding encoding() const { return encoding_; }
    // Whether the file began with a UTF-8 byte-order mark (kept outside the text, written back).
    bool hasByteOrderMark() const { return bom_; }
    std::optional<TextEncoding> declaredAtLoad() const { return declaredAtLoad_; }
    // Reads the document's file again in the given encoding, asking first when it has changes.
    void reopenWithEncoding(TextEncoding encoding);
    // Every line break becomes `to`, as one undo step.
    void convertLineEnds(LineEnd to);
    TagWriter& writer() { return writer_; }
    // A menu item of the window by its name ("Cut1", "ItemBold" ...); an item of a menu not
    // yet opened fills that menu.
    QAction* action(const QString& name);
    // The items that own a key. The frame holds them while this window's menus are in its bar,
    // so they act from the start, also those of a menu not filled yet (through items shared by
    // all windows, which act on the window that last handed them out).
    QList<QAction*> shortcutItems();
    // A button of a palette page not yet shown makes that page's buttons.
    QToolButton* button(const QString& name);
    int currentPage() const;
    // Whether a key is the short-cut of one of this window's menu items.
    bool ownsShortcut(const QKeySequence& key) const;

    // Files
    bool Open(const QString& name);
    // The window came to the front: a file that another program changed since it was read or
    // saved is read again when the window has no unsaved changes, else the author chooses
    // between the two; a deleted file is said so, and Save writes it again.
    void FormActivate();
    // Save and Save As return false when nothing was saved (cancelled or failed).
    bool Save1Click();
    bool SaveAs1Click();
    // Whether the last Save or Save As failed with an error (not merely cancelled).
    bool lastSaveFailed() const { return lastSaveFailed_; }
    // Shows a recovered text, modified, tied to its file (untouched until saved); the recovery
    // file now at recoveryPath stays this window's.
    void restoreRecovered(const RecoveredDocument& doc, const QString& recoveryPath);
    // The size and modification time (ns) of the file as this window last read or saved it;
    // false while the window holds no file read from disk.
    bool readFileState(qint64* size, qint64* mtimeNs) const;
    // The window's recovery file keeper; none when the frame keeps no recovery files.
    DocumentRecovery* recovery() const { return recovery_; }
    void Import1Click();
    void Export1Click();
    void Print1Click();
    void PrintSetup1Click();
    void New1Click();
    void Open1Click();
    void Close1Click();
    void Exit2Click();

    // Clipboard
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    void Delete1Click();
    void SelectAll();

    // Close question: true when the window may close.
    bool FormCloseQuery();
    void bringToFront();
    // Set by the frame once it has asked this window, so closing does not ask twice.
    void setCloseApproved(bool approved) { closeApproved_ = approved; }

    // Insertion primitives
    int InsertTag(const QString& tag, const QString& attributes, int kind);
    int InsertLink(const QString& startTag);
    void InsertItem(const QString& itemTag, int blockStart, int blockLength, int firstLine);

    // Palette and Text menu
    void GoToPage(int index);
    void ShowBtnClick();
    void IdBtnClick();
    void SetEditItems();
    void SetPopUpItems();
    void AlignClick(QAction* item);
    void SetWordWrap();

    // Find and replace, through the window's own modeless dialogs, each made when first needed
    // and kept with its values from then on.
    TFindDialog* FindDialog1();
    TFindDialog* ReplaceDialog1();
    void Find1Click();
    void Replace1Click();
    void Next1Click();
    // Asks for a line number (1 to the line count) and puts the caret at that line's start,
    // the line in view. A number out of range goes to the first or last line.
    void GoToLine1Click();
    // Find in Site and Undo Replace in Site, which the frame does.
    void FindInSite1Click();
    void UndoSiteReplace1Click();
    // The document's file was moved or renamed by another command: the window follows it.
    void fileMoved(const QString& to);
    // Files dropped on the text: each picture (GIF, PNG, JPEG, SVG) becomes an image tag with its
    // size at position, all as one undo step; other files open in windows of their own.
    void dropFiles(const QStringList& paths, int position);
    // Find Next of either dialog; Replace and Replace All of the Replace dialog.
    void Find(TFindDialog* dialog);
    void Replace(TFindDialog* dialog, bool all);

    void BrowserBtnClick();

    // Spelling: misspelt words marked while on (Options > Check spelling).
    void setSpelling(bool on);
    DocumentSpelling* spelling() const { return spelling_; }
    // Puts the suggestions, "Add to dictionary" and "Ignore" for the misspelt word at a
    // position at the top of the memo's pop-up menu (nothing for a word spelt right).
    void SetSpellingItems(int position);
    // Selects the next misspelt word after the caret, from the top again past the last one.
    void NextMisspelt1Click();

    // Edit Tag: the start tag at the caret (or the selection's start), or the one an end tag
    // there closes, shown in the dialog that writes its element; only what the author changed
    // is written back, as one undo step. Anywhere else the status bar says why.
    void EditTag1Click();
    // The same for the attributes any element may carry: id, class, lang, dir, title, style.
    void ItemIdClick();

    // Runs a command row; item is the menu item that asked for it, or nullptr.
    void run(const Command& row, QAction* item = nullptr);

Q_SIGNALS:
    void captionChanged();
    // The encoding or the usual line break changed.
    void fileStateChanged();
    // The text was read from or written to this file (a full path).
    void fileNamed(const QString& path);
    // A menu item, key or button is about to run its row.
    void commandStarted(const vek::Command* row);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FormCreate();
    void buildLayout();
    void buildMenus();
    QAction* makeItem(qsizetype row);
    // Makes the items of a menu of the bar not filled yet, from its row on.
    void fillMenu(QMenu* top);
    void fillItems(QMenu& top, qsizetype topRow);
    void fillPopUp();
    void menuItemTriggered(QAction* item);
    // Hands the shared key items back as the window closes.
    void releaseKeys();
    void buildPalette();
    void buildPage(int index);
    void buildToolbar();
    TFindDialog* makeFindDialog(bool replace);
    void setCaption(const QString& caption);
    void setInitialText();
    bool writeFile(const QString& name);
    bool load(const QString& name, std::optional<TextEncoding> forced);
    // asUndoStep: the text read replaces the memo's as one undo step (a reload), not as a load.
    bool loadFile(const QString& name, std::optional<TextEncoding> forced, QString* error,
                  bool asUndoStep = false);
    void reloadFile(bool savedHere);
    bool changedOnDisk() const;
    void subWindowStateChanged(Qt::WindowStates before, Qt::WindowStates now);
    void cameToFront();

    // What a file on disk was when it was read or saved, to tell a change by another program.
    struct DiskState {
        bool exists = false;
        qint64 size = 0;
        qint64 mtimeNs = 0;
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const DiskState&) const = default;
    };
    static DiskState diskState(const QString& name);
    // The files this program saved, each as its save left it: a window that finds its file so
    // knows another window of this program wrote it.
    static QHash<QString, DiskState>& savesHere();
    bool savedHere(const DiskState& now) const { return savesHere().value(FileName) == now; }
    void noteDiskState(const QString& name);
    void setItemEnabling();
    bool isEnabledShortcut(const QKeySequence& key) const;
    void bind(QAction* item, const Command& row);
    void bind(QToolButton* button, const Command& row);

    DocumentHost* host_;
    TFindDialog* findDialog_ = nullptr;
    TFindDialog* replaceDialog_ = nullptr;
    TagWriter writer_;
    QString caption_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    bool bom_ = false;
    std::optional<TextEncoding> declaredAtLoad_; // the declaration the text was read with
    QByteArray lossyOriginal_;       // the file's bytes, when reading it as UTF-8 lost some
    qsizetype keptReplacements_ = 0; // U+FFFD characters the file itself held
    bool closeApproved_ = false;
    bool lastSaveFailed_ = false; // the last save hit an input/output error
    QString diskName_;            // the file the two states below are of
    DiskState readState_;         // as this window last read or saved it
    DiskState seenState_;         // as the author was last told of it
    bool checkingDisk_ = false;
    DocumentRecovery* recovery_ = nullptr;
    DocumentSpelling* spelling_ = nullptr;
    QHash<QString, QAction*> actions_;
    QHash<QString, QToolButton*> buttons_;
    std::vector<bool> pageBuilt_; // which palette pages have their buttons
    // The menus of the bar not filled yet, each with its row, in menu order.
    std::vector<std::pair<QMenu*, qsizetype>> unfilledMenus_;
};

} // namespace vek
