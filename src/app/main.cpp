// Снедария: a home cookbook. The program runs in its data folder, as it always did from its shortcut:
// SNEDARIA_DATA when it is set, else the current folder when it holds the contents list, else the
// data folder it was built with.
#include "app/Broskar.h"
#include "app/Forms.h"
#include "platform/MediaPlayer.h"

#include <QApplication>
#include <QFont>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

fs::path DataFolder() {
    if (const char* env = std::getenv("SNEDARIA_DATA"); env && *env)
        return env;
    std::error_code ec;
    if (fs::exists("base.lst", ec))
        return fs::current_path();
    return SNEDARIA_BUILT_DATA_DIR;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Снедария"));
    QApplication::setQuitOnLastWindowClosed(false);
    // The windows were designed for the "System" font; a plain sans stands in for it.
    QFont::insertSubstitutions(QStringLiteral("System"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("AG_Helvetica")});

    fs::path data = DataFolder();
    std::error_code ec;
    fs::current_path(data, ec);
    if (ec) {
        std::cerr << "snedaria: cannot enter the data folder " << data << ": " << ec.message() << "\n";
        return 1;
    }

    CreateForms();
    Form1->show();
    int result = app.exec();
    DestroyForms();
    TMediaPlayer::ShutDownAudio();
    return result;
}
