#pragma once

#include <functional>

namespace skerrowin {

// Tells whether a window's content is on screen: true when it shows, false
// when it hides or goes, each change once. The content holds it as a member
// and sets it from its show and hide events; its end tells of a hide not
// yet told. What it tells is the owner's: the application model's flag of
// the window, for one.
class ShownFlag {
public:
    ShownFlag() = default;
    ShownFlag(const ShownFlag&) = delete;
    ShownFlag& operator=(const ShownFlag&) = delete;
    ~ShownFlag() { set(false); }

    // Hears each change; none until it is given.
    std::function<void(bool shown)> tell;

    void set(bool shown) {
        if (shown == shown_) return;
        shown_ = shown;
        if (tell) tell(shown);
    }

private:
    bool shown_ = false;
};

}  // namespace skerrowin
