#include "Commands.h"

#include "tags/PlainElements.h"
#include "tags/TagWriter.h"

#include <QHash>

#include <functional>

namespace vek {
namespace {

using Command = std::function<void(TagWriter&)>;

const QHash<QString, Command>& dialogCommands()
{
    static const QHash<QString, Command> table = [] {
        QHash<QString, Command> t;
        return t;
    }();
    return table;
}

} // namespace

bool runElementCommand(const QString& handler, TagWriter& writer)
{
    if (const PlainElement* p = findPlainElement(QLatin1StringView(handler.toLatin1()))) {
        writer.InsertTag(QLatin1String(p->element), QString(), p->kind);
        return true;
    }
    const auto& table = dialogCommands();
    if (const auto it = table.constFind(handler); it != table.constEnd()) {
        it.value()(writer);
        return true;
    }
    return false;
}

} // namespace vek
