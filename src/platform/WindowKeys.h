#pragma once
// Enter and Esc in the program's windows, answered as the windows' own buttons answer a click.
//
// Enter presses the button that has the focus, or else the window's default button. Esc presses the
// window's exit button (the first of them that is shown, for a window whose pages each have one), so
// that leaving by the keyboard runs what leaving by the button runs: a question about unsaved
// changes, the hiding of the window. Keys that a control takes for itself (Enter in a text editor,
// Esc in an open drop-down list) stay with that control.
#include <initializer_list>

class QAbstractButton;
class QWidget;

// Each window calls this once, after creating its buttons. Either button may be null.
void InstallWindowKeys(QWidget* window, QAbstractButton* defaultButton,
                       std::initializer_list<QAbstractButton*> exitButtons = {});
