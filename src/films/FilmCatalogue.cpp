#include "films/FilmCatalogue.h"

#include "core/TextLines.h"

namespace snedaria {

std::vector<FilmTitle> FilmTitles(const std::vector<std::string>& lines) {
    std::vector<FilmTitle> titles;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != kFilmNameLine)
            continue;
        // A "Name:" on the last line reads an empty title, as reading past the end gives empty lines.
        const std::size_t next = i + 1;
        titles.push_back({static_cast<int>(next + 1), next < lines.size() ? lines[next] : std::string()});
        i = next; // the title line is not looked at as a "Name:" line itself
    }
    return titles;
}

int FilmPartLine(const std::vector<std::string>& lines, const std::string& title) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == title)
            return static_cast<int>(i + 1);
    return 0;
}

std::optional<FilmStep> FindFilmStep(const std::vector<std::string>& lines, const std::string& title,
                                     int number) {
    const int partLine = FilmPartLine(lines, title);
    if (number <= 0 || partLine == 0)
        return std::nullopt;
    int count = 0;
    for (std::size_t i = static_cast<std::size_t>(partLine); i < lines.size(); ++i) {
        if (lines[i] == kFilmNameLine)
            return std::nullopt;
        if (lines[i] != kFilmStepLine || ++count < number)
            continue;
        FilmStep step;
        step.line = static_cast<int>(i + 1);
        for (std::size_t j = i + 1; j < lines.size() && lines[j] != kFilmEndLine; ++j) {
            const std::string& line = lines[j];
            if (line.find("gif") != std::string::npos)
                step.pictures.push_back({static_cast<int>(j + 1), line});
            if (line.find("wav") != std::string::npos)
                step.sounds.push_back({static_cast<int>(j + 1), line});
        }
        return step;
    }
    return std::nullopt;
}

std::vector<FilmStep> FilmSteps(const std::vector<std::string>& lines, const std::string& title) {
    std::vector<FilmStep> steps;
    // Each step is looked for from the film's start, as the player does, so that a "Name:" or "Step"
    // line inside an unfinished step counts exactly as it does there.
    while (auto step = FindFilmStep(lines, title, static_cast<int>(steps.size()) + 1))
        steps.push_back(std::move(*step));
    return steps;
}

std::vector<std::string> ReadFilmCatalogue(const std::string& dataRoot) {
    return ReadAllLines(dataRoot + kFilmCatalogue);
}

} // namespace snedaria
