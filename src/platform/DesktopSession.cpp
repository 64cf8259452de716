#include "platform/DesktopSession.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString kProgram = QStringLiteral("Снедария");

} // namespace

DesktopSession::DesktopSession(QObject* parent) : DesktopSession(QDBusConnection::sessionBus(), parent) {}

DesktopSession::DesktopSession(const QDBusConnection& bus, QObject* parent) : QObject(parent), bus_(bus) {}

DesktopSession::~DesktopSession() {
    ReleaseScreen();
}

void DesktopSession::Notify(const QString& summary, const QString& body) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(2)); // critical: the pot boils over
    hints.insert(QStringLiteral("category"), QStringLiteral("alarm"));
    call << kProgram << 0u << QStringLiteral("snedaria") << summary << body << QStringList() << hints << -1;
    bus_.asyncCall(call);
}

void DesktopSession::HoldScreenAwake(const QString& reason) {
    if (holding_)
        return;
    holding_ = true;
    if (waitingForCookie_ || haveCookie_)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Inhibit"));
    call << kProgram << reason;
    waitingForCookie_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        waitingForCookie_ = false;
        const QDBusPendingReply<unsigned> reply = *w;
        if (reply.isError())
            return;
        cookie_ = reply.value();
        haveCookie_ = true;
        // Let go already while the answer was on its way.
        if (!holding_)
            ReleaseCookie();
    });
}

void DesktopSession::ReleaseScreen() {
    holding_ = false;
    if (haveCookie_)
        ReleaseCookie();
}

void DesktopSession::ReleaseCookie() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("UnInhibit"));
    call << cookie_;
    bus_.asyncCall(call);
    haveCookie_ = false;
}
