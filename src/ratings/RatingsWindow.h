#pragma once
// The ratings window: the user gives the recipe the main window shows a mark from 1 to 5 with a day
// and a month, lists the rated recipes, changes or deletes one, and sorts them by mark or by date.
// Page "Оценка" rates; page "Оценено" lists. Every rating lives in the ratings file (RatingsFile.h);
// the window keeps only the list, the fields and one pending edit between its showings.
#include "platform/ProgramWindow.h"
#include "ratings/RatingsFile.h"

#include <QDateTime>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class TAnimated;
class TBitBtn;
class TImage;
class TListBox;
class TMemo;
class TPanel;
class TTabbedNotebook;
class TUserFileWatch;

class TFormOZ : public TProgramWindow {
    Q_OBJECT
public:
    explicit TFormOZ(QWidget* parent = nullptr);

    // Opens the window to rate the entry `title` (CP1251), the one the main window's tree has chosen.
    void RateEntry(const std::string& title);

    void FormCreate();
    void FormShow();
    void FormActivate() override;
    void TabbedNotebook1Change(int newPage);
    void Edit1Change();
    void Edit2Change();
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void ListBox1Click();
    void Edit4Change();
    void Edit5Change();
    void ComboBox2Change();
    void BitBtn4Click();
    void BitBtn5Click();
    void SaveList();
    // The ratings file changed on disk by another program: the list shows what it holds now, in the
    // order it was shown in; the chosen rating stays chosen and the fields keep what they hold.
    void RatingsFileChanged();
    // The watch on the ratings file, which tells of such changes.
    TUserFileWatch* RatingsWatch();

    TTabbedNotebook* TabbedNotebook1;
    // Page "Оценка".
    TPanel* Panel1; // the title of the recipe to rate
    TPanel* Panel2;
    QLineEdit* Edit1;
    TPanel* Panel3;
    QLineEdit* Edit2;
    QComboBox* ComboBox1;
    TMemo* Memo1;
    TImage* Image1;
    TAnimated* Animated1;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    // Page "Оценено".
    TListBox* ListBox1;
    QGroupBox* GroupBox1;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QComboBox* ComboBox2;
    TBitBtn* BitBtn6;
    QWidget* Panel4;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton3;
    TBitBtn* BitBtn4;
    TBitBtn* BitBtn3;
    TAnimated* Animated2;

    QDateTime RatingsStartDate;
    bool RatingsModified = false;
    std::string EditedRatingTitle;
    int RatingWaitMs = 1000; // how long the animation runs while a rating is written

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::string RatingsFileFolder() const;
    // The ratings file, read and changed with the version the list shows.
    snedaria::RatingsFile Ratings();
    // After a write of the title: the list gains it when it had no record, or is read again when
    // another program had changed the file.
    void ListWritten(bool existed, const std::string& title);
    // The checks of the fields; each says whether the text was accepted.
    bool CheckNumberField(QLineEdit* field, int highest);
    bool CheckMonthField(QComboBox* field);
    void EditedFieldAccepted(bool accepted, const QString& text);
    void Reject(const char* message, const std::function<void()>& empty);
    void SelectFirstEntry();
    // Without choosing a rating meanwhile; `order` is the sort that made the titles, none for the
    // file's order.
    void FillList(const std::vector<std::string>& titles, std::optional<snedaria::SortOrder> order = {});
    void ShowMarks();

    bool emptying_ = false; // the window's own emptying of a field after a message is not checked
    bool filling_ = false;  // the list is being refilled: its passing changes choose nothing
    std::optional<snedaria::SortOrder> listOrder_; // how the list is ordered, none for the file's order
    TUserFileWatch* ratingsWatch_ = nullptr;
};
