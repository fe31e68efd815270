// Melody notes, gracenotes, beams and triplet marks of one measure.
#include <algorithm>
#include <span>

#include "engraving/Glyphs.h"
#include "engraving/RendererParts.h"

namespace skerrowin {

using namespace RendererParts;

namespace {

// What every note of the measure is drawn against.
struct NoteContext {
    // The first three members are references to the arguments of drawNotes, so a context must not
    // outlive that call. It is filled by position there, which ties the order of the fields to
    // that line.
    const QColor& ink;
    const std::optional<Uuid>& selection;
    const std::vector<Uuid>& markedNotes;
    double top = 0;   // the system's top T
    double beam = 0;  // B, the beam line of melody notes

    // An empty selection equals no id, so it needs no test of its own.
    bool highlighted(const Note& note) const {
        return note.id == selection ||
               std::find(markedNotes.begin(), markedNotes.end(), note.id) != markedNotes.end();
    }
    QColor colorOf(const Note& note) const { return highlighted(note) ? ScoreRenderer::accentColor() : ink; }
    // The line runs through the head of high A, which stands eight steps above low G.
    double ledgerY() const { return top + Staff::lowGLine - Staff::stepHeight * 8; }
};

// For the parts that stay in the plain ink even when their note is highlighted, such as ledger
// lines and beams.
Stroke inkStroke(const NoteContext& ctx, double width) { return {ctx.ink, width, {}, 10}; }

// Gracenotes: small heads with stems up, one flag or two beams.
void drawGracenotes(Canvas& canvas, const LayoutNote& laid, const NoteContext& ctx) {
    const std::vector<Pitch>& graces = laid.graces;
    // The two lists run in parallel; taking the shorter length keeps the index valid in both.
    const std::size_t count = std::min(graces.size(), laid.graceXs.size());
    if (count == 0) return;
    // All stems of the group end at one height, 20 above the highest gracenote. Since y grows
    // downwards, that is the smallest y: heads at 50, 40 and 60 give a stem top of 20.
    double stemTop = Staff::pitchY(ctx.top, graces[0]);
    for (std::size_t m = 0; m < count; ++m) stemTop = std::min(stemTop, Staff::pitchY(ctx.top, graces[m]));
    stemTop -= 20;
    const auto half = glyphHalfWidth(Glyphs::noteheadBlack, Glyphs::graceHeadSize);
    for (std::size_t m = 0; m < count; ++m) {
        const double x = laid.graceXs[m];
        const double y = Staff::pitchY(ctx.top, graces[m]);
        if (graces[m] == Pitch::highA)
            canvas.strokeLine(x - 6, ctx.ledgerY(), x + 6, ctx.ledgerY(), inkStroke(ctx, 0.9));
        // The order of the test matters: `half` is read only when the glyph could be measured. If
        // it could not be measured or drawn, an ellipse stands in for the head.
        if (!half ||
            !fillGlyph(canvas, Glyphs::noteheadBlack, Glyphs::graceHeadSize, {x - *half + 0.5, y}, ctx.ink))
            canvas.fillPath(tiltedEllipse({x, y}, 5.6, 4), ctx.ink);
        canvas.strokeLine(x + 3, y, x + 3, stemTop, inkStroke(ctx, 0.8));
    }
    const double first = laid.graceXs[0] + 3;
    if (count == 1) {
        // A single gracenote has no neighbour to be beamed to. It gets the flag glyph, or two
        // curves 3.5 apart when the glyph cannot be drawn.
        if (fillGlyph(canvas, Glyphs::flag16thUp, Glyphs::graceFlagSize, {first - 0.4, stemTop}, ctx.ink))
            return;
        for (const double s : {stemTop, stemTop + 3.5}) {
            QPainterPath flag({first, s});
            flag.quadTo(first + 4, s + 3, first + 5, s + 9);
            canvas.strokePath(flag, inkStroke(ctx, 1.2));
        }
        return;
    }
    // The beams run from the first stem to the last, so the gracenotes must be listed from left to
    // right. With a stem top of 20 they lie at 20 and 23.
    const double last = laid.graceXs[count - 1] + 3;
    canvas.strokeLine(first, stemTop, last, stemTop, inkStroke(ctx, 1.6));
    canvas.strokeLine(first, stemTop + 3, last, stemTop + 3, inkStroke(ctx, 1.6));
}

// Ledger line, head, dot and selection frame of one melody note.
void drawHead(Canvas& canvas, const LayoutNote& laid, const NoteContext& ctx) {
    const Note& note = laid.note;
    const double x = laid.x;
    const double y = laid.y;
    const QColor color = ctx.colorOf(note);
    // High A is the one pitch that needs a ledger line. It is drawn before the head, which then
    // lies over it.
    if (note.pitch == Pitch::highA)
        canvas.strokeLine(x - 9, ctx.ledgerY(), x + 9, ctx.ledgerY(), inkStroke(ctx, 0.9));
    // Quarters and shorter values share the black head; stems, flags and beams tell them apart.
    const char32_t head = note.value == Value::whole  ? Glyphs::noteheadWhole
                          : note.value == Value::half ? Glyphs::noteheadHalf
                                                      : Glyphs::noteheadBlack;
    const auto half = glyphHalfWidth(head, Glyphs::headSize);
    // The glyph is placed by its left edge, so half its width is taken off to centre it on x. The
    // ellipse used in its place is outlined for whole and half notes and filled for the rest.
    if (!half || !fillGlyph(canvas, head, Glyphs::headSize, {x - *half, y}, color)) {
        const QPainterPath ellipse = tiltedEllipse({x, y}, 11, 7.8);
        if (note.value == Value::whole || note.value == Value::half)
            canvas.strokePath(ellipse, {color, 1.3, {}, 10});
        else
            canvas.fillPath(ellipse, color);
    }
    // Even raw pitches lie on lines and odd ones in spaces: low G, raw 0, has its dot raised by 5,
    // while a pitch of raw 1 keeps it level with the head.
    if (note.dotted) {
        // A head on a line puts its dot in the space above.
        const double dotY = rawValue(note.pitch) % 2 == 1 ? y : y - 5;
        canvas.fillCircle({x + 9.6, dotY}, 3.2, color);
    }
    if (ctx.highlighted(note)) {
        QPainterPath frame;
        frame.addRoundedRect(QRectF(x - 11, y - 10, 22, 20), 5, 5);
        QColor accent = ScoreRenderer::accentColor();
        accent.setAlphaF(0.5);
        canvas.strokePath(frame, {accent, 1, {}, 10});
    }
}

// Flags of a note standing alone: the glyph, or k drawn curves.
void drawFlags(Canvas& canvas, const LayoutNote& laid, const NoteContext& ctx) {
    // Any value other than an eighth or a sixteenth gives 3, so a quarter or longer note must not
    // be passed here.
    const int k = laid.note.value == Value::eighth ? 1 : laid.note.value == Value::sixteenth ? 2 : 3;
    const double x = laid.x;
    // This must match the stem length drawBeamGroup gives a lone note, or the flag would come
    // loose from its stem.
    const double end = laid.y + 32;
    if (fillGlyph(canvas, Glyphs::flagDown(k), Glyphs::flagSize, {x - 5.5, end}, ctx.colorOf(laid.note)))
        return;
    // The curves climb the stem from its lower end in steps of 5: with the end at 100 and k = 2,
    // they start at 100 and 95.
    for (int m = 0; m < k; ++m) {
        QPainterPath flag({x - 5, end - 5 * m});
        flag.quadTo(x + 2, end - 3 - 5 * m, x + 3, end - 11 - 5 * m);
        canvas.strokePath(flag, inkStroke(ctx, 1.4));
    }
}

// Neighbouring notes of a measure: a beam group, or all of them.
using NoteSpan = std::span<const LayoutNote>;

// The ids of valid triplets among the notes, in order of first appearance.
std::vector<Uuid> tripletsAmong(NoteSpan notes) {
    // `inValidTriplet` is tested before the optional triplet id is read; the id is relied on to be
    // present whenever that flag is set.
    std::vector<Uuid> ids;
    for (const LayoutNote& laid : notes)
        if (laid.inValidTriplet && std::find(ids.begin(), ids.end(), *laid.note.triplet) == ids.end())
            ids.push_back(*laid.note.triplet);
    return ids;
}

// The numeral "3" under each valid triplet of a beam group.
void drawTripletNumerals(Canvas& canvas, NoteSpan group, const NoteContext& ctx) {
    for (const Uuid& id : tripletsAmong(group)) {
        double low = 0;
        double high = 0;
        bool any = false;
        for (const LayoutNote& laid : group) {
            if (laid.note.triplet != id) continue;
            // The outermost heads are searched for instead of taking the first and last member,
            // because a nudge can move a note past its neighbour.
            low = any ? std::min(low, laid.x) : laid.x;
            high = any ? std::max(high, laid.x) : laid.x;
            any = true;
        }
        // The 5 taken off moves the centre from the heads to the stems: heads at 100 and 140 put
        // the numeral at 115.
        canvas.drawText(QStringLiteral("3"), tripletFont(), {(low + high) / 2 - 5, ctx.beam + 11},
                        TextAlign::center, ctx.ink);
    }
}

// Secondary beams of one level: segments between neighbouring qualifying
// stems, a stub of 10 for a qualifying note between others.
void drawBeamLevel(Canvas& canvas, NoteSpan group, int maxValue, double y, const NoteContext& ctx) {
    // Shorter notes have smaller raw values, so a thirty-second note also qualifies at the
    // sixteenth level and receives both secondary beams.
    const auto qualifies = [&](std::size_t j) { return rawValue(group[j].note.value) <= maxValue; };
    for (std::size_t j = 0; j < group.size(); ++j) {
        if (!qualifies(j)) continue;
        const double stem = group[j].x - 5;
        // Each segment is drawn by its left note. In eighth, sixteenth, sixteenth, the second note
        // draws the segment and the third adds nothing, since its left neighbour qualifies.
        if (j + 1 < group.size() && qualifies(j + 1)) {
            canvas.strokeLine(stem, y, group[j + 1].x - 5, y, inkStroke(ctx, 3));
        } else if (j == 0 || !qualifies(j - 1)) {
            // A stub points left at the end of the group or after a dotted note, and right
            // otherwise. In dotted eighth, sixteenth it runs back from the sixteenth; in
            // sixteenth, eighth it runs forward from the first stem.
            const bool left = j + 1 == group.size() || (j > 0 && group[j - 1].note.dotted);
            canvas.strokeLine(stem, y, left ? stem - 10 : stem + 10, y, inkStroke(ctx, 3));
        }
    }
}

// Stems, then a flag or the beams, triplet numerals and secondary beams.
void drawBeamGroup(Canvas& canvas, NoteSpan group, const NoteContext& ctx) {
    // The group must not be empty, because front() is read below; drawNotes leaves out groups with
    // a count of 0.
    const bool beamed = group.size() >= 2;
    for (const LayoutNote& laid : group) {
        // Stems hang from the left side of the head. In a group they all reach down to the common
        // beam line, whatever the pitch; a lone note's stem ends 32 below its own head.
        const double end = beamed ? ctx.beam : laid.y + 32;
        canvas.strokeLine(laid.x - 5, laid.y + 1, laid.x - 5, end, {ctx.colorOf(laid.note), 1.1, {}, 10});
    }
    if (!beamed) {
        drawFlags(canvas, group.front(), ctx);
    } else {
        canvas.strokeLine(group.front().x - 5, ctx.beam, group.back().x - 5, ctx.beam, inkStroke(ctx, 3));
    }
    drawTripletNumerals(canvas, group, ctx);
    // A lone note shows its shorter value by its flags; beams would double them.
    if (!beamed) return;
    // Secondary beams lie above the main one, on the side of the heads: with the main beam at 120
    // they are at 114 and 108.
    drawBeamLevel(canvas, group, rawValue(Value::sixteenth), ctx.beam - 6, ctx);
    drawBeamLevel(canvas, group, rawValue(Value::thirtysecond), ctx.beam - 12, ctx);
}

// A bracket with "3" under each valid triplet of unbeamed notes.
void drawTripletBrackets(Canvas& canvas, const std::vector<LayoutNote>& notes, const NoteContext& ctx) {
    for (const Uuid& id : tripletsAmong(notes)) {
        std::vector<const LayoutNote*> members;
        for (const LayoutNote& laid : notes)
            if (laid.note.triplet == id) members.push_back(&laid);
        // Quarters and longer notes only. A triplet with a shorter member gets its numeral from
        // drawTripletNumerals, and a bracket here would mark it twice.
        const bool unbeamed = std::all_of(members.begin(), members.end(), [](const LayoutNote* n) {
            return rawValue(n->note.value) >= rawValue(Value::quarter);
        });
        // Members are gathered by id, whether or not each is flagged valid, so the count is
        // checked again before a bracket is drawn.
        if (members.size() != 3 || !unbeamed) continue;
        double a = members[0]->x;
        double b = members[0]->x;
        double lowest = members[0]->y;
        for (const LayoutNote* n : members) {
            a = std::min(a, n->x);
            b = std::max(b, n->x);
            lowest = std::max(lowest, n->y);
        }
        // From the heads to the stems, which stand 5 to the left.
        a -= 5;
        b -= 5;
        const double mid = (a + b) / 2;
        // The bracket must clear both the lowest stem and the beam line. With the lowest head at
        // 90 and the beam line at 120, y is max(122, 120) + 8 = 130.
        const double y = std::max(lowest + 32, ctx.beam) + 8;
        QPainterPath bracket({a, y - 5});
        bracket.lineTo(a, y);
        bracket.lineTo(mid - 9, y);
        // Lifting the pen here leaves a gap of 18 in the bracket for the numeral.
        bracket.moveTo(mid + 9, y);
        bracket.lineTo(b, y);
        bracket.lineTo(b, y - 5);
        canvas.strokePath(bracket, inkStroke(ctx, 1));
        canvas.drawText(QStringLiteral("3"), tripletFont(), {mid, y}, TextAlign::center, ctx.ink);
    }
}

}  // namespace

// Each kind of mark is drawn for the whole measure before the next begins, so a head lies over the
// gracenotes of its neighbours as well as its own. Beam groups bring their own stems; the last
// loop adds those of half and quarter notes.
void ScoreRenderer::drawNotes(Canvas& canvas, const LayoutMeasure& measure, const LayoutSystem& system,
                              const Score& score, const QColor& ink, const std::optional<Uuid>& selection,
                              const std::vector<Uuid>& markedNotes) {
    // Nothing is drawn for a measure the score does not hold.
    if (measure.index < 0 || measure.index >= static_cast<std::int64_t>(score.measures.size())) return;
    const NoteContext ctx{ink, selection, markedNotes, system.top, system.top + Staff::beamLine};
    const std::vector<LayoutNote>& notes = measure.notes;
    for (const LayoutNote& laid : notes) drawGracenotes(canvas, laid, ctx);
    for (const LayoutNote& laid : notes) drawHead(canvas, laid, ctx);
    for (const NoteRun& group : measure.beamGroups) {
        // Records made by hand may name notes the measure does not hold.
        if (group.count > 0 && group.end() <= notes.size())
            drawBeamGroup(canvas, NoteSpan(notes).subspan(group.first, group.count), ctx);
    }
    drawTripletBrackets(canvas, notes, ctx);
    for (const LayoutNote& laid : notes) {
        // Whole notes have no stem, and values shorter than a quarter get theirs in drawBeamGroup.
        if (laid.note.value != Value::half && laid.note.value != Value::quarter) continue;
        canvas.strokeLine(laid.x - 5, laid.y + 1, laid.x - 5, laid.y + 28,
                          {ctx.colorOf(laid.note), 1.1, {}, 10});
    }
}

}  // namespace skerrowin
