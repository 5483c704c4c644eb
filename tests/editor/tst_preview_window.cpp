// The first page a document shows, on a real X display: the main window keeps its
// native window and stays shown while the web engine starts and draws the page. Run
// under xvfb-run (the test needs xcb; the offscreen platform draws no OpenGL).

#include "../support/main_window_fixture.h"
#include "editor/document_views.h"
#include "editor/document_window.h"
#include "platform/visual_editor.h"
#include "shell/main_window.h"

#include <QPlatformSurfaceEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

using namespace Tagomat;

namespace {

// What happens to a top-level window: hidden, its native surface destroyed.
class WindowEvents : public QObject
{
public:
    QStringList seen;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            seen << QStringLiteral("hidden");
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            seen << QStringLiteral("native window destroyed");
        return false;
    }
};

} // namespace

class TestPreviewWindow : public QObject
{
    Q_OBJECT

private:
    MessageLog m_log;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void firstPageLeavesTheMainWindowAlone_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("Náhled") << int(DocumentViews::PreviewTab);
        QTest::newRow("Vizuálně") << int(DocumentViews::VisualTab);
    }

    void firstPageLeavesTheMainWindowAlone()
    {
        QFETCH(int, tab);
        MainWindow* main = openMainWindow(m_log);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->newDocument();
        DocumentWindow* doc = main->activeDocument();
        QVERIFY(doc);
        VisualEditor* view =
            tab == DocumentViews::PreviewTab ? doc->preview() : doc->visualEditor();
        QTRY_VERIFY(main->windowHandle()->isExposed());
        const WId before = main->winId();
        WindowEvents events;
        main->installEventFilter(&events);
        main->windowHandle()->installEventFilter(&events);
        QSignalSpy loaded(view, &VisualEditor::loadFinished);

        doc->tabs()->setCurrentIndex(tab);
        QVERIFY(loaded.wait(30000) || loaded.count() > 0);
        QVERIFY2(view->engineError().isEmpty(), qPrintable(view->engineError()));
        QTest::qWait(300);

        QCOMPARE(events.seen, QStringList());
        QCOMPARE(main->winId(), before);
        QVERIFY(main->isVisible());
        // Painted as before, without OpenGL.
        QCOMPARE(main->windowHandle()->surfaceType(), QSurface::RasterSurface);
        main->removeEventFilter(&events);
        main->windowHandle()->removeEventFilter(&events);
        closeMainWindow(main);
    }
};

int main(int argc, char* argv[])
{
    // The fault is the X window's: the offscreen platform the other widget tests use
    // cannot show it.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        fprintf(stderr, "tst_preview_window: no X display (run the suite under xvfb-run)\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestPreviewWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preview_window.moc"
