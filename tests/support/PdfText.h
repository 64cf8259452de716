#pragma once
// What a printed PDF says, read back with pdftotext (poppler-utils).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

inline std::string CommandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

// The pages of a PDF as pdftotext lays them out, each a list of lines without their line ends; the
// trailing empty lines of a page are dropped.
inline std::vector<std::vector<std::string>> PdfPages(const std::filesystem::path& pdf) {
    std::string text = CommandOutput("pdftotext -enc UTF-8 -layout '" + pdf.string() + "' -");
    std::vector<std::vector<std::string>> pages;
    std::size_t start = 0;
    for (std::size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1) {
        std::vector<std::string> lines;
        std::string page = text.substr(start, ff - start);
        std::size_t from = 0;
        for (std::size_t nl; (nl = page.find('\n', from)) != std::string::npos; from = nl + 1)
            lines.push_back(page.substr(from, nl - from));
        if (from < page.size())
            lines.push_back(page.substr(from));
        while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos)
            lines.pop_back();
        pages.push_back(lines);
    }
    return pages;
}

// Every non-blank printed line of the PDF without its leading blanks, page after page.
inline std::vector<std::string> PdfTextLines(const std::filesystem::path& pdf) {
    std::vector<std::string> out;
    for (const auto& page : PdfPages(pdf))
        for (const auto& line : page) {
            std::size_t first = line.find_first_not_of(' ');
            if (first != std::string::npos)
                out.push_back(line.substr(first));
        }
    return out;
}

} // namespace testing_support
