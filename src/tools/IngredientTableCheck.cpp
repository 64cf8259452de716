#include "tools/IngredientTableCheck.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Paths.h"
#include "core/TextLines.h"
#include "library/DataLayout.h"
#include "search/IngredientTable.h"
#include "search/SearchWalk.h"

#include <algorithm>
#include <map>

namespace snedaria::tools {

namespace {

constexpr const char* kTable = layout::kIngredientTable;

bool IsRussianLetter(unsigned char c) {
    return c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

std::string Quoted(const std::string& cp1251) {
    return "\"" + Cp1251ToUtf8(cp1251) + "\"";
}

bool Begins(const std::string& text, const std::string& prefix) {
    return SearchCase(text).starts_with(SearchCase(prefix));
}

class TableCheck {
public:
    explicit TableCheck(std::vector<DataProblem>& problems)
        : problems_(problems), display_(ResolvePath(kTable).generic_string()) {}

    void Run(std::set<std::string>& seen) {
        if (FileMissing(kTable))
            return; // an optional file: the layout check notes it
        seen.insert(display_);
        std::vector<std::string> lines;
        try {
            lines = SplitLines(ReadFileBytes(kTable));
        } catch (const IoError& e) {
            Add(0, std::string("cannot be read: ") + e.what());
            return;
        }
        for (std::size_t i = 0; i < lines.size(); ++i)
            CheckLine(static_cast<int>(i + 1), lines[i]);
        for (const char* name : kIngredientNames) {
            const std::string item = Utf8ToCp1251(name);
            if (!lines_.contains(ItemKey(item)))
                Add(0, "no line for " + Quoted(item) + ": the search looks for " +
                           Quoted(IngredientSearchKey(item)) + " at the start of a word instead");
        }
    }

private:
    void Add(int line, std::string text) { problems_.push_back({display_, line, std::move(text)}); }

    void CheckLine(int at, const std::string& line) {
        if (line.empty())
            return;
        const auto forms = ParseIngredientLine(line);
        if (!forms) {
            Add(at, "not \"item|stems|stems\": the search passes over the line");
            return;
        }
        // An item that is none of the panel's own is listed after them.
        if (forms->item.empty()) {
            Add(at, "no item before the first \"|\": the panel would list an empty line");
            return;
        }
        if (auto [first, added] = lines_.emplace(ItemKey(forms->item), at); !added) {
            Add(at, Quoted(forms->item) + " stands again: the search uses its line " +
                        std::to_string(first->second));
            return;
        }
        if (forms->stems.empty())
            Add(at, Quoted(forms->item) + " has no stem that counts: the search finds it in no recipe");
        for (const auto* stems : {&forms->stems, &forms->excluded})
            for (const std::string& stem : *stems)
                if (!std::all_of(stem.begin(), stem.end(), [](char c) { return IsRussianLetter(c); }))
                    Add(at, "the stem " + Quoted(stem) +
                                " is not Russian letters alone: a word is a run of letters, so it can match "
                                "only where its letters begin a word");
        for (const std::string& other : forms->excluded)
            if (std::none_of(forms->stems.begin(), forms->stems.end(),
                             [&](const std::string& stem) { return Begins(other, stem); }))
                Add(at, "the excluded stem " + Quoted(other) + " begins with no stem of " +
                            Quoted(forms->item) + ", so it never acts");
        for (const std::string& stem : forms->stems)
            for (const std::string& other : forms->excluded)
                if (Begins(stem, other))
                    Add(at, "the stem " + Quoted(stem) + " begins with the excluded " + Quoted(other) +
                                ", so it finds nothing");
    }

    std::vector<DataProblem>& problems_;
    std::string display_;
    std::map<std::string, int> lines_; // ItemKey of the item -> its line
};

} // namespace

void CheckIngredientTable(std::vector<DataProblem>& problems, std::set<std::string>& seen) {
    TableCheck(problems).Run(seen);
}

} // namespace snedaria::tools
