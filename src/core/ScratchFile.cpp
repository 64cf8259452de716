#include "core/ScratchFile.h"

#include "core/Errors.h"
#include "core/FileIo.h"

namespace snedaria {

ScratchFile::ScratchFile(std::string name) : name_(std::move(name)), writer_(name_) {}

void ScratchFile::WriteLines(const std::vector<std::string>& lines) {
    for (const auto& line : lines)
        writer_.WriteLine(line);
}

std::vector<std::string> ScratchFile::LoadAndErase() {
    writer_.Close();
    std::vector<std::string> lines = ReadAllLines(name_);
    try {
        EraseFile(name_);
    } catch (const IoError&) {
    }
    return lines;
}

std::vector<std::string> ThroughScratchFile(const std::string& name, const std::vector<std::string>& lines) {
    ScratchFile scratch(name);
    scratch.WriteLines(lines);
    return scratch.LoadAndErase();
}

} // namespace snedaria
