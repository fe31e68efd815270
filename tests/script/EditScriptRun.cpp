/*
 * Drives one edit-script run from a test: it writes the script into the test's folder, starts the
 * program, and parses and deletes the state file it left. The parsed state then goes to
 * expectFields, which looks up one JSON pointer after another. Script and state use fixed names,
 * so calls within a test must follow one another.
 */
#include "EditScriptRun.h"

#include <QDir>
#include <QFile>

namespace skerrowin::testing {

QString editFixture(const QString& name) {
    return QDir(QStringLiteral(SKERROWIN_EDIT_FIXTURES)).filePath(name);
}

std::optional<nlohmann::json> EditScriptRun::stateAfter(const QString& document, const std::string& script,
                                                        const std::string& what) {
    QFile file(path(QStringLiteral("script.json")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << what;
    // Passing the size keeps the bytes as they are, including text that is no UTF-8.
    file.write(script.data(), static_cast<qint64>(script.size()));
    file.close();

    const ProgramResult result = run(
        {"--edit-script", document, path(QStringLiteral("script.json")), path(QStringLiteral("state.json"))});
    EXPECT_TRUE(result.finished) << what << result.err;
    EXPECT_EQ(result.exitCode, 0) << what << result.err;
    EXPECT_EQ(result.out, "") << what;

    QFile state(path(QStringLiteral("state.json")));
    if (!state.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = state.readAll();
    state.close();
    // A file left here would be read as the result of the next run, even if that run wrote none.
    state.remove();
    nlohmann::json parsed = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << what << ": the state file is no JSON";
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

void EditScriptRun::expectFields(const nlohmann::json& state, const std::vector<Field>& fields,
                                 const std::string& what) {
    for (const Field& field : fields) {
        const nlohmann::json::json_pointer pointer(field.pointer);
        if (field.value.is_null()) {
            EXPECT_FALSE(state.contains(pointer)) << what << ": " << field.pointer << " is present";
            continue;
        }
        // Ends the function early, as at() would throw on a missing field.
        ASSERT_TRUE(state.contains(pointer)) << what << ": " << field.pointer << " is missing";
        EXPECT_EQ(state.at(pointer), field.value) << what << ": " << field.pointer;
    }
}

}  // namespace skerrowin::testing
