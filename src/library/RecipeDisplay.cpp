// The main window's recipe display: opening an entry of the contents tree, the recipe text panel,
// "&Рассмотреть" and "&Назад".
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/PictureWindow.h"
#include "controls/FrameStripAnimation.h"
#include "controls/GifImage.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/Paths.h"
#include "core/ScratchFile.h"
#include "films/FilmWindow.h"
#include "library/CollectionWindow.h"
#include "library/DataLayout.h"
#include "library/RecipeFiles.h"
#include "library/TitleTips.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Outline.h"
#include "platform/QtText.h"

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QStyle>
#include <QTextBlock>
#include <QToolTip>
#include <QtMath>

#include <algorithm>

using namespace snedaria;

namespace {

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

// Over an entry whose text the tree's width cuts, the tooltip is the whole text.
class WholeTitleTips : public QObject {
public:
    explicit WholeTitleTips(TOutline* tree) : QObject(tree), tree_(tree) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex entry = tree_->indexAt(help->pos());
        if (!entry.isValid())
            return false;
        const QString text = entry.data(Qt::DisplayRole).toString();
        const QRect shown = tree_->visualRect(entry);
        const int needed = shown.left() + tree_->fontMetrics().horizontalAdvance(text) + 8;
        if (needed <= tree_->viewport()->width())
            return false; // the entry shows whole: the tree's own tooltip
        QToolTip::showText(help->globalPos(), text, tree_->viewport(), shown);
        return true;
    }

private:
    TOutline* tree_;
};

// The memo's real line height, frame and margins, and the height of the panel's title strip.
MemoMetrics MeasureMemo(TMemo& memo, const TPanel& panel) {
    const QFontMetrics font(memo.font());
    int lineHeight = font.height();
    if (const QTextBlock first = memo.document()->firstBlock(); first.isValid() && !first.text().isEmpty())
        lineHeight =
            std::max(lineHeight, qCeil(memo.document()->documentLayout()->blockBoundingRect(first).height()));
    // The text keeps the document's margin on every side, and the memo wants one pixel more below
    // the last line before it does without a scroll bar.
    const int margin = qCeil(memo.document()->documentMargin());
    const int frame = 2 * memo.frameWidth() + 2 * margin;
    return {lineHeight, frame + memo.cursorWidth() + 1, frame + 1,
            memo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &memo),
            QFontMetrics(panel.CaptionLabel()->font()).height() + 4};
}

std::vector<int> LineWidths(const TMemo& memo, const std::vector<std::string>& lines) {
    const QFontMetrics font(memo.font());
    std::vector<int> widths;
    for (const std::string& line : lines)
        widths.push_back(font.horizontalAdvance(FromCp(line)));
    return widths;
}

// The title in the strip above the text; a title too long for a narrow panel ends in "…" there and
// shows whole in the panel's tooltip.
void ShowTitle(TPanel& panel, const QString& title) {
    QLabel* label = panel.CaptionLabel();
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    panel.SetCaption(title);
    const int room = label->width();
    if (QFontMetrics(label->font()).horizontalAdvance(title) > room)
        label->setText(QFontMetrics(label->font()).elidedText(title, Qt::ElideRight, room));
    panel.setToolTip(title);
}

} // namespace

void TForm1::Outline1Click() {
    BusyTree busy(Outline1);
    Animated1->SetPlay(false);
    Panel7->hide();
    Memo1->show();
    RunEvent([this] {
        PlayCue(layout::kOpenEntryCue);
        const std::string title = Outline1->SelectedText();
        auto& app = App();

        for (const auto& fixed : layout::kFixedCollections) {
            if (title != Cp(fixed.entry))
                continue;
            std::string root = fixed.underDataRoot ? app.DataRoot : std::string();
            bool wait = fixed.setsWaitLabel || app.ActiveCollection.ShowWaitLabel;
            app.ActiveCollection = {root + fixed.file, root + fixed.picture, fixed.listColor, fixed.textColor,
                                    wait};
            OpenWindow(Form2);
            return;
        }
        if (title == Cp(kSlideFilmsEntry)) {
            OpenWindow(Film_f);
            return;
        }
        if (auto entry = FindCollectionEntry(app.DataRoot, title)) {
            // The names come from a line of list.lst: they must stay inside the data folder.
            const std::string list = app.DataRoot + layout::kCollectionsList;
            const std::string file = DataFileName(app.DataRoot, layout::kDatabaseFolder + entry->file, list);
            const std::string picture = DataFileName(app.DataRoot, entry->picture, list);
            app.ActiveCollection.File = file;
            app.ActiveCollection.Picture = picture;
            app.ActiveCollection.ListColor = layout::kListedCollectionListColor;
            app.ActiveCollection.TextColor = layout::kListedCollectionTextColor;
            OpenWindow(Form2);
            return;
        }
        app.CurrentRecipeBase = layout::kMainDatabase;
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
    const std::string database = app.DataRoot + layout::kDatabaseFolder + app.CurrentRecipeBase;
    auto record = ReadRecipeRecord(database, title);
    if (record && !StaysInside(layout::kPictureFolder + record->picture)) {
        // A picture line that leads outside the data folder: the text shows, the picture does not.
        try {
            DataFileName({}, layout::kPictureFolder + record->picture, database);
        } catch (const DataNameError& e) {
            ShowException(e);
        }
        record->picture.clear();
    }
    if (record) {
        const PanelSize standard =
            RecipePanelSize(std::vector<int>(kShortRecipeLines), 0, false, MeasureMemo(*Memo1, *Panel7));
        Panel7->setGeometry(0, 6, standard.panelWidth, standard.panelHeight);
        Memo1->setGeometry(6, standard.memoTop, standard.memoWidth, standard.memoHeight);
        if (!record->picture.empty()) {
            BitBtn23->show();
            ViewF->setWindowTitle(FromCp(title));
            ViewF->Label1->setText(FromCp(layout::kPictureFolder + record->picture));
        } else {
            BitBtn23->hide();
        }
        scratch.WriteLines(record->body);
    }
    Memo1->SetLines(scratch.LoadAndErase());
    if (record) {
        const QString caption = FromCp(title);
        const QFontMetrics captionFont(Panel7->CaptionLabel()->font());
        const PanelSize size =
            RecipePanelSize(LineWidths(*Memo1, record->body), captionFont.horizontalAdvance(caption),
                            record->pictureMarkBlank, MeasureMemo(*Memo1, *Panel7));
        Panel7->setGeometry(0, 6, size.panelWidth, size.panelHeight);
        Memo1->setGeometry(6, size.memoTop, size.memoWidth, size.memoHeight);
        Memo1->setVerticalScrollBarPolicy(size.scrollsDown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        Memo1->setHorizontalScrollBarPolicy(size.scrollsAcross ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
        ShowTitle(*Panel7, caption);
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

void ShowWholeTitlesInToolTips(TOutline* tree) {
    tree->viewport()->installEventFilter(new WholeTitleTips(tree));
}
