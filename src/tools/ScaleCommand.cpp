// snedaria-data scale DATADIR "TITLE=N": a recipe as it would print for N servings, in UTF-8.
//   snedaria-data scale data "Борщ украинский=8"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "library/DataLayout.h"
#include "library/RecipeFiles.h"
#include "shopping/ScaledRecipe.h"
#include "tools/Commands.h"
#include "tools/DataText.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace snedaria::tools {
namespace {

int ScaleCommand(const std::vector<std::string>& args) {
    if (args.size() != 2)
        return kExitUsage;
    const std::size_t eq = args[1].rfind('=');
    std::string number = eq == std::string::npos ? "" : args[1].substr(eq + 1);
    for (char& c : number)
        if (c == ',')
            c = '.';
    char* end = nullptr;
    const double servings = number.empty() ? 0 : std::strtod(number.c_str(), &end);
    if (eq == 0 || number.empty() || *end != '\0' || !(servings > 0) || servings > 10000) {
        std::fprintf(stderr, "snedaria-data scale: '%s' is not TITLE=SERVINGS\n", Printable(args[1]).c_str());
        return kExitUsage;
    }
    const std::string title = Utf8ToCp1251(args[1].substr(0, eq));
    std::error_code ec;
    std::filesystem::current_path(args[0], ec);
    if (ec) {
        std::fprintf(stderr, "snedaria-data scale: %s: %s\n", Printable(args[0]).c_str(),
                     ec.message().c_str());
        return kExitFailed;
    }
    try {
        std::optional<RecipeRecord> record;
        if (auto base = FindRecipeBase("", title))
            record = ReadRecipeRecord(layout::kDatabaseFolder + *base, title);
        if (!record) {
            std::fprintf(stderr, "snedaria-data scale: no recipe '%s' in %s\n",
                         Printable(args[1].substr(0, eq)).c_str(), Printable(args[0]).c_str());
            return kExitFailed;
        }
        const shopping::ScaledBody scaled = shopping::ScaleRecipeBody(record->body, servings);
        PutLine(stdout, Cp1251ToUtf8(title));
        for (const std::string& line : scaled.body)
            PutLine(stdout, Cp1251ToUtf8(line));
        if (!scaled.scaled)
            std::fprintf(stderr,
                         "snedaria-data scale: the recipe has no servings line or is already for %s\n",
                         number.c_str());
    } catch (const AppError& e) {
        PutError("scale", e);
        return kExitFailed;
    }
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailed;
}

const RegisterCommand kScale{{"scale", "DATADIR \"TITLE=SERVINGS\"",
                              "print the recipe with its amounts worked out for the servings", ScaleCommand}};

} // namespace
} // namespace snedaria::tools
