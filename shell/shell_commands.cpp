#include "shell/shell_commands.h"

#include "editor/document_window.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"
#include "platform/source_editor.h"
#include "shell/help_viewer.h"
#include "shell/splash_window.h"

#include <QPointer>

namespace Tagomat {

namespace {

using Need = ActionRegistry::Need;

Command entry(const QString& id, const QString& text, int needs, QStringList groups)
{
    Command c;
    c.id = id;
    c.text = text;
    c.needs = needs;
    c.groups = std::move(groups);
    return c;
}

// The owner of a window a command opens: the main window, or none when it is opened
// without owner.
QWidget* ownerFor(ProgramHost* host, WindowOpening opening)
{
    return host && opening != WindowOpening::ModelessUnowned ? host->hostWindow() : nullptr;
}

void openHelp(ProgramHost* host, const WindowRequest& request)
{
    // One help window: asked again, it shows its start page.
    static QPointer<HelpViewer> viewer;
    if (!viewer) {
        viewer = new HelpViewer(ownerFor(host, request.opening));
        viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    viewer->openStartPage();
    viewer->show();
    viewer->raise();
}

void openAbout(ProgramHost* host, const WindowRequest& request)
{
    CommandList::showDialog(new SplashWindow(true, ownerFor(host, request.opening)),
                            request.opening);
}

// The find and replace windows of the active document's source editor.
Command::WindowOpener findWindow(bool replace)
{
    return [replace](ProgramHost* host, const WindowRequest&) {
        DocumentWindow* doc = host ? host->activeDocument() : nullptr;
        if (!doc)
            return;
        if (replace)
            doc->editor()->showReplaceDialog();
        else
            doc->editor()->showFindDialog();
    };
}

// An operation on the active document's source editor.
Command::Operation onEditor(void (*run)(SourceEditor*))
{
    return [run](ProgramHost* host) {
        if (DocumentWindow* doc = host ? host->activeDocument() : nullptr)
            run(doc->editor());
    };
}

} // namespace

void registerShellCommands()
{
    // "Soubor" and the tool bar: opening from an FTP server.
    Command c = entry(CommandId::FileOpenFromFtp, QStringLiteral("Otevřít z FTP"), Need::Unlocked,
                      {GroupId::FileRemote, GroupId::ToolbarRemote});
    c.objectName = QStringLiteral("mnuOtevritFtp");
    c.icon = QStringLiteral("ftpopen");
    c.iconLabel = QStringLiteral("FTP");
    c.toolTip = QStringLiteral("Otevřít přes FTP");
    CommandList::add(c);

    // The drop-down menus of custom buttons and templates; the buttons and templates
    // write into the active document's source.
    c = entry(CommandId::CustomAssign, QStringLiteral("Přiřadit kód k tl."), Need::Always,
              {GroupId::Custom});
    c.objectName = QStringLiteral("a1");
    CommandList::add(c);
    for (int i = 1; i <= 5; ++i) {
        c = entry(CommandId::customButton(i), QStringLiteral("Vlastní ") + QChar(u'A' + i - 1),
                  Need::SourceView, {GroupId::Custom});
        c.objectName = QStringLiteral("a%1").arg(i + 1);
        CommandList::add(c);
    }
    c = entry(CommandId::TemplatesAssign, QStringLiteral("Přiřadit šablony"), Need::Always,
              {GroupId::Templates});
    c.objectName = QStringLiteral("b1");
    CommandList::add(c);
    for (int i = 1; i <= 3; ++i) {
        c = entry(CommandId::openTemplate(i), QStringLiteral("Šablona ") + QChar(u'A' + i - 1),
                  Need::SourceView, {GroupId::Templates});
        c.objectName = QStringLiteral("b%1").arg(i + 1);
        CommandList::add(c);
    }

    // Finding and replacing in the active document.
    c = entry(CommandId::EditFind, QStringLiteral("Hledej"), Need::SourceView,
              {GroupId::ToolbarFind});
    c.icon = QStringLiteral("find");
    c.iconLabel = QStringLiteral("H");
    c.window = findWindow(false);
    c.opening = WindowOpening::ModelessOwned;
    CommandList::add(c);
    c = entry(CommandId::EditFindNext, QStringLiteral("Hledej další"), Need::SourceView,
              {GroupId::ToolbarFind});
    c.icon = QStringLiteral("findnext");
    c.iconLabel = QStringLiteral("H>");
    c.run = onEditor([](SourceEditor* e) { e->findNext(); });
    CommandList::add(c);
    c = entry(CommandId::EditFindPrevious, QStringLiteral("Hledej předchozí"), Need::SourceView,
              {GroupId::ToolbarFind});
    c.icon = QStringLiteral("findprev");
    c.iconLabel = QStringLiteral("<H");
    c.run = onEditor([](SourceEditor* e) { e->findPrevious(); });
    CommandList::add(c);
    c = entry(CommandId::EditReplace, QStringLiteral("Nahrazování v textu"), Need::SourceView,
              {GroupId::ToolbarFind});
    c.icon = QStringLiteral("replace");
    c.iconLabel = QStringLiteral("N>");
    c.window = findWindow(true);
    c.opening = WindowOpening::ModelessOwned;
    CommandList::add(c);

    // "Nástroje".
    CommandList::add(entry(CommandId::ToolsFtpClient, QStringLiteral("FTP klient"), Need::Always,
                           {GroupId::Tools}));
    CommandList::add(entry(CommandId::ToolsCssEditor, QStringLiteral("Editor css"), Need::Always,
                           {GroupId::Tools}));
    // Reading the classes is the CSS tools' operation; F12 and the tag tool bar's button
    // run this command through the document window's request.
    CommandList::add(entry(CommandId::ToolsCssClasses, QStringLiteral("Načíst class z dokum."),
                           Need::Always, {GroupId::Tools}));
    CommandList::add(
        entry(CommandId::ToolsRobot, QStringLiteral("Robot"), Need::Always, {GroupId::Tools}));
    CommandList::add(entry(CommandId::ToolsNewProject, QStringLiteral("Nový projekt"), Need::Always,
                           {GroupId::Tools}));

    // "Nastavení": the program settings window.
    CommandList::add(entry(CommandId::SettingsProgram, QStringLiteral("Nastavení programu"),
                           Need::Always, {GroupId::Settings}));

    // "Nápověda".
    c = entry(CommandId::HelpContents, QStringLiteral("Nápověda"), Need::Always, {GroupId::Help});
    c.keys = QKeySequence(Qt::Key_F1);
    c.window = openHelp;
    c.opening = WindowOpening::ModelessOwned;
    CommandList::add(c);
    c = entry(CommandId::HelpAbout, QStringLiteral("O programu"), Need::Always, {GroupId::Help});
    c.window = openAbout;
    CommandList::add(c);
}

} // namespace Tagomat
