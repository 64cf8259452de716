#include "controls/GifImg.h"

#include "core/Cp1251.h"

#include <QByteArray>
#include <QImage>

TGifImage::TGifImage(QWidget* parent) : TImage(parent) {}

TGifImage::~TGifImage() = default;

// The decode runs to its end without handing window messages to Qt: the largest picture the
// decoder takes (2049 x 65535 at most, the shipped ones a few hundred rows) decodes in milliseconds,
// and with no events in the middle no second load can start on this control while one runs.
void TGifImage::SetGifFileName(const std::string& name) {
    const std::string value = name.substr(0, kMaxNameLength);
    ClearPicture();
    try {
        decoder_->LoadFromFile(value);
        QImage picture;
        if (!value.empty()) {
            const std::string& bitmap = decoder_->Bitmap();
            picture = QImage::fromData(
                QByteArray::fromRawData(bitmap.data(), static_cast<qsizetype>(bitmap.size())), "BMP");
            if (picture.isNull())
                throw EGifException(EGifException::Code::BadBitmap);
        }
        SetPicture(picture);
        if (isVisible())
            repaint();
        fileName_ = snedaria::UpperCaseLatin(value);
    } catch (const std::exception&) {
        ClearPicture();
        decoder_ = std::make_unique<TGif>();
        fileName_.clear();
    }
}
