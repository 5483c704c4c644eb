// The visual editor's web engine is a plug-in: no library of Qt WebEngine is in the
// process until a page is shown, and without a loadable plug-in both views say why in
// their place while the source keeps working.

#include "../support/main_window_fixture.h"
#include "editor/document_views.h"
#include "editor/document_window.h"
#include "platform/source_editor.h"
#include "platform/visual_editor.h"
#include "shell/main_window.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;

namespace {

// The libraries mapped into this process whose file names contain a text.
QStringList mappedLibraries(const QString& part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps cannot be read")};
    QStringList paths;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // address, permissions, offset, device, inode, path
        const QString path = QString::fromLocal8Bit(line.simplified().split(' ').value(5));
        if (QFileInfo(path).fileName().contains(part) && !paths.contains(path))
            paths << path;
    }
    return paths;
}

} // namespace

class TestVisualEngineLoading : public QObject
{
    Q_OBJECT

private:
    MessageLog m_log;
    MainWindow* m_main = nullptr;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_main = openMainWindow(m_log);
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }

    void cleanup()
    {
        closeMainWindow(m_main);
        VisualEditor::setEngineFolderForTests({});
    }

    // Runs before the plug-in is first loaded: the loaded plug-in stays in the process.
    void unavailableEngine_data()
    {
        QTest::addColumn<QString>("library"); // what lies in the folder under the plug-in's name
        QTest::addColumn<QString>("cause");   // the end of the message; empty: the loader's own
        QTest::addColumn<bool>("prepared");   // the program started the engine ahead
        for (const bool prepared : {false, true}) {
            const char* when = prepared ? ", started ahead" : "";
            QTest::addRow("missing%s", when)
                << QString() << QStringLiteral("soubor neexistuje") << prepared;
            QTest::addRow("not a library%s", when)
                << QStringLiteral("text") << QString() << prepared;
            QTest::addRow("other version%s", when)
                << QStringLiteral(TAGOMAT_ENGINE_STUB)
                << QStringLiteral("knihovna je jiné verze než program") << prepared;
        }
    }

    void unavailableEngine()
    {
        QFETCH(QString, library);
        QFETCH(QString, cause);
        QFETCH(bool, prepared);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("libtagomat_webview.so"));
        if (library == QLatin1String("text")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        } else if (!library.isEmpty()) {
            QVERIFY(QFile::copy(library, path));
        }
        VisualEditor::setEngineFolderForTests(folder.path());
        QCOMPARE(VisualEditor::engineLibraryPath(), path);
        if (prepared) {
            VisualEditor::prepareEngine();
            // Its steps are queued one after the other, each for the next turn.
            for (int turn = 0; turn < 10; ++turn)
                QCoreApplication::processEvents();
        }

        DocumentWindow* doc = m_main->newDocument();
        QVERIFY(doc);
        QVERIFY(doc->insertText(QStringLiteral("<p>Ahoj</p>"), 0));
        const QString prefix =
            QStringLiteral("Náhled není k dispozici: nelze načíst knihovnu %1: ").arg(path);
        for (const int tab : {DocumentViews::PreviewTab, DocumentViews::VisualTab}) {
            doc->tabs()->setCurrentIndex(tab);
            QCOMPARE(doc->tabs()->currentIndex(), tab);
            VisualEditor* view =
                tab == DocumentViews::PreviewTab ? doc->preview() : doc->visualEditor();
            auto* label = view->findChild<QLabel*>();
            QVERIFY(label);
            QVERIFY(label->isVisible());
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->accessibleName(), label->text());
            QCOMPARE(view->engineError(), label->text());
            QVERIFY2(label->text().startsWith(prefix), qPrintable(label->text()));
            const QString end = label->text().mid(prefix.size());
            if (cause.isEmpty())
                QVERIFY2(!end.isEmpty() && !end.contains(path), qPrintable(end));
            else
                QCOMPARE(end, cause);
            // The control does nothing and answers empty.
            QVERIFY(!view->isCreated());
            QVERIFY(!view->inputWidget());
            QVERIFY(!view->loadFile(doc->workingCopyPath()));
            QVERIFY(view->loadedPath().isEmpty());
            QVERIFY(!view->isLoading());
            QVERIFY(view->documentHtml().isEmpty());
            QVERIFY(!view->evaluate(QStringLiteral("1 + 1")).isValid());
            QVERIFY(!view->saveFile(folder.filePath(QStringLiteral("page.htm")), TextEncoding::Utf8,
                                    true));
            QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("page.htm"))));
            view->execCommand(VisualCommand::Bold);
            QCOMPARE(view->commandStatus(VisualCommand::Bold), int(VisualCommand::NotSupported));
            doc->tabs()->setCurrentIndex(DocumentViews::SourceTab);
        }
        // No "Chyba v kódu !": the page is not at fault.
        QVERIFY2(m_log.requests.isEmpty(), qPrintable(m_log.texts().join(QLatin1Char('\n'))));
        QVERIFY(!doc->views()->sourceLocked());
        QVERIFY(doc->insertText(QStringLiteral("<b>dál</b>"), 0));
        QVERIFY(doc->editor()->text().contains(QStringLiteral("<p>Ahoj</p><b>dál</b>")));
    }

    // A main window with a document in its source view maps no web engine library; the
    // preview brings the plug-in and Qt WebEngine in.
    void webEngineMappedWithTheFirstPreview()
    {
        QVERIFY(QFileInfo(VisualEditor::engineLibraryPath()).isFile());
        DocumentWindow* doc = m_main->newDocument();
        QVERIFY(doc);
        QVERIFY(doc->insertText(QStringLiteral("<p id=x>Ahoj</p>"), 0));
        QCOMPARE(doc->tabs()->currentIndex(), int(DocumentViews::SourceTab));
        QCOMPARE(mappedLibraries(QStringLiteral("WebEngine")), QStringList());
        QCOMPARE(mappedLibraries(QStringLiteral("WebChannel")), QStringList());
        // (The rows above left their own libraries of that name in the process.)
        const QString plugin = QFileInfo(VisualEditor::engineLibraryPath()).canonicalFilePath();
        QVERIFY(!mappedLibraries(QStringLiteral("tagomat_webview")).contains(plugin));

        QSignalSpy loaded(doc->preview(), &VisualEditor::loadFinished);
        doc->tabs()->setCurrentIndex(DocumentViews::PreviewTab);
        QVERIFY(loaded.count() > 0 || loaded.wait(20000));
        QVERIFY(loaded.first().first().toBool());
        QVERIFY(doc->preview()->isCreated());
        QVERIFY(doc->preview()->engineError().isEmpty());
        QCOMPARE(doc->preview()->evaluate(QStringLiteral("1 + 1")).toInt(), 2);
        QVERIFY(!mappedLibraries(QStringLiteral("libQt6WebEngineCore.so")).isEmpty());
        QVERIFY(!mappedLibraries(QStringLiteral("libQt6WebEngineWidgets.so")).isEmpty());
        QVERIFY(!mappedLibraries(QStringLiteral("libQt6WebChannel.so")).isEmpty());
        QVERIFY(mappedLibraries(QStringLiteral("tagomat_webview")).contains(plugin));
        doc->tabs()->setCurrentIndex(DocumentViews::SourceTab);
    }
};

QTEST_MAIN(TestVisualEngineLoading)
#include "tst_visual_engine_loading.moc"
