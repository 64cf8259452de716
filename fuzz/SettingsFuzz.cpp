// The settings file: five lines applied to the shared state; nothing after them counts. A data
// folder's file may only choose a working folder on a drive letter; any other is replaced.
#include "FuzzSupport.h"
#include "core/TextLines.h"
#include "library/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria;
    const auto lines = SplitLines(fuzzing::Bytes(data, size));
    AppState state;
    ApplySettings(state, lines);
    auto line = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    fuzzing::Expect(state.MusicOn == (line(0) != "0") && state.VoiceOn == (line(1) != "0"));
    fuzzing::Expect(state.DataRoot == line(3));
    const std::string work = DataFolderWorkDir(state.WorkDir);
    fuzzing::Expect(work == kUserWorkDir || (work == state.WorkDir && work.size() >= 2 && work[1] == ':'));
    return 0;
}
