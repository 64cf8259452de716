#pragma once
// The standard message dialog and the standard error report of one event.
//
// Every message box of the program goes through MessageDlg, so that tests can answer it: a test
// installs a MessageAnswerer, which receives each message instead of a person and returns the button.
// Texts are CP1251, like the data they often quote.
#include <exception>
#include <functional>
#include <string>
#include <vector>

enum class TMsgDlgType { mtError, mtConfirmation, mtInformation };
enum class TMsgDlgButtons { mbOK, mbYesNo };
enum class TModalResult { mrOk, mrYes, mrNo };

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);

// The standard error box for a failure that ended an event handler.
void ShowException(const std::exception& e);

// Runs one event's work; a failure ends it and is shown in the standard error box. Returns whether
// the work ran to its end.
bool RunEvent(const std::function<void()>& work);

struct MessageRecord {
    std::string text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
};

// While alive, answers every message box with the next of `answers` (the last one repeats; Ok for
// boxes with one button) and keeps what was asked.
class MessageAnswerer {
public:
    explicit MessageAnswerer(std::vector<TModalResult> answers = {TModalResult::mrOk});
    ~MessageAnswerer();
    MessageAnswerer(const MessageAnswerer&) = delete;
    MessageAnswerer& operator=(const MessageAnswerer&) = delete;

    const std::vector<MessageRecord>& Asked() const { return asked_; }
    std::vector<std::string> Texts() const; // as UTF-8, for readable test assertions
    void Clear() { asked_.clear(); }

private:
    friend TModalResult MessageDlg(const std::string&, TMsgDlgType, TMsgDlgButtons);
    friend void ShowException(const std::exception&);
    TModalResult Answer(const MessageRecord& record);
    std::vector<TModalResult> answers_;
    std::size_t next_ = 0;
    std::vector<MessageRecord> asked_;
    MessageAnswerer* previous_;
};
