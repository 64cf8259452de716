#pragma once
// Every recipe record of the shipped cookbook's databases, read by the program's own record reader,
// for tests that hold a reader to the whole book.
#include "core/TextLines.h"
#include "library/RecipeFiles.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct ShippedRecipe {
    std::string database, title; // the file's name, the title as the record writes it (CP1251)
    std::vector<std::string> body;
};

inline std::vector<ShippedRecipe> ShippedRecipes() {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(SNEDARIA_SHIPPED_DATA) / "db"))
        if (entry.path().extension() == ".Dba")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<ShippedRecipe> recipes;
    for (const fs::path& file : files) {
        const auto lines = snedaria::ReadAllLines(file.string());
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i] != snedaria::kStartLine)
                continue;
            if (auto record = snedaria::ReadRecipeRecord(file.string(), lines[i + 1]))
                recipes.push_back({file.filename().string(), lines[i + 1], record->body});
        }
    }
    return recipes;
}

} // namespace testing_support
