#pragma once
// Cooking a recipe step by step: its steps as paragraphs, the durations each step names, and the
// kitchen timers a cook starts from them.
//
// A recipe's steps are the paragraphs of its body after the ingredient block: each opens with two
// spaces ("  1. Залейте мясо водой…") and goes on over the wrapped lines below it; the time line
// ("Время: 2 ч") is no step. A step's durations are the amounts of time it names, as the cookbook
// writes them (CP1251): "40 минут", "25 мин.", "1 ч 50 мин", "2 часа 30 минут", "1,5–2 часа",
// "5–7 мин", "30 секунд", and the words "полчаса", "полтора часа", "минуту", "час". Days and weeks
// are waits, not timers, and are left out.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace snedaria::cooking {

// The steps of a recipe body, each a paragraph joined into one line.
std::vector<std::string> RecipeSteps(const std::vector<std::string>& body);

struct StepDuration {
    std::size_t begin = 0, length = 0;    // where the words stand in the step
    std::chrono::seconds low{0}, high{0}; // equal unless a range
};

std::vector<StepDuration> FindDurations(std::string_view step);

// "40 мин", "1 ч 50 мин", "5–7 мин", "30 с": how a timer shows a duration (UTF-8).
std::string DurationText(std::chrono::seconds low, std::chrono::seconds high);
// "12:05", "1:02:30": the time left on a running timer (UTF-8).
std::string ClockText(std::chrono::seconds left);

// Several timers at once, each ringing once when its time is up. Time is given by the caller, so the
// window's clock drives it and a test's clock checks it.
class KitchenTimers {
public:
    using Clock = std::chrono::steady_clock;

    struct Timer {
        int id = 0;
        std::string label; // the step's words, "варите 40 минут"
        Clock::time_point ends;
        bool rung = false;
    };

    // Starts a timer of the given length; returns its id.
    int Start(std::string label, std::chrono::seconds length, Clock::time_point now);
    // Removes a timer, running or rung.
    void Stop(int id);
    // The timers whose time has come since the last call, each once.
    std::vector<Timer> Ring(Clock::time_point now);
    // The time left, none once it has rung or when there is no such timer.
    std::optional<std::chrono::seconds> Left(int id, Clock::time_point now) const;

    const std::vector<Timer>& All() const { return timers_; }
    bool AnyRunning() const;

private:
    std::vector<Timer> timers_;
    int next_ = 1;
};

} // namespace snedaria::cooking
