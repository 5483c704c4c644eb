#pragma once

#include "core/fragments/dialog_texts.h"
#include "core/fragments/fragment.h"

#include <QString>

namespace Tagomat {

// The redirect dialog (frmRelo): a refresh meta tag inserted at the caret.
struct RedirectFields
{
    QString target = QStringLiteral("http://"); // "Kam přeměrovat"
    QString delay = QStringLiteral("15");       // seconds, between "Po" and "vteřinách"
};

// <meta http-equiv="Refresh" content="{delay};URL={target}">, caret at its end.
// Neither value is checked: an empty or non-numeric delay is written as it is.
InsertFragment buildRedirectTag(const RedirectFields& fields);

namespace RedirectTexts {
inline constexpr char Caption[] = "Přesměrování";
inline constexpr char TargetLabel[] = "Kam přeměrovat";
inline constexpr char DelayBefore[] = "Po";
inline constexpr char DelayAfter[] = "vteřinách";
// No browse button, no help button.
inline constexpr const char* Apply = DialogTexts::Aplikovat;
inline constexpr const char* Close = DialogTexts::Storno;
} // namespace RedirectTexts

} // namespace Tagomat
