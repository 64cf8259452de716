#pragma once
// The texts of the main window's contents tree, item by item from the first, in UTF-8: what a
// search has put there; and a search of the panel as a case of a table.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "core/Cp1251.h"
#include "platform/Outline.h"

#include <ostream>
#include <string>
#include <vector>

namespace search_test {

inline std::vector<std::string> TreeTexts() {
    std::vector<std::string> items;
    for (int i = 1; i <= Form1->Outline1->ItemCount(); ++i)
        items.push_back(snedaria::Cp1251ToUtf8(Form1->Outline1->ItemText(i)));
    return items;
}

// A search of one mode with its text and chosen ingredients, and the tree and messages it gives.
struct ModeCase {
    const char* name;
    int radio; // 1..5
    const char* text;
    std::vector<const char*> ingredients;
    std::vector<std::string> tree;
    std::vector<std::string> messages = {};
};
inline void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace search_test
