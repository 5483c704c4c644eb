/*
 * Qt Test suite that drives document windows inside a real main window: text insertion and
 * wrapping with caret placement, line-end adaptation, the modified mark and its colour, key and
 * mouse handling, the close prompt and saving, per-window syntax language, the find dialog and the
 * caret readout in the status bar. init() opens a fresh main window before every test slot and
 * cleanup() closes it, so each test starts with no documents. The anonymous-namespace helpers turn
 * strings with selection and caret markers into editor text plus a selection, and render the caret
 * back into the text for comparison. Each slot ending in _data supplies rows to the test slot of
 * the same name.
 */
#include "../support/main_window_fixture.h"
#include "../support/test_files.h"
#include "core/documents/recent_files.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_service.h"
#include "core/settings/settings_store.h"
#include "editor/document_views.h"
#include "editor/document_window.h"
#include "platform/find_dialog.h"
#include "platform/source_editor.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;
using Messages::Answer;

namespace {

// Marker characters that appear only in test strings; setMarked strips them before the text
// reaches the editor.
constexpr char16_t SelStart = u'⟦';
constexpr char16_t SelEnd = u'⟧';
constexpr char16_t Caret = u'‸';

// Line and column of a character offset of a text.
SourceEditor::Selection lineColumn(const QString& text, qsizetype offset)
{
    // Only the start fields are filled; callers read startLine and startColumn.
    SourceEditor::Selection s;
    const QString before = text.left(offset);
    s.startLine = int(before.count(QLatin1Char('\n')));
    s.startColumn = int(offset - (before.lastIndexOf(QLatin1Char('\n')) + 1));
    return s;
}

// Sets a text with the selection marked "⟦…⟧" (anchor at "⟦", caret at "⟧") or
// the caret marked "‸".
void setMarked(SourceEditor* editor, QString marked)
{
    // A selection needs both brackets; with only one of them the else branch looks for the caret
    // marker instead.
    qsizetype anchor = marked.indexOf(QChar(SelStart));
    qsizetype caret = marked.indexOf(QChar(SelEnd));
    if (anchor >= 0 && caret >= 0) {
        marked.remove(QChar(SelStart));
        marked.remove(QChar(SelEnd));
        // Removing the first marker shifts the later one left by one. For "a⟧old⟦b", anchor 5 and
        // caret 1 become anchor 4 and caret 1 in "aoldb", a selection made backwards over "old".
        if (anchor > caret)
            --anchor;
        else
            --caret;
    } else {
        // With no marker at all, the caret goes to the end of the text.
        anchor = caret = marked.indexOf(QChar(Caret));
        if (anchor >= 0)
            marked.remove(anchor, 1);
        else
            anchor = caret = marked.size();
    }
    editor->setText(marked);
    const SourceEditor::Selection a = lineColumn(marked, anchor);
    const SourceEditor::Selection b = lineColumn(marked, caret);
    // Anchor first, caret second, so the order of the brackets decides the direction of the
    // selection.
    editor->setSelection({a.startLine, a.startColumn, b.startLine, b.startColumn});
}

// The text with "‸" at the caret.
QString rendered(SourceEditor* editor)
{
    QString text = editor->text();
    int line = 0, column = 0;
    // The editor reports a zero-based line and column.
    editor->caret(&line, &column);
    qsizetype offset = 0;
    for (int l = 0; l < line; ++l)
        offset = text.indexOf(QLatin1Char('\n'), offset) + 1;
    text.insert(offset + column, QChar(Caret));
    return text;
}

} // namespace

class TestDocumentWindow : public QObject
{
    Q_OBJECT

private:
    MainWindow* m_main = nullptr;
    // Records the messages and file dialogs the main window raises, and holds queued answers and
    // file names for them; tests read and fill it directly.
    MessageLog m_log;
    // Shared by all tests of the class; openedDocument's counter keeps file names in it unique
    // across tests.
    QTemporaryDir m_dir;

    DocumentWindow* newDocument()
    {
        // newDocument() makes the new window the active one, which the next line returns.
        m_main->newDocument();
        return m_main->activeDocument();
    }

    // An opened file with some text, already saved once.
    DocumentWindow* openedDocument(const QByteArray& content = "<P>a</P>\r\n")
    {
        // Names run doc0.htm, doc1.htm and so on, so no test opens a file another test wrote.
        const QString path = m_dir.filePath(QStringLiteral("doc%1.htm").arg(m_counter++));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        f.close();
        // The file is on disk before it is opened, so the window starts unmodified with that
        // content.
        m_main->openFile(path);
        return m_main->activeDocument();
    }
    int m_counter = 0;

private Q_SLOTS:
    // Qt's test mode keeps writable standard locations apart from the user's own, so settings
    // written here do not touch real ones.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() { m_main = openMainWindow(m_log); }

    void cleanup() { closeMainWindow(m_main); }

    void vlozTag_data()
    {
        // caretBack counts characters back from the end of the inserted fragment.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<int>("caretBack");
        QTest::addColumn<QString>("after");
        QTest::newRow("0 leaves the caret after the text") << "ab‸cd"
                                                           << "<BR>" << 0 << "ab<BR>‸cd";
        // Four characters back from the end of "<BR>" is its start.
        QTest::newRow("the text's length puts it at the start") << "ab‸cd"
                                                                << "<BR>" << 4 << "ab‸<BR>cd";
        QTest::newRow("between the quotes after value=")
            << "‸"
            << "<INPUT type=\"password\" value=\"\">" << 2
            << "<INPUT type=\"password\" value=\"‸\">";
        QTest::newRow("selection is replaced") << "a⟦old⟧b"
                                               << "<HR>" << 0 << "a<HR>‸b";
        // With the caret at the left end, the fragment still replaces "old"; one character back
        // from "<HR>" lands before ">".
        QTest::newRow("selection made backwards is replaced") << "a⟧old⟦b"
                                                              << "<HR>" << 1 << "a<HR‸>b";
        // Counting back works on the last inserted line only.
        QTest::newRow("several lines")
            << "x‸y"
            << "<UL>\r\n<LI>\r\n</UL>" << 5 << "x<UL>\r\n<LI>\r\n‸</UL>y";
        // Ten characters back would cross into "<P>\r\n"; the caret stops at the start of the last
        // inserted line.
        QTest::newRow("never crosses a line break") << "‸"
                                                    << "<P>\r\n</P>" << 10 << "<P>\r\n‸</P>";
        // "čšř" are three QString characters, so four back from the end passes only "</P>".
        QTest::newRow("czech letters count as one character each")
            << "‸"
            << "<P>čšř</P>" << 4 << "<P>čšř‸</P>";
        QTest::newRow("on a later line of the document")
            << "line1\r\nli‸ne2"
            << "<B></B>" << 4 << "line1\r\nli<B>‸</B>ne2";
    }
    void vlozTag()
    {
        QFETCH(QString, before);
        QFETCH(QString, fragment);
        QFETCH(int, caretBack);
        QFETCH(QString, after);
        DocumentWindow* doc = newDocument();
        setMarked(doc->editor(), before);
        // insertText replaces any selection with the fragment, then places the caret caretBack
        // characters back on the fragment's last line.
        doc->insertText(fragment, caretBack);
        QCOMPARE(rendered(doc->editor()), after);
        // Insertion by code still counts as a change to the document.
        QVERIFY(doc->isModified());
    }

    void oblozTag_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caretBack");
        QTest::addColumn<QString>("after");
        // caretBack 5 is the length of "</H1>", so the caret lands just inside the closing tag.
        QTest::newRow("wrap a selection, caret before the closing tag")
            << "a⟦Nadpis⟧b" << 5 << "a<H1>Nadpis‸</H1>b";
        QTest::newRow("no selection: both texts at the caret") << "a‸b" << 5 << "a<H1>‸</H1>b";
        // caretBack 0 leaves the caret after the closing tag, even when the wrapped text spans
        // lines.
        QTest::newRow("multi-line selection") << "⟦x\r\ny⟧" << 0 << "<H1>x\r\ny</H1>‸";
    }
    void oblozTag()
    {
        QFETCH(QString, before);
        QFETCH(int, caretBack);
        QFETCH(QString, after);
        DocumentWindow* doc = newDocument();
        setMarked(doc->editor(), before);
        doc->wrapSelection(QStringLiteral("<H1>"), QStringLiteral("</H1>"), caretBack);
        QCOMPARE(rendered(doc->editor()), after);
    }

    void fragmentsTakeTheDocumentsLineEnds()
    {
        DocumentWindow* doc = openedDocument("<P>a</P>\n<P>b</P>\n");
        // The file on disk has '\n' line ends only, which the window detects on opening.
        QVERIFY(doc->usesLfOnly());
        setMarked(doc->editor(), QStringLiteral("<P>a</P>\n‸"));
        doc->insertText(QStringLiteral("<UL>\r\n<LI>\r\n</UL>"), 0);
        // Each "\r\n" of the fragment becomes "\n"; setMarked replaced the whole text, so the
        // second paragraph of the file is gone from the expected result.
        QCOMPARE(doc->editor()->text(), QStringLiteral("<P>a</P>\n<UL>\n<LI>\n</UL>"));
    }

    void changeMarksTheDocument()
    {
        // The value "255" under this key shows up as pure red in the expected colour below.
        SettingsStore::write("Nastaveni", "baredi", "255");
        DocumentWindow* doc = newDocument();
        QVERIFY(!doc->isModified());
        // The background of an unmodified window, to check that clearing the mark restores it.
        const QColor unchanged = doc->palette().color(QPalette::Window);
        doc->editor()->replaceSelectedText("x");
        QVERIFY(doc->isModified());
        // The change is also recorded by the views object, not only the window's modified flag.
        QVERIFY(doc->views()->sourceChanged());
        QCOMPARE(doc->palette().color(QPalette::Window), QColor(255, 0, 0));
        doc->clearModified();
        QCOMPARE(doc->palette().color(QPalette::Window), unchanged);
        // A value that is not a number gives green, as the expected colour after the next change
        // shows.
        SettingsStore::write("nastaveni", "baredi", "abc");
        doc->editor()->replaceSelectedText("y");
        QCOMPARE(doc->palette().color(QPalette::Window), QColor(0, 255, 0));
    }

    // The mark of a changed document takes a colour stored through the program settings at
    // once; a store of another section leaves it.
    void changeMarkFollowsTheProgramSettings()
    {
        DocumentWindow* doc = newDocument();
        doc->editor()->replaceSelectedText("x");
        // A new document starts with the green mark, as no colour has been stored in this test.
        QCOMPARE(doc->palette().color(QPalette::Window), QColor(0, 255, 0));
        ProgramSettings program = Settings::get<ProgramSettings>();
        // The stored number holds red in its low byte, so 0xFF0000 shows as QColor(0, 0, 255).
        program.changeMarkColour = 0xFF0000; // blue
        Settings::set(program);
        QCOMPARE(doc->palette().color(QPalette::Window), QColor(0, 0, 255));
        SettingsStore::write("nastaveni", "baredi", "255");
        // Storing RecentFiles leaves the mark as it was, even though the raw store now holds
        // "255".
        Settings::set(RecentFiles{});
        QCOMPARE(doc->palette().color(QPalette::Window), QColor(0, 0, 255));
        Settings::set(ExplorerState{});
        // After storing ExplorerState the mark shows the raw store's "255" as red.
        QCOMPARE(doc->palette().color(QPalette::Window), QColor(255, 0, 0));
    }

    // A key typed by the user marks the document once the key has been handled.
    void typingMarksTheDocument()
    {
        DocumentWindow* doc = newDocument();
        QTest::keyClick(doc->editor()->keyTarget(), Qt::Key_A);
        // QTRY_VERIFY polls the event loop, since the mark follows the key only after the editor
        // has handled it.
        QTRY_VERIFY(doc->isModified());
        // The new document's text has "</BODY>" with the caret just before it, where the typed "a"
        // lands.
        QVERIFY(doc->editor()->text().contains(QStringLiteral("a</BODY>")));
        doc->clearModified();
        // Undo after clearing the mark is a change again.
        doc->editor()->undo();
        QVERIFY(doc->isModified());
    }

    void statusBarShowsCaret()
    {
        DocumentWindow* doc = newDocument();
        setMarked(doc->editor(), QStringLiteral("‸abc\r\ndef"));
        doc->showCaretPosition();
        // Panel 2 shows the line one-based and the character zero-based; the total counts lines of
        // the text.
        QCOMPARE(m_main->statusPanel(2)->text(),
                 QStringLiteral(" aktuální řádek: 1  aktuální znak: 0  celkem řádků: 2"));
        // Moving the caret updates the panel without a call to showCaretPosition.
        doc->editor()->setCaret(1, 2);
        QCOMPARE(m_main->statusPanel(2)->text(),
                 QStringLiteral(" aktuální řádek: 2  aktuální znak: 2  celkem řádků: 2"));
    }

    void ctrlXCutsThroughTheClipboard_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");
        QTest::newRow("selection") << "a⟦bc⟧d"
                                   << "bc"
                                   << "ad";
        // The clipboard was preset to "old", so this row shows that Ctrl+X with no selection
        // overwrites it with an empty text.
        QTest::newRow("empty selection empties the clipboard") << "ab‸cd"
                                                               << ""
                                                               << "abcd";
    }
    void ctrlXCutsThroughTheClipboard()
    {
        QFETCH(QString, before);
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        DocumentWindow* doc = newDocument();
        QApplication::clipboard()->setText(QStringLiteral("old"));
        setMarked(doc->editor(), before);
        QTest::keyClick(doc->editor()->keyTarget(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        QCOMPARE(doc->editor()->text(), after);
    }

    void keysReachLaterCommands()
    {
        DocumentWindow* doc = newDocument();
        QSignalSpy css(doc, &DocumentWindow::cssClassesRequested);
        QSignalSpy quick(doc, &DocumentWindow::quickListRequested);
        // Keys are sent to the editor's key target widget, the one that receives keyboard input.
        QWidget* sci = doc->editor()->keyTarget();
        QTest::keyClick(sci, Qt::Key_F12);
        // Both F12 and Ctrl+Shift+F12 ask for the CSS class list.
        QTest::keyClick(sci, Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(css.count(), 2);
        const QString text = doc->editor()->text();
        // Ctrl with keypad 1 and keypad 3 ask for the quick lists passed as "Jedna" and "Tri".
        QTest::keyClick(sci, Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier);
        QTest::keyClick(sci, Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier);
        // The keys open their lists and type nothing.
        QCOMPARE(doc->editor()->text(), text);
        // Ctrl+2 from the main keyboard asks for no list, so the count stays at two.
        QTest::keyClick(sci, Qt::Key_2, Qt::ControlModifier); // not the keypad
        QCOMPARE(quick.count(), 2);
        QCOMPARE(quick.at(0).at(0).toString(), QStringLiteral("Jedna"));
        QCOMPARE(quick.at(1).at(0).toString(), QStringLiteral("Tri"));
    }

    void mouseDownRemovesHighlightedLine()
    {
        DocumentWindow* doc = newDocument();
        QVERIFY(doc->editor()->goToLine(3));
        doc->editor()->setHighlightedLine(3);
        QCOMPARE(doc->editor()->highlightedLine(), 3);
        QTest::mouseClick(doc->editor()->mouseTarget(), Qt::LeftButton);
        // -1 means no highlighted line.
        QCOMPARE(doc->editor()->highlightedLine(), -1);
    }

    void unchangedNewDocumentClosesWithoutQuestion()
    {
        DocumentWindow* doc = newDocument();
        // Every new document gets a working copy file on disk at once.
        const QString workingCopy = doc->workingCopyPath();
        QVERIFY(QFile::exists(workingCopy));
        QVERIFY(m_main->workspace()->activeSubWindow()->close());
        // No question was asked, since the document was never changed.
        QVERIFY(m_log.requests.isEmpty());
        QVERIFY(!QFile::exists(workingCopy));
        // Closing removes both the working copy file and its entry in the documents service.
        QVERIFY(m_main->documentsService().workingCopies().isEmpty());
    }

    void closePrompt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        // Answers are queued as ints in the table and turned back into Answer when fed to the
        // message log.
        QTest::newRow("cancel keeps the window") << int(Answer::Cancel) << false << false;
        QTest::newRow("no closes without saving") << int(Answer::No) << true << false;
        QTest::newRow("yes saves and closes") << int(Answer::Yes) << true << true;
    }
    void closePrompt()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        DocumentWindow* doc = openedDocument();
        // For an opened file the caption is its full path.
        const QString path = doc->caption();
        // A view has written the working copy; it goes with the window, not before.
        QVERIFY(m_main->documentsService()
                    .writeWorkingCopy(doc->document(), doc->editor()->text())
                    .ok());
        doc->editor()->setText(QStringLiteral("<P>changed</P>"));
        // The queued answer is what the close question receives.
        m_log.answers << Answer(answer);
        const bool result = m_main->workspace()->activeSubWindow()->close();
        QCOMPARE(
            m_log.texts(Messages::Kind::Question),
            QStringList{QStringLiteral("Soubor: ") + path + QStringLiteral(" byl změněn uložit?")});
        // The question offers Yes, No and Cancel.
        QCOMPARE(m_log.requests.first().choice, Messages::Choice::YesNoCancel);
        QCOMPARE(result, closed);
        // Saving writes the editor text exactly, with no line ends added.
        QCOMPARE(TestFiles::read(path),
                 written ? QByteArray("<P>changed</P>") : QByteArray("<P>a</P>\r\n"));
        QCOMPARE(m_main->documentsService().openDocuments().contains(path), !closed);
        // The working copy sits next to the file with "_tmp" appended and lives as long as the
        // window.
        QCOMPARE(QFile::exists(path + "_tmp"), !closed);
    }

    void closingUnnamedWithYesKeepsTheWindowUnderItsNewName()
    {
        DocumentWindow* doc = newDocument();
        doc->editor()->replaceSelectedText(QStringLiteral("Ahoj"));
        const QString target = m_dir.filePath(QStringLiteral("ulozeny.htm"));
        // Yes on an unnamed document leads to a save dialog, which receives the queued target
        // path.
        m_log.answers << Answer::Yes;
        m_log.files << target;
        // close() returns false: the window stays open under its new name instead of closing.
        QVERIFY(!m_main->workspace()->activeSubWindow()->close());
        QCOMPARE(m_log.fileRequests.size(), 1);
        QCOMPARE(m_log.fileRequests.first().filters.size(), 2);
        QCOMPARE(m_log.fileRequests.first().filters.first().text,
                 QStringLiteral("HTM soubor(*.htm)"));
        // The proposed name is that of the working copy of the first new document.
        QCOMPARE(m_log.fileRequests.first().proposedName, QStringLiteral("Nový1_tmp.htm"));
        QCOMPARE(doc->caption(), target);
        QVERIFY(!doc->isModified());
        QVERIFY(!doc->isUnnamed());
        QVERIFY(TestFiles::read(target).contains("Ahoj"));
        // The second close needs no question.
        m_log.clear();
        QVERIFY(m_main->workspace()->activeSubWindow()->close());
        QVERIFY(m_log.requests.isEmpty());
    }

    void cancelInTheSaveDialogKeepsTheWindow()
    {
        DocumentWindow* doc = newDocument();
        doc->editor()->replaceSelectedText(QStringLiteral("x"));
        // No file name is queued, so the save dialog gets none and the document keeps its changes
        // and its unnamed state.
        m_log.answers << Answer::Yes;
        QVERIFY(!m_main->workspace()->activeSubWindow()->close());
        QVERIFY(doc->isModified());
        QVERIFY(doc->isUnnamed());
    }

    // A save that fails must not lose the changes by closing the window.
    void failedSaveOnCloseKeepsTheWindow()
    {
        // The document's folder is gone by the time it is saved.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("x.htm"));
        TestFiles::write(path, "<P>a</P>");
        DocumentWindow* doc = m_main->openFile(path);
        QVERIFY(doc);
        // The file was opened while the folder existed; removing the folder makes the later save
        // fail.
        QVERIFY(folder.remove());
        doc->editor()->setText(QStringLiteral("changed"));
        m_log.answers << Answer::Yes;
        QVERIFY(!m_main->workspace()->activeSubWindow()->close());
        // The error names the missing folder by the full path of the file.
        QCOMPARE(m_log.texts(Messages::Kind::Error),
                 QStringList{QStringLiteral("FEDI_01 – složka neexistuje: ") + path});
        QVERIFY(doc->isModified());
    }

    void documentInAnotherViewCannotClose()
    {
        DocumentWindow* doc = newDocument();
        doc->tabs()->setCurrentIndex(DocumentViews::PreviewTab);
        // Only messages raised by the close are to be checked.
        m_log.clear();
        QVERIFY(!m_main->workspace()->activeSubWindow()->close());
        QCOMPARE(m_log.texts(), QStringList{QStringLiteral(
                                    "Pro zavření souboru nejprve přepněte do záložky HTML")});
        // Back on the source tab, so cleanup can close the window.
        doc->tabs()->setCurrentIndex(DocumentViews::SourceTab);
    }

    // An opened file is coloured by its extension, shown in the window's language box; the
    // box changes the language of its own window alone; a file of no known kind and a new
    // document keep the stored language.
    void languageByExtensionPerWindow()
    {
        // The stored language that documents without a known extension and new documents take.
        SettingsStore::write(QStringLiteral("Nasted"), QStringLiteral("jaksynt"),
                             QStringLiteral("ASP"));
        QHash<QString, DocumentWindow*> windows;
        for (const QString& name :
             {QStringLiteral("a.php"), QStringLiteral("b.css"), QStringLiteral("c.js"),
              QStringLiteral("d.asp"), QStringLiteral("e.txt")}) {
            const QString path = m_dir.filePath(name);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x\r\n");
            f.close();
            // openFile returns the new window, or null when opening fails, which the next check
            // catches.
            windows.insert(name, m_main->openFile(path));
            QVERIFY(windows.value(name));
        }
        DocumentWindow* fresh = newDocument();
        const QList<std::pair<DocumentWindow*, QString>> expected = {
            {windows["a.php"], "PHP"}, {windows["b.css"], "CSS"}, {windows["c.js"], "JavaScript"},
            {windows["d.asp"], "ASP"}, {windows["e.txt"], "ASP"}, {fresh, "ASP"}};
        for (const auto& [window, language] : expected) {
            QCOMPARE(window->editor()->language(), language);
            QCOMPARE(window->languageBox()->currentText(), language);
            // The box carries an accessible name for screen readers.
            QCOMPARE(window->languageBox()->accessibleName(), QStringLiteral("Jazyk"));
        }
        QComboBox* box = windows["a.php"]->languageBox();
        box->setFocus();
        // Home selects the box's first item, which must differ from "PHP" for the change to be
        // visible.
        QTest::keyClick(box, Qt::Key_Home);
        const QString first = box->itemText(0);
        QVERIFY(first != QStringLiteral("PHP"));
        QCOMPARE(windows["a.php"]->editor()->language(), first);
        // The other windows keep their own languages.
        QCOMPARE(windows["c.js"]->editor()->language(), QStringLiteral("JavaScript"));
        // A language set by the editor's settings shows in the box.
        windows["c.js"]->editor()->setLanguage(QStringLiteral("HTML"));
        QCOMPARE(windows["c.js"]->languageBox()->currentText(), QStringLiteral("HTML"));
        // Writes back "HTML", so later tests do not see "ASP" as the stored language.
        SettingsStore::write(QStringLiteral("Nasted"), QStringLiteral("jaksynt"),
                             QStringLiteral("HTML"));
    }

    void gotoLine()
    {
        DocumentWindow* doc = newDocument();
        // goToLine takes a one-based line and places the caret on it; the caret reports it
        // zero-based.
        QVERIFY(doc->editor()->goToLine(8));
        int line = 0, column = 0;
        doc->editor()->caret(&line, &column);
        QCOMPARE(line, 7);
        QVERIFY(!doc->editor()->goToLine(9));
        QVERIFY(!doc->editor()->goToLine(0));
    }

    // Tab from "Hledat:" goes to the field under it: in the replace dialog the text to
    // replace with, so what is typed after Tab is the replacement.
    void findDialogTabFollowsTheScreen_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("next");
        QTest::newRow("replace") << true << "with";
        QTest::newRow("find") << false << "caseSensitive";
    }
    void findDialogTabFollowsTheScreen()
    {
        QFETCH(bool, replace);
        QFETCH(QString, next);
        DocumentWindow* doc = newDocument();
        doc->editor()->setText(QStringLiteral("a X b X"));
        doc->editor()->setCaret(0, 0);
        if (replace)
            doc->editor()->showReplaceDialog();
        else
            doc->editor()->showFindDialog();
        // The dialog is looked up as a child of the main window, where the editor shows it.
        QDialog* dialog = m_main->findChild<FindDialog*>();
        QVERIFY(dialog);
        auto* what = dialog->findChild<QLineEdit*>(QStringLiteral("what"));
        what->setFocus();
        QTest::keyClicks(what, QStringLiteral("X"));
        QTest::keyClick(what, Qt::Key_Tab);
        QWidget* focused = dialog->focusWidget();
        QVERIFY(focused);
        // The field is identified by its object name.
        QCOMPARE(focused->objectName(), next);
        if (replace) {
            QTest::keyClicks(focused, QStringLiteral("Y"));
            // Buttons are found by their shown text, accelerator mark included.
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Nahradit &vše"))
                    b->click();
            QCOMPARE(doc->editor()->text(), QStringLiteral("a Y b Y"));
        }
        dialog->close();
    }

    // The caret text leaves the status bar with the last document.
    void statusBarEmptiesWithTheLastDocument()
    {
        DocumentWindow* doc = newDocument();
        doc->editor()->setCaret(1, 2);
        QVERIFY(!m_main->statusPanel(2)->text().isEmpty());
        // Closes the sub-window that holds the document.
        doc->parentWidget()->close();
        // QTRY macros wait, as the window goes away and the panel clears through the event loop.
        QTRY_VERIFY(m_main->documents().isEmpty());
        QTRY_COMPARE(m_main->statusPanel(2)->text(), QString());
    }

    void findAndReplace()
    {
        DocumentWindow* doc = newDocument();
        doc->editor()->setText(QStringLiteral("<p>a</p><P>b</P>"));
        doc->editor()->setCaret(0, 0);
        // The search for "<p>" starts from the caret at the start of the text.
        QVERIFY(doc->editor()->find(QStringLiteral("<p>"), false, false, true));
        QVERIFY(doc->editor()->findNext());
        // findNext matches "<P>" at column 8, so the search ignores letter case.
        QCOMPARE(doc->editor()->selection(true).startColumn, 8);
        QVERIFY(doc->editor()->findPrevious());
        QCOMPARE(doc->editor()->selection(true).startColumn, 0);
        // A replacement that contains the searched text is not searched again.
        QCOMPARE(
            doc->editor()->replaceAll(QStringLiteral("p>"), QStringLiteral("p>p>"), false, false),
            4);
        QCOMPARE(doc->editor()->text(), QStringLiteral("<p>p>a</p>p><p>p>b</p>p>"));
        // One undo reverts every replacement of replaceAll at once.
        doc->editor()->undo();
        QCOMPARE(doc->editor()->text(), QStringLiteral("<p>a</p><P>b</P>"));
    }
};

// QTEST_MAIN supplies main() with a QApplication, which the clipboard and widgets need.
QTEST_MAIN(TestDocumentWindow)
#include "tst_document_window.moc"
