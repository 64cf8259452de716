#include "shopping/ServingsPlan.h"

namespace snedaria::shopping {

void FollowQueue(std::vector<PlannedEntry>& plan, const PrintQueueState& queue,
                 const DescribeQueued& describe) {
    const std::size_t count = queue.Count > 0 ? static_cast<std::size_t>(queue.Count) : 0;
    if (plan.size() > count)
        plan.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (i < plan.size() && plan[i].title == queue.Title[i] && plan[i].sourceFile == queue.SourceFile[i])
            continue;
        PlannedEntry entry{queue.Title[i], queue.SourceFile[i], false, std::nullopt, 0};
        const QueuedText text = describe(entry.title, entry.sourceFile);
        entry.recipe = text.recipe;
        if (text.body)
            entry.own = ReadRecipeIngredients(*text.body).servings;
        if (entry.own)
            entry.wanted = entry.own->count;
        if (i < plan.size())
            plan[i] = std::move(entry);
        else
            plan.push_back(std::move(entry));
    }
}

} // namespace snedaria::shopping
