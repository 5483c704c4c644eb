/*
 * Converts between a snapshot of settings section "nastaveni" and typed structs. StoredValues
 * reads texts, and Entries collects the entries of one write, where std::nullopt marks an absent
 * value. ProgramSettings derives from ExplorerState and TipCounter: it reads their parts first and
 * puts their entries ahead of its own. Values that fail to parse fall back to defaults or stay
 * unset, so a stored text never produces an out-of-range number.
 */
#include "core/settings/program_settings.h"

namespace Tagomat {

namespace {

constexpr int MaxColour = 0xFFFFFF;

// Values of flags as they are stored.
constexpr char VisualOn[] = "a";
constexpr char VisualOff[] = "n";
constexpr char NoWarning[] = "Neuka";
constexpr char Warning[] = "Uka";

const std::array<const char*, VisualOptionCount> VisualOptionKeys = {
    Settings::Key::Nve1, Settings::Key::Nve2, Settings::Key::Nve3, Settings::Key::Nve4,
    Settings::Key::Nve5};

std::optional<int> number(const QString& text)
{
    bool ok = false;
    // The text is trimmed, so " 12 " gives 12, while "abc" or an empty text gives std::nullopt.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> colour(const QString& text)
{
    const std::optional<int> value = number(text);
    // Example: "16777216" is above MaxColour and gives std::nullopt, as does "-1".
    return value && *value >= 0 && *value <= MaxColour ? value : std::nullopt;
}

// Typed values of section "nastaveni" from a snapshot of the store.
class StoredValues
{
public:
    explicit StoredValues(const SettingsSnapshot& snapshot) : m_snapshot(snapshot) {}

    QString text(const char* key, const QString& def = {}) const
    {
        return m_snapshot.value(QString::fromLatin1(Settings::Section::Nastaveni),
                                QString::fromLatin1(key), def);
    }

    bool isNot(const char* key, const char* value) const
    {
        // A missing key gives an empty text, which differs from the value, so an absent key counts
        // as true.
        return text(key) != QLatin1String(value);
    }

private:
    // Holds a reference, so a StoredValues must not outlive the snapshot it was built from.
    const SettingsSnapshot& m_snapshot;
};

// The entries of section "nastaveni" that one write stores.
class Entries
{
public:
    void text(const char* key, std::optional<QString> value)
    {
        m_entries.append({QString::fromLatin1(Settings::Section::Nastaveni),
                          QString::fromLatin1(key), std::move(value)});
    }
    void number(const char* key, std::optional<int> value)
    {
        // An absent number stays absent instead of being written as a text.
        text(key, value ? std::optional<QString>(QString::number(*value)) : std::nullopt);
    }
    void choice(const char* key, bool first, const char* firstText, const char* secondText)
    {
        text(key, QString::fromLatin1(first ? firstText : secondText));
    }

    QList<SettingsEntry>& entries() { return m_entries; }

private:
    QList<SettingsEntry> m_entries;
};

} // namespace

ExplorerState ExplorerState::read(const SettingsSnapshot& snapshot)
{
    const StoredValues stored(snapshot);
    ExplorerState s;
    // Only the exact stored value Schovat hides a panel; anything else, including no key, shows
    // it.
    s.explorerShown = stored.isNot(Settings::Key::levy, Settings::Value::Schovat);
    s.rightPanelShown = stored.isNot(Settings::Key::pravy, Settings::Value::Schovat);
    return s;
}

QList<SettingsEntry> ExplorerState::entries() const
{
    using Settings::Value::Nechat;
    using Settings::Value::Schovat;
    Entries out;
    out.choice(Settings::Key::levy, explorerShown, Nechat, Schovat);
    out.choice(Settings::Key::pravy, rightPanelShown, Nechat, Schovat);
    return out.entries();
}

TipCounter TipCounter::read(const SettingsSnapshot& snapshot)
{
    const StoredValues stored(snapshot);
    TipCounter s;
    // A missing key shows the tip; a stored text that is no number is kept as none, so that
    // the start-up can report it.
    const std::optional<int> tip = number(stored.text(Settings::Key::Tip, QStringLiteral("1")));
    // Example: "0" gives false, "5" gives true and "x" gives std::nullopt.
    s.showTip = tip ? std::optional<bool>(*tip != 0) : std::nullopt;
    // A missing or non-numeric TipX keeps the default of a fresh TipCounter.
    s.lastTip = number(stored.text(Settings::Key::TipX)).value_or(TipCounter{}.lastTip);
    return s;
}

QList<SettingsEntry> TipCounter::entries() const
{
    Entries out;
    // true is stored as 1 and false as 0; an unset flag writes no value.
    out.number(Settings::Key::Tip, showTip ? std::optional<int>(*showTip ? 1 : 0) : std::nullopt);
    out.number(Settings::Key::TipX, lastTip);
    return out.entries();
}

ProgramSettings ProgramSettings::read(const SettingsSnapshot& snapshot)
{
    using namespace Settings::Key;
    const StoredValues stored(snapshot);
    ProgramSettings s;
    const ProgramSettings defaults;

    // Assigning through base references fills only the ExplorerState and TipCounter parts of s.
    static_cast<ExplorerState&>(s) = ExplorerState::read(snapshot);
    static_cast<TipCounter&>(s) = TipCounter::read(snapshot);
    s.backgroundPicture = stored.text(obrplo);
    // An invalid background colour stays unset, while an invalid change-mark colour falls back to
    // the default.
    s.backgroundColour = colour(stored.text(barplo));
    s.changeMarkColour = colour(stored.text(baredi)).value_or(defaults.changeMarkColour);
    s.workingFolder = stored.text(adrtemp);

    s.characterSet = number(stored.text(ZnSada)).value_or(defaults.characterSet);
    for (int i = 0; i < VisualOptionCount; ++i) {
        const QString value = stored.text(VisualOptionKeys[i]);
        // Values other than VisualOn and VisualOff leave that option at its default.
        if (value == QLatin1String(VisualOn) || value == QLatin1String(VisualOff))
            s.visualOptions[i] = value == QLatin1String(VisualOn);
    }

    // Only the exact stored text Neuka turns the warning off.
    s.previewWarning = stored.isNot(Guru, NoWarning);
    s.serverFolder = stored.text(server);
    s.serverAddress = stored.text(JakLocal);
    s.pathMode = stored.text(RelCestAn);
    s.ownPrefix = stored.text(RelCest);
    s.firstBrowser = stored.text(nsc);
    s.secondBrowser = stored.text(msie);
    s.graphicsEditor = stored.text(gredi);
    return s;
}

QList<SettingsEntry> ProgramSettings::entries() const
{
    using namespace Settings::Key;
    Entries out;
    // Base entries come first, in the same order their entries() give.
    out.entries() << ExplorerState::entries() << TipCounter::entries();
    out.text(obrplo, backgroundPicture);
    out.number(barplo, backgroundColour);
    out.number(baredi, changeMarkColour);
    out.text(adrtemp, workingFolder);
    out.number(ZnSada, characterSet);
    for (int i = 0; i < VisualOptionCount; ++i) {
        const std::optional<bool>& option = visualOptions[i];
        out.text(VisualOptionKeys[i],
                 option
                     ? std::optional<QString>(QString::fromLatin1(*option ? VisualOn : VisualOff))
                     : std::nullopt);
    }
    out.choice(Guru, previewWarning, Warning, NoWarning);
    out.text(server, serverFolder);
    out.text(JakLocal, serverAddress);
    out.text(RelCestAn, pathMode);
    out.text(RelCest, ownPrefix);
    out.text(nsc, firstBrowser);
    out.text(msie, secondBrowser);
    out.text(gredi, graphicsEditor);
    return out.entries();
}

} // namespace Tagomat
