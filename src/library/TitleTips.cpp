#include "library/TitleTips.h"

#include "platform/Outline.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

// Over an entry whose text the tree's width cuts, the tooltip is the whole text.
class WholeTitleTips : public QObject {
public:
    explicit WholeTitleTips(TOutline* tree) : QObject(tree), tree_(tree) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex entry = tree_->indexAt(help->pos());
        if (!entry.isValid())
            return false;
        const QString text = entry.data(Qt::DisplayRole).toString();
        const QRect shown = tree_->visualRect(entry);
        const int needed = shown.left() + tree_->fontMetrics().horizontalAdvance(text) + 8;
        if (needed <= tree_->viewport()->width())
            return false; // the entry shows whole: the tree's own tooltip
        QToolTip::showText(help->globalPos(), text, tree_->viewport(), shown);
        return true;
    }

private:
    TOutline* tree_;
};

} // namespace

void ShowWholeTitlesInToolTips(TOutline* tree) {
    tree->viewport()->installEventFilter(new WholeTitleTips(tree));
}
