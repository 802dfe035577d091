#pragma once

#include <functional>

class QString;
class QWidget;

namespace vek
{

// The installer's one message box goes through here. The program shows a real box; a test
// installs a handler that records the message, so nothing waits for a click.
using SetupMessageHandler =
    std::function<void(QWidget* parent, const QString& text, const QString& caption)>;

// Shows a modal box with `text`, `caption` and one OK button, or calls the installed handler.
void showSetupMessage(QWidget* parent, const QString& text, const QString& caption);

// Installs `handler`; an empty one brings the real box back.
void setSetupMessageHandler(SetupMessageHandler handler);

} // namespace vek
