#pragma once
// The ratings window: the user's marks for the dishes cooked from the book.
#include <QWidget>

class TBitBtn;
class TPanel;

class TFormOZ : public QWidget {
    Q_OBJECT
public:
    explicit TFormOZ(QWidget* parent = nullptr);
    void BitBtn2Click();

    TPanel* Panel1; // the title of the recipe to rate, set by the main window
    TBitBtn* BitBtn2;
};
