#pragma once
// The main window: the contents tree on the left, the picture frame and the three large buttons in
// the middle, the column of small commands on the right, and three overlay panels (recipe text,
// reference notebook, search) that cover part of it when in use.
//
// TForm1 is one class whose handlers live with their subsystems: start-up, the commands, the tick
// and the exit here; the recipe display in library/RecipeDisplay.cpp; the reference notebook in
// reference/. The search panel is a widget of its own (search/SearchPanel), wired here. Every handler
// runs its work through RunEvent, so a failure ends that one event with the standard error box and
// the program goes on. The window shares state with the others only through snedaria::App() and
// the data files.
#include <QWidget>

#include <array>
#include <string>

class QLabel;
class QRadioButton;
class QTabWidget;
class QTimer;
class QProgressBar;
class QLineEdit;
class TAnimated;
class TBevel;
class TBiSwitch;
class TBitBtn;
class TGifImage;
class TImage;
class TListBox;
class TMediaPlayer;
class TMemo;
class TMyLabelRotate;
class TOutline;
class TPanel;
class TFxLabel;
class SearchPanel;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Handlers, named after their control and event.
    void FormCreate();
    void FormActivate();
    bool FormClose(); // true when the program may end
    void BiSwitch1On();
    void Outline1Click();
    void BitBtn1Click();
    void BitBtn23Click();
    void BitBtn9Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn12Click();
    void BitBtn24Click();
    void Image6Click();
    void Image8Click();
    void BitBtn2Click();
    void BitBtn8Click();
    void BitBtn7Click();
    void Timer1Timer();

    // Plays a cue of the data folder ("wav\kick.wav") on the cue player when the cues are on;
    // a failure raises the player's error, which ends the calling handler.
    void PlayCue(const char* relativeName);
    // Loads a contents list into Outline1; "File load error" after the entries read before it.
    void LoadContents(const std::string& name);

    // Controls, as the window lays them out (client area coordinates).
    TBevel* Bevel1;
    TImage* Image2;
    TImage* Image1;
    TOutline* Outline1;
    TBevel* Bevel2;
    TImage* Image9;
    TGifImage* GifImage1;
    TBitBtn* BitBtn23;
    TBevel* Bevel3;
    TGifImage* GifImage2;
    TBitBtn* BitBtn9;
    TBitBtn* BitBtn3;
    TBitBtn* BitBtn4;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn5;
    TBitBtn* BitBtn12;
    TBitBtn* BitBtn24;
    TImage* Image6;
    TBitBtn* BitBtn8;
    TBitBtn* BitBtn7;
    TAnimated* Animated1;
    TImage* Image8;
    TBitBtn* BitBtn2;
    TBiSwitch* BiSwitch1;
    TPanel* Panel7;
    TMemo* Memo1;
    TPanel* Panel8;
    QTabWidget* TabbedNotebook1;
    SearchPanel* Panel1;
    TMediaPlayer* MediaPlayer1;
    TMediaPlayer* MediaPlayer2;
    QTimer* Timer1;
    QTimer* Timer2;

    // The reference notebook's handlers and controls (reference/ReferencePanel.cpp).
    void ListBox1Click();
    void ListBox2Click();
    void BitBtn19Click();
    void BitBtn20Click();
    void Image3Click();
    void Image10Click();
    void Image11Click();
    void ListBox7Click();
    void Edit2Change();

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

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void CreateSearchPanel();
    void CreateReferencePanel(); // reference/ReferencePanel.cpp
    void ConnectHandlers();
    void StartTune(); // picks a tune for MediaPlayer1 and plays it when the music is on
    void ShowRecipe(const std::string& title); // library/RecipeDisplay.cpp

    bool closingConfirmed_ = false;
};
