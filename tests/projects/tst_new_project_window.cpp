/*
 * Drives the new-project window through a FakeHost, which records the documents it is asked to
 * open, and a MessageLog. The log records each message request and is given scripted answers and
 * chosen-file lists before the calls that use them. init builds a fresh temporary folder, host and
 * window for every slot and replaces the name prompt with a recorder that accepts each proposed
 * name. Each slot then runs one scenario: refused saves and creates, building each layout's
 * documents and frameset index, overwrite questions, file copying, drives, new folders, or the
 * real input window. Results are judged by the files on disk, the paths the host opened, the
 * recorded messages and whether the window is still visible.
 */
#include "../support/fake_host.h"
#include "../support/message_log.h"
#include "projects/new_project_window.h"
#include "widgets/input_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Tagomat;
using Area = ProjectTexts::Area;
using Layout = ProjectTexts::Layout;
using Messages::Answer;

namespace {

// A failed open records a test failure but returns only from put, so the calling slot carries on.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    // An unreadable file gives the marker "<missing>", so a failed comparison shows that the file
    // was absent rather than an empty text.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestNewProjectWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_log.clear();
        // The log is cleared and installed again for every slot because cleanup uninstalls it.
        m_log.install();
        m_dir.reset(new QTemporaryDir);
        m_host.reset(new FakeHost);
        m_window.reset(new NewProjectWindow(m_host.get(), m_dir->path()));
        m_asked.clear();
        // Replacing askName keeps newDocument and create from opening a modal window. Each
        // question is recorded as "caption|prompt|proposed" and the proposed name is accepted.
        m_window->askName = [this](const QString& caption, const QString& prompt,
                                   const QString& proposed) -> std::optional<QString> {
            m_asked << caption + "|" + prompt + "|" + proposed;
            return proposed;
        };
        m_window->show();
    }
    void cleanup() { MessageLog::uninstall(); }

    // Each step is one scenario in validation's switch, and message is the only error text that
    // scenario may produce.
    void validation_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("save without folder, all areas defined")
            << 0 << "Není vybrán adresář projektu k ukládání souborů.";
        QTest::newRow("create before save")
            << 1 << "Změny v projektu nejsou uloženy (talčítko 'Ulož').";
        QTest::newRow("list layout with only main")
            << 2 << "Nejsou definovány všechny dokumenty v oblastech.";
        QTest::newRow("new page without folder")
            << 3 << "Není vybrán adresář projektu k ukládání souborů.";
        QTest::newRow("create an edited page without folder")
            << 4 << "Není vybrán adresář projektu k ukládání souborů.";
    }
    void validation()
    {
        QFETCH(int, step);
        QFETCH(QString, message);
        // Every scenario must end with a single error under the "Nový projekt-chyba" caption, the
        // window still shown, nothing opened, and no file in the project folder.
        NewProjectWindow& w = *m_window;
        switch (step) {
        case 0:
            w.chooseLayout(Layout::TopListMain);
            // The chosen files are handed out in call order: Top gets h.htm, List gets s.htm and
            // Main gets m.htm. The folder is never taken, so save is refused.
            m_log.files = {"/a/h.htm", "/a/s.htm", "/a/m.htm"};
            w.chooseDocument(Area::Top);
            w.chooseDocument(Area::List);
            w.chooseDocument(Area::Main);
            QCOMPARE(w.areaPath(Area::List), "/a/s.htm");
            w.save();
            break;
        case 1:
            // The folder is taken but save is never pressed, so create is refused.
            w.chooseLayout(Layout::TopMain);
            w.takeFolder(m_dir->path());
            w.create();
            break;
        case 2:
            // ListMain also needs a List document, and only Main is chosen.
            w.chooseLayout(Layout::ListMain);
            w.takeFolder(m_dir->path());
            m_log.files = {"/a/m.htm"};
            w.chooseDocument(Area::Main);
            w.save();
            break;
        case 3:
            w.chooseLayout(Layout::TopListMain);
            // A missing folder is reported before any name is asked.
            w.newDocument(Area::Top);
            QVERIFY(m_asked.isEmpty());
            break;
        case 4:
            // The "HTML" tab edited by hand, "Ulož" never pressed.
            w.chooseLayout(Layout::TopMain);
            w.setHtml("<frameset></frameset>");
            w.create();
            QVERIFY(m_asked.isEmpty());
            // No file may appear under that text taken as a relative path in the current
            // directory.
            QVERIFY(!QFileInfo::exists("Adresář není vybrán"));
            break;
        }
        QCOMPARE(m_log.texts(), QStringList(message));
        QCOMPARE(m_log.requests[0].kind, Messages::Kind::Error);
        QCOMPARE(m_log.requests[0].caption, "Nový projekt-chyba");
        QCOMPARE(w.html(), step == 4 ? "<frameset></frameset>"
                                     : "Dokument zatím není uložen (tlačítko ulož)");
        QVERIFY(w.isVisible());
        QVERIFY(m_host->opened.isEmpty());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    }

    // opened is the order in which the host must open files after create: main, list, top, then
    // the index, with only the areas the layout shows.
    void wholeProject_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("three areas")
            << Layout::TopListMain
            << QStringList{"str1.htm", "seznam.htm", "horni.htm", "index.htm"};
        QTest::newRow("list and main")
            << Layout::ListMain << QStringList{"str1.htm", "seznam.htm", "index.htm"};
        QTest::newRow("top and main")
            << Layout::TopMain << QStringList{"str1.htm", "horni.htm", "index.htm"};
    }
    void wholeProject()
    {
        QFETCH(Layout, layout);
        QFETCH(QStringList, opened);
        NewProjectWindow& w = *m_window;
        const QString d = m_dir->path();
        w.chooseLayout(layout);
        // The layout is fixed once chosen.
        for (QToolButton* b : w.findChildren<QToolButton*>())
            if (b->objectName().startsWith("Command1"))
                QVERIFY(!b->isEnabled());
        // This second choice must be ignored, because every later check still expects the first
        // layout.
        w.chooseLayout(Layout::TopListMain);
        w.takeFolder(d);
        // The first question proposes the default name of the first shown area: List for ListMain,
        // Top otherwise.
        for (const Area area : {Area::Top, Area::List, Area::Main})
            if (ProjectTexts::layoutShows(layout, area))
                w.newDocument(area);
        QCOMPARE(m_asked.first(), "Nový soubor|Zadejte jméno nového souboru.|" +
                                      ProjectTexts::defaultFileName(
                                          layout == Layout::ListMain ? Area::List : Area::Top));
        for (const Area area : {Area::Top, Area::List, Area::Main}) {
            if (!ProjectTexts::layoutShows(layout, area))
                continue;
            const QString path = d + "/" + ProjectTexts::defaultFileName(area);
            QCOMPARE(w.areaPath(area), path);
            // Each new document is the area's skeleton text plus a trailing CRLF, stored under the
            // default name in the project folder.
            QCOMPARE(QString::fromUtf8(contents(path)), ProjectTexts::skeletonText(area) + "\r\n");
        }
        w.save();
        const QString frameset = ProjectTexts::framesetText(layout, d + "/horni.htm",
                                                            d + "/seznam.htm", d + "/str1.htm");
        QCOMPARE(w.html(), frameset);
        // The user's edits are written as they stand.
        w.setHtml(frameset + "\r\n<!-- upraveno -->");
        m_asked.clear();
        // create asks once for the index name, writes the edited HTML plus CRLF, opens the
        // documents and then the index, and closes the window with no message.
        w.create();
        QCOMPARE(m_asked, QStringList("Vytvořit soubor|Zadejte jméno nového souboru.|index.htm"));
        QCOMPARE(QString::fromUtf8(contents(d + "/index.htm")),
                 frameset + "\r\n<!-- upraveno -->\r\n");
        QStringList expected;
        for (const QString& name : opened)
            expected << d + "/" + name;
        QCOMPARE(m_host->opened, expected);
        QVERIFY(!w.isVisible());
        QVERIFY(m_log.requests.isEmpty());
    }

    // A document deleted after it was chosen is reported; the others and the index open.
    void documentGoneBeforeOpening()
    {
        // The list document is deleted after save, so create reports only that file. The main, top
        // and index files still open, and the window closes.
        NewProjectWindow& w = *m_window;
        const QString d = m_dir->path();
        w.chooseLayout(Layout::TopListMain);
        w.takeFolder(d);
        for (const Area area : {Area::Top, Area::List, Area::Main})
            w.newDocument(area);
        w.save();
        QVERIFY(QFile::remove(d + "/seznam.htm"));
        w.create();
        QCOMPARE(m_log.texts(), QStringList("Soubor ' " + d + "/seznam.htm ' nelze vytvořit."));
        QCOMPARE(m_log.requests[0].kind, Messages::Kind::Error);
        QCOMPARE(m_log.requests[0].caption, "Nový projekt-chyba");
        QCOMPARE(m_host->opened,
                 QStringList({d + "/str1.htm", d + "/horni.htm", d + "/index.htm"}));
        QVERIFY(!w.isVisible());
    }

    // The drive list stands before the folder list; choosing a root shows it, and a volume
    // that cannot be read asks with Retry and Cancel, Cancel keeping the folder shown.
    void drives()
    {
        NewProjectWindow& w = *m_window;
        const QString d = m_dir->path();
        QVERIFY(QDir().mkpath(d + "/disk/web"));
        using FolderListing::Root;
        // The third root is not readable and has a path that does not exist. The root paths end in
        // '/', but the shown folder and text box have no trailing slash.
        w.setRoots({{Root::Home, FolderListing::rootText(QString(), d), d + "/", true},
                    {Root::Fixed, FolderListing::rootText("Data", d + "/disk"), d + "/disk/", true},
                    {Root::Removable, " (/media/cd)", "/nonexistent/media/cd/", false}});
        auto* drive = w.findChild<QComboBox*>("Drive1");
        auto* folders = w.findChild<QWidget*>("Dir1");
        auto* text = w.findChild<QLineEdit*>("Text1");
        QCOMPARE(drive->accessibleName(), "Jednotka");
        QCOMPARE(drive->nextInFocusChain(), folders);
        QCOMPARE(drive->count(), 3);
        QCOMPARE(drive->currentIndex(), 0);
        QCOMPARE(w.shownFolder(), d);

        w.activateWindow();
        drive->setFocus();
        QTest::keyClick(drive, Qt::Key_Down);
        QCOMPARE(drive->currentText(), "Data (" + d + "/disk)");
        QCOMPARE(w.shownFolder(), d + "/disk");
        QCOMPARE(text->text(), d + "/disk");
        QVERIFY(m_log.requests.isEmpty());

        // Retry reads the drive again and fails again, so the question appears twice. Cancel then
        // puts the selection back on Data and keeps its folder shown.
        m_log.answers = {Answer::Retry, Answer::Cancel};
        QTest::keyClick(drive, Qt::Key_Down);
        QCOMPARE(m_log.texts(),
                 QStringList(2, "Disketu nebo CD-ROM bys do jednotky náhodou strčit nemohl-a "
                                "prosím ?"));
        QCOMPARE(m_log.requests[0].choice, Messages::Choice::RetryCancel);
        QCOMPARE(m_log.requests[0].icon, Messages::Icon::Exclamation);
        QCOMPARE(drive->currentIndex(), 1);
        QCOMPARE(w.shownFolder(), d + "/disk");
        QCOMPARE(text->text(), d + "/disk");
    }

    void overwriteAnsweredNo()
    {
        NewProjectWindow& w = *m_window;
        const QString d = m_dir->path();
        // Both target files already exist, so newDocument and create must each ask before
        // overwriting.
        put(d + "/horni.htm", "mine");
        put(d + "/index.htm", "my index");
        w.chooseLayout(Layout::TopMain);
        w.takeFolder(d);
        m_log.answers = {Answer::No};
        w.newDocument(Area::Top);
        QCOMPARE(m_log.texts(), QStringList("Soubor: " + d + "/horni.htm existuje přepsat?"));
        QCOMPARE(m_log.requests[0].defaultAnswer, Answer::No);
        QCOMPARE(m_log.requests[0].icon, Messages::Icon::Exclamation);
        QCOMPARE(contents(d + "/horni.htm"), "mine");
        // Answering No leaves the file untouched and the Top area undefined.
        QCOMPARE(w.areaPath(Area::Top), "Není definován dokument");

        // The existing file is chosen instead, which makes the layout complete so save can
        // succeed.
        m_log.files = {d + "/horni.htm"};
        w.chooseDocument(Area::Top);
        w.newDocument(Area::Main);
        w.save();
        m_log.clear();
        m_log.answers = {Answer::No};
        // No keeps the old index and the window open, and nothing is opened.
        w.create();
        QCOMPARE(m_log.texts(), QStringList("Soubor: " + d + "/index.htm existuje přepsat?"));
        QCOMPARE(contents(d + "/index.htm"), "my index");
        QVERIFY(w.isVisible());
        QVERIFY(m_host->opened.isEmpty());

        m_log.clear();
        m_log.answers = {Answer::Yes};
        // Yes overwrites the index with the current HTML plus CRLF and opens main, top and index.
        w.create();
        QCOMPARE(contents(d + "/index.htm"), (w.html() + "\r\n").toUtf8());
        QCOMPARE(m_host->opened,
                 QStringList({d + "/str1.htm", d + "/horni.htm", d + "/index.htm"}));
    }

    void copyIntoProject()
    {
        NewProjectWindow& w = *m_window;
        QTemporaryDir source;
        put(source.path() + "/logo.gif", "new picture");
        put(m_dir->path() + "/logo.gif", "old picture");
        w.takeFolder(m_dir->path());
        m_log.answers = {Answer::No};
        w.copyChosen(source.path() + "/logo.gif");
        QCOMPARE(m_log.texts(),
                 QStringList("Soubor: " + m_dir->path() + "/logo.gif existuje přepsat?"));
        // The wait gives any copy time to run, so unchanged contents show that the No answer
        // stopped it.
        QTest::qWait(50);
        QCOMPARE(contents(m_dir->path() + "/logo.gif"), "old picture");
        m_log.clear();
        m_log.answers = {Answer::Yes};
        w.copyChosen(source.path() + "/logo.gif");
        // After Yes the copy finishes later, so QTRY waits for the new contents and for Command15
        // to be enabled again. Only the overwrite question may have been logged.
        QTRY_COMPARE(contents(m_dir->path() + "/logo.gif"), "new picture");
        auto* copy = w.findChild<QPushButton*>("Command15");
        QTRY_VERIFY(copy->isEnabled());
        QCOMPARE(m_log.requests.size(), 1);

        m_log.clear();
        w.copyChosen(source.path() + "/missing.gif");
        // A missing source is reported after the call returns, so the message is awaited with
        // QTRY.
        QTRY_COMPARE(m_log.texts(),
                     QStringList("Soubor ' " + source.path() + "/missing.gif ' nelze kopírovat."));
    }

    // "Nový" turns into "Vytvořit" and proposes a name; each press then makes the folder
    // named in the box, and a folder that cannot be made is reported.
    void newFolders()
    {
        NewProjectWindow& w = *m_window;
        auto* button = w.findChild<QPushButton*>("Command10");
        auto* take = w.findChild<QPushButton*>("Command9");
        auto* text = w.findChild<QLineEdit*>("Text1");
        QCOMPARE(text->text(), m_dir->path());
        // The first click only renames the button, proposes NovyAdr under the current text and
        // disables Take until the folder exists.
        button->click();
        QCOMPARE(button->text(), "Vytvořit");
        QCOMPARE(text->text(), m_dir->path() + "/NovyAdr");
        QVERIFY(!take->isEnabled());
        button->click();
        QVERIFY(QFileInfo(m_dir->path() + "/NovyAdr").isDir());
        QVERIFY(take->isEnabled());
        QCOMPARE(button->text(), "Vytvořit");
        QVERIFY(m_log.requests.isEmpty());

        // Clicking again with the same name fails because the folder now exists, and this is
        // reported under caption VADR_01.
        button->click();
        QCOMPARE(m_log.texts(),
                 QStringList("Adresář '" + m_dir->path() + "/NovyAdr' nelze vytvořit"));
        QCOMPARE(m_log.requests[0].caption, "Chyba VADR_01");

        // A typed path is created on the next click and becomes the project folder once Take is
        // pressed.
        text->setText(m_dir->path() + "/projekt");
        button->click();
        take->click();
        QCOMPARE(w.projectFolder(), m_dir->path() + "/projekt");
    }

    // The name is asked in the program's input window; Escape there gives the page up.
    void namesAskedInTheInputWindow()
    {
        // A separate window keeps its default askName, so the real modal InputWindow opens. A
        // zero-delay timer runs inside that window's event loop once it is active, and types the
        // answer there.
        FakeHost host;
        NewProjectWindow w(&host, m_dir->path());
        w.show();
        w.chooseLayout(Layout::TopMain);
        w.takeFolder(m_dir->path());
        QTimer::singleShot(0, this, [] {
            auto* input = qobject_cast<InputWindow*>(QApplication::activeModalWidget());
            QVERIFY(input);
            QCOMPARE(input->windowTitle(), "Nový soubor");
            QCOMPARE(input->text(), "horni.htm");
            input->textBox()->setText("hlava.htm");
            QTest::keyClick(input->textBox(), Qt::Key_Return);
        });
        w.newDocument(Area::Top);
        QCOMPARE(w.areaPath(Area::Top), m_dir->path() + "/hlava.htm");
        QTimer::singleShot(0, this, [] {
            auto* input = qobject_cast<InputWindow*>(QApplication::activeModalWidget());
            QVERIFY(input);
            QTest::keyClick(input->textBox(), Qt::Key_Escape);
        });
        w.newDocument(Area::Main);
        // Escape leaves the area undefined, and no file is written under the default name.
        QCOMPARE(w.areaPath(Area::Main), "Není definován dokument");
        QVERIFY(!QFileInfo::exists(m_dir->path() + "/str1.htm"));
    }

private:
    // m_log lives for the whole run and is cleared in init. The three pointers are replaced for
    // each slot, and m_asked collects the name questions of the current slot.
    MessageLog m_log;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeHost> m_host;
    std::unique_ptr<NewProjectWindow> m_window;
    QStringList m_asked;
};

// An application object is created here because these checks show real widgets and send key
// events.
QTEST_MAIN(TestNewProjectWindow)
#include "tst_new_project_window.moc"
