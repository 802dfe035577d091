#pragma once
// The colour picker: three bars, sixteen names or the system colour dialog. The colour goes in
// and out through CurrentColor; the three Mode flags tell how it was chosen in the last showing.

#include "platform/DialogBase.h"
#include "tags/Color.h"

#include <QColor>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace vek
{

class TColorTableDialog : public TStandardDlg
{
    Q_OBJECT
public:
    explicit TColorTableDialog(QWidget* parent = nullptr);

    TColor CurrentColor = 0;
    bool ModeRGB = false;
    bool ModeSTR = false;
    bool ModeDLG = false;

    QScrollBar* RedScrollBar;
    QScrollBar* GreenScrollBar;
    QScrollBar* BlueScrollBar;
    QComboBox* ColorComboBox;
    QPushButton* ColorBtn;
    QLabel* Text1Label;
    QLabel* Text2Label;
    QFrame* ColorPanel;

    // Runs FormActivate, shows the picker modally and returns 1 (OK) or 2 (Cancel). Every caller
    // shows the picker this way, so each opening starts with cleared flags.
    int execute();

    void FormActivate() override;
    void ChangeMode(int mode, bool value);
    TColor GetBarColor() const;
    void UpDateBar(TColor color);
    void ChangeRGB();
    void ChangeSTR();
    void ChangeDLG();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // The two sample texts and the sample panel take the colour, and so does CurrentColor.
    void ShowColor(TColor color);

    QColor m_dialogColor{Qt::black}; // the system colour dialog opens on its last choice
    bool m_inExecute = false;
};

// The name of one of the sixteen named colours, or "" for any other value.
QString ColorToName(TColor color);

} // namespace vek
