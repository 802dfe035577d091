#pragma once
// Document files: text read as UTF-8 when the bytes are valid UTF-8, else as Windows-1252, and
// written back in the encoding it was read in. In memory a line break is '\n'; on disk every line
// ends with CR LF.

#include <QByteArray>
#include <QString>

namespace vek
{

enum class TextEncoding { Utf8, Windows1252 };

// Bytes of a file to the text the memo holds (CR LF, lone CR and LF become '\n').
QString decodeText(const QByteArray& bytes, TextEncoding* encoding);
// The memo's text to file bytes: each line followed by CR LF. A character the encoding cannot
// hold is written as an HTML character reference, so nothing typed is lost.
QByteArray encodeText(const QString& text, TextEncoding encoding);

// The length of the longest line of a memo text.
qsizetype longestLine(const QString& text);

// Reads a whole text file; on failure returns false and a message naming the file.
bool readTextFile(const QString& path, QString& text, TextEncoding& encoding, QString* error);
// Writes bytes to path (creating or truncating it); false and a message on failure.
bool writeFileBytes(const QString& path, const QByteArray& bytes, QString* error);

} // namespace vek
