#include "platform/TabbedNotebook.h"

#include <QSignalBlocker>
#include <QTabBar>

TTabbedNotebook::TTabbedNotebook(QWidget* parent) : QTabWidget(parent) {
    connect(tabBar(), &QTabBar::currentChanged, this, &TTabbedNotebook::TabBarChanged);
}

// Qt tells of a page change only after it; for a switch that did not come through SetPageIndex the
// tab bar is set back to the old page for the length of the Change handler, and then forward again.
void TTabbedNotebook::TabBarChanged(int index) {
    if (switching_ || shown_ < 0 || index < 0 || index == shown_) {
        shown_ = index;
        return;
    }
    {
        QSignalBlocker quiet(tabBar());
        tabBar()->setCurrentIndex(shown_);
    }
    SetPageIndex(index);
}

void TTabbedNotebook::SetPageIndex(int index) {
    if (index == currentIndex())
        return;
    emit Change(index);
    switching_ = true;
    setCurrentIndex(index);
    switching_ = false;
    shown_ = currentIndex();
}
