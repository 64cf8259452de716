#include "platform/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QWidget>

#include <vector>

namespace {

constexpr const char* kRoleProperty = "snedariaAccessibleRole";

// The press action of a painted control, kept as a child of the control so that it goes with it.
class AccessiblePress : public QObject {
public:
    AccessiblePress(QWidget* control, std::function<void()> press)
        : QObject(control), press_(std::move(press)) {}
    void Run() const { press_(); }

private:
    std::function<void()> press_;
};

const AccessiblePress* PressOf(const QWidget* control) {
    return control->findChild<AccessiblePress*>(QString(), Qt::FindDirectChildrenOnly);
}

class PaintedControlAccessible : public QAccessibleWidget {
public:
    PaintedControlAccessible(QWidget* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (PressOf(widget()))
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (const auto* press = PressOf(widget()); press && widget()->isEnabled())
                press->Run();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* PaintedControlFactory(const QString&, QObject* object) {
    auto* control = qobject_cast<QWidget*>(object);
    if (!control)
        return nullptr;
    const QVariant role = control->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new PaintedControlAccessible(control, static_cast<QAccessible::Role>(role.toInt()));
}

// The dotted focus frame and the Space key of a painted command.
class KeyboardCommand : public QObject {
public:
    KeyboardCommand(QWidget* control, std::function<void()> press)
        : QObject(control), control_(control), press_(std::move(press)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != control_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier)
                return false;
            if (!key->isAutoRepeat() && control_->isEnabled())
                press_();
            return true;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            control_->update();
            return false;
        case QEvent::Paint:
            // The control paints itself first; the frame goes over its picture.
            static_cast<QObject*>(control_)->event(event);
            if (control_->hasFocus())
                DrawFocusFrame();
            return true;
        default:
            return false;
        }
    }

private:
    void DrawFocusFrame() {
        QPainter painter(control_);
        const QRect frame = control_->rect().adjusted(1, 1, -2, -2);
        // White under black dots, so that the frame shows on a dark picture and on a light one.
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(frame);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(frame);
    }

    QWidget* control_;
    std::function<void()> press_;
};

class SpaceChoosesItem : public QObject {
public:
    SpaceChoosesItem(QAbstractItemView* view, ItemClick click) : QObject(view), view_(view), click_(click) {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != view_ || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier)
            return false;
        const QModelIndex current = view_->currentIndex();
        if (current.isValid() && !key->isAutoRepeat()) {
            // The view's own signals, so that whatever a click or a double click runs runs.
            if (click_ == ItemClick::Double)
                emit view_->doubleClicked(current);
            else
                emit view_->clicked(current);
        }
        return true;
    }

private:
    QAbstractItemView* view_;
    ItemClick click_;
};

class KeyboardCaret : public QObject {
public:
    explicit KeyboardCaret(QPlainTextEdit* text)
        : QObject(text), text_(text), flags_(text->textInteractionFlags()) {
        text->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != text_)
            return false;
        if (event->type() == QEvent::FocusIn) {
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
            case Qt::OtherFocusReason:
                text_->setTextInteractionFlags(flags_ | Qt::TextSelectableByKeyboard);
                break;
            default:
                break;
            }
        } else if (event->type() == QEvent::FocusOut) {
            text_->setTextInteractionFlags(flags_);
        }
        return false;
    }

private:
    QPlainTextEdit* text_;
    Qt::TextInteractionFlags flags_;
};

} // namespace

void SetAccessibleRole(QWidget* control, QAccessible::Role role) {
    static const bool installed = (QAccessible::installFactory(PaintedControlFactory), true);
    (void)installed;
    control->setProperty(kRoleProperty, static_cast<int>(role));
    // An interface made before the role was known (a screen reader already looking) is made anew.
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(control);
        known && known->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

void SetAccessiblePress(QWidget* control, std::function<void()> press) {
    delete control->findChild<AccessiblePress*>(QString(), Qt::FindDirectChildrenOnly);
    new AccessiblePress(control, std::move(press));
}

void MakeKeyboardCommand(QWidget* control, const QString& name, std::function<void()> press) {
    SetAccessibleRole(control, QAccessible::Button);
    control->setAccessibleName(name);
    control->setFocusPolicy(Qt::TabFocus);
    SetAccessiblePress(control, press);
    new KeyboardCommand(control, std::move(press));
}

void SetTabOrder(std::initializer_list<QWidget*> controls) {
    auto isStop = [](QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy(); };
    std::vector<QWidget*> stops;
    for (QWidget* control : controls) {
        if (isStop(control))
            stops.push_back(control);
        for (QWidget* w = control->nextInFocusChain(); w != control; w = w->nextInFocusChain())
            if (control->isAncestorOf(w) && isStop(w))
                stops.push_back(w);
    }
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void ShowCaretWhenFocused(QPlainTextEdit* text) {
    new KeyboardCaret(text);
}

void ChooseBySpace(QAbstractItemView* view, ItemClick click) {
    new SpaceChoosesItem(view, click);
}

void SpeakBlankRows(QListWidget* list, const std::function<QString(int row)>& spoken) {
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        item->setData(Qt::AccessibleTextRole, item->text().trimmed().isEmpty() ? spoken(row) : QVariant());
    }
}

void SpeakBlankRows(QListWidget* list) {
    SpeakBlankRows(list, [](int) { return QStringLiteral("пустая строка"); });
}
