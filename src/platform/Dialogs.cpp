#include "platform/Dialogs.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "platform/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace {
MessageAnswerer* gAnswerer = nullptr;

// Wide enough for the window's caption and a short message on one line.
void PrepareBox(QMessageBox& box, const QString& caption, QMessageBox::Icon icon, const std::string& text) {
    box.setWindowTitle(caption);
    box.setIcon(icon);
    const QString shown = FromCp(text);
    box.setText(shown);
    // Wide enough for the caption, and for the longest line (a file name does not wrap), within reason.
    const QFontMetrics metrics(box.font());
    int widest = 220;
    for (const QString& line : shown.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line) + 24);
    box.setStyleSheet(
        QStringLiteral("QLabel#qt_msgbox_label { min-width: %1px; }").arg(std::min(widest, 760)));
}
} // namespace

MessageAnswerer::MessageAnswerer(std::vector<TModalResult> answers)
    : answers_(std::move(answers)), previous_(gAnswerer) {
    gAnswerer = this;
}

MessageAnswerer::~MessageAnswerer() {
    gAnswerer = previous_;
}

std::vector<std::string> MessageAnswerer::Texts() const {
    std::vector<std::string> texts;
    for (const auto& r : asked_)
        texts.push_back(snedaria::Cp1251ToUtf8(r.text));
    return texts;
}

TModalResult MessageAnswerer::Answer(const MessageRecord& record) {
    asked_.push_back(record);
    if (record.buttons == TMsgDlgButtons::mbOK)
        return TModalResult::mrOk;
    if (answers_.empty())
        return TModalResult::mrNo;
    TModalResult result = answers_[next_ < answers_.size() ? next_ : answers_.size() - 1];
    ++next_;
    return result;
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    if (gAnswerer)
        return gAnswerer->Answer({text, type, buttons});

    QMessageBox box(QApplication::activeWindow());
    PrepareBox(box,
               type == TMsgDlgType::mtError          ? QStringLiteral("Ошибка")
               : type == TMsgDlgType::mtConfirmation ? QStringLiteral("Подтверждение")
                                                     : QStringLiteral("Информация"),
               type == TMsgDlgType::mtError          ? QMessageBox::Critical
               : type == TMsgDlgType::mtConfirmation ? QMessageBox::Question
                                                     : QMessageBox::Information,
               text);
    if (buttons == TMsgDlgButtons::mbOK) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return TModalResult::mrOk;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? TModalResult::mrYes : TModalResult::mrNo;
}

void ShowException(const std::exception& e) {
    // An I/O error names its file on a second line under the standard text.
    const std::string text = snedaria::ErrorMessage(e);
    if (gAnswerer) {
        gAnswerer->Answer({text, TMsgDlgType::mtError, TMsgDlgButtons::mbOK});
        return;
    }
    QMessageBox box(QApplication::activeWindow());
    PrepareBox(box, QStringLiteral("Снедария"), QMessageBox::Critical, text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool RunEvent(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
        // A data file can ask for more memory than there is; the action ends, the program goes on.
        ShowException(
            std::runtime_error("Out of memory\n" + snedaria::Cp<"Не хватило памяти: действие прервано">()));
        return false;
    } catch (const std::exception& e) {
        ShowException(e);
        return false;
    }
}
