#pragma once
// The article collection window: the collection's picture with the list of its titles over it.
#include <QWidget>

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};
