#pragma once
// The personal cookbook: the user's own recipes, kept in User.db.
#include <QWidget>

class TForm6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
};
