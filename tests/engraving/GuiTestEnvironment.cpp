// Fonts, glyph outlines and painting need a QGuiApplication for the whole run.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace {

class GuiTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "skerrowin-tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new GuiTestEnvironment);

}  // namespace
