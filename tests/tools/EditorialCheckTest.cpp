// The editor's findings (EditorialCheck.h), each shown by a small data folder, and how the check
// command reports them: warnings, or problems with --editorial.
#include "tools/EditorialCheck.h"

#include "support/DataFolder.h"
#include "support/DataTool.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using snedaria::tools::CheckEditorial;
using snedaria::tools::FormatProblem;
using testing_support::DataFolder;
using testing_support::Lines;

const char* const kStart = "@@@@@-START-@@@@@";
const char* const kList = "#####-LIST-######";
const char* const kStop = "@@@@@-STOP-@@@@@@";

std::vector<std::string> Record(const std::string& title, const std::string& picture,
                                const std::vector<std::string>& body) {
    std::vector<std::string> lines = {kStart, title, picture, picture.empty() ? " " : "*", kList};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back(kStop);
    return lines;
}

// A recipe as the editor wants it: servings first, then the given lines, the time last.
std::vector<std::string> Good(const std::string& title, const std::string& picture = "",
                              const std::vector<std::string>& middle = {"Свёкла — 2 шт."}) {
    std::vector<std::string> body = {"На 4 порции:"};
    body.insert(body.end(), middle.begin(), middle.end());
    body.push_back("  Время: всего 1 ч 30 мин, активно 20 мин.");
    return Record(title, picture, body);
}

// A kvass: its ingredients, the gap, the given steps and time line.
std::vector<std::string> Kvass(const std::vector<std::string>& steps, const std::string& time,
                               const std::string& timeGoesOn = "") {
    std::vector<std::string> body = {"На 3 л:", "Хлеб ржаной — 500 г", "Вода — 3 л", "  "};
    body.insert(body.end(), steps.begin(), steps.end());
    body.push_back(time);
    if (!timeGoesOn.empty())
        body.push_back(timeGoesOn);
    return Record("Квас", "", body);
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> Article(const std::vector<std::string>& text) {
    return Join(Join({"####", "Статья"}, text), {"####"});
}

struct Expected {
    const char* file;
    int line;
    const char* text; // a part of the finding
};

struct Case {
    const char* name;
    std::function<void(const DataFolder&)> write;
    std::vector<Expected> findings; // by file, then line
};

TEST(EditorialCheckTest, EachFindingWithItsFileAndLine) {
    const Case cases[] = {
        {"recipes and articles as the editor wants them",
         [](auto& d) {
             d.Write("db/Cupi.Dba",
                     Lines(Join(Good("Борщ", "borsch.gif", {"  Запекайте при 180 °C", "  до румяности."}),
                                Good("Щи", "shchi.gif"))));
             d.Write("db/Salaty.Dba", Lines(Good("Винегрет", "vinegret.gif")));
             d.Write("db/klub.db",
                     Lines(Article({"Возьмите 2 ст. ложки", "сахара, в 1990", "году и шаг 2", "Нарежьте"})));
         },
         {}},
        // Servings and time.
        {"no servings line",
         [](auto& d) {
             d.Write("db/Cupi.Dba", Lines(Record("Борщ", "", {"Свёкла — 2 шт.", "Время: всего 1 ч"})));
         },
         {{"db/Cupi.Dba", 2, "\"Борщ\" does not open with its servings or yield line"}}},
        {"servings line not the first",
         [](auto& d) {
             d.Write("db/Cupi.Dba",
                     Lines(Record("Борщ", "", {"Свёкла — 2 шт.", "На 4 порции:", "Время: всего 1 ч"})));
         },
         {{"db/Cupi.Dba", 2, "does not open with its servings"}}},
        {"a yield line counts as servings",
         [](auto& d) {
             d.Write("db/Hide.Dba", Lines(Record("Лечо", "", {"На 3 банки по 0,5 л:", "Время: всего 2 ч"})));
         },
         {}},
        {"no time line",
         [](auto& d) {
             d.Write("db/Cupi.Dba", Lines(Record("Борщ", "", {"На 4 порции:", "Свёкла — 2 шт."})));
         },
         {{"db/Cupi.Dba", 2, "\"Борщ\" has no time line"}}},
        {"a record with no text lacks both",
         [](auto& d) { d.Write("db/base.dba", Lines(Record("Щи", "", {" "}))); },
         {{"db/base.dba", 2, "servings"}, {"db/base.dba", 2, "no time line"}}},
        // Numbers split from their units.
        {"temperature split in a recipe",
         [](auto& d) {
             d.Write("db/Cupi.Dba", Lines(Good("Борщ", "", {"  Запекайте при 180", "°C 40 минут."})));
         },
         {{"db/Cupi.Dba", 7, "the number \"180\" ends the line and its unit \"°C\" opens the next"}}},
        {"spoons split in an article",
         [](auto& d) {
             d.Write("db/klub.db", Lines(Article({"Возьмите 2", "ст. ложки сахара."})));
         },
         {{"db/klub.db", 3, "\"2\" ends the line and its unit \"ст.\""}}},
        {"ranges, a decimal and a unit that ends a sentence",
         [](auto& d) {
             d.Write("db/egg.db", Lines(Article({"Варите 3–4", "минуты, добавьте 1,5", "кг муки, жарьте 3—5",
                                                 "минут, не меньше 8", "часов."})));
         },
         {{"db/egg.db", 3, "\"3–4\""},
          {"db/egg.db", 4, "\"1,5\" ends the line and its unit \"кг\""},
          {"db/egg.db", 5, "\"3—5\""},
          {"db/egg.db", 6, "\"8\" ends the line and its unit \"часов\""}}},
        // Waits the time line leaves out.
        {"a kvass whose time line leaves out its days",
         [](auto& d) {
             d.Write("db/Base.Dba", Lines(Kvass({"  1. Залейте хлеб кипятком на 4 часа.",
                                                 "  2. Оставьте бродить на 8–12 часов,",
                                                 "затем в холодильник на 1–2", "суток."},
                                                "  Время: всего 5 ч, активно 30 мин.")));
         },
         {{"db/Base.Dba", 14,
           "\"Квас\" waits 1 d 12 h in its steps (\"4 часа\", \"8–12 часов\", \"1–2 суток\")"}}},
        {"the days counted, over two lines",
         [](auto& d) {
             d.Write("db/Base.Dba", Lines(Kvass({"  1. Настаивайте 2–3 недели, затем", "выдержите 5 дней."},
                                                "  Время: всего 2–3 недели 5", "дней, активно 30 мин.")));
         },
         {}},
        {"alternatives, limits, repeats, a time ahead and keeping are no waits",
         [](auto& d) {
             d.Write("db/Base.Dba",
                     Lines(Kvass({"  1. Оставьте на 2 часа или на ночь.",
                                  "  2. Мешайте каждые 3 часа, пейте до", "3 дней. Храните 2 недели. Можно",
                                  "выдержать месяц. За 5 часов до", "подачи охладите."},
                                 "  Время: всего 2 ч 10 мин, активно 30 мин.")));
         },
         {}},
        {"a night, a set within days, a month",
         [](auto& d) {
             d.Write("db/Base.Dba",
                     Lines(Kvass({"  1. Оставьте на ночь. Желе застынет", "за 2 суток. Выдержите месяц."},
                                 "  Время: всего 1 месяц 2 дня, активно 30 мин.")));
         },
         {{"db/Base.Dba", 12, "waits 32 d 8 h in its steps (\"на ночь\", \"2 суток\", \"месяц\")"}}},
        {"a day in hours",
         [](auto& d) {
             d.Write("db/Base.Dba", Lines(Kvass({"  1. Оставьте на 30 часов."},
                                                "  Время: всего 30 ч 20 мин, активно 20 мин.")));
         },
         {{"db/Base.Dba", 11, "counts 30 h in its time line"}}},
        // Titles and pictures used twice.
        {"a title in two databases",
         [](auto& d) {
             d.Write("db/Cupi.Dba", Lines(Good("Борщ")));
             d.Write("db/Salaty.Dba", Lines(Join(Good("Винегрет"), Good("Борщ"))));
         },
         {{"db/Salaty.Dba", 11, "\"Борщ\" is also a recipe of db/Cupi.Dba (line 2)"}}},
        {"a picture shown by two recipes, the letter case aside",
         [](auto& d) {
             d.Write("db/Cupi.Dba", Lines(Join(Good("Борщ", "borsch.gif"), Good("Щи", "BORSCH.GIF"))));
         },
         {{"db/Cupi.Dba", 12, "\"BORSCH.GIF\" is also the picture of \"Борщ\" (db/Cupi.Dba line 3)"}}},
    };
    for (const Case& c : cases) {
        DataFolder data;
        c.write(data);
        const auto findings = CheckEditorial();
        std::string all;
        for (const auto& f : findings)
            all += FormatProblem(f) + "\n";
        ASSERT_EQ(findings.size(), c.findings.size()) << c.name << ":\n" << all;
        for (std::size_t i = 0; i < findings.size(); ++i) {
            EXPECT_EQ(findings[i].file, c.findings[i].file) << c.name << ":\n" << all;
            EXPECT_EQ(findings[i].line, c.findings[i].line) << c.name << ":\n" << all;
            EXPECT_NE(findings[i].text.find(c.findings[i].text), std::string::npos) << c.name << ":\n" << all;
        }
    }
}

TEST(EditorialCheckTest, TheCommandWarnsAndFailsOnlyWithTheFlag) {
    DataFolder data;
    data.WriteStartupFiles();
    data.Write("db/Cupi.Dba", Lines(Record("Борщ", "", {"Свёкла — 2 шт.", "Время: всего 1 ч"})));
    const std::string folder = testing_support::ShellQuote(data.Root().string());
    const std::string finding =
        "db/Cupi.Dba:2: \"Борщ\" does not open with its servings or yield line (\"На 4 порции:\")";

    const auto plain =
        testing_support::RunDataTool("check " + folder, testing_support::ToolErrors::Discarded);
    const auto strict =
        testing_support::RunDataTool("check --editorial " + folder, testing_support::ToolErrors::Discarded);
    // The folder has other problems of its own (no index files and so on): the editorial finding
    // decides the exit status only with the flag, so compare with and without the record.
    EXPECT_NE(plain.out.find("db/Cupi.Dba:2: warning: \"Борщ\" does not open"), std::string::npos)
        << plain.out;
    EXPECT_NE(plain.out.find("1 editorial warning (problems with --editorial)"), std::string::npos)
        << plain.out;
    EXPECT_NE(strict.out.find(finding + "\n"), std::string::npos) << strict.out;
    EXPECT_EQ(strict.out.find("warning"), std::string::npos) << strict.out;
    EXPECT_EQ(strict.status, 1);
}

} // namespace
