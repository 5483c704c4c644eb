#pragma once

#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <array>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Tagomat {

// Size limits of the user's own short files: custom button code, a text file to insert,
// quick lists and tips.
inline constexpr qint64 MaxCustomCodeBytes = 16 * 1024 * 1024;
inline constexpr qint64 MaxQuickListBytes = 1024 * 1024;
inline constexpr qint64 MaxTipFileBytes = 1024 * 1024;

namespace QuickInsert {

inline constexpr int CustomButtonCount = 5;
inline constexpr int TemplateCount = 3;

// The file of custom button 1 to 5 (A to E) below the program folder: "src/hz/a.zt"…
QString customButtonFile(int button);
// The quick insertion list of a name: "Jedna" list 1, "Dva" list 2, anything else list 3,
// as a path below the program folder ("src/SeznTAg1.txt"…).
QString quickListFile(const QString& which);
// The entries of a quick list file's text: one per line, inserted unchanged; the reading
// stops at the first empty line.
QStringList quickListEntries(const QString& text);
// How far before the end of an inserted entry the caret stands: one more than the place
// (from 1) of the first ">", or 1 when there is none ("<b></b>": between the two tags).
int quickEntryCaretBack(const QString& entry);
// The name of a document opened from template 1 to 3 with the shared template counter:
// "Sablona1_1_tmp.htm".
QString templateDocumentName(int templateNumber, int counter);
// The text a file's bytes hold, in the encoding they are found in (UTF-8 or windows-1250).
QString decodeOwnText(const QByteArray& bytes);
// The same with its line breaks as LF alone, for a text box.
QString editableText(const QByteArray& bytes);
// A code written for a custom button: its lines ended by CR LF, followed by one CR LF, in
// UTF-8.
QByteArray encodeCustomCode(const QString& text);
// The lines of a tip file: every line counts, empty ones too; a closing line break ends
// the last line and makes none of its own.
QStringList tipLines(const QString& text);

inline constexpr char TipsFileName[] = "tipdne.txt";

} // namespace QuickInsert

// The descriptions (tool tips) of custom buttons A to E (section "Pamatovak", keys
// "TlacitkoA" to "TlacitkoE"); empty where none.
struct CustomButtonDescriptions
{
    static constexpr const char* Section = Settings::Section::Pamatovak;

    std::array<QString, QuickInsert::CustomButtonCount> texts;

    static CustomButtonDescriptions read(const SettingsSnapshot& stored);
    // An empty description removes its key.
    QList<SettingsEntry> entries() const;
    bool operator==(const CustomButtonDescriptions&) const = default;
};

// The tips of the day and the number of the one shown: loading shows the tip after the
// one shown last; running past the last tip says so and starts again from tip 1.
class TipSequence
{
public:
    static const QString EndMessage;

    // What an advance shows.
    struct Shown
    {
        enum Kind
        {
            Nothing, // no tips are loaded
            Tip,     // the text of a tip
            End      // past the last tip: the end message
        };
        Kind kind = Nothing;
        QString text;
    };

    // Takes the tips and the number of the tip shown last, then advances once.
    Shown load(const QStringList& tips, int lastShown);
    Shown advance();
    // The number of the tip shown (0 after the end message); stored when the window closes.
    int number() const { return m_number; }
    qsizetype count() const { return m_tips.size(); }

private:
    QStringList m_tips;
    int m_number = 0;
};

} // namespace Tagomat
