#include "core/syntax/editor_settings.h"

#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <limits>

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

bool readBool(const char* name, bool def)
{
    const QString text = SettingsStore::read(nasted(), key(name), def).trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return def;
}

int readInt(const QString& section, const QString& name, int def, int min, int max)
{
    bool ok = false;
    const int value = SettingsStore::read(section, name, def).trimmed().toInt(&ok);
    return ok && value >= min && value <= max ? value : def;
}

int readInt(const char* name, int def, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max())
{
    return readInt(nasted(), key(name), def, min, max);
}

void writeBool(const char* name, bool value)
{
    SettingsStore::write(nasted(), key(name), boolText(value));
}

void writeInt(const char* name, int value)
{
    SettingsStore::write(nasted(), key(name), QString::number(value));
}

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

    for (ColourItem item : ColourOrder) {
        const int index = static_cast<int>(item);
        s.barvy[index] = readInt(barvy(), key(Settings::BarvyKeys[index]), DefaultColours[index],
                                 OwnColour, MaxColour);
    }

    s.selbounds = readBool(selbounds, defaults.selbounds);
    s.leftmargin = readBool(leftmargin, defaults.leftmargin);
    s.numbering = readBool(numbering, defaults.numbering);
    s.lttips = readBool(lttips, defaults.lttips);
    s.numberingstyle = readInt(numberingstyle, defaults.numberingstyle);
    s.numberingstart = readInt(numberingstart, defaults.numberingstart);
    s.jaksynt = SettingsStore::read(nasted(), key(jaksynt), defaults.jaksynt);
    s.syntan = readBool(syntan, defaults.syntan);

    s.font = SettingsStore::read(nasted(), key(font), defaults.font);
    s.fontvel = parseFontSize(SettingsStore::read(nasted(), key(fontvel), fontSizeText(10)),
                              defaults.fontvel);
    s.fontkur = readBool(fontkur, defaults.fontkur);
    s.fontuc = readBool(fontuc, defaults.fontuc);

    s.horpos = readBool(horpos, defaults.horpos);
    s.levpos = readBool(levpos, defaults.levpos);
    s.horroz = readBool(horroz, defaults.horroz);
    s.verroz = readBool(verroz, defaults.verroz);
    s.limitundo = readInt(limitundo, defaults.limitundo, -1);
    s.dragdrop = readBool(dragdrop, defaults.dragdrop);
    s.selblok = readBool(selblok, defaults.selblok);
    s.tabmizera = readBool(tabmizera, defaults.tabmizera);
    s.mizeravel = readInt(mizeravel, defaults.mizeravel, 1, MaxTabWidth);
    s.autvolsyn = readInt(autvolsyn, defaults.autvolsyn);
    return s;
}

void writeEditorSettings(const EditorSettings& s)
{
    using namespace NastedKey;
    for (ColourItem item : ColourOrder) {
        const int index = static_cast<int>(item);
        SettingsStore::write(barvy(), key(Settings::BarvyKeys[index]),
                             QString::number(s.barvy[index]));
    }

    writeBool(selbounds, s.selbounds);
    writeBool(leftmargin, s.leftmargin);
    writeBool(numbering, s.numbering);
    writeBool(lttips, s.lttips);
    writeInt(numberingstyle, s.numberingstyle);
    writeInt(numberingstart, s.numberingstart);
    SettingsStore::write(nasted(), key(jaksynt), s.jaksynt);
    writeBool(syntan, s.syntan);

    SettingsStore::write(nasted(), key(font), s.font);
    SettingsStore::write(nasted(), key(fontvel), fontSizeText(s.fontvel));
    writeBool(fontkur, s.fontkur);
    writeBool(fontuc, s.fontuc);

    writeBool(horpos, s.horpos);
    writeBool(levpos, s.levpos);
    writeBool(horroz, s.horroz);
    writeBool(verroz, s.verroz);
    writeInt(limitundo, s.limitundo);
    writeBool(dragdrop, s.dragdrop);
    writeBool(selblok, s.selblok);
    writeBool(tabmizera, s.tabmizera);
    writeInt(mizeravel, s.mizeravel);
    writeInt(autvolsyn, s.autvolsyn);
}

} // namespace Tagomat
