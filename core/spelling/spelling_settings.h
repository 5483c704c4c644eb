#pragma once

#include "core/settings/settings_store.h"

#include <QList>
#include <QString>

namespace Tagomat {

// The spelling check of the source editor, section "pravopis": whether new document
// windows check their text (key "kontrola", "1" or "0"; off unless stored) and the
// language of a page that names none itself (key "jazyk": "cs" or "en"; Czech unless
// stored).
struct SpellingSettings
{
    static constexpr const char* Section = "pravopis";

    bool enabled = false;
    QString language = QStringLiteral("cs");

    static SpellingSettings read(const SettingsSnapshot& stored);
    QList<SettingsEntry> entries() const;
    bool operator==(const SpellingSettings&) const = default;
};

} // namespace Tagomat
