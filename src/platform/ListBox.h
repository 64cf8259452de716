#pragma once
// A list whose items are CP1251 strings.
#include <QListWidget>

#include <string>
#include <vector>

class TListBox : public QListWidget {
public:
    explicit TListBox(QWidget* parent);
    void SetItems(const std::vector<std::string>& items);
    void AddItem(const std::string& item);
    std::string ItemText(int row) const;
    std::vector<std::string> Items() const;
};
