// The document window as a document: open, save with backup, Save As, read-only files, the close
// question, import and export, and saves that fail.

#include "common/Fixtures.h"
#include "common/SeamScript.h"
#include "editor/DocumentFile.h"
#include "editor/DocumentHost.h"
#include "editor/EditForm.h"
#include "platform/Forms.h"
#include "platform/Memo.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vek;

namespace
{

using Host = test::FakeHost;
using test::readAll;

void writeAll(const QString& path, const QByteArray& bytes)
{
    QVERIFY(test::writeAll(path, bytes));
}
void typeAtEnd(TEditForm& w, const QString& text)
{
    w.Memo1->insert(w.Memo1->length(), text);
}

} // namespace

class FilesTest : public QObject
{
    Q_OBJECT
    Host host;
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

private Q_SLOTS:
    void initTestCase() { formSlot<TMessageDialog>() = new TMessageDialog; }
    void cleanupTestCase()
    {
        delete formSlot<TMessageDialog>();
        formSlot<TMessageDialog>() = nullptr;
    }
    void newWindow();
    void openFile();
    void openFailureKeepsFileSafe_data();
    void openFailureKeepsFileSafe();
    void longestLineOpens();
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
};

void FilesTest::newWindow()
{
    TEditForm w(&host);
    QCOMPARE(w.caption(), QStringLiteral("NONAME"));
    QCOMPARE(w.Memo1->text(),
             QStringLiteral("<html>\n<title></title>\n<body>\n\n\n\n</body>\n</html>\n"));
    QVERIFY(!w.modified());
    QCOMPARE(w.Memo1->caret(), 0);
    QCOMPARE(w.StatusBarPanel->text(), QStringLiteral("Structured"));
    QVERIFY(w.FileName.isEmpty());
    // Tab puts a tab into the text instead of moving the focus.
    w.Memo1->setSelection(1, 3);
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
    QCOMPARE(w.Memo1->text(), QStringLiteral("<p>one\ntwo\n"));
    QCOMPARE(w.Memo1->caret(), 0);
    QVERIFY(!w.modified());

    // The top of the document is in view, also when a long line brings a horizontal scroll bar.
    writeAll(path("wide.htm"), "<html>\r\n<!-- " + QByteArray(3000, '=') + " -->\r\n<body>\r\n");
    TEditForm wide(&host);
    QVERIFY(wide.Open(path("wide.htm")));
    QVERIFY(wide.Memo1->caretInView());
}

void FilesTest::longestLineOpens()
{
    // The limit counts characters, not bytes: this line has twice as many bytes.
    const QByteArray line = QByteArray(TEditForm::kLongestLine, 'x').replace("x", "\xc3\xa9");
    writeAll(path("long.htm"), line + "\r\n");
    TEditForm w(&host);
    QVERIFY(w.Open(path("long.htm")));
    QCOMPARE(w.Memo1->length(), int(TEditForm::kLongestLine) + 1);
    QCOMPARE(w.Memo1->lineText(0), QString(TEditForm::kLongestLine, QChar(0xE9)));
}

void FilesTest::openFailureKeepsFileSafe_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the file does not exist
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("nul bytes") << QByteArray("GIF89a\0\0\x01", 9);
    QTest::newRow("a line too long to show")
        << QByteArray(TEditForm::kLongestLine + 1, 'x') + "\r\n";
    QTest::newRow("a line too long to show, beyond ASCII")
        << QByteArray("<p>") +
               QByteArray(TEditForm::kLongestLine - 2, 'x').replace("x", "\xc3\xa9") + "\r\n";
}

void FilesTest::openFailureKeepsFileSafe()
{
    QFETCH(QByteArray, content);
    const QString name = path("bad.htm");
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
    QCOMPARE(vek::backupName(name), backup);
}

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
    typeAtEnd(w, QStringLiteral("third"));
    QVERIFY(w.Save1Click());
    QCOMPARE(readAll(name), QByteArray("first\r\nsecond\r\nthird\r\n"));
    QCOMPARE(readAll(path("keep.BAK")), QByteArray("first\r\nsecond\r\n"));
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

    const QString name = path("dir.with.dot/NEWPAGE");
    QDir().mkpath(path("dir.with.dot"));
    script.fileNames.push_back(name);
    QVERIFY(w.SaveAs1Click());
    QCOMPARE(w.caption(), QStringLiteral("NEWPAGE"));
    QVERIFY(!w.modified());
    QVERIFY(readAll(name).endsWith("</html>\r\nx\r\n"));
    // A second Save As proposes the current name.
    script.fileNames.push_back(QString());
    w.SaveAs1Click();
    QCOMPARE(script.proposedNames.value(2), name);
}

void FilesTest::readOnlyFileGoesToSaveAs()
{
    const QString name = path("ro.htm");
    writeAll(name, "old\r\n");
    TEditForm w(&host);
    QVERIFY(w.Open(name));
    QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    typeAtEnd(w, QStringLiteral("new"));
    test::SeamScript script;
    script.install();
    script.fileNames.push_back(path("copy.htm"));
    QVERIFY(w.Save1Click());
    QCOMPARE(script.messages.value(0).section(QLatin1Char('|'), 1),
             QStringLiteral("ro.htm is read-only."));
    QCOMPARE(script.fileDialogTitles.size(), 1);
    QCOMPARE(readAll(name), QByteArray("old\r\n"));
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
        QVERIFY(QDir().mkpath(d.filePath(QStringLiteral("real/page.BAK/inside"))));
    }
    const uid_t owner = ::geteuid() == 0 ? 65534 : ::geteuid();
    if (kind == QLatin1String("mode")) {
        QCOMPARE(::chown(QFile::encodeName(real).constData(), owner, gid_t(-1)), 0);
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
        QCOMPARE(a.st_ino, b.st_ino);
    }
    if (kind == QLatin1String("mode")) {
        struct stat st {
        };
        QCOMPARE(::stat(QFile::encodeName(real).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0751));
        QCOMPARE(st.st_uid, owner);
    }
    // No temporary file is left behind.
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
    QCOMPARE(::chmod(QFile::encodeName(d.path()).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(name).constData(), 0666), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const QByteArray bytes(200, 'n');

    int pipeFds[2];
    QCOMPARE(::pipe(pipeFds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        if (::geteuid() == 0 && (::setgid(user) != 0 || ::setuid(user) != 0)) ::_exit(3);
        if (writeFails) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{64, 64};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        QString error, notice;
        const bool ok = saveWithBackup(name, bytes, &error, &notice);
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
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("page.htm")});
}

void FilesTest::failedSaveKeepsEverything_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("previous"); // a file whose content must survive, or empty
    QTest::newRow("name is a folder") << path("afolder") << QString();
    QTest::newRow("missing parent folder") << path("nowhere/x.htm") << QString();
    QTest::newRow("disk full") << QStringLiteral("/dev/full") << QString();
}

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
    script.answers.push_back(answer);
    script.fileNames.push_back(saveAsName);
    QCOMPARE(w.FormCloseQuery(), mayClose);
    QCOMPARE(script.questions.size(), asked ? 1 : 0);
    if (asked) QCOMPARE(script.questions.value(0), QStringLiteral("Save changes to 'NONAME'?"));
    if (!saveAsName.isEmpty()) QVERIFY(readAll(saveAsName).endsWith("edit\r\n"));
}

void FilesTest::importGoesBeforeSelection()
{
    writeAll(path("part.txt"), "one\r\ntwo");
    test::SeamScript script;
    script.install();
    TEditForm w(&host);
    w.Memo1->setText(QStringLiteral("A SEL B"));
    w.Memo1->setSelection(5, 2); // a backward selection of "SEL"
    script.fileNames.push_back(path("part.txt"));
    w.Import1Click();
    QCOMPARE(w.Memo1->text(), QStringLiteral("A one\ntwo\nSEL B"));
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
    select(0, 4);
    script.fileNames.push_back(path("e1.txt"));
    w.Export1Click();
    select(6, 8);
    script.fileNames.push_back(path("e2.txt"));
    w.Export1Click();
    select(3, 3);
    script.fileNames.push_back(path("e3.txt"));
    w.Export1Click();
    QCOMPARE(readAll(path("e1.txt")), QByteArray("l1\r\nl\r\n"));
    QCOMPARE(readAll(path("e2.txt")), QByteArray("l3\r\n"));
    QCOMPARE(readAll(path("e3.txt")), QByteArray());
    QVERIFY(!w.modified());
    QVERIFY(w.FileName.isEmpty());
}

void FilesTest::declaredCharset_data()
{
    QTest::addColumn<QByteArray>("before"); // the file as it was
    QTest::addColumn<QString>("typed");     // added at the end of the text
    QTest::addColumn<int>("answer");        // to the question, or 0: no question
    QTest::addColumn<QByteArray>("after");  // the file after the save
    const QByteArray latin1("<meta charset=\"ISO-8859-1\">\r\n");
    QTest::newRow("meta charset ISO-8859-1, ASCII bytes")
        << latin1 << QStringLiteral("caf\u00e9") << 0 << latin1 + "caf\xe9\r\n";
    QTest::newRow("http-equiv windows-1252")
        << QByteArray(
               "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\r\n")
        << QStringLiteral("\u20ac") << 0
        << QByteArray("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                      "charset=windows-1252\">\r\n\x80\r\n");
    QTest::newRow("declares UTF-8, read as 1252")
        << QByteArray("<meta charset=utf-8>\r\n\xe9\r\n") << QStringLiteral("\u00e9") << 0
        << QByteArray("<meta charset=utf-8>\r\n\xc3\xa9\r\n\xc3\xa9\r\n");
    QTest::newRow("nothing declared: as read") << QByteArray("<p>\r\n") << QStringLiteral("\u00e9")
                                               << 0 << QByteArray("<p>\r\n\xc3\xa9\r\n");
    QTest::newRow("declared after the body's start: as read")
        << QByteArray("<body>\r\n<meta charset=latin1>\r\n") << QStringLiteral("\u00e9") << 0
        << QByteArray("<body>\r\n<meta charset=latin1>\r\n\xc3\xa9\r\n");
    QTest::newRow("other charset: as read")
        << QByteArray("<meta charset=koi8-r>\r\n") << QStringLiteral("\u00e9") << 0
        << QByteArray("<meta charset=koi8-r>\r\n\xc3\xa9\r\n");
    QTest::newRow("outside script: character reference")
        << latin1 << QStringLiteral("\u2192<script>\u20ac</script>") << 0
        << latin1 + "&#8594;<script>\x80</script>\r\n";
    QTest::newRow("in a script, UTF-8 accepted")
        << latin1 << QStringLiteral("\u00e9<script>x='\u2192'</script>") << int(mrOk)
        << latin1 + "\xc3\xa9<script>x='\xe2\x86\x92'</script>\r\n";
    QTest::newRow("in a style, refused: nothing saved")
        << latin1 << QStringLiteral("<STYLE type=x>p:after{content:'\u2192'}</STYLE>")
        << int(mrCancel) << latin1;
}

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
    seam::setOkCancelHandler([&](const QString&, const QString& text, seam::BoxIcon) {
        asked << text;
        return answer;
    });
    QCOMPARE(w.Save1Click(), answer != mrCancel);
    QCOMPARE(asked.size(), answer ? 1 : 0);
    if (answer)
        QVERIFY2(asked.first().contains(QStringLiteral("UTF-8")), qPrintable(asked.first()));
    QCOMPARE(readAll(name), after);
    QCOMPARE(w.modified(), answer == mrCancel);
    QVERIFY(script.messages.isEmpty());
}

void FilesTest::encodingsRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("utf-8") << QByteArray("<p>ol\xc3\xa1 \xe2\x82\xac</p>\r\n");
    QTest::newRow("1252") << QByteArray("<p>ol\xe1 \x80 \x81</p>\r\n\r\n");
    QTest::newRow("long line") << QByteArray(200000, 'w') + "\r\nend\r\n";
    QTest::newRow("no-break space, utf-8") << QByteArray("a\xc2\xa0"
                                                         "b\r\n");
    QTest::newRow("no-break space, 1252") << QByteArray("a\xa0"
                                                        "b \xe9\r\n");
    QTest::newRow("line and paragraph separators, noncharacter") << QByteArray("a\xe2\x80\xa8"
                                                                               "b\xe2\x80\xa9"
                                                                               "c\xef\xb7\x90"
                                                                               "d\r\n");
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
    w.Memo1->setModified(true);
    QVERIFY(w.Save1Click());
    QCOMPARE(readAll(name), bytes);
    QCOMPARE(readAll(path("round.BAK")), bytes);

    // Cut and paste of the whole text, and an edit beside it, change none of its characters.
    const QString text = w.Memo1->text();
    w.Memo1->selectAll();
    w.CutToClipboard();
    QCOMPARE(w.Memo1->length(), 0);
    w.PasteFromClipboard();
    QCOMPARE(w.Memo1->text(), text);
    w.Memo1->setCaret(0);
    w.CopyToClipboard();
    w.Memo1->insert(0, QStringLiteral("x"));
    w.Memo1->replace(0, 1, QString());
    QVERIFY(w.Save1Click());
    QCOMPARE(readAll(name), bytes);
}

QTEST_MAIN(FilesTest)
#include "test_files.moc"
