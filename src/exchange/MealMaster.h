#pragma once
// MealMaster files (.mmf, .mm, .txt), the plain-text exchange of the old recipe programs, several
// recipes a file, in either framing:
//     MMMMM----- Recipe via Meal-Master (tm) v8.05      ---------- Recipe via Meal-Master (tm) v8.02
//           Title: Борщ                                       Title: Борщ
//      Categories: Супы                                  Categories: Супы
//           Yield: 4 порции                                Servings: 4
//                                                       (the same body)
//         600 g  Говядина           amount (7 columns), unit (2), the ingredient from column 12
//                -на кости          a continuation of the line above
//     MMMMM-------ДЛЯ СОУСА-------  the heading of a group of ingredients
//       Залейте говядину водой...   the method, paragraphs apart by empty lines
//     MMMMM                         -----
// Russian files come in CP1251, CP866 (DOS), KOI8-R or UTF-8; the code page is the caller's, or the
// one a detector (uchardet) finds.
#include "exchange/ExchangeRecipe.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace snedaria::exchange {

enum class CodePage { Detect, Utf8, Cp1251, Cp866, Koi8r };

// "utf-8", "cp1251" (also "windows-1251"), "cp866" (also "ibm866"), "koi8-r"; nothing for others.
std::optional<CodePage> CodePageNamed(std::string_view name);
const char* CodePageName(CodePage page);

// The bytes as UTF-8. With CodePage::Detect the page is the detector's, or, when it names none of
// the four, the one under which the text reads most like Russian; `used` tells which.
std::string DecodeText(std::string_view bytes, CodePage page, CodePage& used);

// The recipes of a MealMaster text (UTF-8).
void ReadMealMaster(std::string_view text, const std::string& source, ReadResult& into);

// The recipes as a MealMaster text in the MMMMM framing, UTF-8, lines ended by CR LF.
std::string WriteMealMaster(const std::vector<ExchangeRecipe>& recipes);

} // namespace snedaria::exchange
