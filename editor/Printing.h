#pragma once
// Prints a memo as a plain-text listing: one printed line per memo line (with word wrap on, per
// displayed line) in the memo's font, tabs to the next multiple of eight average character
// widths, lines cut at the page edge, a new page when the next line does not fit.

class QPrinter;
class QString;

namespace vek
{

class TMemo;

bool printMemo(const TMemo& memo, QPrinter& printer, QString* error);

} // namespace vek
