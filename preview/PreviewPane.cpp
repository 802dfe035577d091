/*
 * Keeps a drawn page in step with the memo and turns what the page reports back into caret moves,
 * signals and tooltips. An edit raises revision_ and starts a timer; draw() hands the text to the
 * engine and starts parsing the same text on a worker thread, so the page and its source map may
 * arrive in either order. Both arrivals call sendOutline() and sendFindings(), which send nothing
 * until the map's revision is the drawn one, so the later arrival completes the overlay.
 * ensureEngine() loads the engine on demand, and a hidden pane only records changes until
 * showEvent() draws them.
 */
#include "preview/PreviewPane.h"

#include "platform/Memo.h"
#include "preview/PreviewEngine.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPluginLoader>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace vek
{
namespace
{

constexpr int kPauseMs = 300;
const QString kModuleFile = QStringLiteral("libvekpreviewengine.so");

QString pageScript()
{
    QFile f(QStringLiteral(":/preview/page.js"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Compact JSON serves as a script argument and as a key: the path 0, 1, 2 gives "[0,1,2]", so
// equal paths give equal strings, and sendFindings() can parse the key back into an array.
QString pathArgument(const QList<int>& path)
{
    QJsonArray a;
    for (int i : path)
        a.append(i);
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

// A link's target as a local file name, or empty for an address of the network.
QString localTarget(const QUrl& url)
{
    // Stays empty for any other scheme or host, which pageReported() takes as nothing to open.
    // Both calls return decoded text, so "%20" in the link becomes a space in the file name.
    QString path;
    if (url.isLocalFile())
        path = url.toLocalFile();
    else if (url.scheme() == QLatin1String("vek-page") && url.host() == QLatin1String("page"))
        path = url.path();
    return path;
}

} // namespace

PreviewPane::PreviewPane(QWidget* parent) : QDockWidget(parent)
{
    // QMainWindow::saveState() and restoreState() know a dock by this name, so changing it loses
    // the saved place of the pane.
    setObjectName(QStringLiteral("PreviewPane"));
    setWindowTitle(QStringLiteral("Live preview"));
    setAllowedAreas(Qt::RightDockWidgetArea | Qt::LeftDockWidgetArea);
    // The keyboard stays with the memo: the pane is read with the mouse.
    setFocusPolicy(Qt::NoFocus);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    header_ = new QLabel(body);
    header_->setObjectName(QStringLiteral("PreviewHeader"));
    header_->setContentsMargins(4, 2, 4, 2);
    header_->setTextInteractionFlags(Qt::NoTextInteraction);
    layout->addWidget(header_);

    // This line sits above the stack instead of being one of its pages, so a report that the
    // renderer stopped leaves the chosen page in place.
    stoppedLine_ = new QWidget(body);
    stoppedLine_->setObjectName(QStringLiteral("PreviewStopped"));
    auto* stoppedRow = new QHBoxLayout(stoppedLine_);
    stoppedRow->setContentsMargins(4, 2, 4, 2);
    stoppedLabel_ = new QLabel(stoppedLine_);
    auto* reload = new QPushButton(QStringLiteral("Reload"), stoppedLine_);
    reload->setObjectName(QStringLiteral("PreviewReload"));
    reload->setFocusPolicy(Qt::NoFocus);
    stoppedRow->addWidget(stoppedLabel_, 1);
    stoppedRow->addWidget(reload);
    stoppedLine_->hide();
    layout->addWidget(stoppedLine_);
    // The line is hidden before the reload, so that if stopped() is called during it the line
    // shows again.
    connect(reload, &QPushButton::clicked, this, [this] {
        stoppedLine_->hide();
        if (engine_) engine_->reload();
    });

    // The order of adding matters: the view is page 0, the paused notice page 1 and the empty
    // label page 2, and draw() picks the paused notice by its number.
    stack_ = new QStackedWidget(body);
    viewPage_ = new QWidget(stack_);
    auto* viewLayout = new QVBoxLayout(viewPage_);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(viewPage_);

    auto* paused = new QWidget(stack_);
    auto* pausedLayout = new QVBoxLayout(paused);
    pausedLabel_ = new QLabel(paused);
    pausedLabel_->setObjectName(QStringLiteral("PreviewPaused"));
    pausedLabel_->setWordWrap(true);
    auto* drawOnce = new QPushButton(QStringLiteral("Draw it once"), paused);
    drawOnce->setObjectName(QStringLiteral("PreviewDrawOnce"));
    drawOnce->setFocusPolicy(Qt::NoFocus);
    pausedLayout->addStretch();
    // The whole width, centred within it: a wrapped label given only its own width is laid out
    // shorter than its lines.
    pausedLabel_->setAlignment(Qt::AlignCenter);
    pausedLayout->addWidget(pausedLabel_);
    pausedLayout->addWidget(drawOnce, 0, Qt::AlignHCenter);
    pausedLayout->addStretch();
    stack_->addWidget(paused);
    connect(drawOnce, &QPushButton::clicked, this, &PreviewPane::drawNow);

    emptyLabel_ = new QLabel(stack_);
    emptyLabel_->setObjectName(QStringLiteral("PreviewEmpty"));
    emptyLabel_->setAlignment(Qt::AlignCenter);
    emptyLabel_->setWordWrap(true);
    stack_->addWidget(emptyLabel_);
    stack_->setCurrentWidget(emptyLabel_);
    layout->addWidget(stack_, 1);
    setWidget(body);

    drawTimer_.setSingleShot(true);
    drawTimer_.setInterval(kPauseMs);
    connect(&drawTimer_, &QTimer::timeout, this, [this] { draw(false); });
    // The watcher reports through the event loop of the pane's thread, so map_ is replaced there
    // and needs no lock although the parse runs elsewhere.
    connect(&mapping_, &QFutureWatcher<SourceMap>::finished, this, &PreviewPane::mapReady);
    tracePath_ = qEnvironmentVariable("VEK_PREVIEW_TRACE");
    updateHeader();
}

PreviewPane::~PreviewPane()
{
    // Waits for a parse still running, so that none outlives the pane.
    mapping_.waitForFinished();
    // The engine's view is a child of this pane; the engine goes first, while it still stands.
    engine_.reset();
}

bool PreviewPane::ensureEngine()
{
    if (engine_) return true;
    if (triedEngine_) return false;
    // Set before the search, so a failed load is not repeated at each draw; the pane tries once in
    // its life.
    triedEngine_ = true;
    QStringList candidates;
    if (const QString given = qEnvironmentVariable("VEK_PREVIEW_MODULE"); !given.isEmpty())
        candidates << given;
    const QDir programDir(QCoreApplication::applicationDirPath());
    candidates << programDir.filePath(kModuleFile)
               << programDir.filePath(QStringLiteral(VEK_MODULE_DIR "/") + kModuleFile);
    QStringList errors;
    for (const QString& file : candidates) {
        // A file that is absent adds no error. With no errors at all the message below says that
        // the engine is not installed; otherwise it shows what the loader said.
        if (!QFileInfo(file).isFile()) continue;
        // The loader ends with each turn of the loop, but QPluginLoader unloads a library only
        // when unload() is called, so the engine's code stays in memory.
        QPluginLoader loader(QFileInfo(file).absoluteFilePath());
        auto* module = qobject_cast<PreviewModule*>(loader.instance());
        if (!module) {
            errors << loader.errorString();
            continue;
        }
        engine_.reset(module->createEngine(viewPage_, pageScript()));
        break;
    }
    if (!engine_) {
        engineError_ =
            errors.isEmpty()
                ? QStringLiteral("The preview's engine (%1) is not installed.").arg(kModuleFile)
                : errors.join(QLatin1Char('\n'));
        emptyLabel_->setText(engineError_);
        return false;
    }
    viewPage_->layout()->addWidget(engine_->view());
    engine_->view()->setFocusPolicy(Qt::ClickFocus);
    // The callbacks hold a bare pointer to the pane; that works because the pane owns the engine
    // and resets it in its destructor.
    engine_->drawn = [this] { drawn(); };
    engine_->reported = [this](const QString& m) { pageReported(m); };
    engine_->stopped = [this](const QString& why) { stopped(why); };
    return true;
}

void PreviewPane::showDocument(TMemo* memo, const QString& fileName)
{
    // A new name for the same memo goes on: the base folder may have changed and the page must be
    // drawn again, while the revision and the source map stay valid.
    if (memo == memo_ && fileName == fileName_) return;
    const bool sameMemo = memo == memo_;
    if (memo_ && !sameMemo) disconnect(memo_, nullptr, this, nullptr);
    memo_ = memo;
    fileName_ = fileName;
    updateHeader();
    if (!sameMemo) {
        // Another memo counts as a change of text, so the map and findings of the previous one no
        // longer match the current revision.
        ++revision_;
        drawnAny_ = false;
        findings_.clear();
        if (memo_) {
            connect(memo_, &TMemo::textChanged, this, &PreviewPane::textChanged);
            connect(memo_, &TMemo::caretMoved, this, &PreviewPane::caretMoved);
        }
    }
    if (isHidden()) return;
    if (!memo_) {
        drawTimer_.stop();
        if (engine_) engine_->clear();
        emptyLabel_->setText(engineError_.isEmpty() ? QStringLiteral("No document") : engineError_);
        stack_->setCurrentWidget(emptyLabel_);
        return;
    }
    draw(false);
}

void PreviewPane::updateHeader()
{
    if (!memo_)
        header_->setText(QStringLiteral("No document"));
    else if (fileName_.isEmpty())
        header_->setText(QStringLiteral("Untitled: drawn without a base folder"));
    else
        header_->setText(QStringLiteral("Base: %1")
                             .arg(QDir::toNativeSeparators(QFileInfo(fileName_).absolutePath() +
                                                           QLatin1Char('/'))));
    header_->setToolTip(fileName_.isEmpty() ? QString() : QDir::toNativeSeparators(fileName_));
}

void PreviewPane::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    if (!ensureEngine()) return;
    // Catches up with edits made while the pane was hidden, when textChanged() only counted them.
    if (memo_ && (!drawnAny_ || drawnRevision_ != revision_)) draw(false);
}

void PreviewPane::closeEvent(QCloseEvent* event)
{
    QDockWidget::closeEvent(event);
    // The base class may leave the event ignored, and then the pane stays open. hide() sends no
    // close event, so hiding the pane does not emit this.
    if (event->isAccepted()) Q_EMIT closedByUser();
}

void PreviewPane::textChanged()
{
    ++revision_;
    // At most one drawing per pause, also while typing goes on.
    if (!isHidden() && !drawTimer_.isActive()) drawTimer_.start();
}

void PreviewPane::drawNow()
{
    draw(true);
}

void PreviewPane::draw(bool force)
{
    // Whatever asked for this drawing, it covers the edits so far, so a pending timer would only
    // draw the same text twice.
    drawTimer_.stop();
    if (!memo_ || isHidden() || !ensureEngine()) return;
    const QByteArray utf8 = memo_->utf8Text();
    // Exactly 4194304 bytes are still drawn. A larger page returns before drawnRevision_ changes,
    // so the outline and findings stay tied to the text last drawn. After a forced drawing, the
    // next edit leads back to the paused notice.
    if (utf8.size() > kPauseBytes && !force) {
        pausedLabel_->setText(
            QStringLiteral("Preview paused: the page has %1 MB")
                .arg(QString::number(double(utf8.size()) / (1024 * 1024), 'f', 1)));
        stack_->setCurrentIndex(1);
        return;
    }
    stack_->setCurrentWidget(viewPage_);
    drawnRevision_ = revision_;
    drawnAny_ = true;
    // A copy: the memo's bytes change with the next key.
    const QByteArray copy(utf8.constData(), utf8.size());
    engine_->draw(copy, fileName_.isEmpty()
                            ? QUrl()
                            : QUrl::fromLocalFile(QFileInfo(fileName_).absoluteFilePath()));
    // The same text under another file name needs no new parse.
    if (mapRevision_ != drawnRevision_) {
        // The watcher holds one parse at a time; an older one is waited for before its future and
        // revision are replaced.
        mapping_.waitForFinished();
        mappingRevision_ = drawnRevision_;
        mapping_.setFuture(
            QtConcurrent::run([copy] { return SourceMap(QString::fromUtf8(copy)); }));
    }
}

void PreviewPane::mapReady()
{
    if (mappingRevision_ != drawnRevision_) return;
    map_ = mapping_.result();
    mapRevision_ = mappingRevision_;
    // Forgets the last outline, so that it is sent again even if its path is the same in the new
    // map.
    outlinedKey_.clear();
    sendOutline();
    sendFindings();
}

void PreviewPane::drawn()
{
    // A new page: its overlay starts empty.
    outlinedKey_.clear();
    sendOutline();
    sendFindings();
    if (!tracePath_.isEmpty()) pageText();
    Q_EMIT pageDrawn();
}

void PreviewPane::caretMoved()
{
    // After an edit the outline waits for the page drawn from the new text.
    if (revision_ == drawnRevision_) sendOutline();
}

void PreviewPane::sendOutline()
{
    // Three revisions must agree: the map translates the caret, the page receives the path, and
    // the caret belongs to the memo's present text. After an edit they differ until the new text
    // is drawn and parsed.
    if (!engine_ || !memo_ || mapRevision_ != drawnRevision_ || revision_ != drawnRevision_) return;
    const QList<int> path = map_.elementAt(memo_->caret());
    const QString arg = path.isEmpty() ? QStringLiteral("null") : pathArgument(path);
    if (arg == outlinedKey_) return;
    outlinedKey_ = arg;
    // Testing window.__vek first makes the call do nothing on a page where it is not defined,
    // instead of raising an error.
    engine_->runScript(QStringLiteral("window.__vek && __vek.outline(%1)").arg(arg));
}

void PreviewPane::showFindings(TMemo* memo, const QList<Finding>& findings)
{
    if (memo != memo_) return;
    findings_ = findings;
    // The findings are taken to be about the text as it is now, so the caller must pass them
    // before the memo changes again.
    findingsRevision_ = revision_;
    sendFindings();
}

void PreviewPane::sendFindings()
{
    if (!engine_ || mapRevision_ != drawnRevision_) return;
    QJsonArray list;
    // Findings of another revision send an empty list, which replaces the earlier one. If text 7
    // was checked and drawn and an edit makes it 8, the outlines stay until page 8 is drawn.
    if (findingsRevision_ == drawnRevision_) {
        QHash<QString, QString> messages; // one outline per element, its messages together
        QStringList order;
        for (const Finding& f : findings_) {
            const QList<int> path = map_.startTagAt(f.offset);
            if (path.isEmpty()) continue;
            const QString key = pathArgument(path);
            // The hash has no order of its own, so the keys are kept in the order of their first
            // finding. Two findings in one start tag become one entry with two lines of message.
            if (!messages.contains(key)) order << key;
            QString& m = messages[key];
            if (!m.isEmpty()) m += QLatin1Char('\n');
            m += f.message;
        }
        for (const QString& key : order)
            list.append(
                QJsonObject{{QStringLiteral("path"), QJsonDocument::fromJson(key.toUtf8()).array()},
                            {QStringLiteral("message"), messages.value(key)}});
    }
    engine_->runScript(
        QStringLiteral("window.__vek && __vek.findings(%1)")
            .arg(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))));
}

void PreviewPane::pageText()
{
    if (engine_) engine_->runScript(QStringLiteral("window.__vek && __vek.text()"));
}

void PreviewPane::pageReported(const QString& message)
{
    // Text that is not a JSON object gives an empty object, which matches none of the branches
    // below.
    const QJsonObject o = QJsonDocument::fromJson(message.toUtf8()).object();
    if (o.contains(QStringLiteral("text")) || o.contains(QStringLiteral("outlined")))
        trace(message);
    if (o.contains(QStringLiteral("click"))) {
        if (!memo_) return;
        const QJsonObject c = o.value(QStringLiteral("click")).toObject();
        DomPlace place;
        for (const QJsonValue& v : c.value(QStringLiteral("path")).toArray())
            place.path << v.toInt();
        // A missing offset becomes -1, which stands for the element as a whole.
        place.offset = c.value(QStringLiteral("offset")).toInt(-1);
        // The place is in the text the page was drawn from.
        if (mapRevision_ != drawnRevision_) {
            // The finished signal would come only after this handler returns, so the result is
            // taken over by hand; the signal's own call later merely sends the overlay again.
            mapping_.waitForFinished();
            mapReady();
        }
        const int at = map_.sourcePosition(place);
        if (at < 0) return;
        // The memo may have become shorter since the page was drawn, so the position is held to
        // its present length.
        memo_->setCaret(std::min(at, memo_->length()));
        memo_->ensureCaretVisible();
        memo_->setFocus();
        trace(QStringLiteral("{\"caret\":%1}").arg(memo_->caret()));
    } else if (o.contains(QStringLiteral("open"))) {
        const QString path = localTarget(QUrl(o.value(QStringLiteral("open")).toString()));
        if (!path.isEmpty() && QFileInfo(path).isFile()) Q_EMIT openRequested(path);
        if (memo_) memo_->setFocus();
    } else if (o.contains(QStringLiteral("hover"))) {
        const QString m = o.value(QStringLiteral("hover")).toString();
        if (m.isEmpty())
            QToolTip::hideText();
        else if (engine_)
            QToolTip::showText(QCursor::pos(), m, engine_->view());
    } else if (o.contains(QStringLiteral("text"))) {
        Q_EMIT pageTextRead(o.value(QStringLiteral("text")).toString());
    } else if (o.contains(QStringLiteral("outlined"))) {
        Q_EMIT outlined(o.value(QStringLiteral("outlined")).toString());
    }
}

void PreviewPane::trace(const QString& line)
{
    if (tracePath_.isEmpty()) return;
    QFile file(tracePath_);
    // Opened and closed for each line, so a reader waiting on the file sees the line at once.
    if (file.open(QIODevice::Append)) file.write(line.toUtf8() + '\n');
}

void PreviewPane::stopped(const QString& why)
{
    stoppedLabel_->setText(why);
    stoppedLine_->show();
}

} // namespace vek
