// The recipe text panel of the main window: opening an entry of the contents tree, and the recipe's
// text sized to fit under its title.
#include "library/RecipePanel.h"

#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/Paths.h"
#include "core/ScratchFile.h"
#include "library/DataLayout.h"
#include "library/RecipeFiles.h"
#include "platform/Accessibility.h"
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "platform/Memo.h"
#include "platform/QtText.h"
#include "platform/WindowLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QMenu>
#include <QStyle>
#include <QTextBlock>
#include <QtMath>

#include <algorithm>

using namespace snedaria;

namespace {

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

} // namespace

RecipePanel::RecipePanel(QWidget* parent, TMediaPlayer& cues) : TPanel(parent), cues_(cues) {
    setAccessibleName(QStringLiteral("Рецепт"));
    Memo1 = Place(new TMemo(this), 6, 6, 347, 411);
    Memo1->setAccessibleName(QStringLiteral("Текст рецепта"));
    Memo1->setReadOnly(true);
    ShowCaretWhenFocused(Memo1);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setFont(PixelFont("System", 13, true));
    Memo1->SetColors(QColor(0x80, 0x80, 0x80), QColor(0xFF, 0xFF, 0x00));
    // The recipe's further commands live in its text's menu, so the panel itself stays as it was.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = TextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(Memo1->viewport()->mapToGlobal(at));
    });
}

void RecipePanel::Close() {
    hide();
    shownTitle_.clear();
    shownBody_.clear();
    emit PictureOffered(false);
}

void RecipePanel::OpenEntry(const std::string& title) {
    hide();
    Memo1->show();
    RunEvent([&] {
        PlayCue(cues_, layout::kOpenEntryCue);
        auto& app = App();

        for (const auto& fixed : layout::kFixedCollections) {
            if (title != snedaria::Utf8ToCp1251(fixed.entry))
                continue;
            std::string root = fixed.underDataRoot ? app.DataRoot : std::string();
            bool wait = fixed.setsWaitLabel || app.ActiveCollection.ShowWaitLabel;
            app.ActiveCollection = {root + fixed.file, root + fixed.picture, fixed.listColor, fixed.textColor,
                                    wait};
            emit CollectionWanted();
            return;
        }
        if (title == snedaria::Utf8ToCp1251(kSlideFilmsEntry)) {
            emit FilmsWanted();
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
            emit CollectionWanted();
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

// The panel keeps its top-left corner; a wide text may reach under the picture frame and the
// buttons beside it.
void RecipePanel::ShowRecipe(const std::string& title) {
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
            RecipePanelSize(std::vector<int>(kShortRecipeLines), 0, false, MeasureMemo(*Memo1, *this));
        resize(standard.panelWidth, standard.panelHeight);
        Memo1->setGeometry(6, standard.memoTop, standard.memoWidth, standard.memoHeight);
        if (!record->picture.empty()) {
            pictureTitle_ = FromCp(title);
            pictureFile_ = layout::kPictureFolder + record->picture;
        }
        emit PictureOffered(!record->picture.empty());
        scratch.WriteLines(record->body);
    }
    Memo1->SetLines(scratch.LoadAndErase());
    if (record) {
        const QString caption = FromCp(title);
        const QFontMetrics captionFont(CaptionLabel()->font());
        const PanelSize size =
            RecipePanelSize(LineWidths(*Memo1, record->body), captionFont.horizontalAdvance(caption),
                            record->pictureMarkBlank, MeasureMemo(*Memo1, *this));
        resize(size.panelWidth, size.panelHeight);
        Memo1->setGeometry(6, size.memoTop, size.memoWidth, size.memoHeight);
        Memo1->setVerticalScrollBarPolicy(size.scrollsDown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        Memo1->setHorizontalScrollBarPolicy(size.scrollsAcross ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
        ShowTitle(caption);
    }
    if (record && !record->body.empty()) {
        shownTitle_ = title;
        shownBody_ = record->body;
        show();
        emit RecipeShown();
    }
}

QMenu* RecipePanel::TextMenu() {
    QMenu* menu = Memo1->createStandardContextMenu();
    menu->addSeparator();
    QAction* cook = menu->addAction(QStringLiteral("&Готовлю по шагам"));
    QAction* scale = menu->addAction(QStringLiteral("&Пересчитать на другое число порций"));
    const bool shown = !shownBody_.empty() && isVisible();
    cook->setEnabled(shown);
    scale->setEnabled(shown);
    connect(cook, &QAction::triggered, this, [this] { emit CookWanted(shownTitle_, shownBody_); });
    connect(scale, &QAction::triggered, this, [this] { emit ScaledCopyWanted(shownTitle_, shownBody_); });
    return menu;
}

// The title in the strip above the text; a title too long for a narrow panel ends in "…" there and
// shows whole in the panel's tooltip.
void RecipePanel::ShowTitle(const QString& title) {
    QLabel* label = CaptionLabel();
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetCaption(title);
    const int room = label->width();
    if (QFontMetrics(label->font()).horizontalAdvance(title) > room)
        label->setText(QFontMetrics(label->font()).elidedText(title, Qt::ElideRight, room));
    setToolTip(title);
}

void RecipePanel::ViewPicture() {
    emit PictureWanted(pictureTitle_, pictureFile_);
}
