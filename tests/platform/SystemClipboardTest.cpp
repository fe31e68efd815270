// The desktop clipboard behind the store's clipboard interface.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

#include "platform/desktop/SystemClipboard.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin::platform {
namespace {

TEST(SystemClipboard, HoldsOneTypeAtATimeTellsOfEveryChangeAndSharesItWithTheStores) {
    int argc = 1;
    char name[] = "platform-tests";
    char* argv[] = {name, nullptr};
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, so both are
    // locals declared before it. It must also exist before QGuiApplication::clipboard() can be
    // used.
    QGuiApplication application(argc, argv);
    const QString type = ScoreStore::measuresType();
    const QString other = QStringLiteral("application/x-other");

    auto clipboard = std::make_shared<SystemClipboard>();
    int changes = 0;
    // The subscription lasts as long as this handle. Immediate delivery lets the count be checked
    // right after each change, without running an event loop.
    Subscription heard = clipboard->subscribe(Delivery::immediate, [&changes] { ++changes; });
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    EXPECT_EQ(changes, 1) << "another program's text";
    EXPECT_FALSE(clipboard->hasData(type));
    EXPECT_FALSE(clipboard->data(type));
    clipboard->setData(type, "[[]]");
    EXPECT_EQ(changes, 2) << "our own data";
    EXPECT_TRUE(clipboard->hasData(type));
    EXPECT_EQ(clipboard->data(type), QByteArray("[[]]"));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());  // the text went
    // Another program's data replaces ours.
    auto* mime = new QMimeData;
    mime->setData(other, "x");
    // The clipboard takes ownership of the mime data here, so the test must not delete it.
    QGuiApplication::clipboard()->setMimeData(mime);
    EXPECT_EQ(changes, 3) << "another program's data";
    EXPECT_FALSE(clipboard->hasData(type));
    EXPECT_EQ(clipboard->data(other), QByteArray("x"));
    heard.reset();
    QGuiApplication::clipboard()->setText(QStringLiteral("more"));
    EXPECT_EQ(changes, 3) << "nothing after the subscription ended";

    // Both stores get the same clipboard object, which is the only link between them: what one
    // copies, the other can paste.
    StoreServices services;
    services.clipboard = clipboard;
    ScoreStore from(services);
    ScoreStore to(services);
    Score tune;
    // The second measure starts without notes, so a D found at index 1 after the paste must have
    // come over the clipboard.
    tune.measures = {Measure({Note(Pitch::d, Value::half)}), Measure(std::vector<Note>{})};
    for (ScoreStore* store : {&from, &to}) store->adoptScore(tune);
    from.input.selectedMeasures = {tune.measures[0].id};
    from.copyMeasures();
    to.input.selectedMeasures = {tune.measures[1].id};
    EXPECT_TRUE(to.canPaste());
    to.pasteMeasures();
    // This one is an ASSERT because the next line indexes the first note.
    ASSERT_EQ(to.score().measures[1].notes.size(), 1u);
    EXPECT_EQ(to.score().measures[1].notes[0].pitch, Pitch::d);
}

}  // namespace
}  // namespace skerrowin::platform
