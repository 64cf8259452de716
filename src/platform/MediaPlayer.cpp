#include "platform/MediaPlayer.h"

#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Paths.h"
#include "core/Text.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024; // about 23 ms: short enough that a cue starts with its click
constexpr int kMinMixChannels = 8;  // SDL_mixer's own default, kept for anything else that mixes
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kNothingOpen = "No MCI device open";

// The one audio device of the program and what the players share on it.
struct AudioDevice {
    bool open = false;
    bool silentDriver = false;                // opened on "dummy" because the real output failed
    std::vector<TMediaPlayer*> players;       // every live player, so that shutdown can close them
    std::vector<bool> channelTaken;           // mixing channel i belongs to a live player
    const TMediaPlayer* musicOwner = nullptr; // whose tune the one music stream was last given

    // False when the device cannot open, with the device's error text (which may be empty).
    bool EnsureOpen(std::string& error);
    void ShutDown();
    int TakeChannel();
    void ReserveChannels();

private:
    static bool TryOpen(std::string& error);
};

// Created on first use and never destroyed, so that a player destroyed late in the program's exit
// still finds it; the guard closes the device when the program's static objects go.
AudioDevice* gDevice = nullptr;

struct ShutDownGuard {
    ~ShutDownGuard() {
        if (gDevice) {
            gDevice->ShutDown();
        }
    }
};

AudioDevice& TheAudioDevice() {
    if (!gDevice) {
        gDevice = new AudioDevice;
        static ShutDownGuard guard;
    }
    return *gDevice;
}

bool AudioDevice::TryOpen(std::string& error) {
    SDL_ClearError();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Without MIDI support the sequencer's open reports it; cues still play.
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) == 0) {
        return true;
    }
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// True only when no way of playing sound is there for SDL to find: no driver named by the user, no
// sound card device, no OSS device, and no PulseAudio or PipeWire server.
bool NoSoundOutput() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER") || std::getenv("AUDIODEV"))
        return false;
    std::error_code ec;
    std::vector<std::filesystem::path> places = {"/dev/snd", "/dev/dsp", "/run/pulse/native"};
    std::string runtime;
    if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir)
        runtime = dir;
    else
        runtime = "/run/user/" + std::to_string(::getuid());
    places.push_back(std::filesystem::path(runtime) / "pulse" / "native");
    places.push_back(std::filesystem::path(runtime) / "pipewire-0");
    for (const auto& place : places)
        if (std::filesystem::exists(place, ec))
            return false;
    return true;
}

bool AudioDevice::EnsureOpen(std::string& error) {
    if (open) {
        return true;
    }
    // The audio subsystem brings up SDL's event subsystem, which would otherwise take over SIGINT
    // and SIGTERM and turn them into events that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL_mixer would look for FluidR3 on its own; the program's tunes are voiced for TimGM6mb.
    // A SoundFont the user names in SDL_SOUNDFONTS still wins.
    // FluidSynth loads a SoundFont's samples in an OpenMP loop, on as many threads as there are
    // cores, whose workers then spin on their cores for a while after every load. The SoundFont is
    // small and one thread loads it as fast, so unless the user asked for a number of threads, the
    // loops of this thread run on one.
    if (!std::getenv("OMP_NUM_THREADS")) {
        using SetThreads = void (*)(int);
        if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads")))
            set(1);
    }
    std::error_code ec;
    if (!std::getenv("SDL_SOUNDFONTS") && std::filesystem::exists(kSoundFont, ec)) {
        Mix_SetSoundFonts(kSoundFont);
    }
    // Where there is no sound output at all, the default driver cannot open, and SDL's ALSA
    // backend takes up to a tenth of a second to give up; the silent driver is then taken at once.
    if (NoSoundOutput() || !TryOpen(error)) {
        // No sound card (the usual case on servers): play into silence in real time, so that cues
        // and tunes still start and end instead of failing at every click.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!TryOpen(error)) {
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
            return false;
        }
        silentDriver = true;
    }
    open = true;
    ReserveChannels();
    return true;
}

void AudioDevice::ReserveChannels() {
    const int needed = static_cast<int>(channelTaken.size());
    if (Mix_AllocateChannels(-1) < std::max(needed, kMinMixChannels)) {
        Mix_AllocateChannels(std::max(needed, kMinMixChannels));
    }
    // Keeps the players' channels out of SDL_mixer's "any free channel" choice.
    Mix_ReserveChannels(needed);
}

int AudioDevice::TakeChannel() {
    auto free = std::find(channelTaken.begin(), channelTaken.end(), false);
    if (free != channelTaken.end()) {
        *free = true;
        return static_cast<int>(free - channelTaken.begin());
    }
    channelTaken.push_back(true);
    return static_cast<int>(channelTaken.size()) - 1;
}

void AudioDevice::ShutDown() {
    for (TMediaPlayer* player : players) {
        player->Close();
    }
    if (!open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (silentDriver) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        silentDriver = false;
    }
    musicOwner = nullptr;
    open = false;
}

struct RwCloser {
    void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
};
using RwFile = std::unique_ptr<SDL_RWops, RwCloser>;

std::uint32_t BigEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// A standard MIDI file is a chain of chunks, each a four-letter id and a big-endian length:
//   "MThd" 00 00 00 06  <format:2> <tracks:2> <division:2>
//   "MTrk" <length:4>   <events...>        (as many as the header's track count)
// FluidSynth takes a file whose chunks are cut off or missing without a word and then plays
// nothing, and SDL_mixer hands bytes that are no MIDI at all to its tracker-module decoder, whose
// complaint means nothing to the user; so the sequencer checks the chain itself. Foreign chunks
// between tracks are skipped, as FluidSynth skips them. Returns what is wrong, or empty.
std::string MidiChunkFault(const unsigned char* bytes, std::size_t size) {
    if (size < 4 || !std::equal(bytes, bytes + 4, "MThd")) {
        return "Not a MIDI file";
    }
    if (size < 14 || BigEndian32(bytes + 4) < 6) {
        return "The MIDI file's header is damaged";
    }
    const unsigned tracks = unsigned(bytes[10]) << 8 | bytes[11];
    if (tracks == 0) {
        return "The MIDI file has no tracks";
    }
    std::size_t pos = 8 + std::size_t(BigEndian32(bytes + 4));
    unsigned found = 0;
    while (found < tracks) {
        if (pos > size || size - pos < 8) {
            return "The MIDI file ends before its last track";
        }
        const std::size_t length = BigEndian32(bytes + pos + 4);
        if (length > size - pos - 8) {
            return "The MIDI file ends inside a track";
        }
        if (std::equal(bytes + pos, bytes + pos + 4, "MTrk")) {
            ++found;
        }
        pos += 8 + length;
    }
    return {};
}

std::string LowerExtension(const std::filesystem::path& path) {
    return snedaria::LowerCaseLatin(path.extension().string());
}

// The device by the file's extension, as the windows' names say; an unknown extension by the
// file's first bytes.
bool IsSequencerFile(const std::filesystem::path& path, SDL_RWops* file) {
    const std::string ext = LowerExtension(path);
    if (ext == ".mid") {
        return true;
    }
    if (ext == ".wav") {
        return false;
    }
    char magic[4] = {};
    const bool midi = SDL_RWread(file, magic, 1, 4) == 4 && std::equal(magic, magic + 4, "MThd");
    SDL_RWseek(file, 0, RW_SEEK_SET);
    return midi;
}

} // namespace

namespace snedaria {

std::string MciErrorText(const std::string& shownPath, const std::string& deviceText) {
    if (deviceText.empty()) {
        return "Unknown error code";
    }
    // SDL speaks UTF-8 and quotes the path as the file system spells it, so the comparison is made
    // in UTF-8 and only the finished text is turned into the error box's code page.
    if (shownPath.empty() || deviceText.find(shownPath) != std::string::npos) {
        return Utf8ToCp1251(deviceText);
    }
    return Utf8ToCp1251(shownPath + ": " + deviceText);
}

} // namespace snedaria

TMediaPlayer::TMediaPlayer() {
    AudioDevice& device = TheAudioDevice();
    device.players.push_back(this);
    channel_ = device.TakeChannel();
}

TMediaPlayer::~TMediaPlayer() {
    Close();
    AudioDevice& device = TheAudioDevice();
    std::erase(device.players, this);
    device.channelTaken[channel_] = false;
}

void TMediaPlayer::SetFileName(std::string cp1251Name) {
    fileName_ = std::move(cp1251Name);
}

void TMediaPlayer::Open() {
    Close();
    AudioDevice& device = TheAudioDevice();
    const std::filesystem::path path = snedaria::ResolvePath(fileName_);
    const std::string shown = snedaria::DisplayPath(fileName_);
    // SDL would wait on a FIFO and read a device without end: only a regular file of a sound's size
    // is handed to it. A missing file is left to SDL, which says so in its own words.
    try {
        snedaria::CheckedInputPath(fileName_, snedaria::kMaxSoundBytes);
    } catch (const snedaria::IoError& e) {
        if (e.kind() == snedaria::IoError::Kind::AccessDenied ||
            e.kind() == snedaria::IoError::Kind::TooLarge)
            throw MciError(snedaria::MciErrorText(shown, snedaria::Cp1251ToUtf8(e.Message())));
    }
    if (std::string error; !device.EnsureOpen(error)) {
        throw MciError(snedaria::MciErrorText(shown, error));
    }

    SDL_ClearError();
    RwFile file(SDL_RWFromFile(path.c_str(), "rb"));
    if (!file) {
        throw MciError(snedaria::MciErrorText(shown, SDL_GetError()));
    }

    if (IsSequencerFile(path, file.get())) {
        std::size_t size = 0;
        void* bytes = SDL_LoadFile_RW(file.get(), &size, 0);
        if (!bytes) {
            throw MciError(snedaria::MciErrorText(shown, SDL_GetError()));
        }
        const std::string fault = MidiChunkFault(static_cast<const unsigned char*>(bytes), size);
        SDL_free(bytes);
        if (!fault.empty()) {
            throw MciError(snedaria::MciErrorText(shown, fault));
        }
        SDL_RWseek(file.get(), 0, RW_SEEK_SET);
        SDL_ClearError();
        // SDL_mixer closes the file itself, on failure too.
        Mix_Music* music = Mix_LoadMUSType_RW(file.release(), MUS_MID, 1);
        if (!music) {
            throw MciError(snedaria::MciErrorText(shown, Mix_GetError()));
        }
        music_ = music;
        device_ = Device::Sequencer;
    } else {
        SDL_ClearError();
        // The chunk is decoded whole, so the file is not needed afterwards; the player closes it
        // itself, because SDL_mixer 2.6 leaves it open when a file shorter than 12 bytes fails.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(file.get(), 0);
        if (!chunk) {
            throw MciError(snedaria::MciErrorText(shown, Mix_GetError()));
        }
        // A player made after the device was opened brings a channel that is not yet mixed.
        device.ReserveChannels();
        chunk_ = chunk;
        device_ = Device::WaveAudio;
    }
    openPath_ = shown;
}

void TMediaPlayer::Play() {
    if (device_ == Device::None) {
        throw MciError(kNothingOpen);
    }
    SDL_ClearError();
    if (device_ == Device::WaveAudio) {
        // Replaying on the player's own channel cuts off whatever cue it was still sounding.
        if (Mix_PlayChannel(channel_, chunk_, 0) < 0) {
            throw MciError(snedaria::MciErrorText(openPath_, Mix_GetError()));
        }
        return;
    }
    // Mix_PlayMusic silences whichever tune the music stream had, this player's or another's.
    if (Mix_PlayMusic(music_, 0) < 0) {
        throw MciError(snedaria::MciErrorText(openPath_, Mix_GetError()));
    }
    TheAudioDevice().musicOwner = this;
}

void TMediaPlayer::Stop() {
    if (device_ == Device::None) {
        throw MciError(kNothingOpen);
    }
    if (device_ == Device::WaveAudio) {
        Mix_HaltChannel(channel_);
    } else if (TheAudioDevice().musicOwner == this) {
        Mix_HaltMusic();
    }
}

void TMediaPlayer::Close() {
    if (device_ == Device::WaveAudio) {
        Mix_HaltChannel(channel_);
        Mix_FreeChunk(chunk_);
    } else if (device_ == Device::Sequencer) {
        AudioDevice& device = TheAudioDevice();
        if (device.musicOwner == this) {
            device.musicOwner = nullptr;
        }
        // Halts the music stream first when it is playing this tune.
        Mix_FreeMusic(music_);
    }
    chunk_ = nullptr;
    music_ = nullptr;
    device_ = Device::None;
    openPath_.clear();
}

TMPModes TMediaPlayer::Mode() const {
    switch (device_) {
    case Device::None:
        return TMPModes::NotReady;
    case Device::WaveAudio:
        return Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_ ? TMPModes::Playing
                                                                         : TMPModes::Stopped;
    case Device::Sequencer:
        return TheAudioDevice().musicOwner == this && Mix_PlayingMusic() ? TMPModes::Playing
                                                                         : TMPModes::Stopped;
    }
    return TMPModes::NotReady;
}

void TMediaPlayer::ShutDownAudio() {
    TheAudioDevice().ShutDown();
}

void PlayCue(TMediaPlayer& player, const std::string& dataRelativeName) {
    const auto& app = snedaria::App();
    if (!app.VoiceOn)
        return;
    player.SetFileName(app.DataRoot + dataRelativeName);
    player.Open();
    player.Play();
}
