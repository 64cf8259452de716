#pragma once
// A shown recipe worked out for other servings, in a window of its own beside the recipe panel: the
// servings at the top, the recipe's text below with every amount the reader can read scaled.
#include "platform/ProgramWindow.h"

#include <string>
#include <vector>

class QDoubleSpinBox;
class QLabel;
class TBitBtn;
class TFxLabel;
class TMemo;

class ScaledRecipeWindow : public TProgramWindow {
    Q_OBJECT
public:
    explicit ScaledRecipeWindow(QWidget* parent = nullptr);

    // Shows the recipe (CP1251 title and body, as its record holds them) for its own servings and
    // brings the window up. A recipe without a servings line is shown as written, the servings off.
    void ShowRecipe(const std::string& title, const std::vector<std::string>& body);
    // The servings to work the recipe out for.
    void SetServings(double servings);

    std::vector<std::string> TextLines() const;
    bool CanScale() const;

private:
    void Rescale();

    std::string title_;
    std::vector<std::string> body_;
    TFxLabel* heading_;
    QLabel* servingsLabel_;
    QDoubleSpinBox* servings_;
    QLabel* servingsUnit_;
    TMemo* text_;
    TBitBtn* closeButton_;
};
