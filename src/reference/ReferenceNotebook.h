#pragma once
// The reference notebook of the main window: food additives by E-number with an article about them,
// the bar-code country lookup, and the tables of measures (two old ones from the data folder, one
// modern one built in). Everything but the two old tables and the country table is fixed content
// (ReferenceTables.h). The notebook reads only the data folder; it needs no other window.
#include "platform/Panel.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class TAnimated;
class TBitBtn;
class TFxLabel;
class TGifImage;
class TImage;
class TListBox;
class TMemo;
class TMyLabelRotate;

class ReferenceNotebook : public TPanel {
    Q_OBJECT
public:
    explicit ReferenceNotebook(QWidget* parent);

    // Handlers, named after their control and event.
    void ListBox1Click();
    void ListBox2Click();
    void BitBtn19Click();
    void BitBtn20Click();
    void Image3Click();
    void Image10Click();
    void Image11Click();
    void ListBox7Click();
    void Edit2Change();

    QTabWidget* TabbedNotebook1;
    // Page "E-номера".
    TPanel* Panel9;
    QLabel* Label9;
    QLabel* Label10;
    TListBox* ListBox1;
    TListBox* ListBox2;
    TPanel* Panel10;
    TBitBtn* BitBtn19;
    TPanel* Panel11;
    TGifImage* GifImage3;
    TListBox* ListBox3;
    TBitBtn* BitBtn20;
    // Page "Штрих-код".
    TImage* Image4;
    TMemo* Memo5;
    TFxLabel* FxLabel1;
    QLineEdit* Edit2;
    TPanel* Panel18;
    TImage* Image5;
    TMemo* Memo6;
    // Page "Таблицы".
    TFxLabel* FxLabel4;
    TFxLabel* FxLabel3;
    TMyLabelRotate* MyLabelRotate10;
    TMyLabelRotate* MyLabelRotate11;
    TMyLabelRotate* MyLabelRotate12;
    TMyLabelRotate* MyLabelRotate13;
    TListBox* ListBox7;
    TListBox* ListBox8;
    TListBox* ListBox9;
    TListBox* ListBox10;
    TListBox* ListBox6;
    TPanel* Panel2;
    TImage* Image3;
    TPanel* Panel3;
    TImage* Image10;
    TPanel* Panel4;
    TImage* Image11;
    TAnimated* Animated3;

private:
    void CreateAdditivesPage(QWidget* page);
    void CreateBarCodePage(QWidget* page);
    void CreateTablesPage(QWidget* page);
};
