#pragma once
// The layout in which Nextcloud Cookbook keeps and exports its recipes, and which Tandoor and Mealie
// read and write too: a folder a recipe, holding its schema.org recipe.json and its picture full.jpg,
//     Борщ/recipe.json
//     Борщ/full.jpg
// either as folders on the disk or packed in a zip file.
//
// A zip file is outside input: its entries are read into memory only, never written out, an entry
// whose name is absolute or climbs out with ".." is refused, and every entry and the whole are held
// to limits before and while they are read.
#include "exchange/ExchangeRecipe.h"

#include <filesystem>
#include <string>
#include <vector>

namespace snedaria::exchange {

// A folder that holds recipe folders, or one recipe folder.
void ReadNextcloudFolder(const std::filesystem::path& folder, const std::string& source, ReadResult& into);
void ReadNextcloudZip(std::string_view zipBytes, const std::string& source, ReadResult& into);

// The recipes as such a zip file: a folder a recipe, named after it (a second recipe of the same
// name gets " (2)"), with recipe.json and, when the recipe has a picture, full.jpg (or .png, .gif).
std::string WriteNextcloudZip(const std::vector<ExchangeRecipe>& recipes);

// A recipe's title as a folder name: no slashes, control characters or leading dots, at most 200
// bytes.
std::string FolderName(const std::string& title);

} // namespace snedaria::exchange
