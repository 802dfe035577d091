#pragma once
// The live preview: a pane that draws the active document's text as a browser draws it, its
// folder as the base, 300 ms after typing pauses (and at most every 300 ms while it goes on).
// The element at the caret is outlined; a click on the page puts the caret at that character of
// the source; the page check's findings are outlined in red. The engine (Qt WebEngine) is
// loaded when the pane is first shown.

#include "checks/Finding.h"
#include "preview/SourceMap.h"

#include <QDockWidget>
#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>

#include <memory>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace vek
{

class PreviewEngine;
class TMemo;

class PreviewPane : public QDockWidget
{
    Q_OBJECT
public:
    explicit PreviewPane(QWidget* parent = nullptr);
    ~PreviewPane() override;

    // The document the pane draws (nullptr: none), and the file it was read from (empty for an
    // untitled one, drawn without a base).
    void showDocument(TMemo* memo, const QString& fileName);
    // Findings of the page check for the memo's text as it stands; those about an element are
    // outlined in red while the text stays as it was checked.
    void showFindings(TMemo* memo, const QList<Finding>& findings);

    // Pages above this size wait for the button that draws them once.
    static constexpr qsizetype kPauseBytes = 4 * 1024 * 1024;

    QLabel* header() const { return header_; }
    // Whether the engine could be loaded; why not, when it could not.
    QString engineError() const { return engineError_; }
    // Draws the document now instead of after the pause (the button of a paused page does).
    void drawNow();

Q_SIGNALS:
    // Ctrl+click on a link to a local file.
    void openRequested(const QString& path);
    // The pane was closed with its own button.
    void closedByUser();
    // The page was drawn anew (for tests and benches that wait for it).
    void pageDrawn();
    // The element at the caret was outlined (its tag name; empty for none).
    void outlined(const QString& tag);
    // The page's text as it shows it, answering pageText().
    void pageTextRead(const QString& text);

public Q_SLOTS:
    // Asks the page for its text; pageTextRead answers.
    void pageText();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool ensureEngine();
    void textChanged();
    void caretMoved();
    void draw(bool force);
    void drawn();
    void pageReported(const QString& message);
    void stopped(const QString& why);
    void mapReady();
    void sendOutline();
    void sendFindings();
    void updateHeader();
    // With VEK_PREVIEW_TRACE naming a file, what the page showed and where clicks put the caret
    // go there, a JSON object a line: what end-to-end tests wait for.
    void trace(const QString& line);

    QLabel* header_;
    QStackedWidget* stack_;
    QWidget* viewPage_;
    QLabel* pausedLabel_;
    QLabel* emptyLabel_;
    QWidget* stoppedLine_;
    QLabel* stoppedLabel_;
    std::unique_ptr<PreviewEngine> engine_;
    QString engineError_;
    bool triedEngine_ = false;

    QPointer<TMemo> memo_;
    QString fileName_;
    QTimer drawTimer_;
    quint64 revision_ = 0;      // counts the memo's changes
    quint64 drawnRevision_ = 0; // the text the page shows
    bool drawnAny_ = false;
    QString drawnText_;
    SourceMap map_; // of drawnText_ once mapRevision_ == drawnRevision_
    quint64 mapRevision_ = ~quint64(0);
    QFutureWatcher<SourceMap> mapping_;
    quint64 mappingRevision_ = 0;
    QString outlinedKey_; // the outline last sent, to send only changes
    QList<Finding> findings_;
    quint64 findingsRevision_ = ~quint64(0);
    QString tracePath_;
};

} // namespace vek
