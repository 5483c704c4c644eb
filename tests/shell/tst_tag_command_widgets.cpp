// The tag tool bars, tag menus and insertion palettes as the user meets them: a real
// main window with a real document, driven through its buttons, menus and lists.

#include "../support/main_window_fixture.h"
#include "core/settings/program_folder.h"
#include "core/tags/tag_commands.h"
#include "core/tags/tag_palettes.h"
#include "core/tags/tag_toolbars.h"
#include "editor/document_window.h"
#include "host/tag_windows.h"
#include "platform/messages.h"
#include "platform/qscintilla.h"
#include "platform/source_editor.h"
#include "shell/explorer_panel.h"
#include "shell/main_window.h"
#include "shell/tag_palette_panel.h"
#include "tag_fragment_cases.h"

#include <memory>
#include <optional>

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace Tagomat;

Q_DECLARE_METATYPE(Tagomat::TagWindow)
Q_DECLARE_METATYPE(Tagomat::WindowOpening)
Q_DECLARE_METATYPE(Tagomat::FramePart)

namespace {

constexpr char16_t kCaret = u'‸';
const QString kChooseFromMenu = QStringLiteral("Zvolte jednu z možností v rozbalovacím menu");

// Where a command sits. Addresses go by tab and position as the user sees them;
// positions count from 1 and separators count.
enum class Place
{
    Button,        // a tool bar button (or the face of a drop-down button)
    DropDownEntry, // an entry of a drop-down button's menu
    MenuItem,      // an item of a tag menu of the menu bar
    PaletteEntry,  // an entry of a palette on the "Tagy" tab
    PaletteEnter,  // the same entry made current, with Enter pressed in its palette
};

struct Address
{
    Place place = Place::Button;
    int tab = 0;      // Button, DropDownEntry: the tab of the tool bar strip
    int position = 0; // Button, DropDownEntry: the button; MenuItem, PaletteEntry: the row
    int entry = 0;    // DropDownEntry: the entry of the menu, from 0
    QString name;     // MenuItem: the menu's caption; PaletteEntry: the list ("List1")
};

Address button(int tab, int position)
{
    return {Place::Button, tab, position, 0, {}};
}

Address dropDownEntry(int tab, int position, int entry)
{
    return {Place::DropDownEntry, tab, position, entry, {}};
}

Address menuItem(const QString& menu, int row)
{
    return {Place::MenuItem, 0, row, 0, menu};
}

Address paletteEntry(const QString& list, int row)
{
    return {Place::PaletteEntry, 0, row, 0, list};
}

Address paletteEnter(const QString& list, int row)
{
    return {Place::PaletteEnter, 0, row, 0, list};
}

// The result of the command with the given identifier, from the written-out cases.
std::optional<FragmentCase> fragmentCase(const QString& id)
{
    for (const FragmentCase& c : fragmentCases()) {
        if (c.id == id)
            return c;
    }
    return std::nullopt;
}

// The text with the caret mark at the editor's caret.
QString markedText(const SourceEditor* editor)
{
    QString text = editor->text();
    int line = 0;
    int column = 0;
    editor->caret(&line, &column);
    qsizetype offset = 0;
    for (int i = 0; i < line; ++i)
        offset = text.indexOf(QLatin1Char('\n'), offset) + 1;
    return text.insert(offset + column, kCaret);
}

} // namespace

Q_DECLARE_METATYPE(Address)

class TestTagCommandWidgets : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    QStringList m_notices;
    std::optional<TagAction> m_opened;

    DocumentWindow* document()
    {
        if (!m_window->activeDocument())
            m_window->newDocument();
        return m_window->activeDocument();
    }

    void closeDocuments()
    {
        for (QMdiSubWindow* sub : m_window->workspace()->subWindowList())
            sub->close();
        QTRY_VERIFY(m_window->documents().isEmpty());
    }

    TagPalettePanel* palettes() const
    {
        return m_window->explorer()->page(1)->findChild<TagPalettePanel*>();
    }

    QToolButton* toolButton(int tab, int position) const
    {
        QToolBar* bar = m_window->tagToolbar(tab);
        return qobject_cast<QToolButton*>(bar->widgetForAction(bar->actions().at(position - 1)));
    }

    // Does what the user does at the address: clicks the button, chooses the menu
    // entry, double-clicks the palette entry.
    void activate(const Address& a)
    {
        switch (a.place) {
        case Place::Button: {
            m_window->tagToolbarStrip()->setCurrentIndex(a.tab);
            QToolButton* b = toolButton(a.tab, a.position);
            QVERIFY(b);
            // Left of the middle: on a drop-down button the arrow takes the right edge.
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 3, b->height() / 2));
            break;
        }
        case Place::DropDownEntry: {
            QToolButton* b = toolButton(a.tab, a.position);
            QVERIFY(b && b->menu());
            b->menu()->actions().at(a.entry)->trigger();
            break;
        }
        case Place::MenuItem: {
            QMenu* menu = menuTitled(m_window.get(), a.name);
            QVERIFY(menu);
            QVERIFY(menu->menuAction()->isEnabled());
            menu->actions().at(a.position)->trigger();
            break;
        }
        case Place::PaletteEntry:
        case Place::PaletteEnter: {
            m_window->explorer()->tabs()->setCurrentIndex(1);
            QListWidget* list = palettes()->list(a.name);
            QVERIFY(list);
            QTabWidget* tabs = palettes()->tabs();
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(list))
                    tabs->setCurrentIndex(i);
            }
            QListWidgetItem* item = list->item(a.position);
            list->scrollToItem(item);
            if (a.place == Place::PaletteEnter) {
                list->setCurrentItem(item);
                list->setFocus();
                QTest::keyClick(list, Qt::Key_Return);
                break;
            }
            // A double click arrives as the system sends it: press, release, double
            // click, release.
            QWidget* viewport = list->viewport();
            const QPoint at = list->visualItemRect(item).center();
            QTest::mousePress(viewport, Qt::LeftButton, {}, at);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
            break;
        }
        }
    }

    // Sets the document's text to "ab" + selection + "cd" and selects the selection.
    void prepare(DocumentWindow* doc, const QString& selected)
    {
        doc->editor()->setText(QStringLiteral("ab") + selected + QStringLiteral("cd"));
        doc->editor()->scintilla()->setSelection(0, 2, 0, 2 + int(selected.size()));
        m_notices.clear();
        m_opened.reset();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Messages::setResponder([this](const Messages::Request& r) {
            if (r.kind == Messages::Kind::Notice)
                m_notices << r.text;
            // Closing a changed document throws the changes away.
            return r.kind == Messages::Kind::Question ? Messages::Answer::No : Messages::Answer::Ok;
        });
        // Every dialog a tag command can open is there and records how it was asked.
        for (int w = int(TagWindow::PageBody); w <= int(TagWindow::StyleSheetLink); ++w) {
            TagWindows::registerOpener(
                TagWindow(w), [this, w](ProgramHost*, const WindowRequest& r) {
                    m_opened = TagAction::openWindow(TagWindow(w), r.opening, r.framePart);
                });
        }
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1280, 1000);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        closeDocuments();
        m_window.reset();
        Messages::setResponder({});
    }

    // The tool bar strip is hidden and the tag menus are disabled while no document
    // is open; a palette entry then does nothing.
    void withoutDocument()
    {
        closeDocuments();
        QVERIFY(!m_window->tagToolbarStrip()->isVisible());
        for (const TagMenu& menu : tagMenus())
            QVERIFY2(!m_window->actions().menu(menu.menuId)->menuAction()->isEnabled(),
                     qPrintable(menu.caption));
        m_notices.clear();
        activate(paletteEntry(QStringLiteral("List1"), 0));
        activate(paletteEntry(QStringLiteral("List4"), 0));
        QVERIFY(m_window->documents().isEmpty());
        QVERIFY(m_notices.isEmpty());

        m_window->newDocument();
        QVERIFY(m_window->tagToolbarStrip()->isVisible());
        for (const TagMenu& menu : tagMenus())
            QVERIFY(m_window->actions().menu(menu.menuId)->menuAction()->isEnabled());

        closeDocuments();
        QVERIFY(!m_window->tagToolbarStrip()->isVisible());
        for (const TagMenu& menu : tagMenus())
            QVERIFY(!m_window->actions().menu(menu.menuId)->menuAction()->isEnabled());
    }

    // Tabs, buttons, tool tips, drop-down menus and menu items are the tables' own,
    // each button with the picture shipped for it.
    void toolbarsShowTheirTables()
    {
        QTabWidget* strip = m_window->tagToolbarStrip();
        const QList<TagToolbar>& toolbars = tagToolbars();
        QCOMPARE(strip->count(), toolbars.size());
        const QString icons = ProgramFolder::shippedDataPath() + QStringLiteral("/icons/");
        for (int tab = 0; tab < toolbars.size(); ++tab) {
            const TagToolbar& table = toolbars.at(tab);
            QToolBar* bar = m_window->tagToolbar(tab);
            QCOMPARE(strip->tabText(tab), table.caption);
            QCOMPARE(strip->widget(tab), bar);
            QCOMPARE(bar->objectName(), table.name);
            QCOMPARE(bar->actions().size(), table.items.size());
            for (int i = 0; i < table.items.size(); ++i) {
                const ToolbarItem& item = table.items.at(i);
                const QString where = table.caption + QLatin1Char('/') + QString::number(i + 1);
                QAction* action = bar->actions().at(i);
                QCOMPARE(action->isSeparator(), item.kind == ToolbarItemKind::Separator);
                if (item.kind == ToolbarItemKind::Separator)
                    continue;
                QToolButton* b = toolButton(tab, i + 1);
                QVERIFY2(b, qPrintable(where));
                QCOMPARE(b->toolTip(), item.toolTip);
                // Every button says what it does, to the eye and to a screen reader, in
                // the tool tip's own words.
                QVERIFY2(!item.toolTip.isEmpty(), qPrintable(where));
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b);
                QVERIFY2(face, qPrintable(where));
                QCOMPARE(face->text(QAccessible::Name), item.toolTip);
                QCOMPARE(action->objectName(), item.commandId);
                const QImage shown = action->icon().pixmap(24, 24).toImage();
                QVERIFY2(!shown.isNull(), qPrintable(where));
                QCOMPARE(shown, QIcon(icons + item.icon).pixmap(24, 24).toImage());
                QCOMPARE(b->popupMode() == QToolButton::MenuButtonPopup,
                         item.kind == ToolbarItemKind::DropDown);
                QStringList entries;
                if (b->menu()) {
                    for (const QAction* a : b->menu()->actions())
                        entries << a->text();
                }
                QStringList expected;
                for (const TagMenuEntry& e : item.menu)
                    expected << e.text;
                QCOMPARE(entries, expected);
            }
        }
        for (const TagMenu& table : tagMenus()) {
            QStringList items;
            for (const QAction* a : m_window->actions().menu(table.menuId)->actions())
                items << a->text();
            QStringList expected;
            for (const TagMenuEntry& e : table.entries)
                expected << e.text;
            QCOMPARE(items, expected);
        }
    }

    // A command shown in several places (a button, a drop-down entry, a tag menu item) is
    // one action there: one handler, one enabled state. The button keeps its tool tip and
    // the menus their words.
    void aCommandIsOneActionWhereverItShows()
    {
        QHash<QString, const QAction*> seen;
        int shared = 0;
        const auto check = [&](const QAction* a) {
            if (a->isSeparator())
                return true;
            const auto found = seen.constFind(a->objectName());
            if (found == seen.cend()) {
                seen.insert(a->objectName(), a);
                return true;
            }
            ++shared;
            return found.value() == a;
        };
        for (int tab = 0; tab < tagToolbars().size(); ++tab) {
            QToolBar* bar = m_window->tagToolbar(tab);
            for (QAction* a : bar->actions()) {
                QVERIFY2(check(a), qPrintable(a->objectName()));
                if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a)); b && b->menu()) {
                    for (const QAction* entry : b->menu()->actions())
                        QVERIFY2(check(entry), qPrintable(entry->objectName()));
                }
            }
        }
        for (const TagMenu& table : tagMenus())
            for (const QAction* a : m_window->actions().menu(table.menuId)->actions())
                QVERIFY2(check(a), qPrintable(a->objectName()));
        // The tables do show commands in more than one place.
        QVERIFY(shared > 0);
        // "Kurzíva": the menu item's words, the button's tool tip.
        const QAction* italic = seen.value(QString::fromLatin1(TagCommandId::FontItalic));
        QVERIFY(italic);
        QCOMPARE(italic->text(), QStringLiteral("Kurzíva"));
        QCOMPARE(italic->toolTip(), QStringLiteral("Text kurzívou"));
    }

    // Every fixed fragment, from every place it can be written from, on a document
    // with nothing selected and with "XY" selected: the text and the caret after it.
    void fixedFragment_data()
    {
        QTest::addColumn<Address>("address");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("expected");
        const auto rows = [](const QString& where, const Address& a, const QString& id) {
            const TagCommand* command = findTagCommand(id);
            QVERIFY2(command, qPrintable(id));
            if (!command->action.isFragment())
                return;
            const std::optional<FragmentCase> c = fragmentCase(id);
            QVERIFY2(c, qPrintable(id));
            QTest::addRow("%s, nothing selected", qPrintable(where))
                << a << QString() << "ab" + c->withoutSelection + "cd";
            QTest::addRow("%s, XY selected", qPrintable(where))
                << a << QStringLiteral("XY") << "ab" + c->withSelection + "cd";
        };
        const QList<TagToolbar>& toolbars = tagToolbars();
        for (int tab = 0; tab < toolbars.size(); ++tab) {
            const TagToolbar& bar = toolbars.at(tab);
            for (int i = 0; i < bar.items.size(); ++i) {
                const ToolbarItem& item = bar.items.at(i);
                if (item.kind == ToolbarItemKind::Separator)
                    continue;
                const QString where = bar.caption + QStringLiteral(" #") + QString::number(i + 1);
                rows(where, button(tab, i + 1), item.commandId);
                for (int e = 0; e < item.menu.size(); ++e)
                    rows(where + QStringLiteral(" ") + item.menu.at(e).text,
                         dropDownEntry(tab, i + 1, e), item.menu.at(e).commandId);
            }
        }
        for (const TagMenu& menu : tagMenus()) {
            for (int i = 0; i < menu.entries.size(); ++i)
                rows(QStringLiteral("menu ") + menu.caption + QStringLiteral(" / ") +
                         menu.entries.at(i).text,
                     menuItem(menu.caption, i), menu.entries.at(i).commandId);
        }
        // The first three palettes insert their entry, caret after it.
        for (const char* name : {"List1", "List2", "List3"}) {
            const QString list = QString::fromLatin1(name);
            for (const TagPalette& p : tagPalettes()) {
                if (p.name != list)
                    continue;
                for (int i = 0; i < p.entries.size(); ++i) {
                    const QString text = p.entries.at(i).text;
                    const QString where = list + QLatin1Char('/') + QString::number(i);
                    QTest::addRow("%s, nothing selected", qPrintable(where))
                        << paletteEntry(list, i) << QString() << "ab" + text + "‸cd";
                    QTest::addRow("%s, XY selected", qPrintable(where))
                        << paletteEntry(list, i) << QStringLiteral("XY") << "ab" + text + "‸cd";
                    QTest::addRow("%s, Enter", qPrintable(where))
                        << paletteEnter(list, i) << QStringLiteral("XY") << "ab" + text + "‸cd";
                }
            }
        }
        // The symbol palette writes the letter's code in the symbol font, caret before
        // the closing tag.
        const char* const codes[] = {"76", "75", "74", "71", "77", "78"};
        for (int i = 0; i < 6; ++i) {
            const QString expected =
                QStringLiteral("ab<FONT FACE=\"Wingdings\">&#%1;‸</FONT>cd").arg(codes[i]);
            QTest::addRow("List4/%d, nothing selected", i)
                << paletteEntry(QStringLiteral("List4"), i) << QString() << expected;
            QTest::addRow("List4/%d, XY selected", i)
                << paletteEntry(QStringLiteral("List4"), i) << QStringLiteral("XY") << expected;
            QTest::addRow("List4/%d, Enter", i)
                << paletteEnter(QStringLiteral("List4"), i) << QStringLiteral("XY") << expected;
        }
    }
    void fixedFragment()
    {
        QFETCH(Address, address);
        QFETCH(QString, selected);
        QFETCH(QString, expected);
        DocumentWindow* doc = document();
        prepare(doc, selected);
        activate(address);
        QCOMPARE(markedText(doc->editor()), expected);
        QVERIFY(m_notices.isEmpty());
        // The insertion hands the focus back to the source editor.
        QVERIFY(doc->editor()->hasEditorFocus());
    }

    // The face of a drop-down button does what its table says; its arrow opens the
    // menu and writes nothing.
    void dropDownButton_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        QTest::newRow("heading") << 1 << 16 << kChooseFromMenu << "ab‸cd";
        QTest::newRow("line break") << 3 << 5 << QString() << "ab<BR>‸cd";
        QTest::newRow("paragraph") << 3 << 6 << QString() << "ab<P>‸</P>cd";
        QTest::newRow("table tags") << 4 << 1 << kChooseFromMenu << "ab‸cd";
    }
    void dropDownButton()
    {
        QFETCH(int, tab);
        QFETCH(int, position);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        DocumentWindow* doc = document();
        m_window->tagToolbarStrip()->setCurrentIndex(tab);
        QToolButton* b = toolButton(tab, position);
        QVERIFY(b);
        QCOMPARE(b->popupMode(), QToolButton::MenuButtonPopup);

        prepare(doc, QString());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 3, b->height() / 2));
        QCOMPARE(m_notices, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(markedText(doc->editor()), expected);

        prepare(doc, QString());
        QPointer<QWidget> popup;
        QTimer::singleShot(100, this, [&popup] {
            popup = QApplication::activePopupWidget();
            if (popup)
                popup->close();
        });
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 3, b->height() / 2));
        QTRY_VERIFY(popup);
        QCOMPARE(popup.data(), b->menu());
        QVERIFY(m_notices.isEmpty());
        QCOMPARE(markedText(doc->editor()), QStringLiteral("ab‸cd"));
    }

    // Every button and menu item of a dialog opens that dialog, the way its table says.
    void dialogCommand_data()
    {
        QTest::addColumn<Address>("address");
        QTest::addColumn<TagWindow>("window");
        QTest::addColumn<WindowOpening>("opening");
        QTest::addColumn<FramePart>("part");
        using W = TagWindow;
        const auto row = [](const char* name, const Address& a, TagWindow w,
                            WindowOpening o = WindowOpening::Modal, FramePart p = FramePart::None) {
            QTest::newRow(name) << a << w << o << p;
        };
        row("Základní #1", button(0, 1), W::PageBody);
        row("Základní #2", button(0, 2), W::BackgroundSound);
        row("Základní #6", button(0, 6), W::HeadParameters);
        row("Základní #8", button(0, 8), W::Redirect);
        row("Základní #9", button(0, 9), W::PageTransition, WindowOpening::ModelessUnowned);
        row("Písmo #5", button(1, 5), W::Font);
        row("Písmo #14", button(1, 14), W::Marquee);
        row("Standard #1", button(2, 1), W::Link);
        row("Standard #2", button(2, 2), W::Image);
        row("Standard #3", button(2, 3), W::MailLink);
        row("Standard #5", button(2, 5), W::HorizontalLine);
        row("Standard #7", button(2, 7), W::TextFromFile);
        row("Standard #10", button(2, 10), W::ColourCodes);
        row("Standard #11", button(2, 11), W::ScreenColour);
        row("Standard #12", button(2, 12), W::ImageMap);
        row("Seznamy #2", button(4, 2), W::TableBuilder);
        row("Seznamy #3", button(4, 3), W::TableStyle);
        row("Seznamy #4", button(4, 4), W::TableCell);
        row("Seznamy #7", button(4, 7), W::List);
        row("Formuláře #1", button(5, 1), W::FormButtons);
        row("Formuláře #3", button(5, 3), W::TextArea);
        row("Rámce #7", button(6, 7), W::Frameset, WindowOpening::Modal, FramePart::Vertical);
        row("Rámce #8", button(6, 8), W::Frameset, WindowOpening::Modal, FramePart::Horizontal);
        row("Rámce #10", button(6, 10), W::InlineFrame, WindowOpening::ModelessOwned);
        row("Skript/css #3", button(7, 3), W::LinkStyle);
        row("Skript/css #5", button(7, 5), W::ScrollBarColours);
        row("Skript/css #9", button(7, 9), W::RolloverText);
        row("Skript/css #10", button(7, 10), W::RolloverImage);
        row("Skript/css #12", button(7, 12), W::StyleSheetLink);
        const QString body = QStringLiteral("Body");
        const QString font = QStringLiteral("Písmo");
        const QString insert = QStringLiteral("Vložit");
        row("menu Body / Body", menuItem(body, 0), W::PageBody);
        row("menu Body / Zvuk na pozadí", menuItem(body, 2), W::BackgroundSound);
        row("menu Písmo / Kompletní nastavení", menuItem(font, 2), W::Font);
        row("menu Vložit / Obrázek", menuItem(insert, 0), W::Image);
        row("menu Vložit / TXT soubor", menuItem(insert, 1), W::TextFromFile);
        row("menu Vložit / Linku", menuItem(insert, 2), W::HorizontalLine);
        row("menu Vložit / Odkaz", menuItem(insert, 3), W::Link);
    }
    void dialogCommand()
    {
        QFETCH(Address, address);
        QFETCH(TagWindow, window);
        QFETCH(WindowOpening, opening);
        QFETCH(FramePart, part);
        DocumentWindow* doc = document();
        prepare(doc, QStringLiteral("XY"));
        activate(address);
        QVERIFY(m_opened);
        QCOMPARE(m_opened->kind, TagActionKind::OpenWindow);
        QCOMPARE(m_opened->window, window);
        QCOMPARE(m_opened->opening, opening);
        QCOMPARE(m_opened->framePart, part);
        // Opening a dialog writes nothing by itself.
        QCOMPARE(markedText(doc->editor()), QStringLiteral("abXY‸cd"));
    }

    // The commands the document carries out itself: the class list and the quick list.
    void documentCommands()
    {
        DocumentWindow* doc = document();
        QSignalSpy css(doc, &DocumentWindow::cssClassesRequested);
        QSignalSpy quick(doc, &DocumentWindow::quickListRequested);
        activate(button(7, 13));
        QCOMPARE(css.size(), 1);
        activate(menuItem(QStringLiteral("Vložit"), 4));
        QCOMPARE(quick.size(), 1);
        QCOMPARE(quick.at(0).at(0).toString(), QStringLiteral("Jedna"));
    }

    // The "Tagy" tab: three tabs, the lists in them, their entries and their looks.
    void palettesShowTheirTables()
    {
        TagPalettePanel* panel = palettes();
        QVERIFY(panel);
        QTabWidget* tabs = panel->tabs();
        QCOMPARE(tabs->objectName(), QStringLiteral("SSTab2"));
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("<HTML>"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("<%>"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Spec"));
        const QList<std::pair<const char*, int>> placed = {
            {"List1", 0}, {"List2", 1}, {"List3", 2}, {"List4", 2}};
        for (const auto& [name, tab] : placed) {
            QListWidget* list = panel->list(QString::fromLatin1(name));
            QVERIFY2(list, name);
            QVERIFY(tabs->widget(tab)->isAncestorOf(list));
        }
        tabs->setCurrentIndex(2);
        QListWidget* upper = panel->list(QStringLiteral("List3"));
        QListWidget* lower = panel->list(QStringLiteral("List4"));
        QVERIFY(upper->geometry().bottom() < lower->geometry().top());
        QVERIFY(upper->font().bold());
        QCOMPARE(lower->font().pointSizeF(), 14.25);

        for (const TagPalette& p : tagPalettes()) {
            QListWidget* list = panel->list(p.name);
            QCOMPARE(list->count(), p.entries.size());
            for (int i = 0; i < p.entries.size(); ++i) {
                const PaletteEntry& e = p.entries.at(i);
                // A symbol the system cannot draw is named instead, never shown as the bare
                // letter; a screen reader says its name.
                const QString shown = list->item(i)->text();
                QVERIFY2(shown == e.label ||
                             (p.look == PaletteLook::Symbol && shown == e.symbolName),
                         qPrintable(p.name + QLatin1Char('/') + shown));
                if (p.look == PaletteLook::Symbol) {
                    QVERIFY(shown != e.text);
                    QVERIFY(!e.symbolName.isEmpty());
                    QCOMPARE(list->item(i)->data(Qt::AccessibleTextRole).toString(), e.symbolName);
                }
            }
        }
    }
};

QTEST_MAIN(TestTagCommandWidgets)
#include "tst_tag_command_widgets.moc"
