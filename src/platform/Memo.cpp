#include "platform/Memo.h"

#include "core/Cp1251.h"
#include "platform/QtText.h"
#include "platform/WindowLayout.h"

#include <QTextBlock>
#include <QTextCursor>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const auto& line : lines)
        text << FromCp(line);
    setPlainText(text.join('\n'));
}

std::vector<std::string> TMemo::Lines() const {
    std::vector<std::string> lines;
    if (document()->isEmpty())
        return lines;
    for (const QString& line : toPlainText().split('\n'))
        lines.push_back(ToCp(line));
    return lines;
}

void TMemo::SetColors(const QColor& background, const QColor& text) {
    QPalette p = palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, text);
    setPalette(p);
}

TMemo* FixedTextMemo(QWidget* parent, int x, int y, int w, int h, const std::vector<const char*>& utf8Lines) {
    auto* memo = Place(new TMemo(parent), x, y, w, h);
    std::vector<std::string> lines;
    for (const char* line : utf8Lines)
        lines.push_back(snedaria::Utf8ToCp1251(line));
    memo->SetLines(lines);
    memo->setReadOnly(true);
    memo->setFont(PixelFont("System", 13, true));
    return memo;
}

void CentreLines(TMemo* memo) {
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setAlignment(Qt::AlignCenter);
        cursor.setBlockFormat(format);
    }
}
