#pragma once
// The document's text editor: a plain-text edit with the document window's insets, in which the
// window's menu short-cuts come before the editor's own keys while their items are enabled.

#include <QPlainTextEdit>

namespace vek
{

class TMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    // 3 pixels left and right, 2 at the top and bottom.
    void setTextInset();
    // Whether a key is an enabled menu short-cut; such keys are left to the menus.
    std::function<bool(const QKeySequence&)> isMenuShortcut;

protected:
    bool event(QEvent* e) override;
};

} // namespace vek
