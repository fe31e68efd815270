#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Score.h"

namespace skerrowin {

// The compact document bytes of a score (keys sorted, no white space), byte
// for byte what ScoreCoding::encodeScoreText(score, false) gives, assembled
// from the bytes of each measure kept from the previous call: only measures
// that changed since then are encoded again, so an edit costs the encoding
// of the measures it touched. Nothing when the score cannot be encoded.
class CompactEncoding {
public:
    std::optional<QByteArray> of(const Score& score);

private:
    struct Kept {
        Measure measure;
        std::string text;
    };
    using KeptMeasures = std::unordered_map<Uuid, Kept, UuidHash>;

    bool appendMeasures(const std::vector<Measure>& measures, QByteArray& out);

    KeptMeasures kept_;
    qsizetype lastSize_ = 0;
};

}  // namespace skerrowin
