// The servings kept beside the print queue: kept while an entry stays, fresh for a new one.
#include "shopping/ServingsPlan.h"
#include "core/Cp1251.h"

#include <gtest/gtest.h>

using namespace snedaria;
using namespace snedaria::shopping;

namespace {

struct Queue {
    PrintQueueState state;
    void Add(const char* title, const char* source) {
        state.Title[state.Count] = Utf8ToCp1251(title);
        state.SourceFile[state.Count] = source;
        ++state.Count;
    }
};

// Recipes of "db\base.dba" have four servings, except "Без порций"; other sources are articles.
QueuedText Describe(const std::string& title, const std::string& source, int& calls) {
    ++calls;
    if (source != "db\\base.dba")
        return {false, std::nullopt};
    if (title == Cp<"Пропавший">())
        return {true, std::nullopt};
    if (title == Cp<"Без порций">())
        return {true, std::vector<std::string>{Cp<"Мука — 200 г">()}};
    return {true, std::vector<std::string>{Cp<"На 4 порции:">(), Cp<"Мука — 200 г">()}};
}

TEST(ServingsPlan, NewEntriesTakeTheRecipesOwnServingsAndKeptOnesKeepTheirs) {
    Queue queue;
    queue.Add("Борщ", "db\\base.dba");
    queue.Add("Совет", "db\\Secret.db");
    queue.Add("Без порций", "db\\base.dba");
    queue.Add("Пропавший", "db\\base.dba");
    int calls = 0;
    auto describe = [&](const std::string& t, const std::string& s) { return Describe(t, s, calls); };
    std::vector<PlannedEntry> plan;
    FollowQueue(plan, queue.state, describe);
    ASSERT_EQ(plan.size(), 4u);
    EXPECT_TRUE(plan[0].recipe);
    ASSERT_TRUE(plan[0].own);
    EXPECT_DOUBLE_EQ(plan[0].wanted, 4);
    EXPECT_FALSE(plan[1].recipe);
    EXPECT_FALSE(plan[1].own);
    EXPECT_TRUE(plan[2].recipe);
    EXPECT_FALSE(plan[2].own);
    EXPECT_TRUE(plan[3].recipe);
    EXPECT_FALSE(plan[3].own);
    EXPECT_EQ(calls, 4);

    // The same queue again: nothing is read anew, the servings chosen stay.
    plan[0].wanted = 10;
    FollowQueue(plan, queue.state, describe);
    EXPECT_EQ(calls, 4);
    EXPECT_DOUBLE_EQ(plan[0].wanted, 10);

    // Another entry in the place of the first is read afresh; entries past the queue's end go.
    queue.state.Title[0] = Cp<"Щи">();
    queue.state.Count = 2;
    FollowQueue(plan, queue.state, describe);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].title, Cp<"Щи">());
    EXPECT_DOUBLE_EQ(plan[0].wanted, 4);
    EXPECT_EQ(calls, 5);

    queue.state = {};
    FollowQueue(plan, queue.state, describe);
    EXPECT_TRUE(plan.empty());
}

} // namespace
