#pragma once
// What a screen reader learns of the controls that the program paints itself. Qt names its own
// controls from their text; a painted caption, a picture that takes a click or the exit switch say
// here what they are (their role), what they are called (the text they draw, kept in step by the
// control) and, for a command, how a screen reader presses it.
#include <QAccessible>
#include <QString>

#include <functional>
#include <initializer_list>

class QAbstractItemView;
class QListWidget;
class QPlainTextEdit;
class QWidget;

// The control is read as `role`, under its accessible name. Call it before the control is shown.
void SetAccessibleRole(QWidget* control, QAccessible::Role role);

// What a screen reader's press action runs on a painted control (one that Qt does not know as a
// button).
void SetAccessiblePress(QWidget* control, std::function<void()> press);

// A painted control that runs a command when clicked becomes a command of the keyboard as well: Tab
// reaches it, Space runs `press`, a dotted frame shows that it has the focus, and a screen reader
// reads it as a push button called `name` (its hint stays its description) and can press it.
void MakeKeyboardCommand(QWidget* control, const QString& name, std::function<void()> press);

// Tab goes through the controls in this order. A panel stands for the controls inside it that Tab
// reaches, in their order there; a control that hands its focus on (a focus proxy) is left to it.
void SetTabOrder(std::initializer_list<QWidget*> controls);

// A read-only text that the keyboard brings the focus to (Tab, a shortcut, a command that moves it
// there) shows a caret while it has it, and its lines can be gone through with the arrow keys. A text
// that has the focus when its window opens, or is clicked into, looks as it did.
void ShowCaretWhenFocused(QPlainTextEdit* text);

// Space on the current item of a list or tree does what a click on it does (ItemClick::Single) or a
// double click (ItemClick::Double), for the lists whose items are chosen by the mouse.
enum class ItemClick { Single, Double };
void ChooseBySpace(QAbstractItemView* view, ItemClick click);

// A list whose rows stand beside the rows of another: a blank row is read with `spoken(row)` (for
// example the heading of its group in the partner list), so that no row is read as nothing.
void SpeakBlankRows(QListWidget* list, const std::function<QString(int row)>& spoken);
// A list of lines (an article, a table): a blank line is read as "пустая строка".
void SpeakBlankRows(QListWidget* list);
