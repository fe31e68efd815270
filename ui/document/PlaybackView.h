#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "store/Observation.h"
#include "store/PlaybackSettings.h"
#include "ui/document/PlaybackControls.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace skerrowin {

class ScoreStore;

// The playback window's controls for one store: transport, tempo with its
// beat symbol and units, drones, intro rolls, metronome with its sound,
// count-in and the two volumes. Every control shows a store value (refresh())
// and writes it only when the user acts, so a value the control cannot show
// (a tempo beyond the slider) stays stored as it is. 380 wide; no control
// takes the keyboard focus. Observes the store while it lives.
class PlaybackView final : public QWidget {
public:
    explicit PlaybackView(std::shared_ptr<ScoreStore> store, QWidget* parent = nullptr);

    // Volume sliders run over this many steps from 0 to 1.
    static constexpr int volumeSteps = 1000;

    void refresh();

    TransportButton& transport(PlaybackRules::Transport button) const {
        return *transports_[static_cast<std::size_t>(button)];
    }
    QSlider& tempoSlider() const { return *tempo_; }
    QLabel& tempoLabel() const { return *tempoLabel_; }
    BeatSymbolView& beatSymbol() const { return *beat_; }
    QPushButton& beatUnits() const { return *beatUnits_; }
    QPushButton& subdivisionUnits() const { return *subdivisionUnits_; }
    QCheckBox& drones() const { return *drones_; }
    QCheckBox& introRolls() const { return *introRolls_; }
    QCheckBox& metronome() const { return *metronome_; }
    QComboBox& clickSound() const { return *clickSound_; }
    QComboBox& countIn() const { return *countIn_; }
    QSlider& songVolume() const { return *songVolume_; }
    QSlider& clickVolume() const { return *clickVolume_; }

private:
    QWidget* makeTransportRow();
    QWidget* makeTempoRow();
    QWidget* makeUnitChoice();
    QWidget* makeSoundRow();
    QWidget* makeCountInRow();
    QWidget* makeVolumeRow(const char* italian, QSlider*& slider, Published<double> PlaybackSettings::*field);
    int factor() const;

    std::shared_ptr<ScoreStore> store_;
    Subscription subscription_;
    std::array<TransportButton*, PlaybackRules::transports.size()> transports_{};
    BeatSymbolView* beat_ = nullptr;
    QSlider* tempo_ = nullptr;
    QLabel* tempoLabel_ = nullptr;
    QPushButton* beatUnits_ = nullptr;
    QPushButton* subdivisionUnits_ = nullptr;
    QCheckBox* drones_ = nullptr;
    QCheckBox* introRolls_ = nullptr;
    QCheckBox* metronome_ = nullptr;
    QComboBox* clickSound_ = nullptr;
    QComboBox* countIn_ = nullptr;
    QSlider* songVolume_ = nullptr;
    QSlider* clickVolume_ = nullptr;
};

// The playback window's content: the controls of the store it is given, or
// "Nessun documento attivo" without one. Another store replaces the controls
// at once and leaves the previous store's playback alone. When the window
// hides, a paused playback of its store is stopped; a sounding one goes on.
class PlaybackHost final : public QWidget {
public:
    explicit PlaybackHost(QWidget* parent = nullptr);

    // True while the controls are on screen.

    void setStore(std::shared_ptr<ScoreStore> store);
    // The controls; null while there is no store.
    PlaybackView* view() const { return view_; }
    QLabel& placeholder() const { return *placeholder_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    std::shared_ptr<ScoreStore> store_;
    PlaybackView* view_ = nullptr;
    QLabel* placeholder_;
};

}  // namespace skerrowin
