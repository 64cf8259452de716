#pragma once
// The slide-film catalogue inf\film.inf: the films, their steps, and each step's picture and sound.
//     Name:               the line after it is a film's title, as the catalogue lists it
//     Как печь блины      the title; the film's part of the file starts at the first line equal to it
//     Step                begins the next step of that film (the first step is 1)
//     blin1.gif           a line containing "gif": the step's picture, in the folder "film"
//     blin1.wav           a line containing "wav": the step's sound, in the folder "film"
//     end                 ends the step
// The tests for "gif" and "wav" look for the small letters anywhere in the line, so one line can name
// both; other lines are ignored. A film's part runs from its title line to the next "Name:" line or
// the end of the file. Line numbers below count from 1, as the reader gives the lines.
#include "core/Paths.h"
#include "library/DataLayout.h"

#include <optional>
#include <string>
#include <vector>

namespace snedaria {

inline constexpr const char* kFilmCatalogue = layout::kFilmCatalogue;
inline constexpr const char* kFilmFolder = layout::kFilmFolder;
inline constexpr const char* kFilmNameLine = "Name:";
inline constexpr const char* kFilmStepLine = "Step";
inline constexpr const char* kFilmEndLine = "end";

// A file name line of a step: the whole line is the name inside the folder film\.
struct FilmFileLine {
    int line = 0;
    std::string name;
};

struct FilmStep {
    int line = 0;                       // the "Step" line
    std::vector<FilmFileLine> pictures; // every picture line in order; each is loaded, the last stays
    std::vector<FilmFileLine> sounds;   // every sound line in order; the last one is played

    // The picture shown and the sound played: the last of each, empty when the step names none (the
    // player then plays the sound it was given before).
    std::string Picture() const { return pictures.empty() ? std::string() : pictures.back().name; }
    std::string Sound() const { return sounds.empty() ? std::string() : sounds.back().name; }
};

// The titles the catalogue lists, in file order: the line after every "Name:" line.
struct FilmTitle {
    int line = 0; // the title's own line (the line after "Name:")
    std::string title;
};
std::vector<FilmTitle> FilmTitles(const std::vector<std::string>& lines);

// The line where the player finds the film's part: the first line of the whole file equal to the
// title, whether or not a "Name:" line stands before it; 0 when no line is.
int FilmPartLine(const std::vector<std::string>& lines, const std::string& title);

// The step `number` of the film as the player loads it: from the film's part, "Step" lines are
// counted until the count reaches the number; the step's lines then run to "end" or the end of the
// file. Counting stops at the first "Name:" line after the title. Nothing when the number is 0 or
// less, beyond the film's last step, or the title stands nowhere in the file.
std::optional<FilmStep> FindFilmStep(const std::vector<std::string>& lines, const std::string& title,
                                     int number);

// Every step the player can reach in the film, from step 1 on until a step is not found.
std::vector<FilmStep> FilmSteps(const std::vector<std::string>& lines, const std::string& title);

// The lines of dataRoot + "inf\film.inf" (IoError when it cannot be read).
std::vector<std::string> ReadFilmCatalogue(const std::string& dataRoot);

// The name of a step's file as the player opens it: dataRoot + "film\" + the line. DataNameError
// when the line leads outside the data folder.
inline std::string FilmFilePath(const std::string& dataRoot, const std::string& name) {
    return DataFileName(dataRoot, kFilmFolder + name, dataRoot + kFilmCatalogue);
}

} // namespace snedaria
