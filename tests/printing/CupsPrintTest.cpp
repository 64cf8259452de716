// The print manager printing through a real CUPS server: tests/printing/with-private-cups starts a
// private cupsd whose default printer is a cups-pdf queue, and this test reads back the PDF that the
// queue wrote, or the message of a printer that refused or failed the job.
//
// The queue's PDF has been through PostScript and Ghostscript, which keep the drawing but not the
// fonts' character map, so its text cannot be read back. It is compared as a picture with the PDF
// that the same queue gives without a printer, whose text the PDF tests read back exactly.
#include "app/Forms.h"
#include "core/AppState.h"
#include "printing/PrintManagerWindow.h"
#include "support/FormsFixture.h"
#include "support/PdfText.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "platform/BitBtn.h"
#include "platform/ListBox.h"
#include "platform/PrinterOutput.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

using snedaria::App;
using snedaria::Cp;
using snedaria::Utf8ToCp1251;
using testing_support::Lines;
using testing_support::PdfPages;
using testing_support::PdfTextLines;
namespace fs = std::filesystem;

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

int Shell(const std::string& command) {
    return std::system(command.c_str());
}

// Page 1 of a PDF as an 8-bit grey picture at 100 dpi.
struct Grey {
    int width = 0, height = 0;
    std::string pixels;
};
Grey RenderFirstPage(const fs::path& pdf, const fs::path& folder) {
    const fs::path stem = folder / "page";
    Shell("pdftoppm -q -r 100 -gray -f 1 -l 1 -singlefile '" + pdf.string() + "' '" + stem.string() + "'");
    std::ifstream in(stem.string() + ".pgm", std::ios::binary);
    std::string magic;
    int maxval = 0;
    Grey grey;
    in >> magic >> grey.width >> grey.height >> maxval;
    in.get();
    grey.pixels.assign(std::istreambuf_iterator<char>(in), {});
    if (magic != "P5" || maxval != 255 || grey.pixels.size() != std::size_t(grey.width) * grey.height)
        return {};
    return grey;
}
// The printed lines of a page, top to bottom: runs of pixel rows with ink, and their ink.
struct Band {
    int top, bottom, ink;
};
std::vector<Band> Bands(const Grey& page) {
    std::vector<Band> bands;
    bool inBand = false;
    for (int y = 0; y < page.height; ++y) {
        int ink = 0;
        for (int x = 0; x < page.width; ++x)
            ink += (unsigned char)page.pixels[std::size_t(y) * page.width + x] < 128;
        if (ink > 0 && !inBand)
            bands.push_back({y, y, 0});
        if (ink > 0) {
            bands.back().bottom = y;
            bands.back().ink += ink;
        }
        inBand = ink > 0;
    }
    return bands;
}

class CupsPrintTest : public FormsTest {
protected:
    void SetUp() override {
        out = Env("SNEDARIA_TEST_CUPS_OUT");
        queue = Env("SNEDARIA_TEST_CUPS_PRINTER");
        ASSERT_FALSE(out.empty() || queue.empty())
            << "run this test through tests/printing/with-private-cups";
        FormsTest::SetUp();
        data.WriteStartupFiles();
        // The job is followed with the windows' messages handled, so the did-you-know window's tick
        // runs meanwhile and needs its pictures.
        for (int i = 1; i <= 8; ++i)
            data.Write("gif/" + std::to_string(i) + ".bmp", testing_support::DataFolder::TinyBmp());
        data.Write("db/base.dba",
                   Lines({"@@@@@-START-@@@@@", "Борщ", "borsch.gif", "*", "#####-LIST-######", "Свекла 2 шт.",
                          "", "Капуста 300 г.", "", "Варить час.", "@@@@@-STOP-@@@@@@"}));
        data.Write("db/Secret.db", Lines({"####", "Совет", "Соль кладут", "", "в конце.", "####"}));
        data.Write("xdg/snedaria/drive_c/broskar/User.db",
                   Lines({"####", "Мой пирог", " ", "Мука 200 г.", "####"}));
        Start();
        auto& q = App().PrintQueue;
        const std::pair<const char*, const char*> entries[] = {
            {"Борщ", "db\\base.dba"}, {"Совет", "db\\Secret.db"}, {"Мой пирог", "c:\\broskar\\User.db"}};
        for (const auto& [title, source] : entries) {
            q.Title[q.Count] = Utf8ToCp1251(title);
            q.SourceFile[q.Count] = source;
            ++q.Count;
        }
        Form9->FormCreate();
        answers.Clear();
        for (const auto& entry : fs::directory_iterator(out))
            fs::remove(entry.path());
    }
    void TearDown() override {
        RestorePrinter();
        FormsTest::TearDown();
    }
    void RestorePrinter() {
        Shell("cupsaccept " + queue + " >/dev/null 2>&1");
        Shell("/usr/sbin/lpadmin -p " + queue + " -v cups-pdf:/" + queue +
              " -o printer-error-policy=stop-printer");
        Shell("cupsenable " + queue + " >/dev/null 2>&1");
    }

    std::vector<fs::path> PrintedFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(out))
            if (entry.path().extension() == ".pdf")
                files.push_back(entry.path());
        return files;
    }

    // cups-pdf writes its file after the job has left the server's hands: wait for it, a while.
    std::vector<fs::path> WaitForPrintedFiles() const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (PrintedFiles().empty() && std::chrono::steady_clock::now() < until) {
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return PrintedFiles();
    }

    fs::path out;
    std::string queue;
};

TEST_F(CupsPrintTest, PrintsTheThreeQueuedEntriesAsOneJobOnTheDefaultPrinter) {
    // The same queue without a printer first: the PDF whose text is read back.
    fs::path local;
    {
        PdfPrintingOnly pdfOnly;
        Form9->BitBtn4Click();
        local = Form9->LastPdfFile();
    }
    const std::vector<std::string> want = {
        "Снедария .версия 1.0.", "Борщ",     "Свекла 2 шт.", "Капуста 300 г.", "Варить час.", "Совет",
        "Соль кладут",           "в конце.", "Мой пирог",    "Мука 200 г."};
    ASSERT_EQ(PdfTextLines(local), want);
    answers.Clear();

    Form9->BitBtn4Click();
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();
    const auto files = WaitForPrintedFiles();
    ASSERT_EQ(files.size(), 1u) << "one job, one file";
    EXPECT_EQ(PdfPages(files[0]).size(), 1u);

    const Grey printed = RenderFirstPage(files[0], out), expected = RenderFirstPage(local, data.Root());
    if (const char* keep = std::getenv("SNEDARIA_TEST_KEEP"))
        Shell("cp '" + files[0].string() + "' " + keep + "/printed.pdf; cp '" + local.string() + "' " + keep +
              "/local.pdf");
    ASSERT_GT(printed.width, 0);
    ASSERT_EQ(printed.width, expected.width);
    ASSERT_EQ(printed.height, expected.height);
    // The printer may fit the page into its printable area, so places are compared loosely.
    const auto want_bands = Bands(expected), got = Bands(printed);
    ASSERT_EQ(want_bands.size(), want.size()) << "each printed line is a band of its own";
    ASSERT_EQ(got.size(), want_bands.size()) << "the printer's page shows as many lines";
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(want[i]);
        EXPECT_NEAR(got[i].top, want_bands[i].top, printed.height / 50);
        EXPECT_NEAR(got[i].ink, want_bands[i].ink, want_bands[i].ink / 4);
    }
    EXPECT_EQ(App().PrintQueue.Count, 3);
    EXPECT_EQ(Form9->ListBox1->Items().size(), 3u);
}

// The print follows its job for a while, handing on the window messages: meanwhile "Печать" is
// disabled, and neither a press nor the window's activation starts or allows a second job.
TEST_F(CupsPrintTest, ASecondPressWhileTheJobIsFollowedStartsNothing) {
    // A stopped printer keeps the job waiting until the test lets it go.
    ASSERT_EQ(Shell("cupsdisable " + queue), 0);
    auto jobs = [&] { return testing_support::CommandOutput("lpstat -o " + queue + " | wc -l"); };
    struct Seen {
        bool ran = false, enabled = true, enabledAfterActivation = true;
        std::string jobsBefore, jobsAfter;
    } seen;
    QTimer::singleShot(300, [&] {
        seen.ran = true;
        seen.jobsBefore = jobs();
        seen.enabled = Form9->BitBtn4->isEnabled();
        QTest::mouseClick(Form9->BitBtn4, Qt::LeftButton);
        Form9->BitBtn4Click(); // a press that reaches the handler some other way
        Form9->FormCreate();   // the window becomes active again
        seen.enabledAfterActivation = Form9->BitBtn4->isEnabled();
        if (const char* folder = std::getenv("SNEDARIA_SCREENSHOTS"))
            Form9->grab().save(QString::fromUtf8(folder) + "/print-manager-while-printing.png");
        seen.jobsAfter = jobs();
        Shell("cupsenable " + queue);
    });
    QTest::mouseClick(Form9->BitBtn4, Qt::LeftButton);
    ASSERT_TRUE(seen.ran) << "the print did not wait for its job";
    EXPECT_EQ(seen.jobsBefore, "1\n");
    EXPECT_EQ(seen.jobsAfter, "1\n") << "a second job was queued";
    EXPECT_FALSE(seen.enabled);
    EXPECT_FALSE(seen.enabledAfterActivation);
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();
    EXPECT_TRUE(Form9->BitBtn4->isEnabled()) << "the print is over";
    EXPECT_EQ(WaitForPrintedFiles().size(), 1u);
}

// A printer that refuses the job, and one whose device fails while it prints: the user is told
// which printer and why, and the queue is kept for another try.
TEST_F(CupsPrintTest, AFailedJobIsReportedAndKeepsTheQueue) {
    struct Case {
        const char* name;
        std::string breakPrinter;
        const char* said;
    } cases[] = {
        {"refusing", "cupsreject -r 'closed for service' " + queue, "не принял задание"},
        {"failing while printing",
         "/usr/sbin/lpadmin -p " + queue +
             " -v file:///nonexistent-folder/out.pdf -o printer-error-policy=abort-job",
         "не напечатал задание"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Shell(c.breakPrinter), 0);
        answers.Clear();
        Form9->BitBtn4Click();
        ASSERT_EQ(answers.Texts().size(), 1u);
        const std::string text = answers.Texts()[0];
        EXPECT_NE(text.find("Принтер «" + queue + "» " + c.said), std::string::npos) << text;
        EXPECT_GT(text.find('\n'), 0u) << "the reason follows on a line of its own: " << text;
        EXPECT_EQ(App().PrintQueue.Count, 3);
        EXPECT_EQ(Form9->ListBox1->Items().size(), 3u);
        EXPECT_TRUE(PrintedFiles().empty());
        RestorePrinter();
    }
}

} // namespace
