/*
 * Turns a start's arguments into file paths and offers them to the running program over the
 * session bus.
 */
#include "program/HandOver.h"

#include <QDBusConnection>
#include <QDir>

#include "platform/session/HandOver.h"
#include "script/CommandLine.h"
#include "script/CommandLineOptions.h"

namespace skerrowin::HandOver {

std::vector<QString> launchFiles(const std::vector<std::string>& arguments) {
    std::vector<QString> files;
    // Started in /tmp, a.txt becomes /tmp/a.txt while /x/a.txt stays unchanged; the receiving
    // program may have another working folder.
    for (const std::string& operand : CommandLine::operands(arguments, commandLineOptions()))
        files.push_back(QDir::current().absoluteFilePath(QString::fromStdString(operand)));
    return files;
}

bool toRunningProgram(const std::vector<QString>& files, const platform::StartupId& startup) {
    return platform::handOver(QDBusConnection::sessionBus(), files, startup);
}

}  // namespace skerrowin::HandOver
