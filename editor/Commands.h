#pragma once
// Element commands by handler name: the plain elements and every dialog command.

#include <QStringList>

namespace vek
{

class TagWriter;

// Runs the element command named by a menu item's or button's handler ("ItemBoldClick" ...).
// Returns false for a name without a command (items whose commands are not part of the program
// yet, and "ItemId", which has none).
bool runElementCommand(const QString& handler, TagWriter& writer);

// The status-bar text of each palette page.
const QStringList& PageNames();

} // namespace vek
