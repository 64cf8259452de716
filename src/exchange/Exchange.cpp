#include "exchange/Exchange.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "exchange/Nextcloud.h"
#include "exchange/SchemaOrg.h"
#include "userbook/UserBook.h"

#include <algorithm>
#include <set>

namespace snedaria::exchange {
namespace {

std::string LowerExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string HtmlPage(const std::vector<ExchangeRecipe>& recipes) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<title>Личная книга</title>\n<script type=\"application/ld+json\">\n" +
                      RecipesJsonLd(recipes) + "\n</script>\n</head>\n<body>\n";
    for (const ExchangeRecipe& recipe : recipes) {
        out += "<article>\n<h2>" + Escaped(recipe.title) + "</h2>\n";
        if (!recipe.yield.empty())
            out += "<p>" + Escaped(recipe.yield) + "</p>\n";
        if (!recipe.ingredients.empty()) {
            out += "<ul>\n";
            for (const std::string& line : recipe.ingredients)
                out += "<li>" + Escaped(line) + "</li>\n";
            out += "</ul>\n";
        }
        bool open = false;
        for (const Step& step : recipe.steps) {
            if (step.heading) {
                out += open ? "</ol>\n" : "";
                out += "<h3>" + Escaped(step.text) + "</h3>\n";
                open = false;
                continue;
            }
            if (!open)
                out += "<ol>\n";
            open = true;
            out += "<li>" + Escaped(step.text) + "</li>\n";
        }
        if (open)
            out += "</ol>\n";
        if (const std::string time = TimeLine(recipe); !time.empty())
            out += "<p>" + Escaped(time) + "</p>\n";
        out += "</article>\n";
    }
    return out + "</body>\n</html>\n";
}

std::string PlainText(const std::vector<ExchangeRecipe>& recipes) {
    std::string out;
    for (const ExchangeRecipe& recipe : recipes) {
        RecordConversion conversion = ToUserRecord(recipe);
        out += recipe.title + "\n\n";
        if (conversion.record)
            for (const std::string& line : conversion.record->lines)
                out += Cp1251ToUtf8(line) + "\n";
        out += "\n";
    }
    return out;
}

} // namespace

ReadResult ReadRecipeFile(const std::filesystem::path& file, CodePage codePage) {
    ReadResult result;
    const std::string source = file.filename().string();
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        ReadNextcloudFolder(file, source, result);
        return result;
    }
    const std::string ext = LowerExtension(file);
    const bool known = ext == ".html" || ext == ".htm" || ext == ".json" || ext == ".zip" || ext == ".mmf" ||
                       ext == ".mm" || ext == ".txt";
    if (!known) {
        result.skipped.push_back({ReportLine::Outcome::Skipped,
                                  source,
                                  "",
                                  {"формат файла не известен (ждут .html, .json, .zip, .mmf, .mm, .txt)"}});
        return result;
    }
    std::string bytes;
    try {
        bytes = ReadPathBytes(file);
    } catch (const IoError& e) {
        result.skipped.push_back({ReportLine::Outcome::Skipped, source, "", {Cp1251ToUtf8(e.what())}});
        return result;
    }
    if (ext == ".zip") {
        ReadNextcloudZip(bytes, source, result);
    } else if (ext == ".mmf" || ext == ".mm" || ext == ".txt") {
        CodePage used = codePage;
        const std::string text = DecodeText(bytes, codePage, used);
        ReadMealMaster(text, source, result);
        if (codePage == CodePage::Detect && used != CodePage::Utf8)
            for (ExchangeRecipe& recipe : result.recipes)
                recipe.notes.insert(recipe.notes.begin(),
                                    std::string("файл прочитан в кодировке ") + CodePageName(used));
    } else {
        // Pages and JSON files are UTF-8 by the rules of both; a page of another code page says so
        // in its markup, which the parser does not follow, so its letters would come out wrong.
        if (!IsUtf8(bytes)) {
            CodePage used;
            bytes = DecodeText(bytes, CodePage::Detect, used);
        }
        const PictureSource pictures = FolderPictures(file.parent_path());
        if (ext == ".json")
            ReadJsonLd(bytes, pictures, source, result);
        else
            ReadHtmlPage(bytes, pictures, source, result);
    }
    return result;
}

std::vector<UserRecord> RecordsOfRecipes(const std::vector<ExchangeRecipe>& recipes, Report& report) {
    std::vector<UserRecord> records;
    for (const ExchangeRecipe& recipe : recipes) {
        RecordConversion conversion = ToUserRecord(recipe);
        if (!conversion.record) {
            std::vector<std::string> why = {conversion.problem};
            report.push_back({ReportLine::Outcome::Skipped, recipe.source, recipe.title, why});
            continue;
        }
        report.push_back(
            {conversion.changes.empty() ? ReportLine::Outcome::Added : ReportLine::Outcome::Changed,
             recipe.source, Cp1251ToUtf8(conversion.record->title), conversion.changes});
        records.push_back(std::move(*conversion.record));
    }
    return records;
}

void AddRecordsToBook(const std::vector<UserRecord>& records, const std::string& bookName,
                      const std::string& editorFile, Report& report) {
    std::vector<std::string> titles = LoadUserBook(bookName);
    std::set<std::string> present(titles.begin(), titles.end());
    for (const UserRecord& record : records) {
        SaveUserBookRecord(bookName, editorFile, record.title, record.lines);
        if (!present.insert(record.title).second) {
            const std::string title = Cp1251ToUtf8(record.title);
            auto line = std::find_if(report.rbegin(), report.rend(), [&](const ReportLine& l) {
                return l.title == title && l.outcome != ReportLine::Outcome::Skipped;
            });
            if (line != report.rend()) {
                line->outcome = ReportLine::Outcome::Changed;
                line->why.push_back("запись с таким названием в книге уже есть; добавлена ещё одна");
            }
        }
    }
}

std::vector<ExchangeRecipe> BookRecipes(const std::string& bookName, const std::vector<std::string>& titles,
                                        Report& report) {
    const std::vector<std::string> all = LoadUserBook(bookName);
    std::vector<ExchangeRecipe> recipes;
    std::set<std::string> done;
    const std::vector<std::string>& wanted = titles.empty() ? all : titles;
    for (const std::string& title : wanted) {
        const std::string shown = Cp1251ToUtf8(title);
        if (std::find(all.begin(), all.end(), title) == all.end()) {
            report.push_back({ReportLine::Outcome::Skipped, "", shown, {"такой записи в книге нет"}});
            continue;
        }
        if (!done.insert(title).second) {
            report.push_back({ReportLine::Outcome::Skipped,
                              "",
                              shown,
                              {"ещё одна запись с тем же названием; выгружена только первая"}});
            continue;
        }
        recipes.push_back(FromUserRecord(title, UserBookRecord(bookName, title)));
        report.push_back({ReportLine::Outcome::Added, "", shown, {}});
    }
    return recipes;
}

std::string WriteRecipes(const std::vector<ExchangeRecipe>& recipes, ExportFormat format) {
    switch (format) {
    case ExportFormat::NextcloudZip:
        return WriteNextcloudZip(recipes);
    case ExportFormat::MealMasterUtf8:
        return WriteMealMaster(recipes);
    case ExportFormat::MealMasterCp1251:
        return Utf8ToCp1251(WriteMealMaster(recipes));
    case ExportFormat::PlainText:
        return PlainText(recipes);
    case ExportFormat::HtmlPage:
        return HtmlPage(recipes);
    }
    return {};
}

} // namespace snedaria::exchange
