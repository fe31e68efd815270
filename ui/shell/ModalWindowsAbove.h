#pragma once

#include <QObject>

class QCoreApplication;

namespace skerrowin {

// Every modal window of the application (alerts, save prompts, file panels,
// the print dialog, the edit sheets) stands above the floating windows while
// it is open: the floating windows stay on top of the others, and one of
// them over a modal window would hide the one window that takes input. Each
// modal window is given the same level as it shows, before the desktop maps
// it, so that no dialog has to ask for it. Watches every window of
// `application` for as long as it lives; `application` must outlive it.
class ModalWindowsAbove final : public QObject {
public:
    explicit ModalWindowsAbove(QCoreApplication& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace skerrowin
