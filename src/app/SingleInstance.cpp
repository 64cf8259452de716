#include "app/SingleInstance.h"

#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Paths.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QTimer>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

SingleInstance::SingleInstance(const std::string& workDir) {
    const std::filesystem::path path = snedaria::ResolvePath(workDir + "snedaria.lck");
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd_ < 0)
        return; // a working folder that takes no file: the saves there say what is wrong
    // Alone for a moment, or another copy holds its share.
    anotherRuns_ = ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::flock(fd_, LOCK_SH);
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0)
        ::close(fd_);
}

void SingleInstance::TellIfAnotherRuns() const {
    if (!anotherRuns_)
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        MessageDlg(snedaria::Cp<"Снедария уже запущена. Можно работать в обеих копиях: записи личной "
                                "книги и оценки, сохранённые в одной, не пропадут в другой, а списки "
                                "обновятся сами.">(),
                   TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
    });
}

std::unique_ptr<SingleInstance> SingleInstance::Start() {
    auto running = std::make_unique<SingleInstance>(snedaria::App().WorkDir);
    running->TellIfAnotherRuns();
    return running;
}
