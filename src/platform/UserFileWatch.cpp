#include "platform/UserFileWatch.h"

#include "core/Errors.h"

#include <QApplication>
#include <QFile>

#include <algorithm>

namespace {

QString PathText(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

} // namespace

TUserFileWatch::TUserFileWatch(QObject* parent, std::string name)
    : QObject(parent), name_(std::move(name)), watcher_(this), settle_(this) {
    settle_.setSingleShot(true);
    settle_.setInterval(50);
    connect(&settle_, &QTimer::timeout, this, &TUserFileWatch::Check);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
    Watch();
}

void TUserFileWatch::Watch() {
    std::filesystem::path target;
    try {
        target = snedaria::UserFileTarget(name_);
    } catch (const snedaria::AppError&) {
        return; // links in a loop: the window's reading of the file says so
    }
    // Adding a path already watched, or one that is not there, only says no.
    const QString folder =
        PathText(target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path());
    if (!watcher_.directories().contains(folder))
        watcher_.addPath(folder);
    const QString file = PathText(target);
    if (!watcher_.files().contains(file) && QFile::exists(file))
        watcher_.addPath(file);
}

void TUserFileWatch::Check() {
    // A message box waits for the user inside some handler, which goes on with the list as it was
    // when it asked: the list is refreshed once the box is answered.
    if (QApplication::activeModalWidget()) {
        settle_.start();
        return;
    }
    Watch();
    std::filesystem::path target;
    try {
        target = snedaria::UserFileTarget(name_);
    } catch (const snedaria::AppError&) {
        return;
    }
    if (snedaria::StampOf(target) != view_.shown)
        emit Changed();
}

int PlaceToChooseAgain(const std::vector<std::string>& titles, const std::string& chosen, int chosenAt) {
    if (chosenAt < 1)
        return 0;
    if (chosenAt <= static_cast<int>(titles.size()) && titles[chosenAt - 1] == chosen)
        return chosenAt;
    const auto found = std::find(titles.begin(), titles.end(), chosen);
    return found == titles.end() ? 0 : static_cast<int>(found - titles.begin()) + 1;
}
