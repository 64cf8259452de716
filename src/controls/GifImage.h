#pragma once
// TGifImage is the picture control for GIF files: a TImage whose picture comes from setting
// GifFileName. The file is decoded by the control's own TGif into a BMP file image, and the picture
// is loaded from that. A load never fails towards its caller: a file that is missing or broken leaves
// the control empty and GifFileName empty, and the decoder is replaced by a fresh one.
#include "controls/GifDecoder.h"
#include "platform/ImageControl.h"

#include <memory>
#include <string>

class TGifImage : public TImage {
    Q_OBJECT
public:
    explicit TGifImage(QWidget* parent = nullptr);
    ~TGifImage() override;

    // The name of the last successful load with Latin a..z in capitals (CP1251, other letters as
    // given), or empty initially and after a failed load.
    const std::string& GifFileName() const { return fileName_; }
    // Loads the named file (a name as the windows build it, CP1251); an empty name empties the
    // picture. A call made while this control's own load is running (from a timer, a paint or a
    // click handled between two rows) is refused and changes nothing.
    void SetGifFileName(const std::string& name);

private:
    // The property holds at most 255 characters; a longer name is cut there before it is used.
    static constexpr std::size_t kMaxNameLength = 255;

    // A decoder that hands the window system its messages after every row.
    static std::unique_ptr<TGif> NewDecoder();

    std::unique_ptr<TGif> decoder_ = NewDecoder();
    std::string fileName_;
    // A load is running: the messages handled between its rows may ask for another one on this
    // control, which the decoder, halfway through a file, cannot take.
    bool loading_ = false;
};
