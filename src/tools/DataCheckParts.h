#pragma once
// The parts of the data check, one file a concern: the reading and reporting of files and the
// checks of pictures and sounds (DataCheckFiles.cpp), the recipes, collections and articles
// (DataCheckRecipes.cpp), the slide films (DataCheckFilms.cpp), and the settings, start-up media and
// bar-code table with the run in order (DataCheck.cpp). They share one Checker, which holds what has
// been read and found.
#include "core/Paths.h"
#include "films/FilmCatalogue.h"
#include "library/ContentsList.h"
#include "tools/DataCheck.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace snedaria::tools::check {

// Where a file is named: the problem with the file is reported there. An empty file means the
// program itself names it, and the problem is reported at the file, line 0.
struct Ref {
    std::string file; // a name as the windows build it
    int line = 0;
};

enum class FileKind { Bmp, Wav, Midi, Font };

std::string U8(const std::string& cp1251);
std::string Quoted(const std::string& cp1251); // in double quotes, UTF-8

class Checker {
public:
    DataCheckReport Run();

    // --- Reporting (DataCheckFiles.cpp).
    static std::string Display(const std::string& name) { return ResolvePath(name).generic_string(); }
    void AddAt(const std::string& name, int line, std::string text);
    // A problem with a file that `ref` names: reported where it is named, or at the file itself.
    void AddFor(const std::string& name, const Ref& ref, const std::string& text);
    // Reports a missing file; true when it exists.
    bool Present(const std::string& name, const Ref& ref, const std::string& why);

    // --- Text files, each read once (DataCheckFiles.cpp).
    const std::vector<std::string>* Text(const std::string& name);
    const std::vector<std::string>* Required(const std::string& name, const std::string& why);
    void ScanBytes(const std::string& name, const std::string& bytes);
    bool Inside(const std::string& relative, const std::string& file, int line);

    // --- Pictures and other media (DataCheckFiles.cpp).
    void CheckPicture(const std::string& name, const Ref& ref, const std::string& why);
    void CheckMedia(const std::string& name, const Ref& ref, FileKind kind, const std::string& why);

    // --- Settings, start-up and the bar-code table (DataCheck.cpp).
    void CheckSettings();
    void CheckStartupMedia();
    void CheckBarCodes();
    // Every file of the layout table that the folder lacks and no check above has reported.
    void CheckLayoutFiles();

    // --- Contents, collections, indexes, databases and articles (DataCheckRecipes.cpp).
    std::vector<ContentsEntry> CheckContentsList();
    bool CheckLookupFiles();
    void CheckContentsEntries(const std::vector<ContentsEntry>& entries, bool lookupsPresent);
    void CheckCollectionsList(const std::vector<ContentsEntry>& entries);
    void CheckDatabase(const std::string& name);
    void CheckArticleFile(const std::string& name, const Ref& ref, const std::string& why);
    void CheckTips();

    // --- Slide films (DataCheckFilms.cpp).
    void CheckFilms();
    void CheckFilmFileLine(const std::string& line, int at);
    void CheckStepEnd(const std::vector<std::string>& lines, const FilmStep& step, const std::string& title,
                      int number);

    std::vector<DataProblem> problems_;
    std::vector<DataProblem> notes_;
    std::set<std::string> reportedMissing_; // files already reported missing, as Display names them
    std::set<std::string> seen_;
    std::set<std::string> checkedArticles_;
    std::map<std::string, std::optional<std::vector<std::string>>> texts_;
    std::map<std::string, std::string> decoded_;    // picture -> the decoder's message, empty when it decodes
    std::map<std::string, std::string> readErrors_; // text file -> why it could not be read
};

} // namespace snedaria::tools::check
