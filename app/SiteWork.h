#pragma once
// The frame's work over a whole site: Find and Replace in Site, Rename or Move, and taking the
// last such step back. Its results are docked under the document windows; the document windows
// reach it through OpenPages, so site work never names a window class.

#include "site/OpenPages.h"
#include "site/SiteEdit.h"

#include <QObject>
#include <QPointer>

namespace vek
{

class RenameDialog;
class SiteFindDialog;
class SiteResults;
class TVekForm;

class SiteWork : public QObject, public OpenPages
{
    Q_OBJECT
public:
    explicit SiteWork(TVekForm& frame);

    // The dialogs, made at their first showing.
    SiteFindDialog& findDialog();
    RenameDialog& renameDialog();
    SiteResults* results();

    void findInSite();
    // Proposes moving file, or the active document's file when none is given.
    void renameOrMove(const QString& file = QString());
    // Writes the ticked rows of the list: the replacements or the move.
    void apply();
    bool canUndo() const { return !undo_.isEmpty(); }
    void undo();

    // OpenPages
    QHash<QString, QByteArray> texts() override;
    bool change(const QString& path, const QList<ByteChange>& changes) override;
    bool undoChange(const QString& path, const QByteArray& after) override;
    void moved(const QString& from, const QString& to) override;
    void show(const QString& page, int line, int column, int length) override;

private:
    QString proposedFolder() const;
    void tell(const QString& done, const SiteEditResult& result);

    TVekForm& frame_;
    QPointer<SiteFindDialog> findDialog_;
    QPointer<RenameDialog> renameDialog_;
    SiteResults* results_ = nullptr;
    SiteUndo undo_;
    QString lastFolder_;
};

} // namespace vek
