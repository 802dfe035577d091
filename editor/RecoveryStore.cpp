/*
 * Keeps unsaved texts as checksummed files in a private folder and finds those that dead sessions
 * left behind. Callers put requests into pending_ under mutex_, and run carries them out on a
 * single pool thread, reporting through noteResult. At start-up claimOrphans locks each foreign
 * session, reads its files and keeps the locks in claimed_; adopt and discard should come before
 * releaseOrphans, while no other process can claim the same files. File access inside the folder
 * goes through dirFd_, so it must outlive the queued work. The last part turns termination signals
 * into an orderly end of the event loop.
 */
#include "RecoveryStore.h"

#include "platform/SafeWrite.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vek
{
namespace
{

const QByteArray kPrefix = QByteArrayLiteral("VEK-RECOVERY ");
// Built from kPrefix, so it has to be defined after it.
const QByteArray kMagic = kPrefix + '1';
const QString kSuffix = QStringLiteral(".recovery");
const QString kLockSuffix = QStringLiteral(".lock");

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// The names in a recovery file's header: the status bar's names in lower case, blanks left out
// ("utf-8", "windows-1252", "iso-8859-1"; "lf", "crlf", "cr").
QByteArray recoveryEncodingName(TextEncoding e)
{
    return encodingName(e).toLower().toLatin1();
}

// Compares with the names the writer produces, so reading and writing cannot drift apart. An
// encoding added to TextEncoding must be added to this list as well, or its files are refused as
// unknown.
std::optional<TextEncoding> encodingNamed(const QByteArray& name)
{
    for (TextEncoding e : {TextEncoding::Utf8, TextEncoding::Windows1252, TextEncoding::Latin1})
        if (name == recoveryEncodingName(e)) return e;
    return std::nullopt;
}

QByteArray breakName(LineEnd end)
{
    return lineEndName(end).toLower().remove(QLatin1Char(' ')).toLatin1();
}

std::optional<LineEnd> breakNamed(QByteArrayView name)
{
    for (LineEnd e : {LineEnd::Lf, LineEnd::CrLf, LineEnd::Cr})
        if (name == breakName(e)) return e;
    return std::nullopt;
}

// "breaks crlf 1 4:lf,9:cr": the usual break, whether the text ends with one, and the lines
// whose break differs.
QByteArray formatBreaks(const LineEnds& ends)
{
    QByteArray out = breakName(ends.dominant) + (ends.finalBreak ? " 1" : " 0");
    // A blank opens the third field and commas separate its items; without exceptions there is no
    // third field and no trailing blank.
    char sep = ' ';
    for (const auto& [line, end] : ends.exceptions) {
        out += sep + QByteArray::number(line) + ':' + breakName(end);
        sep = ',';
    }
    return out;
}

// Takes the field's two or three blank-separated parts. On false, *ends may already be partly
// filled, so the caller has to drop it.
bool parseBreaks(const QByteArray& field, LineEnds* ends)
{
    const QList<QByteArray> parts = field.split(' ');
    if (parts.size() < 2 || parts.size() > 3 || (parts[1] != "0" && parts[1] != "1")) return false;
    const std::optional<LineEnd> dominant = breakNamed(parts[0]);
    if (!dominant) return false;
    ends->dominant = *dominant;
    ends->finalBreak = parts[1] == "1";
    ends->exceptions.clear();
    if (parts.size() < 3) return true;
    int last = -1;
    for (const QByteArray& item : parts[2].split(',')) {
        const qsizetype colon = item.indexOf(':');
        bool ok = false;
        const int line = colon > 0 ? item.left(colon).toInt(&ok) : -1;
        const std::optional<LineEnd> end = ok ? breakNamed(item.mid(colon + 1)) : std::nullopt;
        if (!end || line <= last) return false;
        ends->exceptions.append({line, *end});
        last = line;
    }
    return true;
}

QByteArray sha1(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// One number for seconds and nanoseconds, so times compare exactly: 2 s and 5 ns give 2000000005.
qint64 mtimeNs(const struct stat& st)
{
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// The hash of a regular file's bytes, read in pieces; empty when it cannot be read.
QByteArray hashFile(const QString& path)
{
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer; the S_ISREG test below
    // then turns the pipe away.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {
    };
    QCryptographicHash hash(QCryptographicHash::Sha1);
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    QByteArray piece(1 << 20, Qt::Uninitialized);
    while (ok) {
        const ssize_t n = ::read(fd, piece.data(), size_t(piece.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        hash.addData(QByteArrayView(piece.constData(), n));
    }
    ::close(fd);
    // A read error gives an empty result instead of the hash of the part read so far. An empty
    // file still has a proper hash, so the two cases stay distinct.
    return ok ? hash.result().toHex() : QByteArray();
}

// The session a recovery file belongs to: its name up to the last '-'.
QString sessionOf(const QString& fileName)
{
    const qsizetype dash = fileName.lastIndexOf(QLatin1Char('-'));
    return dash > 0 ? fileName.left(dash) : QString();
}

// Size and time are part of the key, so a file saved again gets a new entry instead of the old
// version's hash.
QString hashKey(const QString& fileName, const ReadFile& read)
{
    return QStringLiteral("%1\n%2 %3").arg(fileName).arg(read.size).arg(read.mtimeNs);
}

// The calls that take dirFd_ need the bare name; with an absolute path they would ignore the
// descriptor.
QString nameIn(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Reads a file of the folder without following a link or waiting for a pipe; 0 or the error
// (ELOOP for a link, EINVAL for what is not a regular file).
int readAt(int dirFd, const QString& name, QByteArray* out)
{
    const int fd =
        ::openat(dirFd, native(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat st {
    };
    int error = 0;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode))
        error = EINVAL;
    out->clear();
    QByteArray piece(1 << 20, Qt::Uninitialized);
    while (!error) {
        const ssize_t n = ::read(fd, piece.data(), size_t(piece.size()));
        if (n < 0 && errno == EINTR) continue;
        // The bytes read before an error stay in *out, so callers must look at the result first.
        if (n < 0) error = errno;
        if (n <= 0) break;
        out->append(piece.constData(), n);
    }
    ::close(fd);
    return error;
}

} // namespace

// Returns the header only, ending in the blank line; the caller writes the text after it. The text
// is needed here for its size and checksum.
QByteArray formatRecovery(const RecoveryInfo& info, QByteArrayView text)
{
    QByteArray out = kMagic + '\n';
    // Percent-encoding keeps a line break in a file name from ending the header line early.
    // Slashes stay readable: "/a b.htm" becomes "/a%20b.htm".
    out += "name " + native(info.fileName).toPercentEncoding("/") + '\n';
    out += "encoding " + recoveryEncodingName(info.encoding) + '\n';
    out += "changed " + info.changed.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\n';
    out += "size " + QByteArray::number(text.size()) + '\n';
    out += "sha1 " + sha1(text) + '\n';
    out += "bom " + QByteArray(info.bom ? "1" : "0") + '\n';
    out += "declared " +
           (info.declared ? recoveryEncodingName(*info.declared) : QByteArray("none")) + '\n';
    out += "breaks " + formatBreaks(info.ends) + '\n';
    // Without a file read from disk the line is left out, and compareWithDisk then answers
    // Unknown. "-" marks a hash that is not known.
    if (info.read) {
        out += "read " + QByteArray::number(info.read->size) + ' ' +
               QByteArray::number(info.read->mtimeNs) + ' ' +
               (info.read->sha1.isEmpty() ? QByteArray("-") : info.read->sha1) + '\n';
    }
    out += '\n';
    return out;
}

// A first line without its line break, or with anything but a positive number after the prefix,
// counts as version 0.
int recoveryVersion(const QByteArray& data)
{
    if (!data.startsWith(kPrefix)) return 0;
    const qsizetype end = data.indexOf('\n');
    bool ok = false;
    const int version = end < 0 ? 0 : data.mid(kPrefix.size(), end - kPrefix.size()).toInt(&ok);
    return ok && version > 0 ? version : 0;
}

// The cheap size test comes first, so the file is read only when the sizes agree. With a hash, a
// file rewritten with the same bytes is Same despite its new time; without one, the time decides.
DiskChange compareWithDisk(const RecoveryInfo& info)
{
    if (!info.read || info.fileName.isEmpty()) return DiskChange::Unknown;
    struct stat st {
    };
    if (::stat(native(info.fileName).constData(), &st) != 0)
        return errno == ENOENT ? DiskChange::Deleted : DiskChange::Unknown;
    if (qint64(st.st_size) != info.read->size) return DiskChange::Changed;
    if (info.read->sha1.isEmpty())
        return mtimeNs(st) == info.read->mtimeNs ? DiskChange::Same : DiskChange::Changed;
    return hashFile(info.fileName) == info.read->sha1 ? DiskChange::Same : DiskChange::Changed;
}

// Fills *out only once every check has passed, so a failure leaves it as it was. It does not set
// path or onDisk, which claimOrphans does.
bool parseRecovery(const QByteArray& data, RecoveredDocument* out, QString* error)
{
    auto fail = [error](const char* why) {
        *error = QString::fromLatin1(why);
        return false;
    };
    // The line break belongs to the comparison: "VEK-RECOVERY 12" also starts with kMagic but is
    // version 12, not 1.
    if (!data.startsWith(kMagic + '\n'))
        return fail(recoveryVersion(data) > 1 ? "written by a newer Vek" : "not a recovery file");
    qsizetype at = kMagic.size() + 1;
    QHash<QByteArray, QByteArray> fields;
    for (;;) {
        // Each line is "key value", cut at the first blank, so values may hold blanks themselves.
        // A repeated key replaces the earlier one. The loop ends at the blank line, with at on the
        // first byte of the text.
        const qsizetype end = data.indexOf('\n', at);
        if (end < 0) return fail("its header is cut short");
        const QByteArrayView line(data.constData() + at, end - at);
        at = end + 1;
        if (line.isEmpty()) break;
        const qsizetype space = line.indexOf(' ');
        if (space <= 0) return fail("its header has a broken line");
        fields.insert(line.first(space).toByteArray(), line.sliced(space + 1).toByteArray());
    }
    for (const char* key : {"name", "encoding", "changed", "size", "sha1"})
        if (!fields.contains(key)) return fail("its header lacks a field");
    bool sizeOk = false;
    const qint64 size = fields.value("size").toLongLong(&sizeOk);
    // Finds a text cut short or with bytes added: with 300 bytes of data and the text starting at
    // 250, the header must say 50.
    if (!sizeOk || size != data.size() - at) return fail("its text is not as long as it says");
    const QByteArrayView text(data.constData() + at, data.size() - at);
    if (sha1(text) != fields.value("sha1")) return fail("its text does not match its checksum");
    const std::optional<TextEncoding> enc = encodingNamed(fields.value("encoding"));
    if (!enc) return fail("its encoding is unknown");
    // Files of an earlier build lack these: the text's own declaration, CR LF breaks.
    RecoveryInfo extra;
    extra.bom = fields.value("bom") == "1";
    // "none" means the text was read without a declaration and stays so; only a missing field
    // makes the text itself be searched for one.
    if (fields.contains("declared") && fields.value("declared") != "none") {
        extra.declared = encodingNamed(fields.value("declared"));
        if (!extra.declared) return fail("its declared encoding is unknown");
    } else if (!fields.contains("declared")) {
        extra.declared = declaredEncoding(text.toByteArray());
    }
    if (fields.contains("breaks") && !parseBreaks(fields.value("breaks"), &extra.ends))
        return fail("its line breaks are unreadable");
    if (fields.contains("read")) {
        const QList<QByteArray> parts = fields.value("read").split(' ');
        bool sizeRead = false, timeRead = false;
        ReadFile read;
        // With any other number of parts both flags stay false, so the check below refuses the
        // line.
        if (parts.size() == 3) {
            read.size = parts[0].toLongLong(&sizeRead);
            read.mtimeNs = parts[1].toLongLong(&timeRead);
            if (parts[2] != "-") read.sha1 = parts[2];
        }
        if (!sizeRead || !timeRead) return fail("its record of the file on disk is unreadable");
        extra.read = read;
    }
    const QDateTime changed =
        QDateTime::fromString(QString::fromLatin1(fields.value("changed")), Qt::ISODateWithMs);
    if (!changed.isValid()) return fail("its time is unreadable");

    out->info.fileName = QFile::decodeName(QByteArray::fromPercentEncoding(fields.value("name")));
    out->info.encoding = *enc;
    out->info.bom = extra.bom;
    out->info.declared = extra.declared;
    out->info.ends = extra.ends;
    out->info.read = extra.read;
    out->info.changed = changed;
    out->text = text.toByteArray();
    return true;
}

QString recoveryDir()
{
    QString base = qEnvironmentVariable("VEK_STATE_DIR");
    if (base.isEmpty()) {
        base = qEnvironmentVariable("XDG_STATE_HOME");
        if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/state");
        base += QStringLiteral("/vek");
    }
    return base + QStringLiteral("/recovery");
}

QString notKeptMessage(const QString& problem)
{
    return QStringLiteral("Unsaved work is not being kept: %1").arg(problem);
}

// Leaves lockFd_ at -1 on either failure, which is what isActive tests. The reason is kept in
// startError_ and reported by the first write.
RecoveryStore::RecoveryStore(const QString& dir) : dir_(dir)
{
    // One thread writes, in the order asked.
    pool_.setMaxThreadCount(1);
    dirFd_ = openPrivateFolder(dir_, &startError_);
    if (dirFd_ < 0) return;
    // The process id keeps names apart among running sessions; the random part keeps a later
    // process with the same id from reading as the same session.
    session_ = QStringLiteral("%1_%2")
                   .arg(QCoreApplication::applicationPid())
                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    lockFd_ = lockSession(session_);
    if (lockFd_ < 0) {
        startError_ =
            QStringLiteral("the lock file %1 cannot be made: %2")
                .arg(QDir::toNativeSeparators(dir_ + QLatin1Char('/') + session_ + kLockSuffix),
                     reasonOf(errno));
    }
}

RecoveryStore::~RecoveryStore()
{
    // The queued work uses dirFd_ and the recovery files of this session, so it has to finish
    // before the lock is given up and the folder closed.
    waitForWrites();
    releaseOrphans();
    // The files of windows left unsaved stay; the next start finds them by their session's
    // name, whose lock no process holds then.
    if (lockFd_ >= 0) unlockSession(session_, lockFd_);
    if (dirFd_ >= 0) ::close(dirFd_);
}

// Returns a descriptor that holds the session's lock until it is closed, or -1. The lock belongs
// to the descriptor, not the process, so a second call for a session already held here fails as
// well; claimOrphans therefore looks in claimed_ first.
int RecoveryStore::lockSession(const QString& session) const
{
    const QByteArray name = native(session + kLockSuffix);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd =
            ::openat(dirFd_, name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Here, and where the lock is held elsewhere, there is no retry. Only a lock file replaced
        // in the meantime is worth another attempt.
        if (fd < 0) return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        // The vek that held it may have removed the file just before letting it go: a lock on
        // a file no longer in the folder guards nothing, so the one now there is taken.
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 &&
            ::fstatat(dirFd_, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
    return -1;
}

void RecoveryStore::unlockSession(const QString& session, int fd) const
{
    // Removed while held: a vek that opens it meanwhile finds it gone once it has the lock.
    ::unlinkat(dirFd_, native(session + kLockSuffix).constData(), 0);
    ::close(fd);
}

QStringList RecoveryStore::entries(const QString& suffix) const
{
    QStringList out;
    // closedir closes the descriptor it was given, so it gets a duplicate and dirFd_ stays open.
    // The duplicate shares its read position with dirFd_, hence the rewinddir: without it a second
    // listing would start at the end.
    const int fd = ::dup(dirFd_);
    if (fd < 0) return out;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return out;
    }
    ::rewinddir(d);
    while (const dirent* e = ::readdir(d)) {
        const QString name = QFile::decodeName(e->d_name);
        // Matches the end of the name only, so ".recovery" picks neither ".recovery.tmp" nor
        // ".recovery.damaged".
        if (name.endsWith(suffix)) out << name;
    }
    ::closedir(d);
    out.sort();
    return out;
}

QString RecoveryStore::problem() const
{
    QMutexLocker lock(&mutex_);
    // With several failing paths this is whichever the hash yields first, not the oldest or the
    // latest.
    return failing_.isEmpty() ? QString() : failing_.cbegin().value();
}

// An empty error clears the path's entry. The signal goes out only when the text problem() returns
// has changed, so repeated failures with the same reason stay quiet.
void RecoveryStore::noteResult(const QString& path, const QString& error)
{
    QString before, after;
    {
        QMutexLocker lock(&mutex_);
        before = failing_.isEmpty() ? QString() : failing_.cbegin().value();
        if (error.isEmpty())
            failing_.remove(path);
        else
            failing_.insert(path, error);
        after = failing_.isEmpty() ? QString() : failing_.cbegin().value();
    }
    // Emitted after the mutex is released: a directly connected slot may call problem(), which
    // takes the same mutex and would otherwise hang.
    if (before != after) Q_EMIT problemChanged();
}

// The counter has no lock of its own, so newPath and adopt must be called from one thread.
QString RecoveryStore::newPath()
{
    return QStringLiteral("%1/%2-%3%4").arg(dir_, session_).arg(++next_).arg(kSuffix);
}

void RecoveryStore::write(const QString& path, const RecoveryInfo& info, QByteArray text)
{
    if (!isActive()) {
        noteResult(path, startError_);
        return;
    }
    QMutexLocker lock(&mutex_);
    // A path still in pending_ has a run waiting that will take the new request. Three writes
    // before the thread gets to it thus cost one file write, with the third text. Once run has
    // taken the request the path is gone from pending_, and the next write starts a new run.
    const bool queued = pending_.contains(path);
    pending_.insert(path, Request{false, info, std::move(text)});
    if (!queued) pool_.start([this, path] { run(path); });
}

void RecoveryStore::remove(const QString& path)
{
    if (!isActive()) {
        // Nothing was written while inactive, so there is only the path's noted failure to clear.
        noteResult(path, QString());
        return;
    }
    QMutexLocker lock(&mutex_);
    const bool queued = pending_.contains(path);
    pending_.insert(path, Request{true, {}, {}});
    if (!queued) pool_.start([this, path] { run(path); });
}

// Gives the hash of the version the window read, or an empty one when that can no longer be had;
// the recovery file then says "-" and its size and time have to do.
QByteArray RecoveryStore::readHash(const QString& fileName, const ReadFile& read)
{
    const QString key = hashKey(fileName, read);
    {
        QMutexLocker lock(&mutex_);
        // The mutex is dropped again before the file is read, so a large file does not hold up
        // callers of write or problem.
        const auto it = hashes_.constFind(key);
        if (it != hashes_.cend()) return it->sha1;
    }
    // Hashed only while the file is still the version the window read.
    struct stat st {
    };
    if (::stat(native(fileName).constData(), &st) != 0 || qint64(st.st_size) != read.size ||
        mtimeNs(st) != read.mtimeNs)
        return {};
    ReadFile hashed = read;
    hashed.sha1 = hashFile(fileName);
    if (hashed.sha1.isEmpty()) return {};
    QMutexLocker lock(&mutex_);
    hashes_.insert(key, hashed);
    return hashed.sha1;
}

void RecoveryStore::run(const QString& path)
{
    Request r;
    {
        QMutexLocker lock(&mutex_);
        // Taken out under the lock and carried out without it, so new requests can be queued
        // during slow disk work.
        r = pending_.take(path);
    }
    if (r.remove) {
        ::unlinkat(dirFd_, native(nameIn(path)).constData(), 0);
        noteResult(path, QString());
        return;
    }
    if (r.info.read && r.info.read->sha1.isEmpty())
        r.info.read->sha1 = readHash(r.info.fileName, *r.info.read);
    // Synced before the rename, as this file is what is left after a power cut.
    const QByteArray header = formatRecovery(r.info, r.text);
    // Header and text go to the sink one after the other, which saves joining them in a second
    // copy of the text. If the first part fails, the second is not tried.
    const WriteResult written = writeFileInFolder(
        dirFd_, nameIn(path), [&](const ByteSink& sink) { return sink(header) && sink(r.text); });
    noteResult(path, written.ok ? QString()
                                : QStringLiteral("%1 cannot be written: %2")
                                      .arg(QDir::toNativeSeparators(path), written.reason));
}

void RecoveryStore::waitForWrites()
{
    pool_.waitForDone();
}

// Goes through the recovery files in name order, claiming a session at its first file. Each file
// ends up as a document, set aside as damaged, left alone with a message, or skipped. An inactive
// store returns nothing.
RecoveryStore::Orphans RecoveryStore::claimOrphans()
{
    Orphans out;
    if (!isActive()) return out;
    const QStringList tmps = entries(kSuffix + QStringLiteral(".tmp"));
    for (const QString& name : entries(kSuffix)) {
        const QString session = sessionOf(name);
        // Names without a session part and this session's own files are not orphans.
        if (session.isEmpty() || session == session_) continue;
        // Later files of a session claimed already go straight on to reading; locking it again
        // would fail.
        if (!claimed_.contains(session)) {
            const int fd = lockSession(session);
            if (fd < 0) continue; // a running vek holds it
            claimed_.insert(session, fd);
            // Half-written files of a session that died during a write.
            for (const QString& t : tmps)
                if (sessionOf(t) == session) ::unlinkat(dirFd_, native(t).constData(), 0);
        }
        RecoveredDocument doc;
        doc.path = dir_ + QLatin1Char('/') + name;
        const QString shown = QDir::toNativeSeparators(doc.path);
        QByteArray data;
        const int error = readAt(dirFd_, name, &data);
        if (error == ELOOP || error == EINVAL) {
            out.leftAlone << QStringLiteral("The recovery file %1 %2: it was not read.")
                                 .arg(shown, error == ELOOP
                                                 ? QStringLiteral("is a symbolic link")
                                                 : QStringLiteral("is not a regular file"));
            continue;
        }
        if (error) continue; // taken by another start meanwhile
        // Tested before parsing, which would refuse the file and have it set aside as damaged.
        if (recoveryVersion(data) > 1) {
            out.leftAlone << QStringLiteral("The recovery file %1 was written by a newer Vek: it "
                                            "is left as it is.")
                                 .arg(shown);
            continue;
        }
        QString why;
        if (parseRecovery(data, &doc, &why)) {
            // Kept for later writes: once the file on disk has changed, readHash could no longer
            // work out the hash of the version that was read.
            if (doc.info.read && !doc.info.read->sha1.isEmpty()) {
                QMutexLocker lock(&mutex_);
                hashes_.insert(hashKey(doc.info.fileName, *doc.info.read), *doc.info.read);
            }
            doc.onDisk = compareWithDisk(doc.info);
            out.documents << doc;
            continue;
        }
        // The new ending keeps the file out of entries(kSuffix), so it is reported once and not at
        // every start.
        const QString aside = name + QStringLiteral(".damaged");
        ::unlinkat(dirFd_, native(aside).constData(), 0);
        const bool moved =
            ::renameat(dirFd_, native(name).constData(), dirFd_, native(aside).constData()) == 0;
        out.damaged << QStringLiteral("The recovery file %1 is damaged: %2. %3")
                           .arg(shown, why,
                                moved ? QStringLiteral("It was set aside as %1.")
                                            .arg(QDir::toNativeSeparators(dir_ + QLatin1Char('/') +
                                                                          aside))
                                      : QStringLiteral("It could not be set aside."));
    }
    // Lock files no running vek holds, of sessions that left nothing.
    for (const QString& name : entries(kLockSuffix)) {
        // "12_0000abcd.lock" gives the session "12_0000abcd". Claimed sessions are passed over, as
        // their locks must last until releaseOrphans.
        const QString session = name.chopped(kLockSuffix.size());
        if (session == session_ || claimed_.contains(session)) continue;
        const int fd = lockSession(session);
        if (fd >= 0) unlockSession(session, fd);
    }
    // Stable, so documents with the same time keep the name order that entries gave them.
    std::stable_sort(out.documents.begin(), out.documents.end(),
                     [](const RecoveredDocument& a, const RecoveredDocument& b) {
                         return a.info.changed < b.info.changed;
                     });
    return out;
}

// Renaming puts the file under this session's lock without rewriting its text. On failure it stays
// under its old name and the number used up is simply skipped.
QString RecoveryStore::adopt(const RecoveredDocument& doc)
{
    const QString path = newPath();
    if (::renameat(dirFd_, native(nameIn(doc.path)).constData(), dirFd_,
                   native(nameIn(path)).constData()) != 0)
        return QString();
    return path;
}

void RecoveryStore::discard(const RecoveredDocument& doc)
{
    ::unlinkat(dirFd_, native(nameIn(doc.path)).constData(), 0);
}

// Files neither adopted nor discarded stay in the folder and can be claimed again. Clearing the
// table keeps the destructor's call from closing the same descriptors twice.
void RecoveryStore::releaseOrphans()
{
    for (auto it = claimed_.cbegin(); it != claimed_.cend(); ++it)
        unlockSession(it.key(), it.value());
    claimed_.clear();
}

namespace
{
// Global because a signal handler is passed nothing but the signal's number.
int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t caughtSignal = 0;

// Runs in the middle of whatever code was interrupted, so it keeps to calls allowed in a signal
// handler. The real work waits for the event loop, woken by one byte in the pipe.
void onTerminationSignal(int sig)
{
    // A second signal while the first is being handled ends the program at once.
    if (caughtSignal) {
        ::signal(sig, SIG_DFL);
        ::raise(sig);
        return;
    }
    // Set before the byte is written, so the notifier finds the number in place.
    caughtSignal = sig;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}
} // namespace

void exitOnTerminationSignals(QObject* context, std::function<void()> flush)
{
    // Both ends are non-blocking: the handler must not wait on a full pipe, and the loop below
    // needs read to return once the pipe is empty.
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [flush = std::move(flush)] {
        char c;
        // Emptied fully, or the notifier would fire again for bytes left behind.
        while (::read(signalPipe[0], &c, 1) > 0) {
        }
        if (flush) flush();
        // The shell's convention for death by a signal: SIGTERM, 15, gives 143.
        QCoreApplication::exit(128 + int(caughtSignal));
    });
    struct sigaction sa {
    };
    sa.sa_handler = onTerminationSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}

// Does nothing after an ordinary exit. Otherwise it restores the default action first, as raising
// the signal with the handler in place would not simply end the process.
void endByTerminationSignal()
{
    if (!caughtSignal) return;
    ::signal(caughtSignal, SIG_DFL);
    ::raise(caughtSignal);
}

} // namespace vek
