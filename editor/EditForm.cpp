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

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vek
{

namespace
{
constexpr qsizetype kLongestLine = TEditForm::kLongestLine;

bool refuseLongLine(const QString& name, qsizetype longest, QString* error)
{
    if (longest <= kLongestLine) return false;
    *error = QStringLiteral("%1 has a line of %2 characters; lines of up to %3 characters "
                            "can be edited.")
                 .arg(name, QLocale().toString(longest), QLocale().toString(kLongestLine));
    return true;
}

// Reads a document or imported file, refusing one the editor cannot show.
bool readForEditing(const QString& name, QString& text, TextEncoding& enc, QString* error)
{
    if (!readTextFile(name, text, enc, error)) return false;
    if (refuseLongLine(name, longestLine(text), error)) {
        text.clear();
        return false;
    }
    return true;
}

const QString kInitialText =
    QStringLiteral("<html>\n<title></title>\n<body>\n\n\n\n</body>\n</html>\n");
} // namespace

TEditForm::TEditForm(DocumentHost* host, QWidget* parent)
    : QWidget(parent), Memo1(new TMemo), Memo2(new TMemo(nullptr, false)), host_(host),
      writer_(Memo1)
{
    setObjectName(QStringLiteral("EditForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildLayout();
    buildToolbar();
    buildPalette();
    buildMenus();
    FormCreate();
    if (RecoveryStore* store = host_->recoveryStore())
        recovery_ = new DocumentRecovery(this, *store);
}

TEditForm::~TEditForm()
{
    delete Memo2;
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
    Memo2->setObjectName(QStringLiteral("Memo2"));

    QFont memoFont(QStringLiteral("Sans Serif"));
    memoFont.setStyleHint(QFont::SansSerif);
    memoFont.setPixelSize(13);
    Memo1->setFont(memoFont);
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
}

void TEditForm::FormCreate()
{
    buildFindDialogs();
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
    QByteArray bytes;
    QString text;
    TextEncoding enc = TextEncoding::Utf8;
    QString error;
    bool ok = readTextBytes(name, bytes, &error);
    // UTF-8 goes to the memo as it is; anything else is decoded first.
    const bool utf8 = ok && !bytes.startsWith("\xEF\xBB\xBF") && isValidUtf8(bytes);
    if (ok && utf8) {
        bytes = utf8WithNewlines(std::move(bytes));
        ok = !refuseLongLine(name, longestUtf8Line(bytes), &error);
    } else if (ok) {
        text = decodeText(bytes, &enc);
        bytes = QByteArray();
        ok = !refuseLongLine(name, longestLine(text), &error);
    }
    if (!ok) {
        // The window stays with its initial text; it is not tied to the file it could not read,
        // so a later Save cannot overwrite that file with the initial text.
        FileName.clear();
        setCaption(QStringLiteral("NONAME"));
        seam::errorBox(error);
        return false;
    }
    FileName = QFileInfo(name).absoluteFilePath();
    encoding_ = enc;
    if (utf8)
        Memo1->setUtf8Text(bytes);
    else
        Memo1->setText(text);
    setCaption(QFileInfo(name).fileName());
    return true;
}

void TEditForm::restoreRecovered(const RecoveredDocument& doc, const QString& recoveryPath)
{
    FileName = doc.info.fileName;
    encoding_ = doc.info.encoding;
    setCaption(FileName.isEmpty() ? QStringLiteral("NONAME") : QFileInfo(FileName).fileName());
    Memo1->setUtf8Text(doc.text);
    Memo1->setModified(true);
    if (recovery_) recovery_->adopt(recoveryPath);
}

bool TEditForm::writeFile(const QString& name)
{
    // A page that declares its character set is written in it; others as they were read.
    const QByteArray utf8 = Memo1->utf8Text();
    TextEncoding enc = declaredEncoding(utf8).value_or(encoding_);
    QString text;
    if (enc == TextEncoding::Windows1252) {
        text = Memo1->text();
        const qsizetype at = unencodableInScript(text);
        if (at >= 0) {
            const int line = int(QStringView(text).left(at).count(QLatin1Char('\n'))) + 1;
            const QString question =
                QStringLiteral("Line %1 has a character in a script or style that Windows-1252, "
                               "the page's character set, cannot hold. Save the page in UTF-8?")
                    .arg(line);
            if (seam::okCancelBox(QApplication::applicationName(), question) != mrOk) {
                lastSaveFailed_ = true;
                return false;
            }
            enc = TextEncoding::Utf8;
        }
    }
    QString error, notice;
    if (!saveWithBackup(name,
                        enc == TextEncoding::Utf8 ? encodeUtf8Text(utf8) : encodeText(text, enc),
                        &error, &notice)) {
        lastSaveFailed_ = true;
        seam::errorBox(error);
        return false;
    }
    encoding_ = enc;
    Memo1->setModified(false);
    // A save without a backup is worth knowing, but needs no answer.
    if (!notice.isEmpty()) StatusBarPanel->setText(notice);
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
    TextEncoding enc;
    QString error;
    if (!readForEditing(dlg.FileName, text, enc, &error)) {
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
    if (!writeFileBytes(dlg.FileName, encodeText(Memo1->selectedText(), encoding_), &error))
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

bool TEditForm::FormCloseQuery()
{
    if (!modified()) return true;
    TMessageDialog* box = forms().MessageDialog;
    const int answer =
        box ? box->ask(QStringLiteral("Save changes to '%1'?").arg(caption_)) : int(mrCancel);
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
