#pragma once
// Document files: text read in the charset the page declares, else as UTF-8 when the bytes are
// valid UTF-8, else as Windows-1252, and written back in the encoding it was read in. In memory a
// line break is '\n'; on disk each line keeps the break it was read with (LF, CR LF or a lone CR).

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace vek
{

enum class TextEncoding { Utf8, Windows1252, Latin1 };
// The name the status bar and the menus show.
QString encodingName(TextEncoding encoding);

enum class LineEnd : unsigned char { Lf, CrLf, Cr };
QString lineEndName(LineEnd end);
// The bytes of a line break.
QByteArrayView lineEndBytes(LineEnd end);

// How a text's lines ended on disk: the most common break, the lines (numbered from 0) whose
// break differs from it, and whether the last line had one.
struct LineEnds {
    LineEnd dominant = LineEnd::CrLf;
    QList<std::pair<int, LineEnd>> exceptions; // ascending by line
    bool finalBreak = true;
    bool operator==(const LineEnds&) const = default;
};

// Turns every line break in bytes (LF, CR LF, lone CR) into '\n' in place and says which each was.
// Works on UTF-8 and single-byte text alike: CR and LF never occur inside a UTF-8 sequence.
void splitLineEnds(QByteArray& bytes, LineEnds* ends);

// A document file read for the memo: its text in UTF-8 with '\n' breaks, and what is needed to
// write the same bytes back.
struct DecodedFile {
    QByteArray utf8;
    TextEncoding encoding = TextEncoding::Utf8;
    bool bom = false;                     // a UTF-8 byte-order mark, kept outside the text
    std::optional<TextEncoding> declared; // what the page's markup declares
    bool lossy = false;                   // read as UTF-8 although some bytes are not
    LineEnds ends;
};
// Reads file bytes: a byte-order mark means UTF-8; else the page's declared charset; else UTF-8
// when the bytes are valid UTF-8, else Windows-1252. A page declared UTF-8 whose bytes are not
// valid UTF-8 is read as Windows-1252, so no byte is lost on saving. `forced` reads in that
// encoding instead; forced UTF-8 shows bytes that are not UTF-8 as U+FFFD (`lossy`).
DecodedFile decodeFile(QByteArray bytes, std::optional<TextEncoding> forced = std::nullopt);
// The memo's UTF-8 text to file bytes: each '\n' as its line's break, a character the encoding
// cannot hold as a character reference (counted in *references). A text not ending with '\n'
// gets the dominant break at its end when addFinalBreak.
QByteArray encodeFile(QByteArrayView utf8, TextEncoding encoding, const LineEnds& ends, bool bom,
                      bool addFinalBreak, int* references = nullptr);
// Where bytes are handed piece by piece; false stops the writer.
using ByteSink = std::function<bool(QByteArrayView piece)>;
// The same bytes as encodeFile, handed to sink in order in pieces (each valid only during its
// call), without the whole file ever being in memory: the text itself where nothing changes, else
// pieces of a quarter megabyte. False as soon as the sink says false.
bool encodeFileTo(QByteArrayView utf8, TextEncoding encoding, const LineEnds& ends, bool bom,
                  bool addFinalBreak, const ByteSink& sink, int* references = nullptr);
// Whether an encoding holds a character.
bool canEncode(TextEncoding encoding, char32_t c);

// Bytes of a file to the text the memo holds (CR LF, lone CR and LF become '\n').
QString decodeText(const QByteArray& bytes, TextEncoding* encoding);
// The memo's text to file bytes: each line followed by CR LF. A character the encoding cannot
// hold is written as an HTML character reference, so nothing typed is lost.
QByteArray encodeText(const QString& text, TextEncoding encoding);

// The encoding a page's markup declares in the charset of its first <meta> tag that names one,
// before the body (charset="..." or http-equiv content "...; charset=..."): Windows-1252 for the
// labels browsers read as it (ISO-8859-1, US-ASCII, ...), UTF-8 for UTF-8; nothing for any other or
// none.
std::optional<TextEncoding> declaredEncoding(QByteArrayView bytes);
// Where the charset label of that <meta> tag lies in the bytes ({-1, -1} for none).
std::pair<qsizetype, qsizetype> declaredCharsetRange(QByteArrayView bytes);
// The offset in UTF-8 text of the first character inside a <script> or <style> element, or an
// HTML comment, that the encoding cannot hold (a character reference means nothing there), or -1.
// *inComment says which it was.
qsizetype unencodableInScript(QByteArrayView utf8,
                              TextEncoding encoding = TextEncoding::Windows1252,
                              bool* inComment = nullptr);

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
