// Custom buttons, templates, quick insertion lists, text file insertion and the tip of the
// day in a real main window, with their files in the per-user program folder.

#include "../support/main_window_fixture.h"
#include "core/documents/document.h"
#include "core/documents/template_paths.h"
#include "core/quickinsert/quick_insert.h"
#include "core/settings/program_folder.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_service.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "platform/source_editor.h"
#include "quickinsert/quick_insert_windows.h"
#include "widgets/input_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;

namespace {

// Creates any missing parent folders, then writes the bytes over any earlier content. A failed
// QVERIFY here returns only from this helper; the failure is recorded while the calling test
// carries on.
void putFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Builds paths inside the per-user program folder, which init empties before each test.
QString programFile(const QString& relative)
{
    return ProgramFolder::path() + '/' + relative;
}

// Returns the caret as one pair so a single QCOMPARE can check it; the line is zero-based, as {0,
// 3} for one-line text shows.
std::pair<int, int> caretOf(SourceEditor* editor)
{
    int line = -1;
    int column = -1;
    editor->caret(&line, &column);
    return {line, column};
}

// Only visible windows count, so a window that was closed but not deleted reads as gone. Returns
// nullptr when no shown window has type W.
template <class W> W* openedWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<W*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

} // namespace

class TestQuickInsertWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at test locations instead of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // Each test starts from an empty program folder, with no button codes, lists or tip file.
        // src/hz is created again because the button code files live there.
        QDir(ProgramFolder::path()).removeRecursively();
        QVERIFY(QDir().mkpath(programFile(QStringLiteral("src/hz"))));
        m_window = openMainWindow(m_log);
    }
    void cleanup()
    {
        // Dialogs left open by a test are deleted before the main window closes, so openedWindow
        // in the next test cannot find them.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w))
                delete w;
        closeMainWindow(m_window);
    }

    // A code saved as "<b></b>" is inserted as "<b></b>" and a line break.
    void customButtonInsertsItsFile()
    {
        m_window->newDocument();
        SourceEditor* editor = m_window->activeDocument()->editor();
        editor->setText(QString());
        CustomButtonsDialog dialog(m_window);
        // With no code files in src/hz, loading stops at the first button and reports FDEF_05.
        QVERIFY(m_log.texts(Messages::Kind::Error).contains(QStringLiteral("FDEF_05")));
        dialog.codeBox(2)->setPlainText(QStringLiteral("<b></b>"));
        // saveCode returns whether the file was written, and the file gets a CR LF after its last
        // line.
        QVERIFY(dialog.saveCode(2));
        QFile saved(programFile(QStringLiteral("src/hz/b.zt")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("<b></b>\r\n"));
        CommandList::trigger(m_window, CommandId::customButton(2));
        // CR is removed before comparing so the check holds whatever line break the editor stores.
        QCOMPARE(editor->text().remove('\r'), QStringLiteral("<b></b>\n"));
        // A button without its file inserts nothing and says "FVIS_01".
        m_log.clear();
        CommandList::trigger(m_window, CommandId::customButton(3));
        QCOMPARE(m_log.texts(Messages::Kind::Error), QStringList{"FVIS_01"});
        QCOMPARE(editor->text().remove('\r'), QStringLiteral("<b></b>\n"));
    }

    void customButtonDialogLoadsUntilTheFirstMissingFile()
    {
        putFile(programFile(QStringLiteral("src/hz/a.zt")), "<i></i>\r\n");
        putFile(programFile(QStringLiteral("src/hz/b.zt")), "<u></u>\r\n");
        putFile(programFile(QStringLiteral("src/hz/d.zt")), "<s></s>\r\n");
        CustomButtonDescriptions descriptions;
        descriptions.texts[3] = QStringLiteral("Přeškrtnuté");
        Settings::set(descriptions);
        CustomButtonsDialog dialog(m_window);
        // Loading stops at the missing c.zt. Boxes 1 and 2 show their files without CR, box 4
        // stays empty although d.zt exists, and FDEF_05 is logged once. Descriptions are still
        // read: box 4 shows the stored text.
        QCOMPARE(dialog.codeBox(1)->toPlainText(), QStringLiteral("<i></i>\r\n").remove('\r'));
        QCOMPARE(dialog.codeBox(2)->toPlainText(), QStringLiteral("<u></u>\n"));
        QCOMPARE(dialog.codeBox(3)->toPlainText(), QString());
        QCOMPARE(dialog.codeBox(4)->toPlainText(), QString());
        QCOMPARE(m_log.texts(Messages::Kind::Error), QStringList{"FDEF_05"});
        QCOMPARE(dialog.descriptionBox(4)->text(), QStringLiteral("Přeškrtnuté"));
        // A saved description is the tool tip of its entry at once.
        dialog.descriptionBox(1)->setText(QStringLiteral("Kurzíva"));
        QVERIFY(dialog.saveDescription(1));
        QCOMPARE(m_window->actions().action(CommandId::customButton(1))->toolTip(),
                 QStringLiteral("Kurzíva"));
    }

    // Each failed save names its own code, except that buttons D and E share FDEF_04.
    void customCodeSaveFailureSaysItsCode_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("code");
        QTest::newRow("A") << 1 << "FDEF_01";
        QTest::newRow("C") << 3 << "FDEF_03";
        QTest::newRow("D") << 4 << "FDEF_04";
        QTest::newRow("E") << 5 << "FDEF_04";
    }
    void customCodeSaveFailureSaysItsCode()
    {
        QFETCH(int, button);
        QFETCH(QString, code);
        // The code file's place is taken by a folder: it cannot be written.
        QVERIFY(QDir().mkpath(programFile(QuickInsert::customButtonFile(button))));
        CustomButtonsDialog dialog(m_window);
        m_log.clear();
        QVERIFY(!dialog.saveCode(button));
        QCOMPARE(m_log.texts(Messages::Kind::Error).size(), 1);
        // Exactly one error, beginning with the code, a space, a dash and a space.
        QVERIFY(m_log.texts(Messages::Kind::Error).first().startsWith(code + " – "));
    }

    // Templates A, B, A: one counter for all three.
    void templatesOpenAsNewNumberedDocuments()
    {
        // QTemporaryDir removes the template files when the test ends.
        QTemporaryDir dir;
        const QString one = dir.filePath(QStringLiteral("jedna.htm"));
        const QString two = dir.filePath(QStringLiteral("dva.htm"));
        putFile(one, "<p>jedna</p>");
        putFile(two, "<p>dva</p>");
        TemplatePaths paths;
        paths.paths = {one, two, QString()};
        Settings::set(paths);
        // Each trigger opens one new document window, and the list below follows their opening
        // order.
        for (int t : {1, 2, 1})
            CommandList::trigger(m_window, CommandId::openTemplate(t));
        // No path for template 3: nothing opens.
        CommandList::trigger(m_window, CommandId::openTemplate(3));
        QStringList names;
        // Each opened document is unnamed and unmodified, yet its working copy under the numbered
        // name has already been written.
        for (DocumentWindow* doc : m_window->documents()) {
            names << QFileInfo(doc->document()->path()).fileName();
            QVERIFY(doc->document()->isUnnamed());
            QVERIFY(!doc->document()->isModified());
            QVERIFY(doc->document()->workingCopyWritten());
        }
        QCOMPARE(names,
                 (QStringList{"Sablona1_1_tmp.htm", "Sablona2_2_tmp.htm", "Sablona1_3_tmp.htm"}));
        // The second document came from template 2 and holds its text unchanged.
        QCOMPARE(m_window->documents().at(1)->editor()->text(), QStringLiteral("<p>dva</p>"));
        QVERIFY(m_log.texts(Messages::Kind::Error).isEmpty());
        // The template itself is never written.
        QFile template1(one);
        QVERIFY(template1.open(QIODevice::ReadOnly));
        QCOMPARE(template1.readAll(), QByteArray("<p>jedna</p>"));
    }

    void unreadableTemplateLeavesAnEmptyDocument()
    {
        TemplatePaths paths;
        // paths[1] belongs to template 2: the settings array is zero-based, while template numbers
        // start at 1.
        paths.paths[1] = QStringLiteral("/nonexistent/sablona.htm");
        Settings::set(paths);
        CommandList::trigger(m_window, CommandId::openTemplate(2));
        // Even when the template cannot be read, a document still opens. It takes counter value 1,
        // stays empty and gets no working copy, and FVIS_SAB is logged.
        QCOMPARE(m_log.texts(Messages::Kind::Error), QStringList{"FVIS_SAB"});
        QCOMPARE(m_window->documents().size(), 1);
        DocumentWindow* doc = m_window->documents().first();
        QCOMPARE(QFileInfo(doc->document()->path()).fileName(), "Sablona2_1_tmp.htm");
        QVERIFY(doc->editor()->text().isEmpty());
        QVERIFY(!doc->document()->workingCopyWritten());
    }

    void templateDialogStoresPaths()
    {
        TemplatesDialog dialog(m_window);
        // m_log.files holds the answers the file dialog will give, and fileRequests records the
        // title of each request.
        m_log.files = {QStringLiteral("/tmp/moje.htm")};
        dialog.browse(2);
        QCOMPARE(m_log.fileRequests.last().title, QStringLiteral("Výběr šablony pro tl.2"));
        QCOMPARE(dialog.pathBox(2)->text(), QStringLiteral("/tmp/moje.htm"));
        // Cancelled: the box keeps its path.
        dialog.browse(2);
        QCOMPARE(dialog.pathBox(2)->text(), QStringLiteral("/tmp/moje.htm"));
        // Browsing only fills the box; nothing reaches the settings until the path is confirmed.
        QCOMPARE(Settings::get<TemplatePaths>().paths[1], QString());
        dialog.show();
        dialog.pathBox(2)->setFocus();
        // Return in the path box stores its path as template 2 and closes the dialog.
        QTest::keyClick(dialog.pathBox(2), Qt::Key_Return);
        QCOMPARE(Settings::get<TemplatePaths>().paths[1], QStringLiteral("/tmp/moje.htm"));
        QVERIFY(!dialog.isVisible());
    }

    // List 1 has an empty third line; list 2 is appended to the open window.
    void quickListsAppendAndInsert()
    {
        // The empty third line ends list 1, so "<i>" after it never becomes an entry.
        putFile(programFile(QStringLiteral("src/SeznTAg1.txt")),
                "<b></b>\r\n&nbsp;\r\n\r\n<i>\r\n");
        putFile(programFile(QStringLiteral("src/SeznTAg2.txt")), "<u></u>\r\n");
        m_window->newDocument();
        DocumentWindow* doc = m_window->activeDocument();
        doc->editor()->setText(QString());
        doc->requestQuickList(QStringLiteral("Jedna"));
        auto* window = openedWindow<QuickListWindow>();
        QVERIFY(window);
        QCOMPARE(window->list()->count(), 2);
        // A second request reuses the open window and appends its entries after those of the first
        // list.
        doc->requestQuickList(QStringLiteral("Dva"));
        QCOMPARE(openedWindow<QuickListWindow>(), window);
        QCOMPARE(window->list()->count(), 3);
        QCOMPARE(window->list()->item(2)->text(), QStringLiteral("<u></u>"));
        // Enter on "<b></b>": the caret ends between the two tags; the window closes.
        window->list()->setCurrentRow(0);
        window->list()->setFocus();
        QTest::keyClick(window->list(), Qt::Key_Return);
        // QTRY_VERIFY polls until the window is no longer visible after the insertion.
        QTRY_VERIFY(!openedWindow<QuickListWindow>());
        QCOMPARE(doc->editor()->text(), QStringLiteral("<b></b>"));
        QCOMPARE(caretOf(doc->editor()), (std::pair<int, int>{0, 3}));
        // An entry without ">": the caret one character before its end.
        doc->editor()->setText(QString());
        // Reopened after closing, the window starts over with list 1 only, so it has two entries.
        doc->requestQuickList(QStringLiteral("Jedna"));
        window = openedWindow<QuickListWindow>();
        QVERIFY(window);
        QCOMPARE(window->list()->count(), 2);
        QListWidgetItem* item = window->list()->item(1);
        window->list()->setCurrentItem(item);
        // A double-click inserts just as Enter does: the six-character "&nbsp;" leaves the caret
        // at column 5.
        Q_EMIT window->list()->itemDoubleClicked(item);
        QCOMPARE(doc->editor()->text(), QStringLiteral("&nbsp;"));
        QCOMPARE(caretOf(doc->editor()), (std::pair<int, int>{0, 5}));
    }

    void missingQuickListSaysSo()
    {
        m_window->newDocument();
        m_window->activeDocument()->requestQuickList(QStringLiteral("Tri"));
        auto* window = openedWindow<QuickListWindow>();
        QVERIFY(window);
        QCOMPARE(window->list()->count(), 0);
        // The list window opens even without its file, stays empty and logs its ListMessage error.
        QCOMPARE(m_log.texts(Messages::Kind::Error), QStringList{QuickListWindow::ListMessage});
    }

    // "Aplikovat" reads the file again: the preview is only a preview.
    void textFileIsReadAgainOnApply()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("text.txt"));
        putFile(path, "první verze");
        m_window->newDocument();
        SourceEditor* editor = m_window->activeDocument()->editor();
        editor->setText(QString());
        // The dialog is created on the heap with the main window as parent, and deleted by hand
        // before the next case.
        auto* dialog = new TextFileDialog(m_window, m_window);
        m_log.files = {path};
        dialog->browse();
        QCOMPARE(m_log.fileRequests.last().title, QStringLiteral("Výběr textového souboru"));
        QCOMPARE(dialog->preview()->toPlainText(), QStringLiteral("první verze"));
        putFile(path, "druhá verze");
        dialog->preview()->setPlainText(QStringLiteral("upraveno v náhledu"));
        // apply inserts the file as it is on disk now: the second version, not the first one and
        // not the text edited in the preview.
        dialog->apply();
        QCOMPARE(editor->text(), QStringLiteral("druhá verze"));
        delete dialog;
        // A file that cannot be read: the warning, and the preview keeps what it had.
        auto* other = new TextFileDialog(m_window, m_window);
        m_log.files = {dir.filePath(QStringLiteral("neni.txt"))};
        other->browse();
        // The failed open is reported through a message request with this caption and text.
        QCOMPARE(m_log.requests.last().caption, QStringLiteral("Chyba při otvírání souboru."));
        QCOMPARE(m_log.requests.last().text, QStringLiteral("Soubor nelze otevřít."));
        delete other;
    }

    // Starts of the program in a row, each opening the tip window and closing it.
    void tipsAcrossStarts()
    {
        // Three tips, each ending in CR LF. open triggers the command and returns the visible tip
        // window, or nullptr.
        putFile(ProgramFolder::srcFolder() + "tipdne.txt", "první\r\ndruhý\r\ntřetí\r\n");
        auto open = [this] {
            CommandList::trigger(m_window, CommandId::TipOfTheDay);
            return openedWindow<TipWindow>();
        };
        TipWindow* tip = open();
        QVERIFY(tip);
        // A fresh settings store starts with the box ticked, so the window opens on the first
        // trigger.
        QVERIFY(tip->showAtStart()->isChecked());
        QCOMPARE(tip->tipText(), QStringLiteral("druhý")); // after TipX = 1
        tip->next();
        QCOMPARE(tip->tipText(), QStringLiteral("třetí"));
        tip->close();
        // Closing stores the number of the tip shown last: 3, after one step on from 2.
        QCOMPARE(Settings::get<TipCounter>().lastTip, 3);
        // At the last tip the next start says so, and the one after begins with tip 1.
        m_log.clear();
        tip = open();
        // At tip 3 of 3 the window reports the end as a notice. Escape closes it and stores 0, so
        // the next start shows the first tip.
        QCOMPARE(m_log.texts(Messages::Kind::Notice),
                 QStringList{QStringLiteral("Konec....více v nápovědě")});
        QTest::keyClick(tip, Qt::Key_Escape);
        QCOMPARE(Settings::get<TipCounter>().lastTip, 0);
        tip = open();
        QCOMPARE(tip->tipText(), QStringLiteral("první"));
        // Unticked and closed: the next start shows no tip window.
        tip->showAtStart()->click();
        // Unticking stores showTip false at once, before the window closes.
        QCOMPARE(Settings::get<TipCounter>().showTip, std::optional<bool>(false));
        QTest::keyClick(tip, Qt::Key_Return);
        QVERIFY(!openedWindow<TipWindow>());
        // With showTip false, the tip command opens no window at all.
        QVERIFY(!open());
    }

    void missingTipFile()
    {
        // init removed tipdne.txt, so the window shows its missing-file text, and next keeps
        // showing it.
        CommandList::trigger(m_window, CommandId::TipOfTheDay);
        TipWindow* tip = openedWindow<TipWindow>();
        QVERIFY(tip);
        QCOMPARE(tip->tipText(), QStringLiteral("Schází tip soubor"));
        tip->next();
        QCOMPARE(tip->tipText(), QStringLiteral("Schází tip soubor"));
        tip->close();
        // The number of the tip shown last stays as it was.
        QCOMPARE(Settings::get<TipCounter>().lastTip, 1);
    }

    void inputWindowHandsItsTextOver()
    {
        InputWindow input(m_window);
        input.setWindowTitle(QStringLiteral("Název"));
        input.setPrompt(QStringLiteral("Zadejte název projektu"));
        input.setText(QStringLiteral("projekt1"));
        // The prompt doubles as the text box's accessible name.
        QCOMPARE(input.textBox()->accessibleName(), QStringLiteral("Zadejte název projektu"));
        QSignalSpy chosen(&input, &InputWindow::textChosen);
        input.show();
        // The emitted text is just "moje", so typing replaced the preset "projekt1".
        QTest::keyClicks(input.textBox(), QStringLiteral("moje"));
        QTest::keyClick(input.textBox(), Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().toString(), QStringLiteral("moje"));
        QVERIFY(!input.isVisible());
        input.show();
        QTest::keyClick(input.textBox(), Qt::Key_Escape);
        // Return emitted textChosen once and hid the window; Escape emits nothing, so the count
        // stays at 1.
        QCOMPARE(chosen.count(), 1);
    }

private:
    // Collects the window's messages, its scripted file-dialog answers and its requests. Some
    // tests clear it so that only later messages are checked.
    MessageLog m_log;
    // Opened fresh in init and closed in cleanup.
    MainWindow* m_window = nullptr;
};

QTEST_MAIN(TestQuickInsertWindows)
#include "tst_quick_insert_windows.moc"
