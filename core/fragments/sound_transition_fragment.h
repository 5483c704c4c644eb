#pragma once

#include "core/fragments/dialog_texts.h"
#include "core/fragments/fragment.h"

#include <array>

#include <QString>

namespace Tagomat {

// The background sound dialog (frmSound).
struct BackgroundSoundFields
{
    QString path;
    QString repeat = QStringLiteral("1"); // "Opakování:"
};

// <BGSOUND src="…" loop="…">, caret at its end.
InsertFragment buildBackgroundSound(const BackgroundSoundFields& fields);

// What the preview plays: a path containing ".wav" anywhere (letter case ignored) is a
// wave file; else one containing ".mid" a MIDI file; else nothing is played.
enum class SoundKind
{
    None,
    Wave,
    Midi,
};
SoundKind soundKind(const QString& path);

// The page transition dialog (frmPagEnt). The effect and the duration are written as
// typed, the duration followed by ".0".
InsertFragment buildTransitionTag(const QString& duration, const QString& effect);

// The two sample pages the dialog writes into the program's "src" folder: the one that
// says it is working, shown first, and the one carrying the transition.
inline constexpr char TransitionWorkingFile[] = "tmp_pex.htm";
inline constexpr char TransitionSampleFile[] = "tmp_pe1.htm";
QString transitionWorkingPage();
QString transitionSamplePage(const QString& duration, const QString& effect);

// The web engine shows pages without the transition the meta tag names: the sample view
// plays an equivalent animation on the sample page's body instead. The script runs in the
// view's own script world once the page has loaded. Effect 23 stands for a random one of
// the others, which the caller draws as randomEffect (0 to 22). An effect or a duration
// that is no number plays the dissolve for two seconds.
inline constexpr int RandomTransition = 23;
QString transitionSampleScript(const QString& duration, const QString& effect, int randomEffect);

namespace SoundTexts {
inline constexpr char Caption[] = "Zvuk na pozadí";
inline constexpr char Path[] = "Soubor zvuku:";
inline constexpr char PathTip[] = "Soubory zvuku: mid,wav";
inline constexpr char Repeat[] = "Opakování:";
inline constexpr std::array<const char*, 9> RepeatEntries = {"1", "2", "3", "4", "5",
                                                             "6", "7", "8", "9"};
inline constexpr char PreviewTip[] = "Přehrát náhled";
inline constexpr char StopTip[] = "Stop/reset po přehrání";
inline constexpr char FileTitle[] = "Výběr zvuku na pozadí";
inline constexpr char FileFilter[] = "Wav soubory(*.wav)|*.wav|MIDI soubory(*.mid)|*.mid|";
inline constexpr const char* Apply = DialogTexts::Aplikovat;
inline constexpr const char* Close = DialogTexts::Storno;
inline constexpr char HelpSuffix[] = " Zvuk na pozadí";
inline constexpr char HelpText[] =
    "Vyberte si zvukový soubor (wav nebo mid) a zadejte počet opakování.Po vložení na "
    "stránku se při jejím načtení (zobrazení) začne přehrávat vybraný soubor ve smyčce dané "
    "počtem přehrání.Máte možnost náhledu (přehrání) souboru před vložením.Po přehrání "
    "náhledu vyresetujete okno tlačítkem 'stop'. ";
// Shown when a MIDI file is to be previewed and no synthesiser is found on the system.
inline constexpr char NoSynthesiser[] =
    "Soubor MIDI nelze přehrát: v systému není program, který by jej přehrál (např. "
    "fluidsynth nebo timidity).";
} // namespace SoundTexts

namespace TransitionTexts {
inline constexpr char Caption[] = "Efekt při přechodu stránky";
inline constexpr char Effect[] = "Efekt :";
inline constexpr char When[] = "při :";
inline constexpr std::array<const char*, 2> WhenEntries = {"Při nahrání", "Při opuštění"};
inline constexpr char Duration[] = "s dobou trvání :";
inline constexpr char Seconds[] = "sec.";
inline constexpr char Sample[] = "Vzorek";
inline constexpr char Test[] = "Test";
inline constexpr char Explanation[] =
    "Volba efektu při vstupu nebo odchodu ze stránky.Výsledný metatag vložte do hlavičky "
    "dokumentu.Efekt je funkční jen v prohlížeči MSIE.Poslední efekt (23) prolíná náhodně "
    "všechny efekty.";
inline constexpr const char* Apply = DialogTexts::Aplikuj;
inline constexpr const char* Close = DialogTexts::Storno;
inline constexpr char WorkingFault[] = "FPE_X";
inline constexpr char SampleFault[] = "FPE_01";
inline constexpr int EffectCount = 24;
inline constexpr int TimerPeriod = 2000;
} // namespace TransitionTexts

} // namespace Tagomat
