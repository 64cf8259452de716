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
constexpr int kRate = 44100;
constexpr std::uintmax_t kBytesPerFrame = 2 * 2;
constexpr std::uintmax_t kBytesPerSecond = kRate * kBytesPerFrame;

std::uintmax_t SizeOf(const std::filesystem::path& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

// What sounds in bytes [from, to) of the output, whole frames only, left channel.
struct Sound {
    int peak = 0;             // largest magnitude of any sample, both channels
    std::uintmax_t first = 0; // first and last frame with a sample other than 0
    std::uintmax_t last = 0;
    int upwardCrossings = 0; // a negative sample followed by one at or above 0, between them

    double Seconds() const { return peak == 0 ? 0.0 : double(last - first + 1) / kRate; }
    double Hertz() const { return peak == 0 ? 0.0 : upwardCrossings / Seconds(); }
};

Sound Measure(const std::string& bytes, std::uintmax_t from, std::uintmax_t to) {
    from = from / kBytesPerFrame;
    to = std::min<std::uintmax_t>(to, bytes.size()) / kBytesPerFrame;
    Sound sound;
    std::int16_t previous = 0;
    for (std::uintmax_t frame = from; frame < to; ++frame) {
        std::int16_t left;
        std::int16_t right;
        std::memcpy(&left, bytes.data() + frame * kBytesPerFrame, sizeof left);
        std::memcpy(&right, bytes.data() + frame * kBytesPerFrame + 2, sizeof right);
        const int loudest = std::max(std::abs(int(left)), std::abs(int(right)));
        if (loudest != 0) {
            if (sound.peak == 0)
                sound.first = frame;
            sound.last = frame;
        }
        sound.peak = std::max(sound.peak, loudest);
        if (previous < 0 && left >= 0)
            ++sound.upwardCrossings;
        previous = left;
    }
    return sound;
}

// A cue that plays to its end, a long cue closed early, and a tune, with silence between them; each
// is measured where it fell in the output: how loud, how long and (for the sines) at what pitch.
TEST(MediaPlayerDiskTest, CuesAndATuneReachTheOutputAsSamples) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the driver must be named before the first open";
    mediatest::ScratchFolder folder;
    folder.Write("wav/tone.wav", mediatest::SineWav(0.5, 440.0));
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
    // What is on disk before Play was mixed before it, so it must be silent: opening plays nothing.
    const std::uintmax_t toneStart = halfASecondMore();
    cue.Play();
    EXPECT_EQ(cue.Mode(), TMPModes::Playing);
    const auto toneTook = WaitFor([&] { return cue.Mode() == TMPModes::Stopped; }, 5s);
    ASSERT_TRUE(toneTook) << "the cue never ended";
    EXPECT_GE(*toneTook, 400ms) << "the half-second cue ended early";

    const std::uintmax_t longStart = halfASecondMore();
    cue.SetFileName("wav\\Long.wav");
    cue.Open();
    cue.Play();
    EXPECT_EQ(cue.Mode(), TMPModes::Playing);
    ASSERT_TRUE(WaitFor([&] { return SizeOf(output) >= longStart + kBytesPerSecond / 4; }, 5s));
    cue.Close(); // the film's "Прервать": the rest of the five seconds must not sound
    EXPECT_EQ(cue.Mode(), TMPModes::NotReady);

    const std::uintmax_t tuneStart = halfASecondMore();
    TMediaPlayer music;
    music.SetFileName("Midi\\Tovla1.MID");
    music.Open();
    music.Play();
    EXPECT_EQ(music.Mode(), TMPModes::Playing);
    const auto tuneTook = WaitFor([&] { return music.Mode() == TMPModes::Stopped; }, 15s);
    ASSERT_TRUE(tuneTook) << "the tune never ended";
    EXPECT_GE(*tuneTook, 500ms) << "the tune's two notes last half a second";
    const std::uintmax_t tuneEnd = SizeOf(output);

    TMediaPlayer::ShutDownAudio(); // closes the output file, so that all of it is on disk
    std::ifstream in(output, std::ios::binary);
    const std::string samples{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GE(samples.size(), tuneEnd);

    EXPECT_EQ(Measure(samples, 0, toneStart).peak, 0) << "an opened cue is silent until it plays";

    // Everything up to the next cue: the half-second sine at 440 Hz and silence round it.
    const Sound tone = Measure(samples, toneStart, longStart);
    EXPECT_GT(tone.peak, 14000) << "the cue is a sine at half of full scale";
    EXPECT_LT(tone.peak, 18000);
    EXPECT_NEAR(tone.Seconds(), 0.5, 0.02);
    EXPECT_NEAR(tone.Hertz(), 440.0, 10.0);

    // The long cue sounded from its Play to its Close; what the device had mixed already may follow.
    const Sound cut = Measure(samples, longStart, tuneStart);
    EXPECT_GT(cut.peak, 14000);
    EXPECT_GE(cut.Seconds(), 0.2);
    EXPECT_LT(cut.Seconds(), 1.0) << "the closed cue went on sounding";
    EXPECT_NEAR(cut.Hertz(), 660.0, 15.0);

    const Sound tune = Measure(samples, tuneStart, samples.size());
    EXPECT_GT(tune.peak, 1000) << "the tune's two notes";
    EXPECT_GE(tune.Seconds(), 0.4);
}

// The child's exit code: 0 when a cue opened and played through a driver that cannot open, and a
// missing cue was still refused.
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
    cue.SetFileName("wav\\none.wav");
    try {
        cue.Open();
        std::fprintf(stderr, "a missing cue opened\n");
        return 4;
    } catch (const MciError& e) {
        if (!std::strstr(e.what(), "none.wav")) {
            std::fprintf(stderr, "the error does not name the file: %s\n", e.what());
            return 5;
        }
    }
    return cue.Mode() == TMPModes::NotReady ? 0 : 6;
}

TEST(MediaPlayerDiskTest, PlaysIntoSilenceWhenTheAudioOutputCannotOpen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, whatever ran before here
    EXPECT_EXIT(std::exit(PlayACueWithABrokenDriver()), ::testing::ExitedWithCode(0), "");
}

} // namespace
