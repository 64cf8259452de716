#pragma once
// The rotated caption of the decorative headings: the caption is drawn turned by Angle degrees
// counter-clockwise about the middle of the control, on a transparent background, so the parent's
// picture or colour shows around the letters. At 90 degrees the text runs from bottom to top.
//
// The 3-D styles lay copies of the caption under it, offset on the screen (not along the turned
// text), so the light always seems to come from the top left whatever the angle:
//   A3dNormal    the caption alone;
//   A3dRaised    a copy in ShadeLeftTop up and left by the offsets, a copy in ShadeRightBottom down
//                and right by them;
//   A3dResit     recessed: the same two copies with the colours swapped;
//   A3dShadowed  one copy moved by (HShadeOffset, VShadeOffset), in ShadeRightBottom, or in
//                ShadeLeftTop when ShadeLTSet is on (negative offsets cast the shadow up or left).
//
// With AutoSize on (the default) the control takes the size of the turned caption and its shades,
// keeping its top-left corner, whenever the caption, its font or its style changes.
#include <QColor>
#include <QString>
#include <QWidget>

enum class TStyle3D { A3dNormal, A3dResit, A3dRaised, A3dShadowed };

struct LabelStyle {
    int Angle = 0;
    TStyle3D AStyle3D = TStyle3D::A3dNormal;
    int AHShadeOffSet = 2;
    int AVShadeOffSet = 2;
    QColor AShadeLeftTop = QColor(0xFF, 0xFF, 0xFF);
    QColor AShadeRightBottom = QColor(0x80, 0x80, 0x80);
    // Picks the left-top colour for the single shadow of A3dShadowed.
    bool AShadeLTSet = false;

    bool operator==(const LabelStyle&) const = default;
};

class TMyLabelRotate : public QWidget {
    Q_OBJECT
public:
    explicit TMyLabelRotate(QWidget* parent = nullptr);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    const LabelStyle& Style() const { return style_; }
    void SetLabelStyle(const LabelStyle& style);

    int Angle() const { return style_.Angle; }
    void SetAngle(int degrees);
    TStyle3D Style3D() const { return style_.AStyle3D; }
    void SetStyle3D(TStyle3D style);
    int HShadeOffset() const { return style_.AHShadeOffSet; }
    void SetHShadeOffset(int pixels);
    int VShadeOffset() const { return style_.AVShadeOffSet; }
    void SetVShadeOffset(int pixels);
    const QColor& ShadeLeftTop() const { return style_.AShadeLeftTop; }
    void SetShadeLeftTop(const QColor& color);
    const QColor& ShadeRightBottom() const { return style_.AShadeRightBottom; }
    void SetShadeRightBottom(const QColor& color);
    bool ShadeLTSet() const { return style_.AShadeLTSet; }
    void SetShadeLTSet(bool on);

    // The caption's own colour; its font is the widget's font.
    const QColor& TextColor() const { return textColor_; }
    void SetTextColor(const QColor& color);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    // The size that holds the turned caption with its shades.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void StyleChanged();

    QString caption_;
    LabelStyle style_;
    QColor textColor_ = QColor(0, 0, 0);
    bool autoSize_ = true;
};
