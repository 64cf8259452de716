#pragma once
// What the program asks of the user's desktop over the session bus: a notification when a kitchen
// timer rings (org.freedesktop.Notifications), and the screen kept awake while the cook reads a
// recipe at the stove (org.freedesktop.ScreenSaver.Inhibit).
//
// Every call is sent without waiting for its answer, so a desktop without these services, or with
// no session bus at all, costs the window nothing: the call is simply not answered. The screen
// saver's cookie arrives later and is released when the holder lets go, even if it arrives after.
#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <memory>

class DesktopSession : public QObject {
    Q_OBJECT
public:
    // The user's session bus unless told another.
    explicit DesktopSession(QObject* parent = nullptr);
    DesktopSession(const QDBusConnection& bus, QObject* parent = nullptr);
    ~DesktopSession() override;

    // Shows a notification with the program's name, a summary line and a body.
    void Notify(const QString& summary, const QString& body);

    // Keeps the screen saver off until Release or the end of this object; a second Hold is one hold.
    void HoldScreenAwake(const QString& reason);
    void ReleaseScreen();
    bool Holding() const { return holding_; }

private:
    void ReleaseCookie();

    QDBusConnection bus_;
    bool holding_ = false;
    bool waitingForCookie_ = false;
    unsigned cookie_ = 0;
    bool haveCookie_ = false;
};
