// snedaria-data shopping: the shopping list of the print manager for the recipes named, in UTF-8.
//   snedaria-data shopping data "Борщ украинский=8" "Сырники"
// A title alone is made for its own servings; "=N" makes it for N of them (a decimal comma or point).
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "library/DataLayout.h"
#include "library/RecipeFiles.h"
#include "shopping/KitchenTable.h"
#include "shopping/ProductKinds.h"
#include "shopping/ShoppingList.h"
#include "tools/Commands.h"
#include "tools/DataText.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace snedaria::tools {
namespace {

// "Борщ=8" into the title and the servings; false when what follows "=" is no positive number.
bool ParseRequest(const std::string& word, std::string& title, std::optional<double>& servings) {
    const std::size_t eq = word.rfind('=');
    title = word.substr(0, eq);
    if (eq == std::string::npos)
        return !title.empty();
    std::string number = word.substr(eq + 1);
    for (char& c : number)
        if (c == ',')
            c = '.';
    char* end = nullptr;
    const double value = number.empty() ? 0 : std::strtod(number.c_str(), &end);
    if (number.empty() || *end != '\0' || !(value > 0) || value > 10000)
        return false;
    servings = value;
    return !title.empty();
}

int ShoppingCommand(const std::vector<std::string>& args) {
    if (args.size() < 2)
        return kExitUsage;
    std::vector<shopping::RecipeRequest> requests;
    for (std::size_t i = 1; i < args.size(); ++i) {
        shopping::RecipeRequest request;
        std::string title;
        if (!ParseRequest(args[i], title, request.servings)) {
            PutLine(stderr, "snedaria-data shopping: '" + args[i] + "' is not TITLE or TITLE=SERVINGS");
            return kExitUsage;
        }
        request.title = Utf8ToCp1251(title);
        requests.push_back(std::move(request));
    }
    // The data's own names ("db\Cupi.Dba") resolve against the data folder, as in the program.
    std::error_code ec;
    std::filesystem::current_path(args[0], ec);
    if (ec) {
        PutLine(stderr, "snedaria-data shopping: " + args[0] + ": " + ec.message());
        return kExitFailed;
    }
    try {
        const auto kinds = shopping::ProductKinds::Read(shopping::ProductKindsFile(""));
        const auto kitchen = shopping::KitchenTable::Read("");
        for (auto& request : requests) {
            std::optional<RecipeRecord> record;
            if (auto base = FindRecipeBase("", request.title))
                record = ReadRecipeRecord(layout::kDatabaseFolder + *base, request.title);
            request.found = record.has_value();
            if (record)
                request.body = record->body;
        }
        for (const std::string& line :
             shopping::ListText(shopping::MakeShoppingList(requests, kinds, kitchen)))
            PutLine(stdout, Cp1251ToUtf8(line));
    } catch (const AppError& e) {
        PutError("shopping", e);
        return kExitFailed;
    }
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailed;
}

const RegisterCommand kShopping{{"shopping", "DATADIR \"TITLE[=SERVINGS]\"...",
                                 "print the shopping list for the recipes, each for its servings",
                                 ShoppingCommand}};

} // namespace
} // namespace snedaria::tools
