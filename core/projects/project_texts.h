#pragma once

#include <QString>

// The texts of the new-project window: the skeleton pages of its areas, the frameset of
// each layout, its messages and help.
namespace Tagomat::ProjectTexts {

// The three frame layouts: top strip with list column and main part, list column and
// main part, top strip and main part.
enum class Layout
{
    TopListMain,
    ListMain,
    TopMain
};

enum class Area
{
    Top,
    Main,
    List
};

inline const QString NoDocument = QStringLiteral("Není definován dokument");
inline const QString NoFolder = QStringLiteral("Adresář není vybrán");
inline const QString NotSaved = QStringLiteral("Dokument zatím není uložen (tlačítko ulož)");
inline const QString ErrorCaption = QStringLiteral("Nový projekt-chyba");
inline const QString ErrorLabel = QStringLiteral("Pozor: ");
inline const QString NoFolderMessage =
    QStringLiteral("Není vybrán adresář projektu k ukládání souborů.");
inline const QString MissingAreasMessage =
    QStringLiteral("Nejsou definovány všechny dokumenty v oblastech.");
inline const QString NotSavedMessage =
    QStringLiteral("Změny v projektu nejsou uloženy (talčítko 'Ulož').");

// The frame an area is shown in ("horni", "hlavni", "seznam").
QString frameName(Area area);
// The name proposed for a new page of the area ("horni.htm", "str1.htm", "seznam.htm").
QString defaultFileName(Area area);
// The skeleton page of an area, lines joined by CR LF, without a line end after the last.
QString skeletonText(Area area);
// Whether the layout shows the area.
bool layoutShows(Layout layout, Area area);
// The frameset of a layout over the areas' paths as they stand, lines joined by CR LF,
// without a line end after the last.
QString framesetText(Layout layout, const QString& top, const QString& list, const QString& main);

// "Soubor: <folder>\<name> existuje přepsat?"
QString overwriteQuestion(const QString& path);
// "Soubor ' <path> ' nelze vytvořit." and "Soubor ' <path> ' nelze kopírovat."
QString cannotCreate(const QString& path);
QString cannotCopy(const QString& path);

// The help tab: its title, badge, and the headed paragraphs in order.
struct HelpSection
{
    QString heading;
    QString text;
};
QString helpTitle();
QList<HelpSection> helpSections();

} // namespace Tagomat::ProjectTexts
