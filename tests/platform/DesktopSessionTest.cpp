// The desktop's notifications and screen saver, spoken to over a private session bus where small
// stand-in services record the calls they get.
#include "platform/DesktopSession.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Call {
    QString method;
    QStringList words;
};

class NotificationsStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QList<Call> calls;
public slots:
    uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap& hints, int) {
        calls.push_back({"Notify", {app, summary, body, hints.value("category").toString()}});
        return 7;
    }
};

class ScreenSaverStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QList<Call> calls;
public slots:
    uint Inhibit(const QString& app, const QString& reason) {
        calls.push_back({"Inhibit", {app, reason}});
        return 42;
    }
    void UnInhibit(uint cookie) { calls.push_back({"UnInhibit", {QString::number(cookie)}}); }
};

// A session bus of the test's own, with both stand-ins on it.
class PrivateSessionBus : public ::testing::Test {
protected:
    void SetUp() override {
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        ASSERT_TRUE(daemon_.waitForStarted(5000))
            << "dbus-daemon is missing (scripts/install-deps installs it)";
        ASSERT_TRUE(daemon_.waitForReadyRead(5000));
        const QString address = QString::fromUtf8(daemon_.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
        static int run = 0;
        clientName_ = QString("client-%1").arg(++run);
        client_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, clientName_));
        ASSERT_TRUE(client_->isConnected());
        standIns_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, "stand-ins"));
        ASSERT_TRUE(standIns_->isConnected());
        ASSERT_TRUE(standIns_->registerService("org.freedesktop.Notifications"));
        ASSERT_TRUE(standIns_->registerService("org.freedesktop.ScreenSaver"));
        ASSERT_TRUE(standIns_->registerObject("/org/freedesktop/Notifications", &notifications_,
                                              QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(standIns_->registerObject("/org/freedesktop/ScreenSaver", &screenSaver_,
                                              QDBusConnection::ExportAllSlots));
    }
    void TearDown() override {
        client_.reset();
        standIns_.reset();
        QDBusConnection::disconnectFromBus(clientName_);
        QDBusConnection::disconnectFromBus("stand-ins");
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    // Lets the bus carry the calls until `done` holds or a few seconds have passed.
    static bool Until(const std::function<bool()>& done, int milliseconds = 5000) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    QProcess daemon_;
    QString clientName_;
    std::unique_ptr<QDBusConnection> client_; // the program's side
    std::unique_ptr<QDBusConnection> standIns_;
    NotificationsStandIn notifications_;
    ScreenSaverStandIn screenSaver_;
};

TEST_F(PrivateSessionBus, ARingingTimerIsANotificationOfTheProgram) {
    DesktopSession desktop(*client_);
    desktop.Notify("Таймер: 40 мин", "Варите 40 минут до готовности.");
    ASSERT_TRUE(Until([&] { return !notifications_.calls.isEmpty(); }));
    ASSERT_EQ(notifications_.calls.size(), 1);
    EXPECT_EQ(notifications_.calls[0].words,
              (QStringList{"Снедария", "Таймер: 40 мин", "Варите 40 минут до готовности.", "alarm"}));
}

TEST_F(PrivateSessionBus, TheScreenIsHeldAwakeOnceAndReleasedWithItsCookie) {
    {
        DesktopSession desktop(*client_);
        desktop.HoldScreenAwake("Готовлю по рецепту");
        desktop.HoldScreenAwake("Готовлю по рецепту");
        ASSERT_TRUE(Until([&] { return !screenSaver_.calls.isEmpty(); }));
        Until([] { return false; }, 300); // what a second hold would have sent has arrived by now
        ASSERT_EQ(screenSaver_.calls.size(), 1);
        EXPECT_EQ(screenSaver_.calls[0].method, "Inhibit");
        EXPECT_EQ(screenSaver_.calls[0].words, (QStringList{"Снедария", "Готовлю по рецепту"}));
        EXPECT_TRUE(desktop.Holding());
    }
    // The window closed: its hold goes with it.
    ASSERT_TRUE(Until([&] { return screenSaver_.calls.size() == 2; }));
    EXPECT_EQ(screenSaver_.calls[1].method, "UnInhibit");
    EXPECT_EQ(screenSaver_.calls[1].words, QStringList{"42"});
}

TEST_F(PrivateSessionBus, LettingGoBeforeTheCookieArrivesStillReleasesIt) {
    DesktopSession desktop(*client_);
    desktop.HoldScreenAwake("Готовлю по рецепту");
    desktop.ReleaseScreen();
    ASSERT_TRUE(Until([&] { return screenSaver_.calls.size() == 2; }));
    EXPECT_EQ(screenSaver_.calls[1].method, "UnInhibit");
    EXPECT_FALSE(desktop.Holding());
}

TEST(DesktopSession, WithoutASessionBusNothingIsWaitedFor) {
    DesktopSession desktop(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "nowhere"));
    QElapsedTimer clock;
    clock.start();
    desktop.Notify("Таймер", "…");
    desktop.HoldScreenAwake("…");
    desktop.ReleaseScreen();
    EXPECT_LT(clock.elapsed(), 1000);
}

} // namespace

#include "DesktopSessionTest.moc"
