#include "platform/WindowKeys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

bool CanPress(const QAbstractButton* button) {
    return button && button->isVisible() && button->isEnabled();
}

// Sees the keys that no control of the window took: a key a control ignores goes on to its parents
// and so reaches the window last.
class WindowKeys : public QObject {
public:
    WindowKeys(QWidget* window, QAbstractButton* defaultButton, std::initializer_list<QAbstractButton*> exits)
        : QObject(window), window_(window), default_(defaultButton) {
        for (QAbstractButton* b : exits)
            exits_.emplace_back(b);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
            return false;
        QAbstractButton* target = nullptr;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            auto* focused = qobject_cast<QAbstractButton*>(window_->focusWidget());
            target = CanPress(focused) ? focused : CanPress(default_) ? default_.data() : nullptr;
        } else if (key->key() == Qt::Key_Escape) {
            for (const auto& exit : exits_)
                if (CanPress(exit)) {
                    target = exit;
                    break;
                }
        }
        if (!target)
            return false;
        key->accept();
        target->click();
        return true;
    }

private:
    QWidget* window_;
    QPointer<QAbstractButton> default_;
    std::vector<QPointer<QAbstractButton>> exits_;
};

} // namespace

void InstallWindowKeys(QWidget* window, QAbstractButton* defaultButton,
                       std::initializer_list<QAbstractButton*> exitButtons) {
    window->installEventFilter(new WindowKeys(window, defaultButton, exitButtons));
}
