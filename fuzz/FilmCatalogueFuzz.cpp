// The slide-film catalogue: titles, each film's part and the steps the player reaches; every file
// line of a step stands after its "Step" line.
#include "FuzzSupport.h"
#include "core/TextLines.h"
#include "films/FilmCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria;
    const auto& folder = fuzzing::Folder::Get();
    folder.Write("inf/film.inf", fuzzing::Bytes(data, size));
    const auto lines = ReadFilmCatalogue(folder.DataRoot());
    for (const FilmTitle& film : FilmTitles(lines)) {
        if (film.line > static_cast<int>(lines.size()))
            continue; // "Name:" on the last line: an empty title that no line holds
        const int part = FilmPartLine(lines, film.title);
        fuzzing::Expect(part >= 1 && part <= film.line);
        for (const FilmStep& step : FilmSteps(lines, film.title)) {
            fuzzing::Expect(step.line > part);
            for (const auto& picture : step.pictures)
                fuzzing::Expect(picture.line > step.line && picture.name.find("gif") != std::string::npos);
            for (const auto& sound : step.sounds)
                fuzzing::Expect(sound.line > step.line && sound.name.find("wav") != std::string::npos);
        }
    }
    return 0;
}
