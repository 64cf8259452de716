#pragma once
// Recipes in and out of the personal cookbook: the files of other recipe programs read into records
// of User.db, and the book's records written as such files. Every recipe read, left out or changed on
// the way is told in the report, with why; a recipe that cannot come in is named and the others come
// in all the same.
#include "exchange/ExchangeRecipe.h"
#include "exchange/HouseStyle.h"
#include "exchange/MealMaster.h"

#include <filesystem>
#include <string>
#include <vector>

namespace snedaria::exchange {

// The recipes of one file or folder, by its kind: a saved web page (.html, .htm), a schema.org JSON
// file (.json), a Nextcloud Cookbook zip (.zip) or folder, a MealMaster file (.mmf, .mm, .txt) in the
// code page given (or found). The file is read as a regular file within the limit of text files.
ReadResult ReadRecipeFile(const std::filesystem::path& file, CodePage codePage = CodePage::Detect);

// The records the recipes become, in order; what cannot be a record goes into `report` as skipped,
// and every change made on the way is noted.
std::vector<UserRecord> RecordsOfRecipes(const std::vector<ExchangeRecipe>& recipes, Report& report);

// Appends the records to the book (`bookName`, a name as the windows build it, "c:\broskar\User.db");
// `editorFile` is the file the cookbook's saves pass through ("c:\broskar\Temp.$$$"). A record whose
// title the book already holds is added as another record, and the report says so.
void AddRecordsToBook(const std::vector<UserRecord>& records, const std::string& bookName,
                      const std::string& editorFile, Report& report);

enum class ExportFormat { NextcloudZip, MealMasterUtf8, MealMasterCp1251, PlainText, HtmlPage };

// The book's records with the given titles (CP1251; all records when empty) as recipes. A title the
// book lacks, or a second record under a title already taken (the book gives the first record of a
// title), goes into the report as skipped.
std::vector<ExchangeRecipe> BookRecipes(const std::string& bookName, const std::vector<std::string>& titles,
                                        Report& report);

// The recipes as the bytes of a file of the format.
std::string WriteRecipes(const std::vector<ExchangeRecipe>& recipes, ExportFormat format);

} // namespace snedaria::exchange
