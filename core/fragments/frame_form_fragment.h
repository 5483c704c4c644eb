#pragma once

#include "core/fragments/dialog_texts.h"
#include "core/fragments/fragment.h"

#include <array>

#include <QString>

namespace Tagomat {

// The frame set dialog (frmFrame): a frameset of two frames, split into rows
// (horizontal) or columns (vertical).
struct FramesetFields
{
    bool vertical = false;
    QString first = QStringLiteral("50");  // top or left share
    QString second = QStringLiteral("50"); // bottom or right share
    bool floating = false;                 // "Plovoucí rámce"
    bool scrolling = false;                // "Rolování"
    bool border = true;                    // "Orámování"
};

// Nine lines, the FRAMESET with its two FRAMEs and what browsers without frames show.
InsertFragment buildFrameset(const FramesetFields& fields);

// The inline frame dialog (frmIfram).
enum class FrameScrolling
{
    Yes,  // "Ano"
    No,   // "Ne"
    Auto, // "Auto"
};

struct InlineFrameFields
{
    QString name = QStringLiteral("Hlavni_frame");
    QString source;
    FrameScrolling scrolling = FrameScrolling::Auto;
    bool border = false; // "Ano/Ne"
    QString width = QStringLiteral("95");
    QString height = QStringLiteral("95");
    bool percent = true; // "%" (else "px")
};

// <IFRAME …> before the selection, </IFRAME> after it, caret in front of the closing tag.
WrapFragment buildInlineFrame(const InlineFrameFields& fields);

// The form buttons dialog (frmCheck): one frame per button.
enum class FormButton
{
    CheckBox,
    Reset,
    Submit,
};

InsertFragment buildFormButton(FormButton button, const QString& name, const QString& alignment);

// The text area dialog (frmTpol); the caret ends between the tags.
struct TextAreaFields
{
    QString name;
    QString columns = QStringLiteral("10");
    QString rows = QStringLiteral("5");
};

InsertFragment buildTextArea(const TextAreaFields& fields);

namespace FrameTexts {
inline constexpr char Caption[] = "Nastavení rámců";
inline constexpr char Horizontal[] = "Horizontální ";
inline constexpr char Vertical[] = "Vertikální ";
inline constexpr char Percent[] = "%";
// The names of the share fields, which show only "%" beside them.
inline constexpr char Top[] = "Horní část";
inline constexpr char Bottom[] = "Dolní část";
inline constexpr char Left[] = "Levá část";
inline constexpr char Right[] = "Pravá část";
inline constexpr char Floating[] = "Plovoucí rámce";
inline constexpr char Scrolling[] = "Rolování";
inline constexpr char Border[] = "Orámování";
inline constexpr const char* Apply = DialogTexts::Aplikovat;
inline constexpr const char* Close = DialogTexts::Zavrit;
inline constexpr char HelpText[] =
    "Zde si můžete nastavit parametry pro horizontální nebo vertikální rozdělení "
    "stránky.Poměr polovin zadáváte v procentech v požadované části stránky.Plovoucí rámce "
    "nemají pevnou velikost (zadává se pouze 'startovní).Rolování je možnost posunu po "
    "stránce v případě obsahu většího než možnost zobrazení.Orámování - viditelné rozdělení "
    "stránky (linka).";

inline constexpr char InlineCaption[] = "Iframe";
inline constexpr char InlineSettings[] = "Nastavení";
inline constexpr char InlineName[] = "Jméno:";
inline constexpr char InlineSource[] = "src :";
inline constexpr char InlineScrolling[] = "Posuvník:";
inline constexpr std::array<const char*, 3> InlineScrollingOptions = {"Ano", "Ne", "Auto"};
inline constexpr char InlineBorder[] = "Rámeček:";
inline constexpr char InlineBorderBox[] = "Ano/Ne";
inline constexpr char InlineSize[] = "Rozměry";
inline constexpr char InlineWidth[] = "Šířka:";
inline constexpr char InlineHeight[] = "Výška:";
inline constexpr char InlinePercent[] = "%";
inline constexpr char InlinePx[] = "px";
inline constexpr const char* InlineApply = DialogTexts::Aplikuj;
inline constexpr const char* InlineClose = DialogTexts::Storno;
inline constexpr const char* InlineFileTitle = DialogTexts::LinkFileTitle;
inline constexpr const char* InlineFileFilter = DialogTexts::LinkFileFilter;
} // namespace FrameTexts

namespace FormTexts {
inline constexpr char ButtonsCaption[] = "Formulářová tlačítka";
inline constexpr std::array<const char*, 3> Frames = {"CheckBox", "Tlačítko-vymazat (reset)",
                                                      "Tlačítko - odeslat (submit)"};
inline constexpr char Name[] = "Jméno";
inline constexpr char Position[] = "Umístění";
// The alignment lists: each entry with the value it sets.
struct Alignment
{
    const char* entry;
    const char* value;
};
inline constexpr std::array<Alignment, 3> Alignments = {{
    {"Vlevo", "left"},
    {"Vpravo", "Right"},
    {"Střed", "Center"},
}};
inline constexpr const char* ButtonsApply = DialogTexts::Aplikuj;
inline constexpr const char* ButtonsClose = DialogTexts::Zavrit;

inline constexpr char TextAreaCaption[] = "Formulář-textové pole";
inline constexpr char TextAreaName[] = "Jméno:";
inline constexpr char TextAreaColumns[] = "Znaků v řádku:";
inline constexpr char TextAreaRows[] = "Řádků:";
inline constexpr const char* TextAreaApply = DialogTexts::Aplikovat;
inline constexpr const char* TextAreaClose = DialogTexts::Zavrit;
} // namespace FormTexts

} // namespace Tagomat
