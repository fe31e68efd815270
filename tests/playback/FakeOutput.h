#pragma once

#include <memory>

#include "playback/AudioOutput.h"

namespace skerrowin {

// An audio output without a device that records what the player asks of it
// and lets a test pull buffers through the source the player attached.
class FakeOutput final : public AudioOutput {
public:
    struct Log {
        double deviceRate = 0;
        double openedRate = 0;
        AudioSource* source = nullptr;
        bool running = false;
        bool destroyed = false;
        int starts = 0;
        int stops = 0;
        int pauses = 0;
        int resumes = 0;
    };

    explicit FakeOutput(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    ~FakeOutput() override { log_->destroyed = true; }

    double sampleRate() override { return log_->deviceRate; }
    bool start(AudioSource& source, double rate) override {
        ++log_->starts;
        log_->source = &source;
        log_->openedRate = rate;
        log_->running = true;
        return true;
    }
    void pause() override {
        ++log_->pauses;
        log_->running = false;
    }
    bool resume() override {
        ++log_->resumes;
        log_->running = log_->source != nullptr;
        return log_->running;
    }
    void stop() override {
        ++log_->stops;
        log_->source = nullptr;
        log_->running = false;
    }
    bool isRunning() const override { return log_->running; }

private:
    std::shared_ptr<Log> log_;
};

}  // namespace skerrowin
