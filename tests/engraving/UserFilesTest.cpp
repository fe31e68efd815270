// The files the user names, read whole under one cap on their size.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "engraving/UserFiles.h"
#include "tests/engraving/FileFixtures.h"

namespace skerrowin {
namespace {

TEST(ReadWhole, AFileOverTheCapIsRefusedAsAnUnreadableOne) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString atCap = folder.filePath(QStringLiteral("at-cap.skwin"));
    const QString over = folder.filePath(QStringLiteral("over.skwin"));
    ASSERT_TRUE(test::makeLongFile(atCap, {}, '\0', UserFiles::maxReadBytes));
    ASSERT_TRUE(test::makeLongFile(over));

    const std::optional<QByteArray> whole = UserFiles::readWhole(atCap);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), UserFiles::maxReadBytes);
    EXPECT_FALSE(UserFiles::readWhole(over));

    // A caller's own cap counts the same way.
    const QString small = folder.filePath(QStringLiteral("small.bww"));
    ASSERT_TRUE(test::makeLongFile(small, "0123456789", '\0', 10));
    EXPECT_EQ(UserFiles::readWhole(small, 10), QByteArray("0123456789"));
    EXPECT_FALSE(UserFiles::readWhole(small, 9));
}

// A file that holds more than its size said when it was measured (one that
// grows while it is read) is cut off by the read itself. The kernel's files
// measure 0 bytes and hold more.
TEST(ReadWhole, TheReadStopsOnceAFileGrowsPastTheCap) {
    const QString status = QStringLiteral("/proc/self/status");
    ASSERT_EQ(QFileInfo(status).size(), 0);
    const std::optional<QByteArray> whole = UserFiles::readWhole(status);
    ASSERT_TRUE(whole);
    ASSERT_GT(whole->size(), 64);
    EXPECT_FALSE(UserFiles::readWhole(status, 64));
}

}  // namespace
}  // namespace skerrowin
