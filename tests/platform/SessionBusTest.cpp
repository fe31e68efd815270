// One windowed program per session, over a session bus of the test's own:
// the running program's side (the name, org.freedesktop.Application) and a
// later start's hand-over, each on a connection of its own as two processes
// would have; and the plain codings of the calls' files and startup ids.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QVariantMap>
#include <chrono>
#include <future>
#include <optional>
#include <vector>

#include "platform/session/ApplicationService.h"
#include "platform/session/FileUris.h"
#include "platform/session/HandOver.h"
#include "platform/session/StartupId.h"
#include "tests/program/PrivateBus.h"
#include "tests/program/TestApplication.h"

namespace skerrowin::platform {
namespace {

using Claim = ApplicationService::Claim;

TEST(FileUris, CarryAbsolutePathsWhateverTheirCharacters) {
    const std::vector<QString> files{QStringLiteral("/tunes/a b.skwin"), QStringLiteral("/tunes/#1?.skwin"),
                                     QStringLiteral("/tunes/%41 è:€.skwin"),
                                     QStringLiteral("/tunes/a+b;c=d&e.skwin")};
    EXPECT_EQ(FileUris::files(FileUris::of(files)), files);
    EXPECT_EQ(FileUris::of({QStringLiteral("/tunes/a b#.skwin")}),
              QStringList{QStringLiteral("file:///tunes/a%20b%23.skwin")});
}

TEST(FileUris, KeepOnlyTheLocalFilesInTheirOrder) {
    struct Case {
        const char* uri;
        std::optional<QString> file;
    };
    const std::vector<Case> cases{
        {"file:///tunes/a%20b.skwin", QStringLiteral("/tunes/a b.skwin")},
        {"file://localhost/tunes/c.skwin", QStringLiteral("/tunes/c.skwin")},
        {"file:///tunes/%E2%82%AC.skwin", QStringLiteral("/tunes/€.skwin")},
        {"file://otherhost/tunes/d.skwin", std::nullopt},
        {"https://example.org/tunes/e.skwin", std::nullopt},
        {"/tunes/f.skwin", std::nullopt},  // a path, no URI
        {"file:tunes/g.skwin", std::nullopt},
        {"file://", std::nullopt},
        {"", std::nullopt},
    };
    QStringList uris;
    std::vector<QString> kept;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        const std::vector<QString> one = FileUris::files({QString::fromUtf8(c.uri)});
        EXPECT_EQ(one, c.file ? std::vector<QString>{*c.file} : std::vector<QString>{});
        uris.append(QString::fromUtf8(c.uri));
        if (c.file) kept.push_back(*c.file);
    }
    EXPECT_EQ(FileUris::files(uris), kept);
}

TEST(StartupId, TravelsUnderTheFreedesktopKeysOfThePlatformData) {
    const StartupId both{QStringLiteral("launcher-1_TIME42"), QStringLiteral("token-7")};
    EXPECT_EQ(platformData(both), (QVariantMap{{QStringLiteral("desktop-startup-id"), both.desktopStartupId},
                                               {QStringLiteral("activation-token"), both.activationToken}}));
    EXPECT_TRUE(platformData({}).isEmpty()) << "no empty id is sent";

    struct Case {
        const char* what;
        QVariantMap data;
        StartupId startup;
    };
    const std::vector<Case> cases{
        {"none", {}, {}},
        {"both", platformData(both), both},
        {"the token among other keys",
         {{QStringLiteral("activation-token"), QStringLiteral("t")}, {QStringLiteral("pointer"), 3}},
         {{}, QStringLiteral("t")}},
        {"no string", {{QStringLiteral("desktop-startup-id"), 5}}, {}},
        {"a list of strings", {{QStringLiteral("activation-token"), QStringList{QStringLiteral("t")}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(startupIdOf(c.data), c.startup);
    }
}

// Runs the event loop until `done` or a generous deadline.
template <typename Done>
void runEventsUntil(Done done) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done() && elapsed.elapsed() < 10'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class SessionBus : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = testing::PrivateBus::missing()) GTEST_SKIP() << *why;
        testing::ensureApplication();
        ASSERT_FALSE(bus.address().isEmpty()) << "the private bus did not start";
    }
    void TearDown() override {
        for (const QString& name : names) QDBusConnection::disconnectFromBus(name);
    }

    // A connection of its own to the test's bus, as another process has.
    QDBusConnection connection(const QString& name) {
        names.push_back(name);
        return QDBusConnection::connectToBus(bus.address(), name);
    }
    // A program's service on a connection of its own, recording requests.
    std::unique_ptr<ApplicationService> service(const QString& name) {
        return std::make_unique<ApplicationService>(
            connection(name),
            ApplicationService::Requests{[this](const std::vector<QString>& files, const StartupId& startup) {
                                             opened.push_back(files);
                                             startups.push_back(startup);
                                         },
                                         [this](const StartupId& startup) {
                                             ++activations;
                                             startups.push_back(startup);
                                         }});
    }
    // A later start's hand-over from a thread of its own, while this one
    // runs the event loop on which the service answers.
    bool handOverFromLater(const std::vector<QString>& files, const StartupId& startup = {}) {
        const QDBusConnection later = connection(QStringLiteral("later"));
        std::future<bool> answer =
            std::async(std::launch::async, [&] { return handOver(later, files, startup); });
        runEventsUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return answer.get();
    }

    testing::PrivateBus bus;
    std::vector<QString> names;
    std::vector<std::vector<QString>> opened;
    int activations = 0;
    std::vector<StartupId> startups;
};

TEST_F(SessionBus, TheOwnerTakesALaterStartsFilesInTheirOrderOrComesForward) {
    const auto program = service(QStringLiteral("program"));
    ASSERT_EQ(program->claim(), Claim::owned);

    const std::vector<QString> files{QStringLiteral("/tunes/b c.skwin"), QStringLiteral("/tunes/a.skwin")};
    const StartupId startup{QStringLiteral("x_TIME7"), QStringLiteral("token")};
    EXPECT_TRUE(handOverFromLater(files, startup));
    runEventsUntil([&] { return !opened.empty(); });
    EXPECT_EQ(opened, std::vector<std::vector<QString>>{files});

    EXPECT_TRUE(handOverFromLater({}));
    runEventsUntil([&] { return activations > 0; });
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(opened.size(), 1u) << "activating opens nothing";
    EXPECT_EQ(startups, (std::vector<StartupId>{startup, {}}));
}

TEST_F(SessionBus, OneProgramOwnsTheNameUntilItGivesItBack) {
    const auto first = service(QStringLiteral("first"));
    const auto second = service(QStringLiteral("second"));
    ASSERT_EQ(first->claim(), Claim::owned);
    EXPECT_EQ(second->claim(), Claim::ownedByAnother);
    // The first still answers.
    EXPECT_TRUE(handOverFromLater({}));

    first->release();
    EXPECT_FALSE(handOverFromLater({})) << "nobody owns the name";
    EXPECT_EQ(second->claim(), Claim::owned);
    EXPECT_TRUE(handOverFromLater({}));
    runEventsUntil([&] { return activations == 2; });
    EXPECT_EQ(activations, 2);
}

// (A program that holds the name and never answers, across processes, is
// tested on the desktop: within one process Qt's bus thread would wait for it.)
TEST_F(SessionBus, WithoutABusOrAnOwnerThatAnswersEveryoneRunsAlone) {
    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
    names.push_back(QStringLiteral("none"));
    ASSERT_FALSE(none.isConnected());
    EXPECT_EQ(ApplicationService(none, {}).claim(), Claim::unavailable);
    EXPECT_FALSE(handOver(none, {QStringLiteral("/tunes/a.skwin")}, {}));

    // The name owned by a connection that exports nothing under it.
    const QDBusConnection squatter = connection(QStringLiteral("squatter"));
    ASSERT_TRUE(squatter.interface()->registerService(QStringLiteral("org.skerrowin.Skerrowin")).isValid());
    EXPECT_FALSE(handOverFromLater({QStringLiteral("/tunes/a.skwin")}));
    EXPECT_EQ(service(QStringLiteral("program"))->claim(), Claim::ownedByAnother);
}

// ActivateAction and calls with other arguments are answered with an error
// and change nothing; introspection describes the interface.
TEST_F(SessionBus, OtherCallsGetAnErrorAndDoNothing) {
    const auto program = service(QStringLiteral("program"));
    ASSERT_EQ(program->claim(), Claim::owned);
    const QDBusConnection later = connection(QStringLiteral("later"));
    const auto call = [&](const QString& interface, const QString& member, const QVariantList& arguments) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(QStringLiteral("org.skerrowin.Skerrowin"),
                                           QStringLiteral("/org/skerrowin/Skerrowin"), interface, member);
        message.setArguments(arguments);
        std::future<QDBusMessage> answer =
            std::async(std::launch::async, [&] { return later.call(message); });
        runEventsUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return answer.get();
    };
    const QString application = QStringLiteral("org.freedesktop.Application");
    struct Case {
        const char* what;
        QString member;
        QVariantList arguments;
    };
    const std::vector<Case> cases{
        {"an action",
         QStringLiteral("ActivateAction"),
         {QStringLiteral("new"), QVariant::fromValue(QVariantList{}), QVariantMap{}}},
        {"Open without platform data",
         QStringLiteral("Open"),
         {QStringList{QStringLiteral("file:///a.skwin")}}},
        {"Activate with a file",
         QStringLiteral("Activate"),
         {QStringLiteral("file:///a.skwin"), QVariantMap{}}},
        {"no such method", QStringLiteral("Quit"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(call(application, c.member, c.arguments).type(), QDBusMessage::ErrorMessage);
    }
    const QDBusMessage introspection =
        call(QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"), {});
    ASSERT_EQ(introspection.type(), QDBusMessage::ReplyMessage);
    const QString xml = introspection.arguments().value(0).toString();
    for (const char* part : {"<interface name=\"org.freedesktop.Application\">", "<method name=\"Open\">",
                             "<arg type=\"as\" name=\"uris\" direction=\"in\"/>"})
        EXPECT_TRUE(xml.contains(QLatin1String(part))) << part;

    QCoreApplication::processEvents();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(activations, 0);
}

}  // namespace
}  // namespace skerrowin::platform
