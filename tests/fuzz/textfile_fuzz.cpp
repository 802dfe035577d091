// Document files read and written back: any bytes, decoded as a document is and encoded
// unedited, come back the same; the memo text holds no CR; an edited text (the final break
// added) decodes to the same text and line breaks again.

#include "platform/TextFile.h"

#include <cstdlib>

using namespace vek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (bytes.contains('\0')) return 0; // not a text file: refused before decoding
    for (int forced = -1; forced < 3; ++forced) {
        const DecodedFile file =
            forced < 0 ? decodeFile(bytes) : decodeFile(bytes, TextEncoding(forced));
        if (file.utf8.contains('\r') || !isValidUtf8(file.utf8)) abort();
        // Bytes that are not UTF-8, read as UTF-8 because the author asked: the editor keeps
        // the file's own bytes for an unedited save.
        if (file.lossy) {
            if (forced != int(TextEncoding::Utf8) || isValidUtf8(bytes)) abort();
            continue;
        }
        const QByteArray back =
            encodeFile(file.utf8, file.encoding, file.ends, file.bom, file.ends.finalBreak);
        // A forced single-byte reading of bytes that declare another charset is written in
        // the forced one: still the same bytes.
        if (back != bytes) abort();
        // With the final break added, the text and breaks read back the same.
        const QByteArray ended = encodeFile(file.utf8, file.encoding, file.ends, file.bom, true);
        const DecodedFile again = decodeFile(ended, file.encoding);
        QByteArray text = file.utf8;
        if (!text.isEmpty() && !text.endsWith('\n')) text += '\n';
        if (again.utf8 != text || again.ends.dominant != file.ends.dominant ||
            again.ends.exceptions != file.ends.exceptions)
            abort();
    }
    return 0;
}
