#pragma once
// The servings column of the print manager: beside each queued recipe an editor of the servings its
// shopping is for, the recipe's own at first; articles and recipes without a servings line have none.
#include "core/AppState.h"
#include "shopping/ServingsPlan.h"
#include "shopping/ShoppingListWindow.h"

#include <QFrame>

#include <optional>
#include <vector>

class QDoubleSpinBox;
class QListWidget;

class ServingsColumn : public QFrame {
    Q_OBJECT
public:
    // Lies beside `rows`, whose rows are the queue's entries, and follows its scrolling.
    ServingsColumn(QWidget* parent, QListWidget* rows);

    // Editors for the queue's entries; an entry that still shows the same text keeps its servings.
    void FollowQueue(const snedaria::PrintQueueState& queue);
    // The entry of this row has left the queue; the entries behind it move up with their servings.
    void RemoveEntry(int row);

    // The queued recipes with the servings chosen, in queue order; articles are left out.
    std::vector<snedaria::shopping::QueuedRecipe> Recipes() const;

    // The servings chosen for the queue's entry, when they are not the recipe's own.
    std::optional<double> ChangedServings(int entry) const;

    // One a queue entry; null for an entry without servings.
    const std::vector<QDoubleSpinBox*>& Editors() const { return editors_; }

private:
    void PlaceEditors();
    QListWidget* rows_;
    std::vector<snedaria::shopping::PlannedEntry> plan_;
    std::vector<QDoubleSpinBox*> editors_;
};
