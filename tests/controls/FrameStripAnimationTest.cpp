// TAnimated: the frame rules of SetFrame, the passes the timer runs, when the timer exists, and what
// a paint puts on the screen (checked on grabbed pixels).
#include "controls/FrameStripAnimation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// A strip of frames `frameWidth` wide and `height` high, frame i filled with colours[i].
QImage MakeStrip(int frameWidth, int height, const std::vector<QColor>& colours) {
    QImage strip(frameWidth * static_cast<int>(colours.size()), height, QImage::Format_RGB32);
    QPainter painter(&strip);
    for (size_t i = 0; i < colours.size(); ++i)
        painter.fillRect(frameWidth * static_cast<int>(i), 0, frameWidth, height, colours[i]);
    return strip;
}

QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// True when every pixel of `area` in `image` has the colour `expected`.
bool AreaIs(const QImage& image, const QRect& area, const QColor& expected) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).rgb() != expected.rgb())
                return false;
    return true;
}

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* target) { target->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The timer that drives the control, if one is running.
QTimer* RunningTimer(TAnimated& control) {
    for (QTimer* timer : control.findChildren<QTimer*>())
        if (timer->isActive())
            return timer;
    return nullptr;
}

// One timeout of `timer`, delivered now as the event loop would deliver it when it falls due.
void Fire(QTimer* timer) {
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

void DeleteDeferred() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
}

} // namespace

TEST(AnimatedTest, StartsAsTheWindowsExpect) {
    TAnimated control;
    EXPECT_EQ(control.width(), 30);
    EXPECT_EQ(control.height(), 30);
    EXPECT_EQ(control.FrameCount(), 1);
    EXPECT_EQ(control.Frame(), 0);
    EXPECT_EQ(control.Interval(), 0);
    EXPECT_TRUE(control.Loop());
    EXPECT_FALSE(control.Play());
    EXPECT_FALSE(control.Reverse());
    EXPECT_EQ(control.TransparentColor(), -1);
    EXPECT_FALSE(control.IsTicking());
}

TEST(AnimatedTest, SetFrameWrapsIntoTheStrip) {
    struct Case {
        int frameCount;
        int asked;
        int shown;
    };
    const Case cases[] = {
        {5, 7, 2}, {5, -3, 4}, {5, -1, 4}, {5, 5, 0}, {5, 4, 4}, {5, 10, 0}, {1, 3, 0}, {1, -1, 0}, {8, 6, 6},
    };
    for (const Case& c : cases) {
        TAnimated control;
        control.SetFrameCount(c.frameCount);
        control.SetFrame(c.asked);
        EXPECT_EQ(control.Frame(), c.shown) << c.asked << " of " << c.frameCount;
    }
}

// A frame count below 1 would make the frame index a division by zero; the control keeps one frame.
TEST(AnimatedTest, FrameCountBelowOneActsAsOneFrame) {
    for (int count : {0, -4}) {
        TAnimated control;
        control.SetFrameCount(count);
        EXPECT_EQ(control.FrameCount(), 1);
        control.SetFrame(3);
        EXPECT_EQ(control.Frame(), 0);
        control.SetLoop(false);
        control.SetInterval(150);
        control.SetPlay(true);
        control.TimerTick();
        EXPECT_EQ(control.Frame(), 0);
        EXPECT_FALSE(control.Play()) << "a one-frame pass ends on its first tick";
    }
}

TEST(AnimatedTest, OnePassStopsOnItsEndFrame) {
    struct Case {
        const char* name;
        int frameCount;
        int start;
        bool reverse;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"backwards from 2 of 5", 5, 2, true, {1, 0}},
        {"forwards from the last of 5", 5, 4, false, {0, 1, 2, 3, 4}},
        {"forwards from next to the end", 4, 2, false, {3}},
        {"backwards from 0 of 3", 3, 0, true, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        TAnimated control;
        control.SetFrameCount(c.frameCount);
        control.SetFrame(c.start);
        control.SetReverse(c.reverse);
        control.SetLoop(false);
        control.SetInterval(150);
        std::vector<int> shown;
        QObject::connect(&control, &TAnimated::ChangeFrame,
                         [&shown](TAnimated* sender) { shown.push_back(sender->Frame()); });
        control.SetPlay(true);
        ASSERT_TRUE(control.IsTicking()) << c.name;
        for (int tick = 0; tick < 3 * c.frameCount && control.Play(); ++tick)
            control.TimerTick();
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(control.Frame(), c.shown.back()) << c.name;
        EXPECT_FALSE(control.Play()) << c.name;
        EXPECT_FALSE(control.IsTicking()) << c.name;
    }
}

TEST(AnimatedTest, LoopGoesRoundTheStripWithoutStopping) {
    struct Case {
        bool reverse;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {false, {2, 0, 1, 2, 0, 1, 2}},
        {true, {0, 2, 1, 0, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        TAnimated control;
        control.SetFrameCount(3);
        control.SetFrame(1);
        control.SetReverse(c.reverse);
        control.SetInterval(150);
        control.SetPlay(true);
        std::vector<int> shown;
        QObject::connect(&control, &TAnimated::ChangeFrame,
                         [&shown](TAnimated* sender) { shown.push_back(sender->Frame()); });
        for (size_t tick = 0; tick < c.shown.size(); ++tick)
            control.TimerTick();
        EXPECT_EQ(shown, c.shown) << "reverse " << c.reverse;
        EXPECT_TRUE(control.Play());
        EXPECT_TRUE(control.IsTicking());
    }
}

TEST(AnimatedTest, SettingTheShownFrameChangesNothing) {
    QWidget parent;
    parent.resize(100, 100);
    auto* control = new TAnimated(&parent);
    control->SetFrameCount(4);
    control->SetBitMap(MakeStrip(30, 30, {Qt::red, Qt::green, Qt::blue, Qt::yellow}));
    control->SetFrame(2);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    Settle();

    PaintCounter paints(control);
    QSignalSpy changes(control, &TAnimated::ChangeFrame);
    control->SetFrame(2);
    control->SetFrame(6); // wraps to the frame already shown
    control->SetTransparentColor(-1);
    Settle();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(paints.count, 0);

    // The same path with a new frame does repaint, so the counter above could have seen one.
    control->SetFrame(3);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, 2000));
}

TEST(AnimatedTest, TimerRunsOnlyWhilePlayingWithAnInterval) {
    TAnimated control;
    control.SetFrameCount(5);
    control.SetPlay(true);
    EXPECT_TRUE(control.Play());
    EXPECT_FALSE(control.IsTicking()) << "interval 0 moves nothing";
    EXPECT_EQ(RunningTimer(control), nullptr);

    control.SetInterval(150);
    EXPECT_TRUE(control.IsTicking());
    QTimer* timer = RunningTimer(control);
    ASSERT_NE(timer, nullptr);
    Fire(timer);
    EXPECT_EQ(control.Frame(), 1) << "the interval starts the steps";

    // An interval of 0 while playing stops the steps but not the playing state.
    control.SetInterval(0);
    EXPECT_FALSE(control.IsTicking());
    EXPECT_EQ(RunningTimer(control), nullptr);
    EXPECT_TRUE(control.Play());

    control.SetPlay(false);
    control.SetInterval(150);
    EXPECT_FALSE(control.IsTicking()) << "a stopped control keeps no timer";
    EXPECT_EQ(RunningTimer(control), nullptr);
}

// The timer's own timeouts, fired here one at a time instead of waited for.
TEST(AnimatedTest, TheTimerRunsAtTheIntervalAndStepsTheFrames) {
    TAnimated control;
    control.SetFrameCount(4);
    control.SetInterval(150);
    control.SetPlay(true);
    QTimer* timer = RunningTimer(control);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 150);
    Fire(timer);
    EXPECT_EQ(control.Frame(), 1);

    // A new interval replaces the timer; the old one never fires again.
    control.SetInterval(200);
    QTimer* replaced = RunningTimer(control);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->interval(), 200);
    const auto running = control.findChildren<QTimer*>();
    EXPECT_EQ(std::count_if(running.begin(), running.end(), [](QTimer* t) { return t->isActive(); }), 1)
        << "an old timer left running would step the frames twice";
    DeleteDeferred();
    EXPECT_EQ(control.findChildren<QTimer*>().size(), 1) << "the old timer went";
    Fire(replaced);
    EXPECT_EQ(control.Frame(), 2);

    // The ratings window stops and starts its animation for every rating; no timer piles up.
    for (int round = 0; round < 5; ++round) {
        control.SetPlay(false);
        control.SetPlay(true);
    }
    DeleteDeferred();
    ASSERT_EQ(control.findChildren<QTimer*>().size(), 1);
    EXPECT_EQ(RunningTimer(control)->interval(), 200);

    control.SetPlay(false);
    DeleteDeferred();
    EXPECT_TRUE(control.findChildren<QTimer*>().isEmpty());
    EXPECT_EQ(control.Frame(), 2) << "stopping leaves the frame shown";
}

// The last tick of a pass stops the timer from inside its own timeout.
TEST(AnimatedTest, TheTimersLastPassStopsItself) {
    TAnimated control;
    control.SetFrameCount(3);
    control.SetLoop(false);
    control.SetInterval(150);
    control.SetPlay(true);
    QTimer* timer = RunningTimer(control);
    ASSERT_NE(timer, nullptr);
    Fire(timer);
    EXPECT_TRUE(control.Play());
    Fire(timer);
    EXPECT_EQ(control.Frame(), 2);
    EXPECT_FALSE(control.Play());
    EXPECT_FALSE(control.IsTicking());
    DeleteDeferred();
    EXPECT_TRUE(control.findChildren<QTimer*>().isEmpty());
}

TEST(AnimatedTest, AStripSetsTheHeightAndKeepsTheWidth) {
    TAnimated control;
    control.resize(84, 28);
    control.SetBitMap(MakeStrip(84, 35, {Qt::red, Qt::green, Qt::blue, Qt::yellow}));
    EXPECT_EQ(control.width(), 84);
    EXPECT_EQ(control.height(), 35);
    EXPECT_EQ(control.BitMap().size(), QSize(336, 35));

    control.SetBitMap(QImage());
    EXPECT_EQ(control.width(), 84);
    EXPECT_EQ(control.height(), 30);
    EXPECT_TRUE(AreaIs(Grab(control), control.rect(), Qt::white));
}

TEST(AnimatedTest, PaintsTheFramesPieceOfTheStrip) {
    const std::vector<QColor> colours = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    TAnimated control;
    control.resize(10, 10);
    control.SetFrameCount(4);
    control.SetBitMap(MakeStrip(10, 12, colours));
    for (int frame = 0; frame < 4; ++frame) {
        control.SetFrame(frame);
        EXPECT_TRUE(AreaIs(Grab(control), control.rect(), colours[frame])) << "frame " << frame;
    }
}

// The film window's strips are narrower than their frames; what the strip does not cover is white.
TEST(AnimatedTest, WhereTheStripEndsTheControlIsWhite) {
    TAnimated control;
    control.SetFrameCount(4);
    control.SetBitMap(MakeStrip(35, 20, {Qt::blue}));
    control.resize(10, 26);
    control.SetFrame(3);
    const QImage image = Grab(control);
    EXPECT_TRUE(AreaIs(image, QRect(0, 0, 5, 20), Qt::blue));
    EXPECT_TRUE(AreaIs(image, QRect(5, 0, 5, 20), Qt::white)) << "past the strip's right edge";
    EXPECT_TRUE(AreaIs(image, QRect(0, 20, 10, 6), Qt::white)) << "below the strip";
}

TEST(AnimatedTest, TransparentColourShowsTheParentsColour) {
    const QColor key(0xFF, 0x00, 0xFF);
    const QColor figure(0x20, 0x40, 0x80);
    // Two frames of 20 x 20: the key colour all round a figure in the middle.
    QImage strip(40, 20, QImage::Format_RGB32);
    strip.fill(key);
    {
        QPainter painter(&strip);
        painter.fillRect(5, 5, 10, 10, figure);
        painter.fillRect(25, 5, 10, 10, figure);
    }

    QWidget parent;
    QPalette teal = parent.palette();
    teal.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80));
    parent.setPalette(teal);
    parent.resize(60, 60);
    auto* control = new TAnimated(&parent);
    control->resize(20, 20);
    control->SetFrameCount(2);
    control->SetBitMap(strip);
    control->SetFrame(1);

    QImage image = Grab(*control);
    EXPECT_TRUE(AreaIs(image, QRect(0, 0, 20, 5), key)) << "no transparent colour yet";

    control->SetTransparentColor(0xFF00FF);
    image = Grab(*control);
    EXPECT_TRUE(AreaIs(image, QRect(0, 0, 20, 5), QColor(0x00, 0x80, 0x80)));
    EXPECT_TRUE(AreaIs(image, QRect(0, 15, 20, 5), QColor(0x00, 0x80, 0x80)));
    EXPECT_TRUE(AreaIs(image, QRect(5, 5, 10, 10), figure));

    // The control's colour follows its parent's.
    QPalette yellow = parent.palette();
    yellow.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x00));
    parent.setPalette(yellow);
    image = Grab(*control);
    EXPECT_TRUE(AreaIs(image, QRect(0, 0, 5, 20), QColor(0xFF, 0xFF, 0x00)));
    EXPECT_TRUE(AreaIs(image, QRect(5, 5, 10, 10), figure));

    // A colour that is not in the strip leaves the frame as it is.
    control->SetTransparentColor(0x010203);
    EXPECT_TRUE(AreaIs(Grab(*control), QRect(0, 0, 20, 5), key));
}

namespace {

// A window's strip starts as its set-up says; a picture the program lacks leaves an empty strip,
// 30 high, that still counts its frames and plays.
TEST(PictureStripTest, StartsAsItsSetUpSays) {
    struct Case {
        PictureStripSetUp setUp;
        int frame; // the frame shown: a negative set-up frame is the last one
        bool ticking;
    };
    const Case cases[] = {
        {{.picture = "no-such-strip", .frameCount = 8, .interval = 150}, 0, true},
        {{.picture = "no-such-strip", .frameCount = 5, .interval = 200, .frame = 1, .play = false}, 1, false},
        {{.picture = "no-such-strip", .frameCount = 4, .interval = 150, .frame = 3, .reverse = true},
         3,
         true},
        {{.picture = "no-such-strip", .frameCount = 6, .interval = 140, .frame = -1}, 5, true},
        {{.picture = "no-such-strip", .frameCount = 4, .interval = 0, .frame = 2}, 2, false},
    };
    for (const auto& c : cases) {
        QWidget parent;
        TAnimated* strip = PlacePictureStrip(&parent, 8, 10, 33, 27, c.setUp);
        ASSERT_EQ(strip->parentWidget(), &parent);
        EXPECT_EQ(strip->geometry(), QRect(8, 10, 33, TAnimated::kDefaultSize));
        EXPECT_EQ(strip->FrameCount(), c.setUp.frameCount);
        EXPECT_EQ(strip->Interval(), c.setUp.interval);
        EXPECT_EQ(strip->Frame(), c.frame);
        EXPECT_EQ(strip->Reverse(), c.setUp.reverse);
        EXPECT_EQ(strip->Play(), c.setUp.play);
        EXPECT_EQ(strip->IsTicking(), c.ticking);
    }
}

} // namespace
