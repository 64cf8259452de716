#include "platform/Outline.h"

#include "platform/QtText.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Gives every row the control's item height.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    RowHeightDelegate(int* height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(*height_);
        return size;
    }

private:
    int* height_;
};

// Small pictures drawn once: a closed and an open book for entries with children, a page for leaves.
QIcon MakeIcon(bool branch, bool open) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (branch) {
        QColor cover = open ? QColor(0xC0, 0x50, 0x30) : QColor(0x90, 0x30, 0x20);
        p.setPen(QPen(cover.darker(150), 1));
        p.setBrush(cover);
        if (open) {
            p.drawRect(1, 4, 14, 10);
            p.setBrush(QColor(0xFF, 0xF8, 0xE0));
            p.drawRect(2, 3, 6, 10);
            p.drawRect(8, 3, 6, 10);
        } else {
            p.drawRoundedRect(3, 1, 10, 14, 1, 1);
            p.setPen(QColor(0xF0, 0xD0, 0x60));
            p.drawLine(5, 4, 11, 4);
            p.drawLine(5, 6, 11, 6);
        }
    } else {
        p.setPen(QColor(0x70, 0x70, 0x70));
        p.setBrush(QColor(0xFF, 0xFF, 0xF4));
        p.drawRect(3, 1, 10, 14);
        p.setPen(QColor(0x40, 0x80, 0x40));
        for (int y = 4; y <= 12; y += 3)
            p.drawLine(5, y, 11, y);
    }
    return QIcon(pixmap);
}

} // namespace

OutlineModel::OutlineModel(QObject* parent)
    : QAbstractItemModel(parent), textStart_{0}, childStart_{0, 0}, closedIcon_(MakeIcon(true, false)),
      openIcon_(MakeIcon(true, true)), leafIcon_(MakeIcon(false, false)) {}

void OutlineModel::SetItems(const std::vector<OutlineItem>& items) {
    std::string texts;
    std::size_t length = 0;
    for (const auto& item : items)
        length += item.text.size();
    texts.reserve(length);
    std::vector<std::uint32_t> starts{0};
    starts.reserve(items.size() + 1);
    std::vector<std::int32_t> parents;
    parents.reserve(items.size());
    for (const auto& item : items) {
        texts += item.text;
        starts.push_back(static_cast<std::uint32_t>(texts.size()));
        parents.push_back(item.parent);
    }
    SetPackedItems(std::move(texts), std::move(starts), std::move(parents));
}

void OutlineModel::SetPackedItems(std::string texts, std::vector<std::uint32_t> starts,
                                  std::vector<std::int32_t> parents) {
    beginResetModel();
    const std::size_t n = parents.size();
    text_ = std::move(texts);
    textStart_ = std::move(starts);
    parent_ = std::move(parents);
    // A parent number that is not an earlier entry makes a top-level entry.
    childStart_.assign(n + 2, 0); // first the children of each entry, the root last
    for (std::size_t i = 0; i < n; ++i) {
        const int p = parent_[i];
        parent_[i] = p > 0 && static_cast<std::size_t>(p) <= i ? p - 1 : -1;
        ++childStart_[(parent_[i] < 0 ? n : static_cast<std::size_t>(parent_[i])) + 1];
    }
    for (std::size_t i = 0; i <= n; ++i)
        childStart_[i + 1] += childStart_[i];
    children_.resize(n);
    children_.shrink_to_fit();
    {
        std::vector<std::uint32_t> filled(childStart_.begin(), childStart_.end() - 1);
        for (std::size_t i = 0; i < n; ++i)
            children_[filled[parent_[i] < 0 ? n : static_cast<std::size_t>(parent_[i])]++] =
                static_cast<std::uint32_t>(i);
    }
    open_.assign(n, false);
    open_.shrink_to_fit();
    endResetModel();
}

int OutlineModel::RowOf(int node) const {
    const int p = parent_[node];
    const auto first = children_.begin() + childStart_[p < 0 ? Count() : p];
    const auto last = children_.begin() + childStart_[(p < 0 ? Count() : p) + 1];
    return static_cast<int>(std::lower_bound(first, last, static_cast<std::uint32_t>(node)) - first);
}

std::string OutlineModel::Text(int node) const {
    return text_.substr(textStart_[node], textStart_[node + 1] - textStart_[node]);
}

QModelIndex OutlineModel::IndexOf(int node) const {
    return createIndex(RowOf(node), 0, static_cast<quintptr>(node));
}

void OutlineModel::SetOpen(const QModelIndex& index, bool open) {
    if (!index.isValid())
        return;
    open_[NodeOf(index)] = open;
    emit dataChanged(index, index, {Qt::DecorationRole});
}

QModelIndex OutlineModel::index(int row, int column, const QModelIndex& parent) const {
    const int owner = parent.isValid() ? NodeOf(parent) : Count();
    if (column != 0 || row < 0 || row >= ChildCount(owner))
        return {};
    return createIndex(row, 0, static_cast<quintptr>(children_[childStart_[owner] + row]));
}

QModelIndex OutlineModel::parent(const QModelIndex& child) const {
    if (!child.isValid())
        return {};
    const int p = parent_[NodeOf(child)];
    return p < 0 ? QModelIndex() : IndexOf(p);
}

int OutlineModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0)
        return 0;
    return ChildCount(parent.isValid() ? NodeOf(parent) : Count());
}

int OutlineModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant OutlineModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int node = NodeOf(index);
    if (role == Qt::DisplayRole)
        return FromCp(Text(node));
    if (role == Qt::DecorationRole)
        return ChildCount(node) == 0 ? leafIcon_ : open_[node] ? openIcon_ : closedIcon_;
    return {};
}

TOutline::TOutline(QWidget* parent) : QTreeView(parent), model_(new OutlineModel(this)) {
    setModel(model_);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setItemDelegate(new RowHeightDelegate(&itemHeight_, this));
    header()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { emit DblClick(); });
    connect(this, &QAbstractItemView::clicked, this, [this] { emit Click(); });
    connect(this, &QTreeView::expanded, model_, [this](const QModelIndex& i) { model_->SetOpen(i, true); });
    connect(this, &QTreeView::collapsed, model_, [this](const QModelIndex& i) { model_->SetOpen(i, false); });
}

void TOutline::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit DblClick();
        emit EnterPressed();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void TOutline::SetItems(const std::vector<OutlineItem>& items) {
    model_->SetItems(items);
}

void TOutline::SetPackedItems(std::string texts, std::vector<std::uint32_t> starts,
                              std::vector<std::int32_t> parents) {
    model_->SetPackedItems(std::move(texts), std::move(starts), std::move(parents));
}

void TOutline::Clear() {
    model_->SetItems({});
}

std::string TOutline::ItemText(int index) const {
    if (index < 1 || index > ItemCount())
        return {};
    // The text as the control shows it, read back.
    return ToCp(FromCp(model_->Text(index - 1)));
}

int TOutline::SelectedItem() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !selectionModel()->isSelected(current))
        return 0;
    return model_->NodeOf(current) + 1;
}

std::string TOutline::SelectedText() const {
    return ItemText(SelectedItem());
}

void TOutline::SelectItem(int index) {
    if (index < 1 || index > ItemCount())
        return;
    const int node = index - 1;
    for (int p = model_->ParentOf(node); p >= 0; p = model_->ParentOf(p))
        setExpanded(model_->IndexOf(p), true);
    const QModelIndex at = model_->IndexOf(node);
    setCurrentIndex(at);
    selectionModel()->select(at, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TOutline::SetItemHeight(int pixels) {
    itemHeight_ = pixels;
    doItemsLayout();
}
