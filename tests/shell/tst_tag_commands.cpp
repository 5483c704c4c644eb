/*
 * Tests the tag command tables: the editing result of each fixed fragment, the action of every
 * other command, the tool bar and menu layouts that reach them, the button icons on disk, and the
 * four insertion palettes. Fragment and palette actions are run through `runOn`, which parses a
 * marked document, applies the action with `applyInsertion` and renders the result back to marked
 * text. Other commands are checked by comparing their `TagAction` with one built from the same
 * factory functions. Cross-checks with set equality tie the tables together: every command has a
 * case, every command is placed, and every button resolves to an existing command.
 */
#include "core/tags/tag_commands.h"
#include "core/tags/tag_insertion.h"
#include "core/tags/tag_palettes.h"
#include "core/tags/tag_toolbars.h"
#include "marked_text.h"
#include "tag_fragment_cases.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace Tagomat;

// Registered so `TagAction` and `PaletteLook` can be used as `QTest::addColumn` and `QFETCH` types
// in the data-driven slots below.
Q_DECLARE_METATYPE(Tagomat::TagAction)
Q_DECLARE_METATYPE(Tagomat::PaletteLook)

namespace {

// Runs one action on a document written in marked form, where ⟦ and ⟧ enclose the selection, and
// returns the rendered result, in which ‸ shows where the caret ends up. For example, the bold
// button on "⟦x⟧" gives "<B>x‸</B>".
QString runOn(const TagAction& action, const QString& marked)
{
    // Splits the marked string into plain text plus selection bounds; an empty "⟦⟧" gives a caret
    // with no selection.
    const MarkedText::Document d = MarkedText::parse(marked);
    const auto result = applyInsertion(d.text, d.selStart, d.selEnd, action);
    // An action that yields nothing becomes a fixed marker string, so the test reports a readable
    // string mismatch instead of dereferencing an empty result.
    return result ? MarkedText::render(*result) : QStringLiteral("(no insertion)");
}

// Linear search of the palette list by name. A missing name stops the whole test run through
// `qFatal`, so callers use the returned reference without a check.
const TagPalette& palette(const char* name)
{
    for (const TagPalette& p : tagPalettes()) {
        if (p.name == QLatin1String(name))
            return p;
    }
    qFatal("no palette %s", name);
}

// Collects entry texts in palette order; the index checks in `paletteEntries` depend on that
// order.
QStringList entryTexts(const TagPalette& p)
{
    QStringList texts;
    for (const PaletteEntry& e : p.entries)
        texts << e.text;
    return texts;
}

} // namespace

// Each slot with a `_data` twin is run once per row that the twin adds; the other slots run once.
class TestTagCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two rows per fragment case: one with an empty selection between "ab" and "cd", and one with
    // "XY" selected. The case supplies the expected middle part for each, so a case with
    // withoutSelection "<BR>‸" would expect "ab<BR>‸cd".
    void fixedFragment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("expected");
        for (const FragmentCase& f : fragmentCases()) {
            // `addRow` takes printf-style arguments, so the case id is converted with `qPrintable`
            // to name the row.
            QTest::addRow("%s, nothing selected", qPrintable(f.id))
                << f.id << "ab⟦⟧cd"
                << "ab" + f.withoutSelection + "cd";
            QTest::addRow("%s, XY selected", qPrintable(f.id)) << f.id << "ab⟦XY⟧cd"
                                                               << "ab" + f.withSelection + "cd";
        }
    }
    // Looks the command up by the case id and compares the edited document with the expected text.
    void fixedFragment()
    {
        QFETCH(QString, id);
        QFETCH(QString, document);
        QFETCH(QString, expected);
        const TagCommand* command = findTagCommand(id);
        // `QVERIFY` returns from the slot when it fails, so `command` is only dereferenced once it
        // has been found.
        QVERIFY(command);
        QCOMPARE(runOn(command->action, document), expected);
    }

    // A fragment command without a case above would go untested.
    void everyFragmentCommandHasACase()
    {
        // Comparing the two sets fails both when a fragment command has no case and when a case
        // names an id that is not a fragment command. Duplicate case ids collapse in the set and
        // are not caught here.
        QSet<QString> withCase;
        for (const FragmentCase& f : fragmentCases())
            withCase.insert(f.id);
        QSet<QString> fragments;
        for (const TagCommand& c : tagCommands()) {
            if (c.action.isFragment())
                fragments.insert(c.id);
        }
        QCOMPARE(fragments, withCase);
    }

    // Expected actions for the commands that are not fixed fragments: windows to open, messages,
    // the quick list and the CSS class reader.
    void otherCommands_data()
    {
        namespace Id = TagCommandId;
        QTest::addColumn<QString>("id");
        QTest::addColumn<TagAction>("expected");
        // The id constant serves both as the row name and as the value looked up, so each row is
        // named after its command.
        const auto row = [](const char* id, const TagAction& a) {
            QTest::newRow(id) << QString::fromLatin1(id) << a;
        };
        using A = TagAction;
        using W = TagWindow;
        // The same message is expected for both commands that act only through their drop-down
        // menus, the heading button and the table-tags button.
        const QString choose = QStringLiteral("Zvolte jednu z možností v rozbalovacím menu");
        row(Id::PageBody, A::openWindow(W::PageBody));
        row(Id::PageSound, A::openWindow(W::BackgroundSound));
        row(Id::PageHeadOptions, A::openWindow(W::HeadParameters));
        row(Id::PageRedirect, A::openWindow(W::Redirect));
        // This window and the inline-frame window below are the only rows that pass an explicit
        // `WindowOpening`; every other row relies on whatever `openWindow` uses when it is
        // omitted.
        row(Id::PageTransition, A::openWindow(W::PageTransition, WindowOpening::ModelessUnowned));
        row(Id::FontDialog, A::openWindow(W::Font));
        row(Id::FontMarqueeDialog, A::openWindow(W::Marquee));
        row(Id::FontHeading, A::message(choose));
        row(Id::StandardLink, A::openWindow(W::Link));
        row(Id::StandardImage, A::openWindow(W::Image));
        row(Id::StandardMail, A::openWindow(W::MailLink));
        row(Id::StandardLine, A::openWindow(W::HorizontalLine));
        row(Id::StandardTextFile, A::openWindow(W::TextFromFile));
        row(Id::StandardColourCode, A::openWindow(W::ColourCodes));
        row(Id::StandardEyedropper, A::openWindow(W::ScreenColour));
        row(Id::StandardImageMap, A::openWindow(W::ImageMap));
        row(Id::StandardQuickList, A::quickList(QStringLiteral("Jedna")));
        row(Id::ListsTableTags, A::message(choose));
        row(Id::ListsTableDialog, A::openWindow(W::TableBuilder));
        row(Id::ListsTableStyle, A::openWindow(W::TableStyle));
        row(Id::ListsCellDialog, A::openWindow(W::TableCell));
        row(Id::ListsListDialog, A::openWindow(W::List));
        row(Id::FormsButtons, A::openWindow(W::FormButtons));
        row(Id::FormsTextArea, A::openWindow(W::TextArea));
        // The two frameset dialogs open the same window and differ only in the `FramePart`
        // argument.
        row(Id::FramesVerticalDialog,
            A::openWindow(W::Frameset, WindowOpening::Modal, FramePart::Vertical));
        row(Id::FramesHorizontalDialog,
            A::openWindow(W::Frameset, WindowOpening::Modal, FramePart::Horizontal));
        row(Id::FramesInline, A::openWindow(W::InlineFrame, WindowOpening::ModelessOwned));
        row(Id::ScriptLinkStyleDialog, A::openWindow(W::LinkStyle));
        row(Id::ScriptScrollbarDialog, A::openWindow(W::ScrollBarColours));
        row(Id::ScriptTextChange, A::openWindow(W::RolloverText));
        row(Id::ScriptImageChange, A::openWindow(W::RolloverImage));
        row(Id::ScriptCssLink, A::openWindow(W::StyleSheetLink));
        row(Id::ScriptCssClasses, A::readCssClasses());
    }
    // Checks equality of the whole action through `operator==`; a failure reports only the row,
    // that is the command id.
    void otherCommands()
    {
        QFETCH(QString, id);
        QFETCH(TagAction, expected);
        const TagCommand* command = findTagCommand(id);
        QVERIFY(command);
        QVERIFY(command->action == expected);
    }

    // Spot-checks the window-name mapping; `TagWindow::None` must map to an empty name.
    void windowNames()
    {
        QCOMPARE(tagWindowName(TagWindow::PageBody), QStringLiteral("frmBody"));
        QCOMPARE(tagWindowName(TagWindow::PageTransition), QStringLiteral("frmPagEnt"));
        QCOMPARE(tagWindowName(TagWindow::ImageMap), QStringLiteral("frmKmap1"));
        QCOMPARE(tagWindowName(TagWindow::None), QString());
    }

    // Checks that every id occurs once and that the lookup returns the very element being
    // iterated. The address comparison holds only if `findTagCommand` points into the same storage
    // that `tagCommands()` exposes.
    void commandIdsAreUniqueAndFound()
    {
        QSet<QString> ids;
        for (const TagCommand& c : tagCommands()) {
            QVERIFY2(!ids.contains(c.id), qPrintable(c.id));
            ids.insert(c.id);
            QCOMPARE(findTagCommand(c.id), &c);
        }
        // An id that is not in the table must yield a null pointer.
        QVERIFY(!findTagCommand(u"font.nothing"));
    }

    // Tabs in order; positions count separators.
    void toolbarLayout_data()
    {
        // `positions` is the item count of the bar, and the listed separator and drop-down
        // positions are 1-based; any other position must be a button.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("positions");
        QTest::addColumn<QList<int>>("separators");
        QTest::addColumn<QList<int>>("dropDowns");
        // The tab index does not follow the name suffix: "tbfv4" sits at tab 2 and "tbfv3" at tab
        // 3. For "Základní", 9 positions with separators at 3 and 7 leave 7 buttons.
        QTest::newRow("Základní") << 0 << "tbfv1"
                                  << "Základní" << 9 << QList<int>{3, 7} << QList<int>{};
        QTest::newRow("Písmo") << 1 << "tbfv2"
                               << "Písmo" << 16 << QList<int>{4, 9, 12, 15} << QList<int>{16};
        QTest::newRow("Standard") << 2 << "tbfv4"
                                  << "Standard" << 12 << QList<int>{4, 8, 9} << QList<int>{};
        QTest::newRow("Zarovnání") << 3 << "tbfv3"
                                   << "Zarovnání" << 7 << QList<int>{4} << QList<int>{5, 6};
        QTest::newRow("Seznamy") << 4 << "tbfv5"
                                 << "Seznamy" << 7 << QList<int>{5} << QList<int>{1};
        QTest::newRow("Formuláře") << 5 << "tbfv6"
                                   << "Formuláře" << 9 << QList<int>{2, 7} << QList<int>{};
        QTest::newRow("Rámce") << 6 << "tbfv7"
                               << "Rámce" << 10 << QList<int>{9} << QList<int>{};
        QTest::newRow("Skript/css") << 7 << "tbfv8"
                                    << "Skript/css" << 13 << QList<int>{4, 8, 11} << QList<int>{};
    }
    // Derives the expected kind of every position from the row's lists and checks the kind, the
    // menu, the command and the icon of each item.
    void toolbarLayout()
    {
        QFETCH(int, tab);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, positions);
        QFETCH(QList<int>, separators);
        QFETCH(QList<int>, dropDowns);
        // The bar count is checked in every row, so `at(tab)` below stays within range.
        QCOMPARE(tagToolbars().size(), 8);
        const TagToolbar& bar = tagToolbars().at(tab);
        QCOMPARE(bar.name, name);
        QCOMPARE(bar.caption, caption);
        QCOMPARE(bar.items.size(), positions);
        for (int pos = 1; pos <= positions; ++pos) {
            const ToolbarItem& item = bar.items.at(pos - 1);
            // A separator position wins over a drop-down position if a row listed the same number
            // in both.
            const ToolbarItemKind kind = separators.contains(pos)  ? ToolbarItemKind::Separator
                                         : dropDowns.contains(pos) ? ToolbarItemKind::DropDown
                                                                   : ToolbarItemKind::Button;
            QVERIFY2(item.kind == kind, qPrintable(QString::number(pos)));
            // An item has a menu exactly when it is a drop-down.
            QCOMPARE(item.menu.isEmpty(), kind != ToolbarItemKind::DropDown);
            if (kind == ToolbarItemKind::Separator) {
                // Separators carry neither a command nor an icon, while buttons and drop-downs
                // must name a command that `findTagCommand` resolves.
                QVERIFY(item.commandId.isEmpty() && item.icon.isEmpty());
            } else {
                QVERIFY2(findTagCommand(item.commandId), qPrintable(item.commandId));
            }
        }
    }

    // Which button sits where, with what tool tip, runs what.
    void toolbarButtons_data()
    {
        namespace Id = TagCommandId;
        // Positions follow the 1-based numbering of `toolbarLayout`, so separator positions are
        // skipped: "tbfv1" jumps over 3 and 7. Only "tbfv1" buttons have keys. Tool tips are
        // compared exactly, including trailing and doubled blanks.
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("id");
        const auto row = [](const char* bar, int pos, const char* key, const char* tip,
                            const char* id) {
            // Rows are named by bar and position, for example "tbfv1 4". The strings are read as
            // UTF-8 because they contain accented characters.
            QTest::addRow("%s %d", bar, pos)
                << QString::fromUtf8(bar) << pos << QString::fromUtf8(key) << QString::fromUtf8(tip)
                << QString::fromUtf8(id);
        };
        row("tbfv1", 1, "a", "Základní parametry stránky (body)", Id::PageBody);
        row("tbfv1", 2, "b", "Hudba na pozadí", Id::PageSound);
        row("tbfv1", 4, "c", "Vloží běžnou hlavičku dokumentu", Id::PageHead);
        row("tbfv1", 5, "d", "Vloží hlavičku při užití rámců ", Id::PageHeadFrames);
        row("tbfv1", 6, "e", "Volitelné parametry hlavičky dokumentu", Id::PageHeadOptions);
        row("tbfv1", 8, "f", "Automatické přesměrování", Id::PageRedirect);
        row("tbfv1", 9, "g", "Výběr efektu při nahrání  stránky (jen MSIE)", Id::PageTransition);
        row("tbfv2", 1, "", "Tučný text", Id::FontBold);
        row("tbfv2", 2, "", "Text kurzívou", Id::FontItalic);
        row("tbfv2", 3, "", "Podtržený text", Id::FontUnderline);
        row("tbfv2", 5, "", "Celkové nastavení písma", Id::FontDialog);
        row("tbfv2", 6, "", "Preformated ", Id::FontPre);
        row("tbfv2", 7, "", "Strong", Id::FontStrong);
        row("tbfv2", 8, "", "Psací stroj", Id::FontTypewriter);
        row("tbfv2", 10, "", "Snížení písma", Id::FontSmall);
        row("tbfv2", 11, "", "Zvýšení písma", Id::FontBig);
        row("tbfv2", 13, "", "Běžící text - rychlé vložení", Id::FontMarquee);
        row("tbfv2", 14, "", "Běžící text - rozšířené nastavení", Id::FontMarqueeDialog);
        row("tbfv2", 16, "", "Nadpisový text (hlavička-heading)", Id::FontHeading);
        row("tbfv3", 1, "", "Zarovnat na střed <cenetr>", Id::AlignCenter);
        row("tbfv3", 2, "", "Zarovnat vpravo <DIV align=right>", Id::AlignRight);
        row("tbfv3", 3, "", "Zarovnat vlevo <DIV align=left>", Id::AlignLeft);
        row("tbfv3", 5, "", "Odřádkování <br>", Id::AlignBreak);
        row("tbfv3", 6, "", "Odstavec", Id::AlignParagraph);
        row("tbfv3", 7, "", "Mezera \";nbsp\"", Id::AlignNbsp);
        row("tbfv4", 1, "", "Vložení odkazu,návěstí ", Id::StandardLink);
        row("tbfv4", 2, "", "Vložení obrázku", Id::StandardImage);
        row("tbfv4", 3, "", "Odkaz na mail", Id::StandardMail);
        row("tbfv4", 5, "", "Horizontální linka", Id::StandardLine);
        row("tbfv4", 6, "", "Poznámka", Id::StandardComment);
        row("tbfv4", 7, "", "Vložení textu ze souboru", Id::StandardTextFile);
        row("tbfv4", 10, "", "Výběr kódu barvy", Id::StandardColourCode);
        row("tbfv4", 11, "", "Kapátko...kód barvy z obrazovky", Id::StandardEyedropper);
        row("tbfv4", 12, "", "Pomocník pro tvorbu klikmap", Id::StandardImageMap);
        row("tbfv5", 1, "", "Jednotlivé tagy pro tvorbu tabulek", Id::ListsTableTags);
        row("tbfv5", 2, "", "Pomocník tvorby tabulky", Id::ListsTableDialog);
        row("tbfv5", 3, "", "Ukázka stylu tabulky", Id::ListsTableStyle);
        row("tbfv5", 4, "", "Volitelné parametry buňky tabulky", Id::ListsCellDialog);
        row("tbfv5", 6, "", "Odrážkový seznam - rychlé vložení", Id::ListsBullets);
        row("tbfv5", 7, "", "Seznam - voitelné nastavení formátu", Id::ListsListDialog);
        row("tbfv6", 1, "", "Formulářová tlačítka", Id::FormsButtons);
        row("tbfv6", 3, "", "Textové pole", Id::FormsTextArea);
        row("tbfv6", 4, "", "Textový řádek", Id::FormsTextLine);
        row("tbfv6", 5, "", "Textový řádek - heslo", Id::FormsPassword);
        row("tbfv6", 6, "", "Tlačítko procházet", Id::FormsFile);
        row("tbfv6", 8, "", "Listbox (seznam)", Id::FormsListbox);
        row("tbfv6", 9, "", "Rozbalovací kombo", Id::FormsCombo);
        row("tbfv7", 1, "", "Frameset", Id::FramesTop);
        row("tbfv7", 2, "", "Frameset", Id::FramesTopBottom);
        row("tbfv7", 3, "", "Frameset", Id::FramesLeft);
        row("tbfv7", 4, "", "Frameset", Id::FramesRows);
        row("tbfv7", 5, "", "Frameset", Id::FramesColumns);
        row("tbfv7", 6, "", "Frameset", Id::FramesTopLeft);
        row("tbfv7", 7, "", "Frameset", Id::FramesVerticalDialog);
        row("tbfv7", 8, "", "Frameset", Id::FramesHorizontalDialog);
        row("tbfv7", 10, "", "Iframe", Id::FramesInline);
        row("tbfv8", 1, "", "Styl odkazů zvýrazněných pod myší", Id::ScriptHoverStyle);
        row("tbfv8", 2, "", "Odkazy podtržené jen pod myší", Id::ScriptUnderlineStyle);
        row("tbfv8", 3, "", "Styl odkazů...", Id::ScriptLinkStyleDialog);
        row("tbfv8", 5, "", "Barvy posuvníku...", Id::ScriptScrollbarDialog);
        row("tbfv8", 6, "", "Dnešní datum (JavaScript)", Id::ScriptDate);
        row("tbfv8", 7, "", "Dnešní datum (VBScript)", Id::ScriptVbDate);
        row("tbfv8", 9, "", "Text měněný pod myší...", Id::ScriptTextChange);
        row("tbfv8", 10, "", "Obrázek měněný pod myší...", Id::ScriptImageChange);
        row("tbfv8", 12, "", "Odkaz na soubor CSS...", Id::ScriptCssLink);
        row("tbfv8", 13, "", "Najde identifikátory class v dokumentu", Id::ScriptCssClasses);
    }
    // Finds the bar by name. If two bars shared a name the last one would be used, and a missing
    // bar fails `QVERIFY`.
    void toolbarButtons()
    {
        QFETCH(QString, toolbar);
        QFETCH(int, position);
        QFETCH(QString, key);
        QFETCH(QString, toolTip);
        QFETCH(QString, id);
        const TagToolbar* bar = nullptr;
        for (const TagToolbar& t : tagToolbars()) {
            if (t.name == toolbar)
                bar = &t;
        }
        QVERIFY(bar);
        const ToolbarItem& item = bar->items.at(position - 1);
        QCOMPARE(item.key, key);
        QCOMPARE(item.toolTip, toolTip);
        QCOMPARE(item.commandId, id);
    }

    // Apart from the eight "Frameset" buttons, no two buttons share a tool tip.
    void toolTipsAreUnique()
    {
        // Separators have empty tool tips and are skipped. `take` removes the "Frameset" count and
        // checks it is 8, and 0 if that tip is absent; only then must every remaining tip occur
        // exactly once.
        QHash<QString, int> seen;
        for (const TagToolbar& bar : tagToolbars()) {
            for (const ToolbarItem& item : bar.items) {
                if (!item.toolTip.isEmpty())
                    ++seen[item.toolTip];
            }
        }
        QCOMPARE(seen.take(QStringLiteral("Frameset")), 8);
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
    }

    void dropDownMenus_data()
    {
        namespace Id = TagCommandId;
        // The positions match the drop-down positions in `toolbarLayout_data`: 16 on "tbfv2", 5
        // and 6 on "tbfv3", and 1 on "tbfv5". Texts, keys and ids are compared as ordered lists.
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("headings") << "tbfv2" << 16
                                  << QStringList{"<H1>", "<H2>", "<H3>", "<H4>", "<H5>", "<H6>"}
                                  << QStringList{"h1", "h2", "h3", "h4", "h5", "h6"}
                                  << QStringList{Id::FontH1, Id::FontH2, Id::FontH3,
                                                 Id::FontH4, Id::FontH5, Id::FontH6};
        QTest::newRow("line breaks")
            << "tbfv3" << 5
            << QStringList{"<br clear=right> začne po obtečení objektů u pravého okraje",
                           "<br clear=left> začne po obtečení objektů u levého okraje",
                           "<br clear=all> začne po obtečení objektu z obou stran "}
            << QStringList{"br2", "br3", "br4"}
            << QStringList{Id::AlignBreakRight, Id::AlignBreakLeft, Id::AlignBreakAll};
        // The last entry is written in lower case, its fragment is not.
        QTest::newRow("paragraphs")
            << "tbfv3" << 6
            << QStringList{R"(<P align="right">)", R"(<P align="center">)", R"(<P align="left">)",
                           R"(<p align="justify">)"}
            << QStringList{"Par", "Pac", "Pal", "Paj"}
            << QStringList{Id::AlignParagraphRight, Id::AlignParagraphCenter,
                           Id::AlignParagraphLeft, Id::AlignParagraphJustify};
        // The table tag entries have no keys, so every key is expected to be empty.
        QTest::newRow("table tags")
            << "tbfv5" << 1
            << QStringList{"<TABLE>", "</TABLE>", "<TR>", "<TD>", "<TH>", "</TR>", "</TD>", "</TH>"}
            << QStringList{"", "", "", "", "", "", "", ""}
            << QStringList{Id::ListsTableOpen, Id::ListsTableClose,     Id::ListsRowOpen,
                           Id::ListsCellOpen,  Id::ListsHeaderCellOpen, Id::ListsRowClose,
                           Id::ListsCellClose, Id::ListsHeaderCellClose};
    }
    // Takes the first bar with the given name, compares its menu entry by entry in order and
    // returns. `QFAIL` is reached only when no bar has that name.
    void dropDownMenus()
    {
        QFETCH(QString, toolbar);
        QFETCH(int, position);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, ids);
        for (const TagToolbar& bar : tagToolbars()) {
            if (bar.name != toolbar)
                continue;
            const QList<TagMenuEntry>& menu = bar.items.at(position - 1).menu;
            QStringList gotTexts, gotKeys, gotIds;
            for (const TagMenuEntry& e : menu) {
                gotTexts << e.text;
                gotKeys << e.key;
                gotIds << e.commandId;
            }
            QCOMPARE(gotTexts, texts);
            QCOMPARE(gotKeys, keys);
            QCOMPARE(gotIds, ids);
            return;
        }
        QFAIL("no such tool bar");
    }

    void tagMenus_data()
    {
        namespace Id = TagCommandId;
        // The three tag menus in order, each with its entry captions and the commands they run.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("Body") << 0 << "Body" << QStringList{"Body", "Hlavička", "Zvuk na pozadí"}
                              << QStringList{Id::PageBody, Id::PageHead, Id::PageSound};
        // "Tučné" writes <TT> like "Psací stroj", and "Řádek" the left-aligned block.
        QTest::newRow("Písmo") << 1 << "Písmo"
                               << QStringList{"Tučné",           "Kurzíva",   "Kompletní nastavení",
                                              "Zarovnat vpravo", "Centrovat", "Řádek"}
                               << QStringList{Id::FontTypewriter, Id::FontItalic,  Id::FontDialog,
                                              Id::AlignRight,     Id::AlignCenter, Id::AlignLeft};
        // The last entry's text, with its padding and shortcut hint, is compared verbatim.
        QTest::newRow("Vložit") << 2 << "Vložit"
                                << QStringList{"Obrázek", "TXT soubor", "Linku", "Odkaz",
                                               "Tagy             (Ctrl + 1-3) "}
                                << QStringList{Id::StandardImage, Id::StandardTextFile,
                                               Id::StandardLine, Id::StandardLink,
                                               Id::StandardQuickList};
    }
    // Checks the menu count in every row, then the caption and the ordered entries. Tag menu
    // entries never carry a key.
    void tagMenus()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, ids);
        QCOMPARE(Tagomat::tagMenus().size(), 3);
        const TagMenu& menu = Tagomat::tagMenus().at(index);
        QCOMPARE(menu.caption, caption);
        QStringList gotTexts, gotIds;
        for (const TagMenuEntry& e : menu.entries) {
            gotTexts << e.text;
            gotIds << e.commandId;
            QVERIFY(e.key.isEmpty());
        }
        QCOMPARE(gotTexts, texts);
        QCOMPARE(gotIds, ids);
    }

    // The menu's "Tučné" and the "Tučný text" button write different tags.
    void boldMenuItemDiffersFromBoldButton()
    {
        // Entry 0 of menu 1 is the first "Písmo" entry, and item 0 of tool bar 1 is the first
        // "tbfv2" button. Both wrap the selected "x" and leave the caret before the closing tag,
        // but they use different tags.
        const TagMenuEntry& bold = Tagomat::tagMenus().at(1).entries.at(0);
        const TagAction& menuAction = findTagCommand(bold.commandId)->action;
        QCOMPARE(runOn(menuAction, "⟦x⟧"), QStringLiteral("<TT>x‸</TT>"));
        const ToolbarItem& button = tagToolbars().at(1).items.at(0);
        QCOMPARE(runOn(findTagCommand(button.commandId)->action, "⟦x⟧"),
                 QStringLiteral("<B>x‸</B>"));
    }

    // Every command is reachable from a tool bar or a tag menu.
    void everyCommandIsPlaced()
    {
        // Collects ids from buttons, drop-down entries and tag menu entries. Separators are
        // skipped by their empty id. Set equality also fails when a placement names an id that no
        // command has.
        QSet<QString> placed;
        for (const TagToolbar& bar : tagToolbars()) {
            for (const ToolbarItem& item : bar.items) {
                if (!item.commandId.isEmpty())
                    placed.insert(item.commandId);
                for (const TagMenuEntry& e : item.menu)
                    placed.insert(e.commandId);
            }
        }
        for (const TagMenu& menu : Tagomat::tagMenus()) {
            for (const TagMenuEntry& e : menu.entries)
                placed.insert(e.commandId);
        }
        QSet<QString> all;
        for (const TagCommand& c : tagCommands())
            all.insert(c.id);
        QCOMPARE(placed, all);
    }

    // Each button names its own picture, which is a 24 x 24 SVG file in the icon folder.
    void everyButtonHasItsIcon()
    {
        // The icon folder is resolved under the data source directory passed in as
        // `TAGOMAT_DATA_SOURCE_DIR`, so the test reads the source files rather than installed
        // copies.
        const QDir icons(QStringLiteral(TAGOMAT_DATA_SOURCE_DIR) + QLatin1Char('/') +
                         QLatin1String(kTagIconFolder));
        QSet<QString> names;
        for (const TagToolbar& bar : tagToolbars()) {
            for (const ToolbarItem& item : bar.items) {
                if (item.kind == ToolbarItemKind::Separator)
                    continue;
                // Icon names must be unique across all bars, drop-downs included.
                QVERIFY2(!names.contains(item.icon), qPrintable(item.icon));
                names.insert(item.icon);
                QFile file(icons.filePath(item.icon));
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
                QXmlStreamReader xml(&file);
                // Only the root element is inspected: it must be `svg` with the exact `viewBox`
                // string "0 0 24 24".
                QVERIFY(xml.readNextStartElement());
                QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
                QCOMPARE(xml.attributes().value(QLatin1String("viewBox")).toString(),
                         QStringLiteral("0 0 24 24"));
                // Reading to the end makes the reader report malformed XML anywhere in the file,
                // not just in the root tag.
                while (!xml.atEnd())
                    xml.readNext();
                QVERIFY2(!xml.hasError(), qPrintable(item.icon + ": " + xml.errorString()));
            }
        }
    }

    void paletteLayout_data()
    {
        // Each palette has a name, the tab caption it appears under, a display look and an entry
        // count. "List3" and "List4" share the "Spec" tab but differ in look.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<PaletteLook>("look");
        QTest::addColumn<int>("count");
        QTest::newRow("List1") << "List1"
                               << "<HTML>" << PaletteLook::Plain << 105;
        QTest::newRow("List2") << "List2"
                               << "<%>" << PaletteLook::Plain << 141;
        QTest::newRow("List3") << "List3"
                               << "Spec" << PaletteLook::Bold << 6;
        QTest::newRow("List4") << "List4"
                               << "Spec" << PaletteLook::Symbol << 6;
    }
    // Looks the palette up by name, which aborts the run if it is missing, and checks caption,
    // look and entry count.
    void paletteLayout()
    {
        QFETCH(QString, name);
        QFETCH(QString, tab);
        QFETCH(PaletteLook, look);
        QFETCH(int, count);
        const TagPalette& p = palette(qPrintable(name));
        QCOMPARE(p.tabCaption, tab);
        QVERIFY(p.look == look);
        QCOMPARE(p.entries.size(), count);
    }

    // Entries whose text is easy to get wrong: inner quotes and blanks, the lone
    // quote-and-bracket entries, and the words that appear twice.
    void paletteEntries()
    {
        // Index checks rely on the entry order in "List1", which has 105 entries, so `first` and
        // `last` are always present.
        const QStringList html = entryTexts(palette("List1"));
        QCOMPARE(html.first(), QStringLiteral(R"(<a href=" " ></a>)"));
        QCOMPARE(html.at(10), QStringLiteral(R"(<bgsound src="" loop="">)"));
        QCOMPARE(html.at(35), QStringLiteral(R"(<font face="Arial CE"></font>)"));
        QCOMPARE(html.at(50), QStringLiteral(R"(<img src="" Alt="" border="0">)"));
        QCOMPARE(html.at(57), QStringLiteral(R"(<a href="mailto: @ "> @ </a>)"));
        QCOMPARE(html.at(59),
                 QStringLiteral(R"(<marquee  direction="left"  behaviour= "slide"></marquee>)"));
        QCOMPARE(html.last(), QStringLiteral("<xmp></xmp>"));

        const QStringList server = entryTexts(palette("List2"));
        // The first seven "List2" entries are short punctuation and keyword pieces rather than
        // whole tags.
        QCOMPARE(server.mid(0, 7), (QStringList{"\")", "<%%>", "%>", "(\"", "<%", "=", "Eof"}));
        QCOMPARE(server.count(QStringLiteral("content_type")), 2);
        QCOMPARE(server.count(QStringLiteral("script_name")), 2);
        // "List2" has 141 entries, so `mid(139)` is exactly the last two.
        QCOMPARE(server.mid(139), (QStringList{"write", "virtual"}));

        QCOMPARE(entryTexts(palette("List3")), (QStringList{"#", "&", "|", "ß", "$", "Ł"}));
    }

    // The first three palettes insert their entry as it stands, caret after it, over
    // the selection.
    void plainPalettesInsertTheirEntry()
    {
        // For every entry of the three plain palettes the label equals the text. With or without a
        // selection the result is "ab", the text, the caret, then "cd", so a selected "XY" is
        // replaced.
        for (const char* name : {"List1", "List2", "List3"}) {
            for (const PaletteEntry& e : palette(name).entries) {
                QCOMPARE(e.label, e.text);
                QCOMPARE(runOn(e.action, "ab⟦⟧cd"), "ab" + e.text + "‸cd");
                QCOMPARE(runOn(e.action, "ab⟦XY⟧cd"), "ab" + e.text + "‸cd");
            }
        }
    }

    void symbolPalette_data()
    {
        // Rows for the six "List4" entries in order, named by the entry's letter. The expected
        // output wraps a decimal character reference in a Wingdings `FONT` element with the caret
        // before the closing tag.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        const auto row =
            [](int i, const char* letter, const QString& label, const char* code) {
                QTest::newRow(letter)
                    << i << QString::fromLatin1(letter) << label
                    << QStringLiteral("ab<FONT FACE=\"Wingdings\">&#%1;‸</FONT>cd").arg(code);
            };
        row(0, "L", QStringLiteral("☹"), "76");
        row(1, "K", QStringLiteral("😐"), "75");
        row(2, "J", QStringLiteral("☺"), "74");
        row(3, "G", QStringLiteral("☝"), "71");
        row(4, "M", QStringLiteral("💣"), "77");
        row(5, "N", QStringLiteral("☠"), "78");
    }
    // Unlike the plain palettes, a symbol entry's label differs from its text. The same output is
    // expected whether or not "XY" is selected, so the selection is dropped.
    void symbolPalette()
    {
        QFETCH(int, index);
        QFETCH(QString, letter);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        const PaletteEntry& e = palette("List4").entries.at(index);
        QCOMPARE(e.text, letter);
        QCOMPARE(e.label, label);
        QCOMPARE(runOn(e.action, "ab⟦⟧cd"), expected);
        QCOMPARE(runOn(e.action, "ab⟦XY⟧cd"), expected);
    }
};

// Runs the tests with a core application only, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TestTagCommands)
#include "tst_tag_commands.moc"
