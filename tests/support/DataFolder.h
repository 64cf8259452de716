#pragma once
// A small data folder for one test, made in a temporary folder that becomes the current folder
// for the test's life (the program runs in its data folder). Files are written as given; Lines()
// joins CP1251 lines with CR LF as the data's files are written.
#include "core/Cp1251.h"
#include "core/TextLines.h"
#include "library/DataLayout.h"
#include "support/CpLines.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace testing_support {

namespace fs = std::filesystem;

// UTF-8 source lines to the bytes of a CP1251 file with CR LF line ends.
inline std::string Lines(const std::vector<std::string>& utf8Lines) {
    return snedaria::JoinLines(CpLines(utf8Lines));
}

// A short, audible 16-bit mono PCM WAV file.
inline std::string TinyWav(int milliseconds = 60) {
    const int rate = 22050, samples = rate * milliseconds / 1000;
    auto le = [](std::string& s, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    std::string data;
    for (int i = 0; i < samples; ++i)
        le(data, static_cast<std::uint16_t>((i / 25) % 2 ? 8000 : -8000), 2);
    std::string wav = "RIFF";
    le(wav, 36 + static_cast<std::uint32_t>(data.size()), 4);
    wav += "WAVEfmt ";
    le(wav, 16, 4);
    le(wav, 1, 2);
    le(wav, 1, 2);
    le(wav, rate, 4);
    le(wav, rate * 2, 4);
    le(wav, 2, 2);
    le(wav, 16, 2);
    wav += "data";
    le(wav, static_cast<std::uint32_t>(data.size()), 4);
    return wav + data;
}

// A one-note MIDI file of format 0.
inline std::string TinyMidi() {
    const unsigned char bytes[] = {'M', 'T', 'h',  'd',  0,   0,   0,    6,    0,    0,   0,    1,
                                   0,   96,  'M',  'T',  'r', 'k', 0,    0,    0,    12,  0x00, 0x90,
                                   60,  100, 0x30, 0x80, 60,  0,   0x00, 0xFF, 0x2F, 0x00};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class DataFolder {
public:
    DataFolder() {
        old_ = fs::current_path();
        std::string tmpl = (fs::temp_directory_path() / "snedaria-data-XXXXXX").string();
        root_ = ::mkdtemp(tmpl.data());
        fs::current_path(root_);
        // Drive letters of the data ("c:\broskar\") map below here, away from the user's own files.
        ::setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
        // So do the scratch files (a private folder under the runtime folder).
        fs::create_directory(root_ / "run");
        fs::permissions(root_ / "run", fs::perms::owner_all, fs::perm_options::replace);
        ::setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
    }
    ~DataFolder() {
        fs::current_path(old_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Writes a file below the folder; `name` uses "/".
    void Write(const std::string& name, const std::string& bytes) const {
        fs::path p = root_ / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    void Remove(const std::string& name) const { fs::remove(root_ / name); }
    std::string Read(const std::string& name) const {
        std::ifstream in(root_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Exists(const std::string& name) const { return fs::exists(root_ / name); }

    // The files start-up reads: settings, cues, tunes, strip, contents, tips and the film catalogue.
    void WriteStartupFiles(const std::string& settings = Lines({"1", "1", "0", "", "c:\\broskar\\"})) const {
        namespace layout = snedaria::layout;
        WriteNamed(layout::kSettingsFile, settings);
        for (const char* cue : layout::kCues)
            WriteNamed(cue, TinyWav());
        for (int i = 1; i <= layout::kTuneCount; ++i)
            WriteNamed(layout::TuneName(i), TinyMidi());
        WriteNamed(layout::kStripPicture, TinyBmp());
        WriteNamed(layout::kContentsList, Lines({"Супы", " Борщ", " Щи", "Салаты"}));
        WriteNamed(layout::kTipsFile, Lines({"####", "Совет", "текст", "####"}));
        // The slide-film window reads its catalogue when it is created.
        WriteNamed(layout::kFilmCatalogue, Lines({"Name:", "Фильм", "Step", "1.gif", "1.wav", "end"}));
    }

    // Every index file of the lookup, empty: no entry is listed, so each is looked up in base.dba.
    void WriteEmptyIndexes() const {
        for (const auto& index : snedaria::layout::kIndexFiles)
            WriteNamed(index.file, "");
    }

    // Writes a file under a name as the windows build it ("wav\kick.wav").
    void WriteNamed(const std::string& windowsName, const std::string& bytes) const {
        std::string name = windowsName;
        for (char& c : name)
            if (c == '\\')
                c = '/';
        Write(name, bytes);
    }

    // A 2×1 24-bit BMP.
    static std::string TinyBmp() {
        const unsigned char bytes[] = {'B', 'M', 62, 0, 0, 0, 0,    0,    0,   0, 54,   0,    0,  0, 40, 0,
                                       0,   0,   2,  0, 0, 0, 1,    0,    0,   0, 1,    0,    24, 0, 0,  0,
                                       0,   0,   8,  0, 0, 0, 0x13, 0x0B, 0,   0, 0x13, 0x0B, 0,  0, 0,  0,
                                       0,   0,   0,  0, 0, 0, 0,    0,    255, 0, 255,  0,    0,  0};
        return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }

    const fs::path& Root() const { return root_; }
    // Whether no scratch file is left in the private scratch folder (the runtime folder's
    // "snedaria", where every list, memo and print goes through its scratch files).
    bool NoScratchFiles() const {
        std::error_code ec;
        return !fs::exists(root_ / "run" / "snedaria", ec) || fs::is_empty(root_ / "run" / "snedaria", ec);
    }
    // The error box's text for an I/O error about a file of the folder: the standard text, then the
    // file's path on a line of its own.
    std::string IoMessage(const std::string& text, const std::string& name) const {
        return text + "\n" + (root_ / name).lexically_normal().string();
    }

private:
    fs::path old_, root_;
};

} // namespace testing_support
