// snedaria-data search: the titles a search of the panel would put into the contents tree, one a
// line, in UTF-8. An ingredient is named as the panel lists it ("Рыба", or a further item of
// inf\ingred.tab) and is searched as the panel searches it, by its word forms in that table.
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "library/ContentsList.h"
#include "library/DataLayout.h"
#include "search/IngredientTable.h"
#include "search/SearchWalk.h"
#include "tools/Commands.h"
#include "tools/DataText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

namespace snedaria::tools {
namespace {

enum class Mode { Contents, FullText, Ingredients, Pictures, Folders };

std::optional<Mode> ParseMode(const std::string& word) {
    static const std::pair<const char*, Mode> kModes[] = {{"contents", Mode::Contents},
                                                          {"fulltext", Mode::FullText},
                                                          {"ingredients", Mode::Ingredients},
                                                          {"pictures", Mode::Pictures},
                                                          {"folders", Mode::Folders}};
    for (const auto& [name, mode] : kModes)
        if (word == name)
            return mode;
    return std::nullopt;
}

int Refuse(const std::string& message) {
    PutLine(stderr, "snedaria-data search: " + message);
    return kExitUsage;
}

// The contents tree as the start-up fills it from the data folder's base.lst, item by item up to
// the number of lines the start-up counts there.
std::vector<std::string> ContentsItems() {
    ContentsList list = ReadContentsList(layout::kContentsList);
    std::vector<std::string> items;
    for (int i = 0; i < list.lineCount; ++i)
        items.emplace_back(i < static_cast<int>(list.size()) ? list.Text(i) : std::string_view());
    return items;
}

int SearchCommand(const std::vector<std::string>& args) {
    if (args.empty())
        return kExitUsage;
    const std::string& dataDir = args[0];
    std::optional<Mode> mode;
    std::optional<std::string> text;
    std::vector<std::string> keys;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option != "--mode" && option != "--text" && option != "--ingredient")
            return Refuse("unknown argument '" + option + "'");
        if (i + 1 == args.size())
            return Refuse(option + " needs a value");
        const std::string& value = args[++i];
        if (option == "--mode") {
            mode = ParseMode(value);
            if (!mode)
                return Refuse("unknown mode '" + value + "'");
        } else if (option == "--text") {
            text = value;
        } else {
            if (static_cast<int>(keys.size()) == kMaxSelectedIngredients)
                return Refuse("at most 10 ingredients can be chosen, '" + value + "' is one more");
            keys.push_back(value);
        }
    }
    if (!mode)
        return Refuse("--mode is missing");
    const bool textual = *mode == Mode::Contents || *mode == Mode::FullText;
    if (text && !textual)
        return Refuse("--text is for the contents and fulltext modes");
    if (!keys.empty() && *mode != Mode::Ingredients)
        return Refuse("--ingredient is for the ingredients mode");

    // The program runs in its data folder, and so does the search here: the data's own names
    // ("db\Base.Dba") resolve against it.
    std::error_code ec;
    std::filesystem::current_path(dataDir, ec);
    if (ec) {
        PutLine(stderr, "snedaria-data search: " + dataDir + ": " + ec.message());
        return kExitFailed;
    }
    const std::string needle = Utf8ToCp1251(text.value_or(""));
    std::vector<std::string> items; // the chosen ingredients as the panel lists them
    std::vector<std::string> found;
    try {
        if (!keys.empty()) {
            // The panel's own items and the further ones of the data's table, ё and е as one letter.
            const auto listed = PanelIngredients(ReadIngredientTable(""));
            for (const std::string& key : keys) {
                const std::string wanted = ItemKey(Utf8ToCp1251(key));
                const auto item = std::find_if(listed.begin(), listed.end(),
                                               [&](const std::string& i) { return ItemKey(i) == wanted; });
                if (item == listed.end())
                    return Refuse("'" + key + "' is not an ingredient of the panel");
                items.push_back(*item);
            }
        }
        switch (*mode) {
        case Mode::Contents:
            found = SearchContents(ContentsItems(), needle);
            break;
        case Mode::FullText:
            found = SearchFullText("", needle);
            break;
        case Mode::Ingredients:
            found = SearchIngredients("", items);
            break;
        case Mode::Pictures:
            found = SearchPictures("");
            break;
        case Mode::Folders:
            found = SearchFolders("");
            break;
        }
    } catch (const AppError& e) {
        PutError("search", e);
        return kExitFailed;
    }
    for (const std::string& title : found)
        PutLine(stdout, Cp1251ToUtf8(title));
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailed;
}

const RegisterCommand kSearch{
    {"search",
     "DATADIR --mode contents|fulltext|ingredients|pictures|folders [--text T] [--ingredient NAME]...",
     "print the titles the search would put into the contents tree, one a line", SearchCommand}};

} // namespace
} // namespace snedaria::tools
