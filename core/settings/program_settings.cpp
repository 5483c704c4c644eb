#include "core/settings/program_settings.h"

#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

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
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> colour(const QString& text)
{
    const std::optional<int> value = number(text);
    return value && *value >= 0 && *value <= MaxColour ? value : std::nullopt;
}

// Typed values of section "nastaveni" from one snapshot of the store.
class StoredValues
{
public:
    StoredValues() : m_snapshot(SettingsStore::snapshot()) {}

    QString text(const char* key, const QString& def = {}) const
    {
        return m_snapshot.value(QString::fromLatin1(Settings::Section::Nastaveni),
                                QString::fromLatin1(key), def);
    }

    bool isNot(const char* key, const char* value) const
    {
        return text(key) != QLatin1String(value);
    }

private:
    SettingsSnapshot m_snapshot;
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
        text(key, value ? std::optional<QString>(QString::number(*value)) : std::nullopt);
    }
    void choice(const char* key, bool first, const char* firstText, const char* secondText)
    {
        text(key, QString::fromLatin1(first ? firstText : secondText));
    }

    const QList<SettingsEntry>& entries() const { return m_entries; }

private:
    QList<SettingsEntry> m_entries;
};

} // namespace

ProgramSettings readProgramSettings()
{
    using namespace Settings::Key;
    const StoredValues stored;
    ProgramSettings s;
    const ProgramSettings defaults;

    s.explorerShown = stored.isNot(levy, Settings::Value::Schovat);
    s.rightPanelShown = stored.isNot(pravy, Settings::Value::Schovat);
    s.backgroundPicture = stored.text(obrplo);
    s.backgroundColour = colour(stored.text(barplo));
    s.changeMarkColour = colour(stored.text(baredi)).value_or(defaults.changeMarkColour);
    s.workingFolder = stored.text(adrtemp);

    // A missing key shows the tip; a stored text that is no number is kept as none, so that
    // the start-up can report it.
    const std::optional<int> tip = number(stored.text(Tip, QStringLiteral("1")));
    s.showTip = tip ? std::optional<bool>(*tip != 0) : std::nullopt;
    s.lastTip = number(stored.text(TipX)).value_or(defaults.lastTip);

    s.characterSet = number(stored.text(ZnSada)).value_or(defaults.characterSet);
    for (int i = 0; i < VisualOptionCount; ++i) {
        const QString value = stored.text(VisualOptionKeys[i]);
        if (value == QLatin1String(VisualOn) || value == QLatin1String(VisualOff))
            s.visualOptions[i] = value == QLatin1String(VisualOn);
    }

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

void writeProgramSettings(const ProgramSettings& s)
{
    using namespace Settings::Key;
    using Settings::Value::Nechat;
    using Settings::Value::Schovat;
    Entries out;
    out.choice(levy, s.explorerShown, Nechat, Schovat);
    out.choice(pravy, s.rightPanelShown, Nechat, Schovat);
    out.text(obrplo, s.backgroundPicture);
    out.number(barplo, s.backgroundColour);
    out.number(baredi, s.changeMarkColour);
    out.text(adrtemp, s.workingFolder);
    out.number(Tip, s.showTip ? std::optional<int>(*s.showTip ? 1 : 0) : std::nullopt);
    out.number(TipX, s.lastTip);
    out.number(ZnSada, s.characterSet);
    for (int i = 0; i < VisualOptionCount; ++i) {
        const std::optional<bool>& option = s.visualOptions[i];
        out.text(VisualOptionKeys[i],
                 option
                     ? std::optional<QString>(QString::fromLatin1(*option ? VisualOn : VisualOff))
                     : std::nullopt);
    }
    out.choice(Guru, s.previewWarning, Warning, NoWarning);
    out.text(server, s.serverFolder);
    out.text(JakLocal, s.serverAddress);
    out.text(RelCestAn, s.pathMode);
    out.text(RelCest, s.ownPrefix);
    out.text(nsc, s.firstBrowser);
    out.text(msie, s.secondBrowser);
    out.text(gredi, s.graphicsEditor);
    SettingsStore::write(out.entries());
}

} // namespace Tagomat
