#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "store/NewDocument.h"
#include "store/Observation.h"

namespace skerrowin {

// What the user has entered in the new-tune window, kept by the application
// model for the life of the process so that it survives closing and opening
// that window (nothing clears it, not even Create), and the interface
// language in force when it was made, which the language menu shows. Every
// assignment, and announce(), tells the observers. Main thread only.
class SetupModel {
public:
    // The window's first values; `language` is the interface language in force.
    explicit SetupModel(std::string language);

    const NewTuneSetup& values() const { return values_; }
    // Never changes after construction.
    const std::string& language() const { return language_; }

    // Replaces the form's values and tells the observers, also when equal.
    void assign(NewTuneSetup values);
    // Tells the observers without changing anything: the language menu does
    // so after a language request, so that it shows the language in force
    // again when the request ended without a restart.
    void announce();

    // The subscriber hears of every assignment and announcement until the
    // subscription is destroyed (Observation.h).
    Subscription subscribe(std::function<void()> observer) {
        return observers_.subscribe(FieldSet::all(), Delivery::immediate, std::move(observer));
    }

private:
    NewTuneSetup values_;
    std::string language_;
    Observers observers_;
};

// Why Create is refused; only the custom template reads the count and the
// time, so the other templates are never refused. A count below 1 is not
// refused: the tune is built with one measure (NewTuneSetup::measureCount).
enum class SetupRefusal : std::uint8_t {
    none,
    // The measure count lies above NewTuneSetup::maxMeasures.
    measures,
    // The time signature is not one that the window offers (TimeSignature::all).
    time,
};

SetupRefusal refusalOf(const NewTuneSetup& values);

}  // namespace skerrowin
