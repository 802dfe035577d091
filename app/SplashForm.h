#pragma once

#include <QWidget>

class QTimer;

namespace vek
{

// The splash window: on top while the program starts, gone on the first tick of its timer, or
// as soon as a dialog or message box shows, which it would otherwise cover.
class TSplashForm : public QWidget
{
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* parent = nullptr);

    QTimer* Timer1;
    void Timer1Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

} // namespace vek
