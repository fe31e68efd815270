/*
 * Drives the import command from the chosen path to the opened documents, with a fake open panel
 * and one log in place of the user interface. A test writes bytes to a temporary file, or sets the
 * path itself, calls import(), and then compares the log and the stores kept in opened_. Openings
 * and alerts share the one log, so their relative order is checked too. The log grows from one
 * import to the next, so a test that imports more than once clears it in between. The last test
 * calls the builder of the left-out items' text directly, without a file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "BWWTestSupport.h"
#include "bww/BWWImport.h"
#include "store/PlaybackSettings.h"
#include "store/ScoreStore.h"
#include "tests/engraving/FileFixtures.h"

namespace skerrowin {
namespace {

// The open panel answers a path given in advance (nothing: the user cancels);
// alerts and opened documents are written to one log, in the order they came.
class FakeImportDialogs final : public BWWImportDialogs {
public:
    // Holds only a reference: the log belongs to the fixture and must outlive this object.
    explicit FakeImportDialogs(std::vector<std::string>& log) : log_(log) {}

    std::optional<QString> chooseBWWFile() override {
        ++panels;
        // The answer is not used up, so a second panel would get the same path unless the test
        // sets another.
        return answer;
    }
    void showAlert(const QString& message, const QString& informative) override {
        log_.push_back("alert: " + message.toStdString() + " | " + informative.toStdString());
    }

    std::optional<QString> answer;
    // Lets a test tell that one import asks the user once.
    int panels = 0;

private:
    std::vector<std::string>& log_;
};

class BWWImportCommand : public testing::Test {
protected:
    // Writes `bytes` as a file of the temporary folder and lets the panel choose it.
    void choose(const QByteArray& bytes) {
        // The name is the same on each call, and opening with WriteOnly empties an existing file,
        // so a second choose() replaces the bytes of the first.
        const QString path = folder_.filePath(QStringLiteral("tune.bww"));
        QFile file(path);
        // A fatal assertion returns from choose() alone, not from the test that called it, and
        // leaves the answer as it was.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the buffered bytes, so the import finds the whole file when it opens the
        // path itself.
        file.close();
        dialogs_.answer = path;
    }

    bool import(std::string_view language = "it") {
        const OpenImportedDocuments open = [this](std::vector<std::unique_ptr<ScoreStore>> stores) {
            for (std::unique_ptr<ScoreStore>& store : stores) {
                // The title must be read before the move: afterwards the pointer in the vector is
                // null.
                log_.push_back("open: " + store->score().title);
                opened_.push_back(std::move(store));
            }
        };
        return BWWImporter::chooseAndImport(dialogs_, open, {}, language);
    }

    QTemporaryDir folder_;
    // Declared before dialogs_, which binds a reference to it: members are built in this order and
    // destroyed in reverse.
    std::vector<std::string> log_;
    FakeImportDialogs dialogs_{log_};
    // Takes over the imported stores, which would otherwise be destroyed when the callback
    // returns, before the test can look at them.
    std::vector<std::unique_ptr<ScoreStore>> opened_;
};

// Three tunes split by changes of time, a tempo carried into the later ones,
// a token no rule takes and three triplet ends without a start.
const QByteArray threeTunes =
    "\"Three Tunes\",(T,L,0,0,Times New Roman,16,700,0,0,18,0,0,0)\r\n"
    "TuneTempo,90\r\n"
    "& sharpf sharpc 2_4 LA_4 B_4 !t\r\n"
    "& 6_8 ^3e LA_4 'la B_8 X_4 !t\r\n"
    "& 3_4 ^3e LA_4 B_4 C_4 ^3e !t\r\n";

// Counts run over the whole file, not per tune: one ^3e stands in the 6/8 tune and two in the 3/4
// tune, which gives one entry with ×3. The single alert comes after the last opening.
TEST_F(BWWImportCommand, OpensEveryTuneInFileOrderThenListsWhatWasLeftOut) {
    choose(threeTunes);
    EXPECT_TRUE(import());
    EXPECT_EQ(dialogs_.panels, 1);
    const std::vector<std::string> expected{
        "open: Three Tunes",
        "open: Three Tunes (6/8)",
        "open: Three Tunes (3/4)",
        "alert: Importazione completata, con elementi non riconosciuti | Non sono stati importati: "
        "X_4 \u00D71, terzina non valida (non tre note nella battuta) \u00D73",
    };
    EXPECT_EQ(log_, expected);

    // Fatal, because the loop below indexes the expected values by the number of opened stores.
    ASSERT_EQ(opened_.size(), 3u);
    // In the 6/8 tune 'la dots the LA_4 before it and X_4 is left out, so a dotted quarter and an
    // eighth remain.
    const std::vector<std::string> tunes{"LA4 B4", "LA4. B8", "LA4 B4 C4"};
    // The file's quarter notes per minute as beats: a dotted quarter in 6/8.
    const std::vector<double> tempos{90, 60, 90};
    for (std::size_t i = 0; i < opened_.size(); ++i) {
        SCOPED_TRACE(i);
        const ScoreStore& store = *opened_[i];
        EXPECT_TRUE(store.hasScore());
        EXPECT_EQ(bwwtest::describe(store.score()), tunes[i]);
        EXPECT_EQ(store.playback.tempo(), tempos[i]);
        // Unsaved: no file, nothing recorded, and so changed from the start.
        EXPECT_FALSE(store.fileURL());
        EXPECT_FALSE(store.savedData());
        EXPECT_TRUE(store.isDirty());
    }
}

TEST_F(BWWImportCommand, TextsFollowTheInterfaceLanguage) {
    choose(threeTunes);
    EXPECT_TRUE(import("en"));
    // Three openings and one alert, so back() below is the alert.
    ASSERT_EQ(log_.size(), 4u);
    EXPECT_EQ(log_.back(),
              "alert: Import completed, with unrecognized items | Not imported: "
              "X_4 \u00D71, invalid triplet (not three notes in the measure) \u00D73");

    log_.clear();
    opened_.clear();
    choose("\"Only headers\",(T,L,0,0,Times New Roman,16,700,0,0,18,0,0,0)\n");
    // Header lines without music give no tune: the result is false, and the one alert has an empty
    // second text, hence nothing after the bar in the log.
    EXPECT_FALSE(import("en"));
    EXPECT_EQ(log_, std::vector<std::string>{"alert: No tune found in this file | "});
}

// The same letter reaches the score from different bytes: é is C3 A9 in UTF-8 but the single byte
// E9 in Latin-1. The bytes 93, 94 and 96 are printable only in Windows-1252, where they are the
// two curly quotes and the dash.
TEST_F(BWWImportCommand, TitlesKeepTheirLettersWhateverTheFileEncoding) {
    struct Case {
        const char* name;
        QByteArray titleBytes;
        std::string title;
    };
    const std::vector<Case> cases{
        {"UTF-8", "Caf\xC3\xA9 \xC3\xA0 la cr\xC3\xA8me", "Caf\u00E9 \u00E0 la cr\u00E8me"},
        {"ISO Latin-1", "Caf\xE9 \xE0 la cr\xE8me", "Caf\u00E9 \u00E0 la cr\u00E8me"},
        {"Windows-1252", "\x93Skye Boat\x94 \x96 Song", "\u201CSkye Boat\u201D \u2013 Song"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened_.clear();
        log_.clear();
        choose("\"" + c.titleBytes + "\",(T,L,0,0,Times New Roman,16,700,0,0,18,0,0,0)\n& 2_4 LA_4 B_4 !t\n");
        EXPECT_TRUE(import());
        ASSERT_EQ(opened_.size(), 1u);
        EXPECT_EQ(opened_[0]->score().title, c.title);
        EXPECT_EQ(log_, std::vector<std::string>{"open: " + c.title}) << "nothing left out: no alert";
    }
}

// Two outcomes are told apart: a cancelled panel or a path that cannot be read ends without an
// alert, while a file that was read but holds no tune ends with one. The result is false in both.
TEST_F(BWWImportCommand, NothingOpensWithoutAUsableFile) {
    struct Case {
        const char* name;
        std::optional<QString> answer;  // written with `bytes` when it is "tune.bww"
        QByteArray bytes;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases{
        {"the panel is cancelled", std::nullopt, {}, {}},
        {"the file is gone", QStringLiteral("missing.bww"), {}, {}},
        {"a folder", QStringLiteral("."), {}, {}},
        // A tune, then a hole of NUL bytes: were it read, it would open.
        {"one byte over the size cap", QStringLiteral("over-cap.bww"), {}, {}},
        {"no time signature",
         QStringLiteral("tune.bww"),
         "LA_4 B_4 !t\n",
         {"alert: Nessun brano trovato in questo file | "}},
        {"an empty file", QStringLiteral("tune.bww"), "", {"alert: Nessun brano trovato in questo file | "}},
    };
    ASSERT_TRUE(test::makeLongFile(folder_.filePath(QStringLiteral("over-cap.bww")), "& 2_4 LA_4 B_4 !t\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        // An empty optional differs from any string, so the cancelled case goes to the other
        // branch. There, names are resolved inside the temporary folder, and "." becomes the
        // folder itself.
        if (c.answer == QStringLiteral("tune.bww"))
            choose(c.bytes);
        else
            dialogs_.answer = c.answer ? std::optional(folder_.filePath(*c.answer)) : std::nullopt;
        EXPECT_FALSE(import());
        // opened_ is not cleared between cases, since each must leave it empty.
        EXPECT_TRUE(opened_.empty());
        EXPECT_EQ(log_, c.log);
    }
}

// The order is that of the bytes, as the map keeps it: ' (27) comes before X (58), then ^ (5E),
// then t (74). The keys are copied into the text as they are; only the opening words depend on the
// language.
TEST(BWWNotImportedText, ItemsInAscendingOrderWithTheirCounts) {
    const std::map<std::string, std::int64_t> ignored{{"terzina interrotta da una stanghetta", 2},
                                                      {"^3", 1},
                                                      {"X_4", 12},
                                                      {"'3 (finale oltre la 2ª volta)", 1}};
    EXPECT_EQ(
        BWWImporter::notImportedText(ignored, "it"),
        "Non sono stati importati: '3 (finale oltre la 2\u00AA volta) \u00D71, X_4 \u00D712, ^3 \u00D71, "
        "terzina interrotta da una stanghetta \u00D72");
    // With no items the opening words still come out, followed by nothing.
    EXPECT_EQ(BWWImporter::notImportedText({}, "en"), "Not imported: ");
}

}  // namespace
}  // namespace skerrowin
