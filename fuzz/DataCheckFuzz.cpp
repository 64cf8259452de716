// The data tool's check over a small data folder written from the input: the contents list, the
// collections list, one index, one database, an article file, the film catalogue and the bar-code
// table, cut at NUL bytes. The check reports problems; it never fails itself.
#include "FuzzSupport.h"
#include "tools/DataCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const kFiles[] = {"base.lst",   "list.lst",     "inf/Cupi.inf", "db/Cupi.Dba",
                                         "db/klub.db", "inf/film.inf", "inf/kod.inf"};
    constexpr std::size_t kCount = sizeof kFiles / sizeof kFiles[0];
    const auto parts = fuzzing::Parts(fuzzing::Bytes(data, size), kCount);
    const auto& folder = fuzzing::Folder::Get();
    const auto root = folder.Root() / "check";
    std::filesystem::remove_all(root);
    for (std::size_t i = 0; i < kCount; ++i)
        folder.Write(std::string("check/") + kFiles[i], parts[i]);
    const auto report = snedaria::tools::CheckDataFolder(root);
    for (const auto& problem : report.problems)
        fuzzing::Expect(!problem.file.empty() && problem.line >= 0 && !problem.text.empty());
    return 0;
}
