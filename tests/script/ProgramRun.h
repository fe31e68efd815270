#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>

namespace skerrowin::testing {

// What a run of the program left behind.
struct ProgramResult {
    bool finished = false;  // ended on its own, without crashing
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// What pdfinfo reports of a PDF file.
struct PdfInfo {
    int pages = 0;
    std::string pageSize;  // as pdfinfo prints it, e.g. "595 x 842 pts (A4)"
};

// Runs the built program as a user would, in a fresh working directory with
// its own settings folder. The environment names no Qt platform and no
// display: a command-line mode must choose the offscreen platform itself.
class ProgramRun : public ::testing::Test {
protected:
    static void SetUpTestSuite();

    // A run that selects no mode reaches the windowed start, which finds no
    // display here and fails: tests/program/WindowedStartTest.cpp runs those.
    ProgramResult run(const QStringList& arguments) const;
    // Runs `script` with /bin/sh in the same place and environment, the
    // program's path in $SKERROWIN: `"$SKERROWIN" --demo-pdf /dev/stdout >> log`.
    ProgramResult runShell(const QString& script) const;

    // A path in the working directory.
    QString path(const QString& name) const { return work_.filePath(name); }
    bool exists(const QString& name) const;
    // The settings file's value under `key`, as text; nothing when absent.
    std::optional<std::string> setting(const QString& key) const;
    // nullopt when pdfinfo cannot read the file.
    std::optional<PdfInfo> pdfInfo(const QString& name) const;
    // Expects a PDF file of one page whose size begins with `pageSize`
    // ("595 x 842 pts"), then removes it; `what` names the case in failures.
    void expectOnePagePdf(const QString& name, const std::string& pageSize, const std::string& what) const;

private:
    ProgramResult runProcess(const QString& program, const QStringList& arguments) const;

    QTemporaryDir work_;
};

// A fixture document of tests/data/command-line.
QString fixture(const QString& name);

}  // namespace skerrowin::testing
