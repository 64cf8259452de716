#pragma once
// The data authors' check of inf\ingred.tab, the word forms by which the search panel's "Подбор"
// finds its ingredients (format in search/IngredientTable.h): every ingredient of the panel has one
// line, every line is one of the panel's ingredients, and every stem can act.
#include "tools/DataCheck.h"

#include <set>
#include <string>
#include <vector>

namespace snedaria::tools {

// Checks the table of the data folder, which is the current folder. Its problems are appended to
// `problems`; the file's name, when it is there, goes into `seen` (the files looked at).
void CheckIngredientTable(std::vector<DataProblem>& problems, std::set<std::string>& seen);

} // namespace snedaria::tools
