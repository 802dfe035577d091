// The document window as a document: open, save with backup, Save As, read-only files, the close
// question, import and export, and saves that fail.

#include "common/Fixtures.h"
#include "common/SeamScript.h"
#include "dialogs/lists/OrdListDlg.h"
#include "editor/Commands.h"
#include "editor/DocumentFile.h"
#include "editor/DocumentHost.h"
#include "editor/EditForm.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Seams.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <QRandomGenerator>

#include <csignal>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vek;

namespace
{

using Host = test::FakeHost;
using test::readAll;

// QVERIFY returns from this helper only: a failed write marks the test as failed, but the caller
// goes on.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QVERIFY(test::writeAll(path, bytes));
}
// Goes in after the last character, so after a final break the text makes a line of its own, and
// after an open line it continues that line. No key events are involved.
void typeAtEnd(TEditForm& w, const QString& text)
{
    w.Memo1->insert(w.Memo1->length(), text);
}

// Where a line of the memo ends, before its break.
int lineEnd(const TMemo& memo, int line)
{
    return line + 1 < memo.lineCount() ? memo.lineStart(line + 1) - 1 : memo.length();
}

// The names in a folder, hidden ones included, in order, separated by blanks, once the old
// backups the saves replaced are removed.
QString entries(const QString& folder)
{
    // Removals go on after a save has returned, so without this wait the list could still hold the
    // name of a replaced backup.
    waitForRemovals();
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name)
        .join(QLatin1Char(' '));
}

// Tells whether two names share one file or a save put a new file in place. It gives 0 when stat
// fails, so two missing files would compare equal; a symbolic link is followed to its target.
ino_t inode(const QString& path)
{
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Runs work in a child process and returns what it wrote to its pipe, with how it ended.
QByteArray inChild(const std::function<QByteArray()>& work, int* status)
{
    int fds[2];
    if (::pipe(fds) != 0) return {};
    // The child gets a copy of the whole process, windows included, so a limit set inside work
    // stays in the child and the parent's document is not touched by what the child does.
    const pid_t pid = ::fork();
    // The child leaves with _exit, which runs no destructors: a normal return would let its copies
    // of the QTemporaryDir objects delete folders the parent still needs.
    if (pid == 0) {
        ::close(fds[0]);
        const QByteArray report = work();
        (void)!::write(fds[1], report.constData(), size_t(report.size()));
        ::_exit(0);
    }
    ::close(fds[1]);
    // Read to the end before waitpid, because a child with a report larger than the pipe holds
    // would otherwise wait for a reader for ever. The end comes only once the parent has closed
    // its own writing end, as it did above.
    QByteArray report;
    char buf[512];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        report.append(buf, n);
    ::close(fds[0]);
    ::waitpid(pid, status, 0);
    return report;
}

} // namespace

// Opens real files in document windows on a fake host, edits and saves them, and compares the
// bytes on disk. Message boxes and file dialogs are answered by SeamScript: answers and names are
// queued before the call that needs them, and what was asked is read afterwards. The slots share
// one temporary folder, so they use file names of their own; those that list a folder's entries
// make a separate folder first. Saves that need another user, a file size limit or a sudden end
// run in a forked child, so that the test process itself goes on.
class FilesTest : public QObject
{
    Q_OBJECT
    Host host;
    // Shared by the slots and removed with the test object. Rows of one slot find the files of the
    // row before, so a slot writes its file afresh, or removes it, before opening it.
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

private Q_SLOTS:
    // The box has to be in its slot before a window asks something through it: the Enter row of
    // changedElsewhere casts the dialog it is given to TMessageDialog.
    void initTestCase() { formSlot<TMessageDialog>() = new TMessageDialog; }
    void cleanupTestCase()
    {
        // The slot is cleared as well, so that no pointer to the deleted box stays behind.
        delete formSlot<TMessageDialog>();
        formSlot<TMessageDialog>() = nullptr;
    }
    void newWindow();
    void openFile();
    void openFailureKeepsFileSafe_data();
    void openFailureKeepsFileSafe();
    void longestLineOpens();
    void longLineOpensWithNote_data();
    void longLineOpensWithNote();
    void backupName_data();
    void backupName();
    void saveKeepsOneBackup();
    void saveNewDocumentAsksForName();
    void readOnlyFileGoesToSaveAs();
    void saveKeepsWhatTheFileIs_data();
    void saveKeepsWhatTheFileIs();
    void saveInReadOnlyFolder_data();
    void saveInReadOnlyFolder();
    void failedSaveKeepsEverything_data();
    void failedSaveKeepsEverything();
    void closeQuestion_data();
    void closeQuestion();
    void importGoesBeforeSelection();
    void exportWritesOnlySelection();
    void declaredCharset_data();
    void declaredCharset();
    void encodingsRoundTrip_data();
    void encodingsRoundTrip();
    void fileKindsRoundTrip_data();
    void fileKindsRoundTrip();
    void largeFilesRoundTrip_data();
    void largeFilesRoundTrip();
    void typedLinesTakeUsualBreak_data();
    void typedLinesTakeUsualBreak();
    void undoneEditsKeepBreaks_data();
    void undoneEditsKeepBreaks();
    void listsSameOnLfAndCrLf_data();
    void listsSameOnLfAndCrLf();
    void referencesAreCounted();
    void reopenWithEncoding();
    void convertLineEndsIsOneUndoStep();
    void openFaults_data();
    void openFaults();
    void saveFaults_data();
    void saveFaults();
    void killedSavesLoseNothing_data();
    void killedSavesLoseNothing();
    void changedElsewhere_data();
    void changedElsewhere();
};

void FilesTest::newWindow()
{
    TEditForm w(&host);
    QCOMPARE(w.caption(), QStringLiteral("NONAME"));
    // Other tests type at the end of this text, so its final break matters to them: "x" typed
    // there becomes a line of its own.
    QCOMPARE(w.Memo1->text(),
             QStringLiteral("<html>\n<title></title>\n<body>\n\n\n\n</body>\n</html>\n"));
    QVERIFY(!w.modified());
    QCOMPARE(w.Memo1->caret(), 0);
    QCOMPARE(w.StatusBarPanel->text(), QStringLiteral("Structured"));
    QVERIFY(w.FileName.isEmpty());
    // Tab puts a tab into the text instead of moving the focus.
    w.Memo1->setSelection(1, 3);
    // The selection from 1 to 3 is "ht", so the tab replaces it and "<html>" begins "<\tml". The
    // key goes to the inner editor widget, where a real key press would arrive.
    QTest::keyClick(w.Memo1->editorWidget(), Qt::Key_Tab);
    QCOMPARE(w.Memo1->text().left(4), QStringLiteral("<\tml"));
}

void FilesTest::openFile()
{
    writeAll(path("page.htm"), "<p>one\r\ntwo\r\n");
    TEditForm w(&host);
    QVERIFY(w.Open(path("page.htm")));
    QCOMPARE(w.caption(), QStringLiteral("page.htm"));
    QCOMPARE(w.FileName, path("page.htm"));
    // The file has CR LF, but the memo holds one "\n" for each break; positions in the memo
    // therefore do not match byte offsets in the file.
    QCOMPARE(w.Memo1->text(), QStringLiteral("<p>one\ntwo\n"));
    QCOMPARE(w.Memo1->caret(), 0);
    QVERIFY(!w.modified());

    // The top of the document is in view, also when a long line brings a horizontal scroll bar.
    writeAll(path("wide.htm"), "<html>\r\n<!-- " + QByteArray(3000, '=') + " -->\r\n<body>\r\n");
    TEditForm wide(&host);
    QVERIFY(wide.Open(path("wide.htm")));
    QVERIFY(wide.Memo1->caretInView());
}

void FilesTest::longLineOpensWithNote_data()
{
    QTest::addColumn<QByteArray>("content");
    // In ASCII a byte is a character, so this line is 500,000 characters over the limit.
    QTest::newRow("ASCII") << QByteArray(TEditForm::kLongestLine + 500000, 'x') + "\r\n";
    // Three characters of <p> and kLongestLine - 2 of the accented letter make kLongestLine + 1,
    // just one over the limit, in a line that is not ASCII.
    QTest::newRow("beyond ASCII")
        << QByteArray("<p>") +
               QByteArray(TEditForm::kLongestLine - 2, 'x').replace("x", "\xc3\xa9") + "\n";
}

void FilesTest::longLineOpensWithNote()
{
    // A file vek saved opens again, however long its lines: without word wrap, with a note.
    QFETCH(QByteArray, content);
    const QString name = path("long.htm");
    writeAll(name, content);
    test::SeamScript script;
    script.install();
    TEditForm w(&host);
    w.SetWordWrap();
    // Checked first, so that finding the wrap off after Open shows that Open switched it off.
    QVERIFY(w.Memo1->wordWrap());
    QVERIFY(w.Open(name));
    QVERIFY(script.messages.isEmpty());
    QVERIFY(!w.Memo1->wordWrap());
    QVERIFY2(w.StatusBarPanel->text().contains(QStringLiteral("slow")),
             qPrintable(w.StatusBarPanel->text()));
    // Nothing was edited, and the long line has to come back from the memo with the same bytes and
    // the same final break.
    QVERIFY(w.Save1Click());
    QCOMPARE(readAll(name), content);
}

void FilesTest::longestLineOpens()
{
    // The limit counts characters, not bytes: this line has twice as many bytes.
    const QByteArray line = QByteArray(TEditForm::kLongestLine, 'x').replace("x", "\xc3\xa9");
    writeAll(path("long.htm"), line + "\r\n");
    TEditForm w(&host);
    QVERIFY(w.Open(path("long.htm")));
    // The one added is the break, a single character in the memo though it is CR LF in the file.
    QCOMPARE(w.Memo1->length(), int(TEditForm::kLongestLine) + 1);
    QCOMPARE(w.Memo1->lineText(0), QString(TEditForm::kLongestLine, QChar(0xE9)));
}

void FilesTest::openFailureKeepsFileSafe_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the file does not exist
    QTest::newRow("missing") << QByteArray();
    // The length is given because the bytes contain zeros: taken as a C string the content would
    // end after the six characters of GIF89a.
    QTest::newRow("nul bytes") << QByteArray("GIF89a\0\0\x01", 9);
}

// An Open that fails must leave the new window as it was, without taking over the file's name.
// That is what the second half relies on: with no name, Save asks for one, the empty name stands
// for Cancel, and the unreadable file keeps its bytes and gets no .BAK.
void FilesTest::openFailureKeepsFileSafe()
{
    QFETCH(QByteArray, content);
    const QString name = path("bad.htm");
    // A file left by another row would turn the "missing" row into a different case.
    QFile::remove(name);
    if (!content.isEmpty()) writeAll(name, content);
    test::SeamScript script;
    script.install();
    TEditForm w(&host);
    QVERIFY(!w.Open(name));
    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(w.caption(), QStringLiteral("NONAME"));
    QVERIFY(w.Memo1->text().startsWith(QStringLiteral("<html>")));
    // A save now asks for a name instead of writing over the file it could not read.
    script.fileNames.push_back(QString());
    QVERIFY(!w.Save1Click());
    QCOMPARE(script.fileDialogTitles.size(), 1);
    QCOMPARE(readAll(name), content);
    QVERIFY(!QFile::exists(path("bad.BAK")));
}

// What follows the last dot of the file's own name gives way to BAK, so a.tar.gz becomes
// a.tar.BAK. A dot in a folder name does not count: /a.b/PAGE has no extension and .BAK is added.
void FilesTest::backupName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("backup");
    QTest::newRow("extension") << QStringLiteral("/web/index.htm")
                               << QStringLiteral("/web/index.BAK");
    QTest::newRow("no extension") << QStringLiteral("/web/PAGE") << QStringLiteral("/web/PAGE.BAK");
    QTest::newRow("dot in folder")
        << QStringLiteral("/a.b/PAGE") << QStringLiteral("/a.b/PAGE.BAK");
    QTest::newRow("last dot only")
        << QStringLiteral("/x/a.tar.gz") << QStringLiteral("/x/a.tar.BAK");
}

void FilesTest::backupName()
{
    QFETCH(QString, name);
    QFETCH(QString, backup);
    // Qualified because this member function has the same name and would hide the one under test.
    QCOMPARE(vek::backupName(name), backup);
}

// Follows one file through four saves. After each of them the .BAK has to hold the version just
// before: "first" after the first save, "first" and "second" after the next. A second name for the
// .BAK then shows that a save replaces the old backup and does not write into it.
void FilesTest::saveKeepsOneBackup()
{
    const QString name = path("keep.htm");
    writeAll(name, "first\r\n");
    TEditForm w(&host);
    QVERIFY(w.Open(name));
    typeAtEnd(w, QStringLiteral("second\n"));
    QVERIFY(w.modified());
    QVERIFY(w.Save1Click());
    QVERIFY(!w.modified());
    QCOMPARE(readAll(name), QByteArray("first\r\nsecond\r\n"));
    QCOMPARE(readAll(path("keep.BAK")), QByteArray("first\r\n"));
    // Typed without a break, yet the file gets CR LF after it: the text was read with a break at
    // its end, and the save closes the last line again.
    typeAtEnd(w, QStringLiteral("third"));
    QVERIFY(w.Save1Click());
    QCOMPARE(readAll(name), QByteArray("first\r\nsecond\r\nthird\r\n"));
    QCOMPARE(readAll(path("keep.BAK")), QByteArray("first\r\nsecond\r\n"));
    // The replaced backup is removed beside the program; a name the author gave it elsewhere
    // keeps its bytes, and the save's own second name for it is gone once the removal is done.
    const QString kept = path("kept-copy.htm");
    // A hard link is another name for the same bytes, so if the next save wrote into the old
    // backup, this copy would change with it.
    QCOMPARE(::link(QFile::encodeName(path("keep.BAK")).constData(),
                    QFile::encodeName(kept).constData()),
             0);
    typeAtEnd(w, QStringLiteral("fourth"));
    QVERIFY(w.Save1Click());
    // The link count below is right only once the old backup's other name has been removed, which
    // happens after the save has returned.
    waitForRemovals();
    QCOMPARE(readAll(path("keep.BAK")), QByteArray("first\r\nsecond\r\nthird\r\n"));
    QCOMPARE(readAll(kept), QByteArray("first\r\nsecond\r\n"));
    struct stat st {
    };
    QCOMPARE(::stat(QFile::encodeName(kept).constData(), &st), 0);
    // One name left means that kept-copy.htm is the sole one and the save has cleaned up its own.
    QCOMPARE(st.st_nlink, nlink_t(1));
}

void FilesTest::saveNewDocumentAsksForName()
{
    test::SeamScript script;
    script.install();
    TEditForm w(&host);
    typeAtEnd(w, QStringLiteral("x"));
    script.fileNames.push_back(QString()); // cancelled
    QVERIFY(!w.Save1Click());
    QCOMPARE(w.caption(), QStringLiteral("NONAME"));
    QVERIFY(w.modified());
    QCOMPARE(script.proposedNames.value(0), QString());

    // The dots are in the folder and the name has no extension, so the caption must be the bare
    // file name and nothing may be cut at a dot of the path.
    const QString name = path("dir.with.dot/NEWPAGE");
    QDir().mkpath(path("dir.with.dot"));
    script.fileNames.push_back(name);
    QVERIFY(w.SaveAs1Click());
    QCOMPARE(w.caption(), QStringLiteral("NEWPAGE"));
    QVERIFY(!w.modified());
    // A new document is written with CR LF breaks, and the open line "x" is closed with one.
    QVERIFY(readAll(name).endsWith("</html>\r\nx\r\n"));
    // A second Save As proposes the current name.
    script.fileNames.push_back(QString());
    w.SaveAs1Click();
    // Index 2 is the third file dialog: the first was cancelled, the second gave the name, and
    // this one has to propose it.
    QCOMPARE(script.proposedNames.value(2), name);
}

void FilesTest::readOnlyFileGoesToSaveAs()
{
    const QString name = path("ro.htm");
    writeAll(name, "old\r\n");
    TEditForm w(&host);
    QVERIFY(w.Open(name));
    // Made read-only after it was opened, so the save itself has to notice; what Open saw is out
    // of date.
    QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    typeAtEnd(w, QStringLiteral("new"));
    test::SeamScript script;
    script.install();
    script.fileNames.push_back(path("copy.htm"));
    QVERIFY(w.Save1Click());
    // The part after the first bar is the message's text.
    QCOMPARE(script.messages.value(0).section(QLatin1Char('|'), 1),
             QStringLiteral("ro.htm is read-only."));
    QCOMPARE(script.fileDialogTitles.size(), 1);
    QCOMPARE(readAll(name), QByteArray("old\r\n"));
    // The new text goes to the name chosen in Save As, and the window takes that name over, while
    // ro.htm keeps its old bytes.
    QCOMPARE(readAll(path("copy.htm")), QByteArray("old\r\nnew\r\n"));
    QCOMPARE(w.caption(), QStringLiteral("copy.htm"));
    QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void FilesTest::saveKeepsWhatTheFileIs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("symbolic link") << QStringLiteral("link");
    QTest::newRow("permission bits and owner") << QStringLiteral("mode");
    QTest::newRow("second hard link") << QStringLiteral("hard link");
    QTest::newRow("backup name taken by a folder") << QStringLiteral("no backup");
}

// Saves the same edit to a file that is special in one way per row, then checks that the file is
// still special in that way. The parts guarded by kind set up or check their own row; the rest
// holds for all four.
void FilesTest::saveKeepsWhatTheFileIs()
{
    QFETCH(QString, kind);
    QTemporaryDir d;
    const QString real = d.filePath(QStringLiteral("real/page.htm"));
    const QString other = d.filePath(QStringLiteral("other.htm"));
    QDir().mkpath(d.filePath(QStringLiteral("real")));
    writeAll(real, "old\r\n");
    QString opened = real;
    if (kind == QLatin1String("link")) {
        QVERIFY(
            QFile::link(QStringLiteral("real/page.htm"), other)); // relative, as users make them
        opened = other;
    } else if (kind == QLatin1String("hard link")) {
        QCOMPARE(::link(QFile::encodeName(real).constData(), QFile::encodeName(other).constData()),
                 0);
    } else if (kind == QLatin1String("no backup")) {
        // The folder at the backup's name is not empty, so neither renaming over it nor removing
        // an empty folder could free the name. The save still has to work and say that there is no
        // backup.
        QVERIFY(QDir().mkpath(d.filePath(QStringLiteral("real/page.BAK/inside"))));
    }
    // Root can give the file to another user, and a save that puts a new file in place then has to
    // restore that owner. Any other user may name only itself here, and the owner check is then
    // easily met.
    const uid_t owner = ::geteuid() == 0 ? 65534 : ::geteuid();
    if (kind == QLatin1String("mode")) {
        QCOMPARE(::chown(QFile::encodeName(real).constData(), owner, gid_t(-1)), 0);
        // 0751 is not a mode a newly created file would get by itself, so finding it again shows
        // that the save carried it over.
        QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0751), 0);
    }
    TEditForm w(&host);
    QVERIFY(w.Open(opened));
    typeAtEnd(w, QStringLiteral("new"));
    QVERIFY(w.Save1Click());
    QVERIFY(!w.modified());
    QCOMPARE(readAll(real), QByteArray("old\r\nnew\r\n"));
    QCOMPARE(readAll(opened), QByteArray("old\r\nnew\r\n"));
    if (kind == QLatin1String("no backup")) {
        QVERIFY2(w.StatusBarPanel->text().contains(QStringLiteral("no .BAK could be made")),
                 qPrintable(w.StatusBarPanel->text()));
        QVERIFY(QFileInfo(d.filePath(QStringLiteral("real/page.BAK"))).isDir());
    } else {
        QCOMPARE(readAll(d.filePath(QStringLiteral("real/page.BAK"))), QByteArray("old\r\n"));
    }
    // The link must stay a link, and the backup belongs beside the real file: replacing the link
    // by a new file would cut it off from page.htm.
    if (kind == QLatin1String("link")) {
        QVERIFY(QFileInfo(other).isSymLink());
        QCOMPARE(QFileInfo(other).symLinkTarget(), real);
        QVERIFY(!QFileInfo::exists(d.filePath(QStringLiteral("other.BAK"))));
    }
    if (kind == QLatin1String("hard link")) {
        struct stat a {
        }, b{};
        QCOMPARE(::stat(QFile::encodeName(real).constData(), &a), 0);
        QCOMPARE(::stat(QFile::encodeName(other).constData(), &b), 0);
        // Equal inodes mean that both names still lead to one file. Putting a new file under one
        // name, as a normal save does, would leave the other with the old text.
        QCOMPARE(a.st_ino, b.st_ino);
    }
    if (kind == QLatin1String("mode")) {
        struct stat st {
        };
        // The mask removes the file type from st_mode and leaves the twelve permission bits, which
        // compare with 0751.
        QCOMPARE(::stat(QFile::encodeName(real).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0751));
        QCOMPARE(st.st_uid, owner);
    }
    // No temporary file is left behind.
    waitForRemovals();
    // Two files are the page and its .BAK. When a folder holds the backup's name just one is left,
    // since folders are not counted; a forgotten temporary file, hidden or not, would raise the
    // number.
    QCOMPARE(QDir(d.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden).size(),
             kind == QLatin1String("no backup") ? 1 : 2);
}

void FilesTest::saveInReadOnlyFolder_data()
{
    QTest::addColumn<bool>("writeFails");
    QTest::newRow("written in place") << false;
    QTest::newRow("failed write puts the old text back") << true;
}

// A writable file in a folder of mode 555. The save runs in a child process, as a user other than
// root (who may create files anywhere), with a file size limit to make the write fail.
void FilesTest::saveInReadOnlyFolder()
{
    QFETCH(bool, writeFails);
    QTemporaryDir d;
    const QString folder = d.filePath(QStringLiteral("ro"));
    const QString name = folder + QStringLiteral("/page.htm");
    QDir().mkpath(folder);
    writeAll(name, "old\r\n");
    const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
    // QTemporaryDir makes its folder for the owner alone, so it is opened up for the other user;
    // page.htm is made writable to all, and the folder in between closed to new files.
    QCOMPARE(::chmod(QFile::encodeName(d.path()).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(name).constData(), 0666), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    // 200 bytes lie well over the 64 that the failing row allows.
    const QByteArray bytes(200, 'n');

    int pipeFds[2];
    QCOMPARE(::pipe(pipeFds), 0);
    // A forked child is needed because a process that has given up root, or lowered its hard
    // limit, may not be able to go back, and the later tests run in this one.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        // The group goes first: once the user is no longer root, setgid would be refused. Exit
        // code 3 keeps a failure here apart from a failed save.
        if (::geteuid() == 0 && (::setgid(user) != 0 || ::setuid(user) != 0)) ::_exit(3);
        // By default a write beyond the limit ends the process with SIGXFSZ. With the signal
        // ignored the write fails instead, and the save can deal with it.
        if (writeFails) {
            ::signal(SIGXFSZ, SIG_IGN);
            // At 64 bytes the new 200 do not fit, but the 5 bytes of "old\r\n" do, so the old text
            // can be put back under the same limit.
            const rlimit limit{64, 64};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        QString error, notice;
        const bool ok = saveWithBackup(name, bytes, &error, &notice);
        // Three fields split by bars; the parent counts them, so neither message may contain a
        // bar.
        const QByteArray report = (ok ? "1|" : "0|") + notice.toUtf8() + '|' + error.toUtf8();
        (void)!::write(pipeFds[1], report.constData(), size_t(report.size()));
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray report;
    char buf[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        report.append(buf, n);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // The folder has been made writable again above, before any check can return early, so that
    // QTemporaryDir is able to empty it.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    const QList<QByteArray> parts = report.split('|');
    QCOMPARE(parts.size(), 3);
    if (writeFails) {
        QCOMPARE(parts[0], QByteArray("0"));
        QVERIFY2(parts[2].contains("page.htm"), parts[2].constData());
        QCOMPARE(readAll(name), QByteArray("old\r\n"));
    } else {
        QCOMPARE(parts[0], QByteArray("1"));
        QVERIFY2(parts[1].contains("no .BAK could be made"), parts[1].constData());
        QCOMPARE(readAll(name), bytes);
    }
    waitForRemovals();
    // In place there is nothing to replace and no room for a new file: page.htm has to be the sole
    // entry, after the failed write as well.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("page.htm")});
}

void FilesTest::failedSaveKeepsEverything_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("previous"); // a file whose content must survive, or empty
    QTest::newRow("name is a folder") << path("afolder") << QString();
    QTest::newRow("missing parent folder") << path("nowhere/x.htm") << QString();
    // On Linux /dev/full can be opened for writing, but each write fails with "no space left",
    // which stands in for a full disk.
    QTest::newRow("disk full") << QStringLiteral("/dev/full") << QString();
}

// Whatever stops the save, one message has to name the target, the window has to stay modified,
// and nothing may be left in place of the target or as its backup. The window is a new one, so
// Save As is what names the target.
void FilesTest::failedSaveKeepsEverything()
{
    QFETCH(QString, target);
    QDir().mkpath(path("afolder"));
    test::SeamScript script;
    script.install();
    TEditForm w(&host);
    typeAtEnd(w, QStringLiteral("precious"));
    script.fileNames.push_back(target);
    QVERIFY(!w.SaveAs1Click());
    // Tells a save that went wrong from one the author cancelled; both return false.
    QVERIFY(w.lastSaveFailed());
    QCOMPARE(script.messages.size(), 1);
    QVERIFY2(script.messages.value(0).contains(target), qPrintable(script.messages.value(0)));
    QVERIFY(w.modified());
    QVERIFY(QFileInfo(path("afolder")).isDir());
    QVERIFY(QFileInfo::exists(QStringLiteral("/dev/full")));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/dev/full.BAK")));
    // The close question answered Yes does not close a window whose save failed.
    script.answers.push_back(mrYes);
    QVERIFY(!w.FormCloseQuery());
}

// An answer of 0 is queued in the first row but not used, since no question comes. The name counts
// only after Yes: empty, it cancels Save As, and the window then has to stay open because the text
// is not saved.
void FilesTest::closeQuestion_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAsName"); // for Yes on a new document; empty = cancel
    QTest::addColumn<bool>("mayClose");
    QTest::addColumn<bool>("asked");
    QTest::newRow("unmodified: no question") << false << 0 << QString() << true << false;
    QTest::newRow("No closes") << true << int(mrNo) << QString() << true << true;
    QTest::newRow("Cancel stays") << true << int(mrCancel) << QString() << false << true;
    QTest::newRow("Yes then Save As cancelled stays")
        << true << int(mrYes) << QString() << false << true;
    QTest::newRow("Yes then saved closes")
        << true << int(mrYes) << path("closed.htm") << true << true;
}

void FilesTest::closeQuestion()
{
    QFETCH(bool, edit);
    QFETCH(int, answer);
    QFETCH(QString, saveAsName);
    QFETCH(bool, mayClose);
    QFETCH(bool, asked);
    test::SeamScript script;
    script.install();
    TEditForm w(&host);
    if (edit) typeAtEnd(w, QStringLiteral("edit"));
    // Both queues are filled for each row, whether or not the window gets as far as asking.
    script.answers.push_back(answer);
    script.fileNames.push_back(saveAsName);
    QCOMPARE(w.FormCloseQuery(), mayClose);
    QCOMPARE(script.questions.size(), asked ? 1 : 0);
    if (asked) QCOMPARE(script.questions.value(0), QStringLiteral("Save changes to 'NONAME'?"));
    // The edit follows the template's final break, so it is the last line of the file and is
    // closed with CR LF.
    if (!saveAsName.isEmpty()) QVERIFY(readAll(saveAsName).endsWith("edit\r\n"));
}

void FilesTest::importGoesBeforeSelection()
{
    writeAll(path("part.txt"), "one\r\ntwo");
    test::SeamScript script;
    script.install();
    TEditForm w(&host);
    w.Memo1->setText(QStringLiteral("A SEL B"));
    // "SEL" lies from 2 to 5; going backward, the caret is at 2 and the anchor at 5. The import
    // has to use the left end whichever way the selection was made.
    w.Memo1->setSelection(5, 2); // a backward selection of "SEL"
    script.fileNames.push_back(path("part.txt"));
    w.Import1Click();
    QCOMPARE(w.Memo1->text(), QStringLiteral("A one\ntwo\nSEL B"));
    // The file has no final break, but the imported text gets one: "one\ntwo\n" is 8 characters,
    // put in at 2, so the caret ends at 10, just before SEL.
    QCOMPARE(w.Memo1->caret(), 10);
    QVERIFY(!w.Memo1->hasSelection());
    QVERIFY(w.modified());
}

void FilesTest::exportWritesOnlySelection()
{
    test::SeamScript script;
    script.install();
    TEditForm w(&host);
    w.Memo1->setText(QStringLiteral("l1\nl2\nl3"));
    auto select = [&](int from, int to) { w.Memo1->setSelection(from, to); };
    // Positions 0 to 4 cover "l1", its break and the "l" of the next line. The file gets CR LF for
    // the break and a closing one after the cut line.
    select(0, 4);
    script.fileNames.push_back(path("e1.txt"));
    w.Export1Click();
    select(6, 8);
    script.fileNames.push_back(path("e2.txt"));
    w.Export1Click();
    // An empty selection: nothing of the text may reach the file, least of all the whole document.
    select(3, 3);
    script.fileNames.push_back(path("e3.txt"));
    w.Export1Click();
    QCOMPARE(readAll(path("e1.txt")), QByteArray("l1\r\nl\r\n"));
    QCOMPARE(readAll(path("e2.txt")), QByteArray("l3\r\n"));
    QCOMPARE(readAll(path("e3.txt")), QByteArray());
    // An export is no save: the window keeps its state and does not take the file's name.
    QVERIFY(!w.modified());
    QVERIFY(w.FileName.isEmpty());
}

void FilesTest::declaredCharset_data()
{
    QTest::addColumn<QByteArray>("before"); // the file as it was
    QTest::addColumn<QString>("typed");     // added at the end of the text
    QTest::addColumn<int>("answer");        // to the question, or 0: no question
    QTest::addColumn<QByteArray>("after");  // the file after the save
    // Pure ASCII, so the bytes fit several encodings and the declaration alone decides how a typed
    // character is written.
    const QByteArray latin1("<meta charset=\"ISO-8859-1\">\r\n");
    QTest::newRow("meta charset ISO-8859-1, ASCII bytes")
        << latin1 << QStringLiteral("caf\u00e9") << 0 << latin1 + "caf\xe9\r\n";
    QTest::newRow("http-equiv windows-1252")
        << QByteArray(
               "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\r\n")
        << QStringLiteral("\u20ac") << 0
        << QByteArray("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                      "charset=windows-1252\">\r\n\x80\r\n");
    // The lone \xe9 is not valid UTF-8, so the page is read as Windows-1252. The save follows the
    // declaration and writes both letters as \xc3\xa9, the one that was in the file too.
    QTest::newRow("declares UTF-8, read as 1252")
        << QByteArray("<meta charset=utf-8>\r\n\xe9\r\n") << QStringLiteral("\u00e9") << 0
        << QByteArray("<meta charset=utf-8>\r\n\xc3\xa9\r\n\xc3\xa9\r\n");
    QTest::newRow("nothing declared: as read") << QByteArray("<p>\r\n") << QStringLiteral("\u00e9")
                                               << 0 << QByteArray("<p>\r\n\xc3\xa9\r\n");
    // A declaration counts only before the body starts. This one does not, so the ASCII page is
    // written as UTF-8, the way it was read.
    QTest::newRow("declared after the body's start: as read")
        << QByteArray("<body>\r\n<meta charset=latin1>\r\n") << QStringLiteral("\u00e9") << 0
        << QByteArray("<body>\r\n<meta charset=latin1>\r\n\xc3\xa9\r\n");
    QTest::newRow("other charset: as read")
        << QByteArray("<meta charset=koi8-r>\r\n") << QStringLiteral("\u00e9") << 0
        << QByteArray("<meta charset=koi8-r>\r\n\xc3\xa9\r\n");
    // Outside the script the arrow, U+2192, becomes &#8594;, its number in decimal. Inside a
    // script a reference would not be decoded, but the euro sign needs none: under a declared
    // ISO-8859-1 it is written as the Windows-1252 byte \x80.
    QTest::newRow("outside script: character reference")
        << latin1 << QStringLiteral("\u2192<script>\u20ac</script>") << 0
        << latin1 + "&#8594;<script>\x80</script>\r\n";
    // The arrow now stands in the script, where a reference would change the program text, so the
    // page can keep it only in another charset. Saying OK rewrites the declaration to UTF-8 and
    // the whole page with it.
    QTest::newRow("in a script, UTF-8 accepted")
        << latin1 << QStringLiteral("\u00e9<script>x='\u2192'</script>") << int(mrOk)
        << QByteArray("<meta charset=\"UTF-8\">\r\n\xc3\xa9<script>x='\xe2\x86\x92'</script>\r\n");
    QTest::newRow("in a comment, UTF-8 accepted")
        << latin1 << QStringLiteral("<!-- \u2192 -->") << int(mrOk)
        << QByteArray("<meta charset=\"UTF-8\">\r\n<!-- \xe2\x86\x92 -->\r\n");
    QTest::newRow("in a style, refused: nothing saved")
        << latin1 << QStringLiteral("<STYLE type=x>p:after{content:'\u2192'}</STYLE>")
        << int(mrCancel) << latin1;
}

// Opens a page, adds the row's text and saves, answering the charset question if one comes. An
// answer of 0 means that a question would be wrong; Cancel must leave the file as it was.
void FilesTest::declaredCharset()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QByteArray, after);
    const QString name = path("charset.htm");
    writeAll(name, before);
    TEditForm w(&host);
    QVERIFY(w.Open(name));
    typeAtEnd(w, typed);
    QStringList asked;
    test::SeamScript script;
    script.install();
    // Set after script.install(), so that installing the script cannot put another handler in its
    // place.
    seam::setOkCancelHandler([&](const QString&, const QString& text, seam::BoxIcon, int) {
        asked << text;
        return answer;
    });
    QCOMPARE(w.Save1Click(), answer != mrCancel);
    QCOMPARE(asked.size(), answer ? 1 : 0);
    if (answer)
        QVERIFY2(asked.first().contains(QStringLiteral("UTF-8")), qPrintable(asked.first()));
    QCOMPARE(readAll(name), after);
    // The changed declaration is said; it is one undo step.
    if (answer == mrOk) {
        QVERIFY2(w.StatusBarPanel->text().contains(QStringLiteral("now says UTF-8")),
                 qPrintable(w.StatusBarPanel->text()));
        w.Memo1->undo();
        // The first 20 characters reach as far as ISO-8 in the declaration, enough to tell the old
        // one from UTF-8.
        QVERIFY(w.Memo1->text().startsWith(QString::fromLatin1(before.left(20))));
    }
    // Modified for two different reasons: after Cancel nothing was saved, and after OK the undo
    // above has moved the text away from what was saved.
    QCOMPARE(w.modified(), answer == mrCancel || answer == mrOk);
    QVERIFY(script.messages.isEmpty());
}

void FilesTest::encodingsRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("utf-8") << QByteArray("<p>ol\xc3\xa1 \xe2\x82\xac</p>\r\n");
    // \x81 has no character assigned in Windows-1252, yet it has to come back as the same byte,
    // and so does the empty last line.
    QTest::newRow("1252") << QByteArray("<p>ol\xe1 \x80 \x81</p>\r\n\r\n");
    QTest::newRow("long line") << QByteArray(200000, 'w') + "\r\nend\r\n";
    // The literal is split because a hex escape takes all the hex digits that follow: "\xa0b"
    // would be one number, not a byte and a letter b.
    QTest::newRow("no-break space, utf-8") << QByteArray("a\xc2\xa0"
                                                         "b\r\n");
    QTest::newRow("no-break space, 1252") << QByteArray("a\xa0"
                                                        "b \xe9\r\n");
    // U+2028, U+2029 and U+FDD0. QTextDocument::toPlainText turns these into line breaks and a
    // no-break space into a plain one, so text fetched that way could not give the file's bytes
    // back.
    QTest::newRow("line and paragraph separators, noncharacter") << QByteArray("a\xe2\x80\xa8"
                                                                               "b\xe2\x80\xa9"
                                                                               "c\xef\xb7\x90"
                                                                               "d\r\n");
    // An emoji takes two QChars in memory and four bytes in UTF-8; it must not be split on the
    // way.
    QTest::newRow("beyond the 16-bit range") << QByteArray("\xf0\x9f\x98\x80 \xe4\xb8\xad\r\n");
}

void FilesTest::encodingsRoundTrip()
{
    QFETCH(QByteArray, bytes);
    const QString name = path("round.htm");
    writeAll(name, bytes);
    TEditForm w(&host);
    QVERIFY(w.Open(name));
    w.SetWordWrap(); // the display state plays no part in what is saved
    // Marks the unedited document as changed, so the save has a reason to write and the backup to
    // be made.
    w.Memo1->setModified(true);
    QVERIFY(w.Save1Click());
    QCOMPARE(readAll(name), bytes);
    QCOMPARE(readAll(path("round.BAK")), bytes);

    // Cut and paste of the whole text, and an edit beside it, change none of its characters.
    const QString text = w.Memo1->text();
    w.Memo1->selectAll();
    w.CutToClipboard();
    // The text has really left the memo, so what comes back can only be the clipboard's copy.
    QCOMPARE(w.Memo1->length(), 0);
    w.PasteFromClipboard();
    QCOMPARE(w.Memo1->text(), text);
    w.Memo1->setCaret(0);
    w.CopyToClipboard();
    // Adds a character and takes it out again, so that the second save is of an edited document
    // whose text is the same as before.
    w.Memo1->insert(0, QStringLiteral("x"));
    w.Memo1->replace(0, 1, QString());
    QVERIFY(w.Save1Click());
    QCOMPARE(readAll(name), bytes);
}

void FilesTest::fileKindsRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding"); // as the status bar names it
    QTest::addColumn<QString>("lineEnd");  // the usual break
    QTest::addColumn<QString>("text");     // what the memo holds
    QTest::newRow("LF") << QByteArray("<p>a</p>\n<p>b</p>\n") << "UTF-8"
                        << "LF" << QStringLiteral("<p>a</p>\n<p>b</p>\n");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << "UTF-8"
                           << "CR LF" << QStringLiteral("a\nb\n");
    // One break of each kind: CR after a, CR LF after b, LF after c. On such a tie the usual break
    // is CR LF.
    QTest::newRow("mixed") << QByteArray("a\rb\r\nc\n") << "UTF-8"
                           << "CR LF" << QStringLiteral("a\nb\nc\n");
    // LF ends three lines, CR LF and CR one each, so LF is the usual break; the other two still
    // have to be written back as they were.
    QTest::newRow("mostly LF") << QByteArray("a\nb\r\nc\nd\re\n") << "UTF-8"
                               << "LF" << QStringLiteral("a\nb\nc\nd\ne\n");
    QTest::newRow("lone CR") << QByteArray("a\rb\rc\r") << "UTF-8"
                             << "CR" << QStringLiteral("a\nb\nc\n");
    // The first CR is followed by another CR, so it is a break of its own and the CR LF after it a
    // second one; hence the empty line between a and b.
    QTest::newRow("CR before CR LF, no final break") << QByteArray("a\r\r\nb") << "UTF-8"
                                                     << "CR LF" << QStringLiteral("a\n\nb");
    QTest::newRow("empty line, no final break") << QByteArray("a\r\n\r\nb") << "UTF-8"
                                                << "CR LF" << QStringLiteral("a\n\nb");
    // The mark at the start is not part of the memo's text, but the save has to put it back.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbf<p>\xc3\xa9</p>\n") << "UTF-8"
                                    << "LF" << QStringLiteral("<p>\u00e9</p>\n");
    QTest::newRow("UTF-8 without BOM") << QByteArray("caf\xc3\xa9\r\n") << "UTF-8"
                                       << "CR LF" << QStringLiteral("caf\u00e9\n");
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x80\x81\r\n") << "Windows-1252"
                                  << "CR LF" << QStringLiteral("caf\u00e9 \u20ac\u0081\n");
    // \xc3\xa9 would be one letter in UTF-8. The declaration wins, so it is read as two characters
    // and reported as Windows-1252.
    QTest::newRow("declared Latin-1, UTF-8-looking bytes")
        << QByteArray("<meta charset=\"iso-8859-1\">\n<p>caf\xc3\xa9</p>\n") << "Windows-1252"
        << "LF" << QStringLiteral("<meta charset=\"iso-8859-1\">\n<p>caf\u00c3\u00a9</p>\n");
}

void FilesTest::fileKindsRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QString, lineEnd);
    QFETCH(QString, text);
    const QString name = path("kind.htm");
    writeAll(name, bytes);
    TEditForm w(&host);
    QVERIFY(w.Open(name));
    QCOMPARE(w.Memo1->text(), text);
    // Positions are the text's characters, a byte-order mark or not.
    QCOMPARE(w.Memo1->length(), int(text.size()));
    QCOMPARE(encodingName(w.encoding()), encoding);
    QCOMPARE(lineEndName(w.Memo1->lineEnd()), lineEnd);
    // Saved without an edit first; the edits below then check that the breaks also survive changes
    // to the lines around them.
    QVERIFY(w.Save1Click());
    QCOMPARE(readAll(name), bytes);

    // A line broken and joined again around each line's end keeps every break, and the last
    // line's end (a break or none) as read.
    for (int line = 0; line + 1 < w.Memo1->lineCount(); ++line) {
        const int end = w.Memo1->lineStart(line + 1) - 1;
        w.Memo1->insert(end, QStringLiteral("\nz"));
        w.Memo1->replace(end, end + 2, QString());
    }
    QCOMPARE(w.Memo1->text(), text);
    QVERIFY(w.modified());
    QVERIFY(w.Save1Click());
    QCOMPARE(readAll(name), bytes);
}

// Files larger than the pieces a save is written in, with pieces ending inside lines, breaks and
// characters: the same bytes come back.
void FilesTest::largeFilesRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // 14 bytes of 13 characters, 40,000 times: 560,000 bytes, with letters of two bytes and breaks
    // of two bytes for the ends of pieces to fall into.
    QTest::newRow("UTF-8, CR LF") << QByteArray("<p>caf\xc3\xa9</p>\r\n").repeated(40000)
                                  << QStringLiteral("<p>caf\u00e9</p>\n").repeated(40000);
    QTest::newRow("UTF-8, mixed breaks, BOM")
        << QByteArray("\xef\xbb\xbf") + QByteArray("a\r\nb\r\n\xc3\xa9\n").repeated(60000)
        << QStringLiteral("a\nb\n\u00e9\n").repeated(60000);
    QTest::newRow("Windows-1252, mixed breaks")
        << QByteArray("caf\xe9\r\n\x80\rb\r\n").repeated(50000)
        << QStringLiteral("caf\u00e9\n\u20ac\nb\n").repeated(50000);
    // Characters beyond ASCII are rare here and 300,000 plain ones lie between them, so whole
    // pieces contain nothing to convert and others just one character.
    QTest::newRow("Windows-1252, runs longer than a piece")
        << QByteArray(300000, 'x') + "\xe9" + QByteArray(300000, 'y') + "\x80\r\n"
        << QString(300000, u'x') + QChar(0xE9) + QString(300000, u'y') + QStringLiteral("\u20ac\n");
    QTest::newRow("a line longer than a piece, no final break")
        << QByteArray("<p>\r\n") + QByteArray(700000, 'x') + QByteArray("\r\n</p>")
        << QStringLiteral("<p>\n") + QString(700000, u'x') + QStringLiteral("\n</p>");
}

void FilesTest::largeFilesRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString name = path("large.htm");
    writeAll(name, bytes);
    TEditForm w(&host);
    QVERIFY(w.Open(name));
    // Checked before saving, so that a fault in reading is not hidden by an equal one in writing.
    QCOMPARE(w.Memo1->text(), text);
    QVERIFY(w.Save1Click());
    QVERIFY(readAll(name) == bytes);
}

void FilesTest::typedLinesTakeUsualBreak_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line"); // "\nnew" is typed at this line's end
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("LF file") << QByteArray("a\nb\n") << 0 << QByteArray("a\nnew\nb\n");
    // Return after b splits that line. The new break, after b, is the file's usual LF; the CR LF
    // that ended b moves on with the rest of the line and now ends "new".
    QTest::newRow("new line after a CR LF line of an LF file")
        << QByteArray("a\nb\r\nc\n") << 1 << QByteArray("a\nb\nnew\r\nc\n");
    // The same with the kinds exchanged: the new break is CR LF, and the lone CR ends up after
    // "new".
    QTest::newRow("new line after a CR line of a CR LF file")
        << QByteArray("a\r\nb\rc\r\n") << 1 << QByteArray("a\r\nb\r\nnew\rc\r\n");
    // b had no break and gets the usual LF, while "new" becomes the open last line.
    QTest::newRow("open last line: the new line takes the usual break, the last stays open")
        << QByteArray("a\nb") << 1 << QByteArray("a\nb\nnew");
}

void FilesTest::typedLinesTakeUsualBreak()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QByteArray, after);
    const QString name = path("typed.htm");
    writeAll(name, bytes);
    TEditForm w(&host);
    QVERIFY(w.Open(name));
    // lineEnd puts the caret before the line's own break, so Return adds a break in front of it.
    // Real keys are used because it is the typed break whose kind is tested.
    w.Memo1->setCaret(lineEnd(*w.Memo1, line));
    QTest::keyClick(w.Memo1->editorWidget(), Qt::Key_Return);
    QTest::keyClicks(w.Memo1->editorWidget(), QStringLiteral("new"));
    QVERIFY(w.Save1Click());
    QCOMPARE(readAll(name), after);
}

void FilesTest::undoneEditsKeepBreaks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");     // the keys go to this line's end
    QTest::addColumn<QString>("keys"); // typed; "\n" is Return
    QTest::newRow("LF file, a letter") << QByteArray("a\nb\n") << 0 << QStringLiteral("x");
    QTest::newRow("LF file, a new line") << QByteArray("a\nb\n") << 0 << QStringLiteral("\nx");
    // Return at the end of b puts a new break before the lone CR. Undo must take out the new one
    // and leave the CR as a CR.
    QTest::newRow("mixed file, a new line after the CR line")
        << QByteArray("a\nb\rc\r\nd\n") << 1 << QStringLiteral("\nx");
    QTest::newRow("LF file without a final break")
        << QByteArray("a\nb") << 1 << QStringLiteral("\nx");
}

void FilesTest::undoneEditsKeepBreaks()
{
    // Edits undone back to the text as read: Save writes the file's own bytes again.
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, keys);
    const QString name = path("undone.htm");
    writeAll(name, bytes);
    TEditForm w(&host);
    QVERIFY(w.Open(name));
    w.Memo1->setCaret(lineEnd(*w.Memo1, line));
    for (const QChar c : keys) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(w.Memo1->editorWidget(), Qt::Key_Return);
        else
            QTest::keyClicks(w.Memo1->editorWidget(), QString(c));
    }
    QVERIFY(w.modified());
    // Goes back as far as it can, since a few keys may make one undo step or several. The window
    // has to count as unmodified at the end, which ties its state to the text as read.
    while (w.Memo1->canUndo())
        w.Memo1->undo();
    QVERIFY(!w.modified());
    QVERIFY(w.Save1Click());
    QCOMPARE(readAll(name), bytes);
}

// The selected lines count from 0 in the six-line page built by the test: 0 is <body>, 1 to 4 are
// "one" to "four".
void FilesTest::listsSameOnLfAndCrLf_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<int>("firstLine"); // the lines selected, whole
    QTest::addColumn<int>("lastLine");
    QTest::newRow("ordered list over three lines") << "ItemOlClick" << 1 << 3;
    QTest::newRow("ordered list over one line") << "ItemOlClick" << 2 << 2;
    QTest::newRow("item over three lines") << "ItemLiClick" << 1 << 3;
    QTest::newRow("item over the last lines") << "ItemLiClick" << 3 << 4;
}

void FilesTest::listsSameOnLfAndCrLf()
{
    // The list and item commands count a line break as two characters: an LF document gets the
    // markup a CR LF document gets.
    QFETCH(QString, handler);
    QFETCH(int, firstLine);
    QFETCH(int, lastLine);
    // The list command takes its dialog from this slot, so there has to be one before the command
    // runs.
    if (!formSlot<TOrdListDlg>()) formSlot<TOrdListDlg>() = new TOrdListDlg;
    // Accepts each dialog without showing it, with the values it has; both documents therefore get
    // the same settings.
    seam::setModalHandler([](QDialog&) { return int(mrOk); });
    const QByteArray lf("<body>\none\ntwo\nthree\nfour\n</body>\n");
    QByteArray saved[2];
    for (int crlf = 0; crlf < 2; ++crlf) {
        const QString name = path(crlf ? "crlf.htm" : "lf.htm");
        writeAll(name, crlf ? QByteArray(lf).replace("\n", "\r\n") : lf);
        TEditForm w(&host);
        QVERIFY(w.Open(name));
        // Ends at the start of the line after the last one, so the selection includes the last
        // line's break, as when whole lines are picked.
        w.Memo1->setSelection(w.Memo1->lineStart(firstLine), w.Memo1->lineStart(lastLine + 1));
        w.run(command(QLatin1StringView(handler.toLatin1())));
        QVERIFY(w.modified());
        QVERIFY(w.Save1Click());
        saved[crlf] = readAll(name);
    }
    // Taken out again, or the tests that follow would have their dialogs accepted unseen.
    seam::setModalHandler(nullptr);
    QVERIFY(!saved[0].contains('\r'));
    // With its breaks turned into CR LF, the LF result has to equal the other exactly. The last
    // check makes sure that the command did something, since two untouched files would pass as
    // well.
    QCOMPARE(saved[1], QByteArray(saved[0]).replace("\n", "\r\n"));
    QVERIFY(saved[0] != lf);
}

void FilesTest::referencesAreCounted()
{
    // Characters the page's charset cannot hold are written as references, and the status bar
    // says how many, once per save.
    const QString name = path("refs.htm");
    writeAll(name, "<meta charset=windows-1252>\n<p>x</p>\n");
    TEditForm w(&host);
    QVERIFY(w.Open(name));
    // Omega is &#937;, the arrow &#8594; and the emoji &#128512;. The emoji is two QChars but one
    // character, and the last letter exists in Windows-1252 as \xe9, so the count is 3.
    typeAtEnd(w, QStringLiteral("\u03a9\u2192\U0001F600\u00e9"));
    QVERIFY(w.Save1Click());
    QCOMPARE(readAll(name),
             QByteArray("<meta charset=windows-1252>\n<p>x</p>\n&#937;&#8594;&#128512;\xe9\n"));
    QCOMPARE(w.StatusBarPanel->text(), QStringLiteral("3 characters written as references"));
    // Overwritten so that the message found after the second save cannot be the one left by the
    // first.
    w.StatusBarPanel->setText(QStringLiteral("Structured"));
    typeAtEnd(w, QStringLiteral("\n"));
    QVERIFY(w.Save1Click());
    // Still 3, not 6: the memo goes on holding the characters themselves, and the second save
    // counts them anew.
    QCOMPARE(w.StatusBarPanel->text(), QStringLiteral("3 characters written as references"));
}

void FilesTest::reopenWithEncoding()
{
    const QString name = path("reopen.htm");
    // \xc3\xa9 is valid UTF-8, but a lone \x80 is not, so the file as a whole is read as
    // Windows-1252. The byte also reads differently in each of the three encodings tried below.
    const QByteArray bytes("caf\xc3\xa9 \x80\n");
    writeAll(name, bytes);
    TEditForm w(&host);
    QVERIFY(w.Open(name));
    QCOMPARE(w.encoding(), TextEncoding::Windows1252); // not valid UTF-8
    // A change is not thrown away without asking.
    typeAtEnd(w, QStringLiteral("x"));
    QStringList asked;
    int reopenDefault = 0;
    seam::setOkCancelHandler([&](const QString&, const QString& text, seam::BoxIcon, int def) {
        asked << text;
        reopenDefault = def;
        return int(mrCancel);
    });
    w.reopenWithEncoding(TextEncoding::Latin1);
    QCOMPARE(asked.size(), 1);
    // The default button is Cancel, so a stray Enter does not throw away the author's text.
    QCOMPARE(reopenDefault, int(mrCancel)); // Enter keeps the changes
    QVERIFY(w.Memo1->text().endsWith(QStringLiteral("x")));
    seam::setOkCancelHandler(nullptr);
    // The x is given up here, so that reopening below has no changes to ask about.
    w.Memo1->setModified(false);
    // One file, three readings: the last byte is U+0080 in Latin-1, the euro sign in Windows-1252,
    // and the replacement character in UTF-8, where the two bytes before it make one letter.
    const struct {
        TextEncoding encoding;
        QString text;
    } cases[] = {{TextEncoding::Latin1, QStringLiteral("caf\u00c3\u00a9 \u0080\n")},
                 {TextEncoding::Windows1252, QStringLiteral("caf\u00c3\u00a9 \u20ac\n")},
                 {TextEncoding::Utf8, QStringLiteral("caf\u00e9 \ufffd\n")}};
    for (const auto& c : cases) {
        w.reopenWithEncoding(c.encoding);
        QCOMPARE(w.Memo1->text(), c.text);
        QCOMPARE(w.encoding(), c.encoding);
        // Unedited, the file keeps its bytes, also the one UTF-8 could not read.
        QVERIFY(w.Save1Click());
        QCOMPARE(readAll(name), bytes);
    }
    // Saved unedited once more: still the file's own bytes.
    QVERIFY(w.Save1Click());
    QCOMPARE(readAll(name), bytes);
    // Edited, the text is written as read, once the author has agreed to lose the byte UTF-8
    // could not read; Cancel writes nothing.
    typeAtEnd(w, QStringLiteral("x"));
    QList<int> defaults;
    int answer = mrCancel;
    seam::setOkCancelHandler([&](const QString&, const QString& text, seam::BoxIcon, int def) {
        asked << text;
        defaults << def;
        return answer;
    });
    QVERIFY(!w.Save1Click());
    // Refusing the question is the author's choice, not a failed save.
    QVERIFY(!w.lastSaveFailed());
    QCOMPARE(readAll(name), bytes);
    QVERIFY(w.modified());
    answer = mrOk;
    QVERIFY(w.Save1Click());
    seam::setOkCancelHandler(nullptr);
    // \xef\xbf\xbd is U+FFFD in UTF-8: the unreadable byte is now lost for good, which is why the
    // question comes first.
    QCOMPARE(readAll(name), QByteArray("caf\xc3\xa9 \xef\xbf\xbd\nx\n"));
    // The first question was about reopening and is skipped; the refused and the accepted save
    // asked the same thing.
    QCOMPARE(asked.mid(1), QStringList(2, QStringLiteral("1 character could not be read as UTF-8 "
                                                         "and will be written as U+FFFD. Save "
                                                         "the page?")));
    QCOMPARE(defaults, (QList<int>{mrCancel, mrCancel}));
    // Written so, the text has nothing more to lose.
    typeAtEnd(w, QStringLiteral("y"));
    QVERIFY(w.Save1Click());
    // One question for reopening and two for saving. The next save must add none, because the file
    // now contains U+FFFD as a proper character.
    QCOMPARE(asked.size(), 3);
}

void FilesTest::convertLineEndsIsOneUndoStep()
{
    const QString name = path("convert.htm");
    const QByteArray bytes("a\nb\r\nc\n");
    writeAll(name, bytes);
    TEditForm w(&host);
    QVERIFY(w.Open(name));
    w.convertLineEnds(LineEnd::CrLf);
    // The memo's text is the same as before, but the bytes to be written are not, so the window
    // has to count as changed.
    QVERIFY(w.modified());
    QCOMPARE(w.Memo1->lineEnd(), LineEnd::CrLf);
    QVERIFY(w.Save1Click());
    QCOMPARE(readAll(name), QByteArray("a\r\nb\r\nc\r\n"));
    w.Memo1->undo();
    QVERIFY(w.modified());
    // Undo brings back the kind of each line's break, not one kind for all: two LF and one CR LF,
    // so LF is the usual one again and the mixed file is written as it was.
    QCOMPARE(w.Memo1->lineEnd(), LineEnd::Lf);
    QVERIFY(w.Save1Click());
    QCOMPARE(readAll(name), bytes);
}

void FilesTest::openFaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // in the message
    QTest::newRow("named pipe") << QStringLiteral("pipe") << QStringLiteral("named pipe");
    QTest::newRow("endless device") << QStringLiteral("/dev/zero") << QStringLiteral("device");
    QTest::newRow("larger than a document may be")
        << QStringLiteral("huge") << QStringLiteral("too large");
}

// Each is refused at once with its reason, and the window goes on working.
void FilesTest::openFaults()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir d;
    QString name = d.filePath(kind);
    if (kind == QLatin1String("pipe")) {
        // Nothing writes to this pipe, so a plain open for reading would wait for ever; the kind
        // of file has to be looked at first.
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    } else if (kind == QLatin1String("huge")) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte over the largest size allowed. The check has to go by the size, before any
        // reading.
        QVERIFY(f.resize(kLargestTextFile + 1)); // sparse: nothing is written
    } else {
        name = kind;
    }
    test::SeamScript script;
    script.install();
    TEditForm w(&host);
    QVERIFY(!w.Open(name));
    QCOMPARE(script.messages.size(), 1);
    QVERIFY2(script.messages.first().contains(name) && script.messages.first().contains(reason),
             qPrintable(script.messages.first()));
    QCOMPARE(w.caption(), QStringLiteral("NONAME"));
    // Shows that the refusal left a window that can still be typed in.
    typeAtEnd(w, QStringLiteral("still working"));
    QVERIFY(w.Memo1->text().endsWith(QStringLiteral("still working")));
}

void FilesTest::saveFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("the only other name is the .BAK") << QStringLiteral("bak link");
    QTest::newRow("temporary files of killed saves") << QStringLiteral("stale");
    QTest::newRow("file size limit") << QStringLiteral("size limit");
    QTest::newRow("export to a named pipe nobody reads") << QStringLiteral("pipe");
}

// One page is opened and edited for all rows; each branch then brings about its own trouble and
// checks what is left on disk.
void FilesTest::saveFaults()
{
    QFETCH(QString, fault);
    QTemporaryDir d;
    const QString name = d.filePath(QStringLiteral("page.htm"));
    const QString bak = d.filePath(QStringLiteral("page.BAK"));
    writeAll(name, "old\r\n");
    TEditForm w(&host);
    QVERIFY(w.Open(name));
    typeAtEnd(w, QStringLiteral("new"));
    const QByteArray saved("old\r\nnew\r\n");

    if (fault == QLatin1String("bak link")) {
        // What a save killed between making the backup's name and the rename leaves.
        QCOMPARE(::link(QFile::encodeName(name).constData(), QFile::encodeName(bak).constData()),
                 0);
        // Two names share the page's bytes here, which looks like the hard-link case. Saved in
        // place, the .BAK would change along with the page, so the save has to see that the other
        // name is its own backup and put a new file, with a new inode, under page.htm.
        const ino_t before = inode(name);
        QVERIFY(w.Save1Click());
        QCOMPARE(readAll(name), saved);
        QCOMPARE(readAll(bak), QByteArray("old\r\n"));
        QVERIFY(inode(name) != before); // the normal way, not over the shared bytes
    } else if (fault == QLatin1String("stale")) {
        // Left-over names end in six characters, as this one and the next do. The third has seven,
        // so it is not one of the program's own and has to stay, whatever is in it.
        const QString stale = d.filePath(QStringLiteral(".page.htm.vek-save-Ab12Cd"));
        const QString running = d.filePath(QStringLiteral(".page.htm.vek-save-Zz98Yy"));
        const QString other = d.filePath(QStringLiteral(".page.htm.vek-save-notours"));
        writeAll(stale, "half a save");
        writeAll(running, "a save still running");
        writeAll(other, "someone else's");
        // A save in progress holds its file locked; that one stays.
        const int fd = ::open(QFile::encodeName(running).constData(), O_RDONLY);
        // flock belongs to the opened file, not to the process, so the save meets this lock as it
        // would one held by another program, although both run in the same process here.
        QCOMPARE(::flock(fd, LOCK_EX), 0);
        QVERIFY(w.Save1Click());
        ::close(fd);
        QCOMPARE(entries(d.path()), QStringLiteral(".page.htm.vek-save-Zz98Yy "
                                                   ".page.htm.vek-save-notours page.BAK page.htm"));
    } else if (fault == QLatin1String("pipe")) {
        const QString pipe = d.filePath(QStringLiteral("pipe"));
        // With no reader, a plain open for writing would wait for ever; the export has to come
        // back with a message naming the pipe.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        test::SeamScript script;
        script.install();
        script.fileNames.push_back(pipe);
        // Export writes the selection only, so without one there would be nothing to write.
        w.Memo1->selectAll();
        w.Export1Click();
        QCOMPARE(script.messages.size(), 1);
        QVERIFY2(script.messages.first().contains(pipe), qPrintable(script.messages.first()));
    } else {
        // In a child with a limit of 4 bytes: the save fails with its message, the window stays
        // modified, and the child lives on to say so.
        test::SeamScript script;
        script.install();
        int status = 0;
        const QByteArray report = inChild(
            [&] {
                // Even the old 5 bytes are over this limit. SIGXFSZ is not ignored here as it is
                // in saveInReadOnlyFolder, so surviving it is part of what is tested.
                const rlimit limit{4, 4};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                const bool ok = w.Save1Click();
                return QByteArray(ok ? "saved|" : "failed|") + (w.modified() ? "modified|" : "|") +
                       script.messages.value(0).toUtf8();
            },
            &status);
        // A child ended by the signal sends no report; the message then gives the signal's number
        // instead of an empty comparison.
        QVERIFY2(WIFEXITED(status),
                 qPrintable(QStringLiteral("ended by signal %1")
                                .arg(WIFSIGNALED(status) ? WTERMSIG(status) : 0)));
        const QList<QByteArray> parts = report.split('|');
        QCOMPARE(parts.value(0), QByteArray("failed"));
        QCOMPARE(parts.value(1), QByteArray("modified"));
        QVERIFY2(report.contains("page.htm: File too large"), report.constData());
        // Neither the half-written temporary file nor a .BAK may be left after the failure.
        QCOMPARE(entries(d.path()), QStringLiteral("page.htm"));
        QCOMPARE(readAll(name), QByteArray("old\r\n"));
    }
}

void FilesTest::killedSavesLoseNothing_data()
{
    QTest::addColumn<bool>("hardLink"); // the document has a second name: saved in place
    QTest::newRow("one name") << false;
    QTest::newRow("a second hard link") << true;
}

// Saves killed at every moment of their work: the document holds one whole version (once the
// copy over a shared document that outlives its save is done), the .BAK is there after the first
// save, and the next save leaves no temporary file. VEK_SAVE_KILLS and VEK_SAVE_KILL_MB make the
// run longer (200 kills of a 50 MB document).
void FilesTest::killedSavesLoseNothing()
{
    QFETCH(bool, hardLink);
    const int kills = qEnvironmentVariableIntValue("VEK_SAVE_KILLS") > 0
                          ? qEnvironmentVariableIntValue("VEK_SAVE_KILLS")
                          : 24;
    const int megabytes = qEnvironmentVariableIntValue("VEK_SAVE_KILL_MB") > 0
                              ? qEnvironmentVariableIntValue("VEK_SAVE_KILL_MB")
                              : 4;
    QTemporaryDir d;
    const QString name = d.filePath(QStringLiteral("big.htm"));
    const QString bak = d.filePath(QStringLiteral("big.BAK"));
    // The versions differ in their letter and by 4,096 bytes in length: for 4 MB, 4,194,304 of a
    // against 4,198,400 of b. A file cut short, or made of parts of both, therefore equals
    // neither.
    const QByteArray versions[2] = {QByteArray(megabytes << 20, 'a'),
                                    QByteArray((megabytes << 20) + 4096, 'b')};
    writeAll(name, versions[1]);
    const QString other = d.filePath(QStringLiteral("other name.htm"));
    if (hardLink)
        QCOMPARE(::link(QFile::encodeName(name).constData(), QFile::encodeName(other).constData()),
                 0);
    // Whether a save's temporary file is still held by the one writing it.
    const auto saveRunning = [&] {
        const QStringList temps = QDir(d.path()).entryList({QStringLiteral(".big.htm.vek-save-*")},
                                                           QDir::Files | QDir::Hidden);
        for (const QString& t : temps) {
            const int fd = ::open(QFile::encodeName(d.filePath(t)).constData(), O_RDONLY);
            // LOCK_NB makes a refusal come at once instead of waiting. A lock that is granted
            // means that nobody holds the file, and closing it gives the lock back.
            const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            if (fd >= 0) ::close(fd);
            if (held) return true;
        }
        return false;
    };
    QString error;
    QElapsedTimer clock;
    clock.start();
    QVERIFY2(saveWithBackup(name, versions[0], &error), qPrintable(error));
    // In microseconds, for usleep, and at least 1, because the random number below needs an upper
    // bound above zero.
    const qint64 oneSave = std::max<qint64>(1, clock.nsecsElapsed() / 1000);
    QCOMPARE(readAll(bak), versions[1]);
    int versionsSeen[2] = {0, 0};
    for (int k = 0; k < kills; ++k) {
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            // Saves the two versions in turn until it is killed; the loop has no other end.
            for (int i = 0;; ++i) {
                (void)!::write(ready[1], "s", 1);
                saveWithBackup(name, versions[i % 2], nullptr);
            }
        }
        ::close(ready[1]);
        // Killed somewhere in its first or second save: the moment only chooses which step.
        char c;
        // Waits for the child's first sign, so that the delay is counted from its first save and
        // not from the fork. With one save taking 20 ms, the kill falls between 0 and 40 ms.
        QCOMPARE(::read(ready[0], &c, 1), ssize_t(1));
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(2 * oneSave)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(ready[0]);
        // The copy over a document with two names may go on after the kill. Reading before it is
        // done could find a half-written file, so the lock on the temporary file has to be free
        // first.
        QTRY_VERIFY_WITH_TIMEOUT(!saveRunning(), 60000);
        const QByteArray now = readAll(name);
        QVERIFY2(now == versions[0] || now == versions[1],
                 qPrintable(
                     QStringLiteral("kill %1: the document has %2 bytes").arg(k).arg(now.size())));
        // The comparison gives 0 or 1 and so picks the counter of the version found.
        ++versionsSeen[now == versions[1]];
        // The backup too has to be whole: a kill between two steps must not leave it missing or
        // cut short.
        const QByteArray backup = readAll(bak);
        QVERIFY2(
            backup == versions[0] || backup == versions[1],
            qPrintable(QStringLiteral("kill %1: the .BAK has %2 bytes").arg(k).arg(backup.size())));
    }
    // One save that is not disturbed has to clear away what the killed ones left; after it the
    // folder is compared name by name.
    QVERIFY2(saveWithBackup(name, versions[0], &error), qPrintable(error));
    QCOMPARE(entries(d.path()), hardLink ? QStringLiteral("big.BAK big.htm other name.htm")
                                         : QStringLiteral("big.BAK big.htm"));
    // Both names still lead to the same file after all the kills, so no save has replaced the
    // document under one of them.
    if (hardLink) QCOMPARE(inode(other), inode(name));
    qInfo("%d kills: the document held the first version %d times, the second %d times", kills,
          versionsSeen[0], versionsSeen[1]);
}

void FilesTest::changedElsewhere_data()
{
    QTest::addColumn<bool>("edited");    // unsaved changes in the window
    QTest::addColumn<QString>("change"); // what the other program does
    QTest::addColumn<int>("answer");     // to the question, 0: none is asked, -1: Enter on the box
    QTest::addColumn<bool>("reloaded");
    QTest::newRow("no change: nothing") << false << QStringLiteral("none") << 0 << false;
    QTest::newRow("rewritten, no unsaved changes: read again")
        << false << QStringLiteral("write") << 0 << true;
    // These lines differ from the old ones only in upper and lower case, so the size is the same
    // and cannot show the change; the name leads to a new file, though.
    QTest::newRow("replaced by rename, same size: read again")
        << false << QStringLiteral("rename") << 0 << true;
    QTest::newRow("unsaved changes, Yes: theirs")
        << true << QStringLiteral("write") << int(mrYes) << true;
    QTest::newRow("unsaved changes, No: mine, and Save asks")
        << true << QStringLiteral("write") << int(mrNo) << false;
    QTest::newRow("unsaved changes, Enter: mine") << true << QStringLiteral("write") << -1 << false;
    QTest::newRow("saved from another window, no unsaved changes: read again")
        << false << QStringLiteral("other window") << 0 << true;
    QTest::newRow("saved from another window, unsaved changes, No: mine")
        << true << QStringLiteral("other window") << int(mrNo) << false;
    QTest::newRow("deleted: said so, Save writes it again")
        << false << QStringLiteral("delete") << 0 << false;
}

// Changes the file behind an open window, brings the window to the front by calling FormActivate,
// and checks what was asked, which text the window holds and what the next Save does. The rows
// with a kept text go on to a Save that has to ask before it writes over the other version.
void FilesTest::changedElsewhere()
{
    QFETCH(bool, edited);
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(bool, reloaded);
    QTemporaryDir d;
    const QString name = d.filePath(QStringLiteral("page.htm"));
    writeAll(name, "one\r\ntwo lines\r\nthree\r\n");
    TEditForm w(&host);
    QVERIFY(w.Open(name));
    w.Memo1->setCaret(w.Memo1->lineStart(1) + 5);
    if (edited) typeAtEnd(w, QStringLiteral("mine"));
    const QString before = w.Memo1->text();
    // What a save of the window's text writes.
    const QByteArray mine =
        (before.endsWith(QLatin1Char('\n')) ? before : before + QLatin1Char('\n'))
            .toUtf8()
            .replace("\n", "\r\n");
    // The plain rewrite uses LF, so reading it also changes the usual break; the others keep CR
    // LF. In the rows without a change or with a deleted file this value is not written to disk.
    const QByteArray theirs = change == QLatin1String("rename")
                                  ? QByteArray("ONE\r\nTWO LINES\r\nTHREE\r\n")
                              : change == QLatin1String("write") ? QByteArray("1\n2\n")
                                                                 : QByteArray("1\r\n2\r\n");
    // A second window of this program on the same file.
    TEditForm other(&host);
    if (change == QLatin1String("other window")) {
        QVERIFY(other.Open(name));
        other.Memo1->selectAll();
        // The text typed here has LF, but the file comes out with CR LF, as the window writes the
        // breaks of the document it opened.
        other.Memo1->replaceSelection(QStringLiteral("1\n2\n"));
        QVERIFY(other.Save1Click());
        QCOMPARE(readAll(name), theirs);
    } else if (change == QLatin1String("write")) {
        writeAll(name, theirs);
    } else if (change == QLatin1String("rename")) {
        writeAll(d.filePath(QStringLiteral("new")), theirs);
        QVERIFY(::rename(QFile::encodeName(d.filePath(QStringLiteral("new"))).constData(),
                         QFile::encodeName(name).constData()) == 0);
    } else if (change == QLatin1String("delete")) {
        QVERIFY(QFile::remove(name));
    }
    test::SeamScript script;
    script.install();
    if (answer > 0) script.answers.push_back(answer);
    if (answer < 0)
        seam::setModalHandler([&](QDialog& d) {
            // Shows the real box and presses Return in it, so the result depends on which button
            // is the default: it has to be the one that keeps the author's text.
            script.questions << qobject_cast<TMessageDialog*>(&d)->MsgLabel->text();
            d.show();
            QTest::keyClick(&d, Qt::Key_Return);
            return d.result();
        });
    w.FormActivate();
    // Puts the script's own handlers back in place of the key press, because the saves at the end
    // are answered from its queue.
    script.install();
    QCOMPARE(script.questions.size(), answer ? 1 : 0);
    // Who changed the file is said: another window of this program, or another program.
    const QString said = script.questions.value(0) + w.StatusBarPanel->text();
    QCOMPARE(said.contains(QStringLiteral("saved from another window of Vek")),
             change == QLatin1String("other window"));
    if (edited && !reloaded) {
        // The status bar tells that the text on screen is not the file's.
        QVERIFY2(w.StatusBarPanel->text().contains(
                     change == QLatin1String("write")
                         ? QStringLiteral("page.htm changed on disk and was not read")
                         : QStringLiteral("page.htm was saved from another window of Vek and "
                                          "was not read")),
                 qPrintable(w.StatusBarPanel->text()));
        QVERIFY(!w.StatusBarPanel->text().contains(QStringLiteral("read again")));
    }
    if (reloaded) {
        QCOMPARE(w.Memo1->text(), QString::fromLatin1(theirs).remove(QLatin1Char('\r')));
        QVERIFY(!w.modified());
        QVERIFY2(w.StatusBarPanel->text().contains(QStringLiteral("page.htm")),
                 qPrintable(w.StatusBarPanel->text()));
        // The caret stays on its line, as near its column as the line allows.
        QCOMPARE(w.Memo1->lineAt(w.Memo1->caret()), 1);
        QCOMPARE(w.Memo1->caret() - w.Memo1->lineStart(1),
                 std::min(5, int(w.Memo1->lineText(1).size())));
        // This holds for the rewritten file alone, the one row that is both edited and reloaded;
        // hence LF after the reload and CR LF after Undo.
        if (edited) {
            // The reload is one undo step: Undo brings back the text and its breaks as they were.
            QCOMPARE(w.Memo1->lineEnd(), LineEnd::Lf);
            w.Memo1->undo();
            QCOMPARE(w.Memo1->text(), before);
            QCOMPARE(w.Memo1->lineEnd(), LineEnd::CrLf);
            QVERIFY(w.modified());
            w.Memo1->redo();
            QCOMPARE(w.Memo1->text(), QString::fromLatin1(theirs).remove(QLatin1Char('\r')));
            QCOMPARE(w.Memo1->lineEnd(), LineEnd::Lf);
            // Redo comes back to the text that matches the file, so there is nothing to save any
            // more.
            QVERIFY(!w.modified());
        }
    } else {
        QCOMPARE(w.Memo1->text(), before);
    }
    // Coming to the front again asks or says nothing more.
    w.FormActivate();
    QCOMPARE(script.questions.size(), answer ? 1 : 0);
    if (change == QLatin1String("delete")) {
        QCOMPARE(script.messages.size(), 1);
        QVERIFY2(script.messages.first().contains(QStringLiteral("deleted")),
                 qPrintable(script.messages.first()));
        QVERIFY(w.modified()); // closing asks: the text is nowhere else now
        QVERIFY(w.Save1Click());
        QCOMPARE(readAll(name), mine);
    } else {
        QVERIFY(script.messages.isEmpty());
    }
    if (answer == mrNo || answer < 0) {
        // Save asks before writing over the other version: No keeps theirs, Yes writes mine.
        script.answers = {mrNo, mrYes};
        QVERIFY(!w.Save1Click());
        QCOMPARE(readAll(name), theirs);
        QCOMPARE(script.questions.value(1).contains(QStringLiteral("another window of Vek")),
                 change == QLatin1String("other window"));
        QVERIFY(w.Save1Click());
        // One question on coming to the front, one for the refused save and one for the accepted
        // one.
        QCOMPARE(script.questions.size(), 3);
        QCOMPARE(readAll(name), mine);
    }
}

QTEST_MAIN(FilesTest)
#include "test_files.moc"
