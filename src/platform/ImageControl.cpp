#include "platform/ImageControl.h"

#include "core/Errors.h"
#include "core/FileIo.h"

#include <QMouseEvent>
#include <QPainter>

QImage LoadPictureFile(const std::string& name) {
    const std::string bytes = snedaria::ReadFileBytes(name, snedaria::kMaxPictureBytes);
    QImage picture =
        QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    if (picture.isNull())
        throw snedaria::AppError("Bitmap image is not valid");
    return picture;
}

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void TImage::ClearPicture() {
    picture_ = QImage();
    update();
}

void TImage::SetCenter(bool on) {
    center_ = on;
    update();
}

void TImage::SetStretch(bool on) {
    stretch_ = on;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_) {
        // Scaled as the window system scales a palette picture: each pixel is repeated or dropped,
        // never blended into colours the picture does not have.
        painter.drawImage(rect(), picture_);
    } else if (center_) {
        painter.drawImage((width() - picture_.width()) / 2, (height() - picture_.height()) / 2, picture_);
    } else {
        painter.drawImage(0, 0, picture_);
    }
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
    QWidget::mouseReleaseEvent(event);
}
