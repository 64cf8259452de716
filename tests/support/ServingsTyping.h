#pragma once
// Types servings into a row's editor of the print manager's servings column, as the user does:
// the editor focused, its text replaced, Enter.
#include "shopping/ServingsColumn.h"

#include <QDoubleSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace testing_support {

inline void TypeServings(ServingsColumn& column, int row, const char* servings) {
    QDoubleSpinBox* editor = column.Editors().at(static_cast<std::size_t>(row));
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, servings);
    QTest::keyClick(editor, Qt::Key_Return);
}

} // namespace testing_support
