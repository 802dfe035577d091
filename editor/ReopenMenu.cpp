/*
 * Rebuilds the submenu from recentFiles() whenever its parent menu is about to show, so nothing
 * has to announce a changed list.
 */
#include "ReopenMenu.h"
#include "DocumentHost.h"
#include "platform/Settings.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace vek
{

QMenu* addReopenMenu(QMenu& fileMenu, QAction* before, DocumentHost& host)
{
    auto* reopen = new QMenu(QStringLiteral("&Reopen"), &fileMenu);
    reopen->setObjectName(QStringLiteral("Reopen1"));
    reopen->menuAction()->setObjectName(QStringLiteral("Reopen1"));
    fileMenu.insertMenu(before, reopen);
    // Holds host by reference, so host must outlive the submenu; the connections end with reopen,
    // their context object.
    const auto fill = [reopen, &host] {
        reopen->clear();
        const QStringList files = recentFiles();
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString path = files.at(i);
            // "&1 /home/ana/site/index.htm": the digit chooses it from the keyboard.
            QString label = QDir::toNativeSeparators(path);
            // Doubled, an ampersand shows as itself: "R&D.htm" becomes "R&&D.htm" and takes no
            // shortcut.
            label.replace(QLatin1Char('&'), QLatin1String("&&"));
            // The label goes in last, so a "%1" within a path stays as it is.
            QAction* a = reopen->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(label));
            a->setData(path);
            QObject::connect(a, &QAction::triggered, reopen,
                             [&host, path] { host.ReopenFile(path); });
        }
        reopen->setEnabled(!files.isEmpty());
    };
    QObject::connect(&fileMenu, &QMenu::aboutToShow, reopen, fill);
    // Sets the entries and enabled state before the first opening.
    fill();
    return reopen;
}

} // namespace vek
