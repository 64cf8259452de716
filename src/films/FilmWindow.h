#pragma once
// The slide-film window. Its creation also registers the program's fonts, since it is prepared
// after the windows that use them are created but before any of them is shown.
//
// A film plays step by step: each step is a picture shown while its sound plays. A 3-second tick
// loads a scheduled step and starts its sound, and schedules the next step once the sound has ended;
// the buttons only change the step number, and the next tick loads it.
#include "platform/ProgramWindow.h"

#include <memory>
#include <string>

class QRadioButton;
class QTimer;
class TAnimated;
class TBitBtn;
class TFxLabel;
class TGifImage;
class TImage;
class TListBox;
class TMediaPlayer;
class TMemo;
class TMyLabelRotate;
class TPanel;
class QPushButton;

class TFilm_f : public TProgramWindow {
    Q_OBJECT
public:
    explicit TFilm_f(QWidget* parent = nullptr);
    ~TFilm_f() override;

    void FormCreate();
    void FormActivate() override;
    void ListBox1DblClick();
    void Timer1Timer();
    void Timer2Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    // Loads a picture of the folder "film" into GifImage1; a picture that cannot be loaded leaves it
    // empty without a message.
    void LoadFilmPicture(const std::string& name);

    TGifImage* GifImage1;
    TImage* Image2;
    TFxLabel* Panel1;
    TListBox* ListBox1;
    std::unique_ptr<TMediaPlayer> MediaPlayer1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TPanel* Panel4;
    TMemo* Memo2;
    TAnimated* Animated3;
    TPanel* Panel3;
    TFxLabel* FxLabel1;
    TMyLabelRotate* MyLabelRotate1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    TBitBtn* BitBtn4;
    TPanel* Panel2;
    TMemo* Memo1;
    TAnimated* Animated1;
    TBitBtn* BitBtn3;
    QTimer* Timer1;
    QTimer* Timer2;

    bool FilmPlaying = false;
    bool FilmStepPending = false;
    std::string CurrentFilm;
    int CurrentFilmStep = 0;

private:
    void LoadCatalogue();
    void EndFilm();
};

namespace snedaria {

// Registers the five font files of the folder "font" (relative to the current folder) in their
// order; each one the window system refuses is reported with "Не могу зарегистрировать шрифт " and the
// family in double quotes, and the next one is tried.
void RegisterFonts();

// The message for a refused font, in CP1251.
std::string FontFailureMessage(const std::string& family);

} // namespace snedaria
