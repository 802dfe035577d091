#pragma once

#include <QWidget>

class QTimer;

namespace vek
{

// The splash window: on top while the program starts, gone on the first tick of its timer.
class TSplashForm : public QWidget
{
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* parent = nullptr);

    QTimer* Timer1;
    void Timer1Timer();
};

} // namespace vek
