// The first page a document shows, on a real X display: the main window keeps its
// native window and stays shown while the web engine starts and draws the page, which
// is then on the screen; the engine started ahead of time (as the program does once its
// main window is up) runs Chromium's processes before any page. Run under xvfb-run (the
// test needs xcb; the offscreen platform draws no OpenGL).

#include "../support/main_window_fixture.h"
#include "editor/document_views.h"
#include "editor/document_window.h"
#include "platform/visual_editor.h"
#include "shell/main_window.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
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

// The page's own colour, which nothing else in the window has.
const QRgb PageColour = qRgb(0x17, 0xc3, 0x5a);

// The processes this one started: the web engine's zygotes and render processes.
int childProcesses()
{
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    int found = 0;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!pid.at(0).isDigit() || !f.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid …; the name may hold spaces.
        const QByteArray stat = f.readAll();
        const QList<QByteArray> rest = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        found += rest.size() > 1 && rest.at(1) == self;
    }
    return found;
}

// The pixels of the page's colour in the area, as the X server has the window now.
int pageColourShown(QWidget* window, QWidget* area)
{
    const QRect r(area->mapTo(window, QPoint(0, 0)), area->size());
    const QImage shot = window->screen()
                            ->grabWindow(window->winId(), r.x(), r.y(), r.width(), r.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < shot.height(); y += 8)
        for (int x = 0; x < shot.width(); x += 8)
            n += (shot.pixel(x, y) & 0xffffff) == (PageColour & 0xffffff);
    return n;
}

} // namespace

class TestPreviewWindow : public QObject
{
    Q_OBJECT

private:
    MessageLog m_log;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Rows in this order: the web engine is started once per process, by the first.
    void firstPageLeavesTheMainWindowAlone_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("prepare");
        QTest::newRow("Náhled, engine started ahead") << int(DocumentViews::PreviewTab) << true;
        QTest::newRow("Vizuálně") << int(DocumentViews::VisualTab) << false;
    }

    void firstPageLeavesTheMainWindowAlone()
    {
        QFETCH(int, tab);
        QFETCH(bool, prepare);
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("page.htm"));
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><head><title>p</title></head>\r\n"
                   "<body style=\"background: #17c35a; margin: 0\"><p>Odstavec</p></body>"
                   "</html>\r\n");
        file.close();
        MainWindow* main = openMainWindow(m_log);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        if (prepare) {
            QCOMPARE(childProcesses(), 0);
            VisualEditor::prepareEngine();
            // Chromium runs before any page is asked for.
            QTRY_VERIFY_WITH_TIMEOUT(childProcesses() > 0, 30000);
        }
        main->openFile(page);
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
        // The page is drawn into the main window on the screen.
        QTRY_VERIFY_WITH_TIMEOUT(pageColourShown(main, view) > 100, 30000);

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
