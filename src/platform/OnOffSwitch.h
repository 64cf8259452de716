#pragma once
// The on/off switch of the main window ("Выход "): a raised plate with the caption on the left and a
// small vertical slide lever on the right. The lever rests up when the switch is on and down when it is
// off; the user flips it with the mouse or with the space key, and each flip emits On or Off. Setting
// IsOn from code moves the lever without emitting anything, so a window can put the switch back
// without running its own handler again.
#include <QString>
#include <QWidget>

class TBiSwitch : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 84;
    static constexpr int kDefaultHeight = 39;

    explicit TBiSwitch(QWidget* parent = nullptr);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);

    QSize sizeHint() const override { return {kDefaultWidth, kDefaultHeight}; }

signals:
    void On();
    void Off();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FlipByUser();
    QRect TrackRect() const;
    QRect CaptionRect() const;

    QString caption_;
    bool isOn_ = false;
    // A press that began on the control; the flip happens when that button is released over it.
    bool pressed_ = false;
};
