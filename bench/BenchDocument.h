#pragma once
// The generated HTML document every benchmark works on.

#include <QString>

namespace vek::bench
{

// About `chars` characters of markup in lines of about 42 characters, '\n' line breaks. Its
// widest line is near the top, as in most documents: with word wrap off Qt rescans every line
// when the widest one gets narrower, which an undo between iterations would otherwise do.
inline QString makeHtmlDocument(qsizetype chars)
{
    using namespace Qt::StringLiterals;
    QString text;
    text.reserve(chars + 64);
    text += u"<html>\n<title>Sample</title>\n<!-- "_s + QString(400, u'=') + u" -->\n<body>\n"_s;
    for (int n = 0; text.size() < chars; ++n) {
        switch (n % 4) {
        case 0:
            text += u"<p>Paragraph %1 with <b>bold</b> text here.\n"_s.arg(n, 6);
            break;
        case 1:
            text += u"Some plain words on line %1 of the text.\n"_s.arg(n, 6);
            break;
        case 2:
            text += u"<a href=\"page%1.html\">a link</a> here.\n"_s.arg(n, 6);
            break;
        default:
            text += u"<br>Closing words of part %1.</p>\n"_s.arg(n, 6);
            break;
        }
    }
    text += u"</body>\n</html>\n"_s;
    return text;
}

} // namespace vek::bench
