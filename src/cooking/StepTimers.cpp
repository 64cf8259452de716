#include "cooking/StepTimers.h"

#include "core/Cp1251.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace snedaria::cooking {
namespace {

using std::chrono::seconds;

constexpr char kEnDash = '\x96';

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xC0 || u == 0xA8 || u == 0xB8;
}

// The units of time and how many seconds one of them is; the longest spelling first where one
// begins another.
struct TimeWord {
    std::string word;
    long seconds;
};
const std::vector<TimeWord>& TimeWords() {
    static const std::vector<TimeWord> words = {
        {Cp<"часов">(), 3600}, {Cp<"часа">(), 3600}, {Cp<"час">(), 3600},  {Cp<"ч">(), 3600},
        {Cp<"минуты">(), 60},  {Cp<"минуту">(), 60}, {Cp<"минута">(), 60}, {Cp<"минут">(), 60},
        {Cp<"мин">(), 60},     {Cp<"секунды">(), 1}, {Cp<"секунду">(), 1}, {Cp<"секунд">(), 1},
        {Cp<"сек">(), 1},
    };
    return words;
}

// The words that are a duration without a number.
struct DurationWord {
    std::string word;
    long seconds;
};
const std::vector<DurationWord>& DurationWords() {
    static const std::vector<DurationWord> words = {
        {Cp<"полтора часа">(), 5400}, {Cp<"полчаса">(), 1800}, {Cp<"минуту">(), 60}, {Cp<"час">(), 3600}};
    return words;
}

// A number at `at`: "40", "1,5". Advances `at` past it.
std::optional<double> NumberAt(std::string_view text, std::size_t& at) {
    std::size_t i = at;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    if (i == at || i - at > 4)
        return std::nullopt;
    double value = std::stod(std::string(text.substr(at, i - at)));
    if (i + 1 < text.size() && text[i] == ',' && IsDigit(text[i + 1])) {
        std::size_t j = i + 1;
        while (j < text.size() && IsDigit(text[j]))
            ++j;
        value += std::stod("0." + std::string(text.substr(i + 1, j - i - 1)));
        i = j;
    }
    at = i;
    return value;
}

// A time word at `at`, ending the word there; advances past it (and a dot after "мин" or "ч").
std::optional<long> TimeWordAt(std::string_view text, std::size_t& at) {
    for (const TimeWord& unit : TimeWords()) {
        if (text.substr(at, unit.word.size()) != unit.word)
            continue;
        const std::size_t end = at + unit.word.size();
        if (end < text.size() && IsLetter(text[end]))
            continue;
        const std::size_t after =
            end < text.size() && text[end] == '.' && unit.word.size() <= 3 ? end + 1 : end;
        // "1 ч. ложка" is a tea spoon, not an hour.
        if (unit.word == Cp<"ч">() && text.substr(after, Cp<" ложк">().size()) == Cp<" ложк">())
            return std::nullopt;
        at = after;
        return unit.seconds;
    }
    return std::nullopt;
}

// "1,5–2 часа" at `at`: low and high in seconds; advances past it.
std::optional<std::pair<double, double>> AmountAt(std::string_view text, std::size_t& at, long& unitSeconds) {
    std::size_t i = at;
    const std::optional<double> low = NumberAt(text, i);
    if (!low)
        return std::nullopt;
    double high = *low;
    if (i < text.size() && (text[i] == kEnDash || text[i] == '-')) {
        std::size_t j = i + 1;
        if (const std::optional<double> h = NumberAt(text, j); h && *h > *low) {
            high = *h;
            i = j;
        }
    }
    if (i >= text.size() || text[i] != ' ')
        return std::nullopt;
    ++i;
    const std::optional<long> unit = TimeWordAt(text, i);
    if (!unit)
        return std::nullopt;
    unitSeconds = *unit;
    at = i;
    return std::pair{*low * *unit, high * *unit};
}

} // namespace

std::vector<std::string> RecipeSteps(const std::vector<std::string>& body) {
    std::vector<std::string> steps;
    bool inSteps = false;
    for (const std::string& line : body) {
        if (line.starts_with(Cp<"Время:">())) {
            inSteps = false;
            continue;
        }
        if (line.starts_with("  ")) {
            inSteps = true;
            const std::size_t text = line.find_first_not_of(' ');
            if (text != std::string::npos)
                steps.push_back(line.substr(text));
            else
                steps.emplace_back();
            continue;
        }
        if (!inSteps || line.empty())
            continue;
        if (steps.back().empty())
            steps.back() = line;
        else
            steps.back() += ' ' + line;
    }
    std::erase_if(steps, [](const std::string& step) { return step.empty(); });
    return steps;
}

std::vector<StepDuration> FindDurations(std::string_view step) {
    std::vector<StepDuration> found;
    std::size_t i = 0;
    while (i < step.size()) {
        const bool wordStart =
            i == 0 || (!IsLetter(step[i - 1]) && !IsDigit(step[i - 1]) && step[i - 1] != ',');
        if (wordStart && IsDigit(step[i])) {
            std::size_t end = i;
            long unit = 0;
            if (const auto amount = AmountAt(step, end, unit)) {
                double low = amount->first, high = amount->second;
                // "1 ч 50 мин": minutes after hours belong to the same duration.
                std::size_t more = end;
                long moreUnit = 0;
                if (unit == 3600 && more < step.size() && step[more] == ' ') {
                    ++more;
                    if (const auto minutes = AmountAt(step, more, moreUnit);
                        minutes && moreUnit == 60 && minutes->first == minutes->second && low == high) {
                        low += minutes->first;
                        high += minutes->first;
                        end = more;
                    }
                }
                found.push_back({i, end - i, seconds(std::lround(low)), seconds(std::lround(high))});
                i = end;
                continue;
            }
        }
        if (wordStart && IsLetter(step[i])) {
            bool matched = false;
            for (const DurationWord& word : DurationWords()) {
                const std::size_t end = i + word.word.size();
                if (step.substr(i, word.word.size()) == word.word &&
                    (end >= step.size() || !IsLetter(step[end]))) {
                    found.push_back({i, word.word.size(), seconds(word.seconds), seconds(word.seconds)});
                    i = end;
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
            while (i < step.size() && IsLetter(step[i]))
                ++i;
            continue;
        }
        ++i;
    }
    return found;
}

std::string DurationText(seconds low, seconds high) {
    const auto one = [](long s) {
        char text[32];
        if (s % 60 != 0 && s < 600)
            std::snprintf(text, sizeof text, s >= 60 ? "%ld мин %ld с" : "%ld с", s >= 60 ? s / 60 : s,
                          s % 60);
        else if (s >= 3600 && (s / 60) % 60 != 0)
            std::snprintf(text, sizeof text, "%ld ч %ld мин", s / 3600, (s / 60) % 60);
        else if (s >= 3600)
            std::snprintf(text, sizeof text, "%ld ч", s / 3600);
        else
            std::snprintf(text, sizeof text, "%ld мин", s / 60);
        return std::string(text);
    };
    if (high > low) {
        // "5–7 мин", "1,5–2 ч": one unit for both ends where they share it.
        const long l = low.count(), h = high.count();
        char text[64];
        if (l % 60 == 0 && h % 60 == 0 && h < 3600) {
            std::snprintf(text, sizeof text, "%ld–%ld мин", l / 60, h / 60);
            return text;
        }
        if (l % 1800 == 0 && h % 1800 == 0 && l >= 1800) {
            const auto hours = [](long s) {
                return s % 3600 == 0 ? std::to_string(s / 3600) : std::to_string(s / 3600) + ",5";
            };
            return hours(l) + "–" + hours(h) + " ч";
        }
        return one(l) + " – " + one(h);
    }
    return one(low.count());
}

std::string ClockText(seconds left) {
    const long s = std::max<long>(0, left.count());
    char text[32];
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, (s / 60) % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
    return text;
}

int KitchenTimers::Start(std::string label, seconds length, Clock::time_point now) {
    timers_.push_back({next_, std::move(label), now + length, false});
    return next_++;
}

void KitchenTimers::Stop(int id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

std::vector<KitchenTimers::Timer> KitchenTimers::Ring(Clock::time_point now) {
    std::vector<Timer> rung;
    for (Timer& t : timers_) {
        if (!t.rung && now >= t.ends) {
            t.rung = true;
            rung.push_back(t);
        }
    }
    return rung;
}

std::optional<seconds> KitchenTimers::Left(int id, Clock::time_point now) const {
    for (const Timer& t : timers_) {
        if (t.id != id)
            continue;
        if (t.rung || now >= t.ends)
            return std::nullopt;
        // Shown rounded up: a timer with 0.4 s left still shows 0:01.
        return std::chrono::ceil<seconds>(t.ends - now);
    }
    return std::nullopt;
}

bool KitchenTimers::AnyRunning() const {
    return std::any_of(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.rung; });
}

} // namespace snedaria::cooking
