#include "shopping/ScaledRecipeWindow.h"

#include "controls/EffectControls.h"
#include "platform/BitBtn.h"
#include "platform/Memo.h"
#include "platform/QtText.h"
#include "platform/WindowKeys.h"
#include "platform/WindowLayout.h"
#include "shopping/IngredientLines.h"
#include "shopping/ScaledRecipe.h"
#include "shopping/ServingsPlan.h"
#include "shopping/ShoppingList.h"

#include <QDoubleSpinBox>
#include <QLabel>

namespace shopping = snedaria::shopping;

namespace {

constexpr int kWidth = 560, kHeight = 520;

} // namespace

ScaledRecipeWindow::ScaledRecipeWindow(QWidget* parent)
    : TProgramWindow(parent, QStringLiteral("Пересчёт порций"), TFrame::SystemMenuOnly, kWidth, kHeight) {
    heading_ = new TFxLabel(this, QStringLiteral("Пересчёт порций"));
    heading_->setGeometry(0, 2, kWidth, 28);
    heading_->setFont(PixelFont("System", 18, true));

    servingsLabel_ = new QLabel(QStringLiteral("&Приготовить на"), this);
    servingsLabel_->setGeometry(8, 38, 130, 24);
    servings_ = new QDoubleSpinBox(this);
    servings_->setGeometry(140, 36, 90, 26);
    servings_->setDecimals(1);
    servings_->setRange(shopping::kMinServings, shopping::kMaxServings);
    servings_->setSingleStep(1);
    servings_->setLocale(QLocale(QLocale::Russian));
    servings_->setAccessibleName(QStringLiteral("Число порций"));
    servingsLabel_->setBuddy(servings_);
    servingsUnit_ = new QLabel(this);
    servingsUnit_->setGeometry(238, 38, kWidth - 246, 24);

    text_ = new TMemo(this);
    text_->setGeometry(8, 70, kWidth - 16, kHeight - 70 - 42);
    text_->setReadOnly(true);
    text_->setFont(PixelFont("Times New Roman", 16, false));
    text_->setAccessibleName(QStringLiteral("Текст рецепта"));

    closeButton_ = new TBitBtn(this, QStringLiteral("Закрыть"), TBitBtnKind::bkAbort);
    closeButton_->setGeometry(kWidth - 118, kHeight - 34, 110, 27);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(servings_, &QDoubleSpinBox::valueChanged, this, &ScaledRecipeWindow::Rescale);
    InstallWindowKeys(this, nullptr, {closeButton_});
}

void ScaledRecipeWindow::ShowRecipe(const std::string& title, const std::vector<std::string>& body) {
    title_ = title;
    body_ = body;
    heading_->SetCaption(FromCp(title));
    const auto own = shopping::OwnServings(body);
    servings_->blockSignals(true);
    servings_->setEnabled(own.has_value());
    servings_->setValue(own ? own->count : 1);
    servings_->blockSignals(false);
    servingsUnit_->setText(own ? FromCp(shopping::ServingsUnit(*own)).trimmed()
                               : QStringLiteral("в рецепте не сказано, на сколько порций"));
    Rescale();
    OpenWindow(this);
}

void ScaledRecipeWindow::SetServings(double servings) {
    servings_->setValue(servings);
}

bool ScaledRecipeWindow::CanScale() const {
    return servings_->isEnabled();
}

void ScaledRecipeWindow::Rescale() {
    const shopping::ScaledBody scaled = CanScale() ? shopping::ScaleRecipeBody(body_, servings_->value())
                                                   : shopping::ScaledBody{body_, false};
    text_->SetLines(scaled.body);
}

std::vector<std::string> ScaledRecipeWindow::TextLines() const {
    return text_->Lines();
}
