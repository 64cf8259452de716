#pragma once
// Sound files for the media player tests, written as bytes so that the tests need no data folder,
// and a scratch folder that the tests make current, because the windows name sounds relative to it
// ("wav\kick.wav" with an empty DataRoot).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace mediatest {

inline void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

inline void PutBe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// A 16-bit mono PCM WAV of a sine at half of full scale.
inline std::string SineWav(double seconds, double hertz = 440.0, int rate = 22050) {
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string out = "RIFF";
    PutLe(out, 36 + frames * 2, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, 1, 2); // mono
    PutLe(out, rate, 4);
    PutLe(out, rate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double v = 0.5 * std::sin(2 * std::numbers::pi * hertz * i / rate);
        PutLe(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v * 32767)), 2);
    }
    return out;
}

// A format-0 MIDI file: two quarter-second piano notes at the default 120 beats a minute.
inline std::string TwoNoteMidi() {
    std::string track;
    const unsigned char events[] = {
        0x00, 0xC0, 0x00,       // piano
        0x00, 0x90, 60,   100,  // C on
        48,   0x80, 60,   64,   // C off after 48 of 96 ticks a beat
        0x00, 0x90, 64,   100,  // E on
        48,   0x80, 64,   64,   // E off
        0x00, 0xFF, 0x2F, 0x00, // end of track
    };
    track.append(reinterpret_cast<const char*>(events), sizeof events);
    std::string out = "MThd";
    PutBe(out, 6, 4);
    PutBe(out, 0, 2);  // format 0
    PutBe(out, 1, 2);  // one track
    PutBe(out, 96, 2); // ticks a beat
    out += "MTrk";
    PutBe(out, static_cast<std::uint32_t>(track.size()), 4);
    return out + track;
}

// A fresh folder made current for the life of the object, with the previous one restored after.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "snedaria-sound-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) {
            ADD_FAILURE() << "cannot make a scratch folder";
        }
        root_ = tmpl;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(root_);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Writes `bytes` at `relative` (a path of this file system, "wav/tone.wav").
    void Write(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

// Polls `done` every 10 ms until it holds or `timeout` runs out; returns the time it took, or
// nothing on timeout.
inline std::optional<std::chrono::milliseconds> WaitFor(const std::function<bool()>& done,
                                                        std::chrono::milliseconds timeout) {
    const auto start = std::chrono::steady_clock::now();
    while (true) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        if (done()) {
            return elapsed;
        }
        if (elapsed > timeout) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace mediatest
