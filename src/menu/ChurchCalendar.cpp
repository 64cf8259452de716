#include "menu/ChurchCalendar.h"

#include <array>
#include <stdexcept>

namespace snedaria {

namespace {

constexpr long kUnixEpochJulianDay = 2440588;

constexpr bool IsGregorianLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsGregorianLeap(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// The fixed days that the calendar names, as Julian month and day.
struct JulianDay {
    int month;
    int day;
};
constexpr JulianDay kAnnunciation{3, 25};
constexpr JulianDay kNativityOfJohn{6, 24};
constexpr JulianDay kPeterAndPaul{6, 29};
constexpr JulianDay kTransfiguration{8, 6};
constexpr JulianDay kDormition{8, 15};
constexpr JulianDay kBeheadingOfJohn{8, 29};
constexpr JulianDay kNativityOfTheotokos{9, 8};
constexpr JulianDay kExaltation{9, 14};
constexpr JulianDay kIntercession{10, 1};
constexpr JulianDay kNativityFastStart{11, 15};
constexpr JulianDay kEntryOfTheotokos{11, 21};
constexpr JulianDay kNicholas{12, 6};
constexpr JulianDay kChristmasEve{12, 24};
constexpr JulianDay kChristmas{12, 25};
constexpr JulianDay kSvyatkiEnd{1, 4};
constexpr JulianDay kTheophanyEve{1, 5};
constexpr JulianDay kTheophany{1, 6};
constexpr JulianDay kMeeting{2, 2};

// Lets the rules below speak of one civil day in the days of its own year and of Pascha.
class DayInYear {
public:
    explicit DayInYear(CivilDate date)
        : days_(DaysFromCivil(date)), weekday_(WeekdayOf(date)), year_(date.year),
          easter_(DaysFromCivil(OrthodoxEaster(date.year))) {}

    int Weekday() const { return weekday_; }
    bool WednesdayOrFriday() const { return weekday_ == 3 || weekday_ == 5; }
    bool Weekend() const { return weekday_ >= 6; }

    // Days after Pascha (negative before it).
    long FromEaster() const { return days_ - easter_; }
    bool EasterBetween(long first, long last) const { return FromEaster() >= first && FromEaster() <= last; }

    // The Julian day's civil date in the civil year of this day, or the one before for the
    // Julian days of December that fall into January.
    long Fixed(JulianDay day, int yearOffset = 0) const {
        return DaysFromCivil(CivilFromJulian(year_ + yearOffset, day.month, day.day));
    }
    bool Is(JulianDay day) const { return days_ == Fixed(day) || days_ == Fixed(day, -1); }
    // Between two Julian days of one Julian year (the later may fall into the next civil year).
    bool Between(JulianDay first, JulianDay last) const {
        for (int offset : {-1, 0}) {
            if (days_ >= Fixed(first, offset) && days_ <= Fixed(last, offset))
                return true;
        }
        return false;
    }
    // From a Julian day of one year to a Julian day of the next (Svyatki).
    bool BetweenAcrossYears(JulianDay first, JulianDay last) const {
        for (int offset : {-1, 0}) {
            if (days_ >= Fixed(first, offset) && days_ <= Fixed(last, offset + 1))
                return true;
        }
        return false;
    }
    long Days() const { return days_; }

private:
    long days_;
    int weekday_;
    int year_;
    long easter_;
};

// Great Lent and the Dormition fast share their week.
DayFood StrictWeekday(int weekday) {
    switch (weekday) {
    case 1:
    case 3:
    case 5:
        return DayFood::Dry;
    case 2:
    case 4:
        return DayFood::HotWithoutOil;
    default:
        return DayFood::HotWithOil;
    }
}

// The Peter's fast and the Nativity fast up to St Nicholas.
DayFood FishWeekday(int weekday) {
    if (weekday == 1)
        return DayFood::HotWithoutOil;
    if (weekday == 3 || weekday == 5)
        return DayFood::Dry;
    return DayFood::Fish;
}

ChurchDay GreatLentDay(const DayInYear& d) {
    const long e = d.FromEaster();
    const bool holyWeek = e >= -6;
    ChurchDay day{
        StrictWeekday(d.Weekday()), holyWeek ? "Великий пост, Страстная седмица" : "Великий пост", {}, {}};
    if (e == -48) {
        day.food = DayFood::NoFood;
        day.feast = "Чистый понедельник";
    } else if (e == -8) {
        day.food = DayFood::FishRoe;
        day.feast = "Лазарева суббота";
    } else if (e == -7) {
        day.food = DayFood::Fish;
        day.feast = "Вход Господень в Иерусалим";
    } else if (e == -3) {
        day.food = DayFood::HotWithOil;
        day.feast = "Великий четверг";
    } else if (e == -2) {
        day.food = DayFood::NoFood;
        day.feast = "Великая пятница";
    } else if (e == -1) {
        day.food = DayFood::Dry;
        day.feast = "Великая суббота";
    }
    // The Annunciation keeps fish through the Lent, and oil in the first days of Holy Week; on Good
    // Friday and Holy Saturday the day's own rule stands.
    if (d.Is(kAnnunciation) && e < -2) {
        day.food = holyWeek ? DayFood::HotWithOil : DayFood::Fish;
        day.feast = "Благовещение Пресвятой Богородицы";
    }
    return day;
}

ChurchDay NativityFastDay(const DayInYear& d) {
    ChurchDay day{FishWeekday(d.Weekday()), "Рождественский пост", {}, {}};
    if (d.Is(kChristmasEve)) {
        day.food = d.Weekend() ? DayFood::HotWithOil : DayFood::Dry;
        day.feast = "Рождественский сочельник";
    } else if (d.Between(JulianDay{12, 20}, JulianDay{12, 23})) {
        day.food = StrictWeekday(d.Weekday());
    } else if (d.Between(JulianDay{12, 7}, JulianDay{12, 19})) {
        day.food = d.Weekend() ? DayFood::Fish : StrictWeekday(d.Weekday());
    } else if (d.Is(kEntryOfTheotokos)) {
        day.food = DayFood::Fish;
        day.feast = "Введение во храм Пресвятой Богородицы";
    } else if (d.Is(kNicholas)) {
        day.food = DayFood::Fish;
        day.feast = "Святитель Николай Чудотворец";
    }
    return day;
}

// The feasts on which a Wednesday or a Friday outside the long fasts allows fish.
std::string_view FishFeastOn(const DayInYear& d) {
    struct Feast {
        JulianDay day;
        std::string_view name;
    };
    static constexpr std::array<Feast, 6> kFeasts = {{
        {kMeeting, "Сретение Господне"},
        {kPeterAndPaul, "Святые апостолы Петр и Павел"},
        {kDormition, "Успение Пресвятой Богородицы"},
        {kNativityOfTheotokos, "Рождество Пресвятой Богородицы"},
        {kIntercession, "Покров Пресвятой Богородицы"},
        {kNativityOfJohn, "Рождество Иоанна Предтечи"},
    }};
    for (const Feast& feast : kFeasts) {
        if (d.Is(feast.day))
            return feast.name;
    }
    return {};
}

} // namespace

long DaysFromCivil(CivilDate date) {
    // The days-from-civil algorithm over 400-year eras of the proleptic Gregorian calendar.
    const int y = date.year - (date.month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long mp = (date.month + 9) % 12;
    const long doy = (153 * mp + 2) / 5 + date.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(long days) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

CivilDate CivilFromJulian(int year, int month, int day) {
    const long a = (14 - month) / 12;
    const long y = year + 4800 - a;
    const long m = month + 12 * a - 3;
    const long julianDay = day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
    return CivilFromDays(julianDay - kUnixEpochJulianDay);
}

int WeekdayOf(CivilDate date) {
    // 1 January 1970 was a Thursday.
    const long days = DaysFromCivil(date);
    const long fromMonday = ((days + 3) % 7 + 7) % 7;
    return static_cast<int>(fromMonday) + 1;
}

bool IsValidCivilDate(CivilDate date) {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

CivilDate OrthodoxEaster(int year) {
    if (year < kFirstCalendarYear || year > kLastCalendarYear) {
        throw std::out_of_range("the church calendar covers the years 1900 to 2100");
    }
    // The Julian Paschalion: the 19-year lunar cycle and the 28-year solar cycle.
    const int a = year % 4;
    const int b = year % 7;
    const int c = year % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int month = (d + e + 114) / 31;
    const int day = (d + e + 114) % 31 + 1;
    return CivilFromJulian(year, month, day);
}

ChurchDay ChurchDayOf(CivilDate date) {
    if (!IsValidCivilDate(date) || date.year < kFirstCalendarYear || date.year > kLastCalendarYear) {
        throw std::out_of_range("not a date of the church calendar (1900 to 2100)");
    }
    const DayInYear d(date);

    // The fast-free weeks come first: in them Wednesday and Friday are not kept.
    if (d.BetweenAcrossYears(kChristmas, kSvyatkiEnd)) {
        return {DayFood::NoFast, {}, "Святки", d.Is(kChristmas) ? "Рождество Христово" : ""};
    }
    if (d.EasterBetween(-69, -64))
        return {DayFood::NoFast, {}, "Седмица мытаря и фарисея", {}};
    if (d.EasterBetween(-55, -49))
        return {DayFood::NoMeat, {}, "Масленица", {}};
    if (d.EasterBetween(0, 6))
        return {DayFood::NoFast, {}, "Светлая седмица", d.FromEaster() == 0 ? "Пасха" : ""};
    if (d.EasterBetween(50, 56))
        return {DayFood::NoFast, {}, "Троицкая седмица", {}};

    if (d.EasterBetween(-48, -1))
        return GreatLentDay(d);
    if (d.FromEaster() >= 57 && d.Days() < d.Fixed(kPeterAndPaul)) {
        if (d.Is(kNativityOfJohn))
            return {DayFood::Fish, "Петров пост", {}, "Рождество Иоанна Предтечи"};
        return {FishWeekday(d.Weekday()), "Петров пост", {}, {}};
    }
    if (d.Between(JulianDay{8, 1}, JulianDay{8, 14})) {
        if (d.Is(kTransfiguration))
            return {DayFood::Fish, "Успенский пост", {}, "Преображение Господне"};
        return {StrictWeekday(d.Weekday()), "Успенский пост", {}, {}};
    }
    if (d.Between(kNativityFastStart, kChristmasEve))
        return NativityFastDay(d);

    if (d.Is(kTheophanyEve))
        return {DayFood::HotWithOil, "Однодневный пост", {}, "Крещенский сочельник"};
    if (d.Is(kBeheadingOfJohn)) {
        return {DayFood::HotWithOil, "Однодневный пост", {}, "Усекновение главы Иоанна Предтечи"};
    }
    if (d.Is(kExaltation))
        return {DayFood::HotWithOil, "Однодневный пост", {}, "Воздвижение Креста Господня"};
    if (d.Is(kTheophany))
        return {DayFood::NoFast, {}, {}, "Крещение Господне"};

    if (d.WednesdayOrFriday()) {
        const std::string_view fast = d.Weekday() == 3 ? "Постная среда" : "Постная пятница";
        if (d.EasterBetween(7, 49))
            return {DayFood::Fish, fast, {}, {}};
        if (const std::string_view feast = FishFeastOn(d); !feast.empty())
            return {DayFood::Fish, fast, {}, feast};
        return {DayFood::HotWithOil, fast, {}, {}};
    }
    return {};
}

std::string_view DayFoodText(DayFood food) {
    switch (food) {
    case DayFood::NoFast:
        return "Поста нет";
    case DayFood::NoMeat:
        return "Исключается мясо";
    case DayFood::Fish:
        return "Разрешается рыба";
    case DayFood::FishRoe:
        return "Разрешается рыбная икра";
    case DayFood::HotWithOil:
        return "Горячая пища с растительным маслом";
    case DayFood::HotWithoutOil:
        return "Горячая пища без масла";
    case DayFood::Dry:
        return "Сухоядение";
    case DayFood::NoFood:
        return "Воздержание от пищи";
    }
    return {};
}

FoodAllowed AllowedOn(DayFood food) {
    // Each kind allows what every stricter kind does.
    FoodAllowed allowed;
    switch (food) {
    case DayFood::NoFast:
        allowed.meat = true;
        [[fallthrough]];
    case DayFood::NoMeat:
        allowed.milkAndEggs = true;
        [[fallthrough]];
    case DayFood::Fish:
        allowed.fish = true;
        [[fallthrough]];
    case DayFood::FishRoe:
        allowed.fishRoe = true;
        [[fallthrough]];
    case DayFood::HotWithOil:
        allowed.oil = true;
        [[fallthrough]];
    case DayFood::HotWithoutOil:
        allowed.cooked = true;
        [[fallthrough]];
    case DayFood::Dry:
    case DayFood::NoFood:
        break;
    }
    return allowed;
}

} // namespace snedaria
