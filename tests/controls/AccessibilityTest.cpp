// What a screen reader and the keyboard get of the painted controls: the role and name of the
// captions (kept in step with the text they draw), the exit switch and the picture commands as
// buttons that a screen reader can press, Space on a painted command and on a list's item, the
// blank rows of a list, the caret of a read-only text, and the tab order through a panel.
#include "platform/Accessibility.h"
#include "controls/EffectControls.h"
#include "controls/FrameStripAnimation.h"
#include "platform/ImageControl.h"
#include "platform/OnOffSwitch.h"
#include "platform/RotatedCaption.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

QAccessibleInterface* Accessible(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

void Press(QWidget* w) {
    QAccessibleActionInterface* actions = Accessible(w)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

TEST(PaintedCaptions, ReadAsLabelsOfTheTextTheyDraw) {
    QWidget window;
    auto* effect = new TFxLabel(&window, QStringLiteral("А знаете ли вы, что "));
    auto* rotated = new TMyLabelRotate(&window);
    rotated->SetCaption(QStringLiteral("Дисковая версия"));
    struct Case {
        QWidget* caption;
        QString name;
    };
    for (const Case& c : {Case{effect, QStringLiteral("А знаете ли вы, что")},
                          Case{rotated, QStringLiteral("Дисковая версия")}}) {
        EXPECT_EQ(Accessible(c.caption)->role(), QAccessible::StaticText);
        EXPECT_EQ(Accessible(c.caption)->text(QAccessible::Name), c.name);
    }
    effect->SetCaption(QStringLiteral("Идет поиск"));
    rotated->SetCaption(QStringLiteral("Меры"));
    EXPECT_EQ(Accessible(effect)->text(QAccessible::Name), QStringLiteral("Идет поиск"));
    EXPECT_EQ(Accessible(rotated)->text(QAccessible::Name), QStringLiteral("Меры"));
}

TEST(PaintedControls, PicturesAndAnimationsSayWhatTheyAre) {
    QWidget window;
    EXPECT_EQ(Accessible(new TFxImage(&window))->role(), QAccessible::Graphic);
    EXPECT_EQ(Accessible(new TAnimated(&window))->role(), QAccessible::Animation);
}

TEST(ExitSwitch, IsAButtonOfItsCaptionThatAScreenReaderFlips) {
    TBiSwitch exit;
    exit.SetCaption(QStringLiteral("Выход "));
    EXPECT_EQ(Accessible(&exit)->role(), QAccessible::Button);
    EXPECT_EQ(Accessible(&exit)->text(QAccessible::Name), QStringLiteral("Выход"));
    QSignalSpy on(&exit, &TBiSwitch::On);
    Press(&exit);
    EXPECT_EQ(on.count(), 1);
    EXPECT_TRUE(exit.IsOn());
}

TEST(PictureCommand, IsReachedByTabStartedBySpaceAndPressedByAScreenReader) {
    QWidget window;
    auto* picture = new TImage(&window);
    picture->setToolTip(QStringLiteral("Некоторые полезные сведения"));
    MakeKeyboardCommand(picture, QStringLiteral("Справочник"), [picture] { emit picture->Click(); });
    QSignalSpy clicks(picture, &TImage::Click);

    EXPECT_EQ(picture->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(Accessible(picture)->role(), QAccessible::Button);
    EXPECT_EQ(Accessible(picture)->text(QAccessible::Name), QStringLiteral("Справочник"));
    EXPECT_EQ(Accessible(picture)->text(QAccessible::Description),
              QStringLiteral("Некоторые полезные сведения"));

    QTest::keyClick(picture, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(picture, Qt::Key_Space, Qt::ShiftModifier); // not the command's key
    EXPECT_EQ(clicks.count(), 1);
    Press(picture);
    EXPECT_EQ(clicks.count(), 2);

    picture->setEnabled(false);
    QTest::keyClick(picture, Qt::Key_Space);
    Press(picture);
    EXPECT_EQ(clicks.count(), 2);
}

TEST(PictureCommand, ShowsAFrameOnlyWhileItHasTheFocus) {
    QWidget window;
    auto* picture = new TImage(&window);
    auto* other = new TImage(&window);
    picture->setGeometry(0, 0, 40, 40);
    other->setGeometry(50, 0, 40, 40);
    MakeKeyboardCommand(picture, QStringLiteral("Справка"), [] {});
    MakeKeyboardCommand(other, QStringLiteral("Другая"), [] {});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTest::qWait(20);
    const QImage unfocused = picture->grab().toImage();
    picture->setFocus();
    QTest::qWait(20);
    ASSERT_TRUE(picture->hasFocus());
    EXPECT_NE(picture->grab().toImage(), unfocused);
    other->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(picture->grab().toImage(), unfocused);
}

TEST(ListChoice, SpaceDoesWhatTheMouseDoesOnTheCurrentItem) {
    QListWidget doubleClicked, clicked;
    for (auto* list : {&doubleClicked, &clicked})
        list->addItems({QStringLiteral("Малина"), QStringLiteral("Мука")});
    ChooseBySpace(&doubleClicked, ItemClick::Double);
    ChooseBySpace(&clicked, ItemClick::Single);
    QSignalSpy chosen(&doubleClicked, &QListWidget::itemDoubleClicked);
    QSignalSpy picked(&clicked, &QListWidget::itemClicked);

    QTest::keyClick(&doubleClicked, Qt::Key_Space); // no current item yet: nothing
    EXPECT_EQ(chosen.count(), 0);
    doubleClicked.setCurrentRow(1);
    QTest::keyClick(&doubleClicked, Qt::Key_Space);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].value<QListWidgetItem*>()->text(), QStringLiteral("Мука"));

    clicked.setCurrentRow(0);
    QTest::keyClick(&clicked, Qt::Key_Space);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked[0][0].value<QListWidgetItem*>()->text(), QStringLiteral("Малина"));
}

TEST(BlankRows, AreReadAsWhatTheyStandFor) {
    QListWidget codes, meanings, article;
    codes.addItems({QStringLiteral("Красители"), QStringLiteral("    Е 100")});
    meanings.addItems({QStringLiteral(" "), QStringLiteral("(куркумин)")});
    article.addItems({QStringLiteral("Строка"), QString()});
    SpeakBlankRows(&meanings, [&codes](int row) { return codes.item(row)->text().trimmed(); });
    SpeakBlankRows(&article);
    EXPECT_EQ(meanings.item(0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Красители"));
    EXPECT_FALSE(meanings.item(1)->data(Qt::AccessibleTextRole).isValid()); // read as it is written
    EXPECT_EQ(article.item(1)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("пустая строка"));
}

TEST(ReadOnlyText, ShowsACaretOnlyWhenTheKeyboardBringsTheFocus) {
    QPlainTextEdit text(QStringLiteral("Малина — 400 г"));
    text.setReadOnly(true);
    ShowCaretWhenFocused(&text);
    const struct {
        Qt::FocusReason reason;
        bool caret;
    } cases[] = {{Qt::TabFocusReason, true},
                 {Qt::BacktabFocusReason, true},
                 {Qt::OtherFocusReason, true},
                 {Qt::MouseFocusReason, false},
                 {Qt::ActiveWindowFocusReason, false}};
    for (const auto& c : cases) {
        QFocusEvent in(QEvent::FocusIn, c.reason);
        QCoreApplication::sendEvent(&text, &in);
        EXPECT_EQ(text.textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard), c.caret) << c.reason;
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&text, &out);
        EXPECT_EQ(text.textInteractionFlags(), Qt::TextSelectableByMouse);
    }
}

TEST(TabOrder, RunsThroughAPanelInItsPlace) {
    QWidget window;
    auto* first = new TImage(&window);
    auto* last = new TImage(&window);
    auto* panel = new QWidget(&window);
    auto* inner1 = new TImage(panel);
    auto* inner2 = new TImage(panel);
    for (QWidget* w : {first, last, inner1, inner2})
        w->setFocusPolicy(Qt::TabFocus);
    SetTabOrder({first, panel, last});
    EXPECT_EQ(first->nextInFocusChain(), inner1);
    EXPECT_EQ(inner1->nextInFocusChain(), inner2);
    EXPECT_EQ(inner2->nextInFocusChain(), last);
}

} // namespace
