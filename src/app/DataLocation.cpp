#include "app/DataLocation.h"

#include "library/DataLayout.h"

namespace fs = std::filesystem;

namespace snedaria {

namespace {

bool HoldsContents(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(folder / layout::kContentsList, ec);
}

} // namespace

fs::path FindDataFolder(const DataFolderPlaces& places) {
    if (!places.environment.empty())
        return places.environment;
    if (HoldsContents(places.current))
        return places.current;
    if (!places.executableDir.empty()) {
        const fs::path installed = (places.executableDir / ".." / "share" / "snedaria").lexically_normal();
        if (HoldsContents(installed))
            return installed;
    }
    return places.built;
}

} // namespace snedaria
