#include "platform/WindowKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <vector>

namespace {

bool CanPress(const QAbstractButton* button) {
    return button && button->isVisible() && button->isEnabled();
}

// An exit button counts while the part of the window it stands on is shown, also when the window
// hid the button itself.
bool CanLeaveBy(const QAbstractButton* button) {
    return button && button->isEnabled() && button->parentWidget() && button->parentWidget()->isVisible();
}

bool IsEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Whether anything listens to a signal of the object: a field's Enter has a use when its
// returnPressed is connected. isSignalConnected is protected; a pointer to it, formed through a
// class derived from QObject, may be applied to any object.
struct SignalUse : QObject {
    static bool Connected(const QObject* object, const QMetaMethod& signal) {
        return (object->*(&SignalUse::isSignalConnected))(signal);
    }
};

// An editable drop-down list's text field takes Enter for the list's own choice.
bool FieldUsesEnter(const QWidget* control) {
    const QLineEdit* field = qobject_cast<const QLineEdit*>(control);
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        field = list->lineEdit();
    return field && SignalUse::Connected(field, QMetaMethod::fromSignal(&QLineEdit::returnPressed));
}

// Watches the window (or panel) and the control of it that has the focus. The control's filter runs
// before the control sees a key and notes where the key was pressed; the window's runs only for a
// key that no control took (a key a control ignores goes on to its parents), when the focus may
// already be elsewhere: a field's Enter that hid its panel moved it.
class WindowKeys : public QObject {
public:
    WindowKeys(QWidget* window, QAbstractButton* defaultButton, std::initializer_list<QAbstractButton*> exits)
        : QObject(window), window_(window), default_(defaultButton) {
        for (QAbstractButton* b : exits)
            exits_.emplace_back(b);
        window->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &WindowKeys::FocusChanged);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window opens with its default button in focus, so that Enter presses it rather than
        // starting a new line in the note above it.
        if (watched == window_ && event->type() == QEvent::Show && window_->isWindow() &&
            !event->spontaneous() && CanPress(default_))
            default_->setFocus();
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
            return false;
        if (!IsEnter(key) && key->key() != Qt::Key_Escape)
            return false;
        if (watched != window_) {
            pressedIn_ = qobject_cast<QWidget*>(watched);
            pressedKey_ = key;
            // A focused push button is pressed by Enter; nothing else sees the key. A radio button
            // or a check box is not changed by Enter, which goes on to the default button.
            auto* button = qobject_cast<QPushButton*>(watched);
            if (IsEnter(key) && CanPress(button))
                return Press(key, button);
            return false;
        }
        QWidget* origin = pressedKey_ == key && pressedIn_ ? pressedIn_.data() : window_->focusWidget();
        pressedIn_ = nullptr;
        pressedKey_ = nullptr;
        if (IsEnter(key)) {
            if (FieldUsesEnter(origin)) {
                key->accept();
                return true; // the field has done what its Enter does
            }
            return CanPress(default_) ? Press(key, default_) : false;
        }
        for (const auto& exit : exits_)
            if (CanLeaveBy(exit))
                return Press(key, exit);
        return false;
    }

private:
    static bool Press(QKeyEvent* key, QAbstractButton* button) {
        key->accept();
        button->click();
        return true;
    }

    void FocusChanged(QWidget* old, QWidget* now) {
        if (old && old != window_)
            old->removeEventFilter(this);
        if (now && now != window_ && window_->isAncestorOf(now))
            now->installEventFilter(this);
    }

    QWidget* window_;
    QPointer<QAbstractButton> default_;
    std::vector<QPointer<QAbstractButton>> exits_;
    QPointer<QWidget> pressedIn_; // the control the last Enter or Esc was pressed in
    const QKeyEvent* pressedKey_ = nullptr;
};

} // namespace

void InstallWindowKeys(QWidget* window, QAbstractButton* defaultButton,
                       std::initializer_list<QAbstractButton*> exitButtons) {
    new WindowKeys(window, defaultButton, exitButtons);
}
