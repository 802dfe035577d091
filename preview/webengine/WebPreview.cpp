// The live preview's engine: Qt WebEngine drawing the memo's text. The text is served under a
// scheme of our own at the document's own path, so its relative addresses resolve against its
// folder and are read from disk; the text itself comes from memory, in UTF-8 marked by a
// byte-order mark, which a browser obeys before any declared charset. Navigation away from the
// page is refused: links and forms in the pane do not go anywhere.

#include "preview/PreviewEngine.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QObject>
#include <QOpenGLContext>
#include <QPointer>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <csignal>
#include <cstdio>

#include <unistd.h>

// Qt's own: the context every OpenGL context shares with, which the engine draws through.
// QApplication makes it when told to before it is built; the program does not, so that it
// starts without OpenGL, and the module makes it here before the engine starts.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace vek
{
namespace
{

const QByteArray kScheme = QByteArrayLiteral("vek-page");
const QString kSchemeName = QStringLiteral("vek-page");
const QString kPageHost = QStringLiteral("page");         // a document with a file name
const QString kUntitledHost = QStringLiteral("untitled"); // a document without one
const QString kMessagePrefix = QStringLiteral("\x01vek ");
constexpr int kAnswerMs = 5000; // a renderer silent this long is taken as hung

// Serves the page's text for its own address, and the files its addresses name from disk.
class PageSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    QUrl pageUrl;
    QByteArray page;

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QUrl url = job->requestUrl().adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery);
        if (url == pageUrl) {
            auto* buffer = new QBuffer(job);
            buffer->setData(QByteArrayLiteral("\xEF\xBB\xBF") + page);
            job->reply(QByteArrayLiteral("text/html"), buffer);
            return;
        }
        // An untitled page has no folder: its relative addresses name nothing.
        if (url.host() != kPageHost) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* file = new QFile(url.path(), job);
        if (!QFileInfo(url.path()).isFile() || !file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        static const QMimeDatabase mimes;
        job->reply(mimes.mimeTypeForFile(url.path()).name().toLatin1(), file);
    }
};

class PreviewPage : public QWebEnginePage
{
public:
    PreviewPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}
    QUrl allowed; // the one address the page may load in its main frame
    std::function<void(const QString&)> message;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (!isMainFrame)
            return type != NavigationTypeLinkClicked && type != NavigationTypeFormSubmitted;
        return url.adjusted(QUrl::RemoveFragment) == allowed && type != NavigationTypeLinkClicked &&
               type != NavigationTypeFormSubmitted;
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& text, int,
                                  const QString&) override
    {
        if (text.startsWith(kMessagePrefix) && message) message(text.mid(kMessagePrefix.size()));
    }
};

class WebPreview : public QObject, public PreviewEngine
{
public:
    WebPreview(QWidget* parent, const QString& pageScript)
        : profile_(new QWebEngineProfile(this)), handler_(new PageSchemeHandler(this)),
          view_(new QWebEngineView(parent)), pageScript_(pageScript)
    {
        profile_->installUrlSchemeHandler(kScheme, handler_);
        profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        view_->setObjectName(QStringLiteral("PreviewView"));
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        answerTimer_.setSingleShot(true);
        answerTimer_.setInterval(kAnswerMs);
        connect(&answerTimer_, &QTimer::timeout, this, [this] {
            answering_ = false;
            if (stopped) stopped(QStringLiteral("The page does not answer."));
        });
        makePage();
    }
    ~WebPreview() override
    {
        // The page goes before its profile.
        delete page_;
    }

    QWidget* view() override { return view_; }

    void draw(const QByteArray& utf8, const QUrl& url) override
    {
        QUrl address = url;
        if (address.isEmpty()) {
            address.setScheme(kSchemeName);
            address.setHost(kUntitledHost);
            address.setPath(QStringLiteral("/untitled.html"));
        } else {
            const QString path = address.toLocalFile();
            address = QUrl();
            address.setScheme(kSchemeName);
            address.setHost(kPageHost);
            address.setPath(path);
        }
        pending_ = utf8;
        pendingUrl_ = address;
        hasPending_ = true;
        if (!loading_) startLoad();
    }

    void clear() override
    {
        hasPending_ = false;
        handler_->page.clear();
        page_->allowed = QUrl(QStringLiteral("about:blank"));
        page_->setHtml(QString());
    }

    void reload() override
    {
        // A renderer that does not answer is ended first: the page comes back in a new one.
        if (!answering_)
            if (const qint64 pid = page_->renderProcessPid(); pid > 0) ::kill(pid_t(pid), SIGKILL);
        answering_ = true;
        loading_ = false;
        makePage();
        pending_ = handler_->page;
        pendingUrl_ = handler_->pageUrl;
        hasPending_ = !pendingUrl_.isEmpty();
        if (hasPending_) startLoad();
    }

    void runScript(const QString& script) override
    {
        page_->runJavaScript(script, QWebEngineScript::ApplicationWorld);
    }

    bool answering() const override { return answering_; }

private:
    void makePage()
    {
        QPointer<PreviewPage> old = page_;
        page_ = new PreviewPage(profile_, this);
        page_->message = [this](const QString& m) {
            if (reported) reported(m);
        };
        QWebEngineSettings* s = page_->settings();
        s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, true);
        QWebEngineScript script;
        script.setName(QStringLiteral("vek"));
        script.setSourceCode(pageScript_);
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setRunsOnSubFrames(false);
        page_->scripts().insert(script);
        connect(page_, &QWebEnginePage::loadFinished, this, &WebPreview::loadFinished);
        connect(page_, &QWebEnginePage::renderProcessTerminated, this,
                [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                    answerTimer_.stop();
                    loading_ = false;
                    if (status == QWebEnginePage::NormalTerminationStatus) return;
                    answering_ = false;
                    if (stopped) stopped(QStringLiteral("The page's renderer ended."));
                });
        view_->setPage(page_);
        delete old;
    }

    void startLoad()
    {
        hasPending_ = false;
        loading_ = true;
        // The place the reader scrolled to, put back once the new text is drawn.
        if (!handler_->pageUrl.isEmpty() && handler_->pageUrl == pendingUrl_)
            keptScroll_ = page_->scrollPosition();
        else
            keptScroll_ = QPointF();
        handler_->page = pending_;
        handler_->pageUrl = pendingUrl_;
        page_->allowed = pendingUrl_;
        answerTimer_.start();
        page_->load(pendingUrl_);
    }

    void loadFinished(bool)
    {
        if (!loading_) return;
        loading_ = false;
        page_->runJavaScript(
            QStringLiteral("window.scrollTo(%1, %2); 1").arg(keptScroll_.x()).arg(keptScroll_.y()),
            QWebEngineScript::ApplicationWorld, [this](const QVariant&) {
                answerTimer_.stop();
                answering_ = true;
            });
        if (drawn) drawn();
        if (hasPending_) startLoad();
    }

    QWebEngineProfile* profile_;
    PageSchemeHandler* handler_;
    QWebEngineView* view_;
    PreviewPage* page_ = nullptr;
    QString pageScript_;
    QByteArray pending_;
    QUrl pendingUrl_;
    bool hasPending_ = false;
    bool loading_ = false;
    bool answering_ = true;
    QPointF keptScroll_;
    QTimer answerTimer_;
};

class WebPreviewModule : public QObject, public PreviewModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VekPreviewModule_iid)
    Q_INTERFACES(vek::PreviewModule)
public:
    PreviewEngine* createEngine(QWidget* parent, const QString& pageScript) override
    {
        static const bool prepared = [] {
            QWebEngineUrlScheme scheme(kScheme);
            scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
            scheme.setFlags(QWebEngineUrlScheme::LocalScheme |
                            QWebEngineUrlScheme::LocalAccessAllowed |
                            QWebEngineUrlScheme::CorsEnabled);
            QWebEngineUrlScheme::registerScheme(scheme);
            if (!QOpenGLContext::globalShareContext()) {
                auto* shared = new QOpenGLContext(QCoreApplication::instance());
                shared->setFormat(QSurfaceFormat::defaultFormat());
                shared->create();
                qt_gl_set_global_share_context(shared);
            }
            // Chromium's sandbox cannot start for root; everyone else keeps it.
            if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
                qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
                std::fputs("vek: running as root, the live preview runs without Chromium's "
                           "sandbox\n",
                           stderr);
            }
            return true;
        }();
        Q_UNUSED(prepared);
        return new WebPreview(parent, pageScript);
    }
};

} // namespace
} // namespace vek

#include "WebPreview.moc"
