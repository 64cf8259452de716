// The media player on SDL's silent "dummy" driver, which keeps real time: sounds start, last their
// length and end, so the modes the windows poll can be watched.
#include "platform/MediaPlayer.h"
#include "MediaPlayerTestFiles.h"
#include "core/AppState.h"
#include "core/Cp1251.h"

#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using mediatest::WaitFor;

constexpr const char* kNothingOpen = "No MCI device open";

// The text of the MciError that `action` throws, or a marker when it throws none.
std::string MciText(const std::function<void()>& action) {
    try {
        action();
    } catch (const MciError& e) {
        return e.what();
    }
    return "<no MciError>";
}

class MediaPlayerTest : public ::testing::Test {
protected:
    MediaPlayerTest() {
        folder.Write("wav/tone.wav", mediatest::SineWav(0.4));
        folder.Write("wav/long.wav", mediatest::SineWav(5.0));
        folder.Write("wav/long2.wav", mediatest::SineWav(5.0, 660.0));
        folder.Write("midi/tovla1.mid", mediatest::TwoNoteMidi());
        folder.Write("midi/tovla2.mid", mediatest::TwoNoteMidi());
    }

    static void OpenAndPlay(TMediaPlayer& player, const std::string& name) {
        player.SetFileName(name);
        player.Open();
        player.Play();
    }

    mediatest::ScratchFolder folder;
};

TEST_F(MediaPlayerTest, NothingOpenIsNotReadyAndRefusesPlayAndStop) {
    TMediaPlayer player;
    EXPECT_EQ(player.Mode(), TMPModes::NotReady);
    EXPECT_EQ(MciText([&] { player.Play(); }), kNothingOpen);
    EXPECT_EQ(MciText([&] { player.Stop(); }), kNothingOpen);

    player.SetFileName("wav\\tone.wav");
    player.Open();
    EXPECT_EQ(player.Mode(), TMPModes::Stopped) << "an open file that has not played yet";
    player.Close();
    EXPECT_EQ(player.Mode(), TMPModes::NotReady);
    EXPECT_EQ(MciText([&] { player.Play(); }), kNothingOpen);
    player.Close(); // closing twice is harmless
}

// The windows give names in CP1251 and show the error in CP1251; SDL's texts and the file system's
// names are UTF-8, so a Russian name must reach the error box converted, not as UTF-8 bytes.
TEST_F(MediaPlayerTest, FailedOpenNamesTheFileAndLeavesNothingOpen) {
    const std::string tune = mediatest::TwoNoteMidi();
    std::string twoTracksDeclared = tune;
    twoTracksDeclared[9] = 1;  // format 1
    twoTracksDeclared[11] = 2; // two tracks, but only one follows

    struct Case {
        const char* label;
        const char* name;                // as the windows give it, here in UTF-8
        std::optional<std::string> file; // written under the name; none: missing
        const char* shownLeaf;           // what the message must name, in UTF-8
    };
    const Case cases[] = {
        {"missing cue", "wav\\none.wav", std::nullopt, "none.wav"},
        {"missing tune", "midi\\none.mid", std::nullopt, "none.mid"},
        {"missing folder", "nowhere\\kick.wav", std::nullopt, "kick.wav"},
        {"empty cue", "wav\\empty.wav", std::string(), "empty.wav"},
        {"text in a cue's name", "wav\\text.wav", std::string("this is no sound at all"), "text.wav"},
        {"wave without its format chunk", "wav\\nofmt.wav", std::string("RIFF\x0c\0\0\0WAVEdata\0\0\0\0", 20),
         "nofmt.wav"},
        {"empty tune", "midi\\empty.mid", std::string(), "empty.mid"},
        {"text in a tune's name", "midi\\text.mid", std::string("this is no tune at all, only words"),
         "text.mid"},
        {"tune header alone", "midi\\header.mid", tune.substr(0, 14), "header.mid"},
        {"tune cut inside its track", "midi\\cut.mid", tune.substr(0, tune.size() - 6), "cut.mid"},
        {"tune missing a declared track", "midi\\short.mid", twoTracksDeclared, "short.mid"},
        // SDL quotes the path itself in "Couldn't open ...".
        {"missing cue with a Russian name", "wav\\звук.wav", std::nullopt, "wav/звук.wav"},
        // SDL_mixer's text names no file; the player puts the path before it.
        {"broken cue with a Russian name", "wav\\шум.wav", std::string("not a sound"), "wav/шум.wav"},
        {"broken tune in a Russian folder", "Музыка\\Песня.mid", std::string("no tune"), "Музыка/Песня.mid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.file) {
            std::string path = c.name;
            std::replace(path.begin(), path.end(), '\\', '/');
            folder.Write(path, *c.file);
        }
        TMediaPlayer player;
        OpenAndPlay(player, "wav\\long.wav");

        player.SetFileName(snedaria::Utf8ToCp1251(c.name));
        const std::string text = MciText([&] { player.Open(); });
        EXPECT_NE(text, "<no MciError>");
        EXPECT_NE(text, "Unknown error code") << "the device has a text of its own for this";
        EXPECT_NE(text.find(snedaria::Utf8ToCp1251(c.shownLeaf)), std::string::npos)
            << snedaria::Cp1251ToUtf8(text);
        EXPECT_EQ(player.Mode(), TMPModes::NotReady) << "the music tick must not retry it";
        EXPECT_EQ(MciText([&] { player.Play(); }), kNothingOpen);
    }
}

std::size_t OpenFileCount() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// A failed open must not keep the file open: the music tick and the cues may fail all day long.
TEST_F(MediaPlayerTest, AFailedOpenLeavesNoFileOpen) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"wav\\short.wav", "not a sound"}, // too short for the format check
        {"wav\\text.wav", "this is no sound at all"},
        {"wav\\nofmt.wav", std::string("RIFF\x0c\0\0\0WAVEdata\0\0\0\0", 20)},
        {"midi\\text.mid", "no tune"},
        {"midi\\header.mid", mediatest::TwoNoteMidi().substr(0, 14)},
    };
    TMediaPlayer player;
    OpenAndPlay(player, "wav\\tone.wav"); // the device is open before counting
    for (const Case& c : cases) {
        std::string path = c.name;
        std::replace(path.begin(), path.end(), '\\', '/');
        folder.Write(path, c.bytes);
    }
    const std::size_t before = OpenFileCount();
    for (int round = 0; round < 10; ++round)
        for (const Case& c : cases) {
            player.SetFileName(c.name);
            EXPECT_NE(MciText([&] { player.Open(); }), "<no MciError>") << c.name;
        }
    EXPECT_EQ(OpenFileCount(), before);
}

// The device follows the file: MIDI goes to the one music stream, which a second tune takes over,
// anything else to the player's own mixing channel, which a tune leaves alone. The names differ in
// letter case from the files, as the data's names do.
TEST_F(MediaPlayerTest, ChoosesTheDeviceByTheFileWhateverTheCaseOfItsName) {
    folder.Write("snd/theme.dat", mediatest::TwoNoteMidi());
    folder.Write("snd/cue.dat", mediatest::SineWav(5.0));
    folder.Write("midi/Tovla3.MID", mediatest::TwoNoteMidi());
    struct Case {
        const char* name;
        bool onMusicStream;
    };
    const Case cases[] = {
        {"WAV\\Long.WAV", false},   {"Midi\\TOVLA1.Mid", true},
        {"midi\\tovla3.mid", true}, // found as "Tovla3.MID"
        {"snd\\Theme.dat", true},   // an unknown extension goes by the first bytes
        {"snd\\CUE.DAT", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMediaPlayer player;
        OpenAndPlay(player, c.name);
        EXPECT_EQ(player.FileName(), c.name);
        ASSERT_EQ(player.Mode(), TMPModes::Playing);

        TMediaPlayer music;
        OpenAndPlay(music, "midi\\tovla2.mid");
        EXPECT_EQ(player.Mode(), c.onMusicStream ? TMPModes::Stopped : TMPModes::Playing);
        EXPECT_EQ(music.Mode(), TMPModes::Playing);
    }
}

TEST_F(MediaPlayerTest, PlayReturnsAtOnceAndTheSoundEndsStopped) {
    struct Case {
        const char* name;
        std::chrono::milliseconds atLeast; // how long the sound lasts at the least
        std::chrono::milliseconds timeout;
    };
    // A tune is reported ended about three seconds after its last note.
    const Case cases[] = {
        {"wav\\tone.wav", 300ms, 5s},
        {"midi\\tovla1.mid", 500ms, 10s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMediaPlayer player;
        player.SetFileName(c.name);
        player.Open();
        ASSERT_EQ(player.Mode(), TMPModes::Stopped);

        const auto start = std::chrono::steady_clock::now();
        player.Play();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 300ms) << "Play must not wait for the end";
        EXPECT_EQ(player.Mode(), TMPModes::Playing);

        const auto took = WaitFor([&] { return player.Mode() == TMPModes::Stopped; }, c.timeout);
        ASSERT_TRUE(took) << "still not stopped after " << c.timeout.count() << " ms";
        EXPECT_GE(*took, c.atLeast) << "ended before its length";

        // The film window plays a step's sound again when a step has none of its own.
        player.Play();
        EXPECT_EQ(player.Mode(), TMPModes::Playing);
    }
}

TEST_F(MediaPlayerTest, ANewCueOnTheSamePlayerCutsOffTheOldOne) {
    TMediaPlayer player;
    OpenAndPlay(player, "wav\\long.wav");
    ASSERT_EQ(player.Mode(), TMPModes::Playing);

    player.SetFileName("wav\\tone.wav");
    player.Open();
    EXPECT_EQ(player.Mode(), TMPModes::Stopped) << "opening closes the sounding cue";
    player.Play();
    // Had the five-second cue gone on, the channel would still sound after the short one.
    EXPECT_TRUE(WaitFor([&] { return player.Mode() == TMPModes::Stopped; }, 2s));
}

// The one way the windows play a cue: under DataRoot, only while the cues are on; a cue that cannot
// play throws, so that the command that asked for it goes no further.
TEST_F(MediaPlayerTest, PlayCueKeepsToTheVoiceSwitchAndTheDataFolder) {
    auto& app = snedaria::App();
    const snedaria::AppState saved = app;
    folder.Write("d/wav/kick.wav", mediatest::SineWav(0.4));
    struct Case {
        const char* label;
        bool voiceOn;
        const char* dataRoot;
        const char* cue;
        const char* fileName; // what the player was given
        TMPModes mode;
        bool throws;
    } cases[] = {
        {"on, in the current folder", true, "", "wav\\tone.wav", "wav\\tone.wav", TMPModes::Playing, false},
        {"on, under the data root", true, "d\\", "wav\\kick.wav", "d\\wav\\kick.wav", TMPModes::Playing,
         false},
        {"off", false, "d\\", "wav\\kick.wav", "", TMPModes::NotReady, false},
        {"off, a missing cue is not looked for", false, "", "wav\\none.wav", "", TMPModes::NotReady, false},
        {"on, a missing cue", true, "", "wav\\none.wav", "wav\\none.wav", TMPModes::NotReady, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        app.VoiceOn = c.voiceOn;
        app.DataRoot = c.dataRoot;
        TMediaPlayer player;
        const std::string text = MciText([&] { PlayCue(player, c.cue); });
        EXPECT_EQ(text != "<no MciError>", c.throws) << text;
        EXPECT_EQ(player.FileName(), c.fileName);
        EXPECT_EQ(player.Mode(), c.mode);
    }
    app = saved;
}

TEST_F(MediaPlayerTest, StopSilencesAndPlayStartsAgain) {
    for (const char* name : {"wav\\long.wav", "midi\\tovla1.mid"}) {
        SCOPED_TRACE(name);
        TMediaPlayer player;
        OpenAndPlay(player, name);
        ASSERT_EQ(player.Mode(), TMPModes::Playing);
        player.Stop();
        EXPECT_EQ(player.Mode(), TMPModes::Stopped);
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(player.Mode(), TMPModes::Stopped) << "a stopped sound stays stopped";
        player.Play();
        EXPECT_EQ(player.Mode(), TMPModes::Playing);
        player.Stop();
        player.Stop(); // stopping a stopped sound is harmless
        EXPECT_EQ(player.Mode(), TMPModes::Stopped);
    }
}

// More cue players than SDL_mixer mixes by default, and a tune, all sounding at once.
TEST_F(MediaPlayerTest, CuePlayersAndTheTuneSoundTogether) {
    std::vector<std::unique_ptr<TMediaPlayer>> cues;
    for (int i = 0; i < 10; ++i) {
        cues.push_back(std::make_unique<TMediaPlayer>());
        OpenAndPlay(*cues.back(), i % 2 ? "wav\\long.wav" : "wav\\long2.wav");
    }
    TMediaPlayer music;
    OpenAndPlay(music, "midi\\tovla1.mid");
    for (std::size_t i = 0; i < cues.size(); ++i) {
        EXPECT_EQ(cues[i]->Mode(), TMPModes::Playing) << "cue player " << i;
    }
    EXPECT_EQ(music.Mode(), TMPModes::Playing);

    cues[3]->Stop();
    cues[5].reset();
    EXPECT_EQ(cues[3]->Mode(), TMPModes::Stopped);
    for (std::size_t i : {0, 4, 6, 9}) {
        EXPECT_EQ(cues[i]->Mode(), TMPModes::Playing) << "cue player " << i;
    }
    EXPECT_EQ(music.Mode(), TMPModes::Playing);

    // A player made now takes the freed channel and leaves the others alone.
    cues[5] = std::make_unique<TMediaPlayer>();
    OpenAndPlay(*cues[5], "wav\\tone.wav");
    EXPECT_EQ(cues[4]->Mode(), TMPModes::Playing);
    EXPECT_EQ(cues[6]->Mode(), TMPModes::Playing);
    EXPECT_TRUE(WaitFor([&] { return cues[5]->Mode() == TMPModes::Stopped; }, 3s));
    EXPECT_EQ(cues[4]->Mode(), TMPModes::Playing);
}

TEST_F(MediaPlayerTest, TheLaterTuneTakesTheMusicStream) {
    TMediaPlayer first;
    OpenAndPlay(first, "midi\\tovla1.mid");
    {
        TMediaPlayer second;
        OpenAndPlay(second, "midi\\tovla2.mid");
        EXPECT_EQ(first.Mode(), TMPModes::Stopped) << "cut off, as if its tune had ended";
        EXPECT_EQ(second.Mode(), TMPModes::Playing);

        first.Stop(); // must not silence the other player's tune
        EXPECT_EQ(second.Mode(), TMPModes::Playing);

        first.Play(); // its file stayed open and takes the stream back
        EXPECT_EQ(first.Mode(), TMPModes::Playing);
        EXPECT_EQ(second.Mode(), TMPModes::Stopped);
    } // the second player goes while the first one's tune sounds
    EXPECT_EQ(first.Mode(), TMPModes::Playing);

    TMediaPlayer third;
    third.SetFileName("midi\\tovla2.mid");
    third.Open();
    third.Close(); // opening and closing a tune that never played leaves the stream alone
    EXPECT_EQ(first.Mode(), TMPModes::Playing);
}

TEST_F(MediaPlayerTest, ShutDownClosesEveryPlayerAndTheDeviceOpensAgain) {
    TMediaPlayer cue;
    TMediaPlayer music;
    OpenAndPlay(cue, "wav\\long.wav");
    OpenAndPlay(music, "midi\\tovla1.mid");

    TMediaPlayer::ShutDownAudio();
    EXPECT_EQ(cue.Mode(), TMPModes::NotReady);
    EXPECT_EQ(music.Mode(), TMPModes::NotReady);
    EXPECT_EQ(MciText([&] { music.Stop(); }), kNothingOpen);

    // A cue long enough to outlast the tune's loading, which reads the whole SoundFont.
    OpenAndPlay(cue, "wav\\long.wav");
    OpenAndPlay(music, "midi\\tovla1.mid");
    EXPECT_EQ(cue.Mode(), TMPModes::Playing);
    EXPECT_EQ(music.Mode(), TMPModes::Playing);
}

TEST_F(MediaPlayerTest, TunesGoThroughFluidSynthWithTimGM6mbWithoutAnySetting) {
    const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    if (std::getenv("SDL_SOUNDFONTS")) {
        GTEST_SKIP() << "SDL_SOUNDFONTS names a SoundFont of the user's";
    }
    if (!std::filesystem::exists(soundFont)) {
        GTEST_SKIP() << "timgm6mb-soundfont is not installed";
    }
    TMediaPlayer music;
    OpenAndPlay(music, "midi\\tovla1.mid");
    ASSERT_NE(Mix_GetSoundFonts(), nullptr);
    EXPECT_STREQ(Mix_GetSoundFonts(), soundFont);

    // SDL_mixer offers a tune to its MIDI decoders in the order it lists them; FluidSynth, the one
    // that reads SoundFonts, must come before the others ("MIDI" is its Timidity).
    std::vector<std::string> decoders;
    for (int i = 0; i < Mix_GetNumMusicDecoders(); ++i)
        decoders.push_back(Mix_GetMusicDecoder(i));
    const auto fluid = std::find(decoders.begin(), decoders.end(), "FLUIDSYNTH");
    ASSERT_NE(fluid, decoders.end()) << "SDL_mixer found no FluidSynth";
    for (const char* other : {"MIDI", "NATIVEMIDI"})
        EXPECT_LT(fluid - std::find(decoders.begin(), decoders.end(), other), 0) << other;
}

TEST(MciErrorTextTest, LeadsTheDeviceTextWithTheFileUnlessItNamesIt) {
    struct Case {
        const char* shownPath;  // UTF-8, as the file system spells it
        const char* deviceText; // UTF-8, as SDL gives it
        const char* expected;   // UTF-8 here; the text itself is CP1251
    };
    const Case cases[] = {
        {"/data/wav/kick.wav", "", "Unknown error code"},
        {"/data/wav/звук.wav", "", "Unknown error code"},
        {"/data/wav/kick.wav", "Couldn't open /data/wav/kick.wav", "Couldn't open /data/wav/kick.wav"},
        {"/data/wav/kick.wav", "Missing fmt chunk in WAVE file",
         "/data/wav/kick.wav: Missing fmt chunk in WAVE file"},
        {"/data/звуки/кик.wav", "Couldn't open /data/звуки/кик.wav", "Couldn't open /data/звуки/кик.wav"},
        {"/data/звуки/кик.wav", "Missing fmt chunk in WAVE file",
         "/data/звуки/кик.wav: Missing fmt chunk in WAVE file"},
        {"", "Out of memory", "Out of memory"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(snedaria::MciErrorText(c.shownPath, c.deviceText), snedaria::Utf8ToCp1251(c.expected))
            << c.shownPath << " / " << c.deviceText;
    }
}

} // namespace
