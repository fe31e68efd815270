// One windowed program per session, over a session bus of the test's own:
// the running program's side (the name, the line for it,
// org.freedesktop.Application) and a later start's call, each on a
// connection of its own as two processes would have; and the plain codings
// of the calls' files and startup ids and of what a start passes on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QVariantMap>
#include <chrono>
#include <future>
#include <optional>
#include <vector>

#include "platform/session/ApplicationService.h"
#include "platform/session/FileUris.h"
#include "platform/session/HandOverToken.h"
#include "platform/session/LaterStart.h"
#include "platform/session/RunningProgramCall.h"
#include "platform/session/StartupId.h"
#include "tests/program/PrivateBus.h"
#include "tests/program/TestApplication.h"

namespace skerrowin::platform {
namespace {

using Claim = ApplicationService::Claim;
using namespace std::chrono_literals;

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

// Runs `work` on a thread of its own, as another process would, while this
// thread runs the event loop on which the services answer.
template <typename Work>
auto whileAnswering(Work work) {
    auto result = std::async(std::launch::async, std::move(work));
    runEventsUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return result.get();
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
            ApplicationService::Requests{[this] { return !quitting; },
                                         [this](const std::vector<QString>& files, const StartupId& startup) {
                                             opened.push_back(files);
                                             startups.push_back(startup);
                                         },
                                         [this](const StartupId& startup) {
                                             ++activations;
                                             startups.push_back(startup);
                                         }});
    }
    // A later start's offer, on a connection of its own.
    LaterStart::Outcome offerFromLater(const std::vector<QString>& files, const StartupId& startup = {}) {
        const QDBusConnection later = connection(QStringLiteral("later"));
        return whileAnswering(
            [&] { return LaterStart::offerOn(later, files, startup, LaterStart::Clock::now() + 5s); });
    }
    bool handOverFromLater(const std::vector<QString>& files, const StartupId& startup = {}) {
        return offerFromLater(files, startup) == LaterStart::Outcome::handedOver;
    }

    testing::PrivateBus bus;
    std::vector<QString> names;
    bool quitting = false;
    std::vector<std::vector<QString>> opened;
    int activations = 0;
    std::vector<StartupId> startups;
};

TEST_F(SessionBus, TheOwnerTakesALaterStartsFilesInTheirOrderOrComesForward) {
    const auto program = service(QStringLiteral("program"));
    ASSERT_EQ(program->claim(1s), Claim::owned);

    const std::vector<QString> files{QStringLiteral("/tunes/b c.skwin"), QStringLiteral("/tunes/a.skwin")};
    const StartupId startup{QStringLiteral("x_TIME7"), QStringLiteral("token")};
    EXPECT_TRUE(handOverFromLater(files, startup));
    EXPECT_EQ(opened, std::vector<std::vector<QString>>{files}) << "taken as the request is answered";

    EXPECT_TRUE(handOverFromLater({}));
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(opened.size(), 1u) << "activating opens nothing";
    EXPECT_EQ(startups, (std::vector<StartupId>{startup, {}}));
}

// A program that found the name taken waits in line for it, and answers
// once the owner gives it back. (An owner that ends without giving it back,
// its process gone, is tested on the desktop.)
TEST_F(SessionBus, OneProgramOwnsTheNameTheNextInLineTakesItOver) {
    const auto first = service(QStringLiteral("first"));
    const auto second = service(QStringLiteral("second"));
    ASSERT_EQ(first->claim(1s), Claim::owned);
    EXPECT_EQ(second->claim(1s), Claim::queued);
    EXPECT_TRUE(handOverFromLater({}));
    EXPECT_EQ(activations, 1);

    first->release();
    EXPECT_TRUE(handOverFromLater({})) << "the second answers now";
    EXPECT_EQ(activations, 2);

    second->release();
    EXPECT_EQ(offerFromLater({}), LaterStart::Outcome::noProgram) << "nobody owns the name";
}

// Wherever the start gives up, ends or finds the program quitting, the files
// open in exactly one place: the program, when the start's token says so,
// else the start itself. Each case sends the request while the program is
// busy (its event loop does not run), then lets the start decide or end
// before or after the program gets to the request.
TEST_F(SessionBus, ExactlyOneSideDecidesWhateverTheOrderOfTheirSteps) {
    const auto program = service(QStringLiteral("program"));
    ASSERT_EQ(program->claim(1s), Claim::owned);
    enum class Start : std::uint8_t { decidesFirst, decidesLast, ends };
    struct Case {
        const char* what;
        Start start;
        bool quitting;
        bool programOpens;
    };
    const std::vector<Case> cases{
        {"the start gives up before the program gets to its request", Start::decidesFirst, false, false},
        {"the program takes the request as the start gives up: its answer is lost", Start::decidesLast, false,
         true},
        {"the start is killed before the program gets to its request", Start::ends, false, false},
        {"the program has begun to quit", Start::decidesLast, true, false},
    };
    const QDBusConnection later = connection(QStringLiteral("later"));
    const std::vector<QString> files{QStringLiteral("/tunes/once.skwin")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        quitting = c.quitting;
        std::optional<HandOverToken> token = HandOverToken::make();
        ASSERT_TRUE(token);
        // The program is busy: the call gets no answer in its time.
        const int end = token->passedEnd();
        std::future<CallAnswer> call =
            std::async(std::launch::async, [&] { return callRunningProgram(later, files, {}, end, 300ms); });
        EXPECT_EQ(call.get(), CallAnswer::noAnswer);
        std::optional<bool> startRunsAlone;
        if (c.start == Start::decidesFirst) startRunsAlone = token->take();
        if (c.start == Start::ends) token.reset();
        // The program gets to the request, and to the next one, which follows
        // it on the same connection and is answered, taken or not.
        QDBusMessage next = QDBusMessage::createMethodCall(
            QStringLiteral("org.skerrowin.Skerrowin"), QStringLiteral("/org/skerrowin/Skerrowin"),
            QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
        next << QVariantMap{};
        const QDBusMessage answer = whileAnswering([&] { return later.call(next, QDBus::Block, 5000); });
        EXPECT_NE(answer.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NoReply"));
        if (c.start == Start::decidesLast) startRunsAlone = token->take();
        EXPECT_EQ(!opened.empty(), c.programOpens);
        if (startRunsAlone) {
            EXPECT_NE(*startRunsAlone, c.programOpens) << "one side, never both or neither";
        }
    }
}

// A start that finds the program quitting runs on its own at once.
TEST_F(SessionBus, AQuittingProgramTakesNoRequest) {
    const auto program = service(QStringLiteral("program"));
    ASSERT_EQ(program->claim(1s), Claim::owned);
    quitting = true;
    EXPECT_EQ(offerFromLater({QStringLiteral("/tunes/a.skwin")}), LaterStart::Outcome::programSilent);
    EXPECT_EQ(offerFromLater({}), LaterStart::Outcome::programSilent);
    quitting = false;
    EXPECT_EQ(offerFromLater({}), LaterStart::Outcome::handedOver) << "once the quit has stopped";
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(activations, 1);
}

// Other programs (a file manager calling the freedesktop interface) send no
// token: their requests are carried out as long as they are still on the
// bus when the program gets to them.
TEST_F(SessionBus, ARequestWithoutATokenWhoseCallerLeftTheBusIsDropped) {
    const auto program = service(QStringLiteral("program"));
    ASSERT_EQ(program->claim(1s), Claim::owned);
    {
        // Sent while the program is busy (no event loop runs), then the
        // caller leaves.
        const QDBusConnection gone = connection(QStringLiteral("gone"));
        QDBusMessage open = QDBusMessage::createMethodCall(
            QStringLiteral("org.skerrowin.Skerrowin"), QStringLiteral("/org/skerrowin/Skerrowin"),
            QStringLiteral("org.freedesktop.Application"), QStringLiteral("Open"));
        open << QStringList{QStringLiteral("file:///tunes/gone.skwin")} << QVariantMap{};
        ASSERT_TRUE(gone.send(open));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("gone"));
    // The next request comes after it on the program's connection.
    const std::vector<QString> kept{QStringLiteral("/tunes/kept.skwin")};
    EXPECT_TRUE(handOverFromLater(kept));
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, std::vector<std::vector<QString>>{kept});
}

// A bus may admit other users (not the desktop's default): their requests,
// with or without a token, are refused. Another program of this user, as
// `gdbus` calls, is heard without a token.
TEST(SessionBusUsers, OnlyThisUsersCallsAreCarriedOut) {
    if (const auto why = testing::PrivateBus::missing()) GTEST_SKIP() << *why;
    const QString gdbus = QStandardPaths::findExecutable(QStringLiteral("gdbus"));
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (gdbus.isEmpty() || setpriv.isEmpty()) GTEST_SKIP() << "gdbus or setpriv is missing";
    testing::ensureApplication();
    const testing::PrivateBus bus(testing::PrivateBus::Admits::everyUser);
    ASSERT_FALSE(bus.address().isEmpty());
    std::vector<std::vector<QString>> opened;
    ApplicationService program(
        QDBusConnection::connectToBus(bus.address(), QStringLiteral("program")),
        {{}, [&](const std::vector<QString>& files, const StartupId&) { opened.push_back(files); }, {}});
    ASSERT_EQ(program.claim(1s), ApplicationService::Claim::owned);
    // What gdbus printed of the call's answer.
    const auto call = [&](const QString& file, const QStringList& asUser) {
        QProcess caller;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        caller.setProcessEnvironment(environment);
        QStringList arguments = asUser;
        arguments << gdbus << QStringLiteral("call") << QStringLiteral("--session")
                  << QStringLiteral("--dest") << QStringLiteral("org.skerrowin.Skerrowin")
                  << QStringLiteral("--object-path") << QStringLiteral("/org/skerrowin/Skerrowin")
                  << QStringLiteral("--method") << QStringLiteral("org.freedesktop.Application.Open")
                  << QStringLiteral("['file://%1']").arg(file) << QStringLiteral("{}");
        caller.start(arguments.takeFirst(), arguments);
        runEventsUntil([&] { return caller.state() == QProcess::NotRunning; });
        return QString::fromUtf8(caller.readAllStandardOutput() + caller.readAllStandardError()).trimmed();
    };
    EXPECT_EQ(call(QStringLiteral("/tunes/mine.skwin"), {}), QStringLiteral("()"));
    EXPECT_EQ(opened, std::vector<std::vector<QString>>{{QStringLiteral("/tunes/mine.skwin")}});
    if (::getuid() != 0) GTEST_SKIP() << "another user's call needs root to make";
    EXPECT_TRUE(call(QStringLiteral("/tunes/theirs.skwin"),
                     {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                      QStringLiteral("--clear-groups")})
                    .contains(QLatin1String("org.freedesktop.DBus.Error.AccessDenied")));
    QCoreApplication::processEvents();
    EXPECT_EQ(opened.size(), 1u) << "another user's file is not opened";
    QDBusConnection::disconnectFromBus(QStringLiteral("program"));
}

// (A program that holds the name and never answers, across processes, is
// tested on the desktop: within one process Qt's bus thread would wait for it.)
TEST_F(SessionBus, WithoutABusOrAnOwnerThatAnswersEveryoneRunsAlone) {
    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
    names.push_back(QStringLiteral("none"));
    ASSERT_FALSE(none.isConnected());
    EXPECT_EQ(ApplicationService(none, {}).claim(1s), Claim::unavailable);
    EXPECT_EQ(
        LaterStart::offerOn(none, {QStringLiteral("/tunes/a.skwin")}, {}, LaterStart::Clock::now() + 1s),
        LaterStart::Outcome::programSilent);

    // The name owned by a connection that exports nothing under it.
    const QDBusConnection squatter = connection(QStringLiteral("squatter"));
    ASSERT_TRUE(squatter.interface()->registerService(QStringLiteral("org.skerrowin.Skerrowin")).isValid());
    EXPECT_EQ(offerFromLater({QStringLiteral("/tunes/a.skwin")}), LaterStart::Outcome::programSilent);
    EXPECT_EQ(service(QStringLiteral("program"))->claim(1s), Claim::queued);
}

// The offer forks: from a process with threads and a Qt application (this
// one) it asks nothing, even of a bus where nobody owns the name.
TEST_F(SessionBus, AnOfferFromAProcessWithThreadsAsksNothing) {
    const QByteArray before = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    EXPECT_EQ(LaterStart::offer({}, {}, LaterStart::Clock::now() + 5s, nullptr), LaterStart::Outcome::noBus);
    qputenv("DBUS_SESSION_BUS_ADDRESS", before);
}

// ActivateAction and calls with other arguments are answered with an error
// and change nothing; introspection describes the interface.
TEST_F(SessionBus, OtherCallsGetAnErrorAndDoNothing) {
    const auto program = service(QStringLiteral("program"));
    ASSERT_EQ(program->claim(1s), Claim::owned);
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

// The front program tells the windowed program, which it becomes, what its
// offer learnt and when its wait ends; the environment of the programs after
// it holds nothing.
TEST(LaterStart, PassesTheOutcomeAndDeadlineOnOnce) {
    const LaterStart::Clock::time_point deadline =
        std::chrono::time_point_cast<std::chrono::milliseconds>(LaterStart::Clock::now() + 1500ms);
    for (const LaterStart::Outcome outcome :
         {LaterStart::Outcome::handedOver, LaterStart::Outcome::noProgram, LaterStart::Outcome::programSilent,
          LaterStart::Outcome::busSilent, LaterStart::Outcome::noBus}) {
        LaterStart::passOn({outcome, deadline});
        EXPECT_EQ(LaterStart::takePassed(), (LaterStart::Offered{outcome, deadline}));
        EXPECT_FALSE(LaterStart::takePassed()) << "taken out of the environment";
    }
    for (const char* unreadable : {"", "7", "noProgram", "noProgram@", "@12", "nothing@12", "noProgram@1x",
                                   "noProgram@ 12", "noProgram@99999999999999999999"}) {
        SCOPED_TRACE(unreadable);
        qputenv("SKERROWIN_LATER_START", unreadable);
        EXPECT_FALSE(LaterStart::takePassed());
    }
}

TEST(LaterStart, LaterStepsGetWhatIsLeftOfTheWaitAndAtLeastAMoment) {
    const LaterStart::Clock::time_point now = LaterStart::Clock::now();
    EXPECT_EQ(LaterStart::nextStepDeadline(now + 1s), now + 1s);
    EXPECT_GE(LaterStart::nextStepDeadline(now - 1s), now + LaterStart::moment);
}

TEST(LaterStart, KeepsQtOffABusThatDoesNotAnswerWhileItLives) {
    const QByteArray before = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1/bus");
    {
        const LaterStart::BusKeptOff keptOff;
        EXPECT_NE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/run/user/1/bus"));
    }
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/run/user/1/bus"));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    {
        const LaterStart::BusKeptOff keptOff;
        EXPECT_TRUE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
    qputenv("DBUS_SESSION_BUS_ADDRESS", before);
}

}  // namespace
}  // namespace skerrowin::platform
