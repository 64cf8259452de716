// The settings file: five lines applied to the shared state; nothing after them counts.
#include "FuzzSupport.h"
#include "app/Settings.h"
#include "core/TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria;
    const auto lines = SplitLines(fuzzing::Bytes(data, size));
    AppState state;
    ApplySettings(state, lines);
    auto line = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    fuzzing::Expect(state.MusicOn == (line(0) != "0") && state.VoiceOn == (line(1) != "0"));
    fuzzing::Expect(state.DataRoot == line(3));
    return 0;
}
