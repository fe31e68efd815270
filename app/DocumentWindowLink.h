#pragma once

class QWidget;

namespace skerrowin {

// A document window as the application model reaches it: whether the user
// can see it, how it comes to the front, and the window itself as the parent
// of the alerts about its tunes (a widget the model never touches). The
// window implements it; the model only borrows it for as long as the window
// shows a store (AppModel::showDocument).
class DocumentWindowLink {
public:
    virtual bool isOnScreen() const = 0;
    virtual void bringToFront() = 0;
    virtual QWidget* widget() = 0;

protected:
    ~DocumentWindowLink() = default;
};

}  // namespace skerrowin
