#pragma once

#include <QString>
#include <QTranslator>

class QCoreApplication;

namespace skerrowin::platform {

// The translating layer under every text that goes through Qt's translation
// lookup (QCoreApplication::translate, tr(), Qt's own dialogs): under the
// English interface a text that the translation table holds is answered with
// its English text; anything else is left to the next translator or stands as
// it is. Adds no state of its own.
class LocalizedBundle final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    // Never empty: the table decides per text.
    bool isEmpty() const override { return false; }

    // Installs one LocalizedBundle owned by `application`, ahead of any other
    // translator. Call once, right after the application object exists.
    static void install(QCoreApplication& application);
};

}  // namespace skerrowin::platform
