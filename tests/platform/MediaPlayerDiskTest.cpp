// What the player sends to the audio device, read back as samples: SDL's "disk" driver writes the
// mixed output to a file in real time. The driver is chosen at the first open of a process, so these
// cases live in a binary of their own, and the driver-failure case runs in a child process.
#include "MediaPlayerTestFiles.h"
#include "platform/MediaPlayer.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace std::chrono_literals;
using mediatest::WaitFor;

// The device's output: 44100 frames a second of two 16-bit samples.
constexpr std::uintmax_t kBytesPerSecond = 44100 * 2 * 2;

std::uintmax_t SizeOf(const std::filesystem::path& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

// The largest magnitude of the 16-bit samples in bytes [from, to), whole frames only.
int Peak(const std::string& bytes, std::uintmax_t from, std::uintmax_t to) {
    from = from / 4 * 4;
    to = std::min<std::uintmax_t>(to, bytes.size()) / 4 * 4;
    int peak = 0;
    for (std::uintmax_t i = from; i + 1 < to; i += 2) {
        std::int16_t sample;
        std::memcpy(&sample, bytes.data() + i, sizeof sample);
        peak = std::max(peak, std::abs(int(sample)));
    }
    return peak;
}

// A cue that plays to its end, a long cue closed early, and a tune, with silence between them.
TEST(MediaPlayerDiskTest, CuesAndATuneReachTheOutputAsSamples) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the driver must be named before the first open";
    mediatest::ScratchFolder folder;
    folder.Write("wav/tone.wav", mediatest::SineWav(0.5));
    folder.Write("wav/long.wav", mediatest::SineWav(5.0, 660.0));
    folder.Write("midi/tovla1.mid", mediatest::TwoNoteMidi());
    const std::filesystem::path output = folder.Root() / "output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    // Half a second of output, long against what the driver and the file still buffer.
    const auto halfASecondMore = [&] {
        const std::uintmax_t from = SizeOf(output);
        EXPECT_TRUE(WaitFor([&] { return SizeOf(output) >= from + kBytesPerSecond / 2; }, 5s));
        return SizeOf(output);
    };

    TMediaPlayer cue;
    cue.SetFileName("WAV\\Tone.WAV");
    cue.Open();
    ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
    cue.Play();
    ASSERT_TRUE(WaitFor([&] { return cue.Mode() == TMPModes::Stopped; }, 5s));
    const std::uintmax_t toneEnd = SizeOf(output);

    const std::uintmax_t longStart = halfASecondMore();
    cue.SetFileName("wav\\Long.wav");
    cue.Open();
    cue.Play();
    ASSERT_TRUE(WaitFor([&] { return SizeOf(output) >= longStart + kBytesPerSecond / 4; }, 5s));
    cue.Close(); // the film's "Прервать": the rest of the five seconds must not sound
    const std::uintmax_t longClosed = SizeOf(output);

    const std::uintmax_t tuneStart = halfASecondMore();
    TMediaPlayer music;
    music.SetFileName("Midi\\Tovla1.MID");
    music.Open();
    music.Play();
    ASSERT_TRUE(WaitFor([&] { return music.Mode() == TMPModes::Stopped; }, 15s));

    TMediaPlayer::ShutDownAudio(); // closes the output file, so that all of it is on disk
    std::ifstream in(output, std::ios::binary);
    const std::string samples{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(samples.size(), tuneStart + kBytesPerSecond);

    // The last of a sound can still sit in the driver's buffer and the file's when the size is read.
    constexpr std::uintmax_t kBuffered = 32768;
    EXPECT_GT(Peak(samples, 0, toneEnd), 8000) << "the cue is a sine at half of full scale";
    EXPECT_EQ(Peak(samples, toneEnd + kBuffered, longStart), 0) << "silence after the cue's end";
    EXPECT_GT(Peak(samples, longStart, longClosed), 8000) << "the long cue";
    EXPECT_EQ(Peak(samples, longClosed + kBuffered, tuneStart), 0) << "silence after the close";
    EXPECT_GT(Peak(samples, tuneStart, samples.size()), 1000) << "the tune's two notes";
}

// The child's exit code: 0 when a cue opened and played through a driver that cannot open.
int PlayACueWithABrokenDriver() {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    mediatest::ScratchFolder folder;
    folder.Write("wav/tone.wav", mediatest::SineWav(0.3));
    TMediaPlayer cue;
    cue.SetFileName("wav\\tone.wav");
    try {
        cue.Open();
        cue.Play();
    } catch (const MciError& e) {
        std::fprintf(stderr, "the cue failed: %s\n", e.what());
        return 1;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "dummy") != 0) {
        std::fprintf(stderr, "playing on driver %s\n", driver ? driver : "(none)");
        return 2;
    }
    if (cue.Mode() != TMPModes::Playing || !WaitFor([&] { return cue.Mode() == TMPModes::Stopped; }, 5s)) {
        std::fprintf(stderr, "the cue did not play and end\n");
        return 3;
    }
    return 0;
}

TEST(MediaPlayerDiskTest, PlaysIntoSilenceWhenTheAudioOutputCannotOpen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, whatever ran before here
    EXPECT_EXIT(std::exit(PlayACueWithABrokenDriver()), ::testing::ExitedWithCode(0), "");
}

} // namespace
