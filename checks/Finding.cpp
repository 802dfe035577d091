/*
 * Gives the word shown for a severity; whatever is neither an error nor a warning reads "Info".
 */
#include "checks/Finding.h"

namespace vek
{

QString severityName(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return QStringLiteral("Error");
    case Severity::Warning:
        return QStringLiteral("Warning");
    case Severity::Info:
        break;
    }
    return QStringLiteral("Info");
}

} // namespace vek
