#include "editor/document_spelling.h"

#include "core/settings/settings_service.h"
#include "core/spelling/spelling_settings.h"
#include "editor/document_window.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"
#include "platform/messages.h"
#include "platform/source_editor.h"
#include "platform/spelling_marks.h"

#include <QAction>
#include <QWidget>

namespace Tagomat {

namespace {

SpellingLanguage languageOf(const SpellingSettings& settings)
{
    return settings.language == QLatin1String("en") ? SpellingLanguage::English
                                                    : SpellingLanguage::Czech;
}

} // namespace

const QString DocumentSpelling::Condition = QStringLiteral("spelling");

DocumentSpelling::DocumentSpelling(DocumentWindow* window, SpellingService* service)
    : QObject(window), m_window(window),
      m_service(service ? service : &SpellingService::instance()),
      m_marks(new SpellingMarks(window->editor(), m_service, this))
{
    const SpellingSettings settings = Settings::get<SpellingSettings>();
    m_marks->setFallbackLanguage(languageOf(settings));
    m_marks->setEnabled(settings.enabled && isAvailable());
    connect(&SettingsService::instance(), &SettingsService::changed, this,
            [this](const QString& section) {
                if (Settings::concerns<SpellingSettings>(section))
                    m_marks->setFallbackLanguage(languageOf(Settings::get<SpellingSettings>()));
            });
    if (ProgramHost* host = m_window->host()) {
        connect(&host->events(), &HostEvents::activeDocumentChanged, this,
                [this](DocumentWindow* active) {
                    if (active == m_window)
                        updateCommand();
                });
        updateCommand();
    }
}

DocumentSpelling::~DocumentSpelling() = default;

bool DocumentSpelling::isAvailable() const
{
    return m_service && m_service->isAvailable();
}

bool DocumentSpelling::isEnabled() const
{
    return m_marks->isEnabled();
}

void DocumentSpelling::setEnabled(bool enabled)
{
    m_marks->setEnabled(enabled && isAvailable());
    updateCommand();
}

void DocumentSpelling::updateCommand()
{
    ProgramHost* host = m_window->host();
    if (!host)
        return;
    const bool available = isAvailable();
    host->actions().setCondition(Condition, available);
    if (QAction* action = host->actions().action(CommandId::SettingsSpelling)) {
        action->setChecked(isEnabled());
        action->setToolTip(available ? action->text() : m_service->unavailableReason());
    }
}

QList<QAction*> DocumentSpelling::entriesAt(long position)
{
    for (const QPointer<QAction>& entry : std::as_const(m_entries))
        delete entry.data();
    m_entries.clear();
    const std::optional<SpellingMarks::Misspelling> found = m_marks->misspellingAt(position);
    if (!found || !m_service)
        return {};
    const SpellingMarks::Misspelling misspelling = *found;

    QList<QAction*> entries;
    auto entry = [&](const QString& text) {
        auto* action = new QAction(text, this);
        entries << action;
        m_entries << action;
        return action;
    };
    // The suggestions take the dictionary a moment: the menu shows at once and they come
    // into it in place of "Hledám návrhy…".
    QPointer<QAction> searching = entry(QStringLiteral("Hledám návrhy…"));
    searching->setEnabled(false);
    const bool writable = !m_window->editor()->isReadOnly();
    m_service->findSuggestions(
        m_marks->language(), misspelling.word, searching,
        [this, searching, misspelling, writable](const QStringList& suggestions) {
            if (!searching)
                return;
            if (suggestions.isEmpty()) {
                searching->setText(QStringLiteral("Žádné návrhy"));
                return;
            }
            const QList<QObject*> menus = searching->associatedObjects();
            for (const QString& suggestion : suggestions) {
                auto* action = new QAction(suggestion, this);
                m_entries << action;
                action->setEnabled(writable);
                connect(action, &QAction::triggered, this, [this, misspelling, suggestion] {
                    m_marks->replace(misspelling, suggestion);
                });
                for (QObject* object : menus) {
                    if (auto* widget = qobject_cast<QWidget*>(object))
                        widget->insertAction(searching, action);
                }
            }
            // Not deleted here: the search's watcher, a child of it, is what calls.
            searching->setVisible(false);
            searching->deleteLater();
        });
    entry(QString())->setSeparator(true);
    connect(entry(QStringLiteral("Přidat do slovníku")), &QAction::triggered, this,
            [this, word = misspelling.word] {
                QString cause;
                if (m_service && !m_service->addWord(word, &cause))
                    Messages::error(m_window,
                                    QStringLiteral("Slovo nelze uložit do slovníku %1: %2")
                                        .arg(m_service->userDictionaryPath(), cause));
            });
    connect(entry(QStringLiteral("Ignorovat")), &QAction::triggered, this,
            [this, word = misspelling.word] {
                if (m_service)
                    m_service->ignoreWord(word);
            });
    return entries;
}

bool DocumentSpelling::showMenu(const QPoint& globalPos)
{
    DocumentWindowHost* host = m_window->windowHost();
    if (!host || !isEnabled())
        return false;
    const QList<QAction*> entries = entriesAt(m_marks->rightPressPosition());
    if (entries.isEmpty())
        return false;
    host->showEditMenuWith(globalPos, entries);
    return true;
}

void registerSpelling()
{
    Command command;
    command.id = CommandId::SettingsSpelling;
    command.text = QStringLiteral("Kontrola pravopisu");
    command.objectName = QStringLiteral("mnuPravopis");
    command.needs = ActionRegistry::Document;
    command.conditions = {DocumentSpelling::Condition};
    command.checkable = true;
    command.groups = {GroupId::SettingsShown};
    command.run = [](ProgramHost* host) {
        DocumentWindow* document = host ? host->activeDocument() : nullptr;
        if (!document || !document->spelling())
            return;
        DocumentSpelling* spelling = document->spelling();
        spelling->setEnabled(!spelling->isEnabled());
        SpellingSettings settings = Settings::get<SpellingSettings>();
        settings.enabled = spelling->isEnabled();
        Settings::set(settings);
    };
    CommandList::add(std::move(command));

    // The language of pages that name none, one of two entries checked.
    struct Language
    {
        const QString& id;
        const char* text;
        const char* objectName;
        const char* code;
    };
    const Language languages[] = {
        {CommandId::SettingsSpellingCzech, "Jazyk pravopisu: čeština", "mnuPravopisCs", "cs"},
        {CommandId::SettingsSpellingEnglish, "Jazyk pravopisu: angličtina", "mnuPravopisEn", "en"},
    };
    for (const Language& language : languages) {
        Command entry;
        entry.id = language.id;
        entry.text = QString::fromUtf8(language.text);
        entry.toolTip = QStringLiteral("Jazyk kontroly pravopisu u stránek, které svůj jazyk "
                                       "neuvádějí (atribut lang)");
        entry.objectName = QString::fromLatin1(language.objectName);
        entry.needs = ActionRegistry::Always;
        entry.checkable = true;
        const QString code = QString::fromLatin1(language.code);
        entry.checked = [code] { return Settings::get<SpellingSettings>().language == code; };
        entry.groups = {GroupId::SettingsShown};
        entry.run = [code](ProgramHost* host) {
            SpellingSettings settings = Settings::get<SpellingSettings>();
            settings.language = code;
            Settings::set(settings);
            if (!host)
                return;
            for (const QString& id :
                 {CommandId::SettingsSpellingCzech, CommandId::SettingsSpellingEnglish})
                if (QAction* action = host->actions().action(id))
                    action->setChecked(CommandList::find(id) && CommandList::find(id)->checked &&
                                       CommandList::find(id)->checked());
        };
        CommandList::add(std::move(entry));
    }
}

} // namespace Tagomat
