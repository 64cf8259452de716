#pragma once
// The picture control of the windows: shows one picture, either at its own size in the top left
// corner, centred (Center) or scaled to the control (Stretch). An empty picture paints nothing, so
// the parent shows through; that also makes an empty control a transparent click area.
#include <QImage>
#include <QWidget>

#include <string>

// Reads a picture file of the data (a name as the windows build it, through the path resolver).
// A file that cannot be read raises its IoError; one that is no picture, "Bitmap image is not valid".
QImage LoadPictureFile(const std::string& name);

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    void ClearPicture();
    const QImage& Picture() const { return picture_; }
    bool HasPicture() const { return !picture_.isNull(); }

    void SetCenter(bool on);
    void SetStretch(bool on);
    bool Center() const { return center_; }
    bool Stretch() const { return stretch_; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool center_ = false;
    bool stretch_ = false;
};
