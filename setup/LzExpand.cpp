#include "LzExpand.h"

#include <QByteArray>
#include <QFile>

#include <cstdlib>
#include <cstring>
#include <mspack.h>

namespace vek
{
namespace
{

// The two SZDD signatures libmspack reads: the common one and the QBasic variant.
const unsigned char szddSignature[8] = {0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33};
const unsigned char qbasicSignature[8] = {0x53, 0x5A, 0x20, 0x88, 0xF0, 0x27, 0x33, 0xD1};

QByteArray bytes(const unsigned char (&sig)[8])
{
    return QByteArray(reinterpret_cast<const char*>(sig), 8);
}

// libmspack does its file I/O through a table of callbacks. Ours hands it the two QFiles the
// caller already opened (the names libmspack passes back to open() are only these two keys), so
// opening, replacing and reporting stay with the caller, and every byte written is counted.
const char inputKey[] = "input";
const char outputKey[] = "output";

struct Handle {
    QFile* file = nullptr;
    qint64 room = 0; // output bytes the header still allows
};

struct QtSystem {
    mspack_system base; // first member: libmspack's pointer to it is a pointer to us
    Handle input;
    Handle output;
};

Handle* handle(mspack_file* f)
{
    return reinterpret_cast<Handle*>(f);
}

mspack_file* sysOpen(mspack_system* self, const char* name, int mode)
{
    auto* sys = reinterpret_cast<QtSystem*>(self);
    if (mode == MSPACK_SYS_OPEN_READ && std::strcmp(name, inputKey) == 0)
        return reinterpret_cast<mspack_file*>(&sys->input);
    if (mode == MSPACK_SYS_OPEN_WRITE && std::strcmp(name, outputKey) == 0)
        return reinterpret_cast<mspack_file*>(&sys->output);
    return nullptr;
}

void sysClose(mspack_file*)
{
    // The caller owns and closes the files.
}

int sysRead(mspack_file* f, void* buffer, int bytes)
{
    const qint64 n = handle(f)->file->read(static_cast<char*>(buffer), bytes);
    return n < 0 ? -1 : static_cast<int>(n);
}

// Keeps at most the size the header gives. mscompress ends some streams with a stray byte
// (an empty file comes out as one zero byte), and the LZ service stopped at the header's size.
int sysWrite(mspack_file* f, void* buffer, int bytes)
{
    Handle* h = handle(f);
    const qint64 keep = qBound(qint64(0), qint64(bytes), h->room);
    if (keep > 0 && h->file->write(static_cast<const char*>(buffer), keep) != keep) return -1;
    h->room -= keep;
    return bytes;
}

int sysSeek(mspack_file* f, off_t offset, int mode)
{
    QFile* file = handle(f)->file;
    qint64 base = 0;
    if (mode == MSPACK_SYS_SEEK_CUR)
        base = file->pos();
    else if (mode == MSPACK_SYS_SEEK_END)
        base = file->size();
    else if (mode != MSPACK_SYS_SEEK_START)
        return -1;
    return file->seek(base + offset) ? 0 : -1;
}

off_t sysTell(mspack_file* f)
{
    return static_cast<off_t>(handle(f)->file->pos());
}

void sysMessage(mspack_file*, const char*, ...)
{
    // libmspack's warnings are not shown; the result code says what matters.
}

void* sysAlloc(mspack_system*, size_t bytes)
{
    return std::malloc(bytes);
}

void sysFree(void* p)
{
    std::free(p);
}

void sysCopy(void* src, void* dest, size_t bytes)
{
    std::memcpy(dest, src, bytes);
}

bool libraryUsable()
{
    static const bool usable = [] {
        int result = MSPACK_ERR_OK;
        MSPACK_SYS_SELFTEST(result);
        return result == MSPACK_ERR_OK;
    }();
    return usable;
}

bool expandSzdd(QFile& source, QFile& destination)
{
    if (!libraryUsable()) return false;
    QtSystem sys{};
    sys.base.open = sysOpen;
    sys.base.close = sysClose;
    sys.base.read = sysRead;
    sys.base.write = sysWrite;
    sys.base.seek = sysSeek;
    sys.base.tell = sysTell;
    sys.base.message = sysMessage;
    sys.base.alloc = sysAlloc;
    sys.base.free = sysFree;
    sys.base.copy = sysCopy;
    sys.base.null_ptr = nullptr;
    sys.input.file = &source;
    sys.output.file = &destination;

    msszdd_decompressor* lz = mspack_create_szdd_decompressor(&sys.base);
    if (!lz) return false;
    bool ok = false;
    if (msszddd_header* header = lz->open(lz, inputKey)) {
        sys.output.room = header->length;
        ok = header->length >= 0 && lz->extract(lz, header, outputKey) == MSPACK_ERR_OK &&
             sys.output.room == 0; // a stream that ends early leaves room unfilled
        lz->close(lz, header);
    }
    mspack_destroy_szdd_decompressor(lz);
    return ok;
}

bool copyPlain(QFile& source, QFile& destination)
{
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = source.read(buffer, sizeof buffer);
        if (n < 0) return false;
        if (n == 0) return true;
        if (destination.write(buffer, n) != n) return false;
    }
}

} // namespace

bool lzExpand(QFile& source, QFile& destination)
{
    const QByteArray head = source.peek(8);
    bool ok = false;
    if (head == bytes(szddSignature) || head == bytes(qbasicSignature)) {
        ok = expandSzdd(source, destination);
    } else if (head.size() < 8 &&
               (bytes(szddSignature).startsWith(head) || bytes(qbasicSignature).startsWith(head))) {
        ok = false; // empty, or cut off inside the signature
    } else {
        ok = copyPlain(source, destination);
    }
    // Written data may still sit in QFile's buffer; a full disk shows up only here.
    return destination.flush() && ok && source.error() == QFileDevice::NoError &&
           destination.error() == QFileDevice::NoError;
}

} // namespace vek
