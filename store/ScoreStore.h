#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Score.h"
#include "store/CompactEncoding.h"
#include "store/NewDocument.h"
#include "store/Published.h"
#include "store/StoreServices.h"
#include "store/StoreTypes.h"

namespace skerrowin {

struct ScoreLayout;
struct InsertionPoint;
struct InputState;
struct EditDialogValues;
struct PlaybackSettings;
enum class PlaybackField : std::uint8_t;
class Player;

// The published fields of the store itself, as its subscribers hear them;
// those of its view state are in the headers of their groups.
enum class DocumentField : std::uint8_t { score, hasScore, savedData, warning };
constexpr FieldGroup fieldGroup(DocumentField) { return storeGroup(StoreGroup::document); }

// The editing model of one open tune: the score, the selection, the input
// tools, the values of the edit dialogs, the playback settings with the
// store's player, the undo history, the file identity and a transient status
// message. Views observe it and call its operations; every change of the
// score goes through it. Main thread only; never copied.
//
// Operations of one family live in one source file, named in the comment
// above their declarations. An operation checks its rule first; a refusal
// calls refuse() and changes nothing; an accepted change calls snapshot()
// once, copies the score, changes the copy and assigns it.
class ScoreStore {
private:
    // Declared first: every published property below reports to it.
    StoreNotifier notifier_{[this](FieldId field, bool changed) { react(field, changed); }};
    // What the reference members input, dialogs and playback name.
    std::unique_ptr<InputState> input_;
    std::unique_ptr<EditDialogValues> dialogs_;
    std::unique_ptr<PlaybackSettings> playback_;

public:
    // A store with every default and no tune; `services` missing from the
    // argument are replaced by their headless forms (StoreServices).
    explicit ScoreStore(StoreServices services = {});
    // Cancels the store's scheduled tasks; the player stops as it goes.
    ~ScoreStore();
    ScoreStore(const ScoreStore&) = delete;
    ScoreStore& operator=(const ScoreStore&) = delete;

    // ---- Observation. The subscriber hears of every assignment of a
    // published property in `fields`, after the property's reaction has run,
    // until the subscription is destroyed (Observation.h).
    Subscription subscribe(FieldSet fields, std::function<void(FieldId)> observer) {
        return notifier_.observers().subscribe(fields, std::move(observer));
    }
    Subscription subscribe(FieldSet fields, Delivery delivery, std::function<void()> observer) {
        return notifier_.observers().subscribe(fields, delivery, std::move(observer));
    }

    // ---- Document, assigned only by the store's operations (StoreOwned).
    // Every assignment of `score` refreshes its notes' context
    // (Score::refreshContext) before subscribers hear of it.
    StoreOwned<Score> score{notifier_, DocumentField::score, Score()};
    StoreOwned<bool> hasScore{notifier_, DocumentField::hasScore, false};
    // The compact encoding recorded when the document was last opened,
    // saved or created; absent for no tune and for an unsaved import.
    StoreOwned<std::optional<QByteArray>> savedData{notifier_, DocumentField::savedData, std::nullopt};

    // ---- View state, each group in a header of its own (InputState.h,
    // EditDialogValues.h, PlaybackSettings.h), so that a value added to one
    // rebuilds only the files that read that group.
    // The selection, the input tools and the drag state.
    InputState& input;
    // The edit dialogs' flags and values.
    EditDialogValues& dialogs;
    // The playback settings and state.
    PlaybackSettings& playback;

    // ---- Status: an Italian text, translated only when shown.
    Published<std::optional<std::string>> warning{notifier_, DocumentField::warning, std::nullopt};

    // ---- History and status (ScoreStore.cpp).
    // Restores the last snapshot and clears the note and measure selection;
    // nothing with an empty history. There is no redo.
    void undo();
    // Shows `message` as the status message, replacing any shown one, and
    // clears it 4 s after this call unless a newer message came first.
    void warn(std::string message);

    // Undo snapshots, oldest first, at most maxUndo.
    static constexpr std::size_t maxUndo = 200;
    const std::deque<Score>& undoStack() const { return undoStack_; }
    // The document's file (a local path); absent for a new, imported or
    // discarded document.
    const std::optional<QString>& fileURL() const { return fileURL_; }
    Player& player() { return *player_; }

    // ---- Derived getters and shared helpers (StoreLookups.cpp). Nothing is
    // cached; ids and indices that are not found give no result.
    // Indices of the selected measures, ascending.
    std::vector<std::int64_t> selectedIndices() const;
    std::optional<Note> selectedNote() const;
    // The note the note-choice menu acts on: the selected note when a note
    // is selected (even when it is gone), else the menuNoteID note.
    std::optional<Note> menuNote() const;
    // The barline drawn after measure m: its own, else final for the last
    // measure and single for the others; single for an index out of range.
    Barline barline(std::int64_t m) const;
    // The first note with that id, scanning measures and notes in order.
    std::optional<NotePlace> locate(const std::optional<Uuid>& noteID) const;
    // The pitch of the melody note before insertion index i of measure m,
    // the context of the embellishment rules: note i - 1, else the last note
    // of the nearest earlier measure with notes, unless a repeat end comes
    // first. Nothing for m or i out of range (i may equal the note count).
    std::optional<Pitch> pitchBefore(std::int64_t m, std::int64_t i) const;
    // The ending number a measure inserted at `index` takes: that of the
    // bracket it would fall inside, else 0.
    std::int64_t endingInherited(std::int64_t index) const;
    // Index in score.freeTexts of the first free text with that id.
    std::optional<std::int64_t> freeIndex(const std::optional<Uuid>& freeID) const;
    // Selects the note and its measure (no measure when it is not found) and
    // closes the note-choice menu.
    void select(const std::optional<Uuid>& noteID);
    // Closes the note-choice menu; true when it was open.
    bool dropChoiceSelection();
    // Clears the selection, keeping the note-choice menu on `noteID`.
    void deselectKeepingMenu(const std::optional<Uuid>& noteID);
    void deselectAll();
    // Ends free-text editing; a free text left empty is removed (no
    // snapshot: the one of its addition covers it) and unselected.
    void finishFreeEdit();

    // ---- Document files and life cycle (DocumentFiles.cpp). Opening,
    // importing, creating and discarding stop playback and empty the undo
    // history; saving touches neither.
    // Opens a document file (a local path; any JSON document of a tune);
    // false, with the store untouched, when it cannot be read or decoded.
    bool load(const QString& path);
    // Adopts `score` as a new, unsaved document: playback stops, the undo
    // history empties, the note and measure selections are cleared, and
    // there is no file and nothing recorded as saved.
    void adoptScore(Score score);
    // adoptScore() with an imported tune, taking its tempo when that is a
    // positive finite number. A tune moved in is adopted without a copy.
    void loadImported(BWWTune tune);
    // Creates the tune of the new-tune window as a new, unchanged document.
    void startNewScore(const NewTuneSetup& setup);
    // Returns to holding no tune; tools, dialogs and playback settings stay.
    void discardScore();
    // The compact encoding of the score differs from savedData (only while
    // the store holds a tune).
    bool isDirty() const;
    // Saves to fileURL; false, with no message, without a file or when the
    // score cannot be encoded or written (the old file then stays as it was).
    // A document over UserFiles::maxReadBytes, which Open would refuse, is
    // not written either.
    bool writeToCurrentFile();
    // Saves through the save panel; false when cancelled or failed. A score
    // that cannot be encoded or saved (over the read cap, or a failed write)
    // is reported in an alert.
    bool runSavePanel();
    // The bytes of a document file (pretty, keys sorted); nothing when the
    // score cannot be encoded.
    std::optional<QByteArray> fileData() const;

    // ---- Note entry by click (NoteEntry.cpp, NoteInsertion.cpp).
    // A click at `point` (layout units) on `layout`, with Shift held when
    // `extend`: selects, extends the selection, erases or enters a note by
    // the tool. The layout must be the current score's at the page width; a
    // layout that no longer describes the score (made before an undo), or a
    // point that is not finite, makes the click do nothing.
    void handleTap(QPointF point, const ScoreLayout& layout, bool extend);

    // ---- Note commands (NoteCommands.cpp, GDEFigure.cpp) and the
    // note-choice menu (NoteChoiceMenu.cpp).
    // Deletes the selected free text (unless it is being edited), else the
    // selected note, else the notes of the selected measures.
    void deleteSelected();
    // Moves the selected note by `step` staff steps, clamped to low G ...
    // high A, without testing its embellishment again.
    void movePitch(std::int64_t step);
    // Adds `step` layout units to the selected note's offset; a step or a
    // result that is not finite changes nothing.
    void nudgeSelected(double step);
    // Moves the note selection through the tune's notes, clamped at its ends.
    void moveSelection(std::int64_t step);
    void setOrnament(Ornament ornament);
    // The digit keys (EntryKeys); nothing without a tune.
    void pressValueKey(std::int64_t digit);
    // A key typed on the page without modifiers: a digit goes to
    // pressValueKey, an embellishment letter (either case) to setOrnament.
    // False when the key means nothing here.
    bool pressKey(char key);
    void setValue(Value value);
    void setDotted(bool dotted);
    // The G-D-E figure on the selected note, else on the three rubber-band notes.
    void applyGDE();
    // The note-choice menu's operations, on the selected note, else the menu note.
    void setGracePitch(Pitch pitch);
    void setDoubleStrikeChoice(bool skip);
    void setDoublingChoice(bool hiA);

    // ---- Ties and triplets (TiesAndTriplets.cpp). Both marks act on the
    // rubber-band notes while no single note is selected.
    ControlState tieState() const;
    void toggleTie();
    // On: the three notes form one valid group (the control ungroups).
    ControlState tripletState() const;
    void toggleTriplet();
    // Groups or ungroups the rubber band when it can, else switches triplet entry.
    void tripletAction();

    // ---- Measures (Measures.cpp, Pickups.cpp, SystemArrangement.cpp) and
    // page settings (PageSettings.cpp). Measure indices come from
    // selectedIndices(); "no tune" means hasScore is false.
    // Inserts max(insertCount, 1) empty measures (at most maxInsertedMeasures)
    // before the first selected measure, or after the last with insertAfter,
    // inheriting the ending they fall inside, and selects them. Nothing without
    // a tune or a selected measure.
    void insertMeasures();
    // Appends one empty measure after the last selected measure, else at the
    // end, and selects it. Nothing without a tune.
    void addMeasure();
    // Appends a system of four empty measures (a line break before them) and
    // selects them. Nothing without a tune.
    void addStaffLine();
    // Without a selection appends a measure; else opens the insert dialog
    // with one measure after the selection. Nothing without a tune.
    void requestAddMeasure();
    // Opens the add-system dialog on "after"; refuses without a selected
    // measure. Nothing without a tune.
    void requestAddLine();
    // Deletes the selected measures, handing a deleted bracket's label and
    // lift on to the next measure of the bracket and its repeat end back to
    // the one before; refuses to delete every measure.
    void eraseSelectedMeasures();
    // Sets the closing barline of every selected measure; refuses without one.
    void setBarline(Barline barline);
    // Stores the time signature as given; written notes stay as they are.
    void setTime(std::int64_t numerator, std::int64_t denominator);
    // Adds or resizes pickup measures of the dialog's length (pickupValue,
    // pickupDotted): the first measure's, and with everySection one before
    // every start repeat. Refusals go to a modal alert "Pickup non aggiunto".
    void addPickup(bool everySection);
    // A system of four empty measures before the selected system (choice 0),
    // after it (1) or at the end (2), keeping the line breaks shown; refuses
    // without a selected measure. Nothing without a tune.
    void insertStaffLine(std::int64_t choice);
    // Starts the selected measures (with the pickups just before them) on a
    // new line, perLine counted measures a system, keeping the breaks shown
    // elsewhere. Nothing without a selection or for perLine <= 0.
    void arrangeSelection(std::int64_t perLine);
    // Sets measuresPerLine (0 automatic) and clears every line break.
    void setMeasuresPerLine(std::int64_t perLine);
    // Sets or clears the line break after the last selected measure.
    void setBreakAfter(bool on);
    // Page settings, stored unclamped; nothing without a tune or when the
    // value is already the score's.
    void setZoom(double zoom);
    void setLandscape(bool landscape);
    // systemGap = spacingValue; topOffset = topMarginValue.
    void applySpacing();
    void applyTopMargin();
    // Switches the footers; switched on, the left footer of page 0 is edited.
    void toggleFooter();

    // The most measures one insertMeasures() makes, whatever insertCount says.
    static constexpr std::int64_t maxInsertedMeasures = NewTuneSetup::maxMeasures;

    // ---- Repeats, endings and in-measure variants (Repeats.cpp,
    // Variants.cpp, EndingDrags.cpp). "Selected measures" are those of
    // selectedIndices(); refusals say "Seleziona prima una o più battute",
    // "Seleziona almeno due battute" or "Coda non possibile qui".
    // Sets the start (end) repeat sign of every selected measure to `flag`;
    // nothing without a selected measure.
    void setRepeatStart(bool flag);
    void setRepeatEnd(bool flag);
    // The start-repeat button: removes the start signs of the selected
    // measures when any has one, else prepares openCount and opens the
    // start-repeat dialog. Refuses without a selected measure.
    void openRepeat();
    // The start-repeat dialog confirmed: a start sign on the first selected
    // measure and, unless openSignOnly, an end sign openCount measures on
    // (within the tune), selecting that range. Nothing without a selection.
    void applyOpenRepeat();
    // The end-repeat button: opens the end-repeat dialog on kind 0 with
    // selected measures, else on kind 4 when a tail can start; refuses when
    // neither.
    void askCloseRepeat();
    // The end-repeat dialog confirmed: applies closeKind (0 end repeat, 1 or
    // 2 an ending of closeCount measures labelled closeText, 3 the selection
    // split into first- and second-time endings, 4 makeTail()). Another kind
    // is refused with a beep alone; kind 3 with fewer than two selected
    // measures is refused after its undo snapshot.
    void closeRepeat();
    // Clears the repeat ends and endings of the selected measures and of the
    // first- and second-time brackets linked to them; the selected measures
    // also lose their start signs and in-measure variants (the first-time
    // notes stay as plain notes). Refuses without a selected measure.
    void removeRepeat();
    // Makes the notes from the tail start to the end of its measure the
    // first-time version of an in-measure variant and selects the measure;
    // refused when there is no tail start or the measure has a variant.
    void makeTail();
    // Whether makeTail() would be accepted now.
    bool canMakeTail() const;
    // The bracket handle within 8 layout units of `point` on `layout`, as
    // its measure's id and whether it is a tail bracket's; nothing when none
    // is, or when the handle's measure index is not in the score.
    std::optional<EndingHit> endingHitInfo(QPointF point, const ScoreLayout& layout) const;
    // A click on a bracket handle: that bracket becomes the selected one
    // (selectedEnding, selectedEndingIsTail) and the note and measure
    // selections are cleared. No undo snapshot.
    void selectEnding(const EndingHit& hit);
    // Starts a handle drag: the drag's one undo snapshot, then the handle's
    // bracket selected as by selectEnding().
    void beginEndingDrag(const EndingHit& hit);
    // Each movement of a handle drag: the selected bracket's lift becomes
    // the height of `point` above the bracket base of the system that holds
    // its measure, limited to 0 ... maxLift. No snapshot; nothing without a
    // selected bracket or when its measure is not laid out.
    void dragEnding(QPointF point, const ScoreLayout& layout);
    // Raises the selected bracket by `dy` layout units, limited to 0 ...
    // maxLift, with an undo snapshot; false, changing nothing, without one.
    bool liftSelectedEnding(double dy);

    // The highest a bracket is lifted, layout units.
    static constexpr double maxLift = 150;

    // ---- Pointer drags and the rubber band (PointerDrags.cpp), free texts
    // (FreeTexts.cpp), page-text drags (PageTextDrags.cpp), typed texts
    // (TypedTexts.cpp) and text styles (TextStyles.cpp). Points and
    // translations are layout units of one page.
    // Starts a note drag at `point`: selects the note under it, loads it
    // into the input tools and records the pitches of the note and under
    // the pointer. False, changing nothing, when no note is there or the
    // layout no longer describes the score.
    bool beginNoteDrag(QPointF point, const ScoreLayout& layout);
    // Moves the dragged note to its start pitch plus the staff steps the
    // pointer moved, within low G ... high A, while its measure keeps room
    // and its embellishment stays allowed; the first change of a drag takes
    // its one snapshot. Refusals are silent.
    void dragNote(QPointF point, const ScoreLayout& layout);
    // The rubber band: no selected note, rectNotes = the notes inside,
    // and the measures it meets selected (added to the selection with extend).
    void selectMeasures(QRectF rect, const ScoreLayout& layout, bool extend);
    // Adds an empty free text at `point` of page `page`, selected and being
    // edited, with a snapshot. A point that is not finite adds nothing.
    void addFreeText(std::int64_t page, QPointF point);
    // The last-added non-empty free text of that page whose box holds the point.
    std::optional<FreeText> freeText(QPointF point, std::int64_t page) const;
    // Starts moving a free text (the drag's one snapshot); nothing for an
    // id that names no free text.
    void beginFreeDrag(const Uuid& freeID);
    // Places the free text at freeDragOrigin + translation, limited to its
    // page's box. Nothing without an origin, for an unknown id or for a
    // translation that is not a number.
    void moveFree(const Uuid& freeID, QSizeF translation);
    // Starts moving a page text (the drag's one snapshot) from its offset.
    void beginFieldDrag(PageTextField field);
    // The page text's offset becomes fieldDragOrigin + translation, unlimited;
    // an offset of exactly (0, 0) is removed. Nothing without an origin or
    // when the result is not finite.
    void moveField(PageTextField field, QSizeF translation);
    // What is typed into a page text's editor: the score's text of `field`
    // (one for every page) becomes `text`. Each keystroke reaches the
    // document at once and takes no undo snapshot: the text typed is undone
    // with the step before it.
    void setPageText(PageTextField field, std::string text);
    // What is typed into a free text's editor: its text becomes `text`,
    // without an undo snapshot (its addition took one). Nothing for an id
    // that names no free text, as when the text went meanwhile.
    void setFreeText(const Uuid& freeID, std::string text);
    // A page text or a free text is being edited on the page.
    bool isEditingText() const;
    // The style of the selected free text, else of the page text being
    // edited; nothing when neither exists.
    std::optional<ActiveTextStyle> activeTextStyle() const;
    // Sets (or, with nothing, clears) the font family of that text, with a
    // snapshot; nothing when neither exists.
    void setTextFont(const std::optional<std::string>& family);
    // Applies `change` (TextStyleChanges) to that text's style, with a
    // snapshot; a page text whose style ends up empty loses its entry.
    // Nothing when neither exists or the change leaves a size that is not finite.
    void setTextStyle(const TextStyleChange& change);

    // ---- Measure clipboard (MeasureClipboard.cpp). Only notes travel,
    // measure by measure, under measuresType (MeasurePayload).
    // Puts the notes of the selected measures on the clipboard; nothing
    // without a selection.
    void copyMeasures();
    // Copies, then empties the selected measures that hold notes (they stay
    // selected); nothing is emptied when nothing could be copied.
    void cutMeasures();
    // Writes the copied measures' notes, with new ids, into the measures from
    // the first selected one, keeping the notes that fit (beep and message
    // for the rest); refuses without a selection or usable clipboard data.
    void pasteMeasures();
    // A tune, a selected measure and clipboard data of measuresType (not
    // decoded here).
    bool canPaste() const;
    // The subscriber hears, as `delivery` says, of each change of the
    // clipboard this store copies to and pastes from, whoever made it: what
    // canPaste() answers may change with it.
    Subscription subscribeClipboard(Delivery delivery, std::function<void()> observer);
    // The private MIME type of copied measures.
    static QString measuresType();

    // ---- Playback control (PlaybackControl.cpp).
    // Resumes a paused playback; otherwise starts the tune afresh from the
    // selected note (from the start once after fromStart) with the current
    // settings. Nothing to play leaves the store stopped; an output that
    // does not start leaves it stopped too, with a beep.
    void play();
    // The space key: stops while playing and not paused, else play().
    void togglePlay();
    // Ends playback in any state: the tracker and the player stop, nothing
    // is playing, paused or highlighted.
    void stop();

private:
    friend struct StoreTestAccess;

    // ---- Core (ScoreStore.cpp).
    void react(FieldId field, bool changed);
    void reactToPlaybackSetting(PlaybackField field);
    void toolChanged();
    // Records the score for undo (at most maxUndo, the oldest dropped) and
    // closes the note-choice menu. Called once by every changing operation.
    void snapshot();
    // A refused edit: the beep, then the status message.
    void refuse(std::string message);
    // The compact encoding of the score, kept until the next assignment.
    std::optional<QByteArray> encoded() const;

    // ---- Private helpers of the families that need the store's state (the
    // others stay in an unnamed namespace of their file), one section each.
    // Note entry by click (NoteEntry.cpp, NoteInsertion.cpp).
    struct EntryPlace;
    void extendSelection(QPointF point, const ScoreLayout& layout, const std::optional<Uuid>& anchor);
    void extendMeasures(std::int64_t clicked);
    void eraseAt(QPointF point, const ScoreLayout& layout);
    void tapWithNoteTool(QPointF point, const ScoreLayout& layout);
    void erase(const Uuid& noteID);
    void eraseFreeGraces(const Uuid& noteID);
    // Entry at the insertion place, or at the end of measure `secondTime` as
    // its second-time version when the click lies on that placeholder.
    void enter(const InsertionPoint& insertion, std::optional<std::int64_t> secondTime);
    void enterFreeGrace(const EntryPlace& place);
    void enterGDE(const EntryPlace& place);
    void enterNote(const EntryPlace& place);
    void insertEntered(const EntryPlace& place, const Note& note, std::optional<PendingTriplet> group);
    // The group the new note of a triplet entry joins or starts; nothing
    // (after the refusal) when a new group cannot start with the input value.
    std::optional<PendingTriplet> tripletGroupFor(const EntryPlace& place, const Uuid& newNote);

    // Note commands and the note-choice menu (NoteCommands.cpp, GDEFigure.cpp,
    // NoteChoiceMenu.cpp).
    // The step that ends every change of one measure's notes, shared by the
    // note families: when measure m has room for `trial` (its notes as they
    // would be), snapshot and take them; false, with nothing changed, else.
    bool replaceNotesIfRoom(std::int64_t m, std::vector<Note> trial);
    void mutateSelectedFitting(const std::function<void(Note&)>& change);
    void applyGDEToSelected();
    void applyGDEToRubberBand();
    // The shared pattern of the menu operations on the selected, else the
    // menu note: refused without either; else `setInput` (when given) sets
    // the input tools, `change` changes the note when it is found, and the
    // menu stays on that note with the selection dropped.
    void changeMenuNote(const std::function<void()>& setInput, const std::function<void(Note&)>& change);

    // Ties and triplets (TiesAndTriplets.cpp).
    // The positions of the rubber-band notes in rectNotes order, ids not
    // found left out; shared by the tie, the triplet and the G-D-E figure.
    std::vector<NotePlace> rubberBandPlaces() const;
    std::optional<std::pair<NotePlace, NotePlace>> tiePair() const;
    std::optional<TripletTargets> tripletTargets() const;

    // Measures (Measures.cpp) and page settings (PageSettings.cpp).
    // The pickup dialog's refusal: the modal alert "Pickup non aggiunto"
    // with `reason` (Italian) as its informative text, both translated.
    void refusePickup(const char* reason);
    // With a tune, a snapshot and `field` = `value`, unless the score holds
    // that value already (defined and used in PageSettings.cpp only).
    template <typename T>
    void setPageValue(T Score::*field, const T& value);

    // Repeats, endings and in-measure variants (Repeats.cpp, Variants.cpp,
    // EndingDrags.cpp).
    // Sets a repeat sign (Measure::repeatStart or repeatEnd) of every
    // selected measure, with a snapshot; nothing without one.
    void setSign(bool Measure::*sign, bool flag);
    // The measure and first note of a would-be tail: the rubber-band notes,
    // else the selected note, when all found lie in one measure.
    std::optional<NotePlace> tailStart() const;
    // Lift of the first measure with that id, limited to 0 ... maxLift (not
    // a number: 0; 0 stored as absent), into its tailLift when
    // selectedEndingIsTail, else its endingLift. No snapshot.
    void setLift(const Uuid& measureID, double lift);
    // The parts of closeRepeat() after its snapshot: kind 3, and kinds 1 and 2.
    void splitIntoEndings(const std::vector<std::int64_t>& indices);
    void makeEnding(std::int64_t first);

    // Pointer drags, free texts, page texts and text styles.
    // The free text that text-style operations act on, when selected.
    std::optional<std::int64_t> styledFree() const;
    // The snapshot and change of one note drag step that passed its rules.
    void placeDraggedNote(const NotePlace& place, Pitch pitch);

    // Measure clipboard (MeasureClipboard.cpp).
    // copyMeasures(); true when the clipboard now holds the selection.
    bool copySelection();

    // Playback control (PlaybackControl.cpp).
    // The play tracker: every 33 ms marks the sounding note, and stops once
    // the tune and its release tail have been rendered.
    void scheduleTracker();
    void track();

    StoreServices services_;
    std::optional<QString> fileURL_;
    std::deque<Score> undoStack_;
    std::optional<PendingTriplet> pendingTriplet_;
    // The current note drag has taken its snapshot; raw pitches of the note
    // and under the pointer when it began.
    bool noteDragSnapped_ = false;
    std::int64_t noteDragPitch0_ = 0;
    std::int64_t noteDragGrab_ = 0;
    std::unique_ptr<Player> player_;
    std::optional<Scheduler::TaskId> playTask_;
    std::optional<Scheduler::TaskId> warningTask_;
    mutable CompactEncoding compact_;
    // encoded() of the current score; reset by every assignment of it.
    mutable std::optional<std::optional<QByteArray>> encodedScore_;
};

}  // namespace skerrowin
