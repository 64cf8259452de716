#pragma once
// The outline tree control: a tree of text entries, each with a parent, in the order they were
// loaded. Items are counted from 1 in that order, whatever is expanded; the windows ask for the
// selected item's own text (without the blanks that gave its level) and index, the item count and
// the text of item i, and react to a double click (or, for a flat list, a single click).
#include <QAbstractItemModel>
#include <QIcon>
#include <QTreeView>

#include <cstdint>
#include <string>
#include <vector>

struct OutlineItem {
    int parent = 0;   // index (from 1) of the parent item, 0 for a top-level item
    std::string text; // CP1251
};

// The entries of an outline, stored compactly: their texts back to back, and for each entry its
// parent and where its children are listed (in load order, so an entry's row among its siblings
// is found by a binary search there): 16 bytes an entry beside its text. Entries are numbered from 0
// in load order; the root is number Count().
class OutlineModel : public QAbstractItemModel {
public:
    explicit OutlineModel(QObject* parent);

    void SetItems(const std::vector<OutlineItem>& items);
    // The same entries as the contents list keeps them, taken over without a copy: their texts
    // back to back, Count() + 1 offsets where each begins (the last where the texts end), and each
    // one's parent (from 1; 0 or a later entry makes a top-level entry).
    void SetPackedItems(std::string texts, std::vector<std::uint32_t> starts,
                        std::vector<std::int32_t> parents);
    int Count() const { return static_cast<int>(parent_.size()); }
    std::string Text(int node) const;
    QModelIndex IndexOf(int node) const;
    int NodeOf(const QModelIndex& index) const { return static_cast<int>(index.internalId()); }
    int ParentOf(int node) const { return parent_[node]; }
    // Branches show an open book while expanded.
    void SetOpen(const QModelIndex& index, bool open);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int ChildCount(int node) const { return static_cast<int>(childStart_[node + 1] - childStart_[node]); }
    int RowOf(int node) const;

    std::string text_;
    std::vector<std::uint32_t> textStart_;  // Count() + 1 offsets into text_
    std::vector<std::int32_t> parent_;      // -1 for a top-level entry
    std::vector<std::uint32_t> childStart_; // Count() + 2 offsets into children_; the root's last
    std::vector<std::uint32_t> children_;
    std::vector<bool> open_;
    QIcon closedIcon_, openIcon_, leafIcon_; // one of each for every entry
};

class TOutline : public QTreeView {
    Q_OBJECT
public:
    explicit TOutline(QWidget* parent = nullptr);

    void SetItems(const std::vector<OutlineItem>& items);
    void SetPackedItems(std::string texts, std::vector<std::uint32_t> starts,
                        std::vector<std::int32_t> parents);
    void Clear();

    int ItemCount() const { return model_->Count(); }
    std::string ItemText(int index) const; // index from 1; empty out of range
    int SelectedItem() const;              // index from 1, 0 when nothing is selected
    std::string SelectedText() const;      // the selected item's own text, empty when none
    void SelectItem(int index);

    void SetItemHeight(int pixels);

signals:
    // A double click on an item, or Enter on the current one, so the keyboard opens entries too.
    void DblClick();
    void Click();
    // Enter on the current item, after DblClick: a list whose entries open on one click takes it
    // for that click.
    void EnterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    OutlineModel* model_;
    int itemHeight_ = 20;
};
