#include "platform/Wait.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>

void WaitWithMessages(int ms) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms < 0 ? 0 : ms);
    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        wake.start(static_cast<int>(left < 1 ? 1 : left));
        loop.exec();
    }
    loop.processEvents();
}
