#pragma once
// The references pages and map files make to the files of their site, and the plan that mends
// every one of them when a file is renamed or moved: each rewritten relative to its page, in the
// form it was written in (relative, from the site's root, or a file: URL), its ?query and
// #fragment kept. An address that leaves the site, a network address and a #fragment alone are
// left as they are.

#include "site/SiteSearch.h"

namespace vek
{

struct SiteReference {
    qsizetype start = 0; // the address in the text's UTF-8 bytes
    qsizetype end = 0;
    QString address{}; // as written
    QString target{};  // the file it names, absolute and clean; empty when none in the site
};

// The file an address names from a page (or map file) in folder, its query and fragment left off;
// empty for a network address, a #fragment alone, or a file outside siteRoot.
QString addressTarget(const QString& address, const QString& folder, const QString& siteRoot);
// The address of target from folder in the form written has (relative, from the root, file:),
// with written's query and fragment.
QString rewriteAddress(const QString& written, const QString& target, const QString& folder,
                       const QString& siteRoot);

// A page's references: href, src, background, lowsrc, dynsrc, action and usemap on any element,
// url(...) in style attributes and in <style>.
QList<SiteReference> pageReferences(QByteArrayView utf8, const QString& pagePath,
                                    const QString& siteRoot);
// A map file's references: the URL of each figure line (NCSA form), relative to the map file.
QList<SiteReference> mapFileReferences(QByteArrayView utf8, const QString& mapPath,
                                       const QString& siteRoot);

// Every reference to a file that is to move, as rows to tick (before: the address, after: the
// new one). A reference that names it only with other letters' case is marked apart.
struct MovePlan {
    FileMove move{};
    SiteSearchReport report{};
};
MovePlan planMove(const QString& siteRoot, const QString& from, const QString& to,
                  const QHash<QString, QByteArray>& openTexts = {});

} // namespace vek
