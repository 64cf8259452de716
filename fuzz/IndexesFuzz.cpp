// The lookups of a contents entry: the collections list and the eight index files, written from the
// input (the entry's text first, then list.lst and the indexes, cut at NUL bytes).
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/Paths.h"
#include "core/TextLines.h"
#include "library/RecipeFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria;
    static const char* const kFiles[] = {"list.lst",        "inf/Free.inf",   "inf/Hide.inf",
                                         "inf/Conserv.inf", "inf/Cupi.inf",   "inf/Couci.inf",
                                         "inf/Maco.inf",    "inf/Salaty.inf", "inf/Zakuski.inf"};
    const auto parts = fuzzing::Parts(fuzzing::Bytes(data, size), 10);
    const auto& folder = fuzzing::Folder::Get();
    for (std::size_t i = 0; i < 9; ++i)
        folder.Write(kFiles[i], parts[i + 1]);
    const std::string title = LineReader::FromBytes(parts[0]).ReadLine();
    try {
        if (auto entry = FindCollectionEntry(folder.DataRoot(), title)) {
            fuzzing::Expect(entry->file.size() <= kMaxLineLength && entry->picture.size() <= kMaxLineLength);
            // What the collection window would open: inside the folder, or refused.
            const std::string file = DataFileName(folder.DataRoot(), "db\\" + entry->file, "list.lst");
            fuzzing::Expect(file.rfind(folder.DataRoot(), 0) == 0 &&
                            StaysInside(file.substr(folder.DataRoot().size())));
            DataFileName(folder.DataRoot(), entry->picture, "list.lst");
        }
        FindRecipeBase(folder.DataRoot(), title);
    } catch (const AppError&) {
        // A name that leads outside the folder is refused; nothing else may fail here.
    }
    return 0;
}
