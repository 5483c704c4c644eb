#include "../support/main_window_fixture.h"
#include "../support/test_files.h"
#include "core/settings/settings_service.h"
#include "core/spelling/spelling_settings.h"
#include "editor/document_spelling.h"
#include "editor/document_window.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "platform/qscintilla.h"
#include "platform/source_editor.h"
#include "platform/spell_checker.h"
#include "platform/spelling_marks.h"
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;

namespace {

using Sci = QsciScintillaBase;

constexpr int LoadTimeout = 60000;

// The words the editor underlines now, in order.
QStringList underlined(SourceEditor* editor)
{
    QsciScintilla* sci = editor->scintilla();
    const long length = sci->SendScintilla(Sci::SCI_GETLENGTH);
    const QByteArray text = editor->text().toUtf8();
    QStringList words;
    long pos = 0;
    while (pos < length) {
        const long end = sci->SendScintilla(Sci::SCI_INDICATOREND, SpellingMarks::Indicator, pos);
        if (sci->SendScintilla(Sci::SCI_INDICATORVALUEAT, SpellingMarks::Indicator, pos))
            words << QString::fromUtf8(text.mid(pos, end - pos));
        if (end <= pos)
            break;
        pos = end;
    }
    return words;
}

// The byte place of the n-th occurrence of a word in the editor's text.
long placeOf(SourceEditor* editor, const QString& word, int occurrence = 0)
{
    const QByteArray text = editor->text().toUtf8();
    long at = -1;
    for (int i = 0; i <= occurrence; ++i)
        at = text.indexOf(word.toUtf8(), at + 1);
    return at;
}

} // namespace

// The misspelt words of a page underlined in the source editor, the menu of such a word,
// the user's dictionary and the check's command.
class TestSpelling : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    MainWindow* m_main = nullptr;
    MessageLog m_log;

    QString userDictionary() const { return m_dir.filePath(QStringLiteral("slovnik.txt")); }

    // An editor on screen showing a text, checked by its own marks.
    struct Checked
    {
        SourceEditor editor;
        SpellingMarks marks;
        Checked(SpellingService* service, const QString& text) : marks(&editor, service)
        {
            editor.setLanguage(QStringLiteral("HTML"));
            editor.resize(800, 400);
            editor.show();
            editor.setText(text);
            marks.setEnabled(true);
        }
        QStringList check()
        {
            if (!QTest::qWaitFor([this] { return marks.service()->isReady(marks.language()); },
                                 LoadTimeout))
                return {QStringLiteral("(no dictionary)")};
            marks.checkNow();
            return underlined(&editor);
        }
    };

    DocumentWindow* openPage(const QByteArray& content)
    {
        static int counter = 0;
        const QString path = m_dir.filePath(QStringLiteral("page%1.htm").arg(counter++));
        TestFiles::write(path, content);
        m_main->openFile(path);
        return m_main->activeDocument();
    }

    static QStringList waitForMarks(DocumentWindow* doc)
    {
        SpellingMarks* marks = doc->spelling()->marks();
        if (!QTest::qWaitFor([marks] { return marks->service()->isReady(marks->language()); },
                             LoadTimeout))
            return {QStringLiteral("(no dictionary)")};
        if (!QTest::qWaitFor([doc] { return !underlined(doc->editor()).isEmpty(); }))
            return {};
        return underlined(doc->editor());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The program's own dictionary of the user starts empty in every run.
        QFile::remove(SpellingService::defaultUserDictionaryPath());
        if (!SpellChecker::dictionaryExists(SpellingLanguage::Czech,
                                            SpellingService::systemDictionaryFolder()) ||
            !SpellChecker::dictionaryExists(SpellingLanguage::English,
                                            SpellingService::systemDictionaryFolder()))
            QFAIL("the Czech and English Hunspell dictionaries are not installed");
    }

    void init() { QFile::remove(userDictionary()); }

    void cleanup()
    {
        if (m_main)
            closeMainWindow(m_main);
    }

    // The same misspelt word in the text, a tag's name, an attribute's name and value, a
    // script, a style and a comment: only where it is text is it underlined.
    void underlinesTheTextOnly()
    {
        SpellingService service(SpellingService::systemDictionaryFolder(), userDictionary());
        Checked page(&service,
                     QStringLiteral("<html lang=\"cs\">\n<body>\n"
                                    "<prekleb prekleb=\"prekleb\" title=\"chibny titulek\">\n"
                                    "<script>var prekleb = 'prekleb';</script>\n"
                                    "<style>p { prekleb: red }</style>\n"
                                    "<!-- prekleb\n prekleb -->\n"
                                    "<?php echo 'prekleb'; ?>\n"
                                    "<p>Příliš žluťoučký kůň úpěl prekleb ódy.</p>\n"
                                    "http://www.prekleb.cz/prekleb prekleb@prekleb.cz\n"
                                    "</body>\n</html>\n"));
        QCOMPARE(page.check(), (QStringList{QStringLiteral("chibny"), QStringLiteral("prekleb")}));
        QCOMPARE(placeOf(&page.editor, QStringLiteral("prekleb"), 9),
                 page.editor.scintilla()->SendScintilla(
                     Sci::SCI_INDICATORSTART, SpellingMarks::Indicator,
                     placeOf(&page.editor, QStringLiteral("prekleb"), 9)));

        // Off, every mark goes.
        page.marks.setEnabled(false);
        QCOMPARE(underlined(&page.editor), QStringList());
    }

    // Lines far below the screen are not read until they show: a long page is checked
    // only where it is seen, also when the screen starts inside a comment.
    void checksWhatIsOnScreen()
    {
        SpellingService service(SpellingService::systemDictionaryFolder(), userDictionary());
        QString text = QStringLiteral("<html lang=\"cs\"><body>\n<p>prvnii</p>\n<!--\n");
        for (int i = 0; i < 2000; ++i)
            text += QStringLiteral("komentarr\n");
        text += QStringLiteral("-->\n<p>poslednii</p>\n</body></html>\n");
        Checked page(&service, text);
        QCOMPARE(page.check(), QStringList{QStringLiteral("prvnii")});
        const int lastLine = page.editor.lineCount() - 1;
        page.editor.scintilla()->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE,
                                               static_cast<unsigned long>(lastLine - 5));
        page.marks.checkNow();
        QCOMPARE(underlined(&page.editor),
                 (QStringList{QStringLiteral("prvnii"), QStringLiteral("poslednii")}));
        // Scrolled into the middle of the comment, nothing there is a word of the page.
        page.editor.scintilla()->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, 1000UL);
        page.marks.checkNow();
        QCOMPARE(underlined(&page.editor).size(), 2);
    }

    // A line far wider than the screen is read around the part that shows.
    void longLineAroundWhatShows()
    {
        SpellingService service(SpellingService::systemDictionaryFolder(), userDictionary());
        QString line = QStringLiteral("<p>prvnii ");
        while (line.size() < 3 * SpellingMarks::LongLineBytes)
            line += QStringLiteral("slovo ");
        line += QStringLiteral("poslednii</p>\n");
        Checked page(&service, QStringLiteral("<html lang=\"cs\"><body>\n") + line +
                                   QStringLiteral("</body></html>\n"));
        QCOMPARE(page.check(), QStringList{QStringLiteral("prvnii")});
        page.editor.setCaret(1, int(line.size()) - 1);
        QCOMPARE(page.check(),
                 (QStringList{QStringLiteral("prvnii"), QStringLiteral("poslednii")}));
    }

    // A user's dictionary that cannot be read is never replaced.
    void unreadableUserDictionaryKept()
    {
        QVERIFY(QDir().mkpath(userDictionary()));
        SpellingService service(SpellingService::systemDictionaryFolder(), userDictionary());
        QString cause;
        QVERIFY(!service.addWord(QStringLiteral("Tagomatik"), &cause));
        QVERIFY(!cause.isEmpty());
        QVERIFY(QFileInfo(userDictionary()).isDir());
        QVERIFY(QDir().rmdir(userDictionary()));
    }

    void languageFollowsThePage()
    {
        SpellingService service(SpellingService::systemDictionaryFolder(), userDictionary());
        Checked page(&service, QStringLiteral("<html lang=\"en\"><body>the weather počasí"
                                              "</body></html>"));
        QCOMPARE(page.marks.language(), SpellingLanguage::English);
        QCOMPARE(page.check(), QStringList{QStringLiteral("počasí")});
        page.editor.setText(QStringLiteral("<html lang=\"cs\"><body>the weather počasí"
                                           "</body></html>"));
        QCOMPARE(page.marks.language(), SpellingLanguage::Czech);
        QCOMPARE(page.check(), (QStringList{QStringLiteral("the"), QStringLiteral("weather")}));
        // A page that names no language is checked in the fallback one.
        page.editor.setText(QStringLiteral("<html><body>the weather počasí</body></html>"));
        page.marks.setFallbackLanguage(SpellingLanguage::English);
        QCOMPARE(page.check(), QStringList{QStringLiteral("počasí")});
    }

    // A word added to the user's dictionary is right in a later run (a new service reading
    // the file), written one word a line; an ignored word only in this run.
    void userDictionaryLastsIgnoringDoesNot()
    {
        const QString text = QStringLiteral("<html lang=\"cs\"><body>Tagomatik a Ignorovanek"
                                            " kontroluje prekleb.</body></html>");
        {
            SpellingService service(SpellingService::systemDictionaryFolder(), userDictionary());
            Checked page(&service, text);
            QCOMPARE(page.check(),
                     (QStringList{QStringLiteral("Tagomatik"), QStringLiteral("Ignorovanek"),
                                  QStringLiteral("prekleb")}));
            QVERIFY(service.addWord(QStringLiteral("Tagomatik")));
            service.ignoreWord(QStringLiteral("Ignorovanek"));
            QCOMPARE(page.check(), QStringList{QStringLiteral("prekleb")});
        }
        QCOMPARE(TestFiles::read(userDictionary()), QByteArray("Tagomatik\n"));

        SpellingService later(SpellingService::systemDictionaryFolder(), userDictionary());
        Checked page(&later, text);
        QCOMPARE(page.check(),
                 (QStringList{QStringLiteral("Ignorovanek"), QStringLiteral("prekleb")}));
    }

    // Without a dictionary nothing is checked and nothing breaks; the command is greyed
    // with the reason as its tool tip.
    void missingDictionary()
    {
        QTemporaryDir empty;
        SpellingService service(empty.path(), userDictionary());
        QVERIFY(!service.isAvailable());
        QVERIFY(!service.isReady(SpellingLanguage::Czech));
        Checked page(&service, QStringLiteral("<p>prekleb</p>"));
        page.marks.checkNow();
        QCOMPARE(underlined(&page.editor), QStringList());

        m_main = openMainWindow(m_log);
        DocumentWindow* doc = openPage("<html><body><p>prekleb</p></body></html>");
        QAction* command = m_main->actions().action(CommandId::SettingsSpelling);
        QVERIFY(command);
        QVERIFY(command->isEnabled());
        DocumentSpelling without(doc, &service);
        without.setEnabled(true);
        QVERIFY(!without.isEnabled());
        QVERIFY(!command->isEnabled());
        QVERIFY(command->toolTip().contains(empty.path()));
    }

    // The language of pages that name none is chosen in "Nastavení": one of two entries
    // checked, the choice stored, the open documents checked in it at once, and a main
    // window made later shows it.
    void fallbackLanguageEntries()
    {
        m_main = openMainWindow(m_log);
        QAction* czech = m_main->actions().action(CommandId::SettingsSpellingCzech);
        QAction* english = m_main->actions().action(CommandId::SettingsSpellingEnglish);
        QVERIFY(czech && english);
        QVERIFY(czech->isChecked());
        QVERIFY(!english->isChecked());
        DocumentWindow* doc = openPage("<html><body>\n<p>the weather počasí</p>\n</body></html>\n");
        m_main->actions().action(CommandId::SettingsSpelling)->trigger();
        QCOMPARE(waitForMarks(doc),
                 (QStringList{QStringLiteral("the"), QStringLiteral("weather")}));

        english->trigger();
        QVERIFY(english->isChecked());
        QVERIFY(!czech->isChecked());
        QCOMPARE(Settings::get<SpellingSettings>().language, QStringLiteral("en"));
        QTRY_COMPARE_WITH_TIMEOUT(underlined(doc->editor()), QStringList{QStringLiteral("počasí")},
                                  LoadTimeout);
        {
            MainWindow later;
            QVERIFY(later.actions().action(CommandId::SettingsSpellingEnglish)->isChecked());
            QVERIFY(!later.actions().action(CommandId::SettingsSpellingCzech)->isChecked());
        }

        czech->trigger();
        QVERIFY(czech->isChecked());
        QVERIFY(!english->isChecked());
        QCOMPARE(Settings::get<SpellingSettings>().language, QStringLiteral("cs"));
    }

    // The command turns the check of the active window on and off and is remembered for
    // the windows opened later; a right click on a misspelt word shows its suggestions,
    // "Přidat do slovníku" and "Ignorovat" above the edit menu, and a suggestion chosen
    // replaces the word as one step to undo.
    void commandAndMenu()
    {
        m_main = openMainWindow(m_log);
        QVERIFY(!Settings::get<SpellingSettings>().enabled);
        DocumentWindow* doc = openPage(
            "<html lang=\"cs\"><body>\n<p>Dobrý den, tady je strnka.</p>\n</body></html>\n");
        QVERIFY(!doc->spelling()->isEnabled());
        QAction* command = m_main->actions().action(CommandId::SettingsSpelling);
        QVERIFY(command->isCheckable());
        QVERIFY(!command->isChecked());
        command->trigger();
        QVERIFY(command->isChecked());
        QVERIFY(doc->spelling()->isEnabled());
        QVERIFY(Settings::get<SpellingSettings>().enabled);
        QCOMPARE(waitForMarks(doc), QStringList{QStringLiteral("strnka")});

        // A right click on the word.
        SourceEditor* editor = doc->editor();
        QsciScintilla* sci = editor->scintilla();
        const long at = placeOf(editor, QStringLiteral("strnka")) + 2;
        const QPoint point(int(sci->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, at)),
                           int(sci->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, at)) + 3);
        QTest::mousePress(sci->viewport(), Qt::RightButton, {}, point);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        auto textsOf = [](QMenu* m) {
            QStringList texts;
            for (QAction* a : m->actions()) {
                if (a->isVisible())
                    texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
            }
            return texts;
        };
        // The suggestions come into the menu shown.
        QTRY_VERIFY_WITH_TIMEOUT(textsOf(menu).contains(QStringLiteral("stránka")), LoadTimeout);
        const QStringList texts = textsOf(menu);
        QVERIFY(!texts.contains(QStringLiteral("Hledám návrhy…")));
        const qsizetype add = texts.indexOf(QStringLiteral("Přidat do slovníku"));
        QVERIFY2(add >= 2 && add <= 9, qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(texts.contains(QStringLiteral("stránka")));
        QCOMPARE(texts[add - 1], QStringLiteral("-"));
        QCOMPARE(texts[add + 1], QStringLiteral("Ignorovat"));
        // Then the edit menu.
        QVERIFY(texts.mid(add + 2).contains(QStringLiteral("Kopírovat")));
        QAction* suggestion = menu->actions().at(texts.indexOf(QStringLiteral("stránka")));
        menu->close();
        suggestion->trigger();
        QVERIFY(editor->text().contains(QStringLiteral("tady je stránka.")));
        QTRY_COMPARE(underlined(editor), QStringList());
        editor->undo();
        QVERIFY(editor->text().contains(QStringLiteral("tady je strnka.")));
        QTRY_COMPARE(underlined(editor), QStringList{QStringLiteral("strnka")});

        // A right click elsewhere shows the edit menu alone.
        QTest::mousePress(sci->viewport(), Qt::RightButton, {}, QPoint(2, 2));
        QTRY_COMPARE(QApplication::activePopupWidget(), m_main->editMenu());
        m_main->editMenu()->close();

        // A window opened later checks as the last one was set; turned off there, the first
        // keeps its check.
        DocumentWindow* second = openPage("<html lang=\"cs\"><body>druhyy</body></html>");
        QVERIFY(second->spelling()->isEnabled());
        QVERIFY(command->isChecked());
        command->trigger();
        QVERIFY(!second->spelling()->isEnabled());
        QCOMPARE(underlined(second->editor()), QStringList());
        QVERIFY(doc->spelling()->isEnabled());
        QVERIFY(!Settings::get<SpellingSettings>().enabled);
    }
};

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
