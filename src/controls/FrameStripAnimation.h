#pragma once
// TAnimated plays an animation kept as one picture, the frame strip: the frames stand side by side
// from left to right, each as wide as the control, and the control shows one of them. A timer steps
// through the frames forwards or backwards, once or in a loop. One colour of the strip can be shown
// in the control's own background colour, which follows the parent's through Qt's palette.
//
// The timer exists only while the control plays with an interval above 0; every frame change goes
// through SetFrame, whether it comes from the timer or from the owning window.
#include <QImage>
#include <QWidget>

class QTimer;

class TAnimated : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultSize = 30;
    static constexpr int kNoTransparentColor = -1;

    explicit TAnimated(QWidget* parent = nullptr);
    ~TAnimated() override;

    // Milliseconds between frames; 0 or less keeps a playing control still.
    int Interval() const { return interval_; }
    void SetInterval(int ms);

    // Number of frames in the strip. Values below 1 are stored as 1: the frame index is taken modulo
    // this count, and a strip always has at least the one frame the control is showing.
    int FrameCount() const { return frameCount_; }
    void SetFrameCount(int count);

    // The frame shown, from 0. A negative value selects the last frame; FrameCount and above wrap.
    int Frame() const { return frame_; }
    void SetFrame(int frame);

    // The strip is copied; the control takes its height (30 for an empty strip) and keeps its width,
    // which is the width of one frame.
    const QImage& BitMap() const { return strip_; }
    void SetBitMap(const QImage& strip);

    bool Play() const { return play_; }
    void SetPlay(bool on);

    bool Reverse() const { return reverse_; }
    void SetReverse(bool on) { reverse_ = on; }

    // With Loop off the control stops at the end of a pass: on the last frame forwards, on frame 0
    // backwards.
    bool Loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }

    // 0xRRGGBB, or negative for none.
    int TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(int color);

    // True while a timer drives the frames (playing with an interval above 0).
    bool IsTicking() const { return timer_ != nullptr; }

    // One step of the animation, as the timer runs it.
    void TimerTick();

signals:
    // After each change of frame, with the control that changed.
    void ChangeFrame(TAnimated* sender);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void StartTimer();
    void StopTimer();
    QImage FrameWithBackground(const QRect& source) const;

    QImage strip_;
    int frameCount_ = 1;
    int frame_ = 0;
    QTimer* timer_ = nullptr;
    int interval_ = 0;
    bool loop_ = true;
    bool reverse_ = false;
    bool play_ = false;
    int transparentColor_ = kNoTransparentColor;
};

// How a window's picture strip starts: the strip among the program's pictures (ResourceImage), its
// frames, the milliseconds between them, the frame shown first, the direction, and whether it plays.
struct PictureStripSetUp {
    const char* picture;
    int frameCount;
    int interval;
    int frame = 0;
    bool reverse = false;
    bool play = true;
};

// A strip animation placed at left, top, width, height of `parent` and started as `setUp` says.
TAnimated* PlacePictureStrip(QWidget* parent, int left, int top, int width, int height,
                             const PictureStripSetUp& setUp);
