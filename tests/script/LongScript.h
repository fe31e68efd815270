#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A long edit script that builds a tune measure by measure as a user would,
// with refused and undone steps on the way, and the tune it must leave. The
// test runs it through the program, the benchmark times it in the runner.
namespace skerrowin::testing {

// One note the script leaves, as the state file writes it.
struct ExpectedNote {
    int pitch = 0;
    int value = 0;
    bool dotted = false;
};

struct LongScript {
    std::string document;  // an empty 4/4 tune of one measure
    std::string script;    // the JSON list of operations
    std::size_t operations = 0;
    std::vector<std::vector<ExpectedNote>> measures;
};

// `measureCount` full 4/4 measures of eight notes each (eighths, and dotted
// eighths with sixteenths), about 35 operations a measure.
LongScript longScript(int measureCount);

}  // namespace skerrowin::testing
