#include "platform/Outline.h"

#include "platform/QtText.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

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

TOutline::TOutline(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setItemDelegate(new RowHeightDelegate(&itemHeight_, this));
    header()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
    connect(this, &QTreeWidget::itemClicked, this, [this] { emit Click(); });
    connect(this, &QTreeWidget::itemExpanded, this,
            [](QTreeWidgetItem* n) { n->setIcon(0, MakeIcon(true, true)); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem* n) { n->setIcon(0, MakeIcon(true, false)); });
}

void TOutline::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        emit DblClick();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void TOutline::SetItems(const std::vector<OutlineItem>& items) {
    Clear();
    static const QIcon closed = MakeIcon(true, false), leaf = MakeIcon(false, false);
    items_.reserve(items.size());
    for (const auto& item : items) {
        QTreeWidgetItem* node;
        if (item.parent > 0 && item.parent <= static_cast<int>(items_.size()))
            node = new QTreeWidgetItem(items_[item.parent - 1]);
        else
            node = new QTreeWidgetItem(this);
        node->setText(0, FromCp(item.text));
        node->setData(0, Qt::UserRole, static_cast<int>(items_.size()) + 1);
        items_.push_back(node);
    }
    for (auto* node : items_)
        node->setIcon(0, node->childCount() > 0 ? closed : leaf);
}

void TOutline::Clear() {
    items_.clear();
    QTreeWidget::clear();
}

std::string TOutline::ItemText(int index) const {
    if (index < 1 || index > ItemCount())
        return {};
    return ToCp(items_[index - 1]->text(0));
}

int TOutline::SelectedItem() const {
    QTreeWidgetItem* current = currentItem();
    if (!current || !current->isSelected())
        return 0;
    return current->data(0, Qt::UserRole).toInt();
}

std::string TOutline::SelectedText() const {
    return ItemText(SelectedItem());
}

void TOutline::SelectItem(int index) {
    if (index < 1 || index > ItemCount())
        return;
    QTreeWidgetItem* node = items_[index - 1];
    for (auto* p = node->parent(); p; p = p->parent())
        p->setExpanded(true);
    setCurrentItem(node);
    node->setSelected(true);
}

void TOutline::SetItemHeight(int pixels) {
    itemHeight_ = pixels;
    doItemsLayout();
}
