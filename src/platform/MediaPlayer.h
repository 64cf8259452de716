#pragma once
// The invisible media player of the windows, over SDL_mixer.
//
// The windows keep one player per purpose (the main window's cue player and music player, the
// collection window's cue player, the film window's player) and always drive it the same way: set
// the file name, open, play; later they ask Mode() whether the sound is still going. Play() never
// waits for the end of a sound.
//
// All players share one audio device, opened by the first Open() of the run. When the machine has
// no usable audio output the device is opened on SDL's silent "dummy" driver instead, which keeps
// real time, so cues and tunes still start, run their length and end, only without sound.
//
// The device is chosen by the file, as the windows expect: a MIDI file (".mid", or an unknown
// extension whose bytes begin "MThd") goes to the sequencer, SDL_mixer's one music stream,
// played through FluidSynth with the TimGM6mb SoundFont; anything else goes to the wave device, a
// chunk played on a mixing channel that belongs to this player alone, so cue players never cut each
// other off.
//
// What Mode() reports:
//   NotReady  nothing is open: before the first Open(), after Close(), after an Open() that failed
//             (Open closes the old file first), and after ShutDownAudio(). The music tick starts a
//             new tune only on Stopped, so a tune that cannot be opened is reported once and not
//             retried every second.
//   Stopped   a file is open and not sounding: just opened, stopped, or ended by itself.
//   Playing   the file is sounding.
// Recording, Seeking, Paused and Open (a drive's door) are modes of other kinds of multimedia
// device; these players never record, seek, pause or have a door, so they never report them.
//
// SDL_mixer has one music stream: when a second player plays a MIDI file, the first player's tune
// is cut off, exactly as if it had ended, and that player reports Stopped (were it the music
// player, its tick would start a new tune and take the stream back). Its file stays open and plays
// again from the start on its next Play(); its Stop() leaves the other player's tune alone. Cues
// are not affected: they mix beside the tune.
#include "core/Errors.h"

#include <string>

struct Mix_Chunk;
struct _Mix_Music;

// A failure of the media player; the text (CP1251) is what the user reads in the error box.
class MciError : public snedaria::AppError {
public:
    using snedaria::AppError::AppError;
};

enum class TMPModes { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };

class TMediaPlayer {
public:
    TMediaPlayer();
    ~TMediaPlayer();
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    // A name as the windows build it (DataRoot + "wav\kick.wav"), CP1251; see core/Paths.h.
    void SetFileName(std::string cp1251Name);
    const std::string& FileName() const { return fileName_; }

    // Closes what is open, then opens FileName() on the device its file calls for. Fails with the
    // device's text naming the file; nothing is open afterwards.
    void Open();
    // Starts the open file from its beginning and returns at once. "No MCI device open" when
    // nothing is open.
    void Play();
    // Silences the open file; "No MCI device open" when nothing is open.
    void Stop();
    // Releases the open file, if any.
    void Close();
    TMPModes Mode() const;

    // Closes every player and the audio device. The program's entry calls it before it returns;
    // otherwise it runs when the program's static objects are destroyed. A later Open() opens the
    // device again.
    static void ShutDownAudio();

private:
    enum class Device { None, WaveAudio, Sequencer };

    std::string fileName_;
    Device device_ = Device::None;
    Mix_Chunk* chunk_ = nullptr;
    _Mix_Music* music_ = nullptr;
    std::string openPath_; // the resolved path of the open file (UTF-8), for messages
    int channel_ = -1;     // this player's own mixing channel, for the wave device
};

// Plays a cue of the data folder ("wav\\kick.wav", CP1251, relative to DataRoot) on `player` when the
// cues are on (App().VoiceOn), and does nothing when they are off. It returns once the cue has
// started; a cue that cannot be opened or played throws the player's MciError, which ends the
// calling handler before the rest of its command. Every window and panel plays its cues through it.
void PlayCue(TMediaPlayer& player, const std::string& dataRelativeName);

namespace snedaria {

// The text of a failed open or play of the file at `shownPath`: the device's own text, led by the
// file's path unless it already names it; "Unknown error code" when the device gave no text. Both
// arguments are UTF-8, as SDL and the file system give them; the result is CP1251, like every text
// the error box shows.
std::string MciErrorText(const std::string& shownPath, const std::string& deviceText);

} // namespace snedaria
