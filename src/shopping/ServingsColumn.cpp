#include "shopping/ServingsColumn.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "platform/QtText.h"
#include "printing/PrintDocument.h"

#include <QDoubleSpinBox>
#include <QListWidget>
#include <QScrollBar>

#include <cmath>

namespace shopping = snedaria::shopping;

ServingsColumn::ServingsColumn(QWidget* parent, QListWidget* rows) : QFrame(parent), rows_(rows) {
    // Drawn like the list, so that the servings read as a column of its rows.
    setFrameStyle(rows->frameStyle());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setToolTip(QStringLiteral("На сколько порций покупать продукты"));
    setAccessibleName(QStringLiteral("Порции"));
    connect(rows->verticalScrollBar(), &QScrollBar::valueChanged, this, &ServingsColumn::PlaceEditors);
}

void ServingsColumn::FollowQueue(const snedaria::PrintQueueState& queue) {
    std::vector<std::pair<std::string, std::string>> before;
    for (const auto& entry : plan_)
        before.emplace_back(entry.title, entry.sourceFile);
    shopping::FollowQueue(plan_, queue, [](const std::string& title, const std::string& source) {
        shopping::QueuedText text;
        text.recipe = snedaria::IsRecipeDatabase(source);
        // A recipe that cannot be read now has no servings to edit; the list says what is missing.
        try {
            if (text.recipe)
                text.body = shopping::QueuedRecipeBody(title, source);
        } catch (const snedaria::AppError&) {
        }
        return text;
    });
    // The window refreshes the column each time it becomes active, also from a click into an editor:
    // the editors of an unchanged queue stay, and replaced ones go once their events are done.
    bool same = before.size() == plan_.size() && editors_.size() == plan_.size();
    for (std::size_t i = 0; same && i < plan_.size(); ++i)
        same = before[i].first == plan_[i].title && before[i].second == plan_[i].sourceFile;
    if (same) {
        PlaceEditors();
        return;
    }
    for (QDoubleSpinBox* editor : editors_)
        if (editor) {
            editor->hide();
            editor->deleteLater();
        }
    editors_.clear();
    for (std::size_t i = 0; i < plan_.size(); ++i) {
        const auto& entry = plan_[i];
        QDoubleSpinBox* editor = nullptr;
        if (entry.own) {
            editor = new QDoubleSpinBox(this);
            const bool whole = entry.own->count == static_cast<int>(entry.own->count);
            editor->setDecimals(whole ? 0 : 1);
            editor->setSingleStep(whole ? 1 : 0.5);
            editor->setRange(shopping::kMinServings, shopping::kMaxServings);
            editor->setValue(entry.wanted);
            editor->setButtonSymbols(QAbstractSpinBox::NoButtons);
            editor->setFrame(false);
            editor->setAlignment(Qt::AlignRight);
            editor->setSuffix(FromCp(shopping::ServingsUnit(*entry.own)));
            editor->setFont(rows_->font());
            editor->setAccessibleName(QStringLiteral("Порций"));
            editor->setToolTip(FromCp(snedaria::Cp<"По рецепту: на ">() +
                                      shopping::FormatNumber(entry.own->count) + " " + entry.own->what));
            connect(editor, &QDoubleSpinBox::valueChanged, this, [this, i](double value) {
                if (i < plan_.size())
                    plan_[i].wanted = value;
            });
            editor->show();
        }
        editors_.push_back(editor);
    }
    // Tab goes from the list to its servings, row by row, and then on to the window's buttons.
    QWidget* previous = rows_;
    for (QDoubleSpinBox* editor : editors_)
        if (editor) {
            QWidget::setTabOrder(previous, editor);
            previous = editor;
        }
    PlaceEditors();
}

void ServingsColumn::RemoveEntry(int row) {
    if (row >= 0 && row < static_cast<int>(plan_.size()))
        plan_.erase(plan_.begin() + row);
}

std::vector<shopping::QueuedRecipe> ServingsColumn::Recipes() const {
    std::vector<shopping::QueuedRecipe> recipes;
    for (const auto& entry : plan_)
        if (entry.recipe)
            recipes.push_back(
                {entry.title, entry.sourceFile, entry.own ? std::optional(entry.wanted) : std::nullopt});
    return recipes;
}

std::optional<double> ServingsColumn::ChangedServings(int entry) const {
    if (entry < 0 || entry >= static_cast<int>(plan_.size()))
        return std::nullopt;
    const auto& planned = plan_[static_cast<std::size_t>(entry)];
    if (!planned.recipe || !planned.own || std::abs(planned.wanted - planned.own->count) < 1e-9)
        return std::nullopt;
    return planned.wanted;
}

void ServingsColumn::PlaceEditors() {
    for (std::size_t i = 0; i < editors_.size(); ++i) {
        QDoubleSpinBox* editor = editors_[i];
        if (!editor)
            continue;
        QListWidgetItem* item = rows_->item(static_cast<int>(i));
        if (!item) {
            editor->hide();
            continue;
        }
        // Row i of the list, in this column's coordinates.
        const QRect row = rows_->visualItemRect(item);
        const QPoint top = mapFrom(window(), rows_->viewport()->mapTo(window(), row.topLeft()));
        const int inside = contentsRect().left();
        editor->setGeometry(inside, top.y(), width() - 2 * inside - 2, row.height());
        editor->setVisible(row.bottom() >= 0 && row.top() < rows_->viewport()->height());
    }
}
