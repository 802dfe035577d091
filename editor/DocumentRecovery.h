#pragma once
// Keeps one document window's recovery file up to date: written a moment after the typing
// stops or any other change that leaves the window modified (from a copy of the text, on the
// store's thread), removed when the text is saved, back to what was saved, or closed without
// saving by the author's choice. While the store cannot write, the window's status bar says so.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

namespace vek
{

class RecoveryStore;
class TEditForm;

class DocumentRecovery : public QObject
{
    Q_OBJECT
public:
    DocumentRecovery(TEditForm* form, RecoveryStore& store);

    // The window shows a recovered text whose file is already at path.
    void adopt(const QString& path);
    // The window closes by the author's choice, or its text is read again from disk: its file
    // goes.
    void discard();
    // Writes a change not yet written at once (the program is ending).
    void flush();
    QString path() const { return path_; }

private:
    void textChanged();
    void modificationChanged(bool modified);
    void writeNow();
    void showProblem();

    TEditForm* form_;
    RecoveryStore& store_;
    QTimer timer_;
    QElapsedTimer waiting_; // since the first change not yet written
    QString path_;
    bool onDisk_ = false;
    QString shown_;  // the status bar's line about the store, while shown
    QString before_; // what the status bar said before it
};

} // namespace vek
