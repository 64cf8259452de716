// The data authors' check, over small data folders: one clean folder, and that folder with one
// thing broken at a time.
#include "tools/DataCheck.h"

#include "core/Cp1251.h"
#include "library/DataLayout.h"
#include "search/SearchWalk.h"
#include "support/DataFolder.h"
#include "support/DataTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using snedaria::Cp;
using snedaria::Utf8ToCp1251;
using snedaria::tools::CheckDataFolder;
using snedaria::tools::DataCheckReport;
using snedaria::tools::FormatProblem;
using snedaria::tools::FormatSummary;
using testing_support::DataFolder;
using testing_support::Lines;

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(SNEDARIA_FIXTURES) + "/gif/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const char* const kStart = "@@@@@-START-@@@@@";
const char* const kList = "#####-LIST-######";
const char* const kStop = "@@@@@-STOP-@@@@@@";

// A recipe record; `body` lines come after the header.
std::vector<std::string> Record(const std::string& title, const std::string& picture, const std::string& mark,
                                const std::vector<std::string>& body, bool stop = true) {
    std::vector<std::string> lines = {kStart, title, picture, mark, kList};
    lines.insert(lines.end(), body.begin(), body.end());
    if (stop)
        lines.push_back(kStop);
    return lines;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> Many(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back("строка " + std::to_string(i));
    return lines;
}

const std::vector<std::string> kContents = {"Супы", " Борщ", " Щи", "Клубничный пир", "Праздничный стол"};
const std::vector<std::string> kFilm = {"Name:", "Блины", "Step",      "blin1.gif", "blin1.wav",
                                        "end",   "Step",  "blin2.gif", "blin2.wav", "end"};
const std::vector<std::string> kOldTable = {"1 фунт - 400 г", "1 лот - 12, 8 г"};
const std::vector<std::string> kBarCodes = {"460 Россия", "046 Россия", "00 Нулевой"};

// Everything the program reads, each file as it should be.
void WriteCleanFolder(const DataFolder& data) {
    data.WriteStartupFiles();
    data.Write("base.lst", Lines(kContents));
    for (const auto& font : snedaria::layout::kFontFiles)
        data.WriteNamed(font.file, std::string("\0\1\0\0\0\x0b\0\x80", 8));
    for (int i = 1; i <= snedaria::layout::kTipPictureCount; ++i)
        data.WriteNamed(snedaria::layout::TipPictureName(i), DataFolder::TinyBmp());
    const std::string gif = Fixture("plain-7x5.gif");
    for (const char* picture :
         {"secret", "help", "baner2", "klub", "micro", "egg", "pizza", "prazd", "borsch"})
        data.Write(std::string("gif/") + picture + ".gif", gif);

    data.Write("list.lst", Lines({"Праздничный стол", "prazd.db", "gif\\prazd.gif"}));
    data.WriteEmptyIndexes();
    data.Write("inf/Free.inf", Lines({"Супы"}));
    data.Write("inf/Cupi.inf", Lines({"Борщ"}));
    // Each recipe as an editor wants it too: servings first, the time last.
    data.Write("db/Cupi.Dba",
               Lines(Record("Борщ", "borsch.gif", "*", {"На 4 порции:", "Свекла", "Время: всего 2 ч"})));
    data.Write("db/base.dba", Lines(Record("Щи", "", " ", {"На 6 порций:", "Капуста", "Время: всего 1 ч"})));
    // The other databases of the search, without a recipe; the three later ones are left out.
    for (const char* empty : {"Garnir", "Couci", "Maco"})
        data.Write(std::string("db/") + empty + ".Dba", "");

    data.Write("db/Secret.db", Lines({"####", "Совет", "текст", "####", "Ещё совет", "текст", "####"}));
    // The four fixed collections, which the search's list of folders offers whatever the contents hold.
    for (const char* articles : {"Help", "klub", "micro", "egg", "pizza", "prazd"})
        data.Write(std::string("db/") + articles + ".db", Lines({"####", "Статья", "текст", "####"}));

    data.Write("inf/film.inf", Lines(kFilm));
    for (const char* step : {"blin1", "blin2"}) {
        data.Write(std::string("film/") + step + ".gif", gif);
        data.Write(std::string("film/") + step + ".wav", testing_support::TinyWav());
    }
    data.Write("inf/kod.inf", Lines(kBarCodes));
    data.Write("inf/old.tab", Lines(kOldTable));
    data.Write("inf/crav.tab", Lines({"1 фунт = 3 стакана", "1 штоф - 6 стаканов"}));
    std::string forms;
    for (const char* item : snedaria::kIngredientNames)
        forms += Utf8ToCp1251(item) + "|" + Utf8ToCp1251(item) + "|\r\n";
    data.Write("inf/ingred.tab", forms);
}

struct Expected {
    const char* file;
    int line;
    const char* text; // a part of the problem's text
};

struct Case {
    const char* name;
    std::function<void(const DataFolder&)> change;
    std::vector<Expected> problems; // in the report's order: by file, then line
};

void ExpectProblems(const DataCheckReport& report, const std::vector<Expected>& expected) {
    std::string all;
    for (const auto& problem : report.problems)
        all += FormatProblem(problem) + "\n";
    ASSERT_EQ(report.problems.size(), expected.size()) << all;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(report.problems[i].file, expected[i].file) << all;
        EXPECT_EQ(report.problems[i].line, expected[i].line) << all;
        EXPECT_NE(report.problems[i].text.find(expected[i].text), std::string::npos) << all;
    }
}

TEST(DataCheckTest, EachBrokenThingIsReportedWithFileAndLine) {
    const std::string longLine(256, 'x');
    const Case cases[] = {
        // What the contents entries open.
        {"entry in no index and without a record",
         [](auto& d) { d.Write("base.lst", Lines(Join(kContents, {"Уха"}))); },
         {{"base.lst", 6, "\"Уха\" opens nothing"}}},
        {"heading left out of Free.inf",
         [](auto& d) { d.Write("inf/Free.inf", ""); },
         {{"base.lst", 1, "\"Супы\" opens nothing"}}},
        {"database of an index missing",
         [](auto& d) { d.Remove("db/Cupi.Dba"); },
         {{"base.lst", 2, "db/Cupi.Dba, which is missing"}, {"db/Cupi.Dba", 0, "missing (used by"}}},
        {"fixed collection without its file",
         [](auto& d) { d.Remove("db/klub.db"); },
         {{"base.lst", 4, "db/klub.db: missing"}}},
        {"contents line two levels deeper",
         [](auto& d) { d.Write("base.lst", Lines(Join(kContents, {"   Глубоко"}))); },
         {{"base.lst", 6, "File load error"}}},
        {"index file missing", [](auto& d) { d.Remove("inf/Maco.inf"); }, {{"inf/Maco.inf", 0, "missing"}}},
        {"a database the search needs missing",
         [](auto& d) { d.Remove("db/Maco.Dba"); },
         {{"db/Maco.Dba", 0, "missing (used by the recipe display, the search"}}},
        // Recipe records.
        {"record without a stop line",
         [](auto& d) { d.Write("db/base.dba", Lines(Record("Щи", "", " ", {"Капуста"}, false))); },
         {{"db/base.dba", 1, "no stop line"}}},
        {"stop line missing before the next record",
         [](auto& d) {
             d.Write("db/Cupi.Dba", Lines(Join(Record("Борщ", "borsch.gif", "*", {"Свекла"}, false),
                                               Record("Окрошка", "", "", {"Квас"}))));
         },
         {{"db/Cupi.Dba", 1, "before the next record at line 7"}}},
        {"record of 152 lines",
         [](auto& d) { d.Write("db/Cupi.Dba", Lines(Record("Борщ", "borsch.gif", "*", Many(151)))); },
         {{"db/Cupi.Dba", 157, "152 lines"}}},
        {"record with blank lines only",
         [](auto& d) {
             d.Write("db/base.dba", Lines(Record("Щи", "", "", {" ", ""})));
         },
         {{"db/base.dba", 1, "has no text"}}},
        {"second record of the same title",
         [](auto& d) {
             d.Write("db/base.dba",
                     Lines(Join(Record("Щи", "", "", {"Капуста"}), Record("Щи", "", "", {"Другие"}))));
         },
         {{"db/base.dba", 9, "never read"}}},
        {"header without its list line",
         [](auto& d) {
             auto record = Record("Щи", "", "", {"Капуста"});
             record[4] = "#####-LIST-#####";
             d.Write("db/base.dba", Lines(record));
         },
         {{"db/base.dba", 5, "not #####-LIST-######"}}},
        {"picture mark without a picture",
         [](auto& d) { d.Write("db/base.dba", Lines(Record("Щи", "", "*", {"Капуста"}))); },
         {{"db/base.dba", 4, "picture mark but no picture line"}}},
        {"recipe picture missing",
         [](auto& d) { d.Remove("gif/borsch.gif"); },
         {{"db/Cupi.Dba", 3, "gif/borsch.gif: missing"}}},
        {"recipe picture the decoder refuses",
         [](auto& d) { d.Write("gif/borsch.gif", Fixture("extension-89a.gif")); },
         {{"db/Cupi.Dba", 3,
           "gif/borsch.gif: the picture decoder refuses it (\"Bad data\"), so nothing is shown; "
           "\"snedaria-data fix-gif IN OUT\" rewrites it"}}},
        // Collections and articles.
        {"collection's article file missing",
         [](auto& d) { d.Remove("db/prazd.db"); },
         {{"list.lst", 2, "db/prazd.db: missing"}}},
        {"collection's picture missing, named in Cyrillic",
         [](auto& d) {
             d.Write("list.lst", Lines({"Праздничный стол", "prazd.db", "gif\\праздник.gif"}));
         },
         {{"list.lst", 3, "gif/праздник.gif: missing"}}},
        {"collection that no entry opens",
         [](auto& d) {
             d.Write("list.lst", Lines({"Праздник", "prazd.db", "gif\\prazd.gif"}));
         },
         {{"base.lst", 5, "\"Праздничный стол\" opens nothing"}, {"list.lst", 1, "no entry of base.lst"}}},
        {"collections list saved with LF line ends",
         [](auto& d) { d.Write("list.lst", Cp<"Праздничный стол\nprazd.db\ngif\\prazd.gif\n">()); },
         {{"base.lst", 5, "opens nothing"},
          {"list.lst", 1, "3 lone LF"},
          {"list.lst", 1, "not groups of three"}}},
        {"tips without their file",
         [](auto& d) { d.Remove("db/Secret.db"); },
         {{"db/Secret.db", 0, "missing"}}},
        {"tips with one separator",
         [](auto& d) {
             d.Write("db/Secret.db", Lines({"####", "Совет", "текст"}));
         },
         {{"db/Secret.db", 0, "no tip to show"}, {"db/Secret.db", 3, "does not end with a line ####"}}},
        // Slide films.
        {"film step naming a missing sound",
         [](auto& d) { d.Remove("film/blin2.wav"); },
         {{"inf/film.inf", 9, "film/blin2.wav: missing"}}},
        {"film step picture the decoder refuses",
         [](auto& d) { d.Write("film/blin1.gif", Fixture("not-gif.gif")); },
         {{"inf/film.inf", 4, "Not a GIF file"}}},
        {"film step without end",
         [](auto& d) {
             auto film = kFilm;
             film.erase(film.begin() + 5);
             d.Write("inf/film.inf", Lines(film));
         },
         {{"inf/film.inf", 3, "step 1 of \"Блины\" has no line \"end\" before line 6"}}},
        {"film without steps",
         [](auto& d) {
             d.Write("inf/film.inf", Lines(Join(kFilm, {"Name:", "Пусто"})));
         },
         {{"inf/film.inf", 12, "no steps"}}},
        {"film title standing before its Name: line",
         [](auto& d) { d.Write("inf/film.inf", Lines(Join({"Блины"}, kFilm))); },
         {{"inf/film.inf", 3, "plays from line 1"}, {"inf/film.inf", 3, "no steps"}}},
        {"film catalogue missing",
         [](auto& d) { d.Remove("inf/film.inf"); },
         {{"inf/film.inf", 0, "missing"}}},
        // The bar-code table.
        {"bar-code line beginning with a space",
         [](auto& d) { d.Write("inf/kod.inf", Lines(Join(kBarCodes, {" 47 Плохая"}))); },
         {{"inf/kod.inf", 4, "'' is not a valid integer value"}}},
        {"bar-code prefix with a letter",
         [](auto& d) { d.Write("inf/kod.inf", Lines(Join(kBarCodes, {"4O Россия"}))); },
         {{"inf/kod.inf", 4, "'4O' is not a valid integer value"}}},
        {"bar-code line without a space",
         [](auto& d) { d.Write("inf/kod.inf", Lines(Join(kBarCodes, {"47\tТабуляция"}))); },
         {{"inf/kod.inf", 4, "no space"}}},
        // The text lines themselves.
        {"line of 256 characters",
         [&](auto& d) {
             d.Write("inf/old.tab", Lines({kOldTable[0], longLine}));
         },
         {{"inf/old.tab", 2, "line of 256 characters"}}},
        {"lone LF",
         [](auto& d) { d.Write("inf/old.tab", "a\nb\r\nc\r\n"); },
         {{"inf/old.tab", 1, "1 lone LF"}}},
        {"byte that is not CP1251",
         [](auto& d) { d.Write("inf/crav.tab", Lines({"1 фунт"}) + "ab\x98\r\n"); },
         {{"inf/crav.tab", 2, "byte 0x98 at column 3"}}},
        {"file saved as UTF-8",
         [](auto& d) { d.Write("inf/old.tab", "1 lot\r\n1 фунт\r\n"); },
         {{"inf/old.tab", 2, "UTF-8"}}},
        {"Ctrl-Z inside the file",
         [](auto& d) { d.Write("inf/old.tab", Lines(kOldTable) + "\x1a" + "more\r\n"); },
         {{"inf/old.tab", 3, "the 6 bytes after it are never read"}}},
        {"table of measures missing",
         [](auto& d) { d.Remove("inf/crav.tab"); },
         {{"inf/crav.tab", 0, "missing"}}},
        // What start-up needs.
        {"settings file missing", [](auto& d) { d.Remove("Brosk.ini"); }, {{"Brosk.ini", 0, "missing"}}},
        {"DataRoot without its backslash",
         [](auto& d) {
             d.Write("Brosk.ini", Lines({"1", "1", "0", "data", "c:\\broskar\\"}));
         },
         {{"Brosk.ini", 4, "does not end with \\"}, {"Brosk.ini", 4, "DataRoot is \"data\""}}},
        {"sound cue missing", [](auto& d) { d.Remove("wav/kick.wav"); }, {{"wav/kick.wav", 0, "missing"}}},
        {"tune that is no MIDI file",
         [](auto& d) { d.Write("midi/Tovla3.mid", "RIFF...."); },
         {{"midi/Tovla3.mid", 0, "is not a MIDI tune"}}},
        {"font missing", [](auto& d) { d.Remove("font/ARS.ttf"); }, {{"font/ARS.ttf", 0, "missing"}}},
        {"strip picture missing", [](auto& d) { d.Remove("gif/10.bmp"); }, {{"gif/10.bmp", 0, "missing"}}},
        {"tip picture that is no BMP",
         [](auto& d) { d.Write("gif/5.bmp", Fixture("plain-7x5.gif")); },
         {{"gif/5.bmp", 0, "is not a BMP picture"}}},
        {"collection picture of the help missing",
         [](auto& d) { d.Remove("gif/help.gif"); },
         {{"gif/help.gif", 0, "missing"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder data;
        WriteCleanFolder(data);
        c.change(data);
        ExpectProblems(CheckDataFolder(data.Root()), c.problems);
    }
}

TEST(DataCheckTest, CleanFoldersGiveNoProblems) {
    const Case cases[] = {
        {"as written", [](auto&) {}, {}},
        {"record of 150 lines and its stop line",
         [](auto& d) { d.Write("db/Cupi.Dba", Lines(Record("Борщ", "borsch.gif", "*", Many(150)))); },
         {}},
        {"line of 255 characters",
         [](auto& d) { d.Write("inf/old.tab", Lines({std::string(255, 'x')})); },
         {}},
        {"lines ended by CR alone", [](auto& d) { d.Write("inf/old.tab", Cp<"1 фунт\r1 лот\r">()); }, {}},
        {"Ctrl-Z after the last line",
         [](auto& d) { d.Write("list.lst", d.Read("list.lst") + "\x1a\x1a"); },
         {}},
        {"names in other letter cases",
         [](auto& d) {
             fs::rename(d.Root() / "gif/borsch.gif", d.Root() / "gif/BORSCH.GIF");
             fs::rename(d.Root() / "db", d.Root() / "DB");
         },
         {}},
        {"entry listed in Free.inf and in an index",
         [](auto& d) { d.Write("inf/Hide.inf", Lines({"Супы"})); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder data;
        WriteCleanFolder(data);
        c.change(data);
        const DataCheckReport report = CheckDataFolder(data.Root());
        ExpectProblems(report, {});
        EXPECT_GT(report.filesChecked, 50);
    }
}

TEST(DataCheckTest, CurrentFolderIsKeptAndAFolderThatIsNoneThrows) {
    DataFolder data;
    WriteCleanFolder(data);
    fs::create_directories(data.Root() / "elsewhere");
    fs::current_path(data.Root() / "elsewhere");
    CheckDataFolder(data.Root());
    EXPECT_EQ(fs::current_path(), data.Root() / "elsewhere");
    EXPECT_THROW(CheckDataFolder(data.Root() / "none"), fs::filesystem_error);
    EXPECT_EQ(fs::current_path(), data.Root() / "elsewhere");
}

// The clean folder has ingred.tab and lacks the other files the layout marks optional.
const std::vector<std::string> kCleanFolderNotes = {
    "db/Hide.Dba:0: note: missing, which the program allows: the recipe display, printing, the shopping "
    "list; the search, which passes over it when the folder lacks it",
    "db/Salaty.Dba:0: note: missing, which the program allows: the recipe display, printing, the shopping "
    "list; the search, which passes over it when the folder lacks it",
    "db/Zakuski.Dba:0: note: missing, which the program allows: the recipe display, printing, the shopping "
    "list; the search, which passes over it when the folder lacks it",
    "inf/kitchen.tab:0: note: missing, which the program allows: the shopping list's buying units; without "
    "it amounts are bought as written",
    "inf/shop.tab:0: note: missing, which the program allows: the shopping list; without it every product "
    "stands under \"Прочее\"",
};

std::string NoteLines() {
    std::string out;
    for (const std::string& note : kCleanFolderNotes)
        out += note + "\n";
    return out;
}

std::vector<std::string> Notes(const DataCheckReport& report) {
    std::vector<std::string> out;
    for (const auto& note : report.notes)
        out.push_back(FormatProblem({note.file, note.line, "note: " + note.text}));
    return out;
}

// Every file of the layout table is looked for: a required one missing is a problem, an optional
// one a note, each said once.
TEST(DataCheckTest, EveryMissingFileOfTheLayoutIsAProblemOrANote) {
    DataFolder data;
    WriteCleanFolder(data);
    const DataCheckReport clean = CheckDataFolder(data.Root());
    ExpectProblems(clean, {});
    EXPECT_EQ(Notes(clean), kCleanFolderNotes);

    // The ingredient search does without its word forms: a note too, in the order of the files.
    data.Remove("inf/ingred.tab");
    std::vector<std::string> notes = kCleanFolderNotes;
    notes.insert(notes.end() - 2,
                 "inf/ingred.tab:0: note: missing, which the program allows: the search by "
                 "ingredients; without it each item is looked for by its cut at a word start");
    const DataCheckReport withoutForms = CheckDataFolder(data.Root());
    ExpectProblems(withoutForms, {});
    EXPECT_EQ(Notes(withoutForms), notes);

    // Every required file of the table, removed one at a time, is a problem at the file itself.
    int required = 0;
    for (const auto& file : snedaria::layout::DataFiles()) {
        if (file.presence != snedaria::layout::Presence::Required ||
            file.base == snedaria::layout::Base::WorkDir)
            continue;
        std::string name = file.name;
        std::replace(name.begin(), name.end(), '\\', '/');
        if (!data.Exists(name))
            continue; // a file the settings place elsewhere
        ++required;
        SCOPED_TRACE(name);
        const std::string bytes = data.Read(name);
        data.Remove(name);
        const DataCheckReport report = CheckDataFolder(data.Root());
        data.Write(name, bytes);
        // Said once: at the file, or where a line of the data names it.
        EXPECT_EQ(std::count_if(report.problems.begin(), report.problems.end(),
                                [&](const auto& p) {
                                    return (p.file == name && p.line == 0 && p.text.starts_with("missing")) ||
                                           p.text.find(name + ": missing") != std::string::npos;
                                }),
                  1);
        EXPECT_EQ(Notes(report), notes);
    }
    EXPECT_GT(required, 50);
}

// --- The command, run as the data authors run it.

using testing_support::ShellQuote;
using testing_support::ToolRun;

ToolRun RunTool(const std::string& arguments) {
    return testing_support::RunDataTool(arguments, testing_support::ToolErrors::Apart);
}

TEST(DataCheckCommandTest, PrintsOneLineAProblemThenTheSummary) {
    DataFolder data;
    WriteCleanFolder(data);
    const std::string folder = ShellQuote(data.Root().string());

    // The folder lacks only files a folder may lack: a note each, and no problem.
    const ToolRun clean = RunTool("check " + folder);
    EXPECT_EQ(clean.status, 0) << clean.out << clean.err;
    EXPECT_EQ(clean.out, NoteLines() + FormatSummary(CheckDataFolder(data.Root())) + "\n");
    EXPECT_NE(clean.out.find("\nno problems; "), std::string::npos) << clean.out;
    EXPECT_EQ(clean.err, "");

    data.Remove("gif/borsch.gif");
    data.Write("inf/kod.inf", Lines(Join(kBarCodes, {" 47 Плохая"})));
    const ToolRun broken = RunTool("check " + folder);
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.out, "db/Cupi.Dba:3: gif/borsch.gif: missing\n"
                          "inf/kod.inf:4: the lookup of every code of two digits or more stops here with "
                          "'' is not a valid integer value\n" +
                              NoteLines() + "2 problems in 2 files; " +
                              std::to_string(CheckDataFolder(data.Root()).filesChecked) + " files checked\n");
    // The folder may be given relative to the current folder, as a shell user gives it.
    const ToolRun relative = RunTool("check .");
    EXPECT_EQ(relative.out, broken.out);
    EXPECT_EQ(relative.status, 1);
}

// A title's control characters are shown as escapes: a problem quotes the title as the data has it.
TEST(DataCheckCommandTest, ATitleWithAnEscapeSequenceIsPrintedEscaped) {
    DataFolder data;
    WriteCleanFolder(data);
    data.Write("db/base.dba",
               Lines(Join(Record("Щи", "", " ", {"На 6 порций:", "Капуста", "Время: всего 1 ч"}),
                          Record("Уха\x1b]0;взлом\x07", "", " ", {}))));
    const ToolRun run = RunTool("check " + ShellQuote(data.Root().string()));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\x07'), std::string::npos) << run.out;
    EXPECT_EQ(run.out.rfind("db/base.dba:10: \"Уха\\x1b]0;взлом\\x07\" has no text", 0), 0u) << run.out;
}

TEST(DataCheckCommandTest, WrongCallsExitTwo) {
    DataFolder data;
    data.Write("file.txt", "x");
    for (const std::string& arguments : {std::string("check"), std::string("check a b"),
                                         "check " + ShellQuote((data.Root() / "none").string()),
                                         "check " + ShellQuote((data.Root() / "file.txt").string())}) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_NE(run.err.find("check [--editorial] DATADIR"), std::string::npos)
            << arguments << ": " << run.err;
    }
}

} // namespace
