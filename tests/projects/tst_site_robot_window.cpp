/*
 * Drives the site robot window through a fake host and a message log: listing project
 * descriptions, showing the chosen project's information and preview, making skeletons and library
 * projects, and letting the answers to questions steer the disk work. Before acting, tests queue
 * answers and folder choices on the log and then read back the message requests it recorded, with
 * their text, caption, buttons, icon and default. Each slot starts from the program folder that
 * init builds, and cleanup empties both temporary folders, so no slot sees another's files.
 */
#include "../support/fake_host.h"
#include "../support/message_log.h"
#include "../support/test_files.h"
#include "core/documents/document.h"
#include "editor/document_window.h"
#include "projects/site_robot_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;
using Messages::Answer;

namespace {

// A host whose opened files become real document windows.
class WindowHost : public FakeHost, public DocumentWindowHost
{
public:
    // The windows are keyed by bare file name, which is how the colour test looks them up, and the
    // destructor deletes them.
    QMap<QString, DocumentWindow*> windows;
    ~WindowHost() override { qDeleteAll(windows); }

    // The base call still records the path in opened. A real window is then built around a page
    // document, and parenting the document to the window frees it along with the window.
    DocumentWindow* openFile(const QString& path) override
    {
        FakeHost::openFile(path);
        auto* doc = new Document(path, Document::Kind::Page);
        auto* window = new DocumentWindow(this, doc);
        doc->setParent(window);
        windows.insert(QFileInfo(path).fileName(), window);
        return window;
    }
    // The remaining host calls return this or do nothing, which is all the robot window needs from
    // them.
    ProgramHost* programHost() override { return this; }
    void documentStateChanged(DocumentWindow*) override {}
    void setStatusText(const QString&) override {}
    void showEditMenu(const QPoint&) override {}
    void releaseDocument(DocumentWindow*) override {}
};

} // namespace

class TestSiteRobotWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_program.isValid() && m_target.isValid());
        m_log.clear();
        m_log.install();
        // These are the same eight samples and three pictures the core tests use, so the skeletons
        // come out as they do there.
        for (int i = 1; i <= 8; ++i)
            TestFiles::write(m_program.path() + QStringLiteral("/src/hz/%1.htm").arg(i),
                             "sample " + QByteArray::number(i));
        for (const char* picture : {"horz.jpg", "levz.jpg", "levm.jpg"})
            TestFiles::write(m_program.path() + "/src/obr/" + picture, picture);
        // The preview is a real 8×6 image, because the window loads it and puts it on the
        // clipboard, and both sizes are checked later.
        QImage preview(8, 6, QImage::Format_RGB32);
        preview.fill(Qt::red);
        QDir().mkpath(m_program.path() + "/sabpak/firma/obr");
        QVERIFY(preview.save(m_program.path() + "/sabpak/firma/nahled.png"));
        TestFiles::write(m_program.path() + "/sabpak/firma/index.htm", "<h1>Firma</h1>");
        TestFiles::write(m_program.path() + "/sabpak/firma/obr/logo.gif", "gif");
        // Next to the good project there are descriptions with an escaping folder, a missing
        // preview and only two lines, plus a .txt file that must not be listed.
        TestFiles::write(
            m_program.path() + "/sabpak/firma.sbr",
            "Firma\r\nfirma\r\nJan\r\njan@example.org\r\nnahled.png\r\nfirma\r\nindex.htm\r\n");
        TestFiles::write(m_program.path() + "/sabpak/zly.sbr",
                         "Zlý\n../../venku\nA\nK\nn.png\nfirma\ni.htm\n");
        TestFiles::write(m_program.path() + "/sabpak/bez_nahledu.sbr",
                         "Bez\nbez\nA\nK\nchybi.png\nfirma\nindex.htm\n");
        TestFiles::write(m_program.path() + "/sabpak/kratky.sbr", "Krátký\nk\n");
        TestFiles::write(m_program.path() + "/sabpak/jiny.txt", "not a project");
    }
    // The temporary folders live as long as the test object, so they are emptied and recreated
    // between slots instead of being replaced.
    void cleanup()
    {
        MessageLog::uninstall();
        QDir(m_target.path()).removeRecursively();
        QDir().mkpath(m_target.path());
        QDir(m_program.path()).removeRecursively();
        QDir().mkpath(m_program.path());
    }

    // Only .sbr files are listed, sorted by name and including the bad ones; with nothing chosen
    // the create button is disabled, and opening the window raises no message.
    void listsOnlyDescriptions()
    {
        FakeHost host;
        SiteRobotWindow window(&host, m_program.path(), m_target.path());
        auto* list = window.findChild<QListWidget*>("File1");
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        QCOMPARE(names, QStringList({"bez_nahledu.sbr", "firma.sbr", "kratky.sbr", "zly.sbr"}));
        QVERIFY(!window.findChild<QPushButton*>("applyCreate")->isEnabled());
        QVERIFY(m_log.requests.isEmpty());
    }

    // The missing library is reported once, with caption FVIZ_06, while the window is being built,
    // and skeletons can still be made afterwards.
    void missingLibrary()
    {
        QDir(m_program.path() + "/sabpak").removeRecursively();
        FakeHost host;
        SiteRobotWindow window(&host, m_program.path(), m_target.path());
        QCOMPARE(m_log.requests.size(), 1);
        QCOMPARE(m_log.requests[0].text, "Program nenalezl adresář s projekty");
        QCOMPARE(m_log.requests[0].caption, "FVIZ_06");
        // The skeletons still work.
        window.makeSkeleton(SiteRobot::Skeleton::NoFrames);
        // QTRY waits because the pages may be opened after makeSkeleton returns; no frames opens
        // two pages.
        QTRY_COMPARE(host.opened.size(), 2);
    }

    // The pages that got their sample text show the face of a button while unchanged;
    // the others the window colour, and a change the change colour.
    void samplePagesShowTheButtonFace()
    {
        // The window and button colours are set to distinct values so each case can be told apart,
        // and the palette is reset at the end so it does not leak into later slots.
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, QColor(0xee, 0xee, 0xee));
        palette.setColor(QPalette::Button, QColor(0xcc, 0xdd, 0xcc));
        QApplication::setPalette(palette);
        WindowHost host;
        SiteRobotWindow window(&host, m_program.path(), m_target.path());
        window.makeSkeleton(SiteRobot::Skeleton::TwoFrames);
        // Two frames opens six pages: the list, the four str pages and the index.
        QTRY_COMPARE(host.windows.size(), 6);
        const auto colour = [&host](const char* name) {
            return host.windows.value(QString::fromLatin1(name))->palette().color(QPalette::Window);
        };
        QCOMPARE(colour("str1.htm"), QColor(0xcc, 0xdd, 0xcc));
        QCOMPARE(colour("str4.htm"), QColor(0xcc, 0xdd, 0xcc));
        QCOMPARE(colour("seznam.htm"), QColor(0xee, 0xee, 0xee));
        QCOMPARE(colour("index.htm"), QColor(0xee, 0xee, 0xee));
        host.windows.value(QStringLiteral("str1.htm"))->document()->setModified(true);
        // A modified page turns green whatever the palette says.
        QCOMPARE(colour("str1.htm"), QColor(0x00, 0xff, 0x00));
        QApplication::setPalette(QPalette());
    }

    // The target folder chosen is proposed by the next window while it exists.
    void targetFolderIsRemembered()
    {
        // The chosen folder lies inside the temporary target so cleanup removes it, and the test
        // deletes it itself before the last check.
        const QString chosen = m_target.path() + QStringLiteral("/weby");
        QVERIFY(QDir().mkpath(chosen));
        FakeHost host;
        {
            SiteRobotWindow window(&host, m_program.path(), QDir::homePath());
            QCOMPARE(window.targetFolder(), QDir::homePath());
            // The queued folder answers the folder dialog that the button, found by its accessible
            // name, opens.
            m_log.files << chosen;
            for (QPushButton* b : window.findChildren<QPushButton*>())
                if (b->accessibleName() == QStringLiteral("Změnit cílový adresář"))
                    b->click();
            QCOMPARE(window.targetFolder(), chosen);
        }
        {
            SiteRobotWindow window(&host, m_program.path(), QDir::homePath());
            QCOMPARE(window.targetFolder(), chosen);
        }
        QVERIFY(QDir(chosen).removeRecursively());
        SiteRobotWindow window(&host, m_program.path(), QDir::homePath());
        // Once the remembered folder is gone, the window falls back to the folder it was given.
        QCOMPARE(window.targetFolder(), QDir::homePath());
    }

    void threeFramesTwice()
    {
        const QString t = m_target.path();
        {
            FakeHost host;
            SiteRobotWindow window(&host, m_program.path(), t);
            window.show();
            window.makeSkeleton(SiteRobot::Skeleton::ThreeFrames);
            // A successful make hides the window and asks no question; the pages open in plan
            // order, and str2 is written as UTF-8.
            QTRY_VERIFY(!window.isVisible());
            QCOMPARE(host.opened,
                     QStringList({t + "/web111/SRC/seznam.htm", t + "/web111/SRC/hlava.htm",
                                  t + "/web111/SRC/str1.htm", t + "/web111/SRC/str2.htm",
                                  t + "/web111/SRC/str3.htm", t + "/web111/SRC/str4.htm",
                                  t + "/web111/index.htm"}));
            QCOMPARE(TestFiles::read(t + "/web111/SRC/str2.htm"),
                     QString("<H1>Hrušky</H>").toUtf8());
            QCOMPARE(TestFiles::read(t + "/web111/SRC/seznam.htm"), "sample 2");
            QVERIFY(m_log.requests.isEmpty());
        }
        // A page is edited so No and Cancel can be seen to keep it.
        TestFiles::write(t + "/web111/SRC/str1.htm", "edited");
        const QStringList made = TestFiles::filesUnder(t);
        // No and Cancel both leave the disk unchanged and open nothing, yet the window still
        // hides.
        for (const Answer answer : {Answer::No, Answer::Cancel}) {
            m_log.clear();
            m_log.answers = {answer};
            FakeHost host;
            SiteRobotWindow window(&host, m_program.path(), t);
            window.show();
            window.makeSkeleton(SiteRobot::Skeleton::ThreeFrames);
            // A plain check suffices here, because the window is already hidden once the queued
            // answer has been consumed.
            QVERIFY(!window.isVisible());
            QCOMPARE(m_log.texts(),
                     QStringList(
                         "Adresář této šablony na disku již existuje chcete přepsat jeho obsah?"));
            QCOMPARE(m_log.requests[0].choice, Messages::Choice::YesNoCancel);
            QCOMPARE(m_log.requests[0].icon, Messages::Icon::Question);
            // Yes deletes the old files: it is never the preselected answer.
            QCOMPARE(m_log.requests[0].defaultAnswer, Answer::No);
            QVERIFY(host.opened.isEmpty());
            QCOMPARE(TestFiles::filesUnder(t), made);
            QCOMPARE(TestFiles::read(t + "/web111/SRC/str1.htm"), "edited");
        }
        m_log.clear();
        // Yes rebuilds the folder: the edited page is back to its skeleton text and the set of
        // files matches the first run.
        m_log.answers = {Answer::Yes};
        FakeHost host;
        SiteRobotWindow window(&host, m_program.path(), t);
        window.show();
        window.makeSkeleton(SiteRobot::Skeleton::ThreeFrames);
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(host.opened.size(), 7);
        QCOMPARE(TestFiles::read(t + "/web111/SRC/str1.htm"), "<H1>Jablka</H>");
        QCOMPARE(TestFiles::filesUnder(t), made);
    }

    void libraryProject()
    {
        // The clipboard is cleared first, so the size check proves the preview was copied by
        // choosing the project.
        QGuiApplication::clipboard()->clear();
        FakeHost host;
        SiteRobotWindow window(&host, m_program.path(), m_target.path());
        window.show();
        auto* list = window.findChild<QListWidget*>("File1");
        list->setCurrentRow(1); // firma.sbr
        auto* info = window.findChild<QLabel*>("rtpole1");
        // The information label gets the projectInfo text with LF where the core text has CRLF.
        QCOMPARE(
            info->text(),
            QString(
                "\nProjekt: Firma\nVytvoří adresář: firma\nAutor: Jan\nKontakt: jan@example.org"));
        QCOMPARE(window.preview().size(), QSize(8, 6));
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(8, 6));
        auto* create = window.findChild<QPushButton*>("applyCreate");
        QVERIFY(create->isEnabled());
        // Enter in the list makes the chosen project.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(host.opened, QStringList(m_target.path() + "/firma/index.htm"));
        QCOMPARE(TestFiles::filesUnder(m_target.path()),
                 QStringList({"firma/index.htm", "firma/nahled.png", "firma/obr/logo.gif"}));
        QVERIFY(m_log.requests.isEmpty());

        // Again: the folder exists and is not written.
        TestFiles::write(m_target.path() + "/firma/index.htm", "edited");
        FakeHost again;
        SiteRobotWindow second(&again, m_program.path(), m_target.path());
        second.show();
        // readProject and makeProject are called directly; the refusal is shown with caption
        // FVIZ_05, nothing opens, and the window still closes.
        QVERIFY(second.readProject(m_program.path() + "/sabpak/firma.sbr"));
        second.makeProject();
        QTRY_VERIFY(!second.isVisible());
        QCOMPARE(m_log.texts(), QStringList("Cílový adresář: " + m_target.path() +
                                            "/firma již existuje a nemůže být přepsán."));
        QCOMPARE(m_log.requests[0].caption, "FVIZ_05");
        QVERIFY(again.opened.isEmpty());
        QCOMPARE(TestFiles::read(m_target.path() + "/firma/index.htm"), "edited");
    }

    void badDescriptions_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("path in the folder name")
            << "zly.sbr"
            << "Popis projektu uvádí nepřípustné jméno (adresář): '../../venku'. Jméno nesmí "
               "obsahovat oddělovač ani být '..'.";
        QTest::newRow("two lines") << "kratky.sbr"
                                   << "Popis projektu má jen 2 řádků, potřebuje sedm.";
    }
    void badDescriptions()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        const QStringList before = TestFiles::filesUnder(QFileInfo(m_target.path()).path());
        FakeHost host;
        SiteRobotWindow window(&host, m_program.path(), m_target.path());
        window.show();
        // A bad description makes readProject return false and raises exactly one message, and the
        // create button stays disabled.
        QVERIFY(!window.readProject(m_program.path() + "/sabpak/" + file));
        QCOMPARE(m_log.texts(), QStringList(message));
        QVERIFY(!window.findChild<QPushButton*>("applyCreate")->isEnabled());
        // makeProject must then do nothing: the short wait gives queued work time to act, and
        // afterwards the window is still shown and the target still empty.
        window.makeProject();
        QTest::qWait(50);
        QVERIFY(window.isVisible());
        QCOMPARE(TestFiles::filesUnder(m_target.path()), QStringList());
        QVERIFY(!QFileInfo::exists(QFileInfo(m_target.path()).path() + "/venku"));
    }

    // Moving over a bad description tells the reason in the information box alone; Enter
    // and a double click, which ask for the project, show it in a message box.
    void arrowsOverBadDescriptions()
    {
        FakeHost host;
        SiteRobotWindow window(&host, m_program.path(), m_target.path());
        window.show();
        // The window must be exposed before keys and mouse clicks reach the list.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* list = window.findChild<QListWidget*>("File1");
        auto* info = window.findChild<QLabel*>("rtpole1");
        auto* create = window.findChild<QPushButton*>("applyCreate");
        list->setCurrentRow(1); // firma.sbr
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down); // kratky.sbr
        QCOMPARE(info->text(), "Popis projektu má jen 2 řádků, potřebuje sedm.");
        QVERIFY(!create->isEnabled());
        QTest::keyClick(list, Qt::Key_Down); // zly.sbr
        const QString bad = "Popis projektu uvádí nepřípustné jméno (adresář): '../../venku'. "
                            "Jméno nesmí obsahovat oddělovač ani být '..'.";
        QCOMPARE(info->text(), bad);
        QVERIFY(m_log.requests.isEmpty());

        // Return on a bad description shows the reason in a message box captioned "Robot" and
        // leaves the window open.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(m_log.texts(), QStringList(bad));
        QCOMPARE(m_log.requests[0].caption, "Robot");
        QVERIFY(window.isVisible());
        QTest::keyClick(list, Qt::Key_Up); // kratky.sbr
        // Moving back up with the arrow adds no message.
        QCOMPARE(m_log.requests.size(), 1);
        const QPoint at = list->visualItemRect(list->currentItem()).center();
        // The press makes the item current before the double click that asks for the project.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(m_log.texts(),
                 QStringList({bad, "Popis projektu má jen 2 řádků, potřebuje sedm."}));
        QTest::qWait(50);
        QVERIFY(host.opened.isEmpty());
        QCOMPARE(TestFiles::filesUnder(m_target.path()), QStringList());
    }

    // A preview that cannot be loaded is reported in the information label with its full template
    // path, yet reading succeeds and creating stays enabled.
    void missingPreview()
    {
        FakeHost host;
        SiteRobotWindow window(&host, m_program.path(), m_target.path());
        QVERIFY(window.readProject(m_program.path() + "/sabpak/bez_nahledu.sbr"));
        const QString info = window.findChild<QLabel*>("rtpole1")->text();
        QVERIFY2(info.contains("Náhled projektu '" + m_program.path() +
                               "/sabpak/firma/chybi.png' nelze načíst."),
                 qPrintable(info));
        QVERIFY(window.findChild<QPushButton*>("applyCreate")->isEnabled());
    }

private:
    QTemporaryDir m_program;
    QTemporaryDir m_target;
    MessageLog m_log;
};

QTEST_MAIN(TestSiteRobotWindow)
#include "tst_site_robot_window.moc"
