#pragma once
// A small cookbook for the search: the eight databases of the search list, the word forms of a few
// ingredients and a collections list. Each record shows one rule of the search.
#include "support/DataFolder.h"

#include <string>

namespace search_test {

using testing_support::Lines;

inline const std::string kStart = "@@@@@-START-@@@@@";
inline const std::string kList = "#####-LIST-######";
inline const std::string kStop = "@@@@@-STOP-@@@@@@";

// A line that only shows its last word after the 255 characters a line keeps.
inline std::string LongLine(const std::string& tail) {
    return std::string(260, 'x') + " " + tail;
}

inline void WriteSearchCookbook(const testing_support::DataFolder& data) {
    data.Write("db/Cupi.Dba",
               Lines({"Супы и каши", // outside any record
                      kStart, "ПИЦЦА", "p1.gif", "*", kList, "Тесто, сыр и томаты", kStop,
                      "", // outside
                      kStart, "Суп рыбный", "", "", kList, "Рыбный бульон 1 л", "Лук 1 шт.", kStop}));
    data.Write("db/Garnir.Dba", Lines({kStart, "Пирог PIZZA", "p2.gif", " ", kList, "Слоеное тесто", kStop,
                                       kStart, "Картофель с укропом", "p3.gif", "  ", kList, "Картошка 1 кг",
                                       "Укроп", "Яблоки для подачи", kStop}));
    data.Write("db/Couci.Dba", Lines({kStart, "Торт", "p4.gif", "*", kList, "Мука, яйца, сахар", kStop,
                                      kStart, "Соус длинный", "", "", kList, LongLine("шафран"), kStop}));
    // The last record has no stop line: it ends with the file.
    data.Write("db/Maco.Dba",
               Lines({kStart, "Макароны по-флотски", "p5.gif", "нет", kList, "Фарш говяжий", kStop, kStart,
                      "Запеканка без конца", "p6.gif", "*", kList, "Творог 500 г", "Изюм"}));
    data.Write("db/Base.Dba",
               Lines({kStart, "Суп рыбный", "", "", kList, "Рыба морская", kStop, kStart, "Шарлотка",
                      "p7.gif", "*", kList, "Яблоки 5 шт.", "Мука 1 стакан", kStop}));
    // The databases that only their indexes name: salads, starters and the hidden recipes.
    data.Write("db/Salaty.Dba", Lines({kStart, "Винегрет", "p9.gif", "*", kList, "Свекла 2 шт.",
                                       "Масло сливочное не нужно", kStop}));
    data.Write("db/Zakuski.Dba", Lines({kStart, "Свинина с черносливом", "", "", kList, "Свинина 500 г",
                                        "Чернослив 100 г", "Довести до готовности", kStop}));
    data.Write("db/Hide.Dba", Lines({kStart, "Скрытая рыба", "p8.gif", "*", kList, "Рыба и лук", kStop}));
    // The word forms of a few ingredients; the others are looked for by the panel's cut.
    data.Write("inf/ingred.tab", Lines({"Рыба|рыб|рыбак", "Лук|лук|лукав", "Картошка|картош картоф|",
                                        "Яблоко|яблок яблоч|", "Мука|мук|", "Вино|вин|виноград винегрет",
                                        "Слива|слив чернослив|сливк сливоч", "Овес|овес овс|"}));
    data.Write("list.lst", Lines({"Праздничный стол", "prazd.db", "gif\\prazd.gif", " ", "x.db", "gif\\x.gif",
                                  "Пост", "post.db", "gif\\post.gif"}));
}

// Every record of the eight databases, in the order of the search list.
inline const std::vector<std::string> kAllRecords = {"ПИЦЦА",
                                                     "Суп рыбный",
                                                     "Пирог PIZZA",
                                                     "Картофель с укропом",
                                                     "Торт",
                                                     "Соус длинный",
                                                     "Макароны по-флотски",
                                                     "Запеканка без конца",
                                                     "Суп рыбный",
                                                     "Шарлотка",
                                                     "Винегрет",
                                                     "Свинина с черносливом",
                                                     "Скрытая рыба"};

} // namespace search_test
