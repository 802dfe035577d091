#pragma once
// The application's own style with one change that only start-up can tell.

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace vek
{

// Makes the application's style this one, once: the default style unchanged, except that the
// menu bar's extension arrow (painted only when the bar is too narrow for its menus) is read when
// it is first painted instead of when a menu bar is made. Reading it at once probes every image
// format plugin, which loads them all: about a fifth of start-up beyond a bare window. Each
// standard icon asked for without a style option is read once and shared: every document
// window's title bar and its menu ask for the same ones.
void useStartupStyle();

class StartupStyle : public QProxyStyle
{
    Q_OBJECT
public:
    StartupStyle();
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<int, QIcon> icons_; // by icon and layout direction
};

} // namespace vek
