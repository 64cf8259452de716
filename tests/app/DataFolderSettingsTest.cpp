// The user's files that a data folder's settings kept outside the user's folder: offered at start
// for copying into it, asked about once, never copied over a file of the user's; and a data root
// of those settings that would leave the folder, not followed.
#include "app/DataLocationStartup.h"
#include "core/Errors.h"
#include "library/SettingsUserFiles.h"
#include "platform/Dialogs.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

#include <sstream>

using testing_support::DataFolder;
using testing_support::Lines;
namespace fs = std::filesystem;

namespace {

constexpr const char* kUsersFolder = "xdg/snedaria/drive_c/broskar/";
const std::string kBook = Lines({"####", "Мой пирог", " ", "Мука 200 г.", "####"});
const std::string kRatings = Lines({"Борщ", "5", "4", "Январь"});

// One start-up's review, with every message box answered by `answer`.
struct Review {
    explicit Review(TModalResult answer) : answers({answer}) { snedaria::ReviewDataFolderSettings(notes); }
    MessageAnswerer answers;
    std::ostringstream notes;
};

bool Mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A folder below the data folder as a message names it: absolute, without a trailing "/".
std::string Shown(const DataFolder& data, const std::string& folder) {
    fs::path path = (data.Root() / folder).lexically_normal();
    return (path.has_filename() ? path : path.parent_path()).string();
}

// The places a data folder's settings may have kept the user's files in: the folder itself (four
// lines, or an empty fifth one), a folder inside it in another letter case, a folder elsewhere.
TEST(LeftBehindFilesTest, AreOfferedFromWhereverTheDataFoldersSettingsKeptThem) {
    struct Case {
        const char* name;
        std::vector<std::string> settings;
        std::string folder; // below the data folder; "*" for a folder outside it
    } cases[] = {
        {"four lines: the current folder", {"1", "1", "0", ""}, ""},
        {"an empty fifth line", {"1", "1", "0", "", ""}, ""},
        {"a relative folder", {"1", "1", "0", "", "Work\\"}, "work/"},
        {"an absolute folder", {"1", "1", "0", "", "*"}, "*"},
    };
    for (const Case& c : cases) {
        DataFolder data;
        const fs::path outside = data.Root() / "elsewhere.dir";
        std::vector<std::string> settings = c.settings;
        if (c.folder == "*")
            settings.back() = outside.string() + "/";
        data.Write("Brosk.ini", Lines(settings));
        const std::string folder = c.folder == "*" ? "elsewhere.dir/" : c.folder;
        data.Write(folder + "user.db", kBook);
        data.Write(folder + "Ozenka.inf", kRatings);

        Review review(TModalResult::mrYes);
        ASSERT_EQ(review.answers.Asked().size(), 1u) << c.name;
        EXPECT_EQ(review.answers.Asked()[0].buttons, TMsgDlgButtons::mbYesNo) << c.name;
        const std::string question = review.answers.Texts()[0];
        EXPECT_TRUE(Mentions(question, "User.db, Ozenka.inf")) << c.name << ": " << question;
        EXPECT_TRUE(Mentions(question, Shown(data, folder) + "\n")) << question;
        EXPECT_TRUE(Mentions(question, Shown(data, kUsersFolder))) << question;
        EXPECT_EQ(data.Read(std::string(kUsersFolder) + "User.db"), kBook) << c.name;
        EXPECT_EQ(data.Read(std::string(kUsersFolder) + "Ozenka.inf"), kRatings) << c.name;
        EXPECT_EQ(data.Read(folder + "user.db"), kBook) << "the original stays";
        EXPECT_TRUE(review.notes.str().empty());
    }
}

TEST(LeftBehindFilesTest, AreAskedAboutOnceWhateverTheAnswer) {
    for (TModalResult answer : {TModalResult::mrYes, TModalResult::mrNo}) {
        DataFolder data;
        data.Write("Brosk.ini", Lines({"1", "1", "0", ""}));
        data.Write("User.db", kBook);
        {
            Review first(answer);
            EXPECT_EQ(first.answers.Asked().size(), 1u);
        }
        EXPECT_EQ(data.Exists(std::string(kUsersFolder) + "User.db"), answer == TModalResult::mrYes);
        EXPECT_TRUE(data.Exists(std::string(kUsersFolder) + snedaria::kOfferMarker));
        // A second start, even with a file added there since, asks nothing.
        data.Write("Ozenka.inf", kRatings);
        Review second(TModalResult::mrYes);
        EXPECT_TRUE(second.answers.Asked().empty()) << second.answers.Texts()[0];
        EXPECT_FALSE(data.Exists(std::string(kUsersFolder) + "Ozenka.inf"));
        EXPECT_EQ(data.Read("User.db"), kBook);
    }
}

TEST(LeftBehindFilesTest, NeverReplaceAFileOfTheUsersFolder) {
    DataFolder data;
    data.Write("Brosk.ini", Lines({"1", "1", "0", ""}));
    data.Write("User.db", kBook);
    data.Write("Ozenka.inf", kRatings);
    const std::string mine = Lines({"####", "Моё", " ", "текст", "####"});
    data.Write(std::string(kUsersFolder) + "USER.DB", mine);
    {
        Review review(TModalResult::mrYes);
        ASSERT_EQ(review.answers.Asked().size(), 1u);
        const std::string question = review.answers.Texts()[0];
        EXPECT_TRUE(Mentions(question, "User.db там уже есть и не заменяется.")) << question;
        EXPECT_TRUE(Mentions(question, "Скопировать туда Ozenka.inf?")) << question;
    }
    EXPECT_EQ(data.Read(std::string(kUsersFolder) + "USER.DB"), mine);
    EXPECT_FALSE(data.Exists(std::string(kUsersFolder) + "User.db"));
    EXPECT_EQ(data.Read(std::string(kUsersFolder) + "Ozenka.inf"), kRatings);

    // With both files of its own, the user's folder takes nothing: the user is told once, with Ok.
    DataFolder other;
    other.Write("Brosk.ini", Lines({"1", "1", "0", ""}));
    other.Write("User.db", kBook);
    other.Write("Ozenka.inf", kRatings);
    other.Write(std::string(kUsersFolder) + "User.db", mine);
    other.Write(std::string(kUsersFolder) + "Ozenka.inf", "");
    {
        Review review(TModalResult::mrYes);
        ASSERT_EQ(review.answers.Asked().size(), 1u);
        EXPECT_EQ(review.answers.Asked()[0].buttons, TMsgDlgButtons::mbOK);
        EXPECT_TRUE(Mentions(review.answers.Texts()[0], "User.db, Ozenka.inf там уже есть и не заменяются."))
            << review.answers.Texts()[0];
    }
    EXPECT_EQ(other.Read(std::string(kUsersFolder) + "User.db"), mine);
    EXPECT_EQ(other.Read(std::string(kUsersFolder) + "Ozenka.inf"), "");
    Review again(TModalResult::mrYes);
    EXPECT_TRUE(again.answers.Asked().empty());
}

// The copy is made in full beside the name and linked to it, which fails rather than replace a
// file that appeared since the question: that file stays, and the failure names it.
TEST(LeftBehindFilesTest, AFileThatAppearsBeforeTheCopyIsKeptAndTheFailureNamed) {
    DataFolder data;
    data.Write("Brosk.ini", Lines({"1", "1", "0", ""}));
    data.Write("User.db", kBook);
    snedaria::AppState state;
    const snedaria::SettingsFindings findings = snedaria::LocateAndReadSettings(state);
    const snedaria::LeftBehindFiles files = snedaria::FindLeftBehindFiles(findings, state);
    ASSERT_EQ(files.copy, std::vector<std::string>{"User.db"});
    data.Write(std::string(kUsersFolder) + "User.db", "new");
    try {
        snedaria::CopyLeftBehindFiles(files);
        ADD_FAILURE() << "copied over the user's file";
    } catch (const snedaria::IoError& e) {
        EXPECT_TRUE(Mentions(e.Message(), (data.Root() / kUsersFolder / "User.db").string())) << e.Message();
    }
    EXPECT_EQ(data.Read(std::string(kUsersFolder) + "User.db"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(data.Root() / kUsersFolder), fs::directory_iterator()), 1)
        << "the copy's temporary file is gone";
}

TEST(LeftBehindFilesTest, NothingIsAskedWhereNothingWasLeftBehind) {
    struct Case {
        const char* name;
        std::vector<std::string> settings;
        bool usersOwnSettings;
        bool linkOnly;
    } cases[] = {
        {"the data folder's settings keep the files in the user's folder",
         {"1", "1", "0", "", "c:\\broskar\\"},
         false,
         false},
        {"the user's own settings are followed", {"1", "1", "0", ""}, true, false},
        {"the named folder holds no file of the user's", {"1", "1", "0", "", "work\\"}, false, false},
        {"a link in the data folder is no file of the user's", {"1", "1", "0", ""}, false, true},
    };
    for (const Case& c : cases) {
        DataFolder data;
        data.Write("Brosk.ini", Lines(c.settings));
        if (c.usersOwnSettings)
            data.Write(std::string(kUsersFolder) + "Brosk.ini", Lines({"1", "1", "0", "", "c:\\broskar\\"}));
        data.Write("secret", "the user's private file");
        if (c.linkOnly)
            fs::create_symlink(data.Root() / "secret", data.Root() / "User.db");
        else
            data.Write("User.db", kBook);
        Review review(TModalResult::mrYes);
        EXPECT_TRUE(review.answers.Asked().empty()) << c.name << ": " << review.answers.Texts()[0];
        EXPECT_FALSE(data.Exists(std::string(kUsersFolder) + "User.db")) << c.name;
    }
}

// A data folder's settings may move its data root within the folder, never out of it: the folder
// itself is used then, and start-up says so.
TEST(DataFolderSettingsTest, ADataRootOutsideTheFolderIsNotFollowedAndNoted) {
    struct Case {
        const char* dataRoot;
        const char* used;
    } cases[] = {
        {"", ""},      {"book\\", "book\\"},   {"book\\..\\other\\", "book\\..\\other\\"},
        {"..\\", ""},  {"book\\..\\..\\", ""}, {"d:\\data\\", ""},
        {"/etc/", ""}, {"\\etc\\", ""},
    };
    for (const auto& c : cases) {
        DataFolder data;
        data.Write("Brosk.ini", Lines({"1", "1", "0", c.dataRoot, "c:\\broskar\\"}));
        snedaria::AppState state;
        const snedaria::SettingsFindings findings = snedaria::LocateAndReadSettings(state);
        EXPECT_EQ(state.DataRoot, c.used) << c.dataRoot;
        EXPECT_EQ(findings.dataRootIgnored, std::string(c.dataRoot) != c.used) << c.dataRoot;
        Review review(TModalResult::mrYes);
        EXPECT_EQ(Mentions(review.notes.str(), std::string("names the data folder \"") + c.dataRoot + "\""),
                  findings.dataRootIgnored)
            << c.dataRoot << ": " << review.notes.str();
    }
    // The user's own settings may name any data folder.
    DataFolder data;
    data.Write(std::string(kUsersFolder) + "Brosk.ini", Lines({"1", "1", "0", "/srv/cookbook/", ""}));
    snedaria::AppState state;
    EXPECT_FALSE(snedaria::LocateAndReadSettings(state).dataRootIgnored);
    EXPECT_EQ(state.DataRoot, "/srv/cookbook/");
}

} // namespace
