/*
 * Converts the source editor's settings between the typed EditorSettings and the text entries of
 * the settings store. Reading takes one snapshot and parses each value through EditorValues; a
 * value that is missing, does not parse or is out of range gives the key's default. Writing
 * gathers every entry in one list and hands it to the store in a single call. shownColour resolves
 * the colours used for drawing, and font sizes pass through fontSizeText and parseFontSize so that
 * they round-trip in the user's locale.
 */
#include "core/syntax/editor_settings.h"

#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <limits>
#include <utility>

#include <QLocale>

namespace Tagomat {

namespace {

// Font sizes above this are no font size the editor can show.
constexpr double MaxFontSize = 1000;
// Colour numbers are 24-bit, and OwnColour (-1) is the lower bound, so a stored colour outside
// -1..0xFFFFFF reads as its default.
constexpr int MaxColour = 0xFFFFFF;
constexpr int MaxTabWidth = 256;

// Built once, on the first call, and returned by reference, so reads and writes do not convert the
// section name again.
const QString& optionsSection()
{
    static const QString section = QString::fromLatin1(Settings::Section::EditorOptions);
    return section;
}

const QString& coloursSection()
{
    static const QString section = QString::fromLatin1(Settings::Section::EditorColours);
    return section;
}

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// Writes the exact spellings that EditorValues::boolean accepts, so a written flag reads back
// unchanged.
QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Typed values of sections "Nasted" and "Barvy" from one snapshot of the store.
class EditorValues
{
public:
    // Every value read through one EditorValues comes from the single snapshot taken here.
    explicit EditorValues(SettingsSnapshot snapshot) : m_snapshot(std::move(snapshot)) {}

    QString text(const char* name, const QString& def) const
    {
        return m_snapshot.value(optionsSection(), key(name), def);
    }

    bool boolean(const char* name, bool def) const
    {
        // The text is trimmed and compared without case, so " true " and "TRUE" both read as true;
        // any other text, the empty text included, gives the default.
        const QString text = m_snapshot.value(optionsSection(), key(name)).trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        return def;
    }

    int integer(const QString& section, const QString& name, int def, int min, int max) const
    {
        bool ok = false;
        // A value outside min..max is replaced by the default, not clamped: a stored tab width of
        // 300 reads as 4.
        const int value = m_snapshot.value(section, name).trimmed().toInt(&ok);
        return ok && value >= min && value <= max ? value : def;
    }

    int integer(const char* name, int def, int min = std::numeric_limits<int>::min(),
                int max = std::numeric_limits<int>::max()) const
    {
        return integer(optionsSection(), key(name), def, min, max);
    }

private:
    SettingsSnapshot m_snapshot;
};

// The entries of section "Nasted" that one write stores.
class OptionEntries
{
public:
    void text(const char* name, const QString& value)
    {
        m_entries.append({optionsSection(), key(name), value});
    }
    void boolean(const char* name, bool value) { text(name, boolText(value)); }
    void integer(const char* name, int value) { text(name, QString::number(value)); }

    QList<SettingsEntry>& entries() { return m_entries; }

private:
    QList<SettingsEntry> m_entries;
};

} // namespace

// Resolves in up to three steps. For TextBk, a stored -1 falls to DefaultColours, which is also
// -1, so the switch takes the default branch and resolves Window; a Window that is unset in both
// places gives 0xFFFFFF. The recursion ends because Window has its own case.
int shownColour(const std::array<int, ColourItemCount>& colours, ColourItem item)
{
    const auto index = static_cast<int>(item);
    int number = colours[index];
    if (number == OwnColour)
        number = DefaultColours[index];
    if (number != OwnColour)
        return number;
    switch (item) {
    case ColourItem::Window:
        return 0xFFFFFF;
    case ColourItem::Bookmark:
        return 0x800000; // dark blue
    case ColourItem::BookmarkBk:
        return 0xFFD8A0; // light blue
    case ColourItem::Divider:
        return 0xC0C0C0;
    case ColourItem::VDivider:
        return 0x606060;
    default:
        // The backgrounds of the word classes show the window.
        return shownColour(colours, ColourItem::Window);
    }
}

QString colourItemName(ColourItem item)
{
    // Indexed by the ColourItem value, so the names must stay in enum order, exactly
    // ColourItemCount of them.
    static const char* const names[ColourItemCount] = {
        "Pozadí okna",
        "Levý okraj",
        "Záložky",
        "Pozadí záložek",
        "Text",
        "Pozadí textu",
        "Čísla",
        "Pozadí čísel",
        "Klíčová slova",
        "Pozadí klíčových slov",
        "Operátory",
        "Pozadí operátorů",
        "Klíčová slova bloků",
        "Pozadí klíčových slov bloků",
        "Komentáře",
        "Pozadí komentářů",
        "Řetězce",
        "Pozadí řetězců",
        "Text značek",
        "Pozadí textu značek",
        "Entity značek",
        "Pozadí entit značek",
        "Názvy prvků značek",
        "Pozadí názvů prvků značek",
        "Názvy atributů značek",
        "Pozadí názvů atributů značek",
        "Čísla řádků",
        "Pozadí čísel řádků",
        "Vodorovné dělicí čáry",
        "Svislé dělicí čáry",
        "Zvýrazněný řádek",
    };
    return QString::fromUtf8(names[static_cast<int>(item)]);
}

QString fontSizeText(double size)
{
    QLocale locale = QLocale::system();
    // Omitting group separators keeps a size like 1000 as plain digits, and the shortest form
    // writes 10 as "10".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(size, 'g', QLocale::FloatingPointShortest);
}

double parseFontSize(const QString& text, double fallback)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // Tried in order: the system locale, then the C locale, then the C locale with commas turned
    // into dots. The first one that parses wins.
    double size = QLocale::system().toDouble(trimmed, &ok);
    if (!ok)
        size = QLocale::c().toDouble(trimmed, &ok);
    if (!ok) {
        // Written under a locale with a decimal comma and read under one with a dot.
        QString dotted = trimmed;
        dotted.replace(QLatin1Char(','), QLatin1Char('.'));
        size = QLocale::c().toDouble(dotted, &ok);
    }
    // A parsed size that is zero, negative or above 1000 is rejected, the same as text that does
    // not parse.
    return ok && size > 0 && size <= MaxFontSize ? size : fallback;
}

EditorSettings readEditorSettings()
{
    using namespace EditorKey;
    EditorSettings s;
    const EditorSettings defaults;
    const EditorValues stored(SettingsStore::snapshot());

    // Colours are read in ColourOrder but stored by their enum index, so each colour's key is
    // taken from EditorColourKeys at that same index.
    for (ColourItem item : ColourOrder) {
        const int index = static_cast<int>(item);
        s.colours[index] = stored.integer(coloursSection(), key(Settings::EditorColourKeys[index]),
                                          DefaultColours[index], OwnColour, MaxColour);
    }

    s.selectionBounds = stored.boolean(selbounds, defaults.selectionBounds);
    s.leftMargin = stored.boolean(leftmargin, defaults.leftMargin);
    s.lineNumbers = stored.boolean(numbering, defaults.lineNumbers);
    s.lineNumberTips = stored.boolean(lttips, defaults.lineNumberTips);
    s.lineNumberStyle = stored.integer(numberingstyle, defaults.lineNumberStyle);
    s.firstLineNumber = stored.integer(numberingstart, defaults.firstLineNumber);
    s.language = stored.text(jaksynt, defaults.language);
    s.syntaxColouring = stored.boolean(syntan, defaults.syntaxColouring);

    s.font = stored.text(font, defaults.font);
    // A missing key gives the locale text for 10, which parses back to 10; stored text that does
    // not parse gives defaults.fontSize.
    s.fontSize = parseFontSize(stored.text(fontvel, fontSizeText(10)), defaults.fontSize);
    s.italic = stored.boolean(fontkur, defaults.italic);
    s.bold = stored.boolean(fontuc, defaults.bold);

    s.horizontalScrollBar = stored.boolean(horpos, defaults.horizontalScrollBar);
    s.verticalScrollBar = stored.boolean(levpos, defaults.verticalScrollBar);
    s.horizontalSplit = stored.boolean(horroz, defaults.horizontalSplit);
    s.verticalSplit = stored.boolean(verroz, defaults.verticalSplit);
    // Only the lower bound -1 is set, so any undo limit of -1 or more is kept.
    s.undoLimit = stored.integer(limitundo, defaults.undoLimit, -1);
    s.dragAndDrop = stored.boolean(dragdrop, defaults.dragAndDrop);
    s.columnSelection = stored.boolean(selblok, defaults.columnSelection);
    s.tabsAsSpaces = stored.boolean(tabmizera, defaults.tabsAsSpaces);
    s.tabWidth = stored.integer(mizeravel, defaults.tabWidth, 1, MaxTabWidth);
    s.autoIndent = stored.integer(autvolsyn, defaults.autoIndent);
    return s;
}

void writeEditorSettings(const EditorSettings& s)
{
    using namespace EditorKey;
    OptionEntries out;
    // Colours go first, under their own section; they bypass OptionEntries, whose helpers write
    // only to the options section.
    for (ColourItem item : ColourOrder) {
        const int index = static_cast<int>(item);
        out.entries().append({coloursSection(), key(Settings::EditorColourKeys[index]),
                              QString::number(s.colours[index])});
    }

    out.boolean(selbounds, s.selectionBounds);
    out.boolean(leftmargin, s.leftMargin);
    out.boolean(numbering, s.lineNumbers);
    out.boolean(lttips, s.lineNumberTips);
    out.integer(numberingstyle, s.lineNumberStyle);
    out.integer(numberingstart, s.firstLineNumber);
    out.text(jaksynt, s.language);
    out.boolean(syntan, s.syntaxColouring);

    out.text(font, s.font);
    out.text(fontvel, fontSizeText(s.fontSize));
    out.boolean(fontkur, s.italic);
    out.boolean(fontuc, s.bold);

    out.boolean(horpos, s.horizontalScrollBar);
    out.boolean(levpos, s.verticalScrollBar);
    out.boolean(horroz, s.horizontalSplit);
    out.boolean(verroz, s.verticalSplit);
    out.integer(limitundo, s.undoLimit);
    out.boolean(dragdrop, s.dragAndDrop);
    out.boolean(selblok, s.columnSelection);
    out.boolean(tabmizera, s.tabsAsSpaces);
    out.integer(mizeravel, s.tabWidth);
    out.integer(autvolsyn, s.autoIndent);
    SettingsStore::write(out.entries());
}

} // namespace Tagomat
