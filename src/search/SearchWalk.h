#pragma once
// The walks of the recipe search. Each takes plain values and returns the titles it found, exactly
// as they are written in their source, in the order found; a title found twice is listed twice.
//
// Nothing is indexed: every walk reads its files from the first line to the last. Texts are
// compared after UpperCaseCyrillic, which folds the Russian letters only, and a test is a substring
// test on one line (a line as LineReader reads it, so its first 255 characters). An empty needle
// occurs nowhere.
//
// The full-text, ingredient and picture walks read every recipe database of the cookbook, the five of
// the contents' own table and the three that only their indexes name, each file once from its first
// byte to its last, a chunk at a time, so that a search holds little memory at any size of data. The
// three later ones are optional in the data layout: a folder made without them is searched without
// them; a missing one of the five fails the search.
// A record begins at a line "@@@@@-START-@@@@@"; its title is the next line, and every line from
// the title up to and including "@@@@@-STOP-@@@@@@" (or to the end of the file) belongs to it and
// is tested; the start line is not. Lines outside records are ignored.
#include "core/TextLines.h"
#include "library/DataLayout.h"
#include "search/IngredientTable.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace snedaria {

// The databases of the search, inside DataRoot + "db\": ten slots, read in order up to the first
// empty one (library/DataLayout.h). Salads, starters and the recipes of Hide.Dba live in the last three.
inline constexpr std::array<std::string_view, 10> kSearchBaseList = layout::kSearchDatabases;

// The names the walk takes from kSearchBaseList.
std::vector<std::string> SearchDatabases();

// The ingredients the panel offers, in its order (UTF-8).
extern const std::array<const char*, 61> kIngredientNames;

inline constexpr int kMaxSelectedIngredients = 10;

// The stem of an ingredient that the word-form table does not know: "Яблоко" becomes "ЯБЛОК" so that
// it also finds "яблоки"; "Лук", "Чай" and "Кофе" keep their last letter. CP1251 in, CP1251 out.
std::string IngredientSearchKey(const std::string& listItem);

// What the search compares: the text upper-cased by UpperCaseCyrillic, with Ё read as Е, since
// Russian is mostly written and typed without ё ("свекла" finds "Свёкла" and the other way round).
std::string SearchCase(std::string_view cp1251);

// The bytes of `text` with SearchCase's rule, written to `out` (same length).
void FoldCyrillic(std::string_view text, char* out);

// The walks compare 32 bytes at a time where the processor has AVX2, else 16 (SSE2), or one byte
// on other processors. A narrower width may be asked for, to compare the ways; the width now in use
// is returned. Not to be changed while a walk runs.
int UseSearchVectorWidth(int bytes);

// Called after each line read outside a record and after each whole record, so that a long walk
// keeps the window's tick going.
using WalkTick = std::function<void()>;

// The contents walk over the texts of the tree's items 1..n. `progress` gets the gauge's value
// before each item is tested: 10 * ((10 * i) div n), in steps of 10.
std::vector<std::string> SearchContents(const std::vector<std::string>& itemTexts, const std::string& text,
                                        const std::function<void(int percent)>& progress = {});
int ContentsProgress(int item, int count);

// Records in which `text` occurs, title included.
std::vector<std::string> SearchFullText(const std::string& dataRoot, const std::string& text,
                                        const WalkTick& tick = {});

// Records that hold every one of `items` (ingredients as the panel lists them, CP1251), each in some
// line, by the word forms of DataRoot + "inf\ingred.tab" (read only when an item is chosen); with no
// item, every record.
std::vector<std::string> SearchIngredients(const std::string& dataRoot, const std::vector<std::string>& items,
                                           const WalkTick& tick = {});

// Records whose picture mark (the third line after the start line) is not blank. Here a record is
// only its header: after it, reading goes on looking for the next start line.
std::vector<std::string> SearchPictures(const std::string& dataRoot);

// The four fixed collections, then the names of DataRoot + "list.lst" (the first line of each group
// of three) that are not blank.
std::vector<std::string> SearchFolders(const std::string& dataRoot);

// The same walks over one database, read a piece at a time (see LineChunks), and over bytes that a
// caller holds already.
void FullTextInDatabase(LineChunks database, const std::string& text, std::vector<std::string>& found,
                        const WalkTick& tick = {});
void FullTextInDatabase(std::string bytes, const std::string& text, std::vector<std::string>& found,
                        const WalkTick& tick = {});
void IngredientsInDatabase(LineChunks database, const std::vector<IngredientKey>& keys,
                           std::vector<std::string>& found, const WalkTick& tick = {});
void IngredientsInDatabase(std::string bytes, const std::vector<IngredientKey>& keys,
                           std::vector<std::string>& found, const WalkTick& tick = {});
void PicturesInDatabase(LineChunks database, std::vector<std::string>& found);
void PicturesInDatabase(std::string bytes, std::vector<std::string>& found);

} // namespace snedaria
