#include "controls/GifImage.h"

#include "core/Cp1251.h"
#include "core/Text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>

TGifImage::TGifImage(QWidget* parent) : TImage(parent) {}

TGifImage::~TGifImage() = default;

std::unique_ptr<TGif> TGifImage::NewDecoder() {
    auto decoder = std::make_unique<TGif>();
    decoder->SetRowFinished([] { QCoreApplication::processEvents(); });
    return decoder;
}

void TGifImage::SetGifFileName(const std::string& name) {
    if (loading_)
        return;
    loading_ = true;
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
        decoder_ = NewDecoder();
        fileName_.clear();
    }
    loading_ = false;
}
