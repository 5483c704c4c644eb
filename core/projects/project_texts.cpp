/*
 * Builds the fixed Czech texts of the new-project window: the frame name and proposed file name of
 * each area, the skeleton page written for a new area page, the frameset page for a layout, and
 * the window's messages and help. framesetText assembles the frameset line by line from the
 * helpers in the anonymous namespace and appends the same closing block to every layout, so the
 * nesting of each frameset depends on that shared tail. Multi-line texts are joined with CR LF and
 * have no line break after their last line. Paths are inserted between double quotes exactly as
 * given.
 */
#include "core/projects/project_texts.h"

#include <QList>
#include <QStringList>

namespace Tagomat::ProjectTexts {

namespace {

// Q and CrLf are built once and shared by every text in this file.
const QString Q = QStringLiteral("\"");
const QString CrLf = QStringLiteral("\r\n");

// For example, quoted("a.htm") gives "a.htm" with the double quotes around it.
QString quoted(const QString& text)
{
    return Q + text + Q;
}

// The tail of every frameset page: a noframes body with a message for browsers without frames,
// then the final </frameset>, which closes the outermost frameset of each layout.
QStringList closingBlock()
{
    return {QStringLiteral("<noframes>"),
            QStringLiteral("<body>"),
            QStringLiteral("<p>Tyto stránky používají rámce,které Váš browser nepodporuje.</p>"),
            QStringLiteral("</body>"),
            QStringLiteral("</noframes>"),
            QStringLiteral("</frameset>")};
}

// The list frame is named seznam, cannot be resized, and opens its links in the hlavni frame.
QString listFrame(const QString& list)
{
    return QStringLiteral("<frame name=") + quoted(QStringLiteral("seznam")) +
           QStringLiteral(" noresize") + QStringLiteral(" target=") +
           quoted(QStringLiteral("hlavni")) + QStringLiteral(" src=") + quoted(list) +
           QStringLiteral(">");
}

// The main frame has neither a target nor noresize, unlike the list and top frames.
QString mainFrame(const QString& main)
{
    return QStringLiteral("<frame name=") + quoted(QStringLiteral("hlavni")) +
           QStringLiteral(" src=") + quoted(main) + QStringLiteral(">");
}

} // namespace

QString frameName(Area area)
{
    // These names match the frame names that framesetText writes; a value outside the enum gives
    // an empty string.
    switch (area) {
    case Area::Top:
        return QStringLiteral("horni");
    case Area::Main:
        return QStringLiteral("hlavni");
    case Area::List:
        return QStringLiteral("seznam");
    }
    return {};
}

QString defaultFileName(Area area)
{
    switch (area) {
    case Area::Top:
        return QStringLiteral("horni.htm");
    case Area::Main:
        return QStringLiteral("str1.htm");
    case Area::List:
        return QStringLiteral("seznam.htm");
    }
    return {};
}

// The top and list pages start with a base element targeting Hlavni so that their links open
// elsewhere; the main page gets only its heading.
QString skeletonText(Area area)
{
    const QString base =
        QStringLiteral("<BASE TARGET=") + quoted(QStringLiteral("Hlavni")) + QStringLiteral(">");
    switch (area) {
    case Area::Top:
        return base + CrLf + QStringLiteral("<CENTER><H2>Horní</H></CENTER>");
    case Area::List:
        return base + CrLf + QStringLiteral("<H2>Seznam</H>");
    case Area::Main:
        return QStringLiteral("<H2>Strana 1</H>");
    }
    return {};
}

// TopListMain shows all three areas, and each two-area layout hides the area it lacks; a value
// outside the enum shows nothing.
bool layoutShows(Layout layout, Area area)
{
    switch (layout) {
    case Layout::TopListMain:
        return true;
    case Layout::ListMain:
        return area != Area::Top;
    case Layout::TopMain:
        return area != Area::List;
    }
    return false;
}

// Paths for areas the layout does not show are ignored: ListMain never reads top, and TopMain
// never reads list. In TopListMain, the inner cols frameset closes with its own </frameset>, and
// the outer rows frameset closes with the one in closingBlock. ListMain, for example, gives nine
// lines joined by eight CR LF pairs.
QString framesetText(Layout layout, const QString& top, const QString& list, const QString& main)
{
    QStringList lines;
    switch (layout) {
    case Layout::TopListMain:
        lines << QStringLiteral("<frameset rows=") + quoted(QStringLiteral("64,*")) +
                     QStringLiteral(">")
              << QStringLiteral("<frame name=") + quoted(QStringLiteral("horni")) +
                     QStringLiteral(" scrolling=") + quoted(QStringLiteral("no")) +
                     QStringLiteral(" noresize target=") + quoted(QStringLiteral("hlavni")) +
                     QStringLiteral(" src=") + quoted(top) + QStringLiteral(">")
              << QStringLiteral("<frameset cols=") + quoted(QStringLiteral("160,*")) +
                     QStringLiteral(">")
              << listFrame(list) << mainFrame(main) << QStringLiteral("</frameset>");
        break;
    case Layout::ListMain:
        lines << QStringLiteral("<frameset cols=") + quoted(QStringLiteral("160,*")) +
                     QStringLiteral(">")
              << listFrame(list) << mainFrame(main);
        break;
    case Layout::TopMain:
        // The top row is 60 pixels high here but 64 in TopListMain.
        lines << QStringLiteral("<frameset rows=") + quoted(QStringLiteral("60,*")) +
                     QStringLiteral(">")
              << QStringLiteral("<frame name=") + quoted(QStringLiteral("horni")) +
                     QStringLiteral(" scrolling=") + quoted(QStringLiteral("no")) +
                     QStringLiteral(" noresize") + QStringLiteral(" target=") +
                     quoted(QStringLiteral("hlavni")) + QStringLiteral(" src=") + quoted(top) +
                     QStringLiteral(">")
              << mainFrame(main);
        break;
    }
    lines << closingBlock();
    return lines.join(CrLf);
}

QString overwriteQuestion(const QString& path)
{
    return QStringLiteral("Soubor: ") + path + QStringLiteral(" existuje přepsat?");
}

QString cannotCreate(const QString& path)
{
    // The spaces inside the single quotes are part of the message; cannotCopy keeps the same form.
    return QStringLiteral("Soubor ' ") + path + QStringLiteral(" ' nelze vytvořit.");
}

QString cannotCopy(const QString& path)
{
    return QStringLiteral("Soubor ' ") + path + QStringLiteral(" ' nelze kopírovat.");
}

QString helpTitle()
{
    return QStringLiteral("Nápověda - Nový projekt");
}

// Five headed paragraphs, in the order given.
QList<HelpSection> helpSections()
{
    return {
        {QStringLiteral("Co je nový projekt?"),
         QStringLiteral(
             "Tady si vytvoříte hlavní stranu Vašich stránek (tzv. index,default..),která určí "
             "jak bude stránka zobrazena a kde se budou zobrazovat vyvolané odkazy.Můžte si také "
             "vytvořit nový adresář a nakopírovat do něj potřebné soubory (obrázky,dokumenty..).")},
        {QStringLiteral("Hlavní"),
         QStringLiteral(
             "Hlavní > v této záložce se Vám po výběru členění stránky (výběr rámců) zobrazí "
             "požadované rozdělení.V každém poli (rámečku) jsou dvě tlačítka.Tlačítko 'Dokument' "
             "slouží k výběru již existujícího souboru a tlačítko 'Nový' vytvoří nový "
             "soubor.Vybraný soubor se na výsledné stránce zobrazí v přílušném rámečku.")},
        {QStringLiteral("Adresář"),
         QStringLiteral(
             "V této záložce si vyberete (nebo vytvoříte nový) cílový adresář tedy adresář kam se "
             "vygeneruje hlavní stránka projektu (případně jednotlivé nové stránky).Levé okno "
             "slouží k výběru adresáře,prostřední zobrazuje soubory v cílovém adresáři a pravé "
             "zobrazuje soubory které chcete zkopírovat do cílového adresáře.")},
        {QStringLiteral("HTML"),
         QStringLiteral(
             "Zde uvidíte výsledný HTML kód který můžete případně dle potřeby modifikovat.")},
        {QStringLiteral("Doporučený postup"),
         QStringLiteral(
             "Doporučení-zavřete všechny dříve editované dokumenty pro větší přehlednost.Nejprve "
             "vyberte členění (tři malá tlačítka vlevo dole).V záložce 'Adresář' vyberte adresář "
             "projektu (nebo vytvořte nový).Ve stejné záložce můžete nakopírovat požadované "
             "dokumenty do cílového adreáře.V záložce 'Hlavní' vyberte jednotlivé dokumetnty do "
             "jednotlivých oblastí nebo vytvořte nové (čisté stránky se základním "
             "kódem).Stiskněte tlačítko 'Ulož' (poté si můžete prohlédnout výsledný kód v záložce "
             "'HTML'.Stiskněte tlačítko 'Vytvořit' - vygeneruje se hlavní strana projektu a spolu "
             "s vybranými dokumenty se Vám v běžném prostředí programu otevřou k editaci.")},
    };
}

} // namespace Tagomat::ProjectTexts
