#pragma once
// Enter and Esc in the program's windows, answered as the windows' own buttons answer a click.
//
// Each key does one thing. Enter is the action of the control it was pressed in: a button is
// pressed, a field that has a use for Enter (the search field starts the search) or a control that
// takes Enter itself (a new line in a note, an entry of a tree opened) keeps it, and nothing else
// answers it, even when that action moved the focus elsewhere. Enter pressed anywhere else presses
// the default button. Esc presses the exit button (the first of them whose page is shown, for a
// window whose pages each have one), so that leaving by the keyboard runs what leaving by the button
// runs: a question about unsaved changes, the hiding of the window. An exit button that the window
// hid on a page it shows (the collection window hides its Ok with its list) still answers Esc: the
// window is still left by it. Esc that a control takes for itself (an open drop-down list) stays
// with that control.
//
// A panel of a window with buttons of its own (the main window's search panel) may have its own
// default and exit buttons: the keys pressed inside it are answered by the panel first.
#include <initializer_list>

class QAbstractButton;
class QWidget;

// Each window or panel calls this once, after creating its buttons. Either button may be null.
void InstallWindowKeys(QWidget* window, QAbstractButton* defaultButton,
                       std::initializer_list<QAbstractButton*> exitButtons = {});
