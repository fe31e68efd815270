/*
 * Resolves file operands here, since the running program that may receive them can have a
 * different working folder.
 */
#include "program/LaunchFiles.h"

#include <QDir>

#include "script/CommandLine.h"
#include "script/CommandLineOptions.h"

namespace skerrowin::LaunchFiles {

std::vector<QString> of(const std::vector<std::string>& arguments) {
    std::vector<QString> files;
    // Absolute operands stay unchanged; nothing checks existence.
    for (const std::string& operand : CommandLine::operands(arguments, commandLineOptions()))
        files.push_back(QDir::current().absoluteFilePath(QString::fromStdString(operand)));
    return files;
}

}  // namespace skerrowin::LaunchFiles
