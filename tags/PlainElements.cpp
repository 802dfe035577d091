/*
 * Hands one table row to TagWriter and passes its caret position back unchanged.
 */
#include "tags/PlainElements.h"

#include "tags/TagWriter.h"

#include <QString>

namespace vek
{

int insertPlainElement(TagWriter& writer, const PlainElement& element)
{
    return writer.InsertTag(QLatin1StringView(element.element), QString(), element.kind);
}

} // namespace vek
