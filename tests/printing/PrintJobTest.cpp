// Where a print job's file is made and what becomes of it: the private spool file of a printer's
// job, the PDF of the user's when there is no printer, and a disk that fills up under either.
#include "printing/PrintJob.h"
#include "core/Errors.h"
#include "core/Paths.h"
#include "core/ScratchFile.h"
#include "platform/PrinterOutput.h"
#include "support/DataFolder.h"
#include "support/FullDisk.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFont>
#include <QPushButton>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using snedaria::Cp;
using testing_support::DataFolder;
namespace fs = std::filesystem;

namespace {

const QString kNoSuchPrinter = QStringLiteral("snedaria-no-such-printer");

mode_t Mode(const fs::path& p) {
    struct stat info {};
    ::lstat(p.c_str(), &info);
    return info.st_mode & 07777;
}

std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        names.push_back(entry.path().filename().string());
    return names;
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A few pages of text, so that the PDF is far larger than the small disks below.
std::vector<snedaria::PrintLine> SomePages() {
    std::vector<snedaria::PrintLine> lines{{Cp<"Снедария">(), true}};
    for (int i = 0; i < 150; ++i)
        lines.push_back({Cp<"   Свекла, капуста, морковь и лук: строка ">() + std::to_string(i), false});
    return lines;
}

fs::path PrintToPdf(const fs::path& folder) {
    PdfPrintingOnly pdfOnly;
    return snedaria::PrintLines(SomePages(), QFont(QStringLiteral("DejaVu Sans")), 14, folder).pdfFile;
}

// The runtime folder a user may inherit: each but the user's own is left untouched, and the spool
// file goes into the private folder in the user's data folder instead.
TEST(PrintJob, TheSpoolFileIsMadeOnlyInARuntimeFolderOfTheUsersOwn) {
    struct Case {
        const char* name;
        std::function<bool(const fs::path& run, const fs::path& target)> make; // false: cannot be made here
        bool own;
    } cases[] = {
        {"the user's own",
         [](const fs::path& run, const fs::path&) {
             fs::create_directory(run);
             fs::permissions(run, fs::perms::owner_all, fs::perm_options::replace);
             return true;
         },
         true},
        {"another user's, as after su",
         [](const fs::path& run, const fs::path&) {
             fs::create_directory(run);
             fs::permissions(run, fs::perms::owner_all, fs::perm_options::replace);
             return ::geteuid() == 0 && ::chown(run.c_str(), 65534, 65534) == 0;
         },
         false},
        {"open to everybody",
         [](const fs::path& run, const fs::path&) {
             fs::create_directory(run);
             fs::permissions(run, fs::perms::all, fs::perm_options::replace);
             return true;
         },
         false},
        {"a link to a private folder",
         [](const fs::path& run, const fs::path& target) {
             fs::create_directory(target);
             fs::permissions(target, fs::perms::owner_all, fs::perm_options::replace);
             fs::create_directory_symlink(target, run);
             return true;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder data;
        const fs::path run = data.Root() / "inherited-run", target = data.Root() / "behind-the-link";
        if (!c.make(run, target)) {
            std::cout << "skipped the runtime folder " << c.name << ": it needs root\n";
            continue;
        }
        ::setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
        const fs::path watched = fs::is_symlink(run) ? target : run;
        fs::path spool;
        {
            PrinterOutput job(PrintTarget{kNoSuchPrinter, {}, {}}, QFont());
            job.TextOut(0, 0, QStringLiteral("Борщ"));
            spool = job.File();
            EXPECT_TRUE(fs::is_regular_file(spool));
            EXPECT_EQ(Mode(spool), 0600u);
            const fs::path expected = c.own ? run / "snedaria" : snedaria::DriveRoot() / "scratch";
            EXPECT_EQ(spool.parent_path(), expected);
            // The scratch files of lists and prints keep to the same folder.
            snedaria::ScratchFile scratch;
            EXPECT_EQ(scratch.Path().parent_path(), expected);
        }
        EXPECT_FALSE(fs::exists(spool)) << "the spool file goes with its job";
        if (!c.own) {
            EXPECT_TRUE(Names(watched).empty()) << "nothing is written into " << watched;
        }
        ::chown(run.c_str(), 0, 0);
    }
}

// A link planted under the name the next PDF would get, to a file that only its owner may read,
// or to nowhere: the link is passed over, its target neither written nor made.
TEST(PrintJob, APlantedLinkNeverGetsThePdf) {
    DataFolder data;
    const fs::path out = data.Root() / "out", secret = data.Root() / "secret", nowhere = data.Root() / "made";
    fs::create_directory(out);
    { std::ofstream(secret) << "only the owner's"; }
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    // The names of the seconds the print may start in: "-1" a link to the file, "-2" to nowhere.
    const QDateTime now = QDateTime::currentDateTime();
    std::vector<fs::path> links;
    for (int s = -1; s <= 5; ++s) {
        const QString stamp = now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss"));
        links.push_back(out / QStringLiteral("Печать-%1-1.pdf").arg(stamp).toStdString());
        fs::create_symlink(secret, links.back());
        links.push_back(out / QStringLiteral("Печать-%1-2.pdf").arg(stamp).toStdString());
        fs::create_symlink(nowhere, links.back());
    }
    ::umask(0);
    const fs::path pdf = PrintToPdf(out);
    ::umask(022);
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(pdf.filename().string().substr(pdf.filename().string().size() - 6), "-3.pdf");
    EXPECT_FALSE(fs::is_symlink(pdf));
    EXPECT_EQ(Mode(pdf), 0600u) << "a printed PDF is the user's alone, whatever the umask";
    EXPECT_EQ(testing_support::PdfTextLines(pdf).front(), "Снедария");
    EXPECT_EQ(Read(secret), "only the owner's");
    EXPECT_FALSE(fs::exists(nowhere));
    for (const auto& link : links)
        EXPECT_TRUE(fs::is_symlink(link)) << link;
}

// A disk that fills up before the PDF is whole: the job fails naming the file, and no empty or torn
// PDF is left to be taken for the print.
TEST(PrintJob, APdfThatDoesNotFitIsReportedWithItsNameAndLeftNowhere) {
    {
        DataFolder data;
        const fs::path whole = PrintToPdf(data.Root());
        ASSERT_GT(fs::file_size(whole), 8u * 1024) << "the PDF must not fit on the small disks";
    }
    struct Case {
        const char* name;
        std::size_t diskBytes; // a tmpfs of this size over the folder, when not 0
        bool fillDisk;         // nothing at all fits
        std::optional<rlim_t> fileLimit;
    } cases[] = {
        {"a full disk: 0 bytes", 64 * 1024, true, std::nullopt},
        {"a disk that fills up: a torn file", 8 * 1024, false, std::nullopt},
        {"a file size limit of 0 bytes", 0, false, rlim_t{0}},
        {"a file size limit of 4 KB", 0, false, rlim_t{4 * 1024}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder data;
        const fs::path out = data.Root() / "out";
        fs::create_directory(out);
        std::optional<testing_support::SmallDisk> disk;
        if (c.diskBytes) {
            disk.emplace(out, c.diskBytes);
            if (!disk->Mounted()) {
                std::cout << "skipped " << c.name << ": no tmpfs can be mounted here\n";
                continue;
            }
            if (c.fillDisk)
                disk->Fill();
        }
        const auto before = Names(out);
        std::optional<snedaria::IoError> failure;
        {
            std::optional<testing_support::FileSizeLimit> limit;
            if (c.fileLimit) {
                ASSERT_TRUE(limit.emplace(*c.fileLimit).Set());
            }
            try {
                PrintToPdf(out);
            } catch (const snedaria::IoError& e) {
                failure = e;
            }
        }
        ASSERT_TRUE(failure) << "the print was taken for written";
        const std::string message = snedaria::Cp1251ToUtf8(failure->Message());
        EXPECT_EQ(std::string(failure->what()), "Disk write error") << message;
        EXPECT_NE(message.find((out / "Печать-").string()), std::string::npos) << message;
        EXPECT_NE(message.find(".pdf"), std::string::npos) << message;
        EXPECT_EQ(Names(out), before) << "no PDF is left behind";
    }
}

// A press that comes in while a print waits for its printer (the wait hands on the window messages)
// starts nothing; the button comes back as the window's state then says, also after a failure.
TEST(PrintJob, APrintThatIsRunningStartsNoSecond) {
    QPushButton button;
    bool queueEmptied = false;
    snedaria::OnePrintAtATime print(&button, [&] { return !queueEmptied; });
    struct Case {
        const char* name;
        bool emptied, fails;
    } cases[] = {{"the queue kept", false, false},
                 {"the queue emptied meanwhile", true, false},
                 {"a print that fails", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button.setEnabled(true);
        queueEmptied = false;
        int started = 0;
        bool enabledMeanwhile = true, secondRan = true;
        auto job = [&] {
            ++started;
            enabledMeanwhile = button.isEnabled();
            secondRan = print.Run([&] { ++started; });
            queueEmptied = c.emptied;
            if (c.fails)
                throw snedaria::IoError(snedaria::IoError::Kind::WriteFault, "Disk write error");
        };
        if (c.fails)
            EXPECT_THROW(print.Run(job), snedaria::IoError);
        else
            EXPECT_TRUE(print.Run(job));
        EXPECT_EQ(started, 1);
        EXPECT_FALSE(secondRan);
        EXPECT_FALSE(enabledMeanwhile);
        EXPECT_FALSE(print.Running());
        EXPECT_EQ(button.isEnabled(), !c.emptied);
    }
}

} // namespace
