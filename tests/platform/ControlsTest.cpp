// The two drawn controls of the platform layer: the exit switch (its flips by mouse and keyboard and
// what it draws) and the rotated caption (where its letters and their shades land on the screen).
#include "platform/OnOffSwitch.h"
#include "platform/RotatedCaption.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Renders the widget into an image of one fixed pixel format, so that grabs can be compared with
// each other and read pixel by pixel. Places the widget leaves unpainted keep their transparency,
// which the colour searches below rely on.
QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// ---- TBiSwitch ----

class BiSwitchTest : public ::testing::Test {
protected:
    // Each test gets a fresh switch, off and with no events. Both signals write into one list, so
    // a test sees their order and number as well as their kind. The fatal check at the end keeps a
    // test body from running on a window that never appeared.
    void SetUp() override {
        control.SetCaption(QStringLiteral("Выход "));
        QObject::connect(&control, &TBiSwitch::On, [this] { events.push_back("on"); });
        QObject::connect(&control, &TBiSwitch::Off, [this] { events.push_back("off"); });
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    }

    TBiSwitch control;
    std::vector<std::string> events;
};

TEST_F(BiSwitchTest, TheUserFlipsItByMouseAndBySpace) {
    EXPECT_EQ(control.size(), QSize(84, 39));
    EXPECT_FALSE(control.IsOn());
    // The middle is well inside the 84 by 39 switch, so both press and release count as a click on
    // it.
    const QPoint middle = control.rect().center();

    QTest::mouseClick(&control, Qt::LeftButton, {}, middle);
    EXPECT_TRUE(control.IsOn());
    QTest::mouseClick(&control, Qt::LeftButton, {}, middle);
    EXPECT_FALSE(control.IsOn());
    QTest::keyClick(&control, Qt::Key_Space);
    EXPECT_TRUE(control.IsOn());
    QTest::keyClick(&control, Qt::Key_Space);
    EXPECT_FALSE(control.IsOn());

    // One entry for each flip: a signal sent twice, or one missing, would change the list even
    // though the final state is right.
    EXPECT_EQ(events, (std::vector<std::string>{"on", "off", "on", "off"}));
}

TEST_F(BiSwitchTest, OtherInputDoesNotFlipIt) {
    // A press taken back by releasing outside the switch, another mouse button, another key.
    QTest::mousePress(&control, Qt::LeftButton, {}, control.rect().center());
    // The point (200, 200) is in the switch's own coordinates and far beyond its 84 by 39 pixels.
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseClick(&control, Qt::RightButton, {}, control.rect().center());
    QTest::keyClick(&control, Qt::Key_A);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(control.IsOn());
}

TEST_F(BiSwitchTest, SettingItFromCodeMovesTheLeverSilently) {
    // Taken before the change, as the picture of the lever in the off position.
    const QImage off = Grab(control);
    control.SetIsOn(true);
    EXPECT_TRUE(control.IsOn());
    const QImage on = Grab(control);
    EXPECT_TRUE(events.empty());

    // The caption stays where it is; only the lever's side of the plate changes.
    const int half = control.width() / 2;
    // With a width of 84 the halves are columns 0 to 41 and 42 to 83. The left ones must match
    // pixel for pixel, the right ones must differ somewhere.
    EXPECT_EQ(off.copy(0, 0, half, off.height()), on.copy(0, 0, half, on.height()));
    EXPECT_NE(off.copy(half, 0, half, off.height()), on.copy(half, 0, half, on.height()));
}

TEST_F(BiSwitchTest, TheCaptionIsDrawnLeftOfTheLever) {
    // The caption is drawn in the palette's ButtonText colour; making it pure red lets the test
    // tell letters from plate and lever.
    QPalette red = control.palette();
    red.setColor(QPalette::ButtonText, QColor(0xFF, 0x00, 0x00));
    control.setPalette(red);
    // Counts reddish pixels in the columns from <= x < to. The limits are loose because smoothed
    // letter edges blend with the plate and are not pure red.
    auto redPixels = [](const QImage& image, int from, int to) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = from; x < to; ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        return count;
    };
    const QImage captioned = Grab(control);
    // Columns 60 to 63 are left out of both counts, as a narrow gap between the caption's side and
    // the lever's.
    EXPECT_GT(redPixels(captioned, 0, 60), 40);
    EXPECT_EQ(redPixels(captioned, 64, captioned.width()), 0) << "the lever's side holds no text";

    control.SetCaption(QString());
    // With no caption the red vanishes everywhere, which proves that the pixels counted above were
    // letters.
    EXPECT_EQ(redPixels(Grab(control), 0, control.width()), 0);
}

// ---- TMyLabelRotate ----

// Where the pixels of one colour lie in a grabbed caption.
struct Ink {
    int count = 0;
    // During the search x and y hold sums of coordinates; FindInk turns them into the mean
    // position at the end.
    double x = 0;
    double y = 0;
    // Starts as a null rectangle, which gives way to the first pixel's rectangle when the two are
    // united.
    QRect box;
};

// Scans for fully opaque pixels of exactly the given colour and returns their number, mean
// position and bounding box. When none is found, the position stays (0, 0) and the box null, so
// callers check count before they use the rest.
Ink FindInk(const QImage& image, const QColor& colour) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The alpha test is needed for black: an unpainted pixel is 0x00000000, whose lower 24
            // bits equal those of kText. Without it the whole background would count as text.
            if (qAlpha(p) == 255 && (p & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF)) {
                ++ink.count;
                ink.x += x;
                ink.y += y;
                ink.box |= QRect(x, y, 1, 1);
            }
        }
    // Guards the division for a colour that does not occur.
    if (ink.count > 0) {
        ink.x /= ink.count;
        ink.y /= ink.count;
    }
    return ink;
}

// Unsmoothed glyphs, so that every drawn pixel has exactly one of the colours the test gives.
QFont PlainFont(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

const QColor kText(0x00, 0x00, 0x00);
const QColor kLight(0xFF, 0xFF, 0x00);
const QColor kDark(0x00, 0x00, 0xFF);

TEST(MyLabelRotateTest, TheAngleTurnsTheCaptionCounterClockwise) {
    // Only the first letter has ink, so its place shows where the text begins.
    struct Case {
        int angle;
        int dx; // -1: the start lies left of the middle, 1: right of it, 0: on the middle
        int dy; // -1: above the middle, 1: below it
    };
    // The start lies opposite to the reading direction. At 58 degrees the text runs right and up,
    // by about (0.53, -0.85) on the screen where y grows downwards, so its start is left and
    // below: -1, 1. The angles 270 and -90 must give the same result.
    const Case cases[] = {{0, -1, 0},   {90, 0, 1},  {180, 1, 0}, {270, 0, -1},
                          {-90, 0, -1}, {58, -1, 1}, {15, -1, 1}};
    for (const Case& c : cases) {
        TMyLabelRotate label;
        label.setFont(PlainFont(20));
        // The trailing spaces take up width without ink, which pushes the one visible letter away
        // from the middle of the control.
        label.SetCaption(QStringLiteral("Ш        "));
        label.SetAngle(c.angle);
        const Ink ink = FindInk(Grab(label), kText);
        ASSERT_GT(ink.count, 20) << c.angle;
        const double dx = ink.x - label.width() / 2.0;
        const double dy = ink.y - label.height() / 2.0;
        // Up to 4 pixels from the middle count as on it, since a letter's ink is not centred
        // exactly on the line of text: 3 gives 0, -5 gives -1.
        auto side = [](double d) { return d > 4 ? 1 : d < -4 ? -1 : 0; };
        EXPECT_EQ(side(dx), c.dx) << "angle " << c.angle << ", dx " << dx;
        EXPECT_EQ(side(dy), c.dy) << "angle " << c.angle << ", dy " << dy;
    }
}

TEST(MyLabelRotateTest, AtNinetyDegreesTheCaptionStandsUpright) {
    TMyLabelRotate flat;
    flat.setFont(PlainFont(20));
    flat.SetCaption(QStringLiteral("ШШШШШ"));
    TMyLabelRotate upright;
    upright.setFont(PlainFont(20));
    upright.SetCaption(QStringLiteral("ШШШШШ"));
    upright.SetAngle(90);

    // The control fits the turned caption: width and height change places (a turned caption gets a
    // pixel of room on each side).
    EXPECT_NEAR(upright.width(), flat.height(), 2);
    EXPECT_NEAR(upright.height(), flat.width(), 2);

    // The sizes alone could change places without the text turning, so the ink itself is measured
    // too.
    const Ink flatInk = FindInk(Grab(flat), kText);
    const Ink uprightInk = FindInk(Grab(upright), kText);
    EXPECT_GT(flatInk.box.width(), 3 * flatInk.box.height());
    EXPECT_GT(uprightInk.box.height(), 3 * uprightInk.box.width());
    // Turning must not stretch or cut the caption: its length in ink is the same along either
    // axis.
    EXPECT_NEAR(uprightInk.box.height(), flatInk.box.width(), 2);
}

TEST(MyLabelRotateTest, ShadesLieWhereTheStyleCastsThem) {
    enum Side { None, UpLeft, DownRight };
    struct Case {
        const char* name;
        TStyle3D style;
        int angle;
        int h;
        int v;
        // Selects the left-top colour in place of the right-bottom one for the single shade of the
        // shadowed style; the side it falls on stays the same.
        bool ltSet;
        Side light;
        Side dark;
    };
    // For the shadowed style the signs of the offsets decide the side: 3, 3 casts down and right,
    // -3, -3 up and left. The turned cases expect the same sides as the flat ones, because shades
    // are cast along the screen and not along the text.
    const Case cases[] = {
        {"normal", TStyle3D::A3dNormal, 0, 2, 2, false, None, None},
        {"raised", TStyle3D::A3dRaised, 0, 2, 2, false, UpLeft, DownRight},
        {"raised, turned", TStyle3D::A3dRaised, 90, 2, 2, false, UpLeft, DownRight},
        {"raised at 58", TStyle3D::A3dRaised, 58, 2, 2, false, UpLeft, DownRight},
        {"recessed", TStyle3D::A3dResit, 0, 2, 2, false, DownRight, UpLeft},
        {"shadowed", TStyle3D::A3dShadowed, 0, 3, 3, false, None, DownRight},
        {"shadowed in the left-top colour", TStyle3D::A3dShadowed, 0, 3, 3, true, DownRight, None},
        {"shadowed up and left", TStyle3D::A3dShadowed, 0, -3, -3, false, None, UpLeft},
    };
    for (const Case& c : cases) {
        TMyLabelRotate label;
        label.setFont(PlainFont(24));
        label.SetCaption(QStringLiteral("ШЖ"));
        LabelStyle style;
        style.Angle = c.angle;
        style.AStyle3D = c.style;
        style.AHShadeOffSet = c.h;
        style.AVShadeOffSet = c.v;
        style.AShadeLeftTop = kLight;
        style.AShadeRightBottom = kDark;
        style.AShadeLTSet = c.ltSet;
        label.SetLabelStyle(style);
        label.SetTextColor(kText);

        const QImage image = Grab(label);
        const Ink text = FindInk(image, kText);
        ASSERT_GT(text.count, 50) << c.name;
        // The ASSERT inside ends only this lambda, so a missing light shade does not keep the dark
        // one from being checked.
        auto check = [&](const QColor& colour, Side side, const char* which) {
            const Ink shade = FindInk(image, colour);
            if (side == None) {
                EXPECT_EQ(shade.count, 0) << c.name << ": " << which;
                return;
            }
            ASSERT_GT(shade.count, 10) << c.name << ": " << which;
            // The control is sized for its shades: one cut off by the edge would touch it.
            EXPECT_TRUE(label.rect().adjusted(1, 1, -1, -1).contains(shade.box)) << c.name << ": " << which;
            // Turns both directions into one test. A shade whose centre lies 2 pixels left of the
            // text gives -1 * -2 = 2, which passes; on the wrong side the product is negative. The
            // text covers part of each shade, so only the visible rest is measured and the limit
            // is a modest 0.5.
            const double sign = side == UpLeft ? -1 : 1;
            EXPECT_GT(sign * (shade.x - text.x), 0.5) << c.name << ": " << which << " across";
            EXPECT_GT(sign * (shade.y - text.y), 0.5) << c.name << ": " << which << " down";
        };
        check(kLight, c.light, "light shade");
        check(kDark, c.dark, "dark shade");
    }
}

// The pixels of one colour, as points.
using Mask = std::set<std::pair<int, int>>;

// Selects pixels by the same rule as FindInk but keeps each point, for tests where the exact shape
// matters and not just its centre.
Mask MaskOf(const QImage& image, const QColor& colour) {
    Mask mask;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255 && (p & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF))
                mask.insert({x, y});
        }
    return mask;
}

// Moves the points without clipping them to any image, so a shade cut off by the control's edge
// shows up as a mismatch.
Mask Shifted(const Mask& mask, int dx, int dy) {
    Mask out;
    for (const auto& [x, y] : mask)
        out.insert({x + dx, y + dy});
    return out;
}

// How many points lie in one of the masks only.
std::size_t Difference(const Mask& a, const Mask& b) {
    Mask apart;
    // The algorithm needs both ranges sorted, which iterating a std::set provides. A pixel drawn
    // one place off counts twice: once where it is missing and once where it is too many.
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(apart, apart.end()));
    return apart.size();
}

// Each shade is the caption itself moved by whole pixels on the screen, at any angle: drawn alone
// (the other colours made invisible), its pixels are exactly the caption's, shifted.
TEST(MyLabelRotateTest, EachShadeIsTheCaptionMovedByItsOffset) {
    enum Slot { LeftTop, RightBottom };
    struct Shade {
        // The colour the shade must be drawn in. A slot that no entry of a case names must leave
        // no pixel at all.
        Slot colour;
        int dx; // in units of the horizontal and vertical offsets
        int dy;
    };
    struct Case {
        const char* name;
        TStyle3D style;
        int angle;
        int h;
        int v;
        bool ltSet;
        std::vector<Shade> shades;
    };
    // The factors are multiplied by h and v. Raised with 2, 3 puts the left-top shade at (-2, -3)
    // and the right-bottom one at (2, 3); shadowed with -3, -2 and factors 1, 1 gives (-3, -2).
    const Case cases[] = {
        {"normal", TStyle3D::A3dNormal, 0, 3, 3, false, {}},
        {"raised", TStyle3D::A3dRaised, 0, 2, 3, false, {{LeftTop, -1, -1}, {RightBottom, 1, 1}}},
        {"raised at 90", TStyle3D::A3dRaised, 90, 1, 2, false, {{LeftTop, -1, -1}, {RightBottom, 1, 1}}},
        {"recessed", TStyle3D::A3dResit, 0, 2, 2, false, {{RightBottom, -1, -1}, {LeftTop, 1, 1}}},
        {"recessed at 58", TStyle3D::A3dResit, 58, 2, 1, false, {{RightBottom, -1, -1}, {LeftTop, 1, 1}}},
        {"shadowed", TStyle3D::A3dShadowed, 0, 4, 1, false, {{RightBottom, 1, 1}}},
        {"shadowed at 90", TStyle3D::A3dShadowed, 90, 2, 2, false, {{RightBottom, 1, 1}}},
        {"shadowed at 15, left-top colour", TStyle3D::A3dShadowed, 15, 3, 2, true, {{LeftTop, 1, 1}}},
        {"shadowed up and left", TStyle3D::A3dShadowed, 0, -3, -2, false, {{RightBottom, 1, 1}}},
        {"shadowed only across", TStyle3D::A3dShadowed, 90, 5, 0, false, {{RightBottom, 1, 1}}},
    };
    // Alpha 0 makes a part invisible while it is still set up like the others, so the layout is
    // that of the full drawing.
    const QColor none(0, 0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMyLabelRotate label;
        label.setFont(PlainFont(22));
        label.SetCaption(QStringLiteral("ЖуК"));
        LabelStyle style;
        style.Angle = c.angle;
        style.AStyle3D = c.style;
        style.AHShadeOffSet = c.h;
        style.AVShadeOffSet = c.v;
        style.AShadeLTSet = c.ltSet;
        // Changes the colours only; caption, font, angle and offsets stay those of the case. That
        // is why the masks of separate renders can be compared in the same coordinates.
        auto render = [&](const QColor& text, const QColor& leftTop, const QColor& rightBottom) {
            style.AShadeLeftTop = leftTop;
            style.AShadeRightBottom = rightBottom;
            label.SetLabelStyle(style);
            label.SetTextColor(text);
            return Grab(label);
        };

        // The reference shape for this case. The size check after it matters, since two empty
        // masks would match each other.
        const Mask caption = MaskOf(render(kText, none, none), kText);
        ASSERT_GT(caption.size(), 60u);
        // A colour that the style gives no shade does not show at all.
        const QImage shadesOnly = render(none, kLight, kDark);
        for (Slot slot : {LeftTop, RightBottom}) {
            const bool used = std::any_of(c.shades.begin(), c.shades.end(),
                                          [slot](const Shade& shade) { return shade.colour == slot; });
            if (!used) {
                EXPECT_TRUE(MaskOf(shadesOnly, slot == LeftTop ? kLight : kDark).empty()) << "slot " << slot;
            }
        }
        for (const Shade& shade : c.shades) {
            const bool leftTop = shade.colour == LeftTop;
            const QColor& colour = leftTop ? kLight : kDark;
            // Drawn without the text and the other shade, which would otherwise hide some of its
            // pixels.
            const Mask alone =
                MaskOf(leftTop ? render(none, kLight, none) : render(none, none, kDark), colour);
            // For "shadowed only across" the offsets 5 and 0 move the caption 5 pixels right and
            // not down, although the text itself is turned by 90 degrees.
            const Mask expected = Shifted(caption, shade.dx * c.h, shade.dy * c.v);
            // Compared as a plain condition, so that a failure prints the number of misplaced
            // pixels and not two long lists of points.
            EXPECT_TRUE(alone == expected)
                << (leftTop ? "left-top" : "right-bottom") << " shade: " << alone.size() << " pixels, "
                << Difference(alone, expected) << " misplaced";
        }

        // All together, the caption lies on top of its shades.
        const QImage whole = render(kText, kLight, kDark);
        EXPECT_TRUE(MaskOf(whole, kText) == caption)
            << Difference(MaskOf(whole, kText), caption) << " misplaced";
    }
}

// A parent that paints a picture of its own, red and blue stripes, over a palette colour (green) that
// a label filling its own background would show instead.
class StripedParent : public QWidget {
public:
    // The label inherits this palette from its parent, so a background filled by the label would
    // come out in this green.
    StripedParent() {
        QPalette green = palette();
        green.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
        setPalette(green);
    }

protected:
    // The stripes repeat every 8 pixels, red in columns 0 to 3 and blue in 4 to 7, and cover the
    // widget completely. None of the palette's green is left visible by the parent itself.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int x = 0; x < width(); x += 8)
            painter.fillRect(x, 0, 4, height(), QColor(0xFF, 0x00, 0x00));
        for (int x = 4; x < width(); x += 8)
            painter.fillRect(x, 0, 4, height(), QColor(0x00, 0x00, 0xFF));
    }
};

TEST(MyLabelRotateTest, TheParentShowsRoundTheLetters) {
    for (TStyle3D style : {TStyle3D::A3dNormal, TStyle3D::A3dShadowed}) {
        StripedParent parent;
        parent.resize(100, 300);
        // Owned by the parent, which deletes it at the end of each round.
        auto* label = new TMyLabelRotate(&parent);
        label->setFont(PlainFont(27));
        label->SetCaption(QStringLiteral("Дисковая версия"));
        label->SetAngle(90);
        // This bright green differs from the palette's darker 0x008000, so letters and a filled
        // background cannot be confused.
        label->SetTextColor(QColor(0x00, 0xFF, 0x00));
        label->SetStyle3D(style);
        label->SetShadeRightBottom(QColor(0x00, 0x00, 0x00));
        label->move(10, 10);
        // Copying beyond the image's edge would yield empty pixels, which read as black below and
        // would be counted as one more colour.
        ASSERT_TRUE(parent.rect().contains(label->geometry()));

        std::map<QRgb, int> seen;
        // The parent is grabbed with the label on it, then cut to the label's place, so the image
        // holds what the user sees there.
        const QImage under = Grab(parent).copy(label->geometry());
        for (int y = 0; y < under.height(); ++y)
            for (int x = 0; x < under.width(); ++x)
                ++seen[under.pixel(x, y) & 0xFFFFFF];
        EXPECT_GT(seen[0xFF0000], 1000);
        EXPECT_GT(seen[0x0000FF], 1000);
        EXPECT_GT(seen[0x00FF00], 500);
        // Uses count because the index operator would insert the colour it asks for and upset the
        // size check below.
        EXPECT_EQ(seen.count(0x008000), 0u) << "the label filled its background";
        // Red, blue and the letters' green make three; the shadowed style adds its black shade. In
        // the normal style black must not appear although the shade colour is set. Smoothed edges
        // would add blended colours, so the exact number depends on the unsmoothed font.
        const size_t colours = style == TStyle3D::A3dShadowed ? 4 : 3;
        EXPECT_EQ(seen.size(), colours);
    }
}

} // namespace
