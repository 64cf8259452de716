#include "library/DataLayout.h"

#include <algorithm>

namespace snedaria::layout {
namespace {

// ASCII letters folded to lower case and "\" to "/": how a name of the table meets a path of a
// folder. The table's names are ASCII.
std::string Folded(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c == '\\')
            c = '/';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::vector<DataFile> MakeTable() {
    constexpr auto R = Presence::Required, N = Presence::NamedByData, O = Presence::Optional;
    // The search's three later databases came after the first five; a folder made before them
    // is searched without them.
    auto databasePresence = [&](const char* database) {
        const auto first = kSearchDatabases.begin(), end = first + 5;
        return database == std::string_view(kMainDatabase) ||
                       std::find(first, end, std::string_view(database)) != end
                   ? R
                   : O;
    };
    std::vector<DataFile> t;
    t.push_back({kSettingsFile, Base::SettingsPlace, R, "LocateAndReadSettings (library/Settings.h)",
                 "start-up: DataRoot, WorkDir and the two sound switches"});
    t.push_back({kContentsList, Base::CurrentFolder, R, "ReadContentsList (library/ContentsList.h)",
                 "the contents tree at start; the search brings it back from DataRoot"});
    t.push_back({kCollectionsList, Base::DataRoot, R, "FindCollectionEntry (library/RecipeFiles.h)",
                 "the contents tree (a collection of its own), the search's list of collections"});
    for (const IndexFile& index : kIndexFiles)
        t.push_back({index.file, Base::DataRoot, R, "FindRecipeBase (library/RecipeFiles.h)",
                     index.database
                         ? std::string("the contents tree: its entries' recipes are in db\\") + index.database
                         : std::string("the contents tree: its entries open nothing")});
    for (const char* database : kRecipeDatabases)
        t.push_back(
            {std::string(kDatabaseFolder) + database, Base::DataRoot, databasePresence(database),
             "ReadRecipeRecord (library/RecipeFiles.h), the search walks (search/SearchWalk.h)",
             database == std::string_view(kMainDatabase)
                 ? "the recipe display, the search (which spells it Base.Dba), printing, the shopping list"
             : databasePresence(database) == O
                 ? "the recipe display, printing, the shopping list; the search, which passes over it when "
                   "the folder lacks it"
                 : "the recipe display, the search, printing, the shopping list"});
    t.push_back({kSecretsCollection.file, Base::DataRoot, R,
                 "ArticleTitles, ArticleText, ArticleAfterSeparator (library/ArticleFiles.h); "
                 "CountSeparators (library/Settings.h)",
                 "\"Секреты повара\", the did-you-know window, the tip count at start"});
    t.push_back({kHelpCollection.file, Base::DataRoot, R,
                 "ArticleTitles, ArticleText (library/ArticleFiles.h)",
                 "the help picture of the main window"});
    for (const Collection& c : kFixedCollections)
        t.push_back({c.file, c.underDataRoot ? Base::DataRoot : Base::CurrentFolder, R,
                     "ArticleTitles, ArticleText (library/ArticleFiles.h)",
                     std::string("the contents entry \"") + c.entry + "\""});
    t.push_back({std::string(kDatabaseFolder) + "*.db", Base::DataRoot, N,
                 "ArticleTitles, ArticleText (library/ArticleFiles.h)",
                 "the collection and article windows, printing", "list.lst, the second line of each group"});
    t.push_back({kSecretsCollection.picture, Base::DataRoot, R, "TGif (controls/GifDecoder.h)",
                 "the collection window for \"Секреты повара\""});
    t.push_back({kHelpCollection.picture, Base::DataRoot, R, "TGif (controls/GifDecoder.h)",
                 "the collection window for the help"});
    for (const Collection& c : kFixedCollections)
        t.push_back({c.picture, c.underDataRoot ? Base::DataRoot : Base::CurrentFolder, R,
                     "TGif (controls/GifDecoder.h)",
                     std::string("the collection window for \"") + c.entry + "\""});
    t.push_back(
        {kArticleBanner, Base::DataRoot, R, "TGif (controls/GifDecoder.h)", "the article window's banner"});
    t.push_back({std::string(kPictureFolder) + "*.gif", Base::DataRoot, N, "TGif (controls/GifDecoder.h)",
                 "the picture window, the collection window",
                 "a recipe record's picture line (in gif\\), list.lst's third line of each group"});
    t.push_back({kStripPicture, Base::DataRoot, R, "LoadPictureFile (platform/ImageControl.h)",
                 "the main window's two strips"});
    for (int n = 1; n <= kTipPictureCount; ++n)
        t.push_back({TipPictureName(n), Base::DataRoot, R, "LoadPictureFile (platform/ImageControl.h)",
                     "the did-you-know window's changing picture"});
    for (const char* cue : kCues)
        t.push_back({cue, Base::DataRoot, R, "TMediaPlayer (platform/MediaPlayer.h)",
                     cue == std::string_view(kArticleCue) ? "the collection window's cue"
                                                          : "the main window's cues"});
    for (int n = 1; n <= kTuneCount; ++n)
        t.push_back({TuneName(n), Base::DataRoot, R, "TMediaPlayer (platform/MediaPlayer.h)",
                     "the main window's background music (ChooseTune, library/Settings.h)"});
    for (const FontFile& font : kFontFiles)
        t.push_back({font.file, Base::CurrentFolder, R, "RegisterFonts (films/FilmWindow.h)",
                     std::string("the windows' font \"") + font.family + "\""});
    t.push_back({"font\\*.LICENSE.txt", Base::CurrentFolder, Presence::NotRead, "none",
                 "the licence of the font of the same name", "each font file"});
    t.push_back({kFilmCatalogue, Base::DataRoot, R, "ReadFilmCatalogue, FindFilmStep (films/FilmCatalogue.h)",
                 "the slide-film window"});
    t.push_back({std::string(kFilmFolder) + "*.gif", Base::DataRoot, N, "TGif (controls/GifDecoder.h)",
                 "the slide-film window", "inf\\film.inf, a step's lines that hold \"gif\""});
    t.push_back({std::string(kFilmFolder) + "*.wav", Base::DataRoot, N,
                 "TMediaPlayer (platform/MediaPlayer.h)", "the slide-film window",
                 "inf\\film.inf, a step's lines that hold \"wav\""});
    t.push_back({kBarCodeTable, Base::DataRoot, R, "ReadBarCodeTable (reference/BarCode.h)",
                 "the reference page \"Штрих-код\""});
    t.push_back({kOldMeasures, Base::DataRoot, R, "ReadAllLines (core/TextLines.h)",
                 "the reference page of tables, the old measures"});
    t.push_back({kModernMeasures, Base::DataRoot, R, "ReadAllLines (core/TextLines.h)",
                 "the reference page of tables, the modern measures"});
    t.push_back({kIngredientTable, Base::DataRoot, O, "ReadIngredientTable (search/IngredientTable.h)",
                 "the search by ingredients; without it each item is looked for by its cut at a word start"});
    t.push_back({kProductKinds, Base::DataRoot, O, "ProductKinds::Read (shopping/ProductKinds.h)",
                 "the shopping list; without it every product stands under \"Прочее\""});
    t.push_back({kKitchenTable, Base::DataRoot, O, "KitchenTable::Read (shopping/KitchenTable.h)",
                 "the shopping list's buying units; without it amounts are bought as written"});
    t.push_back({kCookbookFile, Base::WorkDir, Presence::UserFile,
                 "LoadUserBook, UserBookRecord (userbook/UserBook.h)", "the personal cookbook, printing"});
    t.push_back({kRatingsFile, Base::WorkDir, Presence::UserFile, "RatingsFile (ratings/RatingsFile.h)",
                 "the ratings window"});
    return t;
}

// "folder/*.ext" against a path: the same folder and a name ending in ".ext".
bool MatchesPattern(const std::string& pattern, const std::string& path) {
    const std::size_t star = pattern.find('*');
    const std::string head = pattern.substr(0, star), tail = pattern.substr(star + 1);
    return path.size() >= head.size() + tail.size() + 1 && path.compare(0, head.size(), head) == 0 &&
           path.find('/', head.size()) == std::string::npos &&
           path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

const std::vector<DataFile>& DataFiles() {
    static const std::vector<DataFile> table = MakeTable();
    return table;
}

bool IsOptional(std::string_view name) {
    const DataFile* file = FindDataFile(name);
    return file && file->presence == Presence::Optional;
}

const DataFile* FindDataFile(std::string_view relativePath) {
    const std::string path = Folded(relativePath);
    const auto& table = DataFiles();
    for (const DataFile& file : table)
        if (file.name.find('*') == std::string::npos && Folded(file.name) == path)
            return &file;
    for (const DataFile& file : table)
        if (file.name.find('*') != std::string::npos && MatchesPattern(Folded(file.name), path))
            return &file;
    return nullptr;
}

} // namespace snedaria::layout
