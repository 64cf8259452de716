#pragma once
// The program-wide values the windows share for the life of the process. Nothing of it is saved.
// Texts are CP1251 and hold at most 255 characters where they come from a line of a file.
#include <array>
#include <cstdint>
#include <string>

namespace snedaria {

using Rgb = std::uint32_t; // 0xRRGGBB

inline constexpr Rgb kRed = 0xFF0000;
inline constexpr Rgb kYellow = 0xFFFF00;
inline constexpr Rgb kGreen = 0x008000;
inline constexpr Rgb kBlue = 0x0000FF;
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kBlack = 0x000000;

// The article collection the collection window shows next.
struct Collection {
    std::string File = "pizza.db";
    std::string Picture = "gif\\pizza.gif";
    Rgb ListColor = kYellow;
    Rgb TextColor = kBlack;
    bool ShowWaitLabel = true;
};

inline constexpr int kPrintQueueCapacity = 10;

// Up to ten recipes and articles waiting for the print manager. Entries 0..Count-1 are in use.
struct PrintQueueState {
    int Count = 0;
    std::array<std::string, kPrintQueueCapacity> Title;
    std::array<std::string, kPrintQueueCapacity> SourceFile;
};

struct AppState {
    std::string DataRoot;                  // empty or ending in "\"
    std::string WorkDir = "c:\\broskar\\"; // empty or ending in "\"
    bool MusicOn = true;
    bool VoiceOn = true;
    bool SplashPending = true;
    bool TipsAfterSplash = true;
    // Counts of a cookbook may be large; they are not kept in 16 bits.
    int ContentsLineCount = 10;
    int TipCount = 10;
    std::string CurrentRecipeBase;
    Collection ActiveCollection;
    std::string ActiveArticleTitle;
    PrintQueueState PrintQueue;
    bool SearchRunning = false;

    // The name of the short-lived file that lists and memos are loaded from; it is made in the
    // user's private scratch folder (ScratchFile.h), never in WorkDir or the data folder.
    std::string ScratchFile() const { return "temp.###"; }
};

// The one instance of the running program.
AppState& App();

} // namespace snedaria
