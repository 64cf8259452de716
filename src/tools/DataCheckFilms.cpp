// The check of the slide-film catalogue and the files of its steps.
#include "core/Errors.h"
#include "core/Paths.h"
#include "films/FilmCatalogue.h"
#include "tools/DataCheckParts.h"

#include <unordered_map>
#include <unordered_set>

namespace snedaria::tools::check {

// The film steps as the player reaches them (FindFilmStep), found in one walk: a film's steps are
// the "Step" lines from its part up to the next "Name:", and a step's lines run to the next "end"
// whatever stands between. Steps without "end" share their lines up to the same "end", so each
// file line is checked once, however many steps reach it.
void Checker::CheckFilms() {
    const std::string catalogue = kFilmCatalogue;
    const auto* found =
        Required(catalogue, "start-up reports \"File not found\" when it prepares the film window");
    if (!found)
        return;
    const std::vector<std::string>& lines = *found;
    const std::size_t n = lines.size();
    std::unordered_map<std::string, int> firstLine; // text -> its first line, from 1
    for (std::size_t i = n; i-- > 0;)
        firstLine[lines[i]] = static_cast<int>(i + 1);
    std::vector<std::size_t> nextEnd(n + 1, n); // index of the first "end" at or after i
    for (std::size_t i = n; i-- > 0;)
        nextEnd[i] = lines[i] == kFilmEndLine ? i : nextEnd[i + 1];
    std::unordered_map<std::size_t, std::size_t> checkedFrom; // an "end" -> the first line checked before it
    std::unordered_set<int> partsDone;

    for (const FilmTitle& film : FilmTitles(lines)) {
        if (film.line > static_cast<int>(n)) {
            AddAt(catalogue, film.line - 1, "\"Name:\" is the last line: the catalogue lists an empty title");
            continue;
        }
        const int part = firstLine.at(film.title);
        if (part != film.line)
            AddAt(catalogue, film.line,
                  "the film " + Quoted(film.title) + " plays from line " + std::to_string(part) +
                      ", the first line of the file with that text");
        if (!partsDone.insert(part).second)
            continue; // the same part: its steps are checked already
        int number = 0;
        for (std::size_t i = static_cast<std::size_t>(part); i < n && lines[i] != kFilmNameLine; ++i) {
            if (lines[i] != kFilmStepLine)
                continue;
            ++number;
            FilmStep step;
            step.line = static_cast<int>(i + 1);
            CheckStepEnd(lines, step, film.title, number);
            const std::size_t end = nextEnd[i + 1];
            auto [at, fresh] = checkedFrom.emplace(end, i + 1);
            const std::size_t stop = fresh ? end : at->second;
            for (std::size_t j = i + 1; j < stop; ++j)
                CheckFilmFileLine(lines[j], static_cast<int>(j + 1));
            at->second = std::min(at->second, i + 1);
        }
        if (number == 0)
            AddAt(catalogue, film.line, "the film " + Quoted(film.title) + " has no steps: it ends at once");
    }
}

void Checker::CheckFilmFileLine(const std::string& line, int at) {
    const bool picture = line.find("gif") != std::string::npos;
    const bool sound = line.find("wav") != std::string::npos;
    if (!picture && !sound)
        return;
    std::string name;
    try {
        name = FilmFilePath("", line);
    } catch (const DataNameError&) {
        Inside(std::string(kFilmFolder) + line, kFilmCatalogue, at);
        return;
    }
    if (picture)
        CheckPicture(name, {kFilmCatalogue, at}, "");
    if (sound)
        CheckMedia(name, {kFilmCatalogue, at}, FileKind::Wav, "");
}

// A step reads its lines up to "end": without it, the next step's files become this step's too.
void Checker::CheckStepEnd(const std::vector<std::string>& lines, const FilmStep& step,
                           const std::string& title, int number) {
    for (std::size_t j = static_cast<std::size_t>(step.line); j < lines.size(); ++j) {
        if (lines[j] == kFilmEndLine)
            return;
        if (lines[j] == kFilmStepLine || lines[j] == kFilmNameLine) {
            AddAt(kFilmCatalogue, step.line,
                  "step " + std::to_string(number) + " of " + Quoted(title) +
                      " has no line \"end\" before line " + std::to_string(j + 1) +
                      ", so the lines after it belong to the step");
            return;
        }
    }
    AddAt(kFilmCatalogue, step.line,
          "step " + std::to_string(number) + " of " + Quoted(title) + " has no line \"end\"");
}

} // namespace snedaria::tools::check
