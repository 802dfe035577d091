// The safe write: what a write without a backup keeps, and the private folder's rules.

#include "common/Fixtures.h"
#include "platform/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vek;

namespace
{
using test::readAll;

// Hidden and system entries are included, the latter so that broken links show as well. A leftover
// temporary file or backup thus changes the string. Names are sorted, so it can be compared as a
// whole.
QString entries(const QString& dir)
{
    return QDir(dir)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .join(QLatin1Char(' '));
}

// lstat describes a link itself, not its target. If the call fails, the structure stays zeroed.
struct stat statOf(const QString& path)
{
    struct stat st {
    };
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Hands over "new " and then "bytes\n"; a source that stops gives up after the first piece.
ByteSource pieces(bool stops)
{
    // With stops set, the first piece reaches the sink and the source then returns false, so the
    // write fails after some bytes have already been handed over. A sink that returns false also
    // ends the chain.
    return [stops](const ByteSink& sink) {
        return sink(QByteArrayView("new ")) && !stops && sink(QByteArrayView("bytes\n"));
    };
}
} // namespace

// The first test covers writes by path, where an existing file's mode, links and names have to
// survive. The second covers writes into a folder held open by its descriptor, with obstacles
// placed in it. Both look at the result on disk through the helpers above, not only at what the
// call returns.
class SafeWriteTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void withoutBackup_data();
    void withoutBackup();
    void inPrivateFolder_data();
    void inPrivateFolder();
};

void SafeWriteTest::withoutBackup_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("sync");
    QTest::newRow("replaced by rename") << QStringLiteral("plain") << false;
    QTest::newRow("synced") << QStringLiteral("plain") << true;
    // Renaming a new file over one name would leave the other name with the old contents, so here
    // the bytes have to go into the existing file.
    QTest::newRow("second hard link: written in place") << QStringLiteral("hard link") << true;
    QTest::newRow("symbolic link written through") << QStringLiteral("link") << true;
    QTest::newRow("source stops early: the old file stays") << QStringLiteral("stops") << true;
    QTest::newRow("new file") << QStringLiteral("new") << true;
}

// As the settings file is written: the new bytes, the file's mode and names kept, no .BAK, no
// temporary file left, a failure with its reason.
void SafeWriteTest::withoutBackup()
{
    QFETCH(QString, kind);
    QFETCH(bool, sync);
    QTemporaryDir d;
    const QString name = d.filePath(QStringLiteral("vek.ini"));
    const QString other = d.filePath(QStringLiteral("other.ini"));
    QString written = name;
    // "written" is the path of the real file and "name" the one given to the writer; they differ
    // only in this case.
    if (kind == QLatin1String("link")) {
        QVERIFY(QDir(d.path()).mkdir(QStringLiteral("real")));
        written = d.filePath(QStringLiteral("real/vek.ini"));
        QVERIFY(QFile::link(written, name));
    }
    if (kind != QLatin1String("new")) {
        QVERIFY(test::writeAll(written, "old\n"));
        // A mode other than the 0644 that a umask of 022 would give, so that a file with a default
        // mode is noticed.
        QCOMPARE(::chmod(QFile::encodeName(written).constData(), 0640), 0);
    }
    if (kind == QLatin1String("hard link"))
        QCOMPARE(::link(QFile::encodeName(name).constData(), QFile::encodeName(other).constData()),
                 0);
    // The inode number later tells a file written in place, which keeps it, from one replaced by a
    // rename.
    const ino_t before = statOf(written).st_ino;

    const WriteResult r = writeFileSafely(name, pieces(kind == QLatin1String("stops")),
                                          {.backup = false, .sync = sync});

    const QString shown = kind == QLatin1String("link")        ? QStringLiteral("real vek.ini")
                          : kind == QLatin1String("hard link") ? QStringLiteral("other.ini vek.ini")
                                                               : QStringLiteral("vek.ini");
    QCOMPARE(entries(d.path()), shown);
    if (kind == QLatin1String("link"))
        QCOMPARE(entries(d.filePath(QStringLiteral("real"))), QStringLiteral("vek.ini"));
    QVERIFY(r.notice.isEmpty());
    // The source gives no error of its own, so the reason reported is EIO. The same inode and old
    // contents show that the half-written data never reached the file.
    if (kind == QLatin1String("stops")) {
        QVERIFY(!r.ok);
        QCOMPARE(r.reason, reason(EIO));
        QCOMPARE(r.error, QStringLiteral("Cannot write %1: %2.").arg(name, reason(EIO)));
        QCOMPARE(readAll(name), QByteArray("old\n"));
        QCOMPARE(statOf(name).st_ino, before);
        return;
    }
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(r.error.isEmpty() && r.reason.isEmpty());
    QCOMPARE(readAll(name), QByteArray("new bytes\n"));
    QVERIFY(QFileInfo(name).isSymLink() == (kind == QLatin1String("link")));
    if (kind == QLatin1String("new")) {
        // The umask can be read only by setting it, so the second call puts the old value straight
        // back. With 022 the new file's mode has to be 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(statOf(name).st_mode & 07777, 0666 & ~mask);
        return;
    }
    QCOMPARE(statOf(written).st_mode & 07777, mode_t(0640));
    if (kind == QLatin1String("hard link")) {
        // The same inode under both names: the link between them is intact, and the other name
        // shows the new bytes.
        QCOMPARE(statOf(name).st_ino, before);
        QCOMPARE(readAll(other), QByteArray("new bytes\n"));
    } else {
        // The replacement is made while the old file still exists, so the two cannot have the same
        // number.
        QVERIFY(statOf(written).st_ino != before);
    }
}

void SafeWriteTest::inPrivateFolder_data()
{
    QTest::addColumn<QString>("inTheWay"); // what the folder holds before the write
    QTest::addColumn<int>("error");        // 0: written
    QTest::newRow("nothing") << QString() << 0;
    QTest::newRow("the file, replaced") << QStringLiteral("file") << 0;
    QTest::newRow("a link in the file's place is replaced, not followed")
        << QStringLiteral("link") << 0;
    // ELOOP is what open gives for a symbolic link when told not to follow it; EISDIR in the next
    // row is what it gives when a folder is opened for writing.
    QTest::newRow("a link in the temporary file's place is not followed")
        << QStringLiteral("temporary link") << ELOOP;
    QTest::newRow("a folder in the temporary file's place")
        << QStringLiteral("temporary folder") << EISDIR;
}

// Nothing outside the folder is written, whatever the folder holds; the file is the owner's alone.
void SafeWriteTest::inPrivateFolder()
{
    QFETCH(QString, inTheWay);
    QFETCH(int, error);
    QTemporaryDir d;
    const QString outside = d.filePath(QStringLiteral("outside"));
    QVERIFY(test::writeAll(outside, "outside\n"));
    QString why;
    // Neither "state" nor "private" exists yet, so both have to be made. The result is a file
    // descriptor that the caller closes, or a negative number with the reason in "why".
    const int folder = openPrivateFolder(d.filePath(QStringLiteral("state/private")), &why);
    QVERIFY2(folder >= 0, qPrintable(why));
    const QString dir = d.filePath(QStringLiteral("state/private"));
    QCOMPARE(statOf(dir).st_mode & 07777, mode_t(0700));
    const QString name = QDir(dir).filePath(QStringLiteral("a.recovery"));
    // The obstacles work only if this matches the temporary name the writer uses, which is the
    // file's name with .tmp added.
    const QString temp = name + QStringLiteral(".tmp");
    if (inTheWay == QLatin1String("file")) QVERIFY(test::writeAll(name, "old\n"));
    if (inTheWay == QLatin1String("link")) QVERIFY(QFile::link(outside, name));
    if (inTheWay == QLatin1String("temporary link")) QVERIFY(QFile::link(outside, temp));
    if (inTheWay == QLatin1String("temporary folder")) QVERIFY(QDir().mkdir(temp));

    const WriteResult r = writeFileInFolder(folder, QStringLiteral("a.recovery"), pieces(false));
    ::close(folder);

    // Checked in every row, before success or failure is looked at: following either link would
    // have changed this file.
    QCOMPARE(readAll(outside), QByteArray("outside\n"));
    if (error) {
        QVERIFY(!r.ok);
        QCOMPARE(r.reason, reason(error));
        QVERIFY2(r.error.contains(QStringLiteral("a.recovery")), qPrintable(r.error));
        // A failure with the temporary file must not leave anything under the final name.
        QVERIFY(!QFileInfo::exists(name));
        return;
    }
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(entries(dir), QStringLiteral("a.recovery"));
    // The rename replaces the link itself, so the name now belongs to a plain file.
    QVERIFY(!QFileInfo(name).isSymLink());
    QCOMPARE(readAll(name), QByteArray("new bytes\n"));
    // Only the bits of group and others are tested; none of them may be set.
    QCOMPARE(statOf(name).st_mode & 0077, mode_t(0));
}

QTEST_GUILESS_MAIN(SafeWriteTest)
#include "test_safe_write.moc"
