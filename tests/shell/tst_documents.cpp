#include "../support/main_window_fixture.h"
#include "../support/test_files.h"
#include "core/documents/working_copy_ledger.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings_store.h"
#include "editor/document_window.h"
#include "editor/task_progress.h"
#include "host/task_service.h"
#include "platform/qscintilla.h"
#include "platform/source_editor.h"
#include "platform/syntax_lexer.h"
#include "shell/main_window.h"
#include "shell/tasks_panel.h"

#include <ctime>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using namespace Tagomat;
using Messages::Answer;
using Messages::Kind;

namespace {

const QByteArray Skeleton =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\"><html>\r\n"
    "<HEAD><TITLE>Nov\xC3\xBD dokument</TITLE>\r\n"
    "<META http-equiv=\"Content-Type\"content=\"text/html; charset=windows-1250\">\r\n"
    "<META name=\"GENERATOR\" content=\"Tagomat\">\r\n"
    "</HEAD>\r\n"
    "<BODY>\r\n"
    "\r\n"
    "</BODY></HTML>";

} // namespace

class TestDocuments : public QObject
{
    Q_OBJECT

private:
    MainWindow* m_main = nullptr;
    MessageLog m_log;
    QTemporaryDir* m_dir = nullptr;

    QString path(const QString& name) const { return m_dir->filePath(name); }

    void trigger(const char* id) { m_main->actions().action(QString::fromLatin1(id))->trigger(); }

    // A file of the given size: a page of many short lines, some letters in windows-1250.
    QString writeLargePage(const QString& name, qsizetype size)
    {
        const QByteArray line("<p>P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2</p>\r\n");
        QByteArray bytes;
        bytes.reserve(size + line.size());
        while (bytes.size() < size)
            bytes += line;
        bytes.truncate(size);
        TestFiles::write(path(name), bytes);
        return path(name);
    }

    // Large files are read as tasks, in small pieces that the editing document takes on a
    // thread of its own.
    void readInTheBackground()
    {
        MainWindow::OpenTuning tuning;
        tuning.backgroundFrom = 64 * 1024;
        tuning.chunkBytes = 16 * 1024;
        tuning.pipelineFrom = 0;
        m_main->setOpenTuning(tuning);
    }

    // Waits until no reading runs; false when one is still running after a while.
    bool readingsEnd() const
    {
        return QTest::qWaitFor([this] { return m_main->tasks().running().isEmpty(); }, 20000);
    }

    // A page of the given size with a line end after every element, and the same page
    // with the line ends as spaces: one single line of the same number of bytes.
    static QByteArray pageOfLines(qsizetype size)
    {
        QByteArray bytes;
        bytes.reserve(size + 200);
        for (int i = 0; bytes.size() < size; ++i)
            bytes += "<td class=\"menu\"><a href=\"stranka" + QByteArray::number(i) +
                     ".htm\">Odkaz</a></td>\r\n<script>function f() { return 1; }</script>\r\n";
        return bytes;
    }
    static QByteArray oneLine(QByteArray page) { return page.replace("\r\n", "  "); }

    // CPU time of the whole process: unlike the wall clock it does not grow while other
    // programs take the machine.
    static double cpuMs()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }

    static long send(SourceEditor* editor, unsigned int message, unsigned long wParam = 0,
                     long lParam = 0)
    {
        return editor->scintilla()->SendScintilla(message, wParam, lParam);
    }

    // Waits until the editor has painted its text (coloured it for that), and the events
    // the paint left are handled.
    static bool painted(SourceEditor* editor)
    {
        if (!QTest::qWaitFor(
                [editor] { return send(editor, QsciScintillaBase::SCI_GETENDSTYLED) > 0; }))
            return false;
        QCoreApplication::processEvents();
        editor->repaint();
        return true;
    }

    // Writes the bytes as "long.htm", opens it and paints its first screen; its editor, or
    // nullptr when it did not open or paint.
    SourceEditor* openPainted(const QByteArray& bytes)
    {
        const QString file = path(QStringLiteral("long.htm"));
        TestFiles::write(file, bytes);
        DocumentWindow* doc = m_main->openFile(file);
        return doc && painted(doc->editor()) ? doc->editor() : nullptr;
    }

    // Opens the file and paints its first screen; the CPU time that took.
    double openAndPaint(const QString& file)
    {
        const double before = cpuMs();
        DocumentWindow* doc = m_main->openFile(file);
        if (!doc || !painted(doc->editor()))
            return -1;
        return cpuMs() - before;
    }

    // Whether the text at the position is drawn inside the editor's view.
    static bool drawnOnScreen(SourceEditor* editor, long pos)
    {
        using Sci = QsciScintillaBase;
        const long style = send(editor, Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(pos));
        const long x = send(editor, Sci::SCI_POINTXFROMPOSITION, 0, pos);
        return send(editor, Sci::SCI_STYLEGETVISIBLE, static_cast<unsigned long>(style)) != 0 &&
               x >= 0 && x < editor->scintilla()->viewport()->width();
    }

    // While its text is read a window is read-only, shows the reading's progress bar and
    // takes no command.
    static bool waitsForItsText(DocumentWindow* doc)
    {
        return doc->isReading() && doc->readingBar() && !doc->readingBar()->isHidden() &&
               doc->editor()->isReadOnly() && !doc->tabs()->isTabEnabled(1) &&
               !doc->tabs()->isTabEnabled(2) && !doc->insertText(QStringLiteral("x"), 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The browser the previews start: a program that does nothing, so that no real
        // browser (nor the desktop's opener) runs and no "no browser" message comes.
        qputenv("BROWSER", "true");
    }

    void init()
    {
        m_dir = new QTemporaryDir;
        m_main = openMainWindow(m_log);
    }

    void cleanup()
    {
        closeMainWindow(m_main);
        delete m_dir;
    }

    // Open, save unchanged: the same bytes, whatever the encoding and line ends. Opening
    // writes no working copy; the first view that needs it (the browser preview) writes
    // it whole, in the file's encoding.
    void openAndSaveKeepsEveryByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cp1250 czech CR LF")
            << QByteArray("<P>P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD</P>\r\n");
        QTest::newRow("cp1250 undefined bytes") << QByteArray("<P>\x81\x83\x88\x90\x98</P>\r\n");
        QTest::newRow("utf8 no BOM LF") << QByteArray("<p>P\xC5\x99\xC3\xADli\xC5\xA1</p>\n");
        QTest::newRow("utf8 BOM") << QByteArray("\xEF\xBB\xBF<p>\xE2\x82\xAC</p>\r\n");
        // The editing control and text decoders drop a leading mark; the second is text.
        QTest::newRow("utf8 two BOMs") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<p>a</p>\r\n");
        // Stray bytes in a page that declares UTF-8 pass through the editor unchanged.
        QTest::newRow("utf8 with stray bytes")
            << QByteArray("<meta charset=utf-8><p>\xC5\xBE\xE8\xFF\xC5</p>\r\n");
        QTest::newRow("no line break at the end") << QByteArray("<P>a</P>");
        QTest::newRow("empty") << QByteArray();
    }
    void openAndSaveKeepsEveryByte()
    {
        QFETCH(QByteArray, bytes);
        const QString file = path("a.htm");
        TestFiles::write(file, bytes);
        QVERIFY(m_main->openFile(file));
        DocumentWindow* doc = m_main->activeDocument();
        QVERIFY(!doc->isModified());
        QCOMPARE(doc->caption(), file);
        QVERIFY(!QFile::exists(file + "_tmp"));
        trigger("view.browser");
        QCOMPARE(TestFiles::read(file + "_tmp"), bytes);
        m_main->saveActive();
        QCOMPARE(TestFiles::read(file), bytes);
        QVERIFY(m_log.requests.isEmpty());
    }

    // A line typed into an opened file gets the line break the file already has.
    void typedLineKeepsTheFileLineEnds_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
    }
    void typedLineKeepsTheFileLineEnds()
    {
        QFETCH(QByteArray, lineEnd);
        const QString file = path("e.htm");
        TestFiles::write(file, "line1" + lineEnd + "line2");
        QVERIFY(m_main->openFile(file));
        SourceEditor* editor = m_main->activeDocument()->editor();
        editor->setCaret(0, 5);
        QTest::keyClick(editor->keyTarget(), Qt::Key_Return);
        QTest::keyClicks(editor->keyTarget(), QStringLiteral("new"));
        m_main->saveActive();
        QCOMPARE(TestFiles::read(file), "line1" + lineEnd + "new" + lineEnd + "line2");
    }

    // Undo right after opening has nothing to take back: the file's text stays.
    void openingIsNotUndone()
    {
        TestFiles::write(path("u.htm"), "<P>u</P>");
        QVERIFY(m_main->openFile(path("u.htm")));
        DocumentWindow* doc = m_main->activeDocument();
        QVERIFY(!doc->editor()->isUndoAvailable());
        doc->editor()->undo();
        QCOMPARE(doc->editor()->text(), QStringLiteral("<P>u</P>"));
        doc->editor()->replaceSelectedText(QStringLiteral("x"));
        QVERIFY(doc->editor()->isUndoAvailable());
    }

    void newDocumentHasTheSkeleton()
    {
        m_main->newDocument();
        DocumentWindow* doc = m_main->activeDocument();
        QCOMPARE(doc->caption(), QStringLiteral("Nový1_tmp.htm"));
        QVERIFY(doc->isUnnamed());
        QVERIFY(!doc->isModified());
        int line = 0, column = 0;
        doc->editor()->caret(&line, &column);
        QCOMPARE(line, 7);
        QCOMPARE(column, 0);
        const QString target = path("novy.htm");
        m_log.files << target;
        m_main->saveActive();
        // windows-1250 on disk: "ý" is one byte.
        QByteArray expected = Skeleton;
        expected.replace("Nov\xC3\xBD", "Nov\xFD");
        QCOMPARE(TestFiles::read(target), expected);
        QCOMPARE(m_log.fileRequests.first().title, QStringLiteral("Uložit soubor jako..."));
        QCOMPARE(m_log.fileRequests.first().filters.size(), 7);
    }

    void newDocumentsShareTheCounter()
    {
        m_main->newDocument();
        m_main->newStyleSheet(QStringLiteral("P { color: red }"));
        DocumentWindow* css = m_main->activeDocument();
        QCOMPARE(css->caption(), QStringLiteral("Nový2_tmp.css"));
        QCOMPARE(css->editor()->text(), QStringLiteral("P { color: red }"));
        QVERIFY(css->isModified());
        QVERIFY(css->isUnnamed());
    }

    void workingCopyOfNewDocuments_data()
    {
        QTest::addColumn<bool>("setFolder");
        QTest::newRow("program folder src") << false;
        QTest::newRow("stored working folder") << true;
    }
    void workingCopyOfNewDocuments()
    {
        QFETCH(bool, setFolder);
        if (setFolder)
            SettingsStore::write("nastaveni", "adrtemp", path("prac/"));
        if (setFolder)
            QVERIFY(QDir().mkpath(path("prac")));
        m_main->newDocument();
        DocumentWindow* doc = m_main->activeDocument();
        const QString expected =
            (setFolder ? path("prac/") : ProgramFolder::srcFolder()) + "Nový1_tmp.htm";
        QCOMPARE(doc->workingCopyPath(), expected);
        QVERIFY(QFile::exists(expected));
        QCOMPARE(m_main->documentsService().workingCopies().entries(), QStringList{expected});
        QVERIFY(m_main->workspace()->activeSubWindow()->close());
        QVERIFY(!QFile::exists(expected));
    }

    void alreadyOpen()
    {
        TestFiles::write(path("a.htm"), "a");
        TestFiles::write(path("a.html"), "b");
        m_main->openFile(path("a.html"));
        // a.htm is a different file from a.html.
        m_main->openFile(path("a.htm"));
        QCOMPARE(m_main->documents().size(), 2);
        QVERIFY(m_log.requests.isEmpty());
        m_main->openFile(path("a.htm"));
        QCOMPARE(m_main->documents().size(), 2);
        QCOMPARE(m_log.texts(), QStringList{"Soubor je již otevřen.Použijte v nabídce úprav (pravé "
                                            "tl. myši) seznam otevřených souborů."});
    }

    void saveAsFreesTheOldName()
    {
        TestFiles::write(path("old.htm"), "old");
        m_main->openFile(path("old.htm"));
        m_main->saveAs(m_main->activeDocument(), path("new.htm"));
        QCOMPARE(m_main->activeDocument()->caption(), path("new.htm"));
        QCOMPARE(TestFiles::read(path("new.htm")), QByteArray("old"));
        m_main->openFile(path("old.htm"));
        QCOMPARE(m_main->documents().size(), 2);
        QVERIFY(m_log.requests.isEmpty());
        m_main->openFile(path("new.htm"));
        QCOMPARE(m_main->documents().size(), 2);
    }

    void overwriteQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::newRow("no keeps the file") << int(Answer::No) << QByteArray("existing");
        QTest::newRow("yes overwrites") << int(Answer::Yes) << QByteArray("mine");
    }
    void overwriteQuestion()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, onDisk);
        TestFiles::write(path("x.htm"), "existing");
        m_main->newDocument();
        m_main->activeDocument()->editor()->setText("mine");
        m_log.answers << Answer(answer);
        m_main->saveAs(m_main->activeDocument(), path("x.htm"));
        QCOMPARE(m_log.requests.size(), 1);
        QCOMPARE(m_log.requests.first().text,
                 QStringLiteral("Soubor: ") + path("x.htm") + QStringLiteral(" existuje přepsat?"));
        QCOMPARE(m_log.requests.first().defaultAnswer, Answer::No);
        QCOMPARE(m_log.requests.first().icon, Messages::Icon::Exclamation);
        QCOMPARE(TestFiles::read(path("x.htm")), onDisk);
    }

    void recentFiles()
    {
        for (const char* name : {"1.htm", "2.htm", "3.htm", "4.htm", "5.htm", "6.htm"}) {
            TestFiles::write(path(name), "x");
            m_main->openFile(path(name));
        }
        QCOMPARE(SettingsStore::read("RecentS", "PoslOtSoub1"), path("6.htm"));
        QCOMPARE(SettingsStore::read("RecentS", "PoslOtSoub5"), path("2.htm"));
        // The menu is filled at the next start.
        MainWindow next;
        next.load();
        QCOMPARE(next.recentEntry(1), path("6.htm"));
        QCOMPARE(next.recentEntry(5), path("2.htm"));
        // A file the menu already shows leaves the list as it is.
        next.openFile(path("4.htm"));
        QCOMPARE(SettingsStore::read("RecentS", "PoslOtSoub1"), path("6.htm"));
        next.openFile(path("1.htm"));
        QCOMPARE(SettingsStore::read("RecentS", "PoslOtSoub1"), path("1.htm"));
        QCOMPARE(SettingsStore::read("RecentS", "PoslOtSoub2"), path("6.htm"));
        // An entry still showing "..." does nothing.
        const int before = next.documents().size();
        const QList<QAction*> entries = next.findChildren<QAction*>();
        for (QAction* a : entries)
            if (a->objectName().startsWith(QLatin1String("mnuRecent")) &&
                a->text() == QLatin1String("...")) {
                a->trigger();
                break;
            }
        QCOMPARE(next.documents().size(), before);
        for (DocumentWindow* d : next.documents())
            d->clearModified();
    }

    // A file that cannot be read as text is refused with its message and leaves no window,
    // also when that shows only while it is read in the background; it stays in the recent
    // files, which hold what the user asked for.
    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("background");
        QTest::addColumn<QString>("messageStart");
        QTest::newRow("missing") << QByteArray() << false << false
                                 << "FVIS_05x1 - soubor nelze otevřít";
        QTest::newRow("binary") << QByteArray("GIF89a\0\0\x01", 9) << true << false
                                << "FVIS_05x1 - soubor obsahuje binární data";
        QTest::newRow("binary far in, read in the background")
            << QByteArray(300 * 1000, 'x') + QByteArray("\0", 1) << true << true
            << "FVIS_05x1 - soubor obsahuje binární data";
    }
    void badFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, create);
        QFETCH(bool, background);
        QFETCH(QString, messageStart);
        if (create)
            TestFiles::write(path("bad.htm"), content);
        if (background) {
            readInTheBackground();
            QVERIFY(m_main->openFile(path("bad.htm")));
            QVERIFY(m_log.requests.isEmpty());
            QVERIFY(readingsEnd());
            QTRY_VERIFY(m_main->documents().isEmpty());
        } else {
            QVERIFY(!m_main->openFile(path("bad.htm")));
        }
        QVERIFY(m_main->documents().isEmpty());
        QVERIFY(m_main->documentsService().documents().isEmpty());
        QCOMPARE(m_log.requests.size(), 1);
        QCOMPARE(m_log.requests.first().kind, Kind::Error);
        QVERIFY2(m_log.requests.first().text.startsWith(messageStart),
                 qPrintable(m_log.requests.first().text));
        QVERIFY(m_main->documentsService().recentFiles().contains(path("bad.htm")));
        if (create)
            QCOMPARE(TestFiles::read(path("bad.htm")), content);
    }

    // A working copy that cannot be written does not keep the document from opening; the
    // view that needs it reports it. The longest name a folder takes leaves no room for
    // the working copy's "_tmp" (for root too).
    void workingCopyBlockedStillOpens()
    {
        const QString name = QString(251, QLatin1Char('b')) + QStringLiteral(".htm");
        TestFiles::write(path(name), "<P>b</P>");
        QVERIFY(m_main->openFile(path(name)));
        QVERIFY(m_log.requests.isEmpty());
        QCOMPARE(m_main->activeDocument()->editor()->text(), QStringLiteral("<P>b</P>"));
        trigger("view.browser");
        QCOMPARE(m_log.texts(Kind::Error).size(), 1);
        QVERIFY(m_log.texts(Kind::Error).first().startsWith("Nelze vytvořit dočasný soubor."));
    }

    // The caption names the file only once its whole text is in the editor, for a file
    // read at once; a file read in the background has its window at once, which waits for
    // the text read-only with the reading's progress and never shows a part of it.
    void captionComesWithTheText_data()
    {
        QTest::addColumn<bool>("background");
        QTest::newRow("read at once") << false;
        QTest::newRow("read in the background") << true;
    }
    void captionComesWithTheText()
    {
        QFETCH(bool, background);
        if (background)
            readInTheBackground();
        const QString file = writeLargePage(QStringLiteral("caption.htm"), 300 * 1000);
        const QString expected = decodeDocument(TestFiles::read(file)).text;
        // Connected for this function only: the main window's caption changes again when
        // the fixture closes it, after the locals are gone.
        QObject connection;
        QStringList progress;
        connect(&m_main->tasks(), &TaskService::taskStarted, &connection, [&progress](Task* task) {
            connect(task, &Task::progressChanged,
                    [&progress](int, const QString& text) { progress << text; });
        });
        QStringList textAtCaption;
        connect(m_main, &QWidget::windowTitleChanged, &connection, [&](const QString& title) {
            if (!title.contains(file))
                return;
            const QList<DocumentWindow*> windows = m_main->findChildren<DocumentWindow*>();
            if (windows.size() != 1)
                textAtCaption << QStringLiteral("no window");
            else if (windows[0]->editor()->text() == expected)
                textAtCaption << QStringLiteral("whole");
            else if (windows[0]->editor()->text().isEmpty() && waitsForItsText(windows[0]))
                textAtCaption << QStringLiteral("waiting");
            else
                textAtCaption << QStringLiteral("part");
        });
        DocumentWindow* doc = m_main->openFile(file);
        QVERIFY(doc);
        QVERIFY(!textAtCaption.isEmpty());
        QCOMPARE(textAtCaption.first(),
                 background ? QStringLiteral("waiting") : QStringLiteral("whole"));
        if (background) {
            QVERIFY(waitsForItsText(doc));
            QCOMPARE(doc->readingBar()->task(), m_main->tasks().running().value(0));
            QVERIFY(readingsEnd());
            QVERIFY(!doc->isReading());
            QVERIFY(!doc->editor()->isReadOnly());
            QVERIFY(doc->tabs()->isTabEnabled(1) && doc->tabs()->isTabEnabled(2));
            // While it was read its window and the tasks panel told how far.
            QVERIFY(!progress.isEmpty());
            QVERIFY2(progress.first().startsWith(QStringLiteral("Otevírám caption.htm: ")) &&
                         progress.first().endsWith(QStringLiteral(" %")),
                     qPrintable(progress.first()));
        }
        QVERIFY(!textAtCaption.contains(QStringLiteral("part")));
        QVERIFY(!textAtCaption.contains(QStringLiteral("no window")));
        QCOMPARE(doc->editor()->text(), expected);
        QVERIFY(!doc->isModified());
        int line = -1;
        int column = -1;
        doc->editor()->caret(&line, &column);
        QCOMPARE(line, 0);
        QCOMPARE(column, 0);
        QVERIFY(m_main->documentsService().recentFiles().contains(file));
        QCOMPARE(m_main->statusBar()->currentMessage(), QString());
        QVERIFY(m_log.requests.isEmpty());
    }

    // While large files are read, the rest of the program stays usable: another document
    // takes keys and commands, another file opens (several read at once), and the windows
    // being read take none. Each gets its whole text, unmodified, and its recent-files
    // entry; opening one again meanwhile says it is open.
    void largeFilesOpenWhileAnotherDocumentIsEdited()
    {
        TestFiles::write(path("other.htm"), "<P>o</P>");
        DocumentWindow* other = m_main->openFile(path("other.htm"));
        QVERIFY(other);
        readInTheBackground();
        const QString first = writeLargePage(QStringLiteral("first.htm"), 3 * 1000 * 1000);
        const QString second = writeLargePage(QStringLiteral("second.htm"), 2 * 1000 * 1000);
        DocumentWindow* firstDoc = m_main->openFile(first);
        DocumentWindow* secondDoc = m_main->openFile(second);
        QVERIFY(firstDoc && secondDoc);
        QCOMPARE(m_main->tasks().running().size(), 2);
        QVERIFY(waitsForItsText(firstDoc));
        QVERIFY(waitsForItsText(secondDoc));
        // The window being read is active: the commands see no document to act on.
        QCOMPARE(m_main->activeDocument(), secondDoc);
        QVERIFY(!m_main->canWriteToDocument());
        QVERIFY(!m_main->actions().action(QStringLiteral("file.save"))->isEnabled());
        QVERIFY(m_main->actions().action(QStringLiteral("file.open"))->isEnabled());
        QTest::keyClicks(secondDoc->editor()->keyTarget(), QStringLiteral("lost"));
        QVERIFY(secondDoc->editor()->text().isEmpty());
        QVERIFY(!m_main->openFile(first));
        QCOMPARE(m_log.texts(Kind::Notice).size(), 1);
        QVERIFY(m_log.texts(Kind::Notice).first().startsWith("Soubor je již otevřen."));

        // The other document is edited meanwhile, by keys and by a command.
        for (QMdiSubWindow* sub : m_main->workspace()->subWindowList())
            if (sub->widget() == other)
                m_main->workspace()->setActiveSubWindow(sub);
        QCOMPARE(m_main->activeDocument(), other);
        QVERIFY(m_main->actions().action(QStringLiteral("file.save"))->isEnabled());
        other->editor()->setCaret(0, 0);
        QTest::keyClicks(other->editor()->keyTarget(), QStringLiteral("typed"));
        QVERIFY(m_main->insertText(QStringLiteral("<BR>"), 0));
        QCOMPARE(other->editor()->text(), QStringLiteral("typed<BR><P>o</P>"));
        QVERIFY(other->isModified());
        // A small file opens at once.
        TestFiles::write(path("small.htm"), "<P>s</P>");
        DocumentWindow* small = m_main->openFile(path("small.htm"));
        QVERIFY(small && !small->isReading());
        QCOMPARE(small->editor()->text(), QStringLiteral("<P>s</P>"));

        QVERIFY(readingsEnd());
        for (auto [doc, file] : {std::pair{firstDoc, first}, std::pair{secondDoc, second}}) {
            QVERIFY(!doc->isReading());
            QCOMPARE(doc->editor()->text(), decodeDocument(TestFiles::read(file)).text);
            QVERIFY(!doc->isModified());
            QVERIFY(!doc->editor()->isReadOnly());
            QCOMPARE(doc->document()->encoding(), TextEncoding::Windows1250);
            QVERIFY(m_main->documentsService().recentFiles().contains(file));
        }
        QCOMPARE(other->editor()->text(), QStringLiteral("typed<BR><P>o</P>"));
        QCOMPARE(m_main->documents().size(), 4);
        QCOMPARE(m_log.requests.size(), 1);
    }

    // Escape in the window of a file being read, the cancel button of its task or closing
    // its window gives the reading up and leaves nothing behind: no window, no document, no
    // working copy, no entry in the ledger or in the recent files, an empty status bar.
    // Meanwhile the documents already open take keys.
    void cancelledOpeningLeavesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape in its window") << "escape";
        QTest::newRow("Escape on its tabs") << "escape on tabs";
        QTest::newRow("cancel button of its task") << "button";
        QTest::newRow("closing its window") << "close";
    }
    void cancelledOpeningLeavesNothing()
    {
        QFETCH(QString, how);
        TestFiles::write(path("other.htm"), "<P>o</P>");
        DocumentWindow* other = m_main->openFile(path("other.htm"));
        QVERIFY(other);
        readInTheBackground();
        const QString file = writeLargePage(QStringLiteral("big.htm"), 2 * 1000 * 1000);
        DocumentWindow* big = m_main->openFile(file);
        QVERIFY(big);
        QVERIFY(waitsForItsText(big));
        other->editor()->setCaret(0, 0);
        QTest::keyClicks(other->editor()->keyTarget(), QStringLiteral("typed"));
        if (how == QLatin1String("escape")) {
            QTest::keyClick(big->editor()->keyTarget(), Qt::Key_Escape);
        } else if (how == QLatin1String("escape on tabs")) {
            QTest::keyClick(big->tabs()->tabBar(), Qt::Key_Escape);
        } else if (how == QLatin1String("close")) {
            QVERIFY(m_main->workspace()->activeSubWindow()->close());
        } else {
            auto* panel = m_main->findChild<TasksPanel*>();
            QVERIFY(panel && panel->isVisible());
            TaskProgressRow* row = panel->row(big->readingBar()->task());
            QVERIFY(row);
            QCOMPARE(row->label()->text(), big->readingBar()->label()->text());
            QTest::mouseClick(row->cancelButton(), Qt::LeftButton);
        }
        QVERIFY(readingsEnd());
        QTRY_COMPARE(m_main->documents(), QList<DocumentWindow*>{other});
        QCOMPARE(other->editor()->text(), QStringLiteral("typed<P>o</P>"));
        QCOMPARE(m_main->documentsService().documents().size(), 1);
        QVERIFY(!m_main->documentsService().openDocuments().contains(file));
        QVERIFY(!QFile::exists(file + "_tmp"));
        const QString ledger = WorkingCopyLedger().folder() +
                               QStringLiteral("/%1.ledger").arg(QCoreApplication::applicationPid());
        QVERIFY(!QFile::exists(ledger));
        QVERIFY(!m_main->documentsService().recentFiles().contains(file));
        QCOMPARE(m_main->statusBar()->currentMessage(), QString());
        QVERIFY(m_log.requests.isEmpty());
        // The same file opens afterwards.
        DocumentWindow* again = m_main->openFile(file);
        QVERIFY(again);
        QVERIFY(readingsEnd());
        QCOMPARE(again->editor()->text(), decodeDocument(TestFiles::read(file)).text);
    }

    // Closing the program while a file is read asks first; "yes" gives the reading up and
    // then closes: no window for the file, no working copy, no recent-files entry, no other
    // message. "No" keeps the program and the reading, which ends with the file open.
    void closingWhileAFileIsReadAsks_data()
    {
        QTest::addColumn<bool>("end");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void closingWhileAFileIsReadAsks()
    {
        QFETCH(bool, end);
        readInTheBackground();
        const QString file = writeLargePage(QStringLiteral("closing.htm"), 2 * 1000 * 1000);
        DocumentWindow* doc = m_main->openFile(file);
        QVERIFY(doc);
        m_log.answers << (end ? Answer::Yes : Answer::No);
        QVERIFY(!m_main->close());
        QCOMPARE(m_log.texts(Kind::Question),
                 QStringList{QStringLiteral("Běží úlohy na pozadí (Otevírám closing.htm). "
                                            "Ukončit je a zavřít program?")});
        QVERIFY(readingsEnd());
        if (end) {
            QTRY_VERIFY(!m_main->isVisible());
            QVERIFY(m_main->documents().isEmpty());
            QVERIFY(m_main->documentsService().documents().isEmpty());
            QVERIFY(!QFile::exists(file + "_tmp"));
            QVERIFY(!m_main->documentsService().recentFiles().contains(file));
        } else {
            QTest::qWait(20);
            QVERIFY(m_main->isVisible());
            QCOMPARE(m_main->documents(), QList<DocumentWindow*>{doc});
            QCOMPARE(doc->editor()->text(), decodeDocument(TestFiles::read(file)).text);
        }
        QCOMPARE(m_log.requests.size(), 1);
    }

    // A file another program changed is read again when the user says yes, a large one in
    // the background while its window waits, read-only with the old text and the progress:
    // the new text with its own encoding and line ends, unmodified, the caret on its line.
    // Escape while it is read keeps the text here, and the question comes again; "no"
    // keeps it too, and the question does not come again.
    void changedFileIsReadAgain_data()
    {
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("escape");
        QTest::newRow("small") << false << false;
        QTest::newRow("large, in the background") << true << false;
        QTest::newRow("large, Escape while it is read") << true << true;
    }
    void changedFileIsReadAgain()
    {
        QFETCH(bool, background);
        QFETCH(bool, escape);
        const QString file = path("changed.htm");
        TestFiles::write(file, "<P>one</P>\r\n<P>two</P>\r\n<P>three</P>\r\n");
        DocumentWindow* doc = m_main->openFile(file);
        QVERIFY(doc);
        const QString before = doc->editor()->text();
        doc->editor()->setCaret(1, 3);
        if (background)
            readInTheBackground();
        // UTF-8 with LF line ends now, and in the background many pieces long.
        QByteArray changed("<P>jedna \xC4\x8D</P>\n<P>dv\xC4\x9B</P>\n");
        if (background)
            changed += QByteArray(2 * 1000 * 1000, 'x') + '\n';
        TestFiles::write(file, changed);
        const QString question =
            QStringLiteral("Soubor: %1 byl změněn jiným programem. Načíst jej znovu? (V editoru "
                           "nejsou žádné změny.)")
                .arg(file);
        m_log.answers << Answer::Yes;
        m_main->checkFilesOnDisk();
        QCOMPARE(m_log.texts(Kind::Question), QStringList{question});
        if (background) {
            QVERIFY(waitsForItsText(doc));
            QCOMPARE(doc->editor()->text(), before);
            // Back to the front meanwhile: the window being read is not asked about.
            m_main->checkFilesOnDisk();
            QCOMPARE(m_log.requests.size(), 1);
            if (escape)
                QTest::keyClick(doc->editor()->keyTarget(), Qt::Key_Escape);
            QVERIFY(readingsEnd());
            QVERIFY(!doc->isReading());
            QVERIFY(!doc->editor()->isReadOnly());
        }
        QCOMPARE(m_main->documents(), QList<DocumentWindow*>{doc});
        if (escape) {
            QCOMPARE(doc->editor()->text(), before);
            QCOMPARE(doc->document()->encoding(), TextEncoding::Windows1250);
            m_log.answers << Answer::No;
            m_main->checkFilesOnDisk();
            QCOMPARE(m_log.texts(Kind::Question), (QStringList{question, question}));
            QCOMPARE(doc->editor()->text(), before);
        } else {
            QCOMPARE(doc->editor()->text(), QString::fromUtf8(changed));
            QCOMPARE(doc->document()->encoding(), TextEncoding::Utf8);
            QVERIFY(doc->document()->usesLfOnly());
            int line = -1;
            int column = -1;
            doc->editor()->caret(&line, &column);
            QCOMPARE(line, 1);
        }
        QVERIFY(!doc->isModified());
        QCOMPARE(m_main->statusBar()->currentMessage(), QString());
        // Once read again (or kept with "no"), the file is not offered again.
        const qsizetype asked = m_log.requests.size();
        m_main->checkFilesOnDisk();
        QCOMPARE(m_log.requests.size(), asked);
    }

    // Keeping the text with "no" is not leave to overwrite the changed file: a save still
    // asks, and the same file on disk is not offered again.
    void keptTextStillAsksBeforeOverwriting()
    {
        const QString file = path("kept.htm");
        TestFiles::write(file, "<P>one</P>\r\n");
        DocumentWindow* doc = m_main->openFile(file);
        QVERIFY(doc);
        TestFiles::write(file, "<P>someone else's</P>\r\n");
        m_log.answers << Answer::No;
        m_main->checkFilesOnDisk();
        QCOMPARE(m_log.texts(Kind::Question).size(), 1);
        m_main->checkFilesOnDisk();
        QCOMPARE(m_log.texts(Kind::Question).size(), 1);

        QVERIFY(m_main->insertText(QStringLiteral("<P>mine</P>"), 0));
        m_log.answers << Answer::No;
        QCOMPARE(m_main->saveActive(), WriteResult::Cancelled);
        QCOMPARE(m_log.texts(Kind::Question).size(), 2);
        QCOMPARE(m_log.texts(Kind::Question).last(),
                 QStringLiteral("Soubor: %1 byl mezitím změněn jiným programem. Přepsat jej?")
                     .arg(file));
        QCOMPARE(TestFiles::read(file), QByteArray("<P>someone else's</P>\r\n"));
    }

    // A file above the limit is refused with its size and the limit, told apart in bytes
    // where whole MB would show the same number twice.
    void fileAboveTheLimitIsRefused_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("sizes");
        QTest::newRow("whole MB") << qint64(2 * 1024 * 1024 + 1)
                                  << QStringLiteral("2 MB, nejvýše 1 MB");
        QTest::newRow("one byte over")
            << qint64(1024 * 1024 + 1)
            << QStringLiteral("1\u00A0048\u00A0577 B, nejvýše 1\u00A0048\u00A0576 B");
    }
    void fileAboveTheLimitIsRefused()
    {
        QFETCH(qint64, size);
        QFETCH(QString, sizes);
        MainWindow::OpenTuning tuning;
        tuning.maxBytes = 1024 * 1024;
        m_main->setOpenTuning(tuning);
        const QString file = writeLargePage(QStringLiteral("huge.htm"), size);
        QVERIFY(!m_main->openFile(file));
        QVERIFY(m_main->documents().isEmpty());
        QCOMPARE(m_log.texts(Kind::Error),
                 QStringList{"FVIS_05x1 - soubor je příliš velký (" + sizes + "): " + file});
    }

    // The note about bytes that are not UTF-8 concerns the document just opened: it goes
    // when another document comes to the front.
    void noteAboutStrayBytesGoesWithItsDocument()
    {
        const QString file = path("stray.htm");
        TestFiles::write(file, "<META charset=utf-8><P>\xC4\x8D\xFF</P>");
        QVERIFY(m_main->openFile(file));
        QCOMPARE(m_main->statusBar()->currentMessage(),
                 QStringLiteral("Soubor obsahuje bajty, které nejsou platné v UTF-8; při uložení "
                                "zůstanou beze změny."));
        QVERIFY(m_main->newDocument());
        QCOMPARE(m_main->statusBar()->currentMessage(), QString());
    }

    void unrepresentableCharactersAreNeverDroppedSilently_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::newRow("cancel keeps the file") << int(Answer::No) << QByteArray("<P>a</P>");
        QTest::newRow("save as UTF-8")
            << int(Answer::Yes) << QByteArray("\xEF\xBB\xBF<P>a\xE4\xB8\xAD\xC4\x8D</P>");
    }
    void unrepresentableCharactersAreNeverDroppedSilently()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, onDisk);
        TestFiles::write(path("c.htm"), "<P>a</P>");
        m_main->openFile(path("c.htm"));
        m_main->activeDocument()->editor()->setText(QStringLiteral("<P>a中č</P>"));
        m_log.answers << Answer(answer);
        m_main->saveActive();
        QCOMPARE(m_log.requests.size(), 1);
        QVERIFY(m_log.requests.first().text.contains(QStringLiteral("中")));
        QCOMPARE(TestFiles::read(path("c.htm")), onDisk);
        QCOMPARE(m_main->activeDocument()->isModified(), answer != int(Answer::Yes));
    }

    void openDialogFilters()
    {
        TestFiles::write(path("d.htm"), "d");
        m_log.files << path("d.htm");
        m_main->openWithDialog();
        QCOMPARE(m_log.fileRequests.size(), 1);
        const FileDialogs::Request& r = m_log.fileRequests.first();
        QCOMPARE(r.title, QStringLiteral("Otevřít soubor k editaci"));
        QCOMPARE(r.filters.size(), 5);
        QCOMPARE(r.filters.at(0).patterns, (QStringList{"*.htm", "*.html"}));
        QCOMPARE(r.filters.at(3).patterns, (QStringList{"*.asp", "*.php", "*.php3", "*.php4"}));
        QCOMPARE(r.selectedFilter, 0);
        QCOMPARE(m_main->activeDocument()->caption(), path("d.htm"));
        // Cancel ends silently.
        m_main->openWithDialog();
        QCOMPARE(m_main->documents().size(), 1);
        QCOMPARE(m_log.requests.size(), 0);
    }

    // Files dropped from a file manager open: on the main window, on the empty
    // workspace and on a document's source editor (where they are not pasted as text).
    void droppedFilesOpen_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("main window") << "window";
        QTest::newRow("empty workspace") << "workspace";
        QTest::newRow("source editor") << "editor";
    }
    void droppedFilesOpen()
    {
        QFETCH(QString, target);
        TestFiles::write(path("dropped one.htm"), "<P>1</P>");
        TestFiles::write(path("dropped-č.css"), "P {}");
        QWidget* receiver = m_main;
        QString editorText;
        DocumentWindow* first = nullptr;
        if (target == QLatin1String("workspace")) {
            receiver = m_main->workspace()->viewport();
        } else if (target == QLatin1String("editor")) {
            first = m_main->newDocument();
            editorText = first->editor()->text();
            receiver = first->editor()->mouseTarget();
        }
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path("dropped one.htm")),
                      QUrl::fromLocalFile(path("dropped-č.css"))});
        const QPoint at = receiver->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(receiver, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(receiver, &drop);
        QVERIFY(drop.isAccepted());
        QStringList captions;
        for (DocumentWindow* d : m_main->documents())
            captions << d->caption();
        QVERIFY2(captions.contains(path("dropped one.htm")), qPrintable(captions.join(';')));
        QVERIFY(captions.contains(path("dropped-č.css")));
        if (first)
            QCOMPARE(first->editor()->text(), editorText);
    }

    // The "Okna" menu lists the open documents below its three arrangements, the active
    // one checked; choosing one activates it.
    void windowsMenuListsTheDocuments()
    {
        TestFiles::write(path("w1.htm"), "1");
        TestFiles::write(path("w&2.htm"), "2");
        DocumentWindow* one = m_main->openFile(path("w1.htm"));
        m_main->openFile(path("w&2.htm"));
        QMenu* windows = m_main->actions().menu(QStringLiteral("menu.windows"));
        QVERIFY(windows);
        Q_EMIT windows->aboutToShow();
        QStringList entries;
        QAction* firstEntry = nullptr;
        for (QAction* a : windows->actions()) {
            if (a->isSeparator())
                continue;
            entries << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
            if (a->text().endsWith(QStringLiteral("w1.htm")))
                firstEntry = a;
        }
        QCOMPARE(entries, (QStringList{QStringLiteral("Kaskáda"), QStringLiteral("Mozaika"),
                                       QStringLiteral("Ikony"), "&1 " + path("w1.htm"),
                                       "&2 " + path("w&&2.htm") + " *"}));
        QVERIFY(firstEntry);
        firstEntry->trigger();
        QCOMPARE(m_main->activeDocument(), one);
    }

    // The last filter of the open dialog lists every file, names without a dot too.
    void allFilesFilterListsNamesWithoutADot_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("no dot") << "README";
        QTest::newRow("no dot, capital") << "Makefile";
        QTest::newRow("dot") << "page.htm";
    }
    void allFilesFilterListsNamesWithoutADot()
    {
        QFETCH(QString, name);
        m_main->openWithDialog();
        QCOMPARE(m_log.fileRequests.size(), 1);
        const FileDialogs::Filter all = m_log.fileRequests.first().filters.last();
        QVERIFY(all.text.startsWith(QStringLiteral("Všechny soubory")));
        QVERIFY(QDir::match(all.patterns, name));
    }

    // A page of one line of megabytes, coloured in full and edited in its middle, is saved
    // with exactly its bytes and the letter typed.
    void longLineKeepsItsBytes()
    {
        QByteArray bytes;
        for (int i = 0; bytes.size() < 1024 * 1024; ++i)
            bytes += "<td class=\"menu\"><a href=\"stranka" + QByteArray::number(i) +
                     ".htm\">Odkaz</a></td>  <script>function f() { return 1; }</script>  ";
        const qsizetype middle = bytes.size() / 2;
        const QString file = path(QStringLiteral("long.htm"));
        TestFiles::write(file, bytes);
        DocumentWindow* doc = m_main->openFile(file);
        QVERIFY(doc);
        SourceEditor* editor = doc->editor();
        QTRY_VERIFY(editor->scintilla()->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) ==
                    bytes.size());
        QCOMPARE(editor->lineCount(), 1);
        editor->setCaret(0, int(middle));
        QTest::keyClick(editor->keyTarget(), Qt::Key_X);
        m_main->saveActive();
        QCOMPARE(TestFiles::read(file), bytes.left(middle) + "x" + bytes.mid(middle));
    }

    // A page of one line of megabytes opens and shows its first screen in a time of the
    // order of the same bytes with line ends (Scintilla measures every character of a line
    // it draws: the whole line took 5 to 10 times as long as the page of lines).
    void singleLineOpensAboutAsFastAsItsLines()
    {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
        // Unoptimised or instrumented, our colouring is slowed many times more than the
        // editing control's own code: the ratio says nothing of the program shipped.
        QSKIP("timing ratio of an optimised build only");
#endif
        const QByteArray lines = pageOfLines(6 * 1024 * 1024);
        TestFiles::write(path(QStringLiteral("lines.htm")), lines);
        TestFiles::write(path(QStringLiteral("line.htm")), oneLine(lines));
        const double linesMs = openAndPaint(path(QStringLiteral("lines.htm")));
        const double lineMs = openAndPaint(path(QStringLiteral("line.htm")));
        QVERIFY(linesMs >= 0 && lineMs >= 0);
        QCOMPARE(m_main->activeDocument()->editor()->lineCount(), 1);
        QVERIFY2(
            lineMs < 3 * linesMs + 250,
            qPrintable(QStringLiteral("one line %1 ms, lines %2 ms").arg(lineMs).arg(linesMs)));
    }

    // Of a line of megabytes a part around the caret is drawn: text found far into it, or
    // the end reached with Ctrl+End, is shown, with any font; the rest is there for every
    // function that reads the text, and saving writes every byte of it.
    void longLineShowsTheTextAtTheCaretAndKeepsItsBytes()
    {
        using Sci = QsciScintillaBase;
        QByteArray bytes = oneLine(pageOfLines(3 * 1024 * 1024));
        const qsizetype middle = bytes.size() / 2;
        bytes.insert(middle, "NEEDLE");
        const QString file = path(QStringLiteral("long.htm"));
        SourceEditor* editor = openPainted(bytes);
        QVERIFY(editor);
        QVERIFY(drawnOnScreen(editor, 0));

        QVERIFY(editor->find(QStringLiteral("NEEDLE"), true, false, true));
        const long found = send(editor, Sci::SCI_GETSELECTIONSTART);
        QCOMPARE(found, long(middle));
        QTRY_VERIFY(drawnOnScreen(editor, found));
        // Far from the caret the line takes no room.
        const long far = middle + SyntaxLexer::LongLineBytes;
        QCOMPARE(send(editor, Sci::SCI_POINTXFROMPOSITION, 0, far),
                 send(editor, Sci::SCI_POINTXFROMPOSITION, 0, far + 1000));

        EditorSettings settings = editor->settings();
        settings.fontSize += 2;
        editor->applySettings(settings);
        QVERIFY(send(editor, Sci::SCI_STYLEGETVISIBLE,
                     static_cast<unsigned long>(send(editor, Sci::SCI_GETSTYLEAT, found))));
        QCOMPARE(send(editor, Sci::SCI_POINTXFROMPOSITION, 0, far),
                 send(editor, Sci::SCI_POINTXFROMPOSITION, 0, far + 1000));

        QTest::keyClick(editor->keyTarget(), Qt::Key_End, Qt::ControlModifier);
        QTRY_VERIFY(drawnOnScreen(editor, long(bytes.size()) - 1));

        QCOMPARE(editor->text().toLatin1(), bytes);
        m_main->saveActive();
        QCOMPARE(TestFiles::read(file), bytes);
        // A letter typed in the middle goes exactly there (found backwards from the end).
        QVERIFY(editor->findPrevious());
        QCOMPARE(send(editor, Sci::SCI_GETSELECTIONSTART), found);
        QTest::keyClick(editor->keyTarget(), Qt::Key_X);
        m_main->saveActive();
        QCOMPARE(TestFiles::read(file), bytes.left(middle) + "x" + bytes.mid(middle + 6));
    }

    // An edit of a selection that reaches far into the part of a long line not drawn acts on
    // all of it, also at once, before any event is handled.
    void editsReachIntoTheUndrawnPartOfALongLine_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("from"); // the selection
        QTest::addColumn<int>("to");   // -1: the end of the text
        QTest::addColumn<QByteArray>("inserted");
        const int far = 500 * 1000;
        QTest::newRow("typed") << "typed" << 100 << far << QByteArray("x");
        QTest::newRow("typed over everything") << "typed" << 0 << -1 << QByteArray("x");
        QTest::newRow("Backspace") << "Backspace" << 100 << far << QByteArray();
        QTest::newRow("Backspace, no selection") << "Backspace" << far << far << QByteArray();
        QTest::newRow("Ctrl+Shift+Backspace, to the line start")
            << "Ctrl+Shift+Backspace" << far << far << QByteArray();
        QTest::newRow("Delete") << "Delete" << 100 << far << QByteArray();
        QTest::newRow("Ctrl+L, the line cut") << "Ctrl+L" << far << far << QByteArray();
        QTest::newRow("Return") << "Return" << 100 << far << QByteArray("\r\n");
        QTest::newRow("Shift+Insert") << "Shift+Insert" << 100 << far << QByteArray("CLIP");
        QTest::newRow("paste") << "paste" << 100 << far << QByteArray("CLIP");
        QTest::newRow("cut") << "cut" << 100 << far << QByteArray();
        QTest::newRow("replaced") << "replaced" << 100 << far << QByteArray("R");
        QTest::newRow("input method") << "input method" << 100 << far << QByteArray("I");
    }
    void editsReachIntoTheUndrawnPartOfALongLine()
    {
        QFETCH(QString, edit);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QByteArray, inserted);
        const QByteArray bytes = oneLine(pageOfLines(640 * 1024));
        SourceEditor* editor = openPainted(bytes);
        QVERIFY(editor);
        editor->setLfLineEnds(false);
        QApplication::clipboard()->setText(QStringLiteral("CLIP"));
        if (to < 0)
            to = int(bytes.size());
        editor->setSelection({0, from, 0, to});
        QWidget* keys = editor->keyTarget();
        if (edit == QLatin1String("typed"))
            QTest::keyClick(keys, Qt::Key_X);
        else if (edit == QLatin1String("Backspace"))
            QTest::keyClick(keys, Qt::Key_Backspace);
        else if (edit == QLatin1String("Ctrl+Shift+Backspace"))
            QTest::keyClick(keys, Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
        else if (edit == QLatin1String("Ctrl+L"))
            QTest::keyClick(keys, Qt::Key_L, Qt::ControlModifier);
        else if (edit == QLatin1String("Delete"))
            QTest::keyClick(keys, Qt::Key_Delete);
        else if (edit == QLatin1String("Return"))
            QTest::keyClick(keys, Qt::Key_Return);
        else if (edit == QLatin1String("Shift+Insert"))
            QTest::keyClick(keys, Qt::Key_Insert, Qt::ShiftModifier);
        else if (edit == QLatin1String("paste"))
            editor->paste();
        else if (edit == QLatin1String("cut"))
            editor->cut();
        else if (edit == QLatin1String("replaced"))
            editor->replaceSelectedText(QStringLiteral("R"));
        else if (edit == QLatin1String("input method")) {
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("I"));
            QCoreApplication::sendEvent(keys, &commit);
        }
        if (edit == QLatin1String("Ctrl+L")) // the whole line goes to the clipboard
            from = 0, to = int(bytes.size());
        else if (from == to) // Backspace deletes before the caret: a character, or the line
            from = edit == QLatin1String("Backspace") ? from - 1 : 0;
        QCOMPARE(editor->text().toLatin1(), bytes.left(from) + inserted + bytes.mid(to));
        if (edit == QLatin1String("cut") || edit == QLatin1String("Ctrl+L"))
            QCOMPARE(QApplication::clipboard()->text().toLatin1(), bytes.mid(from, to - from));
        // Undone, every byte is back.
        editor->undo();
        QCOMPARE(editor->text().toLatin1(), bytes);
    }

    // Replacing every match in a long line replaces those far in its part not drawn too.
    void replaceAllReachesTheUndrawnPartOfALongLine()
    {
        QByteArray bytes = oneLine(pageOfLines(640 * 1024));
        SourceEditor* editor = openPainted(bytes);
        QVERIFY(editor);
        const int count = int(bytes.count("Odkaz"));
        QCOMPARE(editor->replaceAll(QStringLiteral("odkaz"), QStringLiteral("Link"), false, true),
                 count);
        QCOMPARE(editor->text().toLatin1(), bytes.replace("Odkaz", "Link"));
        m_main->saveActive();
        QCOMPARE(TestFiles::read(path(QStringLiteral("long.htm"))), bytes);
    }

    // Opening puts the caret at the start of the first line without laying that line
    // out (a single line of megabytes would keep the window frozen); the caret put at a
    // line's start keeps that column for the keys up and down.
    void caretAtALineStartKeepsItsColumn()
    {
        TestFiles::write(path(QStringLiteral("long.htm")), QByteArray(2 * 1024 * 1024, 'a'));
        DocumentWindow* doc = m_main->openFile(path(QStringLiteral("long.htm")));
        QVERIFY(doc);
        int line = -1;
        int column = -1;
        doc->editor()->caret(&line, &column);
        QCOMPARE(line, 0);
        QCOMPARE(column, 0);

        doc->editor()->setText(QStringLiteral("abcdefgh\nabc\nabcdefgh\n"));
        doc->editor()->setCaret(0, 6);
        doc->editor()->setCaret(1, 0);
        QTest::keyClick(doc->editor()->keyTarget(), Qt::Key_Down);
        doc->editor()->caret(&line, &column);
        QCOMPARE(line, 2);
        QCOMPARE(column, 0);
    }
};

QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
