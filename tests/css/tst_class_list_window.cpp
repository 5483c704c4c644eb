// The class list read from the active document (menu, tag tool bar, F12) and its list
// window, and the style sheet link dialog, in a real main window.

#include "../support/main_window_fixture.h"
#include "core/settings/settings_store.h"
#include "core/tags/tag_commands.h"
#include "css/class_list_window.h"
#include "css/style_sheet_link_dialog.h"
#include "editor/document_window.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "platform/source_editor.h"
#include "shell/main_window.h"
#include "shell/tag_action_runner.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace Tagomat;

namespace {

// Page has three rules `.a`, `.b` and `.c`, a rule inside a CSS comment, and a script whose braces
// look like a rule. The list expects only `.a`, `.b` and `.c`, so both the commented rule and the
// script are left out. The body's "Text" is the word insertWrapsTheSelection selects.
const QString Page = QStringLiteral(
    "<html><head><style>\n.a {color: red}\n/* .skryta {} */\n.b {color: blue}\n.c {}\n</style>\n"
    "<script>if (x) { y(); }</script></head>\n<body>Text</body></html>");

// Walks the top-level widgets and returns the first visible ClassListWindow, or null. A window
// hidden by Escape is skipped, so after closing, null is returned rather than the hidden window.
ClassListWindow* shownList()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* list = qobject_cast<ClassListWindow*>(w); list && list->isVisible())
            return list;
    return nullptr;
}

} // namespace

class TestClassListWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode keeps standard paths and settings apart from the user's, and deleting every
    // setting starts from defaults. One main window serves every case, so each case opens its own
    // document in it.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        SettingsStore::deleteAll();
        m_window = openMainWindow(m_log);
    }
    void cleanupTestCase() { closeMainWindow(m_window); }
    // Clearing the log lets each case's checks of requests and texts see only its own messages.
    void init() { m_log.clear(); }
    void cleanup()
    {
        // Removes the list window a case left open, so the next case's shownList finds only its
        // own; deleting null does nothing.
        delete shownList();
        // Link dialogs are deleted too, so styleSheetLink's search for a visible dialog cannot
        // find one left from an earlier row.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<StyleSheetLinkDialog*>(w))
                delete w;
    }

    // The menu entry, the tag tool bar's button and F12 in the source editor all read the
    // active document: every rule of its style elements, nothing from its script.
    void readFromEveryCommand_data()
    {
        // way 0 is the menu action, 1 the tag command, and 2 the F12 key in the editor.
        QTest::addColumn<int>("way");
        QTest::newRow("menu") << 0;
        QTest::newRow("tool bar") << 1;
        QTest::newRow("F12") << 2;
    }
    void readFromEveryCommand()
    {
        QFETCH(int, way);
        DocumentWindow* doc = m_window->newDocument();
        doc->editor()->setText(Page);
        // Runs the same command a second time while the list is still open, to show a second read
        // replaces the entries rather than adding to them.
        for (int time = 0; time < 2; ++time) {
            if (way == 0)
                m_window->actions().action(CommandId::ToolsCssClasses)->trigger();
            else if (way == 1)
                runTagCommand(m_window, QString::fromLatin1(TagCommandId::ScriptCssClasses));
            else
                QTest::keyClick(doc->editor()->keyTarget(), Qt::Key_F12);
            ClassListWindow* list = shownList();
            QVERIFY(list);
            // Read again, the same entries: nothing is repeated.
            QCOMPARE(list->entries(), (QStringList{".a", ".b", ".c"}));
            // After a read the first entry is the one selected.
            QCOMPARE(list->findChild<QComboBox*>()->currentText(), QStringLiteral(".a"));
            QVERIFY(!list->isModal());
            QCOMPARE(list->windowTitle(), QStringLiteral("Identifikátory css :"));
        }
        // A successful read raises no message.
        QVERIFY(m_log.requests.isEmpty());
    }

    // A style sheet is read whole; a page without style rules says so.
    void styleSheetAndNothingFound()
    {
        // The sheet uses CRLF line ends, and its second selector keeps its element prefix, so the
        // entries are ".x" and "TD.y".
        DocumentWindow* sheet = m_window->newStyleSheet(QStringLiteral(".x {}\r\nTD.y{}"));
        QTest::keyClick(sheet->editor()->keyTarget(), Qt::Key_F12);
        QVERIFY(shownList());
        QCOMPARE(shownList()->entries(), (QStringList{".x", "TD.y"}));
        // Closed here so the next shownList check concerns only the second document.
        delete shownList();

        DocumentWindow* doc = m_window->newDocument();
        // Braces in a script without any style element must not count as rules: no list opens and
        // exactly one message is shown.
        doc->editor()->setText(QStringLiteral("<script>a { b }</script>"));
        QTest::keyClick(doc->editor()->keyTarget(), Qt::Key_F12);
        QVERIFY(!shownList());
        QCOMPARE(m_log.texts(), QStringList{"V dokumentu se nepodařilo najít kaskádové styly"});
    }

    // "Vložit" wraps the selection in a SPAN with the chosen entry as its class, the caret
    // before "</SPAN>"; the user's clipboard stays.
    void insertWrapsTheSelection()
    {
        DocumentWindow* doc = m_window->newDocument();
        doc->editor()->setText(Page);
        QTest::keyClick(doc->editor()->keyTarget(), Qt::Key_F12);
        ClassListWindow* list = shownList();
        QVERIFY(list);
        // `.b` becomes the class the SPAN gets.
        list->findChild<QComboBox*>()->setCurrentText(QStringLiteral(".b"));
        // A known clipboard text; the insertion may use the clipboard but must leave this text
        // there.
        QApplication::clipboard()->setText(QStringLiteral("the user's own"));
        // Converts the offset of "Text" into a line and column. Page has seven newlines before it,
        // so line is 7; the last line starts "<body>", so column is 6 and the selection runs from
        // column 6 to 10.
        const qsizetype at = Page.indexOf(QLatin1String("Text"));
        const QString before = Page.left(at);
        doc->editor()->setText(Page);
        const int line = int(before.count(QLatin1Char('\n')));
        const int column = int(at - before.lastIndexOf(QLatin1Char('\n')) - 1);
        doc->editor()->setSelection({line, column, line, column + 4});
        // Return in the entry box does what "Vložit" does.
        QTest::keyClick(list->findChild<QComboBox*>(), Qt::Key_Return);
        QCOMPARE(doc->editor()->text(),
                 QString(Page).replace(QLatin1String(">Text<"),
                                       QLatin1String("><SPAN class=\".b\">Text</SPAN><")));
        const SourceEditor::Selection s = doc->editor()->selection(false);
        // The caret lands after `<SPAN class=".b">Text`, 21 characters past column 6, so at column
        // 27, right before "</SPAN>".
        QCOMPARE(s.startColumn, column + int(QStringLiteral("<SPAN class=\".b\">Text").size()));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("the user's own"));
        // Inserting leaves the list window open for more insertions.
        QVERIFY(list->isVisible());
    }

    // The list window by the keyboard: every control named, Tab from the list to the
    // buttons, "Zmenšit okno" shows the list alone, Escape closes without writing.
    void listWindowKeys()
    {
        DocumentWindow* doc = m_window->newDocument();
        doc->editor()->setText(Page);
        QTest::keyClick(doc->editor()->keyTarget(), Qt::Key_F12);
        ClassListWindow* list = shownList();
        QVERIFY(list);
        auto* entries = list->findChild<QComboBox*>();
        QStringList chain;
        QWidget* w = entries;
        // From the entry box, steps along the focus chain, skipping widgets that take no tab
        // focus, and collects the next four tab stops. A push button must have an accessible name
        // or text, and a failure names the widget by its object name.
        for (int i = 0; i < 4; ++i, w = w->nextInFocusChain()) {
            while (!(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
            QVERIFY2(!w->accessibleName().isEmpty() || !qobject_cast<QPushButton*>(w) ||
                         !static_cast<QPushButton*>(w)->text().isEmpty(),
                     qPrintable(w->objectName()));
            chain << w->objectName();
        }
        QCOMPARE(chain, (QStringList{"Combo1", "Command4", "apply", "close"}));
        QCOMPARE(entries->accessibleName(), QStringLiteral("Identifikátory css"));
        // Height before shrinking, to show "Zmenšit okno" makes the window smaller.
        const int full = list->height();
        QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("Command4")),
                          Qt::LeftButton);
        QVERIFY(list->isShrunk());
        QVERIFY(list->height() < full);
        // A mouse move over the shrunk window restores it to its full size.
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), list->mapToGlobal(QPointF(1, 1)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list, &move);
        QVERIFY(!list->isShrunk());
        // The text before Escape, to show closing writes nothing.
        const QString text = doc->editor()->text();
        QTest::keyClick(entries, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
        QCOMPARE(doc->editor()->text(), text);
    }

    // The link dialog: a chosen file is written by the path-writing mode, a typed path as
    // it is; "Vložit" puts the element before the selection and gives the clipboard back.
    void styleSheetLink_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("href");
        // With RelCest set to "..", the mode stored under RelCestAn decides the href of a chosen
        // file. Ano33 keeps the absolute path, Ano11 puts ".." in front, and with no mode the path
        // becomes a file URL. A typed path is kept as written, spaces too, and an empty chosen
        // file leaves the href empty.
        QTest::newRow("relative") << "Ano33"
                                  << "/srv/web/css/main.css" << QString()
                                  << "/srv/web/css/main.css";
        QTest::newRow("own prefix") << "Ano11"
                                    << "/srv/web/main.css" << QString() << "../srv/web/main.css";
        QTest::newRow("no mode") << QString() << "/srv/web/main.css" << QString()
                                 << "file:///srv/web/main.css";
        QTest::newRow("typed") << "Ano22" << QString() << "styly/a b.css"
                               << "styly/a b.css";
        QTest::newRow("cancelled") << "Ano33" << QString() << QString() << "";
    }
    void styleSheetLink()
    {
        QFETCH(QString, mode);
        QFETCH(QString, chosen);
        QFETCH(QString, typed);
        QFETCH(QString, href);
        // The "no mode" row removes every setting so RelCestAn is unset; RelCest is written again
        // right after for all rows.
        if (mode.isEmpty())
            SettingsStore::deleteAll();
        else
            SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("RelCestAn"), mode);
        SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("RelCest"),
                             QStringLiteral(".."));
        DocumentWindow* doc = m_window->newDocument();
        // "ab" with "b" selected, so the element must land between "a" and "b".
        doc->editor()->setText(QStringLiteral("ab"));
        doc->editor()->setSelection({0, 1, 0, 2});
        QApplication::clipboard()->setText(QStringLiteral("the user's own"));
        CommandList::openWindow(m_window, CommandId::tagWindow(TagWindow::StyleSheetLink),
                                WindowRequest{WindowOpening::ModelessOwned});
        StyleSheetLinkDialog* dialog = nullptr;
        // Keeps the last visible link dialog among the top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<StyleSheetLinkDialog*>(w); d && d->isVisible())
                dialog = d;
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Vložení odkazu na soubor se styly"));
        if (!typed.isEmpty())
            dialog->findChild<QLineEdit*>()->setText(typed);
        else {
            // The file the next file request will return; one request with this title must follow
            // the browse click.
            m_log.files = {chosen};
            QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("browse")),
                              Qt::LeftButton);
            QCOMPARE(m_log.fileRequests.size(), 1);
            QCOMPARE(m_log.fileRequests.first().title, QStringLiteral("Výběr souboru pro odkaz"));
        }
        // The path the dialog will write is checked before inserting.
        QCOMPARE(dialog->path(), href);
        // Return in the path box inserts the element.
        QTest::keyClick(dialog->findChild<QLineEdit*>(), Qt::Key_Return);
        QCOMPARE(doc->editor()->text(),
                 "a<LINK rel=\"StyleSheet\" href=\"" + href + "\" type=\"text/css\">b");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("the user's own"));
    }

private:
    // Gathers the messages, requests and file requests the main window makes; cleared before each
    // case.
    MessageLog m_log;
    // The main window shared by every case, opened in initTestCase and closed in cleanupTestCase.
    MainWindow* m_window = nullptr;
};

QTEST_MAIN(TestClassListWindow)
#include "tst_class_list_window.moc"
