/*
 * Imports .bww files from disk in two steps, decoding and then parsing, and holds them to a table
 * of known results. checkFolder goes through a folder and looks each file name up: a listed file
 * must give its number of tunes and its first title, or no tune at all, and an unlisted one must
 * give at least one tune. The project's own test data has to be present, while the tests on the
 * shared collection are skipped when its folder is missing. Two further tests look closer at ties
 * and at header texts in single files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "BWWTestSupport.h"

namespace skerrowin {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends and bytes above 7F as they are in the file, and decode() has to work
// from those. A file that cannot be opened gives an empty string.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

BWWResult importFile(const fs::path& path) {
    return BWWImporter::parse(BWWImporter::decode(readBytes(path)), "it");
}

// What is known of the real files: how many tunes each gives and the first
// one's title, or why it gives none.
struct Known {
    // The bare file name, without a folder, so that one table serves both folders.
    const char* file;
    std::size_t tunes;
    // The title is compared exactly. The reason, used when `tunes` is 0, is only printed.
    const char* titleOrReason;
};

// Spaces around a title belong to it, as in "  set 10 ": the reader does not trim them.
constexpr Known known[] = {
    {"k-cabar.bww", 1, "Cabar Feidh"},
    {"k-cullen.bww", 1, "Cullen Bay"},
    {"k-god-save.bww", 0, "no time signature"},
    {"k-latin1.bww", 1, "O Canada"},
    {"k-mallorca.bww", 4, "Mallorca/O Canada"},
    {"k-set10.bww", 2, "  set 10 "},
    {"k-sleep.bww", 1, "Sleep Dearie, Sleep"},
    {"l-emb-end.bww", 0, "no time signature, and no note"},
    {"l-repeats.bww", 1, "Tune 1 Title"},
    {"l-three.bww", 0, "no time signature"},
    {"l-ties-old.bww", 0, "no time signature"},
    {"l-time-sigs.bww", 0, "time signatures without any note"},
    {"l-triplets.bww", 0, "no time signature"},
    {"m-no-time.bww", 0, "no time signature"},
    {"p-acid.bww", 1, "Acid Piper"},
    {"p-beginner.bww", 1, "March for a Beginner"},
    {"v-rowan.bww", 1, "The Rowan Tree"},
};

// Null means that nothing is known of the file, which checkFolder takes as "must give a tune", so
// a new file can be added to a folder without a row here.
const Known* knownFile(const std::string& name) {
    for (const Known& k : known)
        if (name == k.file) return &k;
    return nullptr;
}

void checkFolder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".bww") files.push_back(entry.path());
    // A directory iterator gives no fixed order; sorting makes the printed lines come out alike on
    // each run.
    std::sort(files.begin(), files.end());
    // Without this an empty folder would pass with nothing checked.
    ASSERT_FALSE(files.empty());
    for (const fs::path& path : files) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        const BWWResult result = importFile(path);
        // Holds for listed and unlisted files alike: a tune without measures must not be returned.
        for (const BWWTune& tune : result.tunes) EXPECT_FALSE(tune.score.measures.empty());
        const Known* expected = knownFile(name);
        // Has to come before the assertion below, which would fail for a file known to hold no
        // tune.
        if (expected && expected->tunes == 0) {
            EXPECT_TRUE(result.tunes.empty());
            std::cout << name << ": no tune (" << expected->titleOrReason << ")\n";
            continue;
        }
        // Fatal because tunes[0] is read below. It ends checkFolder, so the files that follow in
        // order are not looked at in that run.
        ASSERT_FALSE(result.tunes.empty()) << "gives no tune and is not known to hold none";
        if (!expected) continue;
        EXPECT_EQ(result.tunes.size(), expected->tunes);
        EXPECT_EQ(result.tunes[0].score.title, expected->titleOrReason);
    }
}

TEST(BWWRealFiles, TheProjectsCopiesImport) { checkFolder(fs::path(SKERROWIN_TEST_DATA) / "bww"); }

TEST(BWWRealFiles, TheCollectionImports) {
    const fs::path folder = SKERROWIN_SHARED_BWW;
    // Skipping returns from the function it stands in, so the check is made in the test body,
    // before checkFolder tries to list the folder.
    if (!fs::is_directory(folder)) GTEST_SKIP() << "no collection of BWW files at " << folder;
    checkFolder(folder);
}

// Ties written ^ts ... ^te tie the two notes between the marks, and nothing
// else: no note after ^te is tied, and no tie is counted as wrong.
TEST(BWWRealFiles, TiesBetweenStartAndEndMarks) {
    const std::pair<const char*, std::size_t> cases[] = {{"v-rowan.bww", 12}, {"p-acid.bww", 6}};
    for (const auto& [file, ties] : cases) {
        SCOPED_TRACE(file);
        const BWWResult result = importFile(fs::path(SKERROWIN_TEST_DATA) / "bww" / file);
        ASSERT_EQ(result.tunes.size(), 1u);
        std::size_t tied = 0;
        // A tie is recorded on the first of its two notes, so the number of tied notes is the
        // number of ties.
        for (const Measure& measure : result.tunes[0].score.measures)
            tied += static_cast<std::size_t>(std::count_if(measure.notes.begin(), measure.notes.end(),
                                                           [](const Note& n) { return n.isTied(); }));
        EXPECT_EQ(tied, ties);
        EXPECT_EQ(result.ignored.count("^ts"), 0u);
        // The key is the Italian text because importFile parses in that language; count() gives 0
        // when the item is absent.
        EXPECT_EQ(result.ignored.count("legatura tra note diverse"), 0u);
    }
}

// Header lines after a tune's notes belong to the tune that follows: the
// first tune keeps its own texts, and a later title reaches the later tunes.
TEST(BWWRealFiles, EachTuneKeepsItsHeaders) {
    const fs::path folder = SKERROWIN_SHARED_BWW;
    if (!fs::is_directory(folder)) GTEST_SKIP() << "no collection of BWW files at " << folder;
    const BWWResult sleep = importFile(folder / "k-sleep.bww");
    ASSERT_EQ(sleep.tunes.size(), 1u);
    EXPECT_EQ(sleep.tunes[0].score.tuneType, "Slow Air");
    EXPECT_EQ(sleep.tunes[0].score.composer, "");
    const BWWResult mallorca = importFile(folder / "k-mallorca.bww");
    ASSERT_EQ(mallorca.tunes.size(), 4u);
    // The time is appended to the titles of later tunes only; the first one stays "Mallorca/O
    // Canada" in the table above.
    EXPECT_EQ(mallorca.tunes[1].score.title, "Mallorca/O Canada (2/2)");
    EXPECT_EQ(mallorca.tunes[2].score.title, "Mallorca/O Canada (Seconds) (6/8)");
    const BWWResult latin1 = importFile(folder / "k-latin1.bww");
    ASSERT_EQ(latin1.tunes.size(), 1u);
    EXPECT_EQ(latin1.tunes[0].score.composer,
              "Calixa Lavall\u00E9"
              "e");
}

}  // namespace
}  // namespace skerrowin
