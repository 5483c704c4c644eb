#pragma once

#include "core/fragments/dialog_texts.h"
#include "core/fragments/fragment.h"

#include <array>

#include <QString>

namespace Tagomat {

// The numbered list dialog (frmSezn): an ordered list with empty items.
struct ListFields
{
    QString type = QStringLiteral("1"); // "Typ:", editable list
    int count = 3;                      // "Počet odstavců:", chosen from 2 to 5
};

// <OL type="{type}">, then count lines of three blanks and <li>, then </OL> with no
// line break after it; the caret ends in front of "</OL>".
InsertFragment buildNumberedList(const ListFields& fields);

namespace ListTexts {
inline constexpr char Caption[] = "Seznam";
inline constexpr char TypeLabel[] = "Typ:";
inline constexpr std::array<const char*, 4> TypeEntries = {"1", "I", "A", "a"};
inline constexpr char CountLabel[] = "Počet odstavců:";
inline constexpr std::array<const char*, 4> CountEntries = {"2", "3", "4", "5"};

inline constexpr const char* Apply = DialogTexts::Aplikovat;
inline constexpr const char* Close = DialogTexts::Storno;
inline constexpr const char* HelpToolTip = DialogTexts::HelpToolTip;
inline constexpr char HelpSuffix[] = " Odrážky";
inline constexpr char HelpText[] =
    "Seznam s odrážkami.Vyberete si typ jednotlivých odrážek - číslo -latinka/římké nebo "
    "písmeno velké/malé.Poté si vyberete počet odrážek v seznamu (pro správné vložení musíte "
    "na výsledné číslo kliknout).Pozdější přidávání položek je možné pomocí tlačítka '<li>'.";
} // namespace ListTexts

} // namespace Tagomat
