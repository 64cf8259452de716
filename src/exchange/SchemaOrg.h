#pragma once
// schema.org Recipe in JSON-LD: the markup recipe sites put into their pages, and the recipe.json of
// Nextcloud Cookbook, Tandoor and Mealie.
//
// Read: a JSON text whose top is a Recipe, an array of them, or an object with "@graph" (also nested
// in "mainEntity"); of each Recipe its name, recipeYield, recipeIngredient, recipeInstructions (a
// text, HowToStep, HowToSection, ItemList), totalTime, prepTime, cookTime and image. A picture is
// taken only when it is embedded (a data: URL) or a file beside the page; an address on the network
// is never fetched.
// An HTML page is parsed by a real HTML parser and each <script type="application/ld+json"> read so.
#include "exchange/ExchangeRecipe.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace snedaria::exchange {

// The bytes of a picture that a recipe names relative to its file ("full.jpg", "Борщ_files/1.jpg"),
// when there is one; the name has been checked to stay inside the recipe's folder.
using PictureSource = std::function<std::optional<std::string>(const std::string& relative)>;

// The pictures beside a file in `folder` of this file system, read as regular files within the
// picture limit.
PictureSource FolderPictures(const std::filesystem::path& folder);

// `pictures` may be empty: then no named picture is read. `source` names the file in the report.
void ReadJsonLd(std::string_view json, const PictureSource& pictures, const std::string& source,
                ReadResult& into);
void ReadHtmlPage(std::string_view html, const PictureSource& pictures, const std::string& source,
                  ReadResult& into);

// The text of an HTML fragment ("<p>Нарежьте&nbsp;лук</p>"): tags gone, entities read, a paragraph
// or a line break as a line end.
std::string HtmlFragmentText(std::string_view html);

// One recipe as the recipe.json of Nextcloud Cookbook: a schema.org Recipe object with the fields
// the programs that read such files insist on ("description", a number for a yield of portions, the
// steps as texts, a section's heading as a text ending in ':'). `imageName` names its picture file
// beside it, or is empty.
std::string RecipeJson(const ExchangeRecipe& recipe, const std::string& imageName);
// Several recipes as one JSON-LD text for a page: an object with "@context" and "@graph", the
// steps as HowToStep and HowToSection, a picture embedded as a data: URL.
std::string RecipesJsonLd(const std::vector<ExchangeRecipe>& recipes);

// The picture kinds the cookbook takes, by their first bytes: "jpg", "png", "gif", or empty.
std::string PictureKind(std::string_view bytes);

} // namespace snedaria::exchange
