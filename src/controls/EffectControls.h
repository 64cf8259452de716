#pragma once
// The effect controls: TFxLabel, a caption panel, and TFxImage, a picture. Neither draws its content
// in one piece. Both prepare it off screen (the source picture) and reveal it on the control with
// their transition effect, box by box in the effect's order (controls/TransitionEffects.h).
//
// The effect replays, with no memory of earlier runs, whenever the control is shown and after every
// change that repaints it: caption, font, colour, picture, the label's look, a new size. Setting
// Effect or BoxWidth alone replays nothing; the next replay uses them.
//
// Qt paints double-buffered, so copies drawn inside one paint would all appear at once. The reveal
// is paced instead: the copies go onto the image the control shows, a batch on every tick of a short
// timer, so that the whole effect takes about kRevealMs whatever its number of copies, and each paint
// shows the part copied so far. "No effect", and any effect of a single copy, is shown at once. What a
// control showed before stays until the copies cover it: a label is opaque, and an image is cleared
// first only when its picture does not fill it exactly.
#include "controls/TransitionEffects.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <vector>

class QIcon;
class QPainter;
class QPicture;
class QTimer;

// The whole effect in one call: copies the source picture (its full rectangle) onto the target at
// the same coordinates, in the effect's order, with the plain source copy.
void DrawEffect(snedaria::TransitionEffect effect, const QImage& source, QImage& target, int boxWidth,
                const snedaria::EffectRandom& random = {});
// The same for a stored effect number; a number outside 0..41 draws nothing.
void DrawEffect(int effect, const QImage& source, QImage& target, int boxWidth,
                const snedaria::EffectRandom& random = {});
// One copy of an effect, cut to the source picture; a painter on the target.
void DrawEffectCopy(QPainter& target, const QImage& source, snedaria::EffectCopy copy);

class TFXGraphic : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultBoxWidth = 5;
    static constexpr int kMinBoxWidth = 2;
    static constexpr int kMaxBoxWidth = 255;
    // The reveal of one effect: at most kRevealSteps batches spread over about kRevealMs.
    static constexpr int kRevealMs = 600;
    static constexpr int kRevealSteps = 40;

    ~TFXGraphic() override;

    // The effect's number, 0 to 41, as the windows store it; a larger value stores 41 ("Vertical
    // Snake"), a negative one 0 ("No effect").
    int Effect() const { return snedaria::EffectNumber(effect_); }
    void SetEffect(int effect);
    void SetEffect(snedaria::TransitionEffect effect) { SetEffect(snedaria::EffectNumber(effect)); }
    // Box width in pixels, 2 to 255; a smaller value stores 2.
    int BoxWidth() const { return boxWidth_; }
    void SetBoxWidth(int width);

    // What the control shows at this moment, of the control's size.
    const QImage& Shown() const { return shown_; }
    // The complete picture that the effect copies from.
    const QImage& Source() const { return source_; }

    bool EffectRunning() const;
    int CopiesDone() const { return static_cast<int>(done_); }
    int CopiesTotal() const { return static_cast<int>(copies_.size()); }
    // One batch of the reveal, as the timer runs it.
    void EffectTimerTick();
    // Copies all that is left of the running effect at once.
    void FinishEffect();

protected:
    explicit TFXGraphic(QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Starts the effect from its first copy, if the control is visible; a hidden control replays
    // when it is shown. The label draws its panel into the source first.
    void ReplayEffect();
    virtual void PrepareSource() {}
    // The image behind the copies is cleared before an effect (the parent shows through) unless the
    // control is opaque.
    virtual bool Opaque() const { return false; }

    QImage source_;

private:
    void ApplyCopies(std::size_t upTo);
    void ResizeShown();

    snedaria::TransitionEffect effect_ = snedaria::TransitionEffect::NoEffect;
    int boxWidth_ = kDefaultBoxWidth;
    QImage shown_;
    std::vector<snedaria::EffectCopy> copies_;
    std::size_t done_ = 0;
    int steps_ = 0;
    int step_ = 0;
    QTimer* timer_;
};

enum class TTextStyle { tsNone, tsRaised, tsRecessed };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TPanelBevel { bvNone, bvLowered, bvRaised };
enum class TBorderStyle { bsNone, bsSingle };

// A caption panel: an outer bevel, a margin of BorderWidth in the fill colour, an inner bevel, the
// fill, and one line of text, plain, raised or recessed, vertically centred. The panel is drawn anew
// at the control's size before every effect.
class TFxLabel : public TFXGraphic {
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 100;
    static constexpr int kDefaultHeight = 30;

    explicit TFxLabel(QWidget* parent = nullptr, const QString& caption = {});

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // The fill colour; the system's button face at first.
    const QColor& Color() const { return color_; }
    void SetColor(const QColor& color);
    // The colour of the caption's own text (the font's colour); the window text colour at first.
    const QColor& FontColor() const { return fontColor_; }
    void SetFontColor(const QColor& color);

    // These three replay only when the value changes.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextStyle TextStyle() const { return textStyle_; }
    void SetTextStyle(TTextStyle style);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    // These replay every time they are set.
    TPanelBevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(TPanelBevel bevel);
    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel bevel);
    // At least 1.
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    // At least 0.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

    // The panel as it is revealed, at the control's size; also what PrepareSource draws.
    QImage RenderPanel() const;

protected:
    void PrepareSource() override;
    bool Opaque() const override { return true; }
    void changeEvent(QEvent* event) override;

private:
    QString caption_;
    QColor color_;
    QColor fontColor_;
    TAlignment alignment_ = TAlignment::taCenter;
    TTextStyle textStyle_ = TTextStyle::tsRaised;
    TPanelBevel bevelInner_ = TPanelBevel::bvNone;
    TPanelBevel bevelOuter_ = TPanelBevel::bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TBorderStyle borderStyle_ = TBorderStyle::bsNone;
};

// A picture revealed by the effect. Only bitmaps are taken: an icon or a metafile (QPicture) given
// as the picture is refused and the old picture stays. Colours are those of the bitmap itself, so
// the control needs no palette of its own.
class TFxImage : public TFXGraphic {
    Q_OBJECT
public:
    static constexpr int kDefaultSize = 105;

    explicit TFxImage(QWidget* parent = nullptr);

    const QImage& Picture() const { return source_; }
    // A null image empties the picture: the control then paints nothing.
    void SetPicture(const QImage& picture);
    void SetPicture(const QIcon& icon);
    void SetPicture(const QPicture& metafile);

    // With AutoSize on, the control takes the size of a picture that has one; its top-left corner
    // stays.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

protected:
    // Opaque exactly when the picture fills the control.
    bool Opaque() const override;

private:
    void PictureChanged();

    bool autoSize_ = false;
};
