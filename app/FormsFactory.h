#pragma once
// Creates the program's forms once, in start-up order, and destroys them at exit.

#include <QStringList>

namespace vek
{

struct Forms;

// Fills forms in start-up order and returns the class names in the order they were created.
QStringList createForms(Forms& forms);
void destroyForms(Forms& forms);

} // namespace vek
