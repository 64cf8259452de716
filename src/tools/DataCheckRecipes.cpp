// The check of the contents list, the collections list, the indexes, the recipe databases and the
// article files.
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "library/ArticleFiles.h"
#include "library/DataLayout.h"
#include "library/RecipeFiles.h"
#include "tools/DataCheckParts.h"

#include <algorithm>

namespace snedaria::tools::check {
namespace {

// A name of the program's with "/" for "\", as the messages write the files.
std::string Slashed(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

} // namespace

std::vector<ContentsEntry> Checker::CheckContentsList() {
    const auto* lines = Required(layout::kContentsList, "start-up cannot fill the contents tree");
    if (!lines)
        return {};
    ContentsList list = ParseContentsList(*lines);
    if (list.loadFailed)
        AddAt(layout::kContentsList, static_cast<int>(list.size()) + 1,
              std::string(kFileLoadError) +
                  ": the line goes more than one level deeper than the line before it (or the first "
                  "line is deeper than level 1); the contents tree ends before it");
    std::vector<ContentsEntry> entries;
    entries.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        entries.push_back(list.Entry(i));
    return entries;
}

// list.lst and every index file are read for each entry that is not a fixed collection.
bool Checker::CheckLookupFiles() {
    bool all = true;
    if (!Required(layout::kCollectionsList,
                  "every contents entry but the four fixed collections fails to open"))
        all = false;
    for (const auto& index : layout::kIndexFiles)
        if (!Required(index.file, "every contents entry but the collections fails to open"))
            all = false;
    return all;
}

// What each entry opens, by the program's own lookups: FindCollectionEntry, FindRecipeBase and
// ReadRecipeRecord, which read list.lst, the indexes and the databases once and keep what they learn.
void Checker::CheckContentsEntries(const std::vector<ContentsEntry>& entries, bool lookupsPresent) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& text = entries[i].text;
        const Ref here{layout::kContentsList, static_cast<int>(i + 1)};
        const auto fixed = std::find_if(
            layout::kFixedCollections.begin(), layout::kFixedCollections.end(),
            [&](const layout::Collection& c) { return text == snedaria::Utf8ToCp1251(c.entry); });
        if (fixed != layout::kFixedCollections.end()) {
            CheckArticleFile(fixed->file, here, "");
            CheckPicture(fixed->picture, here, "");
            continue;
        }
        if (text == snedaria::Utf8ToCp1251(kSlideFilmsEntry))
            continue; // the slide-film window: its catalogue is checked with the films
        if (!lookupsPresent)
            continue;
        if (FindCollectionEntry({}, text))
            continue; // the group of list.lst is checked with list.lst
        const auto base = FindRecipeBase({}, text);
        if (!base)
            continue; // Free.inf: opens nothing, as meant
        const std::string database = layout::kDatabaseFolder + *base;
        if (!FileExists(database)) {
            AddAt(here.file, here.line,
                  Quoted(text) + " is looked up in " + Display(database) + ", which is missing");
            continue;
        }
        std::optional<RecipeRecord> record;
        std::string error;
        if (const auto known = readErrors_.find(Display(database)); known != readErrors_.end()) {
            error = known->second;
        } else {
            try {
                record = ReadRecipeRecord(database, text);
            } catch (const IoError& e) {
                error = e.what();
            }
        }
        if (!error.empty())
            AddAt(here.file, here.line, Quoted(text) + " fails to open: " + error);
        else if (!record)
            AddAt(here.file, here.line,
                  Quoted(text) + " opens nothing: " + Display(database) +
                      " has no record of that title, and " + Slashed(layout::kIndexFiles[0].file) +
                      " does not list it");
    }
}

void Checker::CheckCollectionsList(const std::vector<ContentsEntry>& entries) {
    const auto* lines = Text(layout::kCollectionsList);
    if (!lines)
        return;
    std::set<std::string> texts;
    for (const auto& entry : entries)
        texts.insert(entry.text);
    std::map<std::string, int> first;
    const std::size_t groups = lines->size() / 3;
    for (std::size_t g = 0; g < groups; ++g) {
        const int line = static_cast<int>(3 * g + 1);
        const std::string& title = (*lines)[3 * g];
        if (auto [it, fresh] = first.emplace(title, line); !fresh)
            AddAt(layout::kCollectionsList, line,
                  "a second group for " + Quoted(title) + " (the first is at line " +
                      std::to_string(it->second) + "): it is never read");
        else if (!texts.count(title))
            AddAt(layout::kCollectionsList, line,
                  Quoted(title) + " is no entry of base.lst: nothing opens it");
        if (Inside((*lines)[3 * g + 1], layout::kCollectionsList, line + 1))
            CheckArticleFile(layout::kDatabaseFolder + (*lines)[3 * g + 1],
                             {layout::kCollectionsList, line + 1}, "");
        if (Inside((*lines)[3 * g + 2], layout::kCollectionsList, line + 2))
            CheckPicture((*lines)[3 * g + 2], {layout::kCollectionsList, line + 2}, "");
    }
    if (lines->size() % 3 != 0)
        AddAt(layout::kCollectionsList, static_cast<int>(lines->size()),
              "the file has " + std::to_string(lines->size()) +
                  " lines, not groups of three: the last group is incomplete");
}

void Checker::CheckDatabase(const std::string& name) {
    const auto* lines = Text(name);
    if (!lines)
        return; // a missing database matters only to the entries looked up in it
    const auto& l = *lines;
    const std::size_t n = l.size();
    std::map<std::string, int> first;
    std::size_t i = 0;
    while (i < n) {
        if (l[i] != kStartLine) {
            ++i;
            continue;
        }
        const int start = static_cast<int>(i + 1);
        if (i + 4 >= n) {
            AddAt(name, start, "the file ends inside the five header lines of a record");
            return;
        }
        const std::string& title = l[i + 1];
        // The record as the recipe display reads it; the rest looks at what the reader passes over.
        const RecipeRecord record = RecipeRecordAfterTitle(l, i + 1);
        const std::string& picture = record.picture;
        if (auto [it, fresh] = first.emplace(title, start + 1); !fresh)
            AddAt(name, start + 1,
                  "a second record titled " + Quoted(title) + " (the first is at line " +
                      std::to_string(it->second) + "): it is never read");
        if (l[i + 4] != kListLine)
            AddAt(name, start + 4,
                  "the fifth line of " + Quoted(title) + " is " + Quoted(l[i + 4]) + ", not " + kListLine +
                      ": printing copies from the next such line");
        if (!picture.empty() && Inside(layout::kPictureFolder + picture, name, start + 2))
            CheckPicture(layout::kPictureFolder + picture, {name, start + 2}, "");
        else if (!record.pictureMarkBlank)
            AddAt(name, start + 3,
                  Quoted(title) +
                      " has a picture mark but no picture line: it is listed among the recipes with "
                      "pictures and has none to view");

        std::size_t stop = n, next = n;
        for (std::size_t j = i + 5; j < n; ++j) {
            if (l[j] == kStopLine) {
                stop = j;
                break;
            }
            if (l[j] == kStartLine) {
                next = j;
                break;
            }
        }
        if (stop == n) {
            AddAt(name, start,
                  Quoted(title) + " has no stop line " + kStopLine +
                      (next < n ? " before the next record at line " + std::to_string(next + 1)
                                : std::string(": it runs to the end of the file")));
            i = next;
            continue;
        }
        const std::size_t count = stop - (i + 5) + 1; // the stop line included
        if (count > static_cast<std::size_t>(kMaxRecordLines))
            AddAt(name, static_cast<int>(stop + 1),
                  Quoted(title) + " has " + std::to_string(count) +
                      " lines after its header, its stop line included; the recipe display reads " +
                      std::to_string(kMaxRecordLines));
        if (record.body.empty())
            AddAt(name, start, Quoted(title) + " has no text: opening it shows nothing");
        i = stop + 1;
    }
}

void Checker::CheckArticleFile(const std::string& name, const Ref& ref, const std::string& why) {
    if (!checkedArticles_.insert(Display(name)).second)
        return;
    if (!Present(name, ref, why))
        return;
    const auto* lines = Text(name);
    if (!lines)
        return;
    const auto separators = std::count(lines->begin(), lines->end(), std::string(kSeparator));
    if (separators == 0)
        AddAt(name, 0, std::string("no line is ") + kSeparator + ": the file holds no article");
    else if (lines->back() != kSeparator)
        AddAt(name, static_cast<int>(lines->size()),
              std::string("the file does not end with a line ") + kSeparator + " after its last article");
}

void Checker::CheckTips() {
    if (const auto* lines = Text(layout::kTipsFile)) {
        const auto tips = std::count(lines->begin(), lines->end(), std::string(kSeparator));
        if (tips < 2)
            AddAt(layout::kTipsFile, 0,
                  "fewer than two lines " + std::string(kSeparator) +
                      ": the did-you-know window has no tip to show");
    }
    for (int i = 1; i <= layout::kTipPictureCount; ++i)
        CheckMedia(layout::TipPictureName(i), {}, FileKind::Bmp, "the did-you-know window shows it");
}

} // namespace snedaria::tools::check
