/*
 * Keeps one handler for the whole process, which setSetupMessageHandler replaces and
 * showSetupMessage consults before it builds a box.
 */
#include "SetupMessage.h"

#include <QMessageBox>

namespace vek
{
namespace
{

SetupMessageHandler& installedHandler()
{
    // Starts empty on first use, so without a handler the real box appears.
    static SetupMessageHandler handler;
    return handler;
}

} // namespace

void showSetupMessage(QWidget* parent, const QString& text, const QString& caption)
{
    if (const SetupMessageHandler& handler = installedHandler()) {
        handler(parent, text, caption);
        return;
    }
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void setSetupMessageHandler(SetupMessageHandler handler)
{
    installedHandler() = std::move(handler);
}

} // namespace vek
