#include "platform/ListBox.h"

#include "platform/QtText.h"

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    // A long list is measured and placed a batch of rows at a time, between the window's other events,
    // so that filling it does not hold the window up.
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    // Every row is one line of the same font, so the view measures one row for all of them.
    setUniformItemSizes(true);
}

void TListBox::SetItems(const std::vector<std::string>& items) {
    // All rows in one insertion, so the view lays itself out once and not once a row.
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& item : items)
        texts.push_back(FromCp(item));
    clear();
    addItems(texts);
}

void TListBox::AddItem(const std::string& item) {
    addItem(FromCp(item));
}

std::string TListBox::ItemText(int row) const {
    auto* it = item(row);
    return it ? ToCp(it->text()) : std::string();
}

std::vector<std::string> TListBox::Items() const {
    std::vector<std::string> items;
    for (int i = 0; i < count(); ++i)
        items.push_back(ItemText(i));
    return items;
}
