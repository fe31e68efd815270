#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "store/StorePrompts.h"

namespace skerrowin {

// A beep without sound, for the command line and the tests: it is counted.
class CountingBeep final : public SystemBeep {
public:
    void beep() override { ++count_; }
    int count() const { return count_; }

private:
    int count_ = 0;
};

// DocumentDialogs without windows, for the command line and the tests: the
// save panel answers a path given in advance (or cancels), and the requests
// and alerts are kept.
class HeadlessDocumentDialogs final : public DocumentDialogs {
public:
    struct PanelRequest {
        QString title;
        QString proposedName;
        std::optional<QString> startFolder;
    };
    struct Alert {
        QString message;
        QString informative;
    };

    // `savePath`: the save panel's answer; nothing means the user cancels.
    explicit HeadlessDocumentDialogs(std::optional<QString> savePath = std::nullopt)
        : savePath_(std::move(savePath)) {}

    std::optional<QString> chooseSavePath(const ScoreStore& asking, const QString& title,
                                          const QString& proposedName,
                                          const std::optional<QString>& startFolder) override;
    void showAlert(const ScoreStore& asking, const QString& message, const QString& informative) override;

    void setSavePath(std::optional<QString> savePath) { savePath_ = std::move(savePath); }
    const std::vector<PanelRequest>& panelRequests() const { return panelRequests_; }
    const std::vector<Alert>& alerts() const { return alerts_; }

private:
    std::optional<QString> savePath_;
    std::vector<PanelRequest> panelRequests_;
    std::vector<Alert> alerts_;
};

}  // namespace skerrowin
