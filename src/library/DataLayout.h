#pragma once
// The layout of a data folder: the one place that names the files the program reads, so that the
// readers, the windows, "snedaria-data check" and the tests' data folders cannot drift apart.
//
// The named facts below are what the code uses: the settings, the contents, the collections with
// their pictures and colours, the index-to-database order, the databases the search walks, the cues,
// the tunes, the fonts and the pictures of the strips and the tips. DataFiles() lists every file of
// the folder from them, with the reader that reads it and the windows or walks that use it; the
// files whose names a data line gives (a recipe's picture, an article file of list.lst, a film's
// steps) stand there as a folder and a pattern with the lines that name them.
//
// Names are written as the windows build them ("wav\kick.wav", relative to DataRoot unless the table
// says otherwise) and resolved by core/Paths.h, without regard to letter case: "base.dba" and
// "Base.Dba" are one file.
#include "core/AppState.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace snedaria::layout {

// --- Files of the program's own.

inline constexpr const char* kSettingsFile = "Brosk.ini";   // "c:\broskar\", else the current folder
inline constexpr const char* kContentsList = "base.lst";    // the current folder at start, DataRoot later
inline constexpr const char* kCollectionsList = "list.lst"; // groups of three lines
inline constexpr const char* kDatabaseFolder = "db\\";      // databases and article files
inline constexpr const char* kPictureFolder = "gif\\";      // a recipe's picture line is a name in it
inline constexpr const char* kFilmCatalogue = "inf\\film.inf";
inline constexpr const char* kFilmFolder = "film\\"; // a film step's lines are names in it
inline constexpr const char* kBarCodeTable = "inf\\kod.inf";
inline constexpr const char* kOldMeasures = "inf\\old.tab";
inline constexpr const char* kModernMeasures = "inf\\crav.tab";
inline constexpr const char* kIngredientTable = "inf\\ingred.tab";
inline constexpr const char* kProductKinds = "inf\\shop.tab";
inline constexpr const char* kKitchenTable = "inf\\kitchen.tab";
inline constexpr const char* kArticleBanner = "gif\\baner2.gif";
inline constexpr const char* kStripPicture = "gif\\10.bmp"; // both strips of the main window
inline constexpr const char* kTipsFile = "db\\Secret.db";   // the tips are the cooking secrets' articles
// The user's own files, in WorkDir.
inline constexpr const char* kCookbookFile = "User.db";
inline constexpr const char* kRatingsFile = "Ozenka.inf";

// --- Cues, each played on the cue player of the window named.

inline constexpr const char* kStartCue = "wav\\start.wav";     // the main window, at start
inline constexpr const char* kExitCue = "wav\\glasbk.wav";     // the main window, on leaving
inline constexpr const char* kCommandCue = "wav\\kick.wav";    // every command button of the main window
inline constexpr const char* kOpenEntryCue = "wav\\click.wav"; // a contents entry opened
inline constexpr const char* kArticleCue = "wav\\whip.wav";    // the collection window, a title clicked
inline constexpr std::array<const char*, 5> kCues = {kStartCue, kExitCue, kCommandCue, kOpenEntryCue,
                                                     kArticleCue};

// --- Tunes and pictures by number.

inline constexpr int kTuneCount = 8;
// "midi\Tovla<n>.mid", n from 1 to kTuneCount.
inline std::string TuneName(int n) {
    return "midi\\Tovla" + std::to_string(n) + ".mid";
}

inline constexpr int kTipPictureCount = 8;
// "gif\<n>.bmp", n from 1 to kTipPictureCount: the did-you-know window's changing picture.
inline std::string TipPictureName(int n) {
    return "gif\\" + std::to_string(n) + ".bmp";
}

// --- Fonts, registered from the current folder in this order.

struct FontFile {
    const char* file;
    const char* family; // as the failure message names it
};
inline constexpr std::array<FontFile, 5> kFontFiles = {{
    {"font\\Academy.ttf", "Academy"},
    {"font\\AGHCR.ttf", "Ag_Helvetica"},
    {"font\\AGFUTCB.ttf", "Ag_Futuria Bold"},
    {"font\\TORHOITA.ttf", "Torhok"},
    {"font\\ARS.ttf", "ArtScript"},
}};

// --- Recipes: the indexes in the order they are consulted, and the databases.

struct IndexFile {
    const char* file;     // in DataRoot
    const char* database; // in DataRoot + "db\"; nullptr: the entry opens nothing
};
inline constexpr std::array<IndexFile, 8> kIndexFiles = {{
    {"inf\\Free.inf", nullptr},
    {"inf\\Hide.inf", "Hide.Dba"},
    {"inf\\Conserv.inf", "Garnir.Dba"},
    {"inf\\Cupi.inf", "Cupi.Dba"},
    {"inf\\Couci.inf", "Couci.Dba"},
    {"inf\\Maco.inf", "Maco.Dba"},
    {"inf\\Salaty.inf", "Salaty.Dba"},
    {"inf\\Zakuski.inf", "Zakuski.Dba"},
}};
// The database of an entry that no index lists. The recipe display and the print queue spell it so;
// the search spells the same file "Base.Dba".
inline constexpr const char* kMainDatabase = "base.dba";

// Every recipe database, once: the main one, then those of the indexes.
inline constexpr std::array<const char*, 8> kRecipeDatabases = {kMainDatabase, "Hide.Dba",   "Garnir.Dba",
                                                                "Cupi.Dba",    "Couci.Dba",  "Maco.Dba",
                                                                "Salaty.Dba",  "Zakuski.Dba"};

// The databases of the search, inside DataRoot + "db\": ten slots, read in order up to the first
// empty one. The order is the order of the results.
inline constexpr std::array<std::string_view, 10> kSearchDatabases = {
    "Cupi.Dba", "Garnir.Dba", "Couci.Dba", "Maco.Dba", "Base.Dba", "Salaty.Dba", "Zakuski.Dba", "Hide.Dba"};

// --- Collections of the program's own.

struct Collection {
    const char* entry;   // the contents entry that opens it (UTF-8); nullptr: a main window command
    const char* file;    // article file
    const char* picture; // its picture
    bool underDataRoot;  // "ПИЦЦА" names its files relative to the current folder
    Rgb listColor, textColor;
    bool setsWaitLabel; // else the collection window's wait label flag stays as it is
};
// "Секреты повара" and the help picture of the main window.
inline constexpr Collection kSecretsCollection = {nullptr, kTipsFile, "gif\\secret.gif", true, kGreen,
                                                  kYellow, true};
inline constexpr Collection kHelpCollection = {nullptr, "db\\Help.db", "gif\\help.gif", true, kBlue,
                                               kWhite,  true};
// The contents entries that open a collection by their text alone, in the order they are compared.
inline constexpr std::array<Collection, 4> kFixedCollections = {{
    {"Клубничный пир", "db\\klub.db", "gif\\klub.gif", true, kRed, kYellow, true},
    {"Рецепты для микроволновой печи", "db\\micro.db", "gif\\micro.gif", true, kWhite, kBlack, false},
    {"ПИЦЦА", "db\\pizza.db", "gif\\pizza.gif", false, kYellow, kBlack, false},
    {"Деликатесы из яиц", "db\\egg.db", "gif\\egg.gif", true, kYellow, kBlack, false},
}};
// The colours of a collection that list.lst names.
inline constexpr Rgb kListedCollectionListColor = kBlue;
inline constexpr Rgb kListedCollectionTextColor = kYellow;

// --- The table of every file.

enum class Base {
    DataRoot,      // DataRoot + name
    CurrentFolder, // the name alone: the folder the program runs in, its data folder
    WorkDir,       // the user's working folder
    SettingsPlace, // "c:\broskar\", else the current folder
};

enum class Presence {
    Required,    // a data folder holds it, or something the user meets fails
    Optional,    // a data folder may lack it: the program then does without (the row says how)
    NamedByData, // a folder and a pattern: the names come from the lines `namedBy` says
    UserFile,    // the user's own, made by the program when it is missing
    NotRead,     // shipped beside what the program reads, never opened (a font's licence)
};

struct DataFile {
    std::string name; // as the windows build it; for NamedByData "folder\*.ext"
    Base base;
    Presence presence;
    std::string reader;       // the function that reads it
    std::string usedBy;       // the windows and walks that use it
    std::string namedBy = {}; // for NamedByData: the lines that give the names
};

// Every file of a data folder and of the user's working folder, in the order of the sections above.
const std::vector<DataFile>& DataFiles();

// Whether the table marks the file (a name as the windows build it, "db\Hide.Dba") optional.
bool IsOptional(std::string_view name);

// The entry of the table a file of a data folder belongs to ("wav/kick.wav", "gif/borsch.gif"):
// its name compared without regard to letter case, or a pattern's folder and extension. nullptr
// when no entry holds it.
const DataFile* FindDataFile(std::string_view relativePath);

} // namespace snedaria::layout
