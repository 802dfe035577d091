#pragma once
// The GIF viewer's picture window: one borderless picture control at its top left, showing a
// picture at its natural size (centred in a window of a minimum size), captioned with the
// picture's full path. It is shown without
// blocking and stays until the author closes it, keeping its last picture and position.

#include <QWidget>

namespace vek
{

class TImageMan;

class TForm2 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // The smallest inner area: room for the caption's buttons, with a small picture centred.
    static constexpr int MinimumWidth = 200;
    static constexpr int MinimumHeight = 100;

    TImageMan* Image1;

    // Loads the picture at its natural size (AutoSize on for the load, off again after it), fits
    // the window's inner area to it and sets the caption to the path. On failure nothing changes
    // and false is returned; Image1->errorString() says why.
    bool LoadPicture(const QString& path);
    // Shows the window without blocking and brings it to the front. It belongs to `owner`'s
    // window (when given), so a modal `owner` does not block it.
    void showInFront(QWidget* owner = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_placed = false;
};

} // namespace vek
