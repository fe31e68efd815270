#pragma once

#include <QWidget>
#include <memory>

#include "app/SetupModel.h"
#include "ui/dialogs/SetupPreview.h"

namespace skerrowin {

// The new-tune window's preview column: the first page of the tune that the
// form describes, centred, with a thin outline and a soft shadow. The page
// is made again at every change of the model and painted from that.
class SetupThumbnail final : public QWidget {
public:
    // `model` must outlive the thumbnail.
    explicit SetupThumbnail(SetupModel& model, QWidget* parent = nullptr);
    SetupThumbnail(const SetupThumbnail&) = delete;
    SetupThumbnail& operator=(const SetupThumbnail&) = delete;

    const SetupPreview::FirstPage& page() const { return *page_; }
    // Where the page stands in the widget.
    QRectF pageRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();

    SetupModel& model_;
    Subscription subscription_;
    std::unique_ptr<SetupPreview::FirstPage> page_;
};

}  // namespace skerrowin
