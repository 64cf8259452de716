// The effect controls on the offscreen platform: the settings' limits, the label's panel pixel by
// pixel, which changes replay the effect, the paced reveal, and the picture control's bitmap rules.
#include "controls/EffectControls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPicture>
#include <QPixmap>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using snedaria::TransitionEffect;

// The first three are given to the host's palette as button, light and dark colours, so bevels and
// text shadows can be recognised by exact value. Yellow and blue are in none of those roles; tests
// use them for the face and the caption so that neither can be mistaken for a frame pixel.
const QColor kFace(0xC0, 0xC0, 0xC0);
const QColor kLight(0xFF, 0xFF, 0xFF);
const QColor kDark(0x80, 0x80, 0x80);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);

// Gives each test a visible host with a known palette and font, and helpers that read the
// control's images directly. Reveals are stepped by calling the tick method or FinishEffect, so no
// test has to wait for real time to pass.
class FxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Palette and font are set before a test creates its controls, so children inherit them
        // from the start. The host must also be shown, because a child widget becomes visible only
        // inside a visible parent.
        QPalette palette = host->palette();
        palette.setColor(QPalette::Button, kFace);
        palette.setColor(QPalette::Light, kLight);
        palette.setColor(QPalette::Dark, kDark);
        palette.setColor(QPalette::WindowText, Qt::black);
        host->setPalette(palette);
        host->setFont(Font(14));
        host->resize(300, 200);
        host->show();
        QApplication::processEvents();
    }

    // Pixels of the text are then exactly in the font colour.
    static QFont Font(int pixels) {
        // The size is in pixels, not points, so it does not depend on the screen's resolution.
        // Without the no-antialias strategy, glyph edges would be blends that the exact colour
        // match in ColumnsWith misses.
        QFont font("DejaVu Sans");
        font.setPixelSize(pixels);
        font.setStyleStrategy(QFont::NoAntialias);
        return font;
    }

    // A label on the visible host whose first reveal has finished.
    TFxLabel* ShownLabel(const QString& caption, int effect = 0) {
        // The host owns the label. The effect is set before show() so that the first reveal uses
        // it, and FinishEffect then leaves the label idle: a reveal seen running afterwards comes
        // from the change under test.
        auto* label = new TFxLabel(host.get(), caption);
        label->SetEffect(effect);
        label->show();
        label->FinishEffect();
        return label;
    }

    static QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y); }

    // True when the shown image holds the source's pixels in the rectangle.
    static bool ShowsSource(const TFXGraphic& control, const QRect& area) {
        // Both images are brought to one format so that their pixels compare as plain numbers. The
        // source's alpha is forced to 255, so a shown pixel must be opaque to match: one not yet
        // revealed, with alpha 0, fails even over a black source. The rectangle must lie inside
        // both images.
        const QImage shown = control.Shown().convertToFormat(QImage::Format_ARGB32);
        const QImage source = control.Source().convertToFormat(QImage::Format_ARGB32);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shown.pixel(x, y) != (source.pixel(x, y) | 0xFF000000u))
                    return false;
        return true;
    }

    static int TicksToFinish(TFXGraphic& control) {
        int ticks = 0;
        // The cap of 1000 ends the loop if a reveal never finishes, so the caller's check fails
        // instead of the test hanging. Copies made when the reveal started are not counted as a
        // tick.
        while (control.EffectRunning() && ticks < 1000) {
            control.EffectTimerTick();
            ++ticks;
        }
        return ticks;
    }

    // Columns of the shown image that hold a pixel of this colour, inside the rows top..bottom.
    static std::vector<int> ColumnsWith(const QImage& image, const QColor& color, int top, int bottom) {
        std::vector<int> columns;
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        for (int x = 0; x < rgb.width(); ++x)
            for (int y = std::max(top, 0); y <= std::min(bottom, rgb.height() - 1); ++y)
                if (QColor(rgb.pixel(x, y)) == color) {
                    // One hit is enough for a column, so each column is listed once and in rising
                    // order. Callers rely on this to read front() as the leftmost and back() as
                    // the rightmost column.
                    columns.push_back(x);
                    break;
                }
        return columns;
    }

    // Deletes the controls that tests create with new and leave behind. Controls on a test's stack
    // are destroyed earlier and take themselves off the host, so they are not deleted twice.
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
};

// A picture whose every pixel differs from its neighbours.
QImage Gradient(int width, int height) {
    // Red grows by 5 for each column and green by 7 for each row, so a copy misplaced by one pixel
    // is noticed: (0,0) is 0,0,0 while (1,0) is 5,0,1. As 5 and 7 are odd, no colour repeats
    // within 256 by 256 pixels.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 5 % 256, y * 7 % 256, (x + y) % 256));
    return image;
}

TEST_F(FxTest, EffectAndBoxWidthAreKeptInTheirRanges) {
    struct Case {
        int effect, storedEffect, boxWidth, storedBoxWidth;
    };
    // Effects are kept in 0 to 41 and box widths in 2 to 255: 42 becomes 41, -3 becomes 0, a width
    // of 1 becomes 2 and 300 becomes 255. The two settings are independent; a row merely tests one
    // value of each.
    const Case cases[] = {
        {0, 0, 0, 2}, {41, 41, 1, 2}, {42, 41, 2, 2}, {200, 41, 7, 7}, {-3, 0, 15, 15}, {35, 35, 300, 255},
    };
    TFxLabel label(host.get());
    TFxImage image(host.get());
    // The casts give the list a single element type. Going through the base pointer checks that
    // label and image follow the same limits.
    for (TFXGraphic* control : {static_cast<TFXGraphic*>(&label), static_cast<TFXGraphic*>(&image)})
        for (const Case& c : cases) {
            control->SetEffect(c.effect);
            control->SetBoxWidth(c.boxWidth);
            EXPECT_EQ(control->Effect(), c.storedEffect) << c.effect;
            EXPECT_EQ(control->BoxWidth(), c.storedBoxWidth) << c.boxWidth;
        }
    // An effect given by its name is stored as its number; a value cast from a number past the table
    // is kept in range as that number would be.
    label.SetEffect(TransitionEffect::Spray);
    EXPECT_EQ(label.Effect(), 38);
    label.SetEffect(static_cast<TransitionEffect>(99));
    EXPECT_EQ(label.Effect(), 41);
}

TEST_F(FxTest, NewControlsHaveTheirDesignedLook) {
    TFxLabel label(host.get());
    // Later tests build on these defaults: the reveal counts assume 100 by 30 pixels, and the
    // "same ..." rows of WhichChangesReplayTheLabel set exactly the values checked here.
    EXPECT_EQ(label.size(), QSize(100, 30));
    EXPECT_EQ(label.Effect(), 0);
    EXPECT_EQ(label.BoxWidth(), 5);
    EXPECT_EQ(label.Alignment(), TAlignment::taCenter);
    EXPECT_EQ(label.TextStyle(), TTextStyle::tsRaised);
    EXPECT_EQ(label.BevelOuter(), TPanelBevel::bvRaised);
    EXPECT_EQ(label.BevelInner(), TPanelBevel::bvNone);
    EXPECT_EQ(label.BevelWidth(), 1);
    EXPECT_EQ(label.BorderWidth(), 0);
    EXPECT_EQ(label.BorderStyle(), TBorderStyle::bsNone);
    EXPECT_EQ(label.Color(), kFace);
    TFxImage image(host.get());
    EXPECT_EQ(image.size(), QSize(105, 105));
    EXPECT_FALSE(image.AutoSize());
    EXPECT_TRUE(image.Picture().isNull());
}

TEST_F(FxTest, LookLimitsBevelAndBorderWidths) {
    TFxLabel label(host.get());
    // The lower limits differ: a bevel is at least 1 wide, while a border may be 0. Removing a
    // bevel is done through its style, not its width.
    label.SetBevelWidth(0);
    EXPECT_EQ(label.BevelWidth(), 1);
    label.SetBorderWidth(-4);
    EXPECT_EQ(label.BorderWidth(), 0);
    label.SetBevelWidth(3);
    EXPECT_EQ(label.BevelWidth(), 3);
}

// ---- the panel

struct PanelCase {
    const char* what;
    // Runs after the common yellow face and plain text style are set, so a case can override
    // either.
    std::function<void(TFxLabel&)> setUp;
    std::vector<std::pair<QPoint, QColor>> pixels;
};

TEST_F(FxTest, PanelFramesAreDrawnFromTheOutsideIn) {
    const PanelCase cases[] = {
        {"raised outer bevel",
         [](TFxLabel&) {},
         {{{0, 0}, kLight},
          {{50, 0}, kLight},
          {{0, 15}, kLight},
          {{99, 0}, kDark}, // the bottom colour takes the top-right corner
          {{0, 29}, kDark}, // and the bottom-left one
          {{99, 29}, kDark},
          {{99, 15}, kDark},
          {{50, 29}, kDark},
          {{1, 1}, kYellow}}},
        {"lowered outer bevel",
         [](TFxLabel& l) { l.SetBevelOuter(TPanelBevel::bvLowered); },
         {{{0, 0}, kDark}, {{99, 29}, kLight}, {{99, 0}, kLight}, {{1, 1}, kYellow}}},
        {"no bevel",
         [](TFxLabel& l) { l.SetBevelOuter(TPanelBevel::bvNone); },
         {{{0, 0}, kYellow}, {{99, 29}, kYellow}}},
        {"single border",
         [](TFxLabel& l) { l.SetBorderStyle(TBorderStyle::bsSingle); },
         {{{0, 0}, Qt::black},
          {{99, 29}, Qt::black},
          {{1, 1}, kLight},
          {{98, 28}, kDark},
          {{2, 2}, kYellow}}},
        {"bevel of two",
         [](TFxLabel& l) { l.SetBevelWidth(2); },
         {{{0, 0}, kLight}, {{1, 1}, kLight}, {{98, 28}, kDark}, {{98, 1}, kDark}, {{2, 2}, kYellow}}},
        {"margin and inner bevel",
         [](TFxLabel& l) {
             // Counting rings from the edge, the outer bevel takes ring 0, the border of 2 takes
             // rings 1 and 2, and the inner bevel takes ring 3. The face starts again at 4. On the
             // far side ring 3 lies at 99 - 3 = 96 and 29 - 3 = 26.
             l.SetBorderWidth(2);
             l.SetBevelInner(TPanelBevel::bvLowered);
         },
         {{{0, 0}, kLight},
          {{1, 1}, kYellow},
          {{2, 2}, kYellow},
          {{3, 3}, kDark},
          {{96, 26}, kLight},
          {{96, 3}, kLight},
          {{4, 4}, kYellow}}},
    };
    for (const PanelCase& c : cases) {
        TFxLabel label(host.get());
        label.SetColor(kYellow);
        label.SetTextStyle(TTextStyle::tsNone);
        c.setUp(label);
        // The panel is rendered directly, so the label need not be shown and no reveal is
        // involved.
        const QImage panel = label.RenderPanel();
        ASSERT_EQ(panel.size(), QSize(100, 30));
        for (const auto& [point, color] : c.pixels)
            EXPECT_EQ(QColor(At(panel, point.x(), point.y())), color)
                << c.what << " at " << point.x() << ", " << point.y();
    }
}

TEST_F(FxTest, PlainCaptionIsCentredInTheFontColour) {
    TFxLabel label(host.get(), "Меню");
    label.resize(200, 30);
    label.SetColor(kYellow);
    label.SetFontColor(kBlue);
    label.SetTextStyle(TTextStyle::tsNone);
    const QImage panel = label.RenderPanel();
    // Rows 1 to 28 leave out the one-pixel bevel at top and bottom.
    const std::vector<int> text = ColumnsWith(panel, kBlue, 1, 28);
    ASSERT_FALSE(text.empty());
    const int left = text.front();
    // The free space on the right, counted like the left one: with 200 columns, text ending in
    // column 119 leaves 80. A difference of up to 3 is allowed, since glyphs need not fill their
    // advance width evenly.
    const int right = 199 - text.back();
    EXPECT_LE(std::abs(left - right), 3) << left << " " << right;
    // No raised or recessed copies of the text inside the panel.
    EXPECT_TRUE(ColumnsWith(panel.copy(1, 1, 198, 28), kDark, 0, 27).empty());
}

TEST_F(FxTest, RaisedAndRecessedTextHaveTheirShadows) {
    struct Case {
        TTextStyle style;
        int shadowDx; // where the button shadow copy of the text lies, relative to the text
    };
    for (const Case& c : {Case{TTextStyle::tsRaised, +1}, Case{TTextStyle::tsRecessed, -1}}) {
        TFxLabel label(host.get(), "I");
        label.resize(60, 30);
        label.SetColor(kYellow);
        label.SetFontColor(kBlue);
        label.SetTextStyle(c.style);
        // The bevel is cut off first because it is drawn in the same light and dark colours as the
        // copies of the text, and would otherwise be found as the outermost columns.
        const QImage inner = label.RenderPanel().copy(1, 1, 58, 28);
        const std::vector<int> text = ColumnsWith(inner, kBlue, 0, 27);
        const std::vector<int> shadow = ColumnsWith(inner, kDark, 0, 27);
        const std::vector<int> light = ColumnsWith(inner, kLight, 0, 27);
        ASSERT_FALSE(text.empty());
        ASSERT_FALSE(shadow.empty());
        ASSERT_FALSE(light.empty());
        // The text overlaps its copies, so only the outermost columns tell them apart. If the text
        // covers columns 27 to 29, a shadow moved by +1 reaches column 30 and its back() is the
        // larger. Recessed text swaps the sides of shadow and light.
        if (c.shadowDx > 0) {
            EXPECT_GT(shadow.back(), text.back());
            EXPECT_LT(light.front(), text.front());
        } else {
            EXPECT_LT(shadow.front(), text.front());
            EXPECT_GT(light.back(), text.back());
        }
    }
}

TEST_F(FxTest, AlignmentPlacesTheCaption) {
    struct Case {
        TAlignment alignment;
        bool nearLeft, nearRight;
    };
    const Case cases[] = {{TAlignment::taLeftJustify, true, false},
                          {TAlignment::taRightJustify, false, true},
                          {TAlignment::taCenter, false, false}};
    for (const Case& c : cases) {
        TFxLabel label(host.get(), "Ok");
        label.resize(200, 30);
        label.SetColor(kYellow);
        label.SetFontColor(kBlue);
        label.SetTextStyle(TTextStyle::tsNone);
        label.SetAlignment(c.alignment);
        const std::vector<int> text = ColumnsWith(label.RenderPanel(), kBlue, 0, 29);
        ASSERT_FALSE(text.empty());
        // Near means within ten columns of an edge: 0 to 9 on the left, 190 to 199 on the right.
        // Centred text must be in neither band.
        EXPECT_EQ(text.front() < 10, c.nearLeft);
        EXPECT_EQ(text.back() > 189, c.nearRight);
    }
}

TEST_F(FxTest, ALabelLowerThanItsFontShowsNoCaption) {
    struct Case {
        int height;
        bool captionShown;
    };
    for (const Case& c : {Case{30, true}, Case{10, false}}) {
        TFxLabel label(host.get(), "Caption");
        // The label's own font replaces the host's 14-pixel one. At 20 pixels it fits a height of
        // 30 but not of 10, where the caption is left out entirely rather than clipped.
        label.setFont(Font(20));
        label.resize(120, c.height);
        label.SetColor(kYellow);
        label.SetFontColor(kBlue);
        EXPECT_EQ(!ColumnsWith(label.RenderPanel(), kBlue, 0, c.height - 1).empty(), c.captionShown)
            << c.height;
    }
}

// ---- replaying

TEST_F(FxTest, EffectZeroShowsThePanelAtOnce) {
    auto* label = new TFxLabel(host.get(), "Снедария");
    label->show();
    // Effect 0 is a single copy made during show(), so there is nothing left for the timer.
    EXPECT_FALSE(label->EffectRunning());
    EXPECT_EQ(label->CopiesTotal(), 1);
    EXPECT_TRUE(ShowsSource(*label, label->rect()));
    EXPECT_EQ(label->Source(), label->RenderPanel());
}

TEST_F(FxTest, ARevealCopiesBoxesInTheEffectsOrderOverAShortTime) {
    auto* label = new TFxLabel(host.get(), "Слева направо");
    label->SetEffect(TransitionEffect::LeftToRight);
    label->SetBoxWidth(5);
    label->show();
    // 21 columns of 7 boxes, of which the last column and the last row lie past the picture: 20 x 6
    // copies, spread over the reveal's batches.
    ASSERT_EQ(label->CopiesTotal(), 20 * 6);
    // show() itself makes the first batch. That is why one step's share of the copies is already
    // done here, and why one tick fewer than kRevealSteps completes the picture below.
    ASSERT_TRUE(label->EffectRunning());
    EXPECT_EQ(label->CopiesDone(), 120 / TFXGraphic::kRevealSteps);
    // The first batch holds the top of the first column; the rightmost one is still what was there
    // before.
    EXPECT_TRUE(ShowsSource(*label, QRect(0, 0, 5, 15)));
    // False needs only one differing pixel, so this says that the lower half of the first column
    // is not complete yet, not that it is wholly empty.
    EXPECT_FALSE(ShowsSource(*label, QRect(0, 15, 5, 15)));
    EXPECT_EQ(qAlpha(label->Shown().pixel(99, 15)), 0);
    EXPECT_EQ(TicksToFinish(*label), TFXGraphic::kRevealSteps - 1);
    EXPECT_TRUE(ShowsSource(*label, label->rect()));
}

TEST_F(FxTest, ChangingTheCaptionReplaysOverTheOldOne) {
    TFxLabel* label = ShownLabel("Старый");
    // A copy of the image, which later drawing in the label does not alter, so it can be compared
    // during and after the replay.
    const QImage old = label->Shown();
    label->SetEffect(TransitionEffect::RightToLeft);
    label->SetCaption("Новый заголовок");
    ASSERT_TRUE(label->EffectRunning());
    // The right edge shows the new panel, the left half still the old one.
    EXPECT_TRUE(ShowsSource(*label, QRect(95, 0, 5, 15)));
    // The first batch of a right-to-left reveal stays near the right edge. The old picture is not
    // cleared beforehand; it remains until boxes cover it.
    EXPECT_EQ(label->Shown().copy(0, 0, 50, 30), old.copy(0, 0, 50, 30));
    label->FinishEffect();
    EXPECT_TRUE(ShowsSource(*label, label->rect()));
    EXPECT_NE(label->Shown(), old);
}

TEST_F(FxTest, SettingTheEffectShowsNothingNewUntilTheNextReplay) {
    TFxLabel* label = ShownLabel("Заголовок");
    const QImage before = label->Shown();
    label->SetEffect(35);
    label->SetBoxWidth(3);
    EXPECT_FALSE(label->EffectRunning());
    EXPECT_EQ(label->Shown(), before);
    // The colour change starts the replay and picks up both stored settings. Boxes of 3 start at
    // multiples of 3: column 33 starts at x = 99, still inside a width of 100, while row 10 starts
    // at y = 30, just below the last picture row 29.
    label->SetColor(kYellow);
    EXPECT_TRUE(label->EffectRunning());
    // W = 101, H = 31 in boxes of 3: 34 columns, and 10 of the 11 rows inside the picture.
    EXPECT_EQ(label->CopiesTotal(), 34 * 10);
}

TEST_F(FxTest, WhichChangesReplayTheLabel) {
    struct Case {
        const char* what;
        std::function<void(TFxLabel&)> change;
        bool replays;
    };
    const QFont bigger = Font(18);
    // Most setters compare first and ignore an equal value. The bevel styles, bevel width and
    // border width replay even when nothing changes, and these rows pin that difference.
    const Case cases[] = {
        {"same caption", [](TFxLabel& l) { l.SetCaption("Текст"); }, false},
        {"new caption", [](TFxLabel& l) { l.SetCaption("Другой"); }, true},
        {"same colour", [](TFxLabel& l) { l.SetColor(l.Color()); }, false},
        {"new colour", [](TFxLabel& l) { l.SetColor(kYellow); }, true},
        {"new font colour", [](TFxLabel& l) { l.SetFontColor(kBlue); }, true},
        {"new font", [&](TFxLabel& l) { l.setFont(bigger); }, true},
        {"same alignment", [](TFxLabel& l) { l.SetAlignment(TAlignment::taCenter); }, false},
        {"new alignment", [](TFxLabel& l) { l.SetAlignment(TAlignment::taLeftJustify); }, true},
        {"same text style", [](TFxLabel& l) { l.SetTextStyle(TTextStyle::tsRaised); }, false},
        {"new text style", [](TFxLabel& l) { l.SetTextStyle(TTextStyle::tsRecessed); }, true},
        {"same border style", [](TFxLabel& l) { l.SetBorderStyle(TBorderStyle::bsNone); }, false},
        {"new border style", [](TFxLabel& l) { l.SetBorderStyle(TBorderStyle::bsSingle); }, true},
        {"same outer bevel", [](TFxLabel& l) { l.SetBevelOuter(TPanelBevel::bvRaised); }, true},
        {"same inner bevel", [](TFxLabel& l) { l.SetBevelInner(TPanelBevel::bvNone); }, true},
        {"same bevel width", [](TFxLabel& l) { l.SetBevelWidth(1); }, true},
        {"same border width", [](TFxLabel& l) { l.SetBorderWidth(0); }, true},
        {"new size", [](TFxLabel& l) { l.resize(120, 30); }, true},
        {"shown again",
         [](TFxLabel& l) {
             l.hide();
             l.show();
         },
         true},
    };
    for (const Case& c : cases) {
        // The effect must not be 0 here, because that one completes at once and EffectRunning
        // would be false even after a replay. A fresh label per row keeps one change from
        // affecting the next.
        TFxLabel* label = ShownLabel("Текст", 1);
        ASSERT_FALSE(label->EffectRunning());
        c.change(*label);
        EXPECT_EQ(label->EffectRunning(), c.replays) << c.what;
        delete label;
    }
}

TEST_F(FxTest, TheParentsFontReachesTheLabelAndReplaysIt) {
    TFxLabel* label = ShownLabel("Текст", 3);
    // The label has no font of its own, so it inherits this one. The change arrives within the
    // call; no event loop is run before the check.
    host->setFont(Font(9));
    EXPECT_TRUE(label->EffectRunning());
    EXPECT_EQ(label->font().pixelSize(), 9);
}

TEST_F(FxTest, AHiddenLabelReplaysWhenItIsShown) {
    auto* label = new TFxLabel(host.get(), "Скрытый");
    label->SetEffect(5);
    // While hidden, the label only stores its settings: no copies are planned until show(), which
    // then reveals the latest caption.
    label->SetCaption("Всё ещё скрытый");
    EXPECT_FALSE(label->EffectRunning());
    EXPECT_EQ(label->CopiesTotal(), 0);
    label->show();
    EXPECT_TRUE(label->EffectRunning());
    label->FinishEffect();
    EXPECT_TRUE(ShowsSource(*label, label->rect()));
}

TEST_F(FxTest, EveryEffectEndsWithTheWholePanel) {
    auto* label = new TFxLabel(host.get(), "Все эффекты");
    // Neither side is a multiple of the box widths 4 and 7, so there are partial boxes at the
    // edges: 83 is 20 x 4 + 3 and 11 x 7 + 6, 37 is 9 x 4 + 1 and 5 x 7 + 2.
    label->resize(83, 37);
    label->SetColor(kYellow);
    label->show();
    for (int effect = 0; effect <= 41; ++effect) {
        label->SetEffect(effect);
        label->SetBoxWidth(effect % 2 == 0 ? 4 : 7);
        // Setting the effect or box width does not replay, so each round needs a new caption. The
        // number in it makes the caption differ every time.
        label->SetCaption(QString("Эффект %1").arg(effect));
        const int ticks = TicksToFinish(*label);
        EXPECT_LE(ticks, TFXGraphic::kRevealSteps) << effect;
        EXPECT_TRUE(ShowsSource(*label, label->rect())) << "effect " << effect;
    }
}

// ---- the whole effect in one call

TEST(DrawEffect, CopiesThePictureAtItsOwnPlace) {
    struct Case {
        int effect;
        bool draws;
    };
    const QImage source = Gradient(30, 20);
    for (const Case& c : {Case{0, true}, Case{17, true}, Case{35, true}, Case{37, true}, Case{41, true},
                          Case{42, false}, Case{255, false}}) {
        // The target is larger than the picture by 10 columns and 5 rows, which leaves a blue
        // margin where stray copies would show.
        QImage target(40, 25, QImage::Format_RGB32);
        target.fill(kBlue);
        DrawEffect(c.effect, source, target, 3);
        EXPECT_EQ(target.copy(0, 0, 30, 20) == source, c.draws) << c.effect;
        // Nothing lands beside the picture.
        EXPECT_EQ(QColor(target.pixel(35, 10)), kBlue) << c.effect;
        EXPECT_EQ(QColor(target.pixel(10, 22)), kBlue) << c.effect;
        // Unlike the setters, DrawEffect does not pull a number above 41 into range but draws
        // nothing. The corner pixel is checked too, since a partial drawing would also differ from
        // the source.
        if (!c.draws) {
            EXPECT_EQ(QColor(target.pixel(0, 0)), kBlue) << c.effect;
        }
    }
}

// ---- the picture control

TEST_F(FxTest, ImageRevealsItsPictureAndClearsWhatItDoesNotFill) {
    auto* image = new TFxImage(host.get());
    image->show();
    EXPECT_EQ(image->CopiesTotal(), 0); // no picture: nothing painted
    EXPECT_EQ(qAlpha(image->Shown().pixel(50, 50)), 0);

    image->SetEffect(38);
    image->SetBoxWidth(7);
    image->SetPicture(Gradient(60, 40));
    EXPECT_TRUE(image->EffectRunning());
    EXPECT_EQ(TicksToFinish(*image), TFXGraphic::kRevealSteps - 1);
    EXPECT_TRUE(ShowsSource(*image, QRect(0, 0, 60, 40)));
    // Both points are inside the 105 by 105 control but outside the 60 by 40 picture, one to its
    // right and one below. They stay transparent.
    EXPECT_EQ(qAlpha(image->Shown().pixel(80, 20)), 0);
    EXPECT_EQ(qAlpha(image->Shown().pixel(20, 80)), 0);

    // Emptying the picture clears the control.
    image->SetPicture(QImage());
    // Clearing happens at once, even with an effect set; there is no reveal of emptiness.
    EXPECT_FALSE(image->EffectRunning());
    EXPECT_EQ(qAlpha(image->Shown().pixel(20, 20)), 0);
}

TEST_F(FxTest, ImageWithAutoSizeTakesThePicturesSize) {
    auto* image = new TFxImage(host.get());
    image->move(10, 12);
    image->SetAutoSize(true);
    image->show();
    image->SetPicture(Gradient(40, 25));
    // Only the size follows the picture; the position given by move() is kept.
    EXPECT_EQ(image->geometry(), QRect(10, 12, 40, 25));
    image->FinishEffect();
    EXPECT_TRUE(ShowsSource(*image, image->rect()));

    // Without AutoSize the control keeps its size.
    auto* fixed = new TFxImage(host.get());
    // This control is never shown: the picture is stored and the size adjusted while it is hidden.
    fixed->SetPicture(Gradient(40, 25));
    EXPECT_EQ(fixed->size(), QSize(105, 105));
    // Turning AutoSize on takes the size of the picture already there.
    fixed->SetAutoSize(true);
    EXPECT_EQ(fixed->size(), QSize(40, 25));
}

TEST_F(FxTest, ImageRefusesPicturesThatAreNoBitmaps) {
    auto* image = new TFxImage(host.get());
    image->show();
    const QImage bitmap = Gradient(30, 30);
    image->SetPicture(bitmap);
    image->FinishEffect();
    QPixmap iconPixmap(16, 16);
    iconPixmap.fill(Qt::red);
    QPicture metafile;
    {
        // The inner block ends the painter, and with it the recording, before the metafile is
        // used.
        QPainter p(&metafile);
        p.fillRect(0, 0, 10, 10, Qt::green);
    }
    // With an effect other than 0, accepting either picture would leave a reveal running, so the
    // check below can notice it.
    image->SetEffect(1);
    image->SetPicture(QIcon(iconPixmap));
    image->SetPicture(metafile);
    EXPECT_EQ(image->Picture(), bitmap);
    EXPECT_FALSE(image->EffectRunning());
    EXPECT_TRUE(ShowsSource(*image, QRect(0, 0, 30, 30)));
}

TEST_F(FxTest, ScreenDripStretchesTheBottomBandWhileItSlides) {
    // 20 x 9 pixels in bands of 4: the bottom band holds the one picture row 8 (and the row past the
    // picture); it first lands stretched on band 1, two rows high, then on band 2.
    auto* image = new TFxImage(host.get());
    image->SetEffect(TransitionEffect::ScreenDrip);
    image->SetBoxWidth(4);
    image->show();
    const QImage picture = Gradient(20, 9);
    image->SetPicture(picture);
    ASSERT_EQ(image->CopiesTotal(), 6);
    // The first batch is a single copy, which lets the test look at the slide one position at a
    // time.
    ASSERT_EQ(image->CopiesDone(), 1);
    // Reads the shown image at each call, so the same lambda serves before and after a tick.
    auto row = [&](int y) {
        std::vector<QRgb> pixels;
        for (int x = 0; x < 20; ++x)
            pixels.push_back(image->Shown().pixel(x, y));
        return pixels;
    };
    std::vector<QRgb> bottom;
    for (int x = 0; x < 20; ++x)
        bottom.push_back(picture.pixel(x, 8));
    EXPECT_EQ(row(0), bottom);
    EXPECT_EQ(row(1), bottom);
    // Row 2 is still transparent, which proves that the band was stretched to two rows and not to
    // its full four. Row 6 shows the same after the next step.
    EXPECT_EQ(qAlpha(image->Shown().pixel(5, 2)), 0);
    image->EffectTimerTick();
    EXPECT_EQ(row(4), bottom);
    EXPECT_EQ(row(5), bottom);
    EXPECT_EQ(qAlpha(image->Shown().pixel(5, 6)), 0);
    image->FinishEffect();
    EXPECT_TRUE(ShowsSource(*image, QRect(0, 0, 20, 9)));
}

TEST_F(FxTest, EveryEffectEndsWithTheWholePicture) {
    auto* image = new TFxImage(host.get());
    image->resize(50, 50);
    image->show();
    for (int effect = 0; effect <= 41; ++effect) {
        image->SetEffect(effect);
        // Box widths run from 3 to 7 and picture widths from 37 to 39 on different cycles, so
        // effects meet varying partial boxes. The same control is used throughout, so each reveal
        // also has to cover the picture before it.
        image->SetBoxWidth(3 + effect % 5);
        image->SetPicture(Gradient(37 + effect % 3, 23));
        image->FinishEffect();
        EXPECT_TRUE(ShowsSource(*image, QRect(0, 0, 37 + effect % 3, 23))) << "effect " << effect;
    }
}

} // namespace
