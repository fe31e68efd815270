#pragma once

#include <QComboBox>
#include <QWidget>
#include <memory>
#include <vector>

#include "store/NoteChoiceMenu.h"
#include "store/Observation.h"

class QHBoxLayout;

namespace skerrowin {

class ScoreStore;

// The start of the embellishment row: the "Abbellimenti" picker and, in
// orange frames, the variant pickers of the note just entered or selected
// (gracenote, birl, double strike, doubling). Each choice calls one store
// operation; a refresh writes the pickers without a signal. As high as a
// framed picker even while none shows. Observes the store.
class EmbellishmentPickers final : public QWidget {
public:
    explicit EmbellishmentPickers(std::shared_ptr<ScoreStore> store, QWidget* parent = nullptr);

    QComboBox& embellishments() { return *embellishments_; }
    // The variant pickers shown, in row order, with what they offer.
    struct Variant {
        NoteChoicePicker picker;
        QComboBox* box;
    };
    const std::vector<Variant>& variants() const { return variants_; }

    void refresh();

private:
    void rebuildVariants();

    std::shared_ptr<ScoreStore> store_;
    Subscription subscription_;
    QComboBox* embellishments_;
    QHBoxLayout* variantRow_;
    std::vector<Variant> variants_;
    std::vector<QWidget*> frames_;
};

}  // namespace skerrowin
