/*
 * Puts a proxy style over the application's default one that delays or shares standard icons. The
 * two tool bar extension arrows come back as an icon whose engine asks the base style at first
 * use; other icons asked for without an option go through a cache.
 */
#include "StartupStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

#include <functional>

namespace vek
{
namespace
{

// An icon made by a function the first time it is painted or measured.
class DeferredIcon : public QIconEngine
{
public:
    explicit DeferredIcon(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // The style's pictures are never null; asking must not make one.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredIcon"); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    QIcon& icon()
    {
        // The function doubles as the flag for an icon not made yet: it runs once and is then
        // dropped. A clone taken before that makes its own icon later.
        if (make_) {
            icon_ = make_();
            make_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    QIcon icon_;
};

} // namespace

void useStartupStyle()
{
    if (!qobject_cast<StartupStyle*>(QApplication::style()))
        QApplication::setStyle(new StartupStyle);
}

// No base given: the proxy makes the application's default style its base.
StartupStyle::StartupStyle() = default;

QIcon StartupStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    // Asks the base style, not this one, which would only hand back another deferred icon.
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIcon([this, icon] { return baseStyle()->standardIcon(icon); }));
    if (option) return QProxyStyle::standardIcon(icon, option, widget);
    // Two keys for each icon: icon 5 is 10 from left to right and 11 from right to left.
    const int key = int(icon) * 2 + (QGuiApplication::isRightToLeft() ? 1 : 0);
    auto it = icons_.constFind(key);
    // The first caller's widget decides the icon that later callers share.
    if (it == icons_.cend())
        it = icons_.insert(key, QProxyStyle::standardIcon(icon, nullptr, widget));
    return *it;
}

} // namespace vek
