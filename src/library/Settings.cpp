#include "library/Settings.h"

#include "core/Errors.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Text.h"
#include "core/TextLines.h"
#include "library/ArticleFiles.h"
#include "library/DataLayout.h"

#include <filesystem>

namespace snedaria {

void ApplySettings(AppState& state, const std::vector<std::string>& lines) {
    auto line = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    state.MusicOn = line(0) != "0";
    state.VoiceOn = line(1) != "0";
    state.DataRoot = line(3);
    state.WorkDir = line(4);
}

SettingsFindings LocateAndReadSettings(AppState& state) {
    SettingsFindings findings;
    state.WorkDir = kUserWorkDir;
    std::vector<std::string> lines;
    try {
        LineReader reader(state.WorkDir + layout::kSettingsFile);
        for (int i = 0; i < 5; ++i)
            lines.push_back(reader.ReadLine());
        ApplySettings(state, lines);
    } catch (const IoError&) {
        state.WorkDir.clear();
        lines.clear();
        LineReader reader(layout::kSettingsFile);
        for (int i = 0; i < 5; ++i)
            lines.push_back(reader.ReadLine());
        ApplySettings(state, lines);
        findings.fromDataFolder = true;
        const std::string workDir = DataFolderWorkDir(state.WorkDir);
        if (workDir != state.WorkDir) {
            findings.workDirReplaced = true;
            findings.namedWorkDir = state.WorkDir;
            state.WorkDir = workDir;
        }
        const std::string dataRoot = DataFolderDataRoot(state.DataRoot);
        if (dataRoot != state.DataRoot) {
            findings.dataRootIgnored = true;
            findings.namedDataRoot = state.DataRoot;
            state.DataRoot = dataRoot;
        }
    }
    if (!state.WorkDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(ResolvePath(state.WorkDir), ec);
    }
    return findings;
}

std::string DataFolderWorkDir(const std::string& workDir) {
    const bool onDrive = workDir.size() >= 2 && workDir[1] == ':' && IsLatinLetter(workDir[0]);
    if (!onDrive)
        return kUserWorkDir;
    // "c:\..\.." would climb out of the drive's folder; the drive's own root is its top.
    const std::size_t rest = workDir.find_first_not_of("\\/", 2);
    return rest == std::string::npos || StaysInside(workDir.substr(rest)) ? workDir
                                                                          : std::string(kUserWorkDir);
}

std::string DataFolderDataRoot(const std::string& dataRoot) {
    return StaysInside(dataRoot) ? dataRoot : std::string();
}

int CountSeparators(const std::string& name) {
    LineReader reader(name);
    int count = 0;
    while (!reader.Eof())
        if (reader.ReadLine() == kSeparator)
            ++count;
    return count;
}

std::string ChooseTune(const std::string& dataRoot) {
    return dataRoot + layout::TuneName(RandomBetween(1, layout::kTuneCount));
}

} // namespace snedaria
