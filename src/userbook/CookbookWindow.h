#pragma once
// The personal cookbook: the user's own recipes, kept in User.db.
#include "platform/ProgramWindow.h"

#include <string>
#include <vector>

class QLabel;
class TFxLabel;
class QLineEdit;
class TAnimated;
class TBitBtn;
class TMemo;
class TOutline;
class TUserFileWatch;

class TForm6 : public TProgramWindow {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    void FormCreate();
    void Outline1Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn2Click();

    TFxLabel* FxLabel2; // "Перечень"
    TOutline* Outline1;
    TFxLabel* FxLabel3; // "Описание"
    TMemo* Memo1;
    TFxLabel* FxLabel1; // "Новый рецепт"
    QLineEdit* Edit1;
    TBitBtn* BitBtn4; // "В печать"
    TBitBtn* BitBtn3; // "Удалить"
    TBitBtn* BitBtn1; // "Сохранить"
    TAnimated* Animated1;
    TBitBtn* BitBtn2; // "Выход"

    // The book changed on disk by another program: the list shows what it holds now.
    void BookChanged();
    // The watch on the book, which tells of such changes.
    TUserFileWatch* BookWatch();

private:
    std::string BookName() const;
    // The list as the book holds it, the chosen title chosen again, the editor left as it is.
    void ShowTitles(const std::vector<std::string>& titles, const std::string& chosen, int chosenAt);

    TUserFileWatch* bookWatch_ = nullptr;
};
