/*
 * Finds the addresses in pages and map files and plans how they change when a file of the site
 * moves. pageReferences and mapFileReferences give the byte range of each address as written, and
 * addressTarget resolves it to a path inside the site. planPage compares these targets with the
 * moved file and has rewriteAddress spell the new address in the same form as the old. planMove
 * runs planPage over the site in parallel and gathers the results; it only reads, and writes no
 * file.
 */
#include "site/SiteLinks.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QtConcurrent/QtConcurrentMap>

#include <gumbo.h>

#include <memory>

namespace vek
{
namespace
{

// Lets unique_ptr free the parse tree. The options must be those it was parsed with, as they hold
// the deallocator.
struct OutputFree {
    void operator()(GumboOutput* out) const { gumbo_destroy_output(&kGumboDefaultOptions, out); }
};

// The address without its ?query and #fragment.
qsizetype pathLength(const QString& address)
{
    // Whichever mark comes first ends the path: both "a.htm?x=1#top" and "a.htm#q?z" give 5.
    const qsizetype q = address.indexOf(u'?'), f = address.indexOf(u'#');
    if (q < 0) return f < 0 ? address.size() : f;
    return f < 0 ? q : std::min(q, f);
}

bool isFileUrl(const QString& path)
{
    return path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
}

// Takes "//host/a", "http:" and "mailto:" alike: whatever starts with a scheme is no file of the
// site, file: excepted.
bool isNetwork(const QString& path)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return path.startsWith(QLatin1String("//")) ||
           (!isFileUrl(path) && scheme.match(path).hasMatch());
}

// The slash is added so that "/site2/a.htm" does not count as inside "/site". Both paths must be
// clean, since ".." is not resolved here.
bool inside(const QString& path, const QString& root)
{
    return path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

// A path written into an address: what would end it or be read as an escape is escaped.
QString encodePath(const QString& path)
{
    QString out;
    out.reserve(path.size());
    // Quotes, brackets and blanks are escaped too, because the address may stand in an attribute
    // or an unquoted url(...). "my page (1).htm" becomes "my%20page%20%281%29.htm"; letters
    // outside ASCII stay as they are.
    for (const QChar c : path) {
        switch (c.unicode()) {
        case u' ':
            out += QLatin1String("%20");
            break;
        case u'%':
            out += QLatin1String("%25");
            break;
        case u'#':
            out += QLatin1String("%23");
            break;
        case u'?':
            out += QLatin1String("%3F");
            break;
        case u'"':
            out += QLatin1String("%22");
            break;
        case u'\'':
            out += QLatin1String("%27");
            break;
        case u'(':
            out += QLatin1String("%28");
            break;
        case u')':
            out += QLatin1String("%29");
            break;
        case u'<':
            out += QLatin1String("%3C");
            break;
        case u'>':
            out += QLatin1String("%3E");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Each url(...) in a stretch of CSS: the address inside its quotes or its blanks.
void cssUrls(QByteArrayView utf8, qsizetype from, qsizetype to,
             QList<std::pair<qsizetype, qsizetype>>& out)
{
    // Looks for the four characters "url(" without parsing the CSS. Setting bit 0x20 makes the
    // letters lower case, so "URL(" is found as well. From "url( 'a.gif' )" the range covers just
    // a.gif.
    for (qsizetype i = from; i + 4 <= to; ++i) {
        if ((utf8[i] | 0x20) != 'u' || (utf8[i + 1] | 0x20) != 'r' || (utf8[i + 2] | 0x20) != 'l' ||
            utf8[i + 3] != '(')
            continue;
        qsizetype a = i + 4;
        while (a < to && (utf8[a] == ' ' || utf8[a] == '\t' || utf8[a] == '\n'))
            ++a;
        if (a >= to) break;
        qsizetype b;
        if (utf8[a] == '"' || utf8[a] == '\'') {
            const char quote = utf8[a++];
            b = a;
            // An unclosed quote runs to the end of the stretch, never beyond it.
            while (b < to && utf8[b] != quote)
                ++b;
        } else {
            b = a;
            while (b < to && utf8[b] != ')')
                ++b;
            while (b > a && (utf8[b - 1] == ' ' || utf8[b - 1] == '\t' || utf8[b - 1] == '\n'))
                --b;
        }
        if (b > a) out.append({a, b});
        // Goes on after this address, so that "url(" inside it is not taken for another one.
        i = b;
    }
}

} // namespace

// Returns an empty string for what has no file in the site: a bare "#top", a network address or a
// path that leads out of the root. In folder "/site/sub", "../img/a%20b.gif?x" gives "/site/img/a
// b.gif".
QString addressTarget(const QString& address, const QString& folder, const QString& siteRoot)
{
    const QString path = address.left(pathLength(address)).trimmed();
    if (path.isEmpty() || isNetwork(path)) return QString();
    QString target;
    if (isFileUrl(path)) {
        target = QUrl(path).toLocalFile();
    } else {
        // Decoded after the query and fragment were cut off, so a "%23" in a file name becomes
        // part of the name and not the start of a fragment.
        const QString decoded = QUrl::fromPercentEncoding(path.toUtf8());
        target = decoded.startsWith(u'/') ? siteRoot + decoded : folder + u'/' + decoded;
    }
    // Cleaned before the test below; otherwise "/site/../x.htm" would pass as inside "/site".
    target = QDir::cleanPath(target);
    return inside(target, QDir::cleanPath(siteRoot)) ? target : QString();
}

// Keeps the form of the old address: a file URL, a path from the site's root or one relative to
// the folder. In "/site/sub", "../old.htm#a" aimed at "/site/new/x.htm" becomes "../new/x.htm#a",
// while "/old.htm#a" becomes "/new/x.htm#a". The query and fragment are carried over untouched.
QString rewriteAddress(const QString& written, const QString& target, const QString& folder,
                       const QString& siteRoot)
{
    const qsizetype length = pathLength(written);
    const QString path = written.left(length).trimmed();
    const QString suffix = written.mid(length);
    if (isFileUrl(path)) return QString::fromUtf8(QUrl::fromLocalFile(target).toEncoded()) + suffix;
    if (path.startsWith(u'/'))
        return u'/' + encodePath(QDir(siteRoot).relativeFilePath(target)) + suffix;
    return encodePath(QDir(folder).relativeFilePath(target)) + suffix;
}

// Parses the HTML for its structure but takes the addresses from the source bytes, so that a
// change can replace exactly those and leave the rest of the page alone.
QList<SiteReference> pageReferences(QByteArrayView utf8, const QString& pagePath,
                                    const QString& siteRoot)
{
    static const char* const kAddressAttributes[] = {"href",   "src",    "background", "lowsrc",
                                                     "dynsrc", "action", "usemap"};
    QList<std::pair<qsizetype, qsizetype>> ranges;
    std::unique_ptr<GumboOutput, OutputFree> out(
        gumbo_parse_with_options(&kGumboDefaultOptions, utf8.data(), size_t(utf8.size())));
    const char* base = utf8.data();
    // The parser also makes elements that are not in the source; their pieces have no place in the
    // buffer, and offsets worked out from them would be meaningless.
    auto within = [&](const char* p, size_t n) {
        return p && p >= base && p + n <= base + utf8.size();
    };
    // A list used as a stack instead of recursion, so deeply nested pages do not use up the call
    // stack. A failed parse gives one null entry, which is skipped.
    QList<const GumboNode*> stack{out ? out->document : nullptr};
    while (!stack.isEmpty()) {
        const GumboNode* node = stack.takeLast();
        if (!node) continue;
        const GumboVector* kids = nullptr;
        if (node->type == GUMBO_NODE_DOCUMENT) kids = &node->v.document.children;
        if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            kids = &node->v.element.children;
            const GumboVector& attrs = node->v.element.attributes;
            for (unsigned i = 0; i < attrs.length; ++i) {
                const auto* a = static_cast<const GumboAttribute*>(attrs.data[i]);
                const char* v = a->original_value.data;
                size_t n = a->original_value.length;
                if (!within(v, n) || n == 0) continue;
                // The original value still has its quotes. They are left out of the range, so the
                // new address goes between them.
                if (n >= 2 && (*v == '"' || *v == '\'') && v[n - 1] == *v) {
                    ++v;
                    n -= 2;
                }
                const qsizetype from = v - base, to = from + qsizetype(n);
                // A style attribute holds CSS, not an address, so its url(...) parts are collected
                // instead.
                if (qstricmp(a->name, "style") == 0) {
                    cssUrls(utf8, from, to, ranges);
                    continue;
                }
                for (const char* name : kAddressAttributes)
                    if (qstricmp(a->name, name) == 0 && n > 0) ranges.append({from, to});
            }
            // The CSS of a style element lies in its text children, which the walk itself does
            // nothing with.
            if (node->v.element.tag == GUMBO_TAG_STYLE)
                for (unsigned i = 0; i < kids->length; ++i) {
                    const auto* t = static_cast<const GumboNode*>(kids->data[i]);
                    if (t->type != GUMBO_NODE_TEXT && t->type != GUMBO_NODE_WHITESPACE) continue;
                    const GumboStringPiece& s = t->v.text.original_text;
                    if (within(s.data, s.length))
                        cssUrls(utf8, s.data - base, s.data - base + qsizetype(s.length), ranges);
                }
        }
        if (!kids) continue;
        // Pushed from last to first, so that the first child is taken next.
        for (unsigned i = kids->length; i-- > 0;)
            stack.append(static_cast<const GumboNode*>(kids->data[i]));
    }
    // The parser can move misplaced nodes, so tree order need not be source order, and the changes
    // made from these ranges must ascend.
    std::sort(ranges.begin(), ranges.end());
    const QString folder = QFileInfo(pagePath).absolutePath();
    QList<SiteReference> refs;
    for (const auto& [from, to] : ranges) {
        SiteReference r{from, to, QString::fromUtf8(utf8.sliced(from, to - from)), {}};
        r.target = addressTarget(r.address, folder, siteRoot);
        refs.append(std::move(r));
    }
    return refs;
}

// In "rect old.htm 0,0 10,10" the reference is bytes 5 to 12 of the line. Comment lines, blank
// ones and lines of a single word give none. The references ascend, as the lines are read in
// order.
QList<SiteReference> mapFileReferences(QByteArrayView utf8, const QString& mapPath,
                                       const QString& siteRoot)
{
    const QString folder = QFileInfo(mapPath).absolutePath();
    QList<SiteReference> refs;
    qsizetype at = 0;
    while (at < utf8.size()) {
        qsizetype end = utf8.indexOf('\n', at);
        // The last line may have no break; the text's end then closes it.
        if (end < 0) end = utf8.size();
        // "shape URL coordinates...": the second word, unless the line is a comment.
        qsizetype i = at;
        auto blank = [&](qsizetype k) {
            return utf8[k] == ' ' || utf8[k] == '\t' || utf8[k] == '\r';
        };
        while (i < end && blank(i))
            ++i;
        if (i < end && utf8[i] != '#') {
            while (i < end && !blank(i))
                ++i;
            while (i < end && blank(i))
                ++i;
            qsizetype j = i;
            while (j < end && !blank(j))
                ++j;
            if (j > i) {
                SiteReference r{i, j, QString::fromUtf8(utf8.sliced(i, j - i)), {}};
                r.target = addressTarget(r.address, folder, siteRoot);
                refs.append(std::move(r));
            }
        }
        at = end + 1;
    }
    return refs;
}

namespace
{

bool isMapFile(const QString& path)
{
    return path.endsWith(QLatin1String(".map"), Qt::CaseInsensitive);
}

// Works out the changes one page needs. Addresses are resolved from the folder the page is in now,
// but written for the folder it will be in, which differs only for the moved file itself.
PageResult planPage(const QString& path, const QString& root, const QString& from,
                    const QString& to, const QHash<QString, QByteArray>& openTexts)
{
    PageResult r;
    QByteArray utf8;
    if (!readListedPage(path, openTexts, r, utf8)) return r;
    const QList<SiteReference> refs =
        isMapFile(path) ? mapFileReferences(utf8, path, root) : pageReferences(utf8, path, root);
    const bool moving = path == from;
    const QString folder = QFileInfo(moving ? to : path).absolutePath();
    QList<bool> otherCase;
    for (const SiteReference& ref : refs) {
        if (ref.target.isEmpty()) continue;
        QString written;
        bool apart = false;
        // Also true for the moved page's links to itself, which therefore get its new name.
        if (ref.target == from) {
            written = rewriteAddress(ref.address, to, folder, root);
        } else if (ref.target.compare(from, Qt::CaseInsensitive) == 0 &&
                   !QFileInfo::exists(ref.target)) {
            written = rewriteAddress(ref.address, to, folder, root);
            apart = true;
        } else if (moving) {
            // The moved file's own relative addresses, seen from its new folder.
            const QString path = ref.address.left(pathLength(ref.address)).trimmed();
            // Neither form depends on the page's folder, so moving the page does not break them.
            if (isFileUrl(path) || path.startsWith(u'/')) continue;
            // If "/site/a.htm" moves to "/site/sub/a.htm", its "pic.gif" has to become
            // "../pic.gif".
            const QString now = QDir(folder).relativeFilePath(ref.target);
            // Compared decoded, so an address that already leads to the right place is not
            // rewritten just because its escapes are spelled differently.
            if (QUrl::fromPercentEncoding(path.toUtf8()) == now) continue;
            written = rewriteAddress(ref.address, ref.target, folder, root);
        } else {
            continue;
        }
        if (written == ref.address) continue;
        r.changes.append({ref.start, ref.end, written.toUtf8()});
        // One entry for each change, in the same order: both lists must be added to together.
        otherCase.append(apart);
    }
    PageMatcher shower(SiteQuery{QStringLiteral("-"), false, false, false, true, QString()});
    // planMove lists a page only if it has hits, so one without changes to show is counted as
    // searched and no more.
    r.hits = shower.hits(utf8, r.changes);
    r.otherCase = otherCase;
    return r;
}

} // namespace

// The open windows' texts are handed to planPage along with the paths.
MovePlan planMove(const QString& siteRoot, const QString& from, const QString& to,
                  const QHash<QString, QByteArray>& openTexts)
{
    QElapsedTimer clock;
    clock.start();
    MovePlan plan;
    const QString root = QDir::cleanPath(QFileInfo(siteRoot).absoluteFilePath());
    // Made absolute and clean like the listed files and the address targets, because planPage
    // compares them as plain strings.
    plan.move = {QDir::cleanPath(QFileInfo(from).absoluteFilePath()),
                 QDir::cleanPath(QFileInfo(to).absoluteFilePath())};
    plan.report.folder = root;
    // The kinds are fixed here and include map files, whose addresses would break as well.
    const SiteFiles files = listSiteFiles(
        root, {QStringLiteral("*.htm"), QStringLiteral("*.html"), QStringLiteral("*.map")});
    plan.report.skipped = files.skipped;
    // A pool of its own keeps this work off the global one. blockingMapped waits for all pages, so
    // the lambda may hold local variables by reference, and it returns the results in the order of
    // the files.
    QThreadPool pool;
    const QList<PageResult> results =
        QtConcurrent::blockingMapped(&pool, files.files, [&](const QString& path) {
            return planPage(path, root, plan.move.from, plan.move.to, openTexts);
        });
    for (const PageResult& r : results) {
        // Pages that could not be read join those the walk skipped and are not counted as
        // searched.
        if (!r.skipped.isEmpty()) {
            plan.report.skipped.append({r.path, r.skipped});
            continue;
        }
        ++plan.report.filesSearched;
        if (!r.hits.isEmpty()) plan.report.pages.append(r);
    }
    plan.report.elapsedMs = clock.elapsed();
    return plan;
}

} // namespace vek
