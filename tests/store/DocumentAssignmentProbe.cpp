// Built only by the store.documentAssignment tests: outside the store the
// document is read freely, and assigning any of its fields does not compile.
#include "store/ScoreStore.h"

namespace skerrowin {

void readOrAssign(ScoreStore& store) {
    const Score score = store.score();
    const bool hasScore = store.hasScore();
    const std::optional<QByteArray> savedData = store.savedData();
#if defined(SKERROWIN_PROBE_score)
    store.score = score;
#elif defined(SKERROWIN_PROBE_hasScore)
    store.hasScore = hasScore;
#elif defined(SKERROWIN_PROBE_savedData)
    store.savedData = savedData;
#endif
    (void)score;
    (void)hasScore;
    (void)savedData;
}

}  // namespace skerrowin
