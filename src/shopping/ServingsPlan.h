#pragma once
// The servings each queued recipe is to be made for, kept beside the print queue. The plan's entries
// match the queue's entries one to one; the print manager removes and clears them together with the
// queue's, and the adders of other windows only append to the queue.
#include "core/AppState.h"
#include "shopping/IngredientLines.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace snedaria::shopping {

struct PlannedEntry {
    std::string title, sourceFile; // as queued, CP1251
    bool recipe = false;           // read from a recipe database; articles have no servings
    std::optional<Servings> own;   // the recipe's servings line, when it has one
    double wanted = 0;             // the servings the list is made for; the recipe's own at first
};

// What a queued text is: whether it is a recipe and, if so, its record's body lines (none when the
// record is not found).
struct QueuedText {
    bool recipe = false;
    std::optional<std::vector<std::string>> body;
};
using DescribeQueued = std::function<QueuedText(const std::string& title, const std::string& sourceFile)>;

// Brings the plan in line with the queue: an entry that still shows the same text keeps its servings,
// any other entry is described afresh with the recipe's own servings, and entries past the queue's
// end are dropped.
void FollowQueue(std::vector<PlannedEntry>& plan, const PrintQueueState& queue,
                 const DescribeQueued& describe);

// Lower and upper bounds of what the servings editor takes.
inline constexpr double kMinServings = 0.5;
inline constexpr double kMaxServings = 999;

} // namespace snedaria::shopping
