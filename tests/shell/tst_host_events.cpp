// What a feature watches of the program: the active document changing, document windows
// opening and closing, the program closing; and its own object attached to every
// document, those open before it asked included.
#include "../support/main_window_fixture.h"
#include "../support/test_files.h"
#include "host/program_host.h"
#include "platform/source_editor.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;

class TestHostEvents : public QObject
{
    Q_OBJECT

private:
    MessageLog m_log;
    MainWindow* m_main = nullptr;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_main = openMainWindow(m_log); }
    void cleanup() { closeMainWindow(m_main); }

    // A feature's object goes with every document: the one open before the feature
    // asked, a new one, an opened file and a style sheet; it goes with its document.
    void featureStateIsAttachedToEveryDocument()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("page.htm"));
        TestFiles::write(file, "<p>text</p>");
        DocumentWindow* before = m_main->newDocument();

        QObject feature;
        QList<Document*> attached;
        m_main->events().attachToEveryDocument(&feature, [&attached](Document* document) {
            auto* state = new QObject(document);
            state->setObjectName(QStringLiteral("featureState"));
            attached << document;
        });
        QCOMPARE(attached, QList<Document*>{before->document()});

        DocumentWindow* fresh = m_main->newDocument();
        DocumentWindow* opened = m_main->openFile(file);
        DocumentWindow* sheet = m_main->newStyleSheet(QStringLiteral("p { color: red }"));
        QVERIFY(fresh && opened && sheet);
        QCOMPARE(attached, (QList<Document*>{before->document(), fresh->document(),
                                             opened->document(), sheet->document()}));
        for (DocumentWindow* doc : {before, fresh, opened, sheet})
            QVERIFY(doc->document()->findChild<QObject*>(QStringLiteral("featureState")));
    }

    // The signals follow the windows: opened, made active, closing; and the program
    // closing once every document agreed.
    void signalsFollowTheWindows()
    {
        HostEvents& events = m_main->events();
        QSignalSpy opened(&events, &HostEvents::documentOpened);
        QSignalSpy active(&events, &HostEvents::activeDocumentChanged);
        QSignalSpy closing(&events, &HostEvents::documentClosing);
        QSignalSpy programClosing(&events, &HostEvents::programClosing);

        DocumentWindow* first = m_main->newDocument();
        DocumentWindow* second = m_main->newDocument();
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(1).at(0).value<DocumentWindow*>(), second);
        QCOMPARE(active.constLast().at(0).value<DocumentWindow*>(), second);

        m_main->workspace()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->frame()));
        QCOMPARE(active.constLast().at(0).value<DocumentWindow*>(), first);

        first->clearModified();
        QVERIFY(first->frame()->close());
        QCOMPARE(closing.size(), 1);
        QCOMPARE(closing.at(0).at(0).value<DocumentWindow*>(), first);
        QTRY_COMPARE(active.constLast().at(0).value<DocumentWindow*>(), second);

        // A document that refuses keeps the program open, and nothing says it closes.
        second->insertText(QStringLiteral("x"), 0);
        m_log.answers << Messages::Answer::Cancel;
        QVERIFY(!m_main->close());
        QCOMPARE(programClosing.size(), 0);
        second->clearModified();
        QVERIFY(m_main->close());
        QCOMPARE(programClosing.size(), 1);
    }

    // The text a feature reads and writes through the host.
    void textOfTheActiveDocument()
    {
        QCOMPARE(m_main->documentText(), QString());
        QCOMPARE(m_main->caretPosition(), std::make_pair(-1, -1));
        QVERIFY(!m_main->setCaretPosition(0, 0));
        DocumentWindow* doc = m_main->newDocument();
        doc->editor()->setText(QStringLiteral("abc\ndef"));
        QVERIFY(m_main->setCaretPosition(1, 1));
        QCOMPARE(m_main->caretPosition(), std::make_pair(1, 1));
        doc->editor()->setSelection({1, 0, 1, 2});
        QCOMPARE(m_main->selectedText(), QStringLiteral("de"));
        QVERIFY(m_main->wrapSelection(QStringLiteral("<b>"), QStringLiteral("</b>"), 0));
        QCOMPARE(m_main->documentText(), QStringLiteral("abc\n<b>de</b>f"));
    }

    // A part of the text selected by its place in documentText(), whatever ends its lines
    // and however many code units its characters take; the caret is at its end.
    void selectTextRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("caretLine");
        QTest::addColumn<int>("caretColumn");
        QTest::newRow("LF") << QStringLiteral("abc\ndef") << 5 << 2 << 1 << 3;
        QTest::newRow("CR LF") << QStringLiteral("ab\r\ncd\r\nef") << 4 << 4 << 2 << 0;
        QTest::newRow("lone CR") << QStringLiteral("ab\rcd\ref") << 4 << 4 << 2 << 2;
        QTest::newRow("surrogate pair before")
            << QStringLiteral("x\n\U0001F600é<BODY>y") << 5 << 6 << 1 << 8;
        QTest::newRow("to the end") << QStringLiteral("ab\ncd") << 0 << 5 << 1 << 2;
    }
    void selectTextRange()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, caretLine);
        QFETCH(int, caretColumn);
        QVERIFY(!m_main->selectTextRange(0, 0));
        DocumentWindow* doc = m_main->newDocument();
        doc->editor()->setText(text);
        QVERIFY(m_main->selectTextRange(start, length));
        QCOMPARE(m_main->selectedText(), text.mid(start, length));
        QCOMPARE(m_main->caretPosition(), std::make_pair(caretLine, caretColumn));
    }
};

QTEST_MAIN(TestHostEvents)
#include "tst_host_events.moc"
