#pragma once
// One thing the page and site checks found: how bad it is, where (a page, a place in its text
// with its line and column) and what.

#include <QList>
#include <QString>

namespace vek
{

// In order of weight, the heaviest first.
enum class Severity : quint8 { Error, Warning, Info };

// "Error", "Warning", "Info".
QString severityName(Severity severity);

struct Finding {
    Severity severity = Severity::Warning;
    QString page{}; // the page's file name; empty for an untitled document
    int offset = 0; // in the page's text, in characters
    int length = 0; // of the place to select (an address value, a tag)
    int line = 0;   // 1-based; 0 for a finding about a whole file
    int column = 0; // 1-based, in characters
    QString message{};
    // Another file the finding is about, when it is not the page (a map file the page links to).
    QString file{};
    // An address the check does not follow (a network address): shown only on request.
    bool notChecked = false;
};

} // namespace vek
