#pragma once
// The print manager: the queued titles, removed, cleared and printed in one job.
#include <QWidget>

class TForm9 : public QWidget {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);
};
