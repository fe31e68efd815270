// A document opened from the desktop starts the installed program: after the
// install and the README's two database updates, the desktop names the
// program's entry as the document type's default (not a program of its JSON
// parent type), and `gio open` starts the program by the entry's full path
// under a PATH without the prefix's bin folder, with the document shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/program/DesktopSession.h"
#include "tests/program/PrivateBus.h"

namespace skerrowin::testing {
namespace {

const QString march = QStringLiteral("Marcia di prova");
const std::string entry = SKERROWIN_APPLICATION_ID ".desktop";

// What `program` printed, when it ended with 0 within a minute; its errors
// go to the test's output.
std::optional<QString> output(
    const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString()
                      << " failed";
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The processes whose program file lies in `folder`.
std::vector<qint64> runningFrom(const QString& folder) {
    std::vector<qint64> found;
    const QString root = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 id = entry.toLongLong(&number);
        // A process that has ended no longer names its file.
        if (number && QFileInfo(QStringLiteral("/proc/%1/exe").arg(id)).canonicalFilePath().startsWith(root))
            found.push_back(id);
    }
    return found;
}

class DesktopLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = DesktopSession::missing()) GTEST_SKIP() << *why;
        if (const auto why = PrivateBus::missing()) GTEST_SKIP() << *why;
        for (const char* tool : {"gio", "update-mime-database", "update-desktop-database"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is missing (scripts/install-deps.sh installs it)";
        ASSERT_TRUE(scratch.isValid());
        ASSERT_FALSE(bus.address().isEmpty()) << "the private bus did not start";
    }

    // Ends what the desktop started from the prefix, which is no child of
    // the test.
    void TearDown() override {
        for (const int signal : {SIGTERM, SIGKILL}) {
            for (const qint64 id : runningFrom(prefix)) ::kill(static_cast<pid_t>(id), signal);
            if (DesktopSession::eventually([&] { return runningFrom(prefix).empty(); })) return;
        }
        ADD_FAILURE() << "the started program did not end";
    }

    QString path(const QString& name) const { return scratch.filePath(name); }

    // The desktop's view of the scratch folders: the prefix's share folder as
    // the user's data, before a program that opens JSON files and the
    // system's data (the base document types); settings folders with no
    // mimeapps.list that chooses a program.
    std::vector<std::pair<QString, QString>> desktopVariables() const {
        return {{QStringLiteral("XDG_DATA_HOME"), prefix + QStringLiteral("/share")},
                {QStringLiteral("XDG_DATA_DIRS"),
                 path(QStringLiteral("json-viewer/share")) + QStringLiteral(":/usr/share")},
                {QStringLiteral("XDG_CONFIG_DIRS"), path(QStringLiteral("config-dirs"))}};
    }

    QProcessEnvironment desktop() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : desktopVariables()) environment.insert(name, value);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.remove(QStringLiteral("LANGUAGE"));
        return environment;
    }

    // The program `gio mime` names as the type's default; empty when none.
    std::string defaultFor(const QString& type) const {
        const std::optional<QString> said =
            output(QStringLiteral("gio"), {QStringLiteral("mime"), type}, desktop());
        // "Default application for “TYPE”: NAME.desktop"
        for (const QString& line : said.value_or(QString()).split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Default application")))
                return line.section(QStringLiteral(": "), -1).trimmed().toStdString();
        return {};
    }

    QTemporaryDir scratch;
    PrivateBus bus;
    // A prefix with a space and a dollar sign, which the Exec key must quote.
    QString prefix = path(QStringLiteral("my apps $HOME"));
};

TEST_F(DesktopLaunch, ADocumentOpenedFromTheDesktopStartsTheInstalledProgram) {
    ASSERT_TRUE(output(QStringLiteral(SKERROWIN_CMAKE),
                       {QStringLiteral("--install"), QStringLiteral(SKERROWIN_BUILD_DIR),
                        QStringLiteral("--prefix"), prefix}));
    const QString viewer = path(QStringLiteral("json-viewer/share/applications"));
    ASSERT_TRUE(write(viewer + QStringLiteral("/json-viewer.desktop"),
                      "[Desktop Entry]\nType=Application\nName=JSON viewer\nExec=/bin/true %F\n"
                      "MimeType=application/json;\n"));
    ASSERT_TRUE(output(QStringLiteral("update-desktop-database"), {viewer}));

    // The document type alone leaves the type to its parent's program.
    ASSERT_TRUE(output(QStringLiteral("update-mime-database"), {prefix + QStringLiteral("/share/mime")}));
    EXPECT_EQ(defaultFor(QStringLiteral("application/x-skwin")), "json-viewer.desktop");
    ASSERT_TRUE(
        output(QStringLiteral("update-desktop-database"), {prefix + QStringLiteral("/share/applications")}));
    EXPECT_EQ(defaultFor(QStringLiteral("application/x-skwin")), entry);

    // Its own settings folder, a bus of the test's own, and a PATH without
    // the prefix's bin folder.
    DesktopSession gio(QStandardPaths::findExecutable(QStringLiteral("gio")));
    for (const auto& [name, value] : desktopVariables()) gio.setVariable(name, value);
    gio.setVariable(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    gio.setVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    ASSERT_TRUE(gio.start({QStringLiteral("open"), gio.copyOfAppData(QStringLiteral("march.skwin"))}));
    EXPECT_EQ(gio.waitForExit(), 0) << gio.errors();

    const auto window = gio.waitForWindow(march);
    ASSERT_TRUE(window) << gio.errors();
    const auto id = gio.windowProcess(*window);
    ASSERT_TRUE(id);
    // The program, which becomes the windowed program, from the prefix.
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(*id)).canonicalFilePath().toStdString(),
              QFileInfo(prefix + QStringLiteral("/bin/" SKERROWIN_WINDOWED_DIR "/skerrowin-windows"))
                  .canonicalFilePath()
                  .toStdString());
}

}  // namespace
}  // namespace skerrowin::testing
