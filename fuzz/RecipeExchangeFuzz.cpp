// The readers of other programs' recipe files over any bytes: the first byte picks the reader
// (MealMaster with its code page found, schema.org JSON, a web page, a Nextcloud zip), the rest is
// the file. Whatever is read becomes records that keep the cookbook's line rules, and written out
// as a MealMaster file and a page, reads again.
#include "FuzzSupport.h"
#include "core/TextLines.h"
#include "exchange/Exchange.h"
#include "exchange/MealMaster.h"
#include "exchange/Nextcloud.h"
#include "exchange/SchemaOrg.h"
#include "userbook/UserBook.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria;
    using namespace snedaria::exchange;
    if (size == 0)
        return 0;
    const std::string file = fuzzing::Bytes(data + 1, size - 1);
    ReadResult read;
    switch (data[0] % 4) {
    case 0: {
        CodePage used;
        ReadMealMaster(DecodeText(file, CodePage::Detect, used), "fuzz.mmf", read);
        break;
    }
    case 1:
        ReadJsonLd(file, {}, "fuzz.json", read);
        break;
    case 2:
        ReadHtmlPage(file, {}, "fuzz.html", read);
        break;
    default:
        ReadNextcloudZip(file, "fuzz.zip", read);
        break;
    }
    Report report;
    for (const UserRecord& record : RecordsOfRecipes(read.recipes, report)) {
        if (RecordProblem(record.title, record.lines))
            std::abort(); // a record the book cannot hold was made
        for (const std::string& line : record.lines)
            if (line.size() > kMaxLineLength || WithoutControlCharacters(line) != line)
                std::abort(); // a line the book would cut or split
    }
    for (ExportFormat format : {ExportFormat::MealMasterUtf8, ExportFormat::HtmlPage}) {
        const std::string written = WriteRecipes(read.recipes, format);
        ReadResult again;
        if (format == ExportFormat::HtmlPage)
            ReadHtmlPage(written, {}, "again.html", again);
        else
            ReadMealMaster(written, "again.mmf", again);
    }
    return 0;
}
