#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <memory>

#include "model/Translations.h"

namespace skerrowin::app_test {

// The offscreen platform given the screens of `screens` (its configuration
// file's JSON) before the application starts, with the Fusion style and the
// Italian interface. A test program registers one as its environment.
class OffscreenScreens : public ::testing::Environment {
public:
    explicit OffscreenScreens(const char* screens) : screens_(screens) {}

    void SetUp() override {
        Translations::setLanguageSource([] { return LanguageInputs{"it", {}}; });
        QFile config(folder_.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly)) config.write(screens_);
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
        static int argc = 1;
        static char name[] = "skerrowin-screen-tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    void TearDown() override { app_.reset(); }

private:
    const char* screens_;
    QTemporaryDir folder_;
    std::unique_ptr<QApplication> app_;
};

}  // namespace skerrowin::app_test
