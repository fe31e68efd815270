// The live preview: its scale and page for each orientation, the first page
// only and never a page number, and the same page as the whole tune's while
// only its leading measures are laid out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engraving/RecordingCanvas.h"
#include "ui/dialogs/SetupPreview.h"

namespace skerrowin {
namespace {

// The custom template is needed because the others ignore the count. The time stays at the default
// 4/4.
NewTuneSetup custom(std::int64_t measures, bool landscape = false) {
    NewTuneSetup values;
    values.tune = TuneTemplate::custom;
    values.measures = measures;
    values.landscape = landscape;
    return values;
}

// Turns the drawing into a list of items in the order drawn, so that the tests can compare kinds,
// bounds and texts without looking at pixels.
std::vector<DrawItem> recorded(const SetupPreview::FirstPage& page) {
    RecordingCanvas canvas;
    page.draw(canvas);
    return canvas.items();
}

TEST(SetupPreview, FitsTheA4PageIntoThePreviewsRoom) {
    struct Case {
        bool landscape;
        QSizeF page;
        double scale;
        QSizeF shown;
    };
    // The tighter side sets the scale. Upright, the height is: 452 / 842 is about 0.537, and 595
    // times that gives 319.4. Sideways, the width is: 322 / 842 is about 0.382, and 595 times that
    // gives 227.5.
    const std::vector<Case> cases{
        {false, {595, 842}, 452.0 / 842, {319.4, 452}},
        {true, {842, 595}, 322.0 / 842, {322, 227.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.landscape ? "landscape" : "portrait");
        const SetupPreview::Geometry g = SetupPreview::geometry(c.landscape);
        EXPECT_EQ(g.page, c.page);
        EXPECT_DOUBLE_EQ(g.scale, c.scale);
        // The expected sizes are rounded to one decimal, hence the tolerance of 0.05; the scale
        // itself is compared as a double.
        EXPECT_NEAR(g.shown().width(), c.shown.width(), 0.05);
        EXPECT_NEAR(g.shown().height(), c.shown.height(), 0.05);
        // The drawing's white page covers exactly the shown page.
        const std::vector<DrawItem> items = recorded(SetupPreview::FirstPage(custom(16, c.landscape)));
        // Stops the test before front() is called on an empty list.
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.front().kind, DrawItem::Kind::fillPath);
        EXPECT_EQ(items.front().color, QColor(Qt::white));
        EXPECT_NEAR(items.front().bounds().width(), c.shown.width(), 0.05);
        EXPECT_NEAR(items.front().bounds().height(), c.shown.height(), 0.05);
    }
}

TEST(SetupPreview, ShowsTheFirstPageOfALongTuneWithoutAPageNumber) {
    const SetupPreview::FirstPage page(custom(200));
    const PDFPages& pages = page.pages();
    // The tune has to fill more than one page, or the checks for a missing page number and for
    // nothing drawn below the page would prove little.
    ASSERT_GE(pages.pages.size(), 2u) << "laid out beyond the first page";
    const std::vector<DrawItem> items = recorded(page);
    for (const DrawItem& item : items) {
        // The limit is the height of the shown page, in the same scaled units as the recorded
        // items; the 0.01 allows for rounding.
        ASSERT_LE(item.bounds().bottom(), SetupPreview::geometry(false).shown().height() + 0.01)
            << "nothing below the first page";
        EXPECT_NE(item.text, QStringLiteral("1")) << "no page number";
    }
    // The PDF's first page of the same tune has its number; the preview only lacks it.
    RecordingCanvas pdf;
    pages.view(page.laidOutScore(), 0).draw(pdf);
    EXPECT_EQ(pdf.texts(QStringLiteral("1")).size(), 1u);
    // Exactly one item more in the PDF view, the number, means that the preview leaves out nothing
    // else.
    EXPECT_EQ(pdf.items().size(), items.size() + 1);
}

TEST(SetupPreview, LaysOutOnlyTheLeadingMeasuresYetDrawsTheWholeTunesFirstPage) {
    struct Case {
        const char* what;
        NewTuneSetup values;
    };
    NewTuneSetup titled = custom(300);
    titled.title = "Marcia";
    titled.footerLeft = "piè";
    NewTuneSetup longTemplate;
    longTemplate.tune = TuneTemplate::strath4;
    // The counts run from far less than a page to several pages, with 65 just one past 64, so that
    // a tune is tried both whole and cut to its leading measures. The titled and landscape rows
    // change the room left for the music.
    const std::vector<Case> cases{
        {"shorter than a page", custom(3)},        {"about a page", custom(41)},
        {"just past the first share", custom(65)}, {"several pages, titled and footed", titled},
        {"landscape", custom(300, true)},          {"a four-part template", longTemplate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SetupPreview::FirstPage page(c.values);
        // The whole tune, laid out and cut into pages as the PDF does it.
        const Score whole = SetupPreview::score(c.values);
        const PDFPages wholePages = PDFPages::of(whole);
        // The first page must take in the same systems, whether or not the rest of the tune was
        // laid out.
        EXPECT_EQ(page.pages().pages.front().systems, wholePages.pages.front().systems);
        PDFPageView wholeFirst = wholePages.view(whole, 0);
        // A view that believes it is the only page draws no number, which makes it comparable with
        // the preview.
        wholeFirst.pageCount = 1;
        RecordingCanvas expected;
        // The scale has to be set before drawing, since FirstPage::draw records its items already
        // scaled to the preview.
        expected.scale(page.geometry().scale, page.geometry().scale);
        wholeFirst.draw(expected);
        const std::vector<DrawItem> items = recorded(page);
        // Equal lengths are required before the loop, which uses one index for both lists.
        ASSERT_EQ(items.size(), expected.items().size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].kind, expected.items()[i].kind) << i;
            // A system placed or spaced differently because fewer measures were laid out would
            // show up here, even with the same number of items.
            EXPECT_EQ(items[i].bounds(), expected.items()[i].bounds()) << i;
            EXPECT_EQ(items[i].text, expected.items()[i].text) << i;
        }
    }
}

TEST(SetupPreview, AHundredThousandMeasuresLayOutOnlyAFew) {
    const SetupPreview::FirstPage page(custom(NewTuneSetup::maxMeasures));
    // The score kept for the preview has at most 128 measures, so the work does not grow with the
    // count typed.
    EXPECT_LE(page.laidOutScore().measures.size(), 128u);
    // The first page must end before the systems laid out run out. Otherwise the page might look
    // unfilled merely because the tune was cut too early.
    EXPECT_LT(page.pages().pages.front().systems.upper,
              static_cast<std::int64_t>(page.pages().layout.systems.size()));
}

TEST(SetupPreview, ShowsTheTypedTitleAndNoTitleForSpaces) {
    struct Case {
        const char* typed;
        const char* shown;  // nothing drawn when empty
    };
    const std::vector<Case> cases{{"  Marcia di prova ", "Marcia di prova"}, {" \t ", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NewTuneSetup values;
        values.title = c.typed;
        const SetupPreview::FirstPage page(values);
        // The title is trimmed in the score itself, before anything is drawn.
        EXPECT_EQ(page.laidOutScore().title, c.shown);
        RecordingCanvas canvas;
        page.draw(canvas);
        const auto texts = canvas.ofKind(DrawItem::Kind::text);
        // Looks for an item whose whole text equals the expected title. For the row of blanks that
        // is an empty text, so even a title item with nothing in it would fail.
        const bool drawn = std::any_of(texts.begin(), texts.end(),
                                       [&](const DrawItem& item) { return item.text == QString(c.shown); });
        EXPECT_EQ(drawn, *c.shown != '\0');
        for (const DrawItem& item : texts) {
            EXPECT_NE(item.text, QStringLiteral("Senza titolo")) << "never the default title";
            EXPECT_NE(item.text, QStringLiteral("Titolo")) << "never a placeholder";
        }
    }
}

}  // namespace
}  // namespace skerrowin
