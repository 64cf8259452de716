#pragma once
// The did-you-know window: a cooking tip picked at random, beside a changing picture.
#include <QWidget>

class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
};
