/*
 * Tests the main window: what it applies at start from stored settings, which commands are enabled
 * with and without documents, the layout of toolbars and menus, how tool tips show, the explorer
 * panel and its check mark, and closing with unsaved documents. Before each test the settings
 * store is emptied and a MessageLog is installed, which records every message the window would
 * show and supplies queued answers to its questions. The tip-of-the-day command is registered once
 * as a counter, so tests can check whether and when the window runs it without showing anything.
 */
#include "../support/main_window_fixture.h"
#include "../support/message_log.h"
#include "../support/shown_text.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_service.h"
#include "core/settings/settings_store.h"
#include "editor/document_window.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "shell/explorer_panel.h"
#include "shell/main_window.h"
#include "shell/window_registrations.h"
#include "shell/workspace_area.h"

#include <QAction>
#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

using namespace Tagomat;

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Records the messages the window shows in requests and texts(), and hands out the answers
    // queued in answers in turn.
    MessageLog m_log;
    // How many times the tip-of-the-day command ran in the current test; reset in init().
    int m_tipShown = 0;

    // Reads the save and save-as actions, four menus, the tag toolbar strip and the window's
    // document state. When they all agree it returns that common value; when any differs it
    // returns the opposite of save, so that a mismatch fails both QVERIFY(documentCommandsOn(w))
    // and QVERIFY(!documentCommandsOn(w)). For example, save on but the strip hidden gives false,
    // which fails a check that expects the commands on.
    static bool documentCommandsOn(MainWindow& w)
    {
        const bool save = w.findChild<QAction*>(QStringLiteral("mnuUlozit"))->isEnabled();
        const bool saveAs = w.findChild<QAction*>(QStringLiteral("mnuUlozitJako"))->isEnabled();
        const bool menus =
            w.actions().menu(QStringLiteral("menu.windows"))->menuAction()->isEnabled() &&
            w.actions().menu(QStringLiteral("menu.body"))->menuAction()->isEnabled() &&
            w.actions().menu(QStringLiteral("menu.font"))->menuAction()->isEnabled() &&
            w.actions().menu(QStringLiteral("menu.insert"))->menuAction()->isEnabled();
        // isHidden rather than isVisible, so the answer is the same whether or not the window has
        // been shown.
        const bool strip = !w.tagToolbarStrip()->isHidden();
        // All of them switch together.
        if (save != saveAs || save != menus || save != strip ||
            save != w.actions().state().document)
            return !save;
        return save;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Registered before any MainWindow is built in the tests below.
        registerWindows();
        // The tip of the day is counted, not shown.
        Command tip;
        // Adding a command with the tip's id puts the counter in place of the tip dialog for every
        // test in this class.
        tip.id = CommandId::TipOfTheDay;
        tip.run = [this](ProgramHost*) { ++m_tipShown; };
        CommandList::add(tip);
    }
    void init()
    {
        // Each test starts from empty settings, so values written by one test do not reach the
        // next.
        SettingsStore::deleteAll();
        m_log.clear();
        // Installed per test and removed in cleanup(), with the log emptied first.
        m_log.install();
        m_tipShown = 0;
    }
    void cleanup() { MessageLog::uninstall(); }

    void firstStartWithEmptySettings()
    {
        MainWindow w;
        w.load();
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Tagomat v 2.6.1"));
        QVERIFY(!w.explorer()->isHidden());
        // With nothing stored, the mask box offers seven entries and starts on the HTML pattern.
        QCOMPARE(w.explorer()->fileMaskBox()->count(), 7);
        QCOMPARE(w.explorer()->fileMaskBox()->currentText(), QStringLiteral("*.htm;*.html"));
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(w.recentEntry(i), QStringLiteral("..."));
        QCOMPARE(w.templatePath(0), QString());
        QVERIFY(!static_cast<WorkspaceArea*>(w.workspace())->hasBackgroundPicture());
        QVERIFY(!documentCommandsOn(w));
        // A trailing slash lets callers append a file name directly.
        QVERIFY(w.temporaryFolder().endsWith('/'));
        // The tip of the day follows half a second later.
        QCOMPARE(m_tipShown, 0);
        // QTRY keeps processing events for up to 2000 ms until the delayed tip has run once.
        QTRY_COMPARE_WITH_TIMEOUT(m_tipShown, 1, 2000);
        QVERIFY(m_log.requests.isEmpty());
    }

    // Every start-up step is guarded on its own: a bad value skips only that step.
    void badSettingsSkipTheirStepSilently()
    {
        QTemporaryDir dir;
        // A value that is not a number, a picture that does not exist and a value that hides the
        // panel, each of which affects only its own step.
        SettingsStore::write("nastaveni", "barplo", "abc");
        SettingsStore::write("nastaveni", "obrplo", dir.filePath("missing.png"));
        SettingsStore::write("nastaveni", "levy", "schovat");
        SettingsStore::write("Pamatovak", "Cesta2", "/x/sablona.htm");
        MainWindow w;
        // Read before load() so the test can prove the bad value left the colour untouched.
        const QColor before = static_cast<WorkspaceArea*>(w.workspace())->backgroundColour();
        w.load();
        QCOMPARE(static_cast<WorkspaceArea*>(w.workspace())->backgroundColour(), before);
        QVERIFY(!static_cast<WorkspaceArea*>(w.workspace())->hasBackgroundPicture());
        QVERIFY(w.explorer()->isHidden());
        // A valid value stored beside the bad ones is still loaded.
        QCOMPARE(w.templatePath(1), QStringLiteral("/x/sablona.htm"));
        // Longer than the tip's delay, so a message it or a later step would show is also caught.
        QTest::qWait(700);
        QVERIFY(m_log.requests.isEmpty());
    }

    void backgroundColourAndPictureApply()
    {
        QTemporaryDir dir;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(dir.filePath("bg.png")));
        // The test expects the stored number 255 to give pure red, QColor(255, 0, 0).
        SettingsStore::write("nastaveni", "barplo", "255");
        SettingsStore::write("nastaveni", "obrplo", dir.filePath("bg.png"));
        MainWindow w;
        w.load();
        QCOMPARE(static_cast<WorkspaceArea*>(w.workspace())->backgroundColour(), QColor(255, 0, 0));
        QVERIFY(static_cast<WorkspaceArea*>(w.workspace())->hasBackgroundPicture());
    }

    void tipSetting_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("0 shows no tip") << "0" << 0 << QStringList();
        QTest::newRow("1 shows the tip") << "1" << 1 << QStringList();
        // A stored value that is not a number shows this one message and no tip.
        QTest::newRow("not a number") << "x" << 0 << QStringList{"Chyba F_VIS: 12-TIP"};
    }
    void tipSetting()
    {
        QFETCH(QString, tip);
        QFETCH(int, shown);
        QFETCH(QStringList, messages);
        SettingsStore::write("nastaveni", "Tip", tip);
        MainWindow w;
        w.load();
        // Waits past the tip's delay before counting.
        QTest::qWait(800);
        QCOMPARE(m_tipShown, shown);
        QCOMPARE(m_log.texts(), messages);
    }

    void tipMenuFollowsTheStoredValue()
    {
        MainWindow w;
        QAction* tip = w.findChild<QAction*>(QStringLiteral("mnuTip"));
        // With empty settings the tip item starts checked.
        QVERIFY(tip->isChecked());
        SettingsStore::write("nastaveni", "Tip", "0");
        // After each trigger the check mark must match the value written just before it.
        tip->trigger();
        QVERIFY(!tip->isChecked());
        SettingsStore::write("nastaveni", "Tip", "1");
        tip->trigger();
        QVERIFY(tip->isChecked());
    }

    // At start the check mark of "Zobrazovat průzkumník" shows the panel's state.
    void explorerMenuStartsWithThePanelState_data()
    {
        QTest::addColumn<QString>("levy");
        QTest::addColumn<bool>("shown");
        QTest::newRow("hidden") << "schovat" << false;
        QTest::newRow("shown") << "nechat" << true;
        // A null value skips the write below, so the case runs with nothing stored.
        QTest::newRow("nothing stored") << QString() << true;
        // Only the stored value "schovat" hides the panel; anything else shows it.
        QTest::newRow("other value") << "jinak" << true;
    }
    void explorerMenuStartsWithThePanelState()
    {
        QFETCH(QString, levy);
        QFETCH(bool, shown);
        if (!levy.isNull())
            SettingsStore::write("nastaveni", "levy", levy);
        MainWindow w;
        w.load();
        w.show();
        QCOMPARE(!w.explorer()->isHidden(), shown);
        QCOMPARE(w.findChild<QAction*>(QStringLiteral("mnuPruzkumnik"))->isChecked(), shown);
    }

    void explorerMenuShowsAndHidesThePanel()
    {
        MainWindow w;
        w.load();
        w.show();
        QAction* item = w.findChild<QAction*>(QStringLiteral("mnuPruzkumnik"));
        item->trigger();
        QVERIFY(w.explorer()->isHidden());
        QVERIFY(!item->isChecked());
        // Hiding through the menu also stores "schovat" under the same key start-up reads.
        QCOMPARE(SettingsStore::read("nastaveni", "levy"), QStringLiteral("schovat"));
        item->trigger();
        QVERIFY(!w.explorer()->isHidden());
        QVERIFY(item->isChecked());
    }

    // The panel and the check mark follow the stored explorer state, whoever stores it (the
    // settings dialog, another main window); a reset brings the panel back.
    void explorerPanelFollowsItsRecord()
    {
        MainWindow w;
        w.load();
        w.show();
        QAction* item = w.findChild<QAction*>(QStringLiteral("mnuPruzkumnik"));
        // A change stored by anyone, not only this window, must hide the panel and clear the mark.
        Settings::set(ExplorerState{false, true});
        QVERIFY(w.explorer()->isHidden());
        QVERIFY(!item->isChecked());
        ProgramSettings program = Settings::get<ProgramSettings>();
        program.explorerShown = true;
        // Showing the panel through the ProgramSettings record must work too.
        Settings::set(program);
        QVERIFY(!w.explorer()->isHidden());
        QVERIFY(item->isChecked());
        Settings::set(ExplorerState{false, true});
        // A reset of all settings shows the panel again, even right after it was hidden.
        SettingsService::instance().resetAll();
        QVERIFY(!w.explorer()->isHidden());
        QVERIFY(item->isChecked());
    }

    void documentCommandsSwitch()
    {
        MainWindow w;
        w.load();
        w.show();
        QVERIFY(!documentCommandsOn(w));
        w.newDocument();
        QVERIFY(documentCommandsOn(w));
        w.newDocument();
        QCOMPARE(w.documents().size(), 2);
        // Closing one of two leaves them on.
        QVERIFY(w.workspace()->activeSubWindow()->close());
        QVERIFY(documentCommandsOn(w));
        QVERIFY(w.workspace()->activeSubWindow()->close());
        QVERIFY(!documentCommandsOn(w));
        // Closing the last document also drops its working copy from the documents service.
        QVERIFY(w.documentsService().workingCopies().isEmpty());
    }

    void mainToolbarPositions()
    {
        MainWindow w;
        // Each toolbar button's tool tip, in order, with "-" for each separator.
        const QStringList expected = {"Otevřít",
                                      "Nový",
                                      "Uložit",
                                      "Uložit jako...",
                                      "-",
                                      "Otevřít přes FTP",
                                      "Vlastní tlačítka",
                                      "Vlastní šablony",
                                      "-",
                                      "Kopírovat",
                                      "Vyjmout",
                                      "Vložit",
                                      "Smazat",
                                      "-",
                                      "Zpět",
                                      "Vpřed",
                                      "-",
                                      "Hledej",
                                      "Hledej další",
                                      "Hledej předchozí",
                                      "Nahrazování v textu",
                                      "-",
                                      "Jdi na řádek č. ...",
                                      "-",
                                      "Náhled přes defaultní prohlížeč systému",
                                      "Aktivní náhled PHP/ASP"};
        QStringList actual;
        // Toolbar entries that are neither separators nor shown as QToolButtons are left out of
        // the list.
        for (QAction* a : w.mainToolbar()->actions()) {
            if (a->isSeparator())
                actual << "-";
            else if (auto* button = qobject_cast<QToolButton*>(w.mainToolbar()->widgetForAction(a)))
                actual << button->toolTip();
        }
        QCOMPARE(actual, expected);
    }

    // Tool tips that name a tag show whole, the tag as written.
    void toolTipsShowTheirTextAsWritten_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::newRow("right") << "Zarovnat vpravo <DIV align=right>";
        QTest::newRow("left") << "Zarovnat vlevo <DIV align=left>";
        QTest::newRow("line break") << "Odřádkování <br>";
        QTest::newRow("no tag") << "Tučný text";
    }
    void toolTipsShowTheirTextAsWritten()
    {
        QFETCH(QString, tip);
        MainWindow w;
        w.show();
        QToolButton* button = nullptr;
        // The last button with a matching tool tip is used; the test only needs one.
        for (QToolButton* b : w.findChildren<QToolButton*>())
            if (b->toolTip() == tip)
                button = b;
        QVERIFY(button);
        // A tool-tip help event at (2, 2) inside the button asks it to show its tip, as hovering
        // would.
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(button, &event);
        QLabel* shown = shownToolTip();
        QVERIFY(shown);
        // The shown text must equal the tip exactly, so a tag in it must appear as written rather
        // than be taken as markup.
        QCOMPARE(shownText(shown), tip);
        // Hides the tip so it does not carry over to the next data row.
        QToolTip::hideText();
    }

    void dropDownButtonAsksForTheMenu()
    {
        MainWindow w;
        auto* button = w.findChild<QToolButton*>("tb_custom");
        QVERIFY(button);
        // MenuButtonPopup splits the button into a main part and a drop-down arrow.
        QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
        // Pressing the main part only shows a message asking for a choice from the drop-down.
        button->defaultAction()->trigger();
        QCOMPARE(m_log.texts(), QStringList{"Zvolte jednu z možností v rozbalovacím menu"});
        QStringList items;
        for (QAction* a : button->menu()->actions())
            items << a->text();
        QCOMPARE(items, (QStringList{"Přiřadit kód k tl.", "Vlastní A", "Vlastní B", "Vlastní C",
                                     "Vlastní D", "Vlastní E"}));
    }

    void commandsWithoutDocument()
    {
        MainWindow w;
        w.load();
        // Toolbar save, copy, undo... do nothing; editor settings say why.
        for (const QString& id :
             {CommandId::FileSave, CommandId::FileSaveAs, CommandId::EditCopy, CommandId::EditUndo,
              CommandId::EditFind, CommandId::ViewBrowser, CommandId::ViewActivePreview})
            w.actions().action(id)->trigger();
        // With no document open, none of these commands shows a message.
        QVERIFY(m_log.requests.isEmpty());
        QMenu* settings = w.actions().menu(QStringLiteral("menu.settings"));
        // The second entry of the settings menu says no document is open.
        settings->actions().at(1)->trigger();
        QCOMPARE(m_log.texts(), QStringList{"Nelze provést - není otevřen žádný dokument"});
    }

    void menusHoldTheirItems()
    {
        MainWindow w;
        // Collects the item texts of the menu with that title, separators left out.
        auto titles = [&w](const QString& menu) {
            QStringList t;
            for (QAction* a : menuTitled(&w, menu)->actions())
                if (!a->isSeparator())
                    t << a->text();
            return t;
        };
        QCOMPARE(titles("Soubor"),
                 (QStringList{"Nový", "Otevřít", "Otevřít z FTP", "Poslední", "Uložit",
                              "Uložit jako", "Zavřít soubor", "Konec"}));
        QCOMPARE(titles("Okna"), (QStringList{"Kaskáda", "Mozaika", "Ikony"}));
        QCOMPARE(titles("Nástroje"),
                 (QStringList{"FTP klient", "Editor css", "Načíst class z dokum.", "Robot",
                              "Nový projekt", "Kontrola stránky", "Informace o obrázku...",
                              "Náhled v prohlížeči 1", "Náhled v prohlížeči 2",
                              "Otevřít v grafickém editoru"}));
        QCOMPARE(titles("Nastavení"),
                 (QStringList{"Nastavení programu", "Nastavení editoru", "Zobrazovat tip dne",
                              "Zobrazovat průzkumník", "Kontrola pravopisu",
                              "Jazyk pravopisu: čeština", "Jazyk pravopisu: angličtina"}));
        QCOMPARE(titles("Nápověda"), (QStringList{"Nápověda", "O programu"}));
        QStringList bar;
        for (QAction* a : w.menuBar()->actions())
            bar << a->text();
        // No menu with this title appears in the menu bar.
        QVERIFY(!bar.contains("Úpravy"));
    }

    void editMenuListsOpenDocuments()
    {
        MainWindow w;
        w.show();
        w.newDocument();
        w.newDocument();
        // Builds and pops up the edit menu; it is hidden right after its items are read.
        w.showEditMenu(QPoint(10, 10));
        QStringList items;
        for (QAction* a : w.editMenu()->actions())
            if (!a->isSeparator())
                items << a->text();
        w.editMenu()->hide();
        // After the fixed items, one entry per open document, in the order they were opened.
        QCOMPARE(items,
                 (QStringList{"Hledej..", "Vyjmout", "Kopírovat", "Vložit", "Odstranit", "Zpět",
                              "Vpřed", "Vložit tag ..", "Nový1_tmp.htm", "Nový2_tmp.htm"}));
        // Choosing an entry activates that document.
        w.editMenu()->actions().last()->trigger();
        // Triggering the last and then the second-to-last entry shows that choosing an entry
        // changes the active document.
        w.editMenu()->actions().at(w.editMenu()->actions().size() - 2)->trigger();
        QCOMPARE(w.activeDocument()->caption(), QStringLiteral("Nový1_tmp.htm"));
    }

    void closingTheMainWindowAsksEveryDocument()
    {
        MainWindow w;
        w.show();
        w.newDocument();
        w.newDocument();
        w.activeDocument()->insertText("x", 0);
        // Queued so the question about the changed document is answered with Cancel.
        m_log.answers << Messages::Answer::Cancel;
        QVERIFY(!w.close());
        // The unchanged one closed without a question; the changed one stays.
        QTRY_COMPARE(w.documents().size(), 1);
        QVERIFY(w.activeDocument()->isModified());
        // Answering No closes the changed document without saving, so the window closes.
        m_log.answers << Messages::Answer::No;
        QVERIFY(w.close());
        QTRY_VERIFY(w.documents().isEmpty());
    }
};

// QTEST_MAIN builds a QApplication, which the widgets in these tests need.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
