#pragma once
// A multi-line text whose lines are CP1251 strings, and the read-only memos of fixed window text.
#include <QPlainTextEdit>

#include <string>
#include <vector>

class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(QWidget* parent);
    void SetLines(const std::vector<std::string>& lines);
    std::vector<std::string> Lines() const;
    void SetColors(const QColor& background, const QColor& text);
};

// A read-only memo holding fixed text of its window, given as UTF-8 lines, in the windows' bold font.
TMemo* FixedTextMemo(QWidget* parent, int x, int y, int w, int h, const std::vector<const char*>& utf8Lines);
// Centres every line of a memo.
void CentreLines(TMemo* memo);
