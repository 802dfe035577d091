#include "checks/PageCheck.h"

#include "checks/LineIndex.h"
#include "checks/MarkupCheck.h"
#include "imaging/ImageMan.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QUrl>

#include <gumbo.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace vek
{
namespace
{

constexpr qsizetype kCacheBound = 4096;

struct OutputFree {
    void operator()(GumboOutput* out) const { gumbo_destroy_output(&kGumboDefaultOptions, out); }
};

// A parsed page with its byte offsets turned into character offsets: a count of the UTF-16
// units kept every 256 bytes, the rest counted from there.
class ParsedPage
{
public:
    explicit ParsedPage(const QString& text) : utf8_(text.toUtf8())
    {
        out_.reset(gumbo_parse_with_options(&kGumboDefaultOptions, utf8_.constData(),
                                            size_t(utf8_.size())));
        int units = 0;
        for (qsizetype i = 0; i < utf8_.size(); ++i) {
            if (i % 256 == 0) marks_.append(units);
            units += unitsOf(uchar(utf8_.at(i)));
        }
        marks_.append(units);
    }
    const GumboNode* root() const { return out_ ? out_->document : nullptr; }
    int at(const char* p) const { return at(qsizetype(p - utf8_.constData())); }
    int at(qsizetype byte) const
    {
        byte = std::clamp<qsizetype>(byte, 0, utf8_.size());
        int units = marks_.at(byte / 256);
        for (qsizetype i = byte / 256 * 256; i < byte; ++i)
            units += unitsOf(uchar(utf8_.at(i)));
        return units;
    }

private:
    static int unitsOf(uchar c) { return (c & 0xC0) == 0x80 ? 0 : c >= 0xF0 ? 2 : 1; }
    QByteArray utf8_;
    std::unique_ptr<GumboOutput, OutputFree> out_;
    QList<int> marks_;
};

struct Place {
    int offset = 0;
    int length = 0;
};

struct Attr {
    QString value;
    Place place; // the value without its quotes
    bool present = false;
};

Attr attribute(const ParsedPage& page, const GumboNode* node, const char* name)
{
    const GumboAttribute* a = gumbo_get_attribute(&node->v.element.attributes, name);
    if (!a) return {};
    Attr out;
    out.present = true;
    out.value = QString::fromUtf8(a->value);
    const char* data = a->original_value.data;
    qsizetype length = qsizetype(a->original_value.length);
    if (!data || length == 0) {
        const int at = page.at(a->original_name.data);
        out.place = {at, int(page.at(a->original_name.data + a->original_name.length) - at)};
        return out;
    }
    if (length >= 2 && (*data == '"' || *data == '\'') && data[length - 1] == *data) {
        ++data;
        length -= 2;
    }
    const int from = page.at(data);
    out.place = {from, page.at(data + length) - from};
    return out;
}

Place tagPlace(const ParsedPage& page, const GumboNode* node)
{
    const GumboStringPiece& tag = node->v.element.original_tag;
    const int from = page.at(tag.data);
    return {from, page.at(tag.data + tag.length) - from};
}

bool inSource(const GumboNode* node)
{
    return node->type == GUMBO_NODE_ELEMENT && node->v.element.original_tag.length > 0;
}

// Every element written in the source, in document order.
template <typename F> void eachElement(const GumboNode* root, F&& visit)
{
    if (!root) return;
    QList<const GumboNode*> stack{root};
    while (!stack.isEmpty()) {
        const GumboNode* node = stack.takeLast();
        const GumboVector* kids = nullptr;
        if (node->type == GUMBO_NODE_DOCUMENT) kids = &node->v.document.children;
        if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            if (inSource(node)) visit(node);
            kids = &node->v.element.children;
        }
        if (!kids) continue;
        for (unsigned i = kids->length; i-- > 0;)
            stack.append(static_cast<const GumboNode*>(kids->data[i]));
    }
}

QSet<QString> anchorsOf(const ParsedPage& page)
{
    QSet<QString> out;
    eachElement(page.root(), [&](const GumboNode* node) {
        const GumboVector& attrs = node->v.element.attributes;
        if (const GumboAttribute* id = gumbo_get_attribute(&attrs, "id"))
            out.insert(QString::fromUtf8(id->value));
        if (node->v.element.tag == GUMBO_TAG_A)
            if (const GumboAttribute* name = gumbo_get_attribute(&attrs, "name"))
                out.insert(QString::fromUtf8(name->value));
    });
    return out;
}

// A number of pixels as written in width=, height= ("120", "120px"); nothing for "50%" or text.
std::optional<int> pixels(QString value)
{
    value = value.trimmed();
    if (value.endsWith(QLatin1String("px"), Qt::CaseInsensitive)) value.chop(2);
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok && n >= 0 ? std::optional<int>(n) : std::nullopt;
}

QList<int> numbers(const QString& coords)
{
    QList<int> out;
    static const QRegularExpression sep(QStringLiteral("[\\s,]+"));
    for (const QString& part : coords.split(sep, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = int(part.toDouble(&ok));
        if (!ok) return {};
        out.append(n);
    }
    return out;
}

// The points a figure reaches to: corners for a rectangle, the box around a circle.
QList<QPoint> extent(const QString& shape, const QList<int>& n)
{
    const QString s = shape.toLower();
    if ((s == u"rect" || s == u"rectangle") && n.size() >= 4)
        return {QPoint(n[0], n[1]), QPoint(n[2], n[3])};
    if ((s == u"circ" || s == u"circle") && n.size() >= 3)
        return {QPoint(n[0] - n[2], n[1] - n[2]), QPoint(n[0] + n[2], n[1] + n[2])};
    if ((s == u"poly" || s == u"polygon") && n.size() >= 2) {
        QList<QPoint> out;
        for (qsizetype i = 0; i + 1 < n.size(); i += 2)
            out.append(QPoint(n[i], n[i + 1]));
        return out;
    }
    return {};
}

bool outside(const QList<QPoint>& points, QSize size)
{
    return std::any_of(points.cbegin(), points.cend(), [&](QPoint p) {
        return p.x() < 0 || p.y() < 0 || p.x() > size.width() || p.y() > size.height();
    });
}

bool isNetworkAddress(const QString& value, QString* scheme)
{
    static const QRegularExpression schemeRe(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    if (value.startsWith(QLatin1String("//"))) {
        *scheme = QString();
        return true;
    }
    const QRegularExpressionMatch m = schemeRe.match(value);
    if (!m.hasMatch()) return false;
    *scheme = m.captured(1).toLower();
    return *scheme != u"file";
}

bool isPage(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"htm" || suffix == u"html";
}

enum class Found { Exactly, OtherCase, No };

// Finds path on disk; a path that exists only with other letters' case gives its real name.
Found findFile(const QString& path, CheckCache& cache, QString* real)
{
    if (QFileInfo::exists(path)) {
        *real = path;
        return Found::Exactly;
    }
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString at = QStringLiteral("/");
    bool otherCase = false;
    for (const QString& part : parts) {
        const QStringList names = cache.entries(at);
        QString match;
        if (names.contains(part)) {
            match = part;
        } else {
            for (const QString& n : names)
                if (n.compare(part, Qt::CaseInsensitive) == 0) {
                    match = n;
                    otherCase = true;
                    break;
                }
        }
        if (match.isEmpty()) return Found::No;
        at = at.endsWith(u'/') ? at + match : at + u'/' + match;
    }
    *real = at;
    return otherCase ? Found::OtherCase : Found::Exactly;
}

class Checker
{
public:
    Checker(const QString& text, const QString& fileName, const QString& siteRoot,
            CheckCache& cache)
        : parsed_(text), lines_(text), cache_(cache)
    {
        report_.page = fileName;
        if (!fileName.isEmpty()) {
            self_ = QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
            folder_ = QFileInfo(self_).absolutePath();
            root_ = siteRoot.isEmpty() ? folder_ : QDir::cleanPath(siteRoot);
        }
    }

    PageReport run();

private:
    void add(Severity severity, Place place, const QString& message)
    {
        Finding f;
        f.severity = severity;
        f.page = report_.page;
        f.offset = place.offset;
        f.length = place.length;
        std::tie(f.line, f.column) = lines_.place(place.offset);
        f.message = message;
        report_.findings.append(f);
    }
    void readBase(const GumboNode* node);
    void checkAddress(const GumboNode* node, const Attr& address);
    void checkMapFile(const GumboNode* node, const Attr& address, const QString& path);
    QSize shownSize(const GumboNode* img);
    QString localTarget(const QString& value, bool* fileUrl) const;

    ParsedPage parsed_;
    LineIndex lines_;
    CheckCache& cache_;
    PageReport report_;
    QString self_, folder_, root_;
    QString base_;          // the folder relative addresses start from
    QString networkBase_;   // a <base href> that is a network address
    QSet<QString> anchors_; // of this page
    bool untitledNoted_ = false;
};

void Checker::readBase(const GumboNode* node)
{
    const Attr href = attribute(parsed_, node, "href");
    if (!href.present || !base_.isEmpty() || !networkBase_.isEmpty()) return;
    QString scheme;
    const QString value = href.value.trimmed();
    if (isNetworkAddress(value, &scheme)) {
        networkBase_ = value;
        return;
    }
    if (folder_.isEmpty()) return;
    QString path = value.startsWith(QLatin1String("file:"))
                       ? QUrl(value).toLocalFile()
                       : QUrl::fromPercentEncoding(value.toUtf8());
    if (!path.startsWith(u'/')) path = folder_ + u'/' + path;
    // "sub/" names a folder; "sub/page.htm" a page in it.
    base_ = path.endsWith(u'/') ? QDir::cleanPath(path) : QFileInfo(QDir::cleanPath(path)).path();
}

PageReport Checker::run()
{
    anchors_ = anchorsOf(parsed_);
    base_.clear();
    eachElement(parsed_.root(), [&](const GumboNode* node) {
        if (node->v.element.tag == GUMBO_TAG_BASE) readBase(node);
    });
    if (base_.isEmpty()) base_ = folder_;

    struct MapInfo {
        Place place;
        const GumboNode* node;
        bool used = false;
    };
    QHash<QString, MapInfo> maps;
    QList<std::pair<const GumboNode*, Attr>> usemaps;
    static const char* const kAddressAttributes[] = {"href",       "src",    "dynsrc",
                                                     "background", "action", "lowsrc"};
    eachElement(parsed_.root(), [&](const GumboNode* node) {
        const GumboTag tag = node->v.element.tag;
        if (tag == GUMBO_TAG_BASE) return;
        for (const char* name : kAddressAttributes) {
            const Attr a = attribute(parsed_, node, name);
            if (a.present) checkAddress(node, a);
        }
        if (const Attr usemap = attribute(parsed_, node, "usemap"); usemap.present)
            usemaps.append({node, usemap});
        if (tag == GUMBO_TAG_MAP) {
            const Attr name = attribute(parsed_, node, "name");
            const QString key = name.present ? name.value : attribute(parsed_, node, "id").value;
            if (!key.isEmpty() && !maps.contains(key))
                maps.insert(key, {tagPlace(parsed_, node), node});
        }
        if (tag == GUMBO_TAG_IMG && !attribute(parsed_, node, "alt").present)
            add(Severity::Warning, tagPlace(parsed_, node),
                QStringLiteral("Picture without alt text"));
    });

    for (const auto& [node, usemap] : usemaps) {
        const QString value = usemap.value.trimmed();
        if (!value.startsWith(u'#')) {
            checkAddress(node, usemap);
            continue;
        }
        const QString name = value.mid(1);
        auto it = maps.find(name);
        if (it == maps.end())
            for (auto m = maps.begin(); m != maps.end(); ++m)
                if (m.key().compare(name, Qt::CaseInsensitive) == 0) it = m;
        if (it == maps.end()) {
            add(Severity::Error, usemap.place,
                QStringLiteral("No map named \"%1\" in this page").arg(name));
            continue;
        }
        it->used = true;
        // The map's areas against the picture that uses it, as the page shows it.
        const QSize size = shownSize(node);
        if (!size.isValid()) continue;
        eachElement(it->node, [&](const GumboNode* area) {
            if (area->v.element.tag != GUMBO_TAG_AREA) return;
            const Attr coords = attribute(parsed_, area, "coords");
            QString shape = attribute(parsed_, area, "shape").value;
            if (shape.isEmpty()) shape = QStringLiteral("rect");
            if (coords.present && outside(extent(shape, numbers(coords.value)), size))
                add(Severity::Warning, coords.place,
                    QStringLiteral("Area outside its picture (%1 x %2)")
                        .arg(size.width())
                        .arg(size.height()));
        });
    }
    for (auto m = maps.cbegin(); m != maps.cend(); ++m)
        if (!m->used)
            add(Severity::Warning, m->place,
                QStringLiteral("Nothing uses the map \"%1\"").arg(m.key()));

    // The pictures' sizes as written against their files.
    eachElement(parsed_.root(), [&](const GumboNode* node) {
        if (node->v.element.tag != GUMBO_TAG_IMG || folder_.isEmpty()) return;
        const Attr src = attribute(parsed_, node, "src");
        QString scheme;
        if (!src.present || src.value.trimmed().isEmpty() ||
            isNetworkAddress(src.value.trimmed(), &scheme) || !networkBase_.isEmpty())
            return;
        bool fileUrl = false;
        const QString path = localTarget(src.value.trimmed(), &fileUrl);
        if (path.isEmpty()) return;
        if (!QFileInfo::exists(path)) return;
        const QSize real = cache_.pictureSize(path);
        if (!real.isValid()) return;
        for (const auto& [name, actual, noun] : {std::tuple{"width", real.width(), "wide"},
                                                 std::tuple{"height", real.height(), "high"}}) {
            const Attr a = attribute(parsed_, node, name);
            const std::optional<int> written = a.present ? pixels(a.value) : std::nullopt;
            if (written && *written != actual)
                add(Severity::Warning, a.place,
                    QStringLiteral("%1=\"%2\", but the picture is %3 pixels %4")
                        .arg(QLatin1String(name), a.value)
                        .arg(actual)
                        .arg(QLatin1String(noun)));
        }
    });

    std::stable_sort(report_.findings.begin(), report_.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    report_.linked.removeDuplicates();
    return std::move(report_);
}

// The file a local address names (its ?query and #fragment left off), or empty.
QString Checker::localTarget(const QString& value, bool* fileUrl) const
{
    const QString path = value.section(u'#', 0, 0).section(u'?', 0, 0);
    *fileUrl = path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
    if (*fileUrl) return QDir::cleanPath(QUrl(path).toLocalFile());
    if (path.isEmpty() || folder_.isEmpty()) return QString();
    const QString decoded = QUrl::fromPercentEncoding(path.toUtf8());
    return QDir::cleanPath(decoded.startsWith(u'/') ? root_ + decoded : base_ + u'/' + decoded);
}

QSize Checker::shownSize(const GumboNode* img)
{
    const std::optional<int> w = pixels(attribute(parsed_, img, "width").value);
    const std::optional<int> h = pixels(attribute(parsed_, img, "height").value);
    if (w && h) return QSize(*w, *h);
    QSize real;
    const Attr src = attribute(parsed_, img, "src");
    QString scheme;
    bool fileUrl = false;
    if (src.present && networkBase_.isEmpty() && !isNetworkAddress(src.value.trimmed(), &scheme))
        if (const QString path = localTarget(src.value.trimmed(), &fileUrl); !path.isEmpty())
            real = cache_.pictureSize(path);
    if (!real.isValid()) return QSize();
    return QSize(w.value_or(real.width()), h.value_or(real.height()));
}

void Checker::checkAddress(const GumboNode* node, const Attr& address)
{
    const QString value = address.value.trimmed();
    if (value.isEmpty()) return;
    QString scheme;
    if (isNetworkAddress(value, &scheme) || (!networkBase_.isEmpty() && !value.startsWith(u'#'))) {
        const QString shown = networkBase_.isEmpty() || isNetworkAddress(value, &scheme)
                                  ? value
                                  : QUrl(networkBase_).resolved(QUrl(value)).toString();
        add(Severity::Info, address.place,
            QStringLiteral("Not checked (network address): %1").arg(shown));
        return;
    }
    const qsizetype hash = value.indexOf(u'#');
    const QString fragment = hash < 0 ? QString() : value.mid(hash + 1);
    QString path = hash < 0 ? value : value.left(hash);
    if (const qsizetype q = path.indexOf(u'?'); q >= 0) path.truncate(q);

    if (path.isEmpty()) { // "#name": this page
        if (fragment.isEmpty() || fragment.compare(QLatin1String("top"), Qt::CaseInsensitive) == 0)
            return;
        if (!anchors_.contains(QUrl::fromPercentEncoding(fragment.toUtf8())))
            add(Severity::Warning, address.place,
                QStringLiteral("No anchor \"%1\" in this page").arg(fragment));
        return;
    }
    if (folder_.isEmpty()) {
        if (!untitledNoted_)
            add(Severity::Info, address.place,
                QStringLiteral("Local addresses not checked: the page has not been saved yet"));
        untitledNoted_ = true;
        return;
    }
    bool fileUrl = false;
    const QString target = localTarget(value, &fileUrl);
    const QString root = root_.endsWith(u'/') ? root_ : root_ + u'/';
    if (fileUrl && !target.startsWith(root) && target != root_)
        add(Severity::Warning, address.place,
            QStringLiteral("\"%1\" points outside the site (%2)").arg(value, root_));
    if (target.isEmpty()) return;
    QString real;
    switch (findFile(target, cache_, &real)) {
    case Found::No:
        add(Severity::Error, address.place, QStringLiteral("\"%1\" does not exist").arg(path));
        return;
    case Found::OtherCase:
        report_.linked.append(real);
        add(Severity::Error, address.place,
            QStringLiteral("\"%1\" is \"%2\" on disk: the letter case differs")
                .arg(path, fileUrl ? real : QDir(base_).relativeFilePath(real)));
        return;
    case Found::Exactly:
        break;
    }
    report_.linked.append(target);
    if (target.endsWith(QLatin1String(".map"), Qt::CaseInsensitive)) {
        checkMapFile(node, address, target);
        return;
    }
    if (fragment.isEmpty() || !isPage(target)) return;
    const QString name = QUrl::fromPercentEncoding(fragment.toUtf8());
    const QSet<QString> there = target == self_ ? anchors_ : cache_.anchors(target);
    if (!there.contains(name))
        add(Severity::Warning, address.place,
            QStringLiteral("No anchor \"%1\" in %2").arg(fragment, QFileInfo(target).fileName()));
}

void Checker::checkMapFile(const GumboNode* node, const Attr& address, const QString& path)
{
    const MapFile map = cache_.mapFile(path);
    const QString name = QFileInfo(path).fileName();
    if (!map.read) {
        add(Severity::Error, address.place, QStringLiteral("%1 cannot be read").arg(name));
        return;
    }
    for (const auto& [line, what] : map.faults)
        add(Severity::Warning, address.place,
            QStringLiteral("%1 line %2: %3").arg(name).arg(line).arg(what));
    // The server-side picture the map file belongs to: an <img ismap> inside the link.
    QSize size;
    eachElement(node, [&](const GumboNode* img) {
        if (!size.isValid() && img->v.element.tag == GUMBO_TAG_IMG &&
            gumbo_get_attribute(&img->v.element.attributes, "ismap"))
            size = shownSize(img);
    });
    const QString folder = QFileInfo(path).absolutePath();
    for (const MapFileLine& f : map.figures) {
        QString scheme;
        if (!f.url.isEmpty() && !isNetworkAddress(f.url, &scheme) && !f.url.startsWith(u'#')) {
            QString target = QUrl::fromPercentEncoding(f.url.section(u'#', 0, 0).toUtf8());
            target =
                QDir::cleanPath(target.startsWith(u'/') ? root_ + target : folder + u'/' + target);
            QString real;
            if (findFile(target, cache_, &real) != Found::Exactly)
                add(Severity::Warning, address.place,
                    QStringLiteral("%1 line %2: \"%3\" does not exist")
                        .arg(name)
                        .arg(f.line)
                        .arg(f.url));
            else
                report_.linked.append(target);
        }
        if (size.isValid() && outside(f.points, size))
            add(Severity::Warning, address.place,
                QStringLiteral("%1 line %2: outside its picture (%3 x %4)")
                    .arg(name)
                    .arg(f.line)
                    .arg(size.width())
                    .arg(size.height()));
    }
}

} // namespace

MapFile parseMapFile(const QString& text)
{
    MapFile out;
    out.read = true;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineBreak);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
        MapFileLine f;
        f.line = int(i + 1);
        f.shape = words.at(0).toLower();
        f.url = words.value(1);
        bool sound = true;
        for (qsizetype w = 2; w < words.size(); ++w) {
            const QStringList xy = words.at(w).split(u',');
            bool okX = false, okY = false;
            const int x = xy.size() == 2 ? xy[0].toInt(&okX) : 0;
            const int y = xy.size() == 2 ? xy[1].toInt(&okY) : 0;
            if (!okX || !okY) {
                sound = false;
                break;
            }
            f.points.append(QPoint(x, y));
        }
        const qsizetype n = f.points.size();
        const bool known = f.shape == u"rect" || f.shape == u"circle" || f.shape == u"poly" ||
                           f.shape == u"point" || f.shape == u"default";
        if (!known) {
            out.faults.append({f.line, QStringLiteral("unknown figure \"%1\"").arg(words.at(0))});
            continue;
        }
        const bool counted = (f.shape == u"rect" && n == 2) || (f.shape == u"circle" && n == 2) ||
                             (f.shape == u"poly" && n >= 3) || (f.shape == u"point" && n == 1) ||
                             (f.shape == u"default" && n == 0);
        if (!sound || f.url.isEmpty() || !counted) {
            out.faults.append({f.line, QStringLiteral("cannot read \"%1\"").arg(line)});
            continue;
        }
        // A circle reaches from its centre to the point on its edge in every direction.
        if (f.shape == u"circle") {
            // Worked out in 64 bits and kept to int's range, for figures at its ends.
            const QPoint c = f.points.at(0);
            const QPoint e = f.points.at(1);
            const auto r = qint64(std::hypot(double(e.x()) - c.x(), double(e.y()) - c.y()));
            const auto bound = [](qint64 v) {
                return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
            };
            f.points = {QPoint(bound(c.x() - r), bound(c.y() - r)),
                        QPoint(bound(c.x() + r), bound(c.y() + r))};
        }
        out.figures.append(f);
    }
    return out;
}

QSet<QString> pageAnchors(const QString& text)
{
    return anchorsOf(ParsedPage(text));
}

// The value kept for key, made (outside the lock, so threads read files side by side) when
// there is none yet. The hash is emptied when it reaches its bound.
template <typename T, typename Make>
T CheckCache::cached(QHash<QString, T>& hash, const QString& key, Make make)
{
    {
        QMutexLocker lock(&mutex_);
        if (auto it = hash.constFind(key); it != hash.cend()) return *it;
    }
    const T value = make();
    QMutexLocker lock(&mutex_);
    if (hash.size() >= kCacheBound) hash.clear();
    hash.insert(key, value);
    return value;
}

QSet<QString> CheckCache::anchors(const QString& page)
{
    return cached(anchors_, page, [&page] {
        QString text;
        TextEncoding encoding;
        return readTextFile(page, text, encoding, nullptr) ? pageAnchors(text) : QSet<QString>();
    });
}

QSize CheckCache::pictureSize(const QString& picture)
{
    return cached(pictures_, picture, [&picture] { return readPictureSize(picture); });
}

MapFile CheckCache::mapFile(const QString& path)
{
    return cached(maps_, path, [&path] {
        QString text;
        TextEncoding encoding;
        return readTextFile(path, text, encoding, nullptr) ? parseMapFile(text) : MapFile();
    });
}

QStringList CheckCache::entries(const QString& folder)
{
    return cached(folders_, folder, [&folder] {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    });
}

PageReport checkPage(const QString& text, const QString& fileName, const QString& siteRoot,
                     CheckCache& cache)
{
    PageReport report = Checker(text, fileName, siteRoot, cache).run();
    QList<Finding> all = checkMarkup(text, fileName);
    all.append(report.findings);
    std::stable_sort(all.begin(), all.end(),
                     [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    report.findings = std::move(all);
    return report;
}

} // namespace vek
