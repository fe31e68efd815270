#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace skerrowin::testing {

// A document of tests/data/edit-script.
QString editFixture(const QString& name);

// One field of a state file: a JSON pointer and the value it must hold; a
// null value means the field must be absent.
struct Field {
    std::string pointer;
    nlohmann::json value;
};

// A note entry of the state file with the five members every note has.
inline nlohmann::json noteEntry(int pitch, int value, int prev, const char* ornament = "none",
                                bool dotted = false) {
    return {{"p", pitch}, {"v", value}, {"prev", prev}, {"o", ornament}, {"dot", dotted}};
}

// Runs "--edit-script" as a user would and reads back what it wrote.
class EditScriptRun : public ProgramRun {
protected:
    // Writes `script` to a file, runs the program on `document` with it and
    // returns the state file, removing it afterwards; nothing when the run
    // wrote none (or an unreadable one). Every run must end cleanly with
    // nothing printed.
    std::optional<nlohmann::json> stateAfter(const QString& document, const std::string& script,
                                             const std::string& what = {});

    // Expects each field of `state` to hold its value.
    static void expectFields(const nlohmann::json& state, const std::vector<Field>& fields,
                             const std::string& what);
};

}  // namespace skerrowin::testing
