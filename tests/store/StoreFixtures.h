#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "store/HeadlessPrompts.h"
#include "store/ManualScheduler.h"
#include "store/ScoreStore.h"
#include "tests/playback/FakeOutput.h"
#include "tests/store/StoreTestAccess.h"

namespace skerrowin {

namespace store_test {

// A store with fakes for every service: a clock the test advances, a counted
// beep, a save panel that answers `dialogs->setSavePath(...)`, and an audio
// output that records what the player asks of it.
struct StoreFixture {
    std::shared_ptr<ManualScheduler> clock = std::make_shared<ManualScheduler>();
    std::shared_ptr<CountingBeep> beep = std::make_shared<CountingBeep>();
    std::shared_ptr<HeadlessDocumentDialogs> dialogs = std::make_shared<HeadlessDocumentDialogs>();
    std::shared_ptr<FakeOutput::Log> audio = std::make_shared<FakeOutput::Log>();
    std::unique_ptr<ScoreStore> store = std::make_unique<ScoreStore>(services());

    StoreServices services() {
        StoreServices s;
        s.scheduler = clock;
        s.beep = beep;
        s.dialogs = dialogs;
        s.audioOutput = [log = audio] { return std::make_unique<FakeOutput>(log); };
        return s;
    }
};

// Every field the store's subscribers heard, in order, while this lives.
struct Heard {
    std::vector<FieldId> fields;
    Subscription subscription;

    explicit Heard(ScoreStore& store)
        : subscription(store.subscribe(FieldSet::all(), [this](FieldId field) { fields.push_back(field); })) {
    }
    long count(FieldId field) const { return std::count(fields.begin(), fields.end(), field); }
};

// A folder of its own for each test's files, removed afterwards.
struct Scratch {
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path(name);
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }
};

// Measures holding the given pitches as quarter notes, one list per measure.
inline Score scoreOf(const std::vector<std::vector<Pitch>>& measures) {
    Score score;
    score.measures.clear();
    for (const std::vector<Pitch>& pitches : measures) {
        std::vector<Note> notes;
        for (Pitch p : pitches) notes.emplace_back(p, Value::quarter);
        score.measures.emplace_back(std::move(notes));
    }
    return score;
}

// A changing edit as the operation families make it: snapshot, copy the
// score, change the copy (here the title), assign it.
inline void retitle(ScoreStore& store, const std::string& title) {
    StoreTestAccess::snapshot(store);
    Score changed = store.score();
    changed.title = title;
    StoreTestAccess::setScore(store, std::move(changed));
}

// Score() but for the id of its one measure, which is new in every score.
inline bool isDefaultScore(const Score& score) {
    if (score.measures.size() != 1) return false;
    Score expected;
    expected.measures[0].id = score.measures[0].id;
    return score == expected;
}

inline const Note& noteAt(const Score& score, std::size_t m, std::size_t i) {
    return score.measures[m].notes[i];
}

}  // namespace store_test

}  // namespace skerrowin
