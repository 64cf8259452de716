#pragma once
// A raised panel, optionally with a centred caption.
#include <QFrame>
#include <QLabel>

class TPanel : public QFrame {
public:
    explicit TPanel(QWidget* parent, const QString& caption = {});
    void SetCaption(const QString& caption);
    QString Caption() const;
    void SetColor(const QColor& color);
    QLabel* CaptionLabel() const { return caption_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* caption_;
};
