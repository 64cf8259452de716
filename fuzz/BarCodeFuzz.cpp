// The bar-code table inf\kod.inf and the lookup of a typed code (the input's first part).
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/TextLines.h"
#include "reference/BarCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria;
    const auto parts = fuzzing::Parts(fuzzing::Bytes(data, size), 2);
    const auto& folder = fuzzing::Folder::Get();
    folder.Write("inf/kod.inf", parts[1]);
    const auto table = ReadBarCodeTable(folder.DataRoot());
    fuzzing::Expect(table == SplitLines(parts[1]));
    const std::string typed = LineReader::FromBytes(parts[0]).ReadLine();
    try {
        if (auto country = FindBarCodeCountry(table, typed))
            fuzzing::Expect(!country->empty() && (*country)[0] == ' ');
    } catch (const ConvertError&) {
    }
    return 0;
}
