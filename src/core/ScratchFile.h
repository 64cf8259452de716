#pragma once
// The short-lived file "temp.###" in the working folder that lists and memos are loaded from: it
// is created empty, the wanted lines are copied into it, it is read back, and it is erased. A
// scratch file that cannot be created or read fails the operation with the standard I/O error; one
// that cannot be erased is left behind (the next use empties it).
#include "core/TextLines.h"

#include <string>
#include <vector>

namespace snedaria {

class ScratchFile {
public:
    explicit ScratchFile(std::string name);
    void WriteLine(const std::string& line) { writer_.WriteLine(line); }
    void WriteLines(const std::vector<std::string>& lines);
    // Closes the file, reads its lines back and erases it.
    std::vector<std::string> LoadAndErase();

private:
    std::string name_;
    LineWriter writer_;
};

// The lines after their way through the scratch file `name`.
std::vector<std::string> ThroughScratchFile(const std::string& name, const std::vector<std::string>& lines);

} // namespace snedaria
