// The outline tree: the levels it builds from parent numbers, selection by number, the texts the
// handlers read, the keys and clicks that open an entry, and the book pictures of its branches.
#include "platform/Outline.h"

#include "platform/QtText.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

namespace {

class OutlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 1 Супы; 2 ─ Борщ; 3 ─ Щи; 4 ── Щи суточные; 5 Салаты; 6 a parent number that is no earlier
        // entry makes a top-level entry, as 0 does.
        outline.SetItems({{0, snedaria::Cp<"Супы">()},
                          {1, snedaria::Cp<"Борщ">()},
                          {1, snedaria::Cp<"Щи">()},
                          {3, snedaria::Cp<"Щи суточные">()},
                          {0, snedaria::Cp<"Салаты">()},
                          {9, "x"}});
        outline.resize(300, 300);
        outline.show();
    }
    // The parent entry number of entry `item`, 0 for the top level, as the view sees the tree.
    int ParentOf(int item) {
        outline.SelectItem(item);
        QModelIndex parent = outline.currentIndex().parent();
        if (!parent.isValid())
            return 0;
        for (int i = 1; i <= outline.ItemCount(); ++i) {
            outline.SelectItem(i);
            if (outline.currentIndex() == parent)
                return i;
        }
        return -1;
    }
    TOutline outline;
};

TEST_F(OutlineTest, BuildsTheLevelsFromTheParentNumbers) {
    ASSERT_EQ(outline.ItemCount(), 6);
    EXPECT_EQ(outline.model()->rowCount(), 3);
    const int parents[] = {0, 1, 1, 3, 0, 0};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(ParentOf(i), parents[i - 1]) << "item " << i;
    EXPECT_EQ(outline.ItemText(4), snedaria::Cp<"Щи суточные">());
    EXPECT_EQ(outline.ItemText(0), "");
    EXPECT_EQ(outline.ItemText(7), "");
}

TEST_F(OutlineTest, SelectingAnEntryOpensItsBranchesAndTellsItsNumberAndText) {
    EXPECT_EQ(outline.SelectedItem(), 0);
    EXPECT_EQ(outline.SelectedText(), "");
    outline.SelectItem(4);
    EXPECT_EQ(outline.SelectedItem(), 4);
    EXPECT_EQ(outline.SelectedText(), snedaria::Cp<"Щи суточные">());
    EXPECT_TRUE(outline.isExpanded(outline.currentIndex().parent()));
    EXPECT_TRUE(outline.isExpanded(outline.currentIndex().parent().parent()));
    outline.clearSelection();
    EXPECT_EQ(outline.SelectedItem(), 0);
    outline.SetItems({});
    EXPECT_EQ(outline.ItemCount(), 0);
    EXPECT_EQ(outline.SelectedItem(), 0);
}

TEST_F(OutlineTest, EnterAndADoubleClickOpenAndAClickClicks) {
    QSignalSpy opened(&outline, &TOutline::DblClick), clicked(&outline, &TOutline::Click);
    outline.SelectItem(5);
    QTest::keyClick(&outline, Qt::Key_Return);
    EXPECT_EQ(opened.count(), 1);
    const QPoint at = outline.visualRect(outline.currentIndex()).center();
    QTest::mouseClick(outline.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseDClick(outline.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(opened.count(), 2);
    EXPECT_EQ(outline.SelectedItem(), 5);
}

TEST_F(OutlineTest, ABranchShowsAnOpenBookWhileExpanded) {
    outline.SelectItem(1);
    const QModelIndex soups = outline.currentIndex();
    auto picture = [&](const QModelIndex& i) {
        return qvariant_cast<QIcon>(i.data(Qt::DecorationRole)).pixmap(16, 16).toImage();
    };
    outline.collapse(soups);
    const QImage closed = picture(soups);
    outline.expand(soups);
    const QImage open = picture(soups);
    EXPECT_NE(open, closed);
    outline.SelectItem(2);
    const QImage leaf = picture(outline.currentIndex());
    EXPECT_NE(leaf, closed);
    EXPECT_NE(leaf, open);
    outline.collapse(soups);
    EXPECT_EQ(picture(soups), closed);
}

} // namespace
