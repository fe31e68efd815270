#include <gtest/gtest.h>

#include <QFile>

#include "EditScriptRun.h"
#include "LongScript.h"

namespace skerrowin::testing {
namespace {

using nlohmann::json;

using LongEditScript = EditScriptRun;

// A hundred measures entered note by note, with stray notes taken back by
// undo and notes moved up and down again: the tune as written, every
// context derived along the way, and nothing left selected.
TEST_F(LongEditScript, BuildsATuneWithUndoOnTheWay) {
    const LongScript built = longScript(100);
    ASSERT_GE(built.operations, 3000u);
    QFile document(path("long.skwin"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write(built.document.data(), static_cast<qint64>(built.document.size()));
    document.close();

    const std::optional<json> state = stateAfter(path("long.skwin"), built.script);
    ASSERT_TRUE(state);
    ASSERT_EQ(state->at("measures").size(), built.measures.size());
    int previous = -1;
    for (std::size_t m = 0; m < built.measures.size(); ++m) {
        json expected = json::array();
        for (const ExpectedNote& n : built.measures[m]) {
            expected.push_back(noteEntry(n.pitch, n.value, previous, "none", n.dotted));
            previous = n.pitch;
        }
        EXPECT_EQ(state->at("measures")[m].at("notes"), expected) << "measure " << m;
        EXPECT_EQ(state->at("measures")[m].at("units"), 32) << "measure " << m;
    }
    EXPECT_EQ(state->at("state").at("selection"), json::array());
    EXPECT_EQ(state->at("state").at("selectedMeasures"), json::array());
    EXPECT_EQ(state->at("state").at("tool"), "note");
}

}  // namespace
}  // namespace skerrowin::testing
