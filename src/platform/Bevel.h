#pragma once
// A lowered frame drawn around a group of controls; it takes no clicks.
#include <QFrame>

class TBevel : public QFrame {
public:
    explicit TBevel(QWidget* parent);
};
