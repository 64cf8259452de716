#pragma once
// What an editor of the cookbook would mend in a data folder that the program reads without fault:
//
//   - a recipe whose first line is not its servings or yield line ("На 4 порции:", "На 1 л:"), or
//     that has no time line ("Время: всего 1 ч, активно 20 мин.");
//   - a number at the end of a line whose unit opens the next one ("180" / "°C", "2" / "ст. ложки"),
//     in the recipe databases and in the article files;
//   - a recipe title that stands in two recipe databases (within one database the data check itself
//     reports the second record, which is never read);
//   - one picture shown by two recipes;
//   - a time line whose total leaves out a wait of an hour or more that the steps name ("оставьте
//     на 8–12 часов", "настаивайте 2–3 недели", "через сутки"), or that counts a day or more in
//     hours: one wait a sentence, its longest, and of alternatives ("или") the shortest; how long
//     a dish keeps, a limit ("до 3 дней"), a repeat ("каждые 2 часа") and a time ahead ("за 2 часа
//     до подачи") are no waits.
//
// The recipe databases are the files db/*.Dba of the folder, the article files db/*.db (letter case
// of the extension aside).
#include "tools/DataCheck.h"

#include <vector>

namespace snedaria::tools {

// The editorial findings for the data folder that is the current folder, ordered by file, then line.
std::vector<DataProblem> CheckEditorial();

// The report with its editorial findings added (DataCheckReport::editorial).
DataCheckReport WithEditorialReports(DataCheckReport report);

} // namespace snedaria::tools
