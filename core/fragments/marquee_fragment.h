#pragma once

#include "core/fragments/dialog_texts.h"
#include "core/fragments/fragment.h"

#include <array>

#include <QString>

namespace Tagomat {

// The marquee dialog (frmMarque): a MARQUEE tag and its text before the selection,
// "</MARQUEE>" after it.

// Option frames; the enumerators follow the order of the option captions below.
enum class MarqueeDirection
{
    Left,  // "Doleva"
    Right, // "Doprava"
};
enum class MarqueeBehaviour
{
    Scroll,    // "Běhat"
    Slide,     // "Přijet"
    Alternate, // "Odrážet"
};
// Named after their captions; "Dolů" writes align="middle" and "Na střed" no alignment.
enum class MarqueeAlignment
{
    Up,     // "Nahoru"
    Down,   // "Dolů"
    Centre, // "Na střed"
};

struct MarqueeFields
{
    QString text;                                          // frame "Text"
    MarqueeDirection direction = MarqueeDirection::Left;   // frame "Směr"
    QString delay = QStringLiteral("90");                  // "Zpoždění"
    QString amount = QStringLiteral("6");                  // "Počet"
    MarqueeBehaviour behaviour = MarqueeBehaviour::Scroll; // frame "Chování"
    bool loop = true;                                      // "Smyčka"
    QString loopCount = QStringLiteral("2");               // count field, used while loop is off
    MarqueeAlignment alignment = MarqueeAlignment::Down;   // frame "Zarovnání k textu"
    QString background;                                    // hidden colour code "#RRGGBB" or ""
};

// <MARQUEE direction="Left|right" behavior="|slide|alternate" align="top|middle|"
// scrollamount="{amount}" scrolldelay="{delay}"[ loop="{n}"][ bgcolor="{code}"]>{text}
// With the defaults: <MARQUEE direction="Left" behavior="" align="middle"
// scrollamount="6" scrolldelay="90">
WrapFragment buildMarqueeTag(const MarqueeFields& fields);

namespace MarqueeTexts {
inline constexpr char Caption[] = "Parametry běžícího textu";

inline constexpr char TextFrame[] = "Text";

inline constexpr char DirectionFrame[] = "Směr";
inline constexpr std::array<const char*, 2> DirectionOptions = {"Doleva", "Doprava"};

inline constexpr char SpeedFrame[] = "Rychlost";
inline constexpr char DelayLabel[] = "Zpoždění";
inline constexpr char AmountLabel[] = "Počet";

inline constexpr char BehaviourFrame[] = "Chování";
inline constexpr std::array<const char*, 3> BehaviourOptions = {"Běhat", "Přijet", "Odrážet"};

// Ticking "Smyčka" disables the count field, clearing it enables the field.
inline constexpr char RepeatFrame[] = "Opakování";
inline constexpr char Loop[] = "Smyčka";
inline constexpr char LoopCountAfter[] = "x";

inline constexpr char AlignmentFrame[] = "Zarovnání k textu";
inline constexpr std::array<const char*, 3> AlignmentOptions = {"Nahoru", "Dolů", "Na střed"};

// A click on the colour label opens the colour chooser; the label starts white.
inline constexpr char BackgroundFrame[] = "Pozadí";
inline constexpr char ColourLabel[] = "TEXT";

// No help button.
inline constexpr const char* Apply = DialogTexts::Aplikuj;
inline constexpr const char* Close = DialogTexts::Storno;
} // namespace MarqueeTexts

} // namespace Tagomat
