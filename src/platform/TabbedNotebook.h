#pragma once
// A tabbed notebook whose Change event comes before the page switches, however the switch comes
// about: a click on a tab, Ctrl+Tab, the arrow keys or the wheel on the tabs, or SetPageIndex. The
// old page is still the current one while Change runs.
#include <QTabWidget>

class TTabbedNotebook : public QTabWidget {
    Q_OBJECT
public:
    explicit TTabbedNotebook(QWidget* parent);
    void SetPageIndex(int index);

signals:
    void Change(int newIndex);

private:
    void TabBarChanged(int index);
    int shown_ = -1;         // the page the handlers last saw as current
    bool switching_ = false; // inside SetPageIndex, after Change has run
};
