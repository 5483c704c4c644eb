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
constexpr int MaxColour = 0xFFFFFF;
constexpr int MaxTabWidth = 256;

const QString& nasted()
{
    static const QString section = QString::fromLatin1(Settings::Section::Nasted);
    return section;
}

const QString& barvy()
{
    static const QString section = QString::fromLatin1(Settings::Section::Barvy);
    return section;
}

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Typed values of sections "Nasted" and "Barvy" from one snapshot of the store.
class EditorValues
{
public:
    explicit EditorValues(SettingsSnapshot snapshot) : m_snapshot(std::move(snapshot)) {}

    QString text(const char* name, const QString& def) const
    {
        return m_snapshot.value(nasted(), key(name), def);
    }

    bool boolean(const char* name, bool def) const
    {
        const QString text = m_snapshot.value(nasted(), key(name)).trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        return def;
    }

    int integer(const QString& section, const QString& name, int def, int min, int max) const
    {
        bool ok = false;
        const int value = m_snapshot.value(section, name).trimmed().toInt(&ok);
        return ok && value >= min && value <= max ? value : def;
    }

    int integer(const char* name, int def, int min = std::numeric_limits<int>::min(),
                int max = std::numeric_limits<int>::max()) const
    {
        return integer(nasted(), key(name), def, min, max);
    }

private:
    SettingsSnapshot m_snapshot;
};

// The entries of section "Nasted" that one write stores.
class NastedEntries
{
public:
    void text(const char* name, const QString& value)
    {
        m_entries.append({nasted(), key(name), value});
    }
    void boolean(const char* name, bool value) { text(name, boolText(value)); }
    void integer(const char* name, int value) { text(name, QString::number(value)); }

    QList<SettingsEntry>& entries() { return m_entries; }

private:
    QList<SettingsEntry> m_entries;
};

} // namespace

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
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(size, 'g', QLocale::FloatingPointShortest);
}

double parseFontSize(const QString& text, double fallback)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    double size = QLocale::system().toDouble(trimmed, &ok);
    if (!ok)
        size = QLocale::c().toDouble(trimmed, &ok);
    if (!ok) {
        // Written under a locale with a decimal comma and read under one with a dot.
        QString dotted = trimmed;
        dotted.replace(QLatin1Char(','), QLatin1Char('.'));
        size = QLocale::c().toDouble(dotted, &ok);
    }
    return ok && size > 0 && size <= MaxFontSize ? size : fallback;
}

EditorSettings readEditorSettings()
{
    using namespace NastedKey;
    EditorSettings s;
    const EditorSettings defaults;
    const EditorValues stored(SettingsStore::snapshot());

    for (ColourItem item : ColourOrder) {
        const int index = static_cast<int>(item);
        s.barvy[index] = stored.integer(barvy(), key(Settings::BarvyKeys[index]),
                                        DefaultColours[index], OwnColour, MaxColour);
    }

    s.selbounds = stored.boolean(selbounds, defaults.selbounds);
    s.leftmargin = stored.boolean(leftmargin, defaults.leftmargin);
    s.numbering = stored.boolean(numbering, defaults.numbering);
    s.lttips = stored.boolean(lttips, defaults.lttips);
    s.numberingstyle = stored.integer(numberingstyle, defaults.numberingstyle);
    s.numberingstart = stored.integer(numberingstart, defaults.numberingstart);
    s.jaksynt = stored.text(jaksynt, defaults.jaksynt);
    s.syntan = stored.boolean(syntan, defaults.syntan);

    s.font = stored.text(font, defaults.font);
    s.fontvel = parseFontSize(stored.text(fontvel, fontSizeText(10)), defaults.fontvel);
    s.fontkur = stored.boolean(fontkur, defaults.fontkur);
    s.fontuc = stored.boolean(fontuc, defaults.fontuc);

    s.horpos = stored.boolean(horpos, defaults.horpos);
    s.levpos = stored.boolean(levpos, defaults.levpos);
    s.horroz = stored.boolean(horroz, defaults.horroz);
    s.verroz = stored.boolean(verroz, defaults.verroz);
    s.limitundo = stored.integer(limitundo, defaults.limitundo, -1);
    s.dragdrop = stored.boolean(dragdrop, defaults.dragdrop);
    s.selblok = stored.boolean(selblok, defaults.selblok);
    s.tabmizera = stored.boolean(tabmizera, defaults.tabmizera);
    s.mizeravel = stored.integer(mizeravel, defaults.mizeravel, 1, MaxTabWidth);
    s.autvolsyn = stored.integer(autvolsyn, defaults.autvolsyn);
    return s;
}

void writeEditorSettings(const EditorSettings& s)
{
    using namespace NastedKey;
    NastedEntries out;
    for (ColourItem item : ColourOrder) {
        const int index = static_cast<int>(item);
        out.entries().append(
            {barvy(), key(Settings::BarvyKeys[index]), QString::number(s.barvy[index])});
    }

    out.boolean(selbounds, s.selbounds);
    out.boolean(leftmargin, s.leftmargin);
    out.boolean(numbering, s.numbering);
    out.boolean(lttips, s.lttips);
    out.integer(numberingstyle, s.numberingstyle);
    out.integer(numberingstart, s.numberingstart);
    out.text(jaksynt, s.jaksynt);
    out.boolean(syntan, s.syntan);

    out.text(font, s.font);
    out.text(fontvel, fontSizeText(s.fontvel));
    out.boolean(fontkur, s.fontkur);
    out.boolean(fontuc, s.fontuc);

    out.boolean(horpos, s.horpos);
    out.boolean(levpos, s.levpos);
    out.boolean(horroz, s.horroz);
    out.boolean(verroz, s.verroz);
    out.integer(limitundo, s.limitundo);
    out.boolean(dragdrop, s.dragdrop);
    out.boolean(selblok, s.selblok);
    out.boolean(tabmizera, s.tabmizera);
    out.integer(mizeravel, s.mizeravel);
    out.integer(autvolsyn, s.autvolsyn);
    SettingsStore::write(out.entries());
}

} // namespace Tagomat
