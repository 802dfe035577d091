/*
 * Keeps unsaved texts on disk and finds those left by processes that have ended. A write or
 * removal is put into pending_ under mutex_, and a pool of one thread picks it up in run, so
 * callers do not wait for the disk. At start-up claimOrphans locks other sessions and parses their
 * files; the caller then adopts or discards documents, and releaseOrphans drops the locks. That
 * order matters, because adopting or discarding is meant to happen while the old session is still
 * held. Writer and reader share the header format, so formatRecovery and parseRecovery must change
 * together.
 */
#include "RecoveryStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vek
{
namespace
{

const QByteArray kMagic = QByteArrayLiteral("VEK-RECOVERY 1");
// The file searches match on this ending, so names that go on with .tmp or .damaged are not taken
// for recovery files.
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

std::optional<TextEncoding> encodingNamed(const QByteArray& name)
{
    // Compares with the names the writer produces, so both directions agree. An encoding absent
    // from this list could be written but would be refused on reading.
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
    // The first exception follows a blank and later ones a comma, so the exceptions stay one
    // blank-separated part, which parseBreaks relies on. Without exceptions the field ends after
    // the 0 or 1.
    char sep = ' ';
    for (const auto& [line, end] : ends.exceptions) {
        out += sep + QByteArray::number(line) + ':' + breakName(end);
        sep = ',';
    }
    return out;
}

// Reads what formatBreaks wrote. On false *ends may already be partly filled, so the caller must
// drop it, as parseRecovery does with its local copy.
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
    // Line numbers must rise strictly from 0 on: "4:lf,9:cr" passes, while "9:cr,4:lf" and
    // "4:lf,4:cr" are refused.
    int last = -1;
    for (const QByteArray& item : parts[2].split(',')) {
        const qsizetype colon = item.indexOf(':');
        bool ok = false;
        // An item with no colon, or with nothing before it, leaves ok false and is refused below.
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

// The session a recovery file belongs to: its name up to the last '-'.
QString sessionOf(const QString& fileName)
{
    // "812_0000002a-3.recovery" gives "812_0000002a". A name without a dash, or with its only dash
    // in front, gives an empty string, which claimOrphans skips.
    const qsizetype dash = fileName.lastIndexOf(QLatin1Char('-'));
    return dash > 0 ? fileName.left(dash) : QString();
}

// write may take only part of the bytes, so the loop goes on from where it stopped. An interrupted
// call is repeated; a result of 0 counts as failure, which keeps the loop from spinning. Empty
// input succeeds at once.
bool writeAll(int fd, QByteArrayView bytes)
{
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

// Temporary file, then rename: the name always holds one whole version. Synced before the
// rename, as this file is what is left after a power cut.
void writeSafely(const QString& path, const QByteArray& header, const QByteArray& text)
{
    // The temporary file lies in the same folder, since rename cannot cross file systems.
    const QByteArray tmp = native(path + QStringLiteral(".tmp"));
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const bool ok = writeAll(fd, header) && writeAll(fd, text) && ::fsync(fd) == 0;
    // close comes first in the condition so the descriptor is closed even when writing failed.
    // After a failure the temporary file is deleted and the previous version under path stays; the
    // caller is not told.
    if (::close(fd) == 0 && ok && ::rename(tmp.constData(), native(path).constData()) == 0) return;
    ::unlink(tmp.constData());
}

// An exclusive lock on a lock file, taken without waiting; -1 when another process holds it.
int lockFile(const QString& path)
{
    // Close-on-exec matters here: a flock lock belongs to the open file, so a started program that
    // inherited the descriptor could keep the session locked after this process ended. The result
    // is also -1 when the file cannot be opened.
    const int fd = ::open(native(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

// Builds the header only; size and checksum cover exactly the bytes in text, so the caller must
// write those same bytes straight after it.
QByteArray formatRecovery(const RecoveryInfo& info, QByteArrayView text)
{
    QByteArray out = kMagic + '\n';
    // Percent encoding keeps a line feed in a file name from ending the header line. An untitled
    // document still gets the key, with an empty value, because the reader demands it.
    out += "name " + native(info.fileName).toPercentEncoding("/") + '\n';
    out += "encoding " + recoveryEncodingName(info.encoding) + '\n';
    out += "changed " + info.changed.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\n';
    out += "size " + QByteArray::number(text.size()) + '\n';
    out += "sha1 " + sha1(text) + '\n';
    out += "bom " + QByteArray(info.bom ? "1" : "0") + '\n';
    out += "declared " +
           (info.declared ? recoveryEncodingName(*info.declared) : QByteArray("none")) + '\n';
    out += "breaks " + formatBreaks(info.ends) + '\n';
    out += '\n';
    return out;
}

// Checks everything before touching *out, so a failed parse leaves it as it was. The path member
// is not set here; the caller fills it in.
bool parseRecovery(const QByteArray& data, RecoveredDocument* out, QString* error)
{
    auto fail = [error](const char* why) {
        *error = QString::fromLatin1(why);
        return false;
    };
    // The line feed is part of the comparison, so a version such as 10 is not mistaken for 1.
    if (!data.startsWith(kMagic + '\n')) {
        return fail(data.startsWith("VEK-RECOVERY ") ? "written by a newer version"
                                                     : "not a recovery file");
    }
    qsizetype at = kMagic.size() + 1;
    QHash<QByteArray, QByteArray> fields;
    for (;;) {
        const qsizetype end = data.indexOf('\n', at);
        if (end < 0) return fail("its header is cut short");
        const QByteArrayView line(data.constData() + at, end - at);
        // at moves past each line feed, so when the empty line ends the loop it stands on the
        // first byte of the text. Text bytes are therefore never read as header lines.
        at = end + 1;
        if (line.isEmpty()) break;
        const qsizetype space = line.indexOf(' ');
        if (space <= 0) return fail("its header has a broken line");
        // A repeated key replaces the earlier value, and unknown keys are stored but not looked
        // at.
        fields.insert(line.first(space).toByteArray(), line.sliced(space + 1).toByteArray());
    }
    // These five have no fallback; bom, declared and breaks may be absent and are handled further
    // down.
    for (const char* key : {"name", "encoding", "changed", "size", "sha1"})
        if (!fields.contains(key)) return fail("its header lacks a field");
    bool sizeOk = false;
    const qint64 size = fields.value("size").toLongLong(&sizeOk);
    // The length must match exactly, so both a cut-off text and extra bytes at the end are refused
    // before the checksum is computed.
    if (!sizeOk || size != data.size() - at) return fail("its text is not as long as it says");
    const QByteArrayView text(data.constData() + at, data.size() - at);
    if (sha1(text) != fields.value("sha1")) return fail("its text does not match its checksum");
    const std::optional<TextEncoding> enc = encodingNamed(fields.value("encoding"));
    if (!enc) return fail("its encoding is unknown");
    // Files of an earlier build lack these: the text's own declaration, CR LF breaks.
    RecoveryInfo extra;
    extra.bom = fields.value("bom") == "1";
    if (fields.contains("declared") && fields.value("declared") != "none") {
        extra.declared = encodingNamed(fields.value("declared"));
        if (!extra.declared) return fail("its declared encoding is unknown");
    } else if (!fields.contains("declared")) {
        extra.declared = declaredEncoding(text.toByteArray());
    }
    if (fields.contains("breaks") && !parseBreaks(fields.value("breaks"), &extra.ends))
        return fail("its line breaks are unreadable");
    const QDateTime changed =
        QDateTime::fromString(QString::fromLatin1(fields.value("changed")), Qt::ISODateWithMs);
    if (!changed.isValid()) return fail("its time is unreadable");

    out->info.fileName = QFile::decodeName(QByteArray::fromPercentEncoding(fields.value("name")));
    out->info.encoding = *enc;
    out->info.bom = extra.bom;
    out->info.declared = extra.declared;
    out->info.ends = extra.ends;
    out->info.changed = changed;
    out->text = text.toByteArray();
    return true;
}

QString recoveryDir()
{
    // An empty variable counts as unset. VEK_STATE_DIR replaces the whole base including "vek":
    // /tmp/s gives /tmp/s/recovery, whereas XDG_STATE_HOME=/x gives /x/vek/recovery.
    QString base = qEnvironmentVariable("VEK_STATE_DIR");
    if (base.isEmpty()) {
        base = qEnvironmentVariable("XDG_STATE_HOME");
        if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/state");
        base += QStringLiteral("/vek");
    }
    return base + QStringLiteral("/recovery");
}

RecoveryStore::RecoveryStore(const QString& dir) : dir_(dir)
{
    // One thread writes, in the order asked.
    pool_.setMaxThreadCount(1);
    // Returning here leaves lockFd_ at -1, which is what isActive tests.
    if (!QDir().mkpath(dir_)) return;
    QFile::setPermissions(dir_,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The process id keeps names apart among running sessions; the random part keeps a later
    // process with the same id from reading as the same session.
    session_ = QStringLiteral("%1_%2")
                   .arg(QCoreApplication::applicationPid())
                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    // The lock is taken before any file of this session can be written, so another start finds the
    // session held. The name, such as "812_0000002a", contains no dash, which sessionOf needs to
    // split file names.
    lockFd_ = lockFile(lockPath(session_));
}

RecoveryStore::~RecoveryStore()
{
    // Queued requests must finish first, as they decide which files remain in the listing below.
    waitForWrites();
    releaseOrphans();
    if (lockFd_ < 0) return;
    // A session whose windows all closed leaves nothing behind; one that still has files keeps
    // its lock file, which the next start takes over when this process has gone.
    const QStringList left =
        QDir(dir_).entryList({session_ + QStringLiteral("-*") + kSuffix}, QDir::Files);
    if (left.isEmpty()) QFile::remove(lockPath(session_));
    ::close(lockFd_);
}

QString RecoveryStore::lockPath(const QString& session) const
{
    return dir_ + QLatin1Char('/') + session + kLockSuffix;
}

QString RecoveryStore::newPath()
{
    // Numbers start at 1 and only the name is made, not the file. next_ is not guarded by mutex_,
    // so calls must not overlap.
    return QStringLiteral("%1/%2-%3%4").arg(dir_, session_).arg(++next_).arg(kSuffix);
}

// Requests for one path collapse: if three texts arrive before the thread gets to it, only the
// third is written, by a single run.
void RecoveryStore::write(const QString& path, const RecoveryInfo& info, QByteArray text)
{
    if (!isActive()) return;
    QMutexLocker lock(&mutex_);
    const bool queued = pending_.contains(path);
    pending_.insert(path, Request{false, info, std::move(text)});
    // One task is queued per pending entry. A second task would find the entry gone, and take
    // would give it a default Request, which run would carry out as a write of an empty text.
    if (!queued) pool_.start([this, path] { run(path); });
}

void RecoveryStore::remove(const QString& path)
{
    if (!isActive()) return;
    QMutexLocker lock(&mutex_);
    const bool queued = pending_.contains(path);
    // Replaces a write that has not started. If that write is already running, its entry is gone,
    // so a new task is queued and deletes the file afterwards.
    pending_.insert(path, Request{true, {}, {}});
    if (!queued) pool_.start([this, path] { run(path); });
}

void RecoveryStore::run(const QString& path)
{
    Request r;
    {
        // The lock covers only taking the request, so write and remove are not held up while the
        // disk is synced.
        QMutexLocker lock(&mutex_);
        r = pending_.take(path);
    }
    if (r.remove) {
        ::unlink(native(path).constData());
        return;
    }
    writeSafely(path, formatRecovery(r.info, r.text), r.text);
}

void RecoveryStore::waitForWrites()
{
    pool_.waitForDone();
}

RecoveryStore::Orphans RecoveryStore::claimOrphans()
{
    Orphans out;
    if (!isActive()) return out;
    QDir d(dir_);
    const QStringList names = d.entryList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString session = sessionOf(name);
        // Skips names that carry no session and the files of this very process.
        if (session.isEmpty() || session == session_) continue;
        // A session is locked once, at its first file; its further files find it in claimed_ and
        // go straight to reading.
        if (!claimed_.contains(session)) {
            const int fd = lockFile(lockPath(session));
            if (fd < 0) continue; // a running vek holds it
            claimed_.insert(session, fd);
            // Half-written files of a session that died during a write.
            for (const QString& t :
                 d.entryList({session + QStringLiteral("-*") + kSuffix + QStringLiteral(".tmp")}))
                d.remove(t);
        }
        RecoveredDocument doc;
        doc.path = d.filePath(name);
        QFile f(doc.path);
        if (!f.open(QIODevice::ReadOnly)) continue; // taken by another start meanwhile
        QString why;
        if (parseRecovery(f.readAll(), &doc, &why)) {
            out.documents << doc;
            continue;
        }
        f.close();
        const QString aside = doc.path + QStringLiteral(".damaged");
        // QFile::rename does not overwrite, so an older damaged copy has to go first. The new name
        // no longer ends in .recovery, so the file is reported once and not at each start.
        QFile::remove(aside);
        const bool moved = QFile::rename(doc.path, aside);
        out.damaged << QStringLiteral("The recovery file %1 is damaged: %2. %3")
                           .arg(QDir::toNativeSeparators(doc.path), why,
                                moved ? QStringLiteral("It was set aside as %1.")
                                            .arg(QDir::toNativeSeparators(aside))
                                      : QStringLiteral("It could not be set aside."));
    }
    // Documents with the same time keep the name order of the listing.
    std::stable_sort(out.documents.begin(), out.documents.end(),
                     [](const RecoveredDocument& a, const RecoveredDocument& b) {
                         return a.info.changed < b.info.changed;
                     });
    return out;
}

// The rename moves the file without copying its text, and from then on it counts as this
// session's, so releaseOrphans no longer sees it under the old one. Later writes and removals must
// use the returned path. On failure the file stays where it was.
QString RecoveryStore::adopt(const RecoveredDocument& doc)
{
    const QString path = newPath();
    if (::rename(native(doc.path).constData(), native(path).constData()) != 0) return QString();
    return path;
}

void RecoveryStore::discard(const RecoveredDocument& doc)
{
    ::unlink(native(doc.path).constData());
}

void RecoveryStore::releaseOrphans()
{
    QDir d(dir_);
    // Files neither adopted nor discarded keep their lock file, and a later start can claim them
    // again. Emptying claimed_ at the end makes a second call harmless, which the destructor
    // relies on.
    for (auto it = claimed_.cbegin(); it != claimed_.cend(); ++it) {
        if (d.entryList({it.key() + QStringLiteral("-*") + kSuffix}, QDir::Files).isEmpty())
            QFile::remove(lockPath(it.key()));
        ::close(it.value());
    }
    claimed_.clear();
}

} // namespace vek
