// The ratings file over any Ozenka.inf: listing, reading, both sorts, writing and deleting. A rating
// written reads back as written.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/TextLines.h"
#include "ratings/RatingsFile.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria;
    const auto parts = fuzzing::Parts(fuzzing::Bytes(data, size), 3);
    const auto fields = SplitLines(parts[0]);
    auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    const auto& folder = fuzzing::Folder::Get();
    folder.Write("work/Ozenka.inf", parts[2]);
    const RatingsFile file(folder.DataRoot() + "work/");
    try {
        file.ReadRatingTitles();
        file.ReadRating(field(0));
        file.SortRatings(SortOrder::ByMark);
        file.SortRatings(SortOrder::ByDate);
        const RatingValues values{field(1), field(2), field(3)};
        if (field(0).find_first_of(std::string("\r\x1a", 2)) != std::string::npos)
            return 0;
        file.WriteRating(field(0), values);
        // A start line among the old lines or the fields can take the new record's lines for its own.
        const auto old = SplitLines(parts[2]);
        for (const auto& text : {field(0), field(1), field(2), field(3)})
            if (text == "-Start-")
                return 0;
        if (std::find(old.begin(), old.end(), "-Start-") != old.end())
            return 0;
        const auto back = file.ReadRating(field(0));
        fuzzing::Expect(back && *back == values);
        fuzzing::Expect(file.DeleteRating(field(0)));
    } catch (const ConvertError&) {
        // A mark or day that is no number stops a sort, as the window says.
    }
    return 0;
}
