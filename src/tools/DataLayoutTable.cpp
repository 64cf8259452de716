#include "tools/DataLayoutTable.h"

#include "library/DataLayout.h"

namespace snedaria::tools {
namespace {

const char* BaseText(layout::Base base) {
    switch (base) {
    case layout::Base::DataRoot:
        return "DataRoot";
    case layout::Base::CurrentFolder:
        return "current folder";
    case layout::Base::WorkDir:
        return "WorkDir";
    case layout::Base::SettingsPlace:
        return "c:\\broskar\\, else current folder";
    }
    return "";
}

const char* PresenceText(layout::Presence presence) {
    switch (presence) {
    case layout::Presence::Required:
        return "required";
    case layout::Presence::Optional:
        return "optional";
    case layout::Presence::NamedByData:
        return "named by the data";
    case layout::Presence::UserFile:
        return "the user's, made when missing";
    case layout::Presence::NotRead:
        return "shipped, not read";
    }
    return "";
}

// A cell: "|" would end it.
std::string Cell(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

} // namespace

std::string DataLayoutMarkdown() {
    std::string out = "| file | relative to | presence | read by | used by | names from |\n"
                      "|---|---|---|---|---|---|\n";
    for (const layout::DataFile& file : layout::DataFiles())
        out += "| `" + file.name + "` | " + BaseText(file.base) + " | " + PresenceText(file.presence) +
               " | " + Cell(file.reader) + " | " + Cell(file.usedBy) + " | " + Cell(file.namedBy) + " |\n";
    return out;
}

} // namespace snedaria::tools
