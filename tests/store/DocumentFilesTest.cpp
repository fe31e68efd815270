// Opening, importing, creating and discarding documents, the change test, and
// saving to the document's file and through the save panel.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <limits>

#include "StoreFixtures.h"
#include "engraving/UserFiles.h"
#include "model/ScoreCoding.h"
#include "model/Translations.h"
#include "playback/Player.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "store/PlaybackSettings.h"
#include "tests/engraving/FileFixtures.h"
#include "tests/engraving/RichTune.h"

namespace skerrowin::store_test {
namespace {

QString dataFile(const char* name) { return QStringLiteral(SKERROWIN_TEST_DATA "/store/") + name; }

QString translated(const char* italian) { return QString::fromStdString(Translations::translate(italian)); }

// The score must be encodable, because the result is dereferenced unchecked. Pretty text is what
// document files hold; the compact form is what savedData records for the change test.
QByteArray documentText(const Score& score, bool pretty) {
    return QByteArray::fromStdString(*ScoreCoding::encodeScoreText(score, pretty).value);
}

TEST(OpenAndSave, OpenSaveAndReopenLeaveTheDocumentClean) {
    Scratch scratch;
    StoreFixture f;
    ScoreStore& s = *f.store;
    const QString path = scratch.write("tune.skwin", documentText(drawing_test::richTune(false), true));
    // A selection, selected measures and an edit are put in place first, so that the checks after
    // the load show them being cleared and not merely absent from the start.
    s.input.selection = Uuid::make();
    s.input.selectedMeasures = {Uuid::make()};
    retitle(s, "Before");

    ASSERT_TRUE(s.load(path));
    EXPECT_TRUE(s.hasScore());
    EXPECT_EQ(s.fileURL(), path);
    EXPECT_FALSE(s.input.selection());
    EXPECT_TRUE(s.input.selectedMeasures().empty());
    EXPECT_TRUE(s.undoStack().empty());
    // The file was written pretty, yet the bytes recorded at the open are compact. Layout and key
    // order in the file therefore play no part in deciding whether the tune has changed.
    EXPECT_EQ(s.savedData(), documentText(s.score(), false));
    EXPECT_FALSE(s.isDirty());

    // The change test compares bytes, not history.
    retitle(s, "Changed");
    EXPECT_TRUE(s.isDirty());
    s.undo();
    EXPECT_FALSE(s.isDirty());

    retitle(s, "Changed");
    ASSERT_TRUE(s.writeToCurrentFile());
    EXPECT_FALSE(s.isDirty());
    EXPECT_EQ(s.undoStack().size(), 1u);  // saving keeps the history
    const QByteArray written = Scratch::read(path);
    // What reached the disk is compared with what fileData produces now, so the save may not alter
    // the text on its way.
    EXPECT_EQ(written, s.fileData());
    EXPECT_TRUE(written.startsWith("{\n  \"composer\": "));  // pretty, keys sorted
    EXPECT_TRUE(f.dialogs->alerts().empty());

    // A second store shares nothing with the first, so equality here shows that the file alone
    // carries the whole score.
    StoreFixture again;
    ASSERT_TRUE(again.store->load(path));
    EXPECT_FALSE(again.store->isDirty());
    EXPECT_EQ(again.store->score(), s.score());
}

// Opening turns the footers on. A file that had them off, or lacked the key, then differs from the
// tune shown and counts as changed at once, while a mere difference in key order does not.
TEST(OpenAndSave, DocumentsOpenCleanUnlessTheirFootersWereOff) {
    struct Case {
        const char* file;
        bool dirty;
    };
    const Case cases[] = {
        {"other-key-order.skwin", false},
        {"footer-off.skwin", true},
        {"footer-absent.json", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Scratch scratch;
        StoreFixture f;
        // Worked on as a copy in the scratch folder, since the save below would otherwise
        // overwrite the test data.
        const QString path = scratch.write(c.file, Scratch::read(dataFile(c.file)));
        ASSERT_TRUE(f.store->load(path));
        EXPECT_TRUE(f.store->score().footerEnabled);
        EXPECT_EQ(f.store->isDirty(), c.dirty);
        // Saving records what is shown: clean, and the footers on in the file.
        ASSERT_TRUE(f.store->writeToCurrentFile());
        EXPECT_FALSE(f.store->isDirty());
        EXPECT_TRUE(Scratch::read(path).contains("\"footerEnabled\": true"));
    }
}

// The refused paths cover reading, size, JSON syntax and the document's own structure. After each
// one the tune, its path, selection, history and running playback must be as before, so a load may
// change the store only once the new document has been fully decoded.
TEST(OpenAndSave, AFailedOpenLeavesTheStoreAsItWas) {
    Scratch scratch;
    QDir(scratch.dir.path()).mkdir("folder");
    // A valid document, were it read: the cap alone refuses it.
    const QString overCap = scratch.path("over-cap.skwin");
    ASSERT_TRUE(test::makeLongFile(overCap, documentText(scoreOf({{Pitch::c}}), true), ' '));
    struct Case {
        const char* name;
        QString path;
    };
    const Case cases[] = {
        {"missing file", scratch.path("missing.skwin")},
        {"a folder", scratch.path("folder")},
        {"a device that never ends", QStringLiteral("/dev/zero")},
        {"one byte over the size cap", overCap},
        {"empty file", scratch.write("empty.skwin", "")},
        {"not JSON", scratch.write("text.skwin", "title: March")},
        {"a JSON array", scratch.write("array.skwin", "[]")},
        {"a note without its dotted key",
         QStringLiteral(SKERROWIN_TEST_DATA "/command-line/note-without-dotted.skwin")},
    };
    StoreFixture f;
    ScoreStore& s = *f.store;
    const QString good = scratch.write("good.skwin", documentText(drawing_test::richTune(false), true));
    // Gives the store something to lose in each respect: an open file, one undo step, a selection
    // and a playback under way. The cases run against this same store, so damage done by one would
    // also show in the next.
    ASSERT_TRUE(s.load(good));
    retitle(s, "Edited");
    s.select(noteAt(s.score(), 0, 0).id);
    s.player().start({{0, 470, std::nullopt}}, 44100, true, false, 0, 0, 0, std::nullopt);
    s.playback.isPlaying = true;
    const Score before = s.score();
    // Taken after the playback has started, as a baseline. An unchanged count shows that a refused
    // open did not stop the sound, and a higher one at the end that a successful open did.
    const int stops = f.audio->stops;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(s.load(c.path));
        EXPECT_EQ(s.score(), before);
        EXPECT_EQ(s.fileURL(), good);
        EXPECT_TRUE(s.input.selection());
        EXPECT_EQ(s.undoStack().size(), 1u);
        EXPECT_TRUE(s.isDirty());
        EXPECT_TRUE(s.playback.isPlaying());
        EXPECT_EQ(f.audio->stops, stops);
    }
    // A refused load reports by its return value alone; no alert is raised at this level.
    EXPECT_TRUE(f.dialogs->alerts().empty());
    // A successful open ends the playback.
    ASSERT_TRUE(s.load(good));
    EXPECT_FALSE(s.playback.isPlaying());
    EXPECT_GT(f.audio->stops, stops);
}

TEST(Import, AnImportedTuneIsNewAndChangedAtOnce) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    Scratch scratch;
    ASSERT_TRUE(s.load(scratch.write("old.skwin", documentText(scoreOf({{Pitch::c}}), true))));
    retitle(s, "Edited");
    s.playback.isPlaying = true;
    // No tempo comes with this tune. The old document's path, saved bytes, history and playback
    // must all go, or a later save could write the import over old.skwin.
    s.loadImported({drawing_test::richTune(false), std::nullopt});
    EXPECT_TRUE(s.hasScore());
    EXPECT_FALSE(s.fileURL());
    EXPECT_FALSE(s.savedData());
    EXPECT_TRUE(s.undoStack().empty());
    EXPECT_FALSE(s.playback.isPlaying());
    // With no saved bytes to compare against, a store that holds a tune counts as changed, so an
    // import still has to be saved.
    EXPECT_TRUE(s.isDirty());
    EXPECT_EQ(s.score().measures.size(), drawing_test::richTune(false).measures.size());

    // Saving through the panel records the bytes, and this turns the import into a clean document.
    f.dialogs->setSavePath(scratch.path("imported.skwin"));
    ASSERT_TRUE(s.runSavePanel());
    EXPECT_FALSE(s.isDirty());
}

TEST(Adopt, AnAdoptedScoreIsANewChangedDocumentWithItsContext) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    Scratch scratch;
    ASSERT_TRUE(s.load(scratch.write("old.skwin", documentText(scoreOf({{Pitch::c}}), true))));
    retitle(s, "Edited");
    s.select(noteAt(s.score(), 0, 0).id);
    s.playback.tempo = 95;
    s.playback.isPlaying = true;
    // Notes made here carry no context yet.
    const Score adopted = scoreOf({{Pitch::lowA, Pitch::e}, {Pitch::c}});
    // Set up after the preparations, so the count below covers the adoption alone: the score must
    // be announced once, not once for the assignment and again for the derived context.
    Heard heard(s);
    s.adoptScore(adopted);
    EXPECT_EQ(heard.count(DocumentField::score), 1);
    // Context runs across the barline: the c that opens the second measure has the e that ends the
    // first as its previous pitch.
    EXPECT_EQ(noteAt(s.score(), 1, 0).prevPitch, Pitch::e);
    EXPECT_EQ(s.score().measures.size(), 2u);
    EXPECT_TRUE(s.hasScore());
    EXPECT_FALSE(s.fileURL());
    EXPECT_FALSE(s.savedData());
    EXPECT_TRUE(s.undoStack().empty());
    EXPECT_FALSE(s.input.selection());
    EXPECT_TRUE(s.input.selectedMeasures().empty());
    EXPECT_FALSE(s.playback.isPlaying());
    EXPECT_EQ(s.playback.tempo(), 95);
    EXPECT_TRUE(s.isDirty());
    s.undo();
    EXPECT_EQ(s.score().measures.size(), 2u) << "the adopted document is no undo step";
}

// The tempo of a BWW file counts quarter notes; the store's counts beats. A
// tempo that is not a positive finite number, or rounds to 0 beats, is not
// taken, so that playing never divides by zero or rounds NaN.
TEST(Import, TheTempoIsConvertedToBeatsOrLeftAlone) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::optional<double> quarters;
        std::int64_t num, den;
        double expected;
    };
    // In 6/8, 9/8 and 12/8 a beat is a dotted quarter, so 90 quarters make 90 / 1.5 = 60 beats,
    // and 100 make 66.7, rounded to 67. In 2/2 a beat is two quarters, which gives 45. The rows in
    // 3/8, 7/8 and even x/0 keep the number as it is. 0.6 rounds up to 1 and is taken; 0.01 rounds
    // to 0 and is not.
    const Case cases[] = {
        {90, 6, 8, 60},
        {90, 2, 2, 45},
        {90, 3, 8, 90},
        {90, 9, 8, 60},
        {100, 6, 8, 67},
        {90, 12, 8, 60},
        {90, 4, 4, 90},
        {90, 7, 8, 90},
        {0.6, 2, 4, 1},
        {90, 5, 0, 90},
        // Left alone: the store's tempo (95 here) stays.
        {std::nullopt, 2, 4, 95},
        {nan, 2, 4, 95},
        {inf, 2, 4, 95},
        {-inf, 2, 4, 95},
        {0, 2, 4, 95},
        {-90, 2, 4, 95},
        {0.01, 2, 4, 95},
        {1.7e308, 2, 4, 95},
    };
    for (const Case& c : cases) {
        StoreFixture f;
        // Differs from the expected result of each converted row, so a tempo left alone cannot be
        // mistaken for one that was taken.
        f.store->playback.tempo = 95;
        Score score = scoreOf({{Pitch::c}});
        score.timeNumerator = c.num;
        score.timeDenominator = c.den;
        f.store->loadImported({score, c.quarters});
        EXPECT_EQ(f.store->playback.tempo(), c.expected)
            << (c.quarters ? std::to_string(*c.quarters) : "none") << " in " << c.num << "/" << c.den;
    }
}

TEST(NewScore, TextsLoseSpacesAndTabsAtBothEnds) {
    struct Case {
        std::string typed;
        std::string stored;
    };
    const Case cases[] = {
        {"  Scotland the Brave\t ", "Scotland the Brave"},
        {" \t  ", ""},  // empty, not the default title of a new score
        {"", ""},
        {"\nA  B\n", "\nA  B\n"},  // line breaks stay
        {"Inner\tspace", "Inner\tspace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        StoreFixture f;
        NewTuneSetup setup;
        // The same typed text goes into all four fields, so one table covers them and a field that
        // skipped the trimming would stand out.
        setup.title = c.typed;
        setup.composer = c.typed;
        setup.footerLeft = c.typed;
        setup.footerRight = c.typed;
        f.store->startNewScore(setup);
        const Score& score = f.store->score();
        EXPECT_EQ(score.title, c.stored);
        EXPECT_EQ(score.composer, c.stored);
        EXPECT_EQ(score.footerLeft, c.stored);
        EXPECT_EQ(score.footerRight, c.stored);
    }
}

TEST(NewScore, ANewTuneIsUnchangedUntilEdited) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    // An edit, a selection and a playback flag are left over on purpose; starting a new tune has
    // to clear all three.
    retitle(s, "Edited");
    s.select(Uuid::make());
    s.playback.isPlaying = true;
    NewTuneSetup setup;
    setup.tune = TuneTemplate::jig2;
    setup.landscape = true;
    s.startNewScore(setup);
    EXPECT_TRUE(s.hasScore());
    EXPECT_FALSE(s.fileURL());
    // Unlike an import, a new tune records its own bytes at the start. The change test thus finds
    // it clean, although it has no file yet, until the first edit.
    EXPECT_TRUE(s.savedData());
    EXPECT_FALSE(s.isDirty());
    EXPECT_TRUE(s.undoStack().empty());
    EXPECT_FALSE(s.input.selection());
    EXPECT_FALSE(s.playback.isPlaying());
    EXPECT_EQ(s.score().measures.size(), 16u);
    EXPECT_EQ(s.score().timeNumerator, 6);
    EXPECT_TRUE(s.score().landscape);
    retitle(s, "Edited");
    EXPECT_TRUE(s.isDirty());
}

TEST(NewScore, TheCustomMeasureCountStaysWithinWhatTheWindowOffers) {
    // Requests are clamped at both ends: -5 and 0 become 1, 7 stays 7, and one above maxMeasures
    // comes down to maxMeasures.
    const std::pair<std::int64_t, std::size_t> cases[] = {
        {-5, 1}, {0, 1}, {7, 7}, {NewTuneSetup::maxMeasures + 1, NewTuneSetup::maxMeasures}};
    for (const auto& [asked, made] : cases) {
        StoreFixture f;
        NewTuneSetup setup;
        setup.tune = TuneTemplate::custom;
        // The custom template takes its time signature from the setup, and clamping the measure
        // count must leave that alone.
        setup.time = {3, 4};
        setup.measures = asked;
        f.store->startNewScore(setup);
        EXPECT_EQ(f.store->score().measures.size(), made) << asked;
        EXPECT_EQ(f.store->score().timeNumerator, 3) << asked;
    }
}

TEST(Discard, ReturnsToNoTuneAndKeepsToolsDialogsAndPlaybackSettings) {
    Scratch scratch;
    StoreFixture f;
    ScoreStore& s = *f.store;
    ASSERT_TRUE(s.load(scratch.write("tune.skwin", documentText(scoreOf({{Pitch::c}}), true))));
    retitle(s, "Edited");
    s.select(noteAt(s.score(), 0, 0).id);
    // A drag in progress belongs to the tune and must vanish with it, whereas the tool, the open
    // dialog and the tempo set next belong to the session and must survive.
    s.input.dragRect = QRectF(0, 0, 5, 5);
    s.input.tool = Tool::eraser;
    s.dialogs.showInsert = true;
    s.playback.tempo = 66;
    s.playback.isPlaying = true;
    Heard heard(s);
    s.discardScore();
    EXPECT_EQ(heard.fields.back(), DocumentField::hasScore);  // the window reacts to it last
    EXPECT_FALSE(s.hasScore());
    // The score goes back to default values instead of keeping the old notes, so nothing of the
    // discarded tune can be read from the store.
    EXPECT_TRUE(isDefaultScore(s.score()));
    EXPECT_TRUE(s.undoStack().empty());
    EXPECT_FALSE(s.input.selection());
    EXPECT_TRUE(s.input.selectedMeasures().empty());
    EXPECT_FALSE(s.input.dragRect());
    EXPECT_FALSE(s.savedData());
    EXPECT_FALSE(s.fileURL());
    EXPECT_FALSE(s.playback.isPlaying());
    EXPECT_FALSE(s.isDirty());
    EXPECT_EQ(s.input.tool(), Tool::eraser);
    EXPECT_TRUE(s.dialogs.showInsert());
    EXPECT_EQ(s.playback.tempo(), 66);
}

TEST(ChangeTest, AStoreWithoutATuneIsNeverChanged) {
    StoreFixture f;
    // These bytes differ from any encoded score, so by comparison alone the store would count as
    // changed. The absence of a tune has to be checked first to give false.
    StoreTestAccess::setSavedData(*f.store, QByteArray("{}"));
    retitle(*f.store, "Edited");
    EXPECT_FALSE(f.store->isDirty());
    // Nothing but this flag changes between the two checks, which pins the different answer on it.
    StoreTestAccess::setHasScore(*f.store, true);
    EXPECT_TRUE(f.store->isDirty());
    // Recording the current encoding makes the bytes equal and the tune clean, though the earlier
    // edit is still in the score.
    StoreTestAccess::setSavedData(*f.store, StoreTestAccess::encoded(*f.store));
    EXPECT_FALSE(f.store->isDirty());
}

TEST(SavePanel, ProposesTheTitleOrTuneInEitherLanguage) {
    struct Case {
        std::string title;
        QString italian;
        QString english;
    };
    // An empty title and the default titles of both languages give way to the word for a tune in
    // the language asked for. Slashes and the NUL character become hyphens, so the name cannot
    // lead into another folder. The NUL title is built with an explicit length because a plain
    // literal would end at the A.
    const Case cases[] = {
        {"", "Brano", "Tune"},
        {"Senza titolo", "Brano", "Tune"},
        {"Untitled", "Brano", "Tune"},
        {"untitled", "untitled", "untitled"},  // exact comparison
        {"Scotland the Brave", "Scotland the Brave", "Scotland the Brave"},
        {"6/8 March", "6-8 March", "6-8 March"},  // never a path
        {"../../etc/passwd", "..-..-etc-passwd", "..-..-etc-passwd"},
        {std::string("A\0B", 3), "A-B", "A-B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserFiles::proposedName(c.title, "it"), c.italian) << c.title;
        EXPECT_EQ(UserFiles::proposedName(c.title, "en"), c.english) << c.title;
    }
}

// The panel's answer is outside input: whatever it names, a document is
// written as .skwin and an export as .pdf.
TEST(SavePanel, ANameWithAnotherExtensionGetsTheOneOfTheFileSaved) {
    struct Case {
        QString chosen;
        QStringView extension;
        QString saved;
    };
    // What counts is the text after the last dot of the file name, compared without regard to
    // case. A different ending is kept and the right one added behind it, so "/d/tune.txt" becomes
    // "/d/tune.txt.skwin". A trailing dot is reused, not doubled, and an empty path stays empty so
    // that it still reads as no choice.
    const Case cases[] = {
        {"/d/tune", u"skwin", "/d/tune.skwin"},
        {"/d/tune.skwin", u"skwin", "/d/tune.skwin"},
        {"/d/tune.txt", u"skwin", "/d/tune.txt.skwin"},
        {"/d/tune.json", u"skwin", "/d/tune.json.skwin"},
        {"/d/Tune.SKWIN", u"skwin", "/d/Tune.SKWIN"},  // the same extension to the desktop
        {"/d/tune.", u"skwin", "/d/tune.skwin"},
        {"/d/tune.skwin.bak", u"skwin", "/d/tune.skwin.bak.skwin"},
        {"/d/tuneskwin", u"skwin", "/d/tuneskwin.skwin"},
        {"/d.skwin/tune", u"skwin", "/d.skwin/tune.skwin"},  // a folder's name counts for nothing
        {"/d/tune.pdf", u"pdf", "/d/tune.pdf"},
        {"/d/tune.skwin", u"pdf", "/d/tune.skwin.pdf"},
        {"", u"skwin", ""},  // nothing chosen
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserFiles::withExtension(c.chosen, c.extension), c.saved) << c.chosen.toStdString();

    Scratch scratch;
    StoreFixture f;
    f.store->loadImported({scoreOf({{Pitch::c}}), std::nullopt});
    f.dialogs->setSavePath(scratch.path("tune.txt"));
    ASSERT_TRUE(f.store->runSavePanel());
    // The store must remember the completed name, not the chosen one, or the next silent save
    // would go to a different file.
    EXPECT_EQ(f.store->fileURL(), scratch.path("tune.txt.skwin"));
    EXPECT_EQ(Scratch::read(scratch.path("tune.txt.skwin")), f.store->fileData());
    EXPECT_FALSE(QFileInfo::exists(scratch.path("tune.txt")));
}

TEST(SavePanel, SavesWhereTheUserChoosesAndStartsBesideTheDocument) {
    Scratch scratch;
    StoreFixture f;
    ScoreStore& s = *f.store;
    s.loadImported({scoreOf({{Pitch::c}}), std::nullopt});
    retitle(s, "6/8 March");

    // No save path has been set, which the headless dialogs answer as a cancelled panel. The
    // request is still recorded, so its title, proposed name and folder can be checked.
    EXPECT_FALSE(s.runSavePanel());  // cancelled
    ASSERT_EQ(f.dialogs->panelRequests().size(), 1u);
    const HeadlessDocumentDialogs::PanelRequest& first = f.dialogs->panelRequests()[0];
    EXPECT_EQ(first.title, translated("Salva"));
    EXPECT_EQ(first.proposedName, QStringLiteral("6-8 March"));
    // An imported tune has no file, hence no folder to start in; the panel is left to choose one.
    EXPECT_FALSE(first.startFolder);
    EXPECT_FALSE(s.fileURL());
    EXPECT_TRUE(s.isDirty());

    const QString path = scratch.path("march.skwin");
    f.dialogs->setSavePath(path);
    ASSERT_TRUE(s.runSavePanel());
    EXPECT_EQ(s.fileURL(), path);
    EXPECT_FALSE(s.isDirty());
    EXPECT_EQ(Scratch::read(path), s.fileData());
    EXPECT_TRUE(f.dialogs->alerts().empty());

    // Cancelled again, this time just to record a request made while the document has a file. Its
    // result is of no interest here.
    f.dialogs->setSavePath(std::nullopt);
    s.runSavePanel();
    EXPECT_EQ(f.dialogs->panelRequests().back().startFolder, QFileInfo(path).absolutePath());
}

// A store holding a one-note tune opened from tune.skwin in a scratch folder.
struct OpenedTune {
    // Members are initialised in the order they are declared: path needs scratch and old, and
    // opened needs f and path. Moving one above what it depends on would use an object not yet
    // constructed.
    Scratch scratch;
    StoreFixture f;
    const QByteArray old = documentText(scoreOf({{Pitch::c}}), true);  // the file's bytes
    const QString path = scratch.write("tune.skwin", old);
    // Kept as a value because a fatal assertion cannot be used in a member initialiser; the tests
    // assert it before they do anything else.
    const bool opened = f.store->load(path);
};

// A score with a real that is not finite cannot be written: saving says so
// instead of failing in silence, and no file is touched.
TEST(SaveFailures, AScoreThatCannotBeEncodedIsReported) {
    OpenedTune t;
    // The names bind by position to the members of OpenedTune, by reference, so adding or
    // reordering a member there means changing this line too.
    auto& [scratch, f, old, path, opened] = t;
    ASSERT_TRUE(opened);
    ScoreStore& s = *f.store;
    Score broken = s.score();
    broken.systemGap = std::numeric_limits<double>::quiet_NaN();
    // Placed directly into the store, around the editing commands, because the test needs a value
    // that no file could supply: JSON has no way to write NaN.
    StoreTestAccess::setScore(s, broken);
    EXPECT_FALSE(s.fileData());
    // A score that cannot be encoded still counts as changed, so the user is not told that there
    // is nothing to save.
    EXPECT_TRUE(s.isDirty());

    // The silent save returns false without an alert. The message belongs to the panel route that
    // follows, so a Save command that tries both shows one alert, not two.
    EXPECT_FALSE(s.writeToCurrentFile());
    EXPECT_TRUE(f.dialogs->alerts().empty());
    f.dialogs->setSavePath(scratch.path("other.skwin"));
    EXPECT_FALSE(s.runSavePanel());
    ASSERT_EQ(f.dialogs->alerts().size(), 1u);
    EXPECT_EQ(f.dialogs->alerts()[0].message, translated("Impossibile salvare il brano"));
    // Our own words, never the encoder's.
    EXPECT_EQ(f.dialogs->alerts()[0].informative, translated("Il brano contiene un valore non valido."));
    EXPECT_EQ(Translations::translate("Il brano contiene un valore non valido.", "en"),
              "The tune holds a value that is not valid.");
    EXPECT_EQ(Scratch::read(path), old);
    EXPECT_FALSE(QFileInfo::exists(scratch.path("other.skwin")));
    // A failed save to another name must not move the document there: it stays tied to the file it
    // was opened from.
    EXPECT_EQ(s.fileURL(), path);
}

// What Open would refuse is never saved: a tune whose file would be one byte
// over the read cap fails to save as a failed write does, the file it would
// replace untouched, and stays open and changed (the bytes recorded at the
// open stay). A long title brings the file to that size; where the cap
// falls exactly is UserFiles::withinReadCap's, tested with the reads.
TEST(SaveFailures, ATuneWhoseFileWouldNotOpenAgainIsNotSaved) {
    OpenedTune t;
    auto& [scratch, f, old, path, opened] = t;
    ASSERT_TRUE(opened);
    ScoreStore& s = *f.store;
    const std::optional<QByteArray> recorded = s.savedData();
    Score long_ = s.score();
    // The size of everything but the title, in bytes. If the file had 500 bytes and the title 10,
    // this would be 490, and a title of maxReadBytes + 1 - 490 letters brings the file to
    // maxReadBytes + 1. The letter a is used because it takes one byte and needs no escape in
    // JSON.
    const qint64 withoutTitle = s.fileData()->size() - static_cast<qint64>(long_.title.size());
    long_.title.assign(static_cast<std::size_t>(UserFiles::maxReadBytes + 1 - withoutTitle), 'a');
    StoreTestAccess::setScore(s, std::move(long_));

    // Saved over its own file through the panel (the Save command's way
    // once the silent save to the document's file has failed).
    f.dialogs->setSavePath(path);
    EXPECT_FALSE(s.runSavePanel());
    ASSERT_EQ(f.dialogs->alerts().size(), 1u);
    EXPECT_EQ(f.dialogs->alerts()[0].message, translated("Impossibile salvare il brano"));
    EXPECT_EQ(f.dialogs->alerts()[0].informative,
              translated("Il brano è troppo grande: il suo file non si potrebbe riaprire."));
    EXPECT_EQ(
        Translations::translate("Il brano è troppo grande: il suo file non si potrebbe riaprire.", "en"),
        "The tune is too large: its file could not be opened again.");
    EXPECT_EQ(Scratch::read(path), old);
    // Hidden files are listed as well, so a temporary file left behind by the refused save would
    // show up beside the document.
    EXPECT_EQ(QDir(scratch.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"tune.skwin"});
    EXPECT_TRUE(s.hasScore());
    EXPECT_EQ(s.fileURL(), path);
    // Had the failed save recorded its bytes, the tune would look clean and could be closed
    // without the edit ever reaching the disk.
    EXPECT_EQ(s.savedData(), recorded);
}

}  // namespace
}  // namespace skerrowin::store_test
