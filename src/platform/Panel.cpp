#include "platform/Panel.h"

TPanel::TPanel(QWidget* parent, const QString& caption)
    : QFrame(parent), caption_(new QLabel(caption, this)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption_->setVisible(!caption.isEmpty());
}

void TPanel::SetCaption(const QString& caption) {
    caption_->setText(caption);
    caption_->setVisible(!caption.isEmpty());
    caption_->setGeometry(rect().adjusted(3, 1, -3, -1));
}

void TPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    caption_->setGeometry(rect().adjusted(3, 1, -3, -1));
}

QString TPanel::Caption() const {
    return caption_->text();
}

void TPanel::SetColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}
