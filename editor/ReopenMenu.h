#pragma once
// The File menu's "Reopen" submenu: the documents last opened or saved, newest first. The frame
// and every document window have one; each lists the same documents.

class QAction;
class QMenu;

namespace vek
{

class DocumentHost;

// Adds the submenu "Reopen1" to fileMenu before the item `before` (at the end when null). It is
// filled each time fileMenu opens, and is disabled while the list is empty; choosing a document
// asks host to reopen it.
QMenu* addReopenMenu(QMenu& fileMenu, QAction* before, DocumentHost& host);

} // namespace vek
