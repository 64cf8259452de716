// Снедария: a home cookbook. The program runs in its data folder (app/DataLocation.h says which).
#include "app/DataLocation.h"
#include "app/DataLocationStartup.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "app/Translation.h"
#include "platform/MediaPlayer.h"
#include "platform/WindowLayout.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path DataFolder(const std::string& option) {
    snedaria::DataFolderPlaces places;
    places.option = option;
    if (const char* env = std::getenv("SNEDARIA_DATA"))
        places.environment = env;
    std::error_code ec;
    places.current = fs::current_path(ec);
    places.executableDir = QCoreApplication::applicationDirPath().toStdString();
    places.built = SNEDARIA_BUILT_DATA_DIR;
    return snedaria::FindDataFolder(places);
}

} // namespace

int main(int argc, char** argv) {
    // The program's own options are read before the window system starts, which needs a display.
    const snedaria::CommandLine line =
        snedaria::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
    case snedaria::CommandLine::Action::Help:
        std::cout << snedaria::HelpText();
        return 0;
    case snedaria::CommandLine::Action::Version:
        std::cout << snedaria::VersionText();
        return 0;
    case snedaria::CommandLine::Action::Usage:
        std::cerr << snedaria::UsageText(line.error);
        return 2;
    case snedaria::CommandLine::Action::Run:
        break;
    }
    // The window system sees its own options only.
    std::vector<char*> qtArgv{argv[0]};
    std::vector<std::string> qtOptions = line.qtOptions;
    for (std::string& option : qtOptions)
        qtArgv.push_back(option.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArgv.size()) - 1;

    QApplication app(qtArgc, qtArgv.data());
    InstallQtTranslation(app);
    QApplication::setApplicationName(QStringLiteral("Снедария"));
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop entry's name and icon, so the task bar and the window manager show the menu's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("snedaria"));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/snedaria.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // The windows were designed for the "System" font; a plain sans stands in for it.
    QFont::insertSubstitutions(QStringLiteral("System"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("AG_Helvetica")});

    fs::path data = DataFolder(line.dataFolder);
    std::error_code ec;
    fs::current_path(data, ec);
    if (ec) {
        std::cerr << "snedaria: cannot enter the data folder " << data << ": " << ec.message() << "\n";
        return 1;
    }

    snedaria::ReviewDataFolderSettings(std::cerr);
    CreateForms();
    // Shown in front and given the focus by the program itself: on an X server without a window
    // manager nothing else activates it, and its first activation opens the opening window.
    OpenWindow(Form1);
    const auto running = SingleInstance::Start();
    // A process that times the start-up names the write end of a pipe in SNEDARIA_STARTED_FD: one
    // byte goes into it once the main window is up and the events of its showing are handled.
    if (const char* fd = std::getenv("SNEDARIA_STARTED_FD")) {
        QTimer::singleShot(0, &app, [n = std::atoi(fd)] {
            const char byte = 1;
            if (::write(n, &byte, 1) != 1)
                std::cerr << "snedaria: cannot tell that the window is up\n";
            ::close(n);
        });
    }
    int result = app.exec();
    DestroyForms();
    TMediaPlayer::ShutDownAudio();
    return result;
}
