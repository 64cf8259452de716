#pragma once
// The main window: the contents tree on the left, the picture frame and the three large buttons in
// the middle, the column of small commands on the right, and three overlay panels (recipe text,
// reference notebook, search) that cover part of it when in use.
//
// TForm1 composes the panels: the recipe text panel (Panel7, library/RecipePanel), the reference
// notebook (Panel8, reference/ReferenceNotebook) and the search panel (Panel1, search/SearchPanel)
// are widgets of their own parts, which say through signals what they need of other windows; the
// window answers them here. Start-up, the commands, the tick and the exit are here. Every handler
// runs its work through RunEvent, so a failure ends that one event with the standard error box and
// the program goes on. The window shares state with the others only through snedaria::App() and the
// data files.
#include "platform/ProgramWindow.h"

#include <memory>
#include <string>

class QTimer;
class TAnimated;
class TBevel;
class TBiSwitch;
class TBitBtn;
class TGifImage;
class TImage;
class TMediaPlayer;
class TOutline;
class RecipePanel;
class ReferenceNotebook;
class SearchPanel;

class CookModeWindow;
class DesktopSession;
class ScaledRecipeWindow;

class TForm1 : public TProgramWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Handlers, named after their control and event.
    void FormCreate();
    void FormActivate() override;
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

    // Loads a contents list into Outline1 and gives the number of lines the start-up counts in it;
    // "File load error" after the entries read before it.
    int LoadContents(const std::string& name);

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
    RecipePanel* Panel7;
    ReferenceNotebook* Panel8;
    SearchPanel* Panel1;
    std::unique_ptr<TMediaPlayer> MediaPlayer1; // the tunes
    std::unique_ptr<TMediaPlayer> MediaPlayer2; // the cues
    QTimer* Timer1;
    QTimer* Timer2;

    // The windows the recipe's text menu opens, made the first time they are asked for.
    CookModeWindow* CookMode();
    ScaledRecipeWindow* ScaledCopy();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateSearchPanel();
    void ConnectHandlers();
    void StartTune(); // picks a tune for MediaPlayer1 and plays it when the music is on
    // The three large buttons, or "&Назад" in their place while a recipe covers the tree.
    void ShowLargeButtons(bool shown);

    bool closingConfirmed_ = false;
    DesktopSession* desktop_ = nullptr;
    CookModeWindow* cookMode_ = nullptr;
    ScaledRecipeWindow* scaledCopy_ = nullptr;
};
