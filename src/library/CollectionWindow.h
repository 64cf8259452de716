#pragma once
// The article collection window: the collection's picture fills it and a short list of titles lies
// over it. The picture's file name is the key of the collection shown: the list is read again only
// when the active collection has another picture.
#include "platform/ProgramWindow.h"

#include <memory>

#include <memory>

class QLabel;
class TBitBtn;
class TGifImage;
class TMediaPlayer;
class TOutline;

class TForm2 : public TProgramWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    void FormActive();
    void FormActivate() override { FormActive(); } // the window refreshes itself on activation
    void Outline1Click();
    void BitBtn2Click();
    void BitBtn1Click();

    TGifImage* GifImage1;
    QLabel* Label1; // "Минуточку..."
    TOutline* Outline1;
    std::unique_ptr<TMediaPlayer> MediaPlayer1;
    TBitBtn* BitBtn2;
    TBitBtn* BitBtn1;
    bool ListShown = true;
    bool TitlesBuilt = false; // the list holds the titles of the collection whose picture is shown

signals:
    // An article was chosen: ActiveArticleTitle names it, and the article window is to show it.
    void ArticleWanted();

protected:
    void showEvent(QShowEvent* event) override; // every opening starts at the top of the list

private:
    void BuildTitleList();
};
