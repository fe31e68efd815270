#pragma once

namespace skerrowin::bench {

// Makes the one QGuiApplication of the run, on Qt's offscreen platform unless
// another is set: fonts and the PDF writer need it. Later calls do nothing.
void ensureGuiApplication();

}  // namespace skerrowin::bench
