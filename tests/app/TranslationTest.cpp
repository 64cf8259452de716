// Qt's own texts in Russian once the program has loaded Qt's translation: the buttons of the standard
// dialogs, the standard file and print dialogs, and the names that Qt gives the tab bar's scroll
// buttons, which a screen reader speaks.
#include "app/Translation.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>

namespace {

bool Russian(const QString& text) {
    return text.contains(QRegularExpression(QStringLiteral("[\u0400-\u04FF]"))) &&
           !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

// Every visible text of the buttons under `widget`, without the shortcut's "&".
QStringList ButtonTexts(const QWidget& widget) {
    QStringList texts;
    for (const auto* button : widget.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            texts << QString(button->text()).remove(u'&');
    return texts;
}

class QtTranslation : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loaded_ = InstallQtTranslation(*qApp); }
    static inline bool loaded_ = false;
};

TEST_F(QtTranslation, IsFoundInQtsTranslationsFolder) {
    EXPECT_TRUE(loaded_) << "qtbase_ru.qm is missing (Debian package qt6-translations-l10n)";
}

TEST_F(QtTranslation, StandardButtonsSpeakRussian) {
    // "OK" stays "OK" in Russian too.
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No |
                         QDialogButtonBox::Open | QDialogButtonBox::Save | QDialogButtonBox::Close);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    for (const QString& text : ButtonTexts(box))
        EXPECT_TRUE(Russian(text)) << text.toStdString();
}

TEST_F(QtTranslation, TabBarScrollButtonsAreNamedInRussian) {
    QTabBar bar;
    bar.setUsesScrollButtons(true);
    for (int i = 0; i < 20; ++i)
        bar.addTab(QStringLiteral("Страница %1").arg(i));
    const auto buttons = bar.findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    for (const auto* button : buttons)
        EXPECT_TRUE(Russian(button->accessibleName())) << button->accessibleName().toStdString();
}

TEST_F(QtTranslation, FileAndPrintDialogsSpeakRussian) {
    QFileDialog files(nullptr, QString(), QDir::tempPath());
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList fileLabels = {
        files.labelText(QFileDialog::LookIn), files.labelText(QFileDialog::FileName),
        files.labelText(QFileDialog::FileType), files.labelText(QFileDialog::Accept),
        files.labelText(QFileDialog::Reject)};
    for (const QString& text : fileLabels)
        EXPECT_TRUE(Russian(text)) << text.toStdString();

    QPrinter printer;
    QPrintDialog print(&printer);
    EXPECT_TRUE(Russian(print.windowTitle())) << print.windowTitle().toStdString();
    EXPECT_TRUE(ButtonTexts(print).contains(QStringLiteral("Печать")))
        << ButtonTexts(print).join(", ").toStdString();
}

} // namespace
