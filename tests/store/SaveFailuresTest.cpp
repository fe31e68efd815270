// A save that cannot be completed keeps the old document byte for byte: from
// the document's own file it fails without a message (the Save command then
// offers the save panel), from the save panel it is reported with the
// system's reason.
#include <gtest/gtest.h>

#include "StoreFixtures.h"
#include "model/ScoreCoding.h"
#include "model/Translations.h"
#include "tests/engraving/RichTune.h"
#include "tests/engraving/WriteFailures.h"

namespace skerrowin::store_test {
namespace {

TEST(SaveFailures, TheOldDocumentStaysAndThePanelReportsWhy) {
    const QByteArray old = QByteArray::fromStdString(*ScoreCoding::encodeScoreText(Score(), true).value);
    test::expectOldFileKept(QStringLiteral(".skwin"), old, [](const QString& path) {
        StoreFixture f;
        ScoreStore& s = *f.store;
        ASSERT_TRUE(s.load(path));
        const std::optional<QByteArray> saved = s.savedData();
        StoreTestAccess::setScore(s, drawing_test::richTune(false));  // far more than fullDiskBytes to write

        EXPECT_FALSE(s.writeToCurrentFile());
        f.dialogs->setSavePath(path);
        EXPECT_FALSE(s.runSavePanel());
        ASSERT_EQ(f.dialogs->alerts().size(), 1u);
        EXPECT_EQ(f.dialogs->alerts()[0].message,
                  QString::fromStdString(Translations::translate("Impossibile salvare il brano")));
        EXPECT_FALSE(f.dialogs->alerts()[0].informative.isEmpty());
        EXPECT_EQ(s.fileURL(), path);
        EXPECT_EQ(s.savedData(), saved);
        EXPECT_TRUE(s.isDirty());
    });
}

}  // namespace
}  // namespace skerrowin::store_test
