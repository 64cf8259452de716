#pragma once
// The recipe text panel of the main window: it opens an entry of the contents tree and, for a recipe,
// shows its text in a memo under the title strip, sized to the text, over the tree.
//
// An entry opens one of three things: an article collection (ActiveCollection is set, then
// CollectionWanted), the slide films (FilmsWanted), or a recipe, looked up in the indexes and its
// database. The panel knows no other window: what it needs of them it says through its signals, and
// the main window, which owns the tree and the buttons around it, answers them.
#include "platform/Panel.h"

#include <QString>

#include <string>
#include <vector>

class QMenu;
class TMediaPlayer;
class TMemo;

class RecipePanel : public TPanel {
    Q_OBJECT
public:
    // `cues` is the player the panel's click cue plays on (the main window's cue player).
    RecipePanel(QWidget* parent, TMediaPlayer& cues);

    // Opens the entry whose own text (CP1251) is `title`. The panel is hidden first; a failure is
    // shown in the standard error box and ends the opening there, with the panel still hidden.
    void OpenEntry(const std::string& title);
    // "&Рассмотреть": asks for the picture window with the picture of the last recipe found.
    void ViewPicture();
    // "&Назад": the recipe leaves the screen, and the offer of its picture with it.
    void Close();

    // The menu of the recipe's text (its right button, or the menu key): the text's own commands,
    // then «Готовлю по шагам» and «Пересчитать на другое число порций».
    QMenu* TextMenu();

    TMemo* Memo1;

signals:
    void CollectionWanted(); // ActiveCollection holds the collection to open
    void FilmsWanted();
    // The last recipe found has a picture (or none): "&Рассмотреть" is offered (or not).
    void PictureOffered(bool offered);
    // A recipe with text covers the tree; "&Назад" is the way back.
    void RecipeShown();
    // `file` is the picture's path as the record gives it ("gif\\borsch.gif", CP1251).
    void PictureWanted(const QString& title, const std::string& file);
    // The recipe shown, to cook step by step or to work out for other servings (CP1251, as its
    // record holds them).
    void CookWanted(const std::string& title, const std::vector<std::string>& body);
    void ScaledCopyWanted(const std::string& title, const std::vector<std::string>& body);

private:
    void ShowRecipe(const std::string& title);
    void ShowTitle(const QString& title);

    TMediaPlayer& cues_;
    // The picture of the last recipe found with one; kept when an entry without a record follows.
    QString pictureTitle_;
    std::string pictureFile_;
    // The recipe whose text is shown.
    std::string shownTitle_;
    std::vector<std::string> shownBody_;
};
