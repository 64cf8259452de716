// The main window's recipe display: opening an entry of the contents tree, the recipe text panel,
// "&Рассмотреть" and "&Назад".
#include "app/Broskar.h"
#include "app/Forms.h"
#include "app/Viewun.h"
#include "controls/Animate.h"
#include "controls/GifImg.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/Paths.h"
#include "core/ScratchFile.h"
#include "library/RecipeFiles.h"
#include "library/Unit2.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Outline.h"
#include "platform/QtText.h"

#include <QLabel>

using namespace snedaria;

namespace {

// The contents entries that open a collection of the program's own, with the collection each opens.
// A collection of list.lst keeps the wait label flag as it is; so do most of these.
struct FixedCollection {
    const char* title;
    const char* file;
    const char* picture;
    bool underDataRoot; // "ПИЦЦА" names its files relative to the current folder
    Rgb listColor, textColor;
    bool setsWaitLabel;
};

const FixedCollection kFixedCollections[] = {
    {"Клубничный пир", "db\\klub.db", "gif\\klub.gif", true, kRed, kYellow, true},
    {"Рецепты для микроволновой печи", "db\\micro.db", "gif\\micro.gif", true, kWhite, kBlack, false},
    {"ПИЦЦА", "db\\pizza.db", "gif\\pizza.gif", false, kYellow, kBlack, false},
    {"Деликатесы из яиц", "db\\egg.db", "gif\\egg.gif", true, kYellow, kBlack, false},
};

// While an entry is opened the tree is disabled under the hourglass; every way out gives it back.
class BusyTree {
public:
    explicit BusyTree(TOutline* tree) : tree_(tree) {
        tree_->setCursor(Qt::WaitCursor);
        tree_->setEnabled(false);
    }
    ~BusyTree() {
        tree_->setEnabled(true);
        tree_->unsetCursor();
    }

private:
    TOutline* tree_;
};

} // namespace

void TForm1::Outline1Click() {
    BusyTree busy(Outline1);
    Animated1->SetPlay(false);
    Panel7->hide();
    Memo1->show();
    RunEvent([this] {
        PlayCue("wav\\click.wav");
        const std::string title = Outline1->SelectedText();
        auto& app = App();

        for (const auto& fixed : kFixedCollections) {
            if (title != Cp(fixed.title))
                continue;
            std::string root = fixed.underDataRoot ? app.DataRoot : std::string();
            bool wait = fixed.setsWaitLabel || app.ActiveCollection.ShowWaitLabel;
            app.ActiveCollection = {root + fixed.file, root + fixed.picture, fixed.listColor, fixed.textColor,
                                    wait};
            OpenWindow(Form2);
            return;
        }
        if (auto entry = FindCollectionEntry(app.DataRoot, title)) {
            // The names come from a line of list.lst: they must stay inside the data folder.
            const std::string list = app.DataRoot + "list.lst";
            const std::string file = DataFileName(app.DataRoot, "db\\" + entry->file, list);
            const std::string picture = DataFileName(app.DataRoot, entry->picture, list);
            app.ActiveCollection.File = file;
            app.ActiveCollection.Picture = picture;
            app.ActiveCollection.ListColor = kBlue;
            app.ActiveCollection.TextColor = kYellow;
            OpenWindow(Form2);
            return;
        }
        app.CurrentRecipeBase = "base.dba";
        auto base = FindRecipeBase(app.DataRoot, title);
        if (!base)
            return;
        app.CurrentRecipeBase = *base;
        ShowRecipe(title);
    });
}

void TForm1::ShowRecipe(const std::string& title) {
    auto& app = App();
    ScratchFile scratch(app.ScratchFile());
    const std::string database = app.DataRoot + "db\\" + app.CurrentRecipeBase;
    auto record = ReadRecipeRecord(database, title);
    if (record && !StaysInside("gif\\" + record->picture)) {
        // A picture line that leads outside the data folder: the text shows, the picture does not.
        try {
            DataFileName({}, "gif\\" + record->picture, database);
        } catch (const DataNameError& e) {
            ShowException(e);
        }
        record->picture.clear();
    }
    if (record) {
        Panel7->setGeometry(0, 6, 359, 417);
        Memo1->setGeometry(6, 6, 349, 407);
        if (!record->picture.empty()) {
            BitBtn23->show();
            ViewF->setWindowTitle(FromCp(title));
            ViewF->Label1->setText(FromCp("gif\\" + record->picture));
        } else {
            BitBtn23->hide();
        }
        scratch.WriteLines(record->body);
    }
    Memo1->SetLines(scratch.LoadAndErase());
    if (record) {
        PanelSize size = RecipePanelSize(record->body, record->pictureMarkBlank);
        Panel7->setGeometry(0, 6, size.panelWidth, size.panelHeight);
        Memo1->setGeometry(6, 6, size.memoWidth, size.memoHeight);
    }
    Outline1->setEnabled(true);
    if (record && !record->body.empty()) {
        Panel7->show();
        BitBtn9->hide();
        BitBtn3->hide();
        BitBtn4->hide();
        BitBtn1->show();
    }
}

void TForm1::BitBtn23Click() {
    ViewF->GifImage1->SetGifFileName(ToCp(ViewF->Label1->text()));
    OpenWindow(ViewF);
}

void TForm1::BitBtn1Click() {
    Panel7->hide();
    BitBtn9->show();
    BitBtn3->show();
    BitBtn4->show();
    BitBtn1->hide();
}
