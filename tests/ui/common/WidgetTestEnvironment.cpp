// Widgets need a QApplication for the whole run: Fusion style and a fixed
// font, so that nothing depends on the machine's desktop settings, and the
// Italian interface, so that the windows show the titles the tests name (a
// test program may choose another language with SKERROWIN_TEST_LANGUAGE).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <memory>

#include "model/Translations.h"

#ifndef SKERROWIN_TEST_LANGUAGE
#define SKERROWIN_TEST_LANGUAGE "it"
#endif

namespace {

class WidgetTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        skerrowin::Translations::setLanguageSource([] {
            return skerrowin::LanguageInputs{SKERROWIN_TEST_LANGUAGE, {}};
        });
        static int argc = 1;
        static char name[] = "skerrowin-app-tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(13);
        QApplication::setFont(font);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new WidgetTestEnvironment);

}  // namespace
