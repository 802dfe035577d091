#include "EditForm.h"

#include "DocumentFile.h"
#include "DocumentHost.h"
#include "DocumentRecovery.h"
#include "Printing.h"
#include "RecoveryStore.h"
#include "pickers/MessageDialog.h"
#include "platform/FileDialog.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Seams.h"
#include "platform/Settings.h"
#include "tags/HtmlElements.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <sys/stat.h>

namespace vek
{

namespace
{

// Reads a file to insert it into a document: decoded as a document is, its breaks as '\n'.
bool readForEditing(const QString& name, QString& text, QString* error)
{
    QByteArray bytes;
    if (!readTextBytes(name, bytes, error)) return false;
    text = QString::fromUtf8(decodeFile(std::move(bytes)).utf8);
    return true;
}

// The note for a document with a line longer than the memo edits quickly.
QString longLineNote(qsizetype longest)
{
    return QStringLiteral("A line has %1 characters: editing that line is slow.")
        .arg(QLocale().toString(longest));
}

// U+FFFD in UTF-8: what a byte that is not UTF-8 becomes when read as UTF-8.
constexpr QByteArrayView kReplacement("\xef\xbf\xbd");

const QString kInitialText =
    QStringLiteral("<html>\n<title></title>\n<body>\n\n\n\n</body>\n</html>\n");
} // namespace

TEditForm::TEditForm(DocumentHost* host, QWidget* parent)
    : QWidget(parent), Memo1(new TMemo), host_(host), writer_(Memo1)
{
    setObjectName(QStringLiteral("EditForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    Memo1->setMarkupWords(&htmlMarkupWords());
    Memo1->setMatchTags(true);
    Memo1->setCloseTags(CloseTags());
    Memo1->setCompleteTags(CompleteTags());
    buildLayout();
    buildToolbar();
    buildPalette();
    buildMenus();
    FormCreate();
    setSpelling(CheckSpelling());
    if (RecoveryStore* store = host_->recoveryStore())
        recovery_ = new DocumentRecovery(this, *store);
}

TEditForm::~TEditForm()
{
    releaseKeys();
}

void TEditForm::buildLayout()
{
    ChildToolbar = new QFrame(this);
    ChildToolbar->setObjectName(QStringLiteral("ChildToolbar"));
    ChildToolbar->setFixedHeight(31);
    ChildToolbar->setFrameShape(QFrame::StyledPanel);
    ChildToolbar->setFrameShadow(QFrame::Raised);

    StatusBarPanel = new QLabel(this);
    StatusBarPanel->setObjectName(QStringLiteral("StatusBarPanel"));
    StatusBarPanel->setFixedHeight(20);
    StatusBarPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBarPanel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Notes name tags ("No dialog edits <li>"): shown as written, never read as markup.
    StatusBarPanel->setTextFormat(Qt::PlainText);
    QFont statusFont = QApplication::font();
    statusFont.setPointSize(8);
    StatusBarPanel->setFont(statusFont);

    NotePanel = new QFrame(this);
    NotePanel->setObjectName(QStringLiteral("NotePanel"));
    NotePanel->setFixedWidth(57);
    NotePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    NotePanel->setLineWidth(2);
    NoteBook1 = new QStackedWidget(NotePanel);
    NoteBook1->setObjectName(QStringLiteral("NoteBook1"));
    auto* noteLayout = new QVBoxLayout(NotePanel);
    // The panel's own 2-pixel bevel is the only margin: the 49-pixel buttons at 2 pixels from
    // the page's left edge keep their right border inside the panel.
    noteLayout->setContentsMargins(0, 0, 0, 0);
    noteLayout->addWidget(NoteBook1);

    MainPanel1 = new QFrame(this);
    MainPanel1->setObjectName(QStringLiteral("MainPanel1"));
    MainPanel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MainPanel1->setLineWidth(3);
    auto* mainLayout = new QVBoxLayout(MainPanel1);
    mainLayout->setContentsMargins(4, 4, 4, 4);
    Memo1->setParent(MainPanel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    mainLayout->addWidget(Memo1);

    Memo1->setFont(MemoFont());
    Memo1->setLineNumbers(ShowLineNumbers());
    connect(Memo1, &TMemo::filesDropped, this, &TEditForm::dropFiles);
    Memo1->isMenuShortcut = [this](const QKeySequence& k) { return isEnabledShortcut(k); };

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(NotePanel);
    middle->addWidget(MainPanel1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(ChildToolbar);
    outer->addLayout(middle, 1);
    outer->addWidget(StatusBarPanel);

    setFocusProxy(Memo1);
    resize(570, 426);
    connect(Memo1, &TMemo::modificationChanged, this, [this](bool m) { setWindowModified(m); });
    connect(Memo1, &TMemo::lineEndChanged, this, &TEditForm::fileStateChanged);
}

void TEditForm::FormCreate()
{
    setCaption(QStringLiteral("NONAME"));
    setInitialText();
    StatusBarPanel->setText(QStringLiteral("Structured"));
}

void TEditForm::setInitialText()
{
    Memo1->setText(kInitialText);
}

void TEditForm::setCaption(const QString& caption)
{
    caption_ = caption;
    setWindowTitle(caption + QStringLiteral("[*]"));
    Q_EMIT captionChanged();
}

bool TEditForm::modified() const
{
    return Memo1->isModified();
}

int TEditForm::currentPage() const
{
    return NoteBook1->currentIndex();
}

// ---- Files ----------------------------------------------------------------------------------

bool TEditForm::Open(const QString& name)
{
    return load(name, std::nullopt);
}

bool TEditForm::load(const QString& name, std::optional<TextEncoding> forced)
{
    QString error;
    if (!loadFile(name, forced, &error)) {
        // The window stays with its initial text; it is not tied to the file it could not read,
        // so a later Save cannot overwrite that file with the initial text.
        FileName.clear();
        setCaption(QStringLiteral("NONAME"));
        seam::errorBox(error);
        return false;
    }
    FileName = QFileInfo(name).absoluteFilePath();
    setCaption(QFileInfo(name).fileName());
    Q_EMIT fileStateChanged();
    Q_EMIT fileNamed(FileName);
    return true;
}

bool TEditForm::loadFile(const QString& name, std::optional<TextEncoding> forced, QString* error,
                         bool asUndoStep)
{
    // Taken before the read: a change made while reading is seen as one at the next look.
    const DiskState before = diskState(name);
    QByteArray bytes;
    if (!readTextBytes(name, bytes, error)) return false;
    // Bytes that are not UTF-8 read as UTF-8 all the same show as U+FFFD: the file's own bytes
    // are kept to write back while the text is unedited.
    const QByteArray raw = forced == TextEncoding::Utf8 ? bytes : QByteArray();
    DecodedFile file = decodeFile(std::move(bytes), forced);
    lossyOriginal_ = file.lossy ? raw : QByteArray();
    keptReplacements_ = file.lossy ? raw.count(kReplacement) : 0;
    const qsizetype longest = longestUtf8Line(file.utf8);
    encoding_ = file.encoding;
    bom_ = file.bom;
    declaredAtLoad_ = file.declared;
    if (asUndoStep) {
        Memo1->replaceAllUtf8(file.utf8, file.ends);
        Memo1->setModified(false);
    } else {
        Memo1->setUtf8Text(file.utf8);
        Memo1->setLineEnds(file.ends);
    }
    if (file.lossy)
        StatusBarPanel->setText(
            QStringLiteral("Some bytes are not UTF-8: they show as \uFFFD and are kept while "
                           "the text is unedited."));
    if (longest > kLongestLine) {
        // Opened all the same (every file vek saved opens again), laid out without word wrap.
        if (Memo1->wordWrap()) SetWordWrap();
        StatusBarPanel->setText(longLineNote(longest));
    }
    diskName_ = QFileInfo(name).absoluteFilePath();
    readState_ = seenState_ = before;
    return true;
}

QHash<QString, TEditForm::DiskState>& TEditForm::savesHere()
{
    static QHash<QString, DiskState> saves;
    return saves;
}

TEditForm::DiskState TEditForm::diskState(const QString& name)
{
    struct stat st {
    };
    if (::stat(QFile::encodeName(name).constData(), &st) != 0) return {};
    return {true, qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            quint64(st.st_dev), quint64(st.st_ino)};
}

void TEditForm::fileMoved(const QString& to)
{
    FileName = QFileInfo(to).absoluteFilePath();
    setCaption(QFileInfo(to).fileName());
    noteDiskState(FileName);
    Q_EMIT fileStateChanged();
    Q_EMIT fileNamed(FileName);
}

void TEditForm::noteDiskState(const QString& name)
{
    diskName_ = QFileInfo(name).absoluteFilePath();
    readState_ = seenState_ = diskState(name);
}

bool TEditForm::changedOnDisk() const
{
    if (diskName_ != FileName || !readState_.exists) return false;
    const DiskState now = diskState(FileName);
    return now.exists && now != readState_;
}

void TEditForm::FormActivate()
{
    if (checkingDisk_ || FileName.isEmpty() || diskName_ != FileName) return;
    const DiskState now = diskState(FileName);
    if (now == seenState_) return;
    // A question box takes the front from this window and gives it back: one look at a time.
    const QScopedValueRollback busy(checkingDisk_, true);
    seenState_ = now;
    const QString name = QFileInfo(FileName).fileName();
    const bool ours = savedHere(now);
    if (!now.exists) {
        // The text now lives only here: closing asks, and Save writes the file again.
        Memo1->setModified(true);
        seam::messageBox(
            QApplication::applicationName(),
            QStringLiteral("%1 was deleted by another program. Save writes it again.").arg(name),
            seam::BoxIcon::Warning);
        return;
    }
    if (modified()) {
        // Enter keeps the typing: reloading is the answer that throws it away.
        const int answer = form<TMessageDialog>().ask(
            QStringLiteral("%1 %2. Reload it and lose your changes? (No keeps your text.)")
                .arg(name, ours ? QStringLiteral("was saved from another window of Vek")
                                : QStringLiteral("was changed by another program")),
            mrNo);
        if (answer != mrYes) {
            StatusBarPanel->setText(
                (ours ? QStringLiteral("%1 was saved from another window of Vek and was not read; "
                                       "Save asks before replacing it.")
                      : QStringLiteral("%1 changed on disk and was not read; Save asks before "
                                       "replacing it."))
                    .arg(name));
            return;
        }
    }
    reloadFile(ours);
}

void TEditForm::reloadFile(bool savedHere)
{
    const bool hadChanges = modified();
    const int caret = Memo1->caret();
    const int line = Memo1->lineAt(caret);
    const int column = caret - Memo1->lineStart(line);
    QString error;
    if (!loadFile(FileName, std::nullopt, &error, true)) {
        seam::errorBox(error);
        return;
    }
    // The caret stays on its line (or the last one), as near its column as the line allows.
    const int to = std::min(line, Memo1->lineCount() - 1);
    Memo1->setCaret(Memo1->lineStart(to) + std::min(column, int(Memo1->lineText(to).size())));
    Memo1->ensureCaretVisible();
    StatusBarPanel->setText(
        (savedHere ? QStringLiteral("%1 was saved from another window of Vek and has been read "
                                    "again.")
                   : QStringLiteral("%1 was changed by another program and has been read again."))
            .arg(QFileInfo(FileName).fileName()) +
        (hadChanges ? QStringLiteral(" Undo brings your text back.") : QString()));
    Q_EMIT fileStateChanged();
}

bool TEditForm::event(QEvent* event)
{
    // The frame coming to the front brings its current document with it; a document window
    // coming to the front inside the frame tells through its sub-window's state.
    if (event->type() == QEvent::WindowActivate) {
        auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (!sub || (sub->mdiArea() && sub->mdiArea()->currentSubWindow() == sub)) cameToFront();
    } else if (event->type() == QEvent::ParentChange) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    &TEditForm::subWindowStateChanged, Qt::UniqueConnection);
    }
    return QWidget::event(event);
}

void TEditForm::subWindowStateChanged(Qt::WindowStates before, Qt::WindowStates now)
{
    if (!(before & Qt::WindowActive) && (now & Qt::WindowActive)) cameToFront();
}

void TEditForm::cameToFront()
{
    // Read again at once, before a key typed meanwhile reaches the old text; a question or a
    // notice waits until the activation is over.
    if (!modified() && diskState(FileName).exists)
        FormActivate();
    else
        QTimer::singleShot(0, this, &TEditForm::FormActivate);
}

void TEditForm::reopenWithEncoding(TextEncoding encoding)
{
    if (FileName.isEmpty()) return;
    // Enter keeps the changes: Cancel is the default.
    if (modified() &&
        seam::okCancelBox(QApplication::applicationName(),
                          QStringLiteral("Reopening '%1' as %2 discards its changes. Reopen it?")
                              .arg(caption_, encodingName(encoding)),
                          seam::BoxIcon::Warning, mrCancel) != mrOk)
        return;
    load(FileName, encoding);
}

void TEditForm::convertLineEnds(LineEnd to)
{
    Memo1->convertLineEnds(to);
    Q_EMIT fileStateChanged();
}

void TEditForm::restoreRecovered(const RecoveredDocument& doc, const QString& recoveryPath)
{
    FileName = doc.info.fileName;
    encoding_ = doc.info.encoding;
    bom_ = doc.info.bom;
    declaredAtLoad_ = doc.info.declared;
    setCaption(FileName.isEmpty() ? QStringLiteral("NONAME") : QFileInfo(FileName).fileName());
    Memo1->setUtf8Text(doc.text);
    Memo1->setLineEnds(doc.info.ends);
    Memo1->setModified(true);
    // The file as it was read before the crash: a version written since by another program is
    // not replaced without the question Save asks. The recovery dialog has said it changed, so
    // coming to the front does not ask again.
    if (!FileName.isEmpty() && doc.info.read) {
        diskName_ = FileName;
        seenState_ = diskState(FileName);
        readState_ = seenState_;
        if (doc.onDisk == DiskChange::Changed)
            readState_ = {true, doc.info.read->size, doc.info.read->mtimeNs, 0, 0};
    }
    Q_EMIT fileStateChanged();
    if (recovery_) recovery_->adopt(recoveryPath);
}

bool TEditForm::readFileState(qint64* size, qint64* mtimeNs) const
{
    if (FileName.isEmpty() || diskName_ != FileName || !readState_.exists) return false;
    *size = readState_.size;
    *mtimeNs = readState_.mtimeNs;
    return true;
}

bool TEditForm::writeFile(const QString& name)
{
    // Written in the encoding the text was read in; a declaration the author changed since
    // names the new one, and an edited page that declares UTF-8 is written in UTF-8 even when
    // its bytes were not.
    QByteArray utf8 = Memo1->utf8Text();
    std::optional<TextEncoding> declared = declaredEncoding(utf8);
    TextEncoding enc = encoding_;
    if (declared &&
        (declared != declaredAtLoad_ || (*declared == TextEncoding::Utf8 && Memo1->isModified())))
        enc = *declared;
    QStringList notes;
    if (enc != TextEncoding::Utf8) {
        bool inComment = false;
        const qsizetype at = unencodableInScript(utf8, enc, &inComment);
        if (at >= 0) {
            const int line = int(std::count(utf8.cbegin(), utf8.cbegin() + at, '\n')) + 1;
            const QString question =
                QStringLiteral("Line %1 has a character in %2 that %3, the page's character set, "
                               "cannot hold. Save the page in UTF-8?")
                    .arg(line)
                    .arg(inComment ? QStringLiteral("a comment")
                                   : QStringLiteral("a script or style"),
                         encodingName(enc));
            if (seam::okCancelBox(QApplication::applicationName(), question) != mrOk) {
                lastSaveFailed_ = true;
                return false;
            }
            enc = TextEncoding::Utf8;
            // The page then says what it is: its declaration names UTF-8 (one undo step).
            const auto [from, to] = declaredCharsetRange(utf8);
            if (from >= 0) {
                Memo1->replace(Memo1->positionFromUtf8(from), Memo1->positionFromUtf8(to),
                               QStringLiteral("UTF-8"));
                utf8 = Memo1->utf8Text();
                declared = TextEncoding::Utf8;
                notes << QStringLiteral("The page's charset declaration now says UTF-8");
            }
        }
    }
    // Bytes that could not be read as UTF-8 go once the text is edited: the author says so first.
    if (!lossyOriginal_.isEmpty() && Memo1->isModified() && enc == TextEncoding::Utf8) {
        const qsizetype lost = utf8.count(kReplacement) - keptReplacements_;
        if (lost > 0 &&
            seam::okCancelBox(
                QApplication::applicationName(),
                (lost == 1 ? QStringLiteral("1 character could not be read as UTF-8 and will be "
                                            "written as U+FFFD.")
                           : QStringLiteral("%1 characters could not be read as UTF-8 and will "
                                            "be written as U+FFFD.")
                                 .arg(lost)) +
                    QStringLiteral(" Save the page?"),
                seam::BoxIcon::Warning, mrCancel) != mrOk)
            return false;
    }
    const LineEnds ends = Memo1->lineEnds();
    // The last line ends as it was read, with a break or without one, edited or not.
    const bool finalBreak = ends.finalBreak;
    int references = 0;
    const bool bom = bom_ && enc == TextEncoding::Utf8;
    // The bytes are made as they are written: no second copy of a large document.
    const bool original = !lossyOriginal_.isEmpty() && !Memo1->isModified();
    const ByteSource bytes = [&](const ByteSink& sink) {
        if (original) return sink(lossyOriginal_);
        return encodeFileTo(utf8, enc, ends, bom, finalBreak, sink, &references);
    };
    QString error, notice;
    if (!saveWithBackup(name, bytes, &error, &notice)) {
        lastSaveFailed_ = true;
        seam::errorBox(error);
        return false;
    }
    // The file still holds the bytes UTF-8 could not read until the edited text replaces them.
    if (!original) {
        lossyOriginal_.clear();
        keptReplacements_ = 0;
    }
    const bool changed = enc != encoding_;
    encoding_ = enc;
    declaredAtLoad_ = declared;
    if (enc != TextEncoding::Utf8) bom_ = false;
    Memo1->setModified(false);
    noteDiskState(name);
    savesHere().insert(diskName_, readState_);
    if (references > 0)
        notes << (references == 1
                      ? QStringLiteral("1 character written as a reference")
                      : QStringLiteral("%1 characters written as references").arg(references));
    // A save without a backup is worth knowing, but needs no answer.
    if (!notice.isEmpty()) notes << notice;
    if (!notes.isEmpty()) StatusBarPanel->setText(notes.join(QStringLiteral("; ")));
    if (changed) Q_EMIT fileStateChanged();
    Q_EMIT fileNamed(QFileInfo(name).absoluteFilePath());
    return true;
}

bool TEditForm::Save1Click()
{
    lastSaveFailed_ = false;
    if (FileName.isEmpty()) return SaveAs1Click();
    if (isReadOnlyFile(FileName)) {
        seam::messageBox(QApplication::applicationName(),
                         QStringLiteral("%1 is read-only.").arg(QFileInfo(FileName).fileName()),
                         seam::BoxIcon::Warning);
        return SaveAs1Click();
    }
    if (changedOnDisk()) {
        const QString question =
            (savedHere(diskState(FileName))
                 ? QStringLiteral("%1 was saved from another window of Vek since this window "
                                  "read it. Replace it with this text?")
                 : QStringLiteral("%1 was changed by another program since it was read. Replace "
                                  "it with this text?"))
                .arg(QFileInfo(FileName).fileName());
        if (form<TMessageDialog>().ask(question) != mrYes) return false;
    }
    return writeFile(FileName);
}

bool TEditForm::SaveAs1Click()
{
    FileDialog& dlg = host_->saveFileDialog();
    dlg.FileName = FileName;
    if (!dlg.execute(this)) return false;
    FileName = QFileInfo(dlg.FileName).absoluteFilePath();
    setCaption(QFileInfo(FileName).fileName());
    return Save1Click();
}

void TEditForm::Import1Click()
{
    FileDialog& dlg = host_->openFileDialog();
    if (!dlg.execute(this)) return;
    QString text;
    QString error;
    if (!readForEditing(dlg.FileName, text, &error)) {
        seam::errorBox(error);
        return;
    }
    // Every line of the file is followed by a line break.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    const int at = Memo1->selectionStart();
    Memo1->insert(at, text);
    Memo1->setCaret(at + int(text.size()));
    Memo1->ensureCaretVisible();
}

void TEditForm::Export1Click()
{
    FileDialog& dlg = host_->saveFileDialog();
    if (!dlg.execute(this)) return;
    QString error;
    // The selection's lines, each ended by the document's usual break.
    LineEnds ends;
    ends.dominant = Memo1->lineEnd();
    if (!writeFileBytes(dlg.FileName,
                        encodeFile(Memo1->selectedText().toUtf8(), encoding_, ends, false, true),
                        &error))
        seam::errorBox(error);
}

void TEditForm::Print1Click()
{
    if (!seam::runPrintDialog(this)) return;
    QString error;
    if (!printMemo(*Memo1, seam::currentPrinter(), &error)) seam::errorBox(error);
}

void TEditForm::PrintSetup1Click()
{
    seam::runPrinterSetup(this);
}

void TEditForm::New1Click()
{
    host_->NewChild();
}
void TEditForm::Open1Click()
{
    host_->OpenChild();
}
void TEditForm::Exit2Click()
{
    host_->Exit1Click();
}

void TEditForm::Close1Click()
{
    // The MDI sub-window forwards the close to this widget, which asks first.
    if (QWidget* sub = parentWidget())
        sub->close();
    else
        close();
}

// ---- Clipboard ------------------------------------------------------------------------------

void TEditForm::CutToClipboard()
{
    Memo1->cut();
}
void TEditForm::CopyToClipboard()
{
    Memo1->copy();
}
void TEditForm::PasteFromClipboard()
{
    Memo1->paste();
}
void TEditForm::Delete1Click()
{
    if (Memo1->hasSelection()) Memo1->replaceSelection(QString());
}
void TEditForm::SelectAll()
{
    Memo1->selectAll();
}

// ---- Closing --------------------------------------------------------------------------------

// The window a question is about is shown in front first: several untitled windows all read
// "NONAME".
void TEditForm::bringToFront()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) return;
    if (sub->isMinimized()) sub->showNormal();
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    sub->raise();
}

bool TEditForm::FormCloseQuery()
{
    if (!modified()) return true;
    bringToFront();
    const int answer =
        form<TMessageDialog>().ask(QStringLiteral("Save changes to '%1'?").arg(caption_));
    switch (answer) {
    case mrYes:
        // Closing goes on only when the text is safe: a cancelled Save As or a failed save
        // keeps the window open.
        return Save1Click();
    case mrNo:
        return true;
    default:
        return false;
    }
}

void TEditForm::closeEvent(QCloseEvent* event)
{
    if (!closeApproved_ && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Saved, unchanged or thrown away by the author's answer: nothing to recover.
    if (recovery_) recovery_->discard();
    event->accept();
}

// ---- Insertion primitives -------------------------------------------------------------------

int TEditForm::InsertTag(const QString& tag, const QString& attributes, int kind)
{
    return writer_.InsertTag(tag, attributes, kind);
}

int TEditForm::InsertLink(const QString& startTag)
{
    return writer_.InsertLink(startTag);
}

void TEditForm::InsertItem(const QString& itemTag, int blockStart, int blockLength, int firstLine)
{
    writer_.InsertItem(itemTag, blockStart, blockLength, firstLine);
}

} // namespace vek
