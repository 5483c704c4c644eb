#pragma once

#include "core/fragments/dialog_texts.h"
#include "core/fragments/fragment.h"

#include <QString>

namespace Tagomat {

// The text change dialog (frmZmTxt): a heading whose text changes while the mouse is
// over it, inserted at the caret.
struct TextChangeFields
{
    QString visible = QStringLiteral("Proč pít mléko?"); // "Viditelný text"
    QString over = QStringLiteral("Protože je zdravé!"); // "Text po najetí myší"
};

// <H1 onMouseOver="innerHTML='{over}'" onMouseOut="innerHTML='{visible}'">{visible}</H1>
InsertFragment buildTextChangeTag(const TextChangeFields& fields);

namespace TextChangeTexts {
inline constexpr char Caption[] = "Změna textu ";
inline constexpr char VisibleLabel[] = "Viditelný text";
inline constexpr char OverLabel[] = "Text po najetí myší";
// No help button.
inline constexpr const char* Apply = DialogTexts::Aplikovat;
inline constexpr const char* Close = DialogTexts::Zavrit;
} // namespace TextChangeTexts

} // namespace Tagomat
