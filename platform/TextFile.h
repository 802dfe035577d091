#pragma once
// Document files: text read as UTF-8 when the bytes are valid UTF-8, else as Windows-1252, and
// written back in the encoding it was read in. In memory a line break is '\n'; on disk every line
// ends with CR LF.

#include <QByteArray>
#include <QString>
#include <optional>

namespace vek
{

enum class TextEncoding { Utf8, Windows1252 };

// Bytes of a file to the text the memo holds (CR LF, lone CR and LF become '\n').
QString decodeText(const QByteArray& bytes, TextEncoding* encoding);
// The memo's text to file bytes: each line followed by CR LF. A character the encoding cannot
// hold is written as an HTML character reference, so nothing typed is lost.
QByteArray encodeText(const QString& text, TextEncoding encoding);

// The encoding a page's markup declares in the charset of its first <meta> tag that names one,
// before the body (charset="..." or http-equiv content "...; charset=..."): Windows-1252 for the
// labels browsers read as it (ISO-8859-1, US-ASCII, ...), UTF-8 for UTF-8; nothing for any other or
// none.
std::optional<TextEncoding> declaredEncoding(const QByteArray& utf8);
// The position of the first character inside a <script> or <style> element that Windows-1252
// cannot hold (a character reference means nothing there), or -1.
qsizetype unencodableInScript(const QString& text);

// UTF-8 memo text to file bytes: each line followed by CR LF.
QByteArray encodeUtf8Text(QByteArrayView utf8);
// File bytes known to be valid UTF-8 (no byte-order mark) to memo text in UTF-8: CR LF and lone
// CR become '\n'.
QByteArray utf8WithNewlines(QByteArray bytes);
// Whether bytes are valid UTF-8, as decodeText reads them.
bool isValidUtf8(QByteArrayView bytes);
// The length in characters of the longest line of a UTF-8 memo text.
qsizetype longestUtf8Line(QByteArrayView utf8);

// The length of the longest line of a memo text.
qsizetype longestLine(const QString& text);

// The largest file read as a document, in bytes: 256 MB, four times the largest document the
// benchmarks open, so that an endless or huge file cannot take all memory.
constexpr qint64 kLargestTextFile = qint64(256) << 20;

// Opens a regular file (or a link to one) for reading and returns its descriptor. A folder,
// pipe, device or socket is refused before it is opened, and the open never waits for a pipe's
// writer; on failure returns -1 and a message naming the file.
int openRegularFile(const QString& path, QString* error);
// Makes a write beyond the file size limit (ulimit -f) fail with its error instead of ending the
// program with SIGXFSZ. Every writer calls it; it acts once.
void ignoreFileSizeSignal();

// Reads a whole text file; on failure returns false and a message naming the file.
bool readTextFile(const QString& path, QString& text, TextEncoding& encoding, QString* error);
// The same, without decoding: the bytes of a file that can be a text file. Only a regular file
// of at most kLargestTextFile bytes is read.
bool readTextBytes(const QString& path, QByteArray& bytes, QString* error);
// Writes bytes to path (creating or truncating it); false and a message on failure.
bool writeFileBytes(const QString& path, const QByteArray& bytes, QString* error);

} // namespace vek
