// snedaria-data convert DATADIR "PRODUCT" AMOUNT UNIT: an amount in the unit the product is bought in.
//   snedaria-data convert data "Мука пшеничная" 2 стакан    ->  320 г
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "shopping/IngredientLines.h"
#include "shopping/KitchenTable.h"
#include "tools/Commands.h"
#include "tools/DataText.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace snedaria::tools {
namespace {

int ConvertCommand(const std::vector<std::string>& args) {
    if (args.size() < 4)
        return kExitUsage;
    std::string number = args[2];
    for (char& c : number)
        if (c == ',')
            c = '.';
    char* end = nullptr;
    const double amount = std::strtod(number.c_str(), &end);
    if (number.empty() || *end != '\0' || !(amount > 0) || amount > 1e6) {
        std::fprintf(stderr, "snedaria-data convert: '%s' is not an amount\n", Printable(args[2]).c_str());
        return kExitUsage;
    }
    // The unit as the recipes write it, in any of its forms: "стакан", "стакана", "ст. ложки".
    std::string unitWords;
    for (std::size_t i = 3; i < args.size(); ++i)
        unitWords += (i > 3 ? " " : "") + args[i];
    const std::string unitText = Utf8ToCp1251(unitWords);
    const shopping::Unit* unit = nullptr;
    for (const shopping::Unit& u : shopping::Units()) {
        if (u.one == unitText || u.few == unitText || u.many == unitText)
            unit = &u;
    }
    if (!unit) {
        std::fprintf(stderr, "snedaria-data convert: '%s' is not a unit the recipes use\n",
                     unitWords.c_str());
        return kExitUsage;
    }
    std::error_code ec;
    std::filesystem::current_path(args[0], ec);
    if (ec) {
        std::fprintf(stderr, "snedaria-data convert: %s: %s\n", Printable(args[0]).c_str(),
                     ec.message().c_str());
        return kExitFailed;
    }
    try {
        const shopping::KitchenTable kitchen = shopping::KitchenTable::Read("");
        const std::string product = Utf8ToCp1251(args[1]);
        const auto buying = kitchen.ToBuyingUnit(product, {amount, amount}, *unit);
        if (!buying) {
            PutLine(stdout, args[1] + " — " + args[2] + " " + unitWords +
                                ": no density or weight of one piece is known; bought as written");
            return kExitFailed;
        }
        const char* units[] = {"г", "мл", "", "шт."};
        const int kind = static_cast<int>(buying->kind);
        PutLine(stdout, args[1] + " — " + args[2] + " " + unitWords + " = " +
                            Cp1251ToUtf8(shopping::FormatNumber(buying->low)) + " " + units[kind]);
    } catch (const AppError& e) {
        PutError("convert", e);
        return kExitFailed;
    }
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailed;
}

const RegisterCommand kConvert{
    {"convert", "DATADIR \"PRODUCT\" AMOUNT UNIT",
     "print the amount in grams, millilitres or pieces, as the shopping list buys it", ConvertCommand}};

} // namespace
} // namespace snedaria::tools
