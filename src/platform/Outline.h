#pragma once
// The outline tree control: a tree of text entries, each with a parent, in the order they were
// loaded. Items are counted from 1 in that order, whatever is expanded; the windows ask for the
// selected item's own text (without the blanks that gave its level) and index, the item count and
// the text of item i, and react to a double click (or, for a flat list, a single click).
#include <QTreeWidget>

#include <string>
#include <vector>

struct OutlineItem {
    int parent = 0;   // index (from 1) of the parent item, 0 for a top-level item
    std::string text; // CP1251
};

class TOutline : public QTreeWidget {
    Q_OBJECT
public:
    explicit TOutline(QWidget* parent = nullptr);

    void SetItems(const std::vector<OutlineItem>& items);
    void Clear();

    int ItemCount() const { return static_cast<int>(items_.size()); }
    std::string ItemText(int index) const; // index from 1; empty out of range
    int SelectedItem() const;              // index from 1, 0 when nothing is selected
    std::string SelectedText() const;      // the selected item's own text, empty when none
    void SelectItem(int index);

    void SetItemHeight(int pixels);

signals:
    // A double click on an item, or Enter on the current one, so the keyboard opens entries too.
    void DblClick();
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<QTreeWidgetItem*> items_;
    int itemHeight_ = 20;
};
