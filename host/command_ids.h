#pragma once

#include "core/tags/tag_action.h"

#include <QString>

// The ids of the program's commands, menus and groups: every folder names a command by
// one of these constants, never by a literal of its own.
namespace Tagomat::CommandId {

// Files.
inline const QString FileNew = QStringLiteral("file.new");
inline const QString FileOpen = QStringLiteral("file.open");
inline const QString FileOpenFromFtp = QStringLiteral("file.openFromFtp");
inline const QString FileSave = QStringLiteral("file.save");
inline const QString FileSaveAs = QStringLiteral("file.saveAs");
inline const QString FileClose = QStringLiteral("file.close");
inline const QString FileExit = QStringLiteral("file.exit");

// Custom buttons (1 to 5) and templates (1 to 3).
inline const QString CustomAssign = QStringLiteral("custom.assign");
inline QString customButton(int i)
{
    return QStringLiteral("custom.%1").arg(i);
}
inline const QString TemplatesAssign = QStringLiteral("templates.assign");
inline QString openTemplate(int i)
{
    return QStringLiteral("templates.%1").arg(i);
}

// The quick insertion lists 1 to 3 by the names the document windows ask for them:
// "Jedna", "Dva", any other name list 3.
inline QString quickList(const QString& which)
{
    return QStringLiteral("quicklist.%1")
        .arg(which == QLatin1String("Jedna") ? 1
             : which == QLatin1String("Dva") ? 2
                                             : 3);
}

// Editing the active document's source: the tool bar's commands (the editor's hot keys
// run the same ids) and the entries of the edit menu.
inline const QString EditCopy = QStringLiteral("edit.copy");
inline const QString EditCut = QStringLiteral("edit.cut");
inline const QString EditPaste = QStringLiteral("edit.paste");
inline const QString EditDelete = QStringLiteral("edit.delete");
inline const QString EditUndo = QStringLiteral("edit.undo");
inline const QString EditRedo = QStringLiteral("edit.redo");
inline const QString EditFind = QStringLiteral("edit.find");
inline const QString EditFindNext = QStringLiteral("edit.findNext");
inline const QString EditFindPrevious = QStringLiteral("edit.findPrevious");
inline const QString EditReplace = QStringLiteral("edit.replace");
inline const QString EditGoToLine = QStringLiteral("edit.goToLine");
inline const QString EditMenuFind = QStringLiteral("edit.menu.find");
inline const QString EditMenuCut = QStringLiteral("edit.menu.cut");
inline const QString EditMenuCopy = QStringLiteral("edit.menu.copy");
inline const QString EditMenuPaste = QStringLiteral("edit.menu.paste");
inline const QString EditMenuDelete = QStringLiteral("edit.menu.delete");
inline const QString EditMenuUndo = QStringLiteral("edit.menu.undo");
inline const QString EditMenuRedo = QStringLiteral("edit.menu.redo");
inline const QString EditQuickTags = QStringLiteral("edit.quickTags");

// Views.
inline const QString ViewBrowser = QStringLiteral("view.browser");
inline const QString ViewActivePreview = QStringLiteral("view.activePreview");

// Windows.
inline const QString WindowsCascade = QStringLiteral("windows.cascade");
inline const QString WindowsTile = QStringLiteral("windows.tile");
inline const QString WindowsIcons = QStringLiteral("windows.icons");

// Tools.
inline const QString ToolsFtpClient = QStringLiteral("tools.ftpClient");
inline const QString ToolsCssEditor = QStringLiteral("tools.cssEditor");
inline const QString ToolsCssClasses = QStringLiteral("tools.cssClasses");
inline const QString ToolsRobot = QStringLiteral("tools.robot");
inline const QString ToolsNewProject = QStringLiteral("tools.newProject");
inline const QString ToolsImageInfo = QStringLiteral("tools.imageInfo");
// The check of the active document's markup and links.
inline const QString ToolsPageCheck = QStringLiteral("tools.pageCheck");
// The external programs named in the program settings.
inline const QString ToolsBrowser1 = QStringLiteral("tools.browser1");
inline const QString ToolsBrowser2 = QStringLiteral("tools.browser2");
inline const QString ToolsGraphicsEditor = QStringLiteral("tools.graphicsEditor");

// Settings.
inline const QString SettingsProgram = QStringLiteral("settings.program");
inline const QString SettingsEditor = QStringLiteral("settings.editor");
inline const QString SettingsTipOfTheDay = QStringLiteral("settings.tipOfTheDay");
inline const QString SettingsExplorer = QStringLiteral("settings.explorer");
// The spelling check of the active document's source, on or off.
inline const QString SettingsSpelling = QStringLiteral("settings.spelling");
// The language the spelling check takes for a page that names none, Czech or English.
inline const QString SettingsSpellingCzech = QStringLiteral("settings.spellingCzech");
inline const QString SettingsSpellingEnglish = QStringLiteral("settings.spellingEnglish");
// The tip of the day shown at start when the settings ask for it.
inline const QString TipOfTheDay = QStringLiteral("tip.show");

// Help.
inline const QString HelpContents = QStringLiteral("help.contents");
inline const QString HelpAbout = QStringLiteral("help.about");

// Dialogs that no tag command opens.
inline const QString InsertDiv = QStringLiteral("insert.div");
inline const QString InsertSimpleTable = QStringLiteral("insert.simpleTable");
// The visual editor's table design dialog, opened from its tool bar.
inline const QString VisualTableWizard = QStringLiteral("window.frmWizTabl");

// The window a tag command opens ("window.frmBody"): TagWindow names the windows, the
// command list knows them by these ids.
inline QString tagWindow(TagWindow window)
{
    return QStringLiteral("window.") + tagWindowName(window);
}

} // namespace Tagomat::CommandId

// Menus and tool bars, found by id.
namespace Tagomat::MenuId {

inline const QString File = QStringLiteral("menu.file");
inline const QString Recent = QStringLiteral("menu.recent");
inline const QString Body = QStringLiteral("menu.body");
inline const QString Font = QStringLiteral("menu.font");
inline const QString Insert = QStringLiteral("menu.insert");
inline const QString Windows = QStringLiteral("menu.windows");
inline const QString Tools = QStringLiteral("menu.tools");
inline const QString Settings = QStringLiteral("menu.settings");
inline const QString Help = QStringLiteral("menu.help");
inline const QString Edit = QStringLiteral("menu.edit");

} // namespace Tagomat::MenuId

// The named groups of the menus and tool bars that commands are shown in.
namespace Tagomat::GroupId {

// "Soubor": new and open, opening from elsewhere, (the recent files,) saving and closing,
// leaving.
inline const QString FileOpen = QStringLiteral("group.file.open");
inline const QString FileRemote = QStringLiteral("group.file.remote");
inline const QString FileSave = QStringLiteral("group.file.save");
inline const QString FileExit = QStringLiteral("group.file.exit");
// The tag menus: their tag commands; "Vložit" then, after a separator, dialogs no tag
// command opens.
inline const QString BodyTags = QStringLiteral("group.body.tags");
inline const QString FontTags = QStringLiteral("group.font.tags");
inline const QString InsertTags = QStringLiteral("group.insert.tags");
inline const QString InsertMore = QStringLiteral("group.insert.more");
inline const QString WindowsArrange = QStringLiteral("group.windows.arrange");
// "Nástroje": the tools, then after a separator more of them.
inline const QString Tools = QStringLiteral("group.tools");
inline const QString ToolsMore = QStringLiteral("group.tools.more");
// "Nastavení": the settings windows, then what the program shows.
inline const QString Settings = QStringLiteral("group.settings");
inline const QString SettingsShown = QStringLiteral("group.settings.shown");
inline const QString Help = QStringLiteral("group.help");
// The edit menu a right click in a document shows.
inline const QString EditFind = QStringLiteral("group.edit.find");
inline const QString EditClipboard = QStringLiteral("group.edit.clipboard");
inline const QString EditHistory = QStringLiteral("group.edit.history");
// The drop-down menus of the main tool bar.
inline const QString Custom = QStringLiteral("group.custom");
inline const QString Templates = QStringLiteral("group.templates");
// The main tool bar, between its separators.
inline const QString ToolbarFile = QStringLiteral("group.toolbar.file");
inline const QString ToolbarRemote = QStringLiteral("group.toolbar.remote");
inline const QString ToolbarClipboard = QStringLiteral("group.toolbar.clipboard");
inline const QString ToolbarHistory = QStringLiteral("group.toolbar.history");
inline const QString ToolbarFind = QStringLiteral("group.toolbar.find");
inline const QString ToolbarGoTo = QStringLiteral("group.toolbar.goTo");
inline const QString ToolbarView = QStringLiteral("group.toolbar.view");

} // namespace Tagomat::GroupId
