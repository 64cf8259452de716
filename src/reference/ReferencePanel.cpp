// The reference notebook of the main window: additives by E-number, bar-code countries and the
// tables of measures.
#include "app/Broskar.h"

#include <QLabel>
#include <QTabWidget>

void TForm1::CreateReferencePanel() {
    for (const char* page : {"E-номера", "Штрих-код", "Таблицы"})
        TabbedNotebook1->addTab(new QWidget(TabbedNotebook1), QString::fromUtf8(page));
}
