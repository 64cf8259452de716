// The opening window as it is drawn: the rotated caption lies on the dark panel of the picture and
// clear of the stars the panel carries.
#include "app/OpeningWindow.h"
#include "app/Forms.h"
#include "core/AppState.h"
#include "platform/WindowLayout.h"
#include "support/FormsFixture.h"

#include <QImage>
#include <QRect>
#include <QTest>

namespace {

class OpeningWindowTest : public FormsTest {};

bool IsLime(QRgb p) {
    return qGreen(p) > 200 && qRed(p) < 120 && qBlue(p) < 120;
}
// The honey of the stars on the panel.
bool IsStar(QRgb p) {
    return qRed(p) > 180 && qGreen(p) > 140 && qBlue(p) < 120;
}

TEST_F(OpeningWindowTest, TheCaptionLiesClearOfTheStars) {
    data.WriteStartupFiles();
    Start();
    snedaria::App().SplashPending = false;
    OpenWindow(Form20);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form20));
    const QImage shot = Form20->grab().toImage();
    QRect caption;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (IsLime(shot.pixel(x, y)))
                caption |= QRect(x, y, 1, 1);
    ASSERT_GT(caption.height(), 150) << "no caption drawn";
    const QRect around = caption.adjusted(-3, -3, 3, 3) & shot.rect();
    int starsAround = 0, starsElsewhere = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (IsStar(shot.pixel(x, y)) && x >= 240) // the panel's column
                ++(around.contains(x, y) ? starsAround : starsElsewhere);
    EXPECT_GT(starsElsewhere, 0) << "the panel's stars are not drawn";
    EXPECT_EQ(starsAround, 0) << "the caption at " << caption.x() << "," << caption.y() << " "
                              << caption.width() << "x" << caption.height() << " covers a star";
}

} // namespace
