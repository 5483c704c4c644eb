#pragma once

#include "core/fragments/dialog_texts.h"
#include "core/fragments/fragment.h"

#include <array>

#include <QString>

namespace Tagomat {

// The aligned block dialog (frmDiv): a div tag around the selection. No tag command
// opens it; the tag menu "Vložit" offers it as its last entry.
struct DivFields
{
    QString alignment = QStringLiteral("left"); // "Zarovnání", editable list
};

// <div align="{alignment}"> before the selection, "</div>" after it.
WrapFragment buildDivTag(const DivFields& fields);

namespace DivTexts {
inline constexpr char Caption[] = "Zarovnání bloku";
// The entry of the tag menu "Vložit" that opens the dialog.
inline constexpr char MenuEntry[] = "Zarovnání bloku (DIV)...";
inline constexpr char AlignmentLabel[] = "Zarovnání";
inline constexpr std::array<const char*, 3> AlignmentEntries = {"left", "right", "center"};
// No help button.
inline constexpr const char* Apply = DialogTexts::Aplikuj;
inline constexpr const char* Close = DialogTexts::Zavrit;
} // namespace DivTexts

} // namespace Tagomat
