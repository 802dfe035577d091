// The recovery file's reader on any bytes. The first byte chooses whether the header's size and
// sha1 lines are made right for the text (so the fields after them are reached) and whether the
// first line is put in front. A file read back, written again from what was read and read once
// more, gives the same document and the same header; a file not read says why.

#include "editor/RecoveryStore.h"

#include <QCryptographicHash>

#include "FuzzCheck.h"

#include <cstdint>

using namespace vek;

namespace
{

// The header's size and sha1 lines replaced by the right ones for the text after it.
QByteArray withRightChecksum(const QByteArray& data)
{
    const qsizetype blank = data.indexOf("\n\n");
    if (blank < 0) return data;
    const QByteArray text = data.mid(blank + 2);
    QByteArray header;
    for (const QByteArray& line : data.left(blank).split('\n'))
        if (!line.startsWith("size ") && !line.startsWith("sha1 ")) header += line + '\n';
    header += "size " + QByteArray::number(text.size()) + '\n';
    header += "sha1 " + QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex() + '\n';
    return header + '\n' + text;
}

bool sameInfo(const RecoveryInfo& a, const RecoveryInfo& b)
{
    return a.fileName == b.fileName && a.encoding == b.encoding && a.changed == b.changed &&
           a.bom == b.bom && a.declared == b.declared && a.ends == b.ends && a.read == b.read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] & 2) bytes.prepend("VEK-RECOVERY 1\n");
    if (data[0] & 1) bytes = withRightChecksum(bytes);

    RecoveredDocument doc;
    QString why;
    (void)recoveryVersion(bytes);
    if (!parseRecovery(bytes, &doc, &why)) {
        check(!why.isEmpty());
        return 0;
    }
    check(recoveryVersion(bytes) == 1 && bytes.endsWith(doc.text));

    const QByteArray header = formatRecovery(doc.info, doc.text);
    RecoveredDocument again;
    check(parseRecovery(header + doc.text, &again, &why));
    check(again.text == doc.text && sameInfo(again.info, doc.info));
    check(formatRecovery(again.info, again.text) == header);
    return 0;
}
