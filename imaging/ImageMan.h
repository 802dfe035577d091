#pragma once
// The picture control of the image tools: loads a picture file through Qt's image readers and
// shows it, stretched to the control or at its natural size.
//
//   Picture      the file shown; setPicture() loads a file, and on failure returns false, keeps
//                the picture it showed and leaves the reason in errorString() for the caller to
//                report in its own words.
//   ImageWidth, ImageHeight
//                the natural size of the picture shown, in pixels (0 when there is none).
//   ImageColors  the colour count: the size of the colour table an indexed picture uses (a GIF's
//                local or global table, 2 to 256); for any other picture the number of colours its
//                pixels can hold, at most 2^24 = 16777216 (so true colour gives 16777216).
//   AutoSize     while true, loading resizes the control to the picture's natural size (plus
//                its border) and the picture is drawn at that size; while false the control
//                keeps its size and the picture is stretched to fill its inner area.
//   BorderStyle  0 no border, 1 a single line.

#include <QFrame>
#include <QImage>
#include <QString>

namespace vek
{

// The natural size of the picture in a file, as the control would show it, read from the file's
// header where its format tells it (no pixels decoded then); an invalid size when the file holds
// no picture the control can show. Safe to call from any thread. When error is given, it says why
// a file that cannot be opened, or whose picture cannot be decoded, gave no size (it stays empty
// for a file in no picture format at all).
QSize readPictureSize(const QString& fileName, QString* error = nullptr);

class TImageMan : public QFrame
{
    Q_OBJECT
public:
    // The most memory a decoded picture may take; larger pictures are refused before decoding.
    static constexpr qint64 MaxPictureBytes = 64 * 1024 * 1024;

    explicit TImageMan(QWidget* parent = nullptr);

    bool setPicture(const QString& fileName);
    QString Picture() const { return m_fileName; }
    QString errorString() const { return m_error; }
    // What the image tools tell the author after a failed load: that the picture is too large
    // when it was refused for its decoded size, otherwise that the file cannot be read.
    QString failureMessage() const;

    int ImageWidth() const { return m_image.width(); }
    int ImageHeight() const { return m_image.height(); }
    int ImageColors() const { return m_colors; }

    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    // The picture shown, at its natural size (null when there is none).
    const QImage& image() const { return m_image; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_fileName;
    QString m_error;
    QImage m_image;
    QImage m_scaled; // the picture stretched to the inner area, remade when that size changes
    int m_colors = 0;
    bool m_tooLarge = false; // the last failed load refused a picture over MaxPictureBytes
    bool m_autoSize = false;
    int m_borderStyle = 0;
};

} // namespace vek
