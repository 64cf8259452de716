#pragma once
// A push button with a small picture beside its caption; the kinds bring their usual picture.
#include <QPushButton>

enum class TBitBtnKind { bkCustom, bkOK, bkHelp, bkRetry, bkAbort };

class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    TBitBtn(QWidget* parent, const QString& caption, TBitBtnKind kind = TBitBtnKind::bkCustom);
    // A glyph of the program's resources, e.g. "g-print"; a missing one leaves the button plain.
    void SetGlyph(const QString& resourceName);
    void SetGlyphRight(bool right);
    TBitBtnKind Kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBitBtnKind kind_;
    bool glyphRight_ = false;
};
