#pragma once
// What the pane asks of the engine that draws pages, and the module that makes one. The engine
// (Qt WebEngine) lives in a module of its own, loaded when the pane is first shown, so the
// program neither links nor starts it before. Plain callbacks, no signals: the module and the
// program each have their own copy of this header.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <functional>

class QWidget;

namespace vek
{

class PreviewEngine
{
public:
    virtual ~PreviewEngine() = default;
    // The view that shows the page; owned by the engine.
    virtual QWidget* view() = 0;
    // Draws a page from its text (UTF-8) as the document at `url`: its folder is the base of
    // its relative addresses; an empty url draws it without a base. The scroll position is kept.
    virtual void draw(const QByteArray& utf8, const QUrl& url) = 0;
    // Draws nothing (no document).
    virtual void clear() = 0;
    // Draws the last page again in a new renderer (after one ended or stopped answering).
    virtual void reload() = 0;
    // Runs a script in the page's own world beside the page script given to the module.
    virtual void runScript(const QString& script) = 0;
    // Whether the renderer answered the last question in time.
    virtual bool answering() const = 0;

    // The page was drawn.
    std::function<void()> drawn;
    // The page script reported something (a line of JSON).
    std::function<void(const QString& message)> reported;
    // The renderer ended or stopped answering; the words say which.
    std::function<void(const QString& why)> stopped;
};

class PreviewModule
{
public:
    virtual ~PreviewModule() = default;
    // An engine whose pages run `pageScript` (in a world of its own) before their own scripts.
    virtual PreviewEngine* createEngine(QWidget* parent, const QString& pageScript) = 0;
};

} // namespace vek

#define VekPreviewModule_iid "org.vek.Vek.PreviewModule/1"
Q_DECLARE_INTERFACE(vek::PreviewModule, VekPreviewModule_iid)
