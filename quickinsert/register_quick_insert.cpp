#include "quickinsert/register_quick_insert.h"

#include "core/documents/documents_service.h"
#include "core/documents/template_paths.h"
#include "core/files/bounded_read.h"
#include "core/quickinsert/quick_insert.h"
#include "core/settings/program_folder.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_service.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"
#include "host/tag_windows.h"
#include "platform/messages.h"
#include "quickinsert/quick_insert_windows.h"

#include <QListWidget>
#include <QPointer>

namespace Tagomat {

namespace {

using Need = ActionRegistry::Need;

QWidget* ownerOf(ProgramHost* host, const WindowRequest& request)
{
    return host && request.opening != WindowOpening::ModelessUnowned ? host->hostWindow() : nullptr;
}

// The entries of the custom buttons' menu: their descriptions as tool tips.
void addCustomButtons()
{
    const CustomButtonDescriptions descriptions = Settings::get<CustomButtonDescriptions>();
    for (int i = 1; i <= QuickInsert::CustomButtonCount; ++i) {
        Command c;
        c.id = CommandId::customButton(i);
        c.text = QStringLiteral("Vlastní ") + QChar(u'A' + i - 1);
        c.toolTip = descriptions.texts[i - 1];
        c.needs = Need::SourceView;
        c.groups = {GroupId::Custom};
        c.objectName = QStringLiteral("a%1").arg(i + 1);
        c.run = [i](ProgramHost* host) {
            insertFileContent(host, ProgramFolder::path() + QLatin1Char('/') +
                                        QuickInsert::customButtonFile(i));
        };
        CommandList::add(c);
    }
}

// The template entries: the stored path as the tool tip.
void addTemplates()
{
    const TemplatePaths paths = Settings::get<TemplatePaths>();
    for (int i = 1; i <= QuickInsert::TemplateCount; ++i) {
        Command c;
        c.id = CommandId::openTemplate(i);
        c.text = QStringLiteral("Šablona ") + QChar(u'A' + i - 1);
        c.toolTip = paths.paths[i - 1];
        c.needs = Need::Always;
        c.groups = {GroupId::Templates};
        c.objectName = QStringLiteral("b%1").arg(i + 1);
        c.run = [i](ProgramHost* host) { openTemplate(host, i); };
        CommandList::add(c);
    }
}

} // namespace

void insertFileContent(ProgramHost* host, const QString& path)
{
    if (!host || !host->canWriteToDocument())
        return;
    const OwnFileRead read = readOwnFile(path, MaxCustomCodeBytes);
    if (!read.ok()) {
        Messages::error(host->hostWindow(), QStringLiteral("FVIS_01"));
        return;
    }
    host->insertText(QuickInsert::decodeOwnText(read.bytes), 0);
}

void openTemplate(ProgramHost* host, int templateNumber)
{
    if (!host)
        return;
    const QString path = Settings::get<TemplatePaths>().paths[templateNumber - 1];
    if (path.isEmpty())
        return;
    const QString name = QuickInsert::templateDocumentName(
        templateNumber, host->documentsService().nextTemplateNumber());
    const OwnFileRead read = readOwnFile(path, MaxCustomCodeBytes);
    if (!read.ok()) {
        // The new window stays, empty and without a working copy.
        host->newNamedDocument(name, QString(), false);
        Messages::error(host->hostWindow(), QStringLiteral("FVIS_SAB"));
        return;
    }
    host->newNamedDocument(name, QuickInsert::decodeOwnText(read.bytes), true);
}

void registerQuickInsert()
{
    Command c;
    c.id = CommandId::CustomAssign;
    c.text = QStringLiteral("Přiřadit kód k tl.");
    c.needs = Need::Always;
    c.groups = {GroupId::Custom};
    c.objectName = QStringLiteral("a1");
    c.window = [](ProgramHost* host, const WindowRequest& request) {
        CommandList::showDialog(new CustomButtonsDialog(ownerOf(host, request)), request.opening);
    };
    CommandList::add(c);
    addCustomButtons();

    c = Command();
    c.id = CommandId::TemplatesAssign;
    c.text = QStringLiteral("Přiřadit šablony");
    c.needs = Need::Always;
    c.groups = {GroupId::Templates};
    c.objectName = QStringLiteral("b1");
    c.window = [](ProgramHost* host, const WindowRequest& request) {
        CommandList::showDialog(new TemplatesDialog(ownerOf(host, request)), request.opening);
    };
    CommandList::add(c);
    addTemplates();

    // The entries follow their stored descriptions and paths at once.
    static QMetaObject::Connection followSettings;
    QObject::disconnect(followSettings);
    followSettings = QObject::connect(&SettingsService::instance(), &SettingsService::changed,
                                      [](const QString& section) {
                                          if (Settings::concerns<CustomButtonDescriptions>(section))
                                              addCustomButtons();
                                          if (Settings::concerns<TemplatePaths>(section))
                                              addTemplates();
                                      });

    // The quick insertion lists: one window, to which every list asked for is appended.
    for (const QString& which :
         {QStringLiteral("Jedna"), QStringLiteral("Dva"), QStringLiteral("Tri")}) {
        c = Command();
        c.id = CommandId::quickList(which);
        c.text = QStringLiteral("Rychlé vkládání");
        c.needs = Need::Always;
        c.opening = WindowOpening::ModelessOwned;
        c.window = [which](ProgramHost* host, const WindowRequest& request) {
            static QPointer<QuickListWindow> window;
            // A window closed is gone: the next list starts a window of its own.
            if (!window || !window->isVisible()) {
                window = new QuickListWindow(host, ownerOf(host, request));
                window->setAttribute(Qt::WA_DeleteOnClose);
            }
            window->show();
            window->raise();
            // The list takes the keys: the arrows choose, Enter inserts.
            window->activateWindow();
            window->list()->setFocus();
            window->choose(which);
        };
        CommandList::add(c);
    }

    TagWindows::registerOpener(TagWindow::TextFromFile, [](ProgramHost* host,
                                                           const WindowRequest& request) {
        CommandList::showDialog(new TextFileDialog(host, ownerOf(host, request)), request.opening);
    });

    // The tip of the day, unless switched off.
    c = Command();
    c.id = CommandId::TipOfTheDay;
    c.text = QStringLiteral("Tip dne");
    c.needs = Need::Always;
    c.opening = WindowOpening::ModelessOwned;
    c.window = [](ProgramHost* host, const WindowRequest& request) {
        if (!Settings::get<TipCounter>().showTip.value_or(true))
            return;
        CommandList::showDialog(new TipWindow(ownerOf(host, request)), request.opening);
    };
    CommandList::add(c);
}

} // namespace Tagomat
