// The explorer panel's tabs on real folders: the folder tree, the file list with its
// masks, opening by double click, the notes and the pictures.

#include "../support/child_run.h"
#include "../support/fake_host.h"
#include "../support/main_window_fixture.h"
#include "../support/message_log.h"
#include "core/explorer/folder_listing.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "explorer/dir_tree.h"
#include "explorer/explorer_tabs.h"
#include "explorer/file_list.h"
#include "shell/explorer_panel.h"
#include "widgets/image_preview_window.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;

namespace {

// Writes the given bytes into a new or truncated file, one byte by default. A failed open is
// recorded as a test failure, but QVERIFY only returns from this helper, so the calling test
// carries on.
void putFile(const QString& path, const QByteArray& bytes = "x")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Looks only at direct children and compares their column-0 text exactly, case included. Returns
// the first match, or nullptr when no child has that name.
QTreeWidgetItem* childNamed(QTreeWidgetItem* parent, const QString& name)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == name)
            return parent->child(i);
    return nullptr;
}

// Keeps the tree's own order, so callers can check the order a listing stored as well as its
// contents.
QStringList childNames(QTreeWidgetItem* parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        names << parent->child(i)->text(0);
    return names;
}

} // namespace

// init and cleanup run around every test, so each test gets a new temporary folder and a freshly
// listed DirTree. Tests that need a FilesTab, NotesTab or PicturesTab build their own on the
// stack.
class TestExplorerTabs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Made anew for each test so no file or permission change carries over from the previous
        // test.
        m_temporary = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temporary->isValid());
        // web/ holds A, b (with b1, b2 each with a folder of their own) and c.
        for (const char* folder : {"web/A", "web/b/b1/x", "web/b/b2/y", "web/c"})
            QVERIFY(QDir(m_temporary->path()).mkpath(QString::fromLatin1(folder)));
        m_tree = new DirTree;
        const QString root = m_temporary->filePath(QStringLiteral("web"));
        // The root path is captured by value because the provider is called again later, for
        // example when F5 rebuilds the tree, after init's local has gone.
        m_tree->setRootsProvider([root] {
            // The root's path carries a trailing slash, which is why the tree's paths compared
            // later end in '/'.
            return QList<FolderListing::Root>{{FolderListing::Root::Fixed,
                                               FolderListing::rootText(QString(), root), root + '/',
                                               true}};
        });
        // Listing runs asynchronously, so the test waits until isListing turns false before any
        // test body looks at the nodes.
        m_tree->goList();
        QTRY_VERIFY(!m_tree->isListing());
    }
    void cleanup()
    {
        // The tree has no parent, so it is deleted here. The pointer is nulled and the folder
        // removed so the next init starts from nothing.
        delete m_tree;
        m_tree = nullptr;
        m_temporary.reset();
    }

    void treePathsOfRootAndNestedNodes()
    {
        QCOMPARE(m_tree->topLevelItemCount(), 1);
        QTreeWidgetItem* root = m_tree->topLevelItem(0);
        // With an empty first argument, rootText gives a space and the path in parentheses.
        QCOMPARE(root->text(0), " (" + m_temporary->filePath(QStringLiteral("web")) + ")");
        // The root's folders are listed at once, in name order, as stored.
        QCOMPARE(childNames(root), (QStringList{"A", "b", "c"}));
        QSignalSpy clicks(m_tree, &DirTree::nodeClicked);
        // clickNode sets the path at once, while a node's children arrive later from an
        // asynchronous listing. So the path checks are plain comparisons, but the children of b
        // need QTRY_COMPARE.
        m_tree->clickNode(root);
        QCOMPARE(m_tree->path(), m_temporary->filePath(QStringLiteral("web/")));
        m_tree->clickNode(childNamed(root, QStringLiteral("b")));
        QCOMPARE(m_tree->path(), m_temporary->filePath(QStringLiteral("web/b/")));
        QTRY_COMPARE(childNames(childNamed(root, QStringLiteral("b"))), (QStringList{"b1", "b2"}));
        m_tree->clickNode(childNamed(childNamed(root, QStringLiteral("b")), QStringLiteral("b2")));
        QCOMPARE(m_tree->path(), m_temporary->filePath(QStringLiteral("web/b/b2/")));
        // Each of the three clickNode calls emits nodeClicked exactly once.
        QCOMPARE(clicks.count(), 3);
    }

    void aNodeIsListedOnce()
    {
        QTreeWidgetItem* b = childNamed(m_tree->topLevelItem(0), QStringLiteral("b"));
        m_tree->clickNode(b);
        QTRY_VERIFY(!m_tree->isListing());
        QCOMPARE(b->childCount(), 2);
        // A folder made since is not listed by a second click: the node keeps its children.
        QVERIFY(QDir(m_temporary->filePath(QStringLiteral("web/b"))).mkdir(QStringLiteral("b3")));
        // The node already has children, so a click starts no listing at all. That is why a plain
        // QVERIFY, with no waiting, is enough here.
        m_tree->clickNode(b);
        QVERIFY(!m_tree->isListing());
        QCOMPARE(b->childCount(), 2);
        m_tree->clickNode(m_tree->topLevelItem(0));
        QVERIFY(!m_tree->isListing());
        // The root still has exactly three children: the second click neither re-lists it nor
        // appends duplicates.
        QCOMPARE(m_tree->topLevelItem(0)->childCount(), 3);
        // A folder listed without children is listed again at its next click.
        QTreeWidgetItem* a = childNamed(m_tree->topLevelItem(0), QStringLiteral("A"));
        // A has no subfolders, so its listing ends with no children. An empty node counts as not
        // yet listed, which lets the folder made afterwards show up on the next click.
        m_tree->clickNode(a);
        QTRY_VERIFY(!m_tree->isListing());
        QCOMPARE(a->childCount(), 0);
        QVERIFY(QDir(m_temporary->filePath(QStringLiteral("web/A"))).mkdir(QStringLiteral("nova")));
        m_tree->clickNode(a);
        QTRY_VERIFY(!m_tree->isListing());
        QCOMPARE(childNames(a), QStringList{"nova"});
    }

    void expandingListsEveryChildAndClicksEach()
    {
        QTreeWidgetItem* b = childNamed(m_tree->topLevelItem(0), QStringLiteral("b"));
        m_tree->clickNode(b);
        QTRY_VERIFY(!m_tree->isListing());
        QSignalSpy clicks(m_tree, &DirTree::nodeClicked);
        // The clicks are emitted synchronously during setExpanded: b1, b2, then b. So the count
        // and the current path can be checked at once, while the grandchildren come from the
        // listings that these clicks start.
        b->setExpanded(true);
        // One click per child, then the node itself.
        QCOMPARE(clicks.count(), 3);
        QCOMPARE(m_tree->path(), m_temporary->filePath(QStringLiteral("web/b/")));
        QCOMPARE(m_tree->currentItem(), b);
        QTRY_VERIFY(!m_tree->isListing());
        QCOMPARE(childNames(childNamed(b, QStringLiteral("b1"))), QStringList{"x"});
        QCOMPARE(childNames(childNamed(b, QStringLiteral("b2"))), QStringList{"y"});
    }

    void f5RebuildsFromTheRoots()
    {
        QTreeWidgetItem* b = childNamed(m_tree->topLevelItem(0), QStringLiteral("b"));
        m_tree->clickNode(b);
        QTRY_VERIFY(!m_tree->isListing());
        b->setExpanded(true);
        QTRY_VERIFY(!m_tree->isListing());
        // The new folder d is made after the first listing. It can only appear if F5 asks the
        // roots provider again and lists from scratch.
        QVERIFY(QDir(m_temporary->filePath(QStringLiteral("web"))).mkdir(QStringLiteral("d")));
        m_tree->setFocus();
        QTest::keyClick(m_tree, Qt::Key_F5);
        QTRY_VERIFY(!m_tree->isListing());
        QCOMPARE(m_tree->topLevelItemCount(), 1);
        QTreeWidgetItem* root = m_tree->topLevelItem(0);
        QCOMPARE(childNames(root), (QStringList{"A", "b", "c", "d"}));
        // All expansion is lost.
        QTreeWidgetItem* again = childNamed(root, QStringLiteral("b"));
        QVERIFY(!again->isExpanded());
        // The item found again under the name b has no children and is collapsed, so the rebuilt
        // tree does not restore earlier listings.
        QCOMPARE(again->childCount(), 0);
    }

    // Checked as a user without root's rights: root reads any folder.
    void unreadableFolderIsLeftEmpty()
    {
        if (ChildRun::needsOtherUser())
            RUN_IN_CHILD(ChildRun::OtherUser);
        const QString closed = m_temporary->filePath(QStringLiteral("web/c"));
        QVERIFY(QDir(closed).mkdir(QStringLiteral("inside")));
        putFile(closed + QStringLiteral("/index.htm"));
        // Only the owner write bit is left. With no read or execute right, the folder's entries
        // cannot be listed.
        QVERIFY(QFile::setPermissions(closed, QFileDevice::WriteOwner));
        // The check lists every entry except . and .., so the subfolder inside and index.htm would
        // appear here if the process could still read the folder.
        if (!QDir(closed).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
            QSKIP("running with rights that read any folder");
        QTreeWidgetItem* c = childNamed(m_tree->topLevelItem(0), QStringLiteral("c"));
        m_tree->clickNode(c);
        QTRY_VERIFY(!m_tree->isListing());
        QCOMPARE(m_tree->path(), closed + '/');
        QCOMPARE(c->childCount(), 0);
        // The file list shows the folder it cannot read as empty, once it has tried.
        FilesTab tab;
        QSignalSpy loaded(tab.fileList(), &FileList::folderLoaded);
        tab.setFolder(closed);
        // folderLoaded is the sign that the list has tried the folder. Comparing the names before
        // it arrives would pass even if the list had done nothing.
        QVERIFY(loaded.wait(5000));
        QCOMPARE(tab.fileList()->fileNames(), QStringList{});
        // Read and execute rights are given back so the temporary folder and its contents can be
        // removed in cleanup.
        QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }

    // A volume without its medium: Retry asks again, Cancel keeps the folder shown.
    void driveNotReadyAsksAgain()
    {
        MessageLog log;
        log.install();
        const QString home = m_temporary->filePath(QStringLiteral("web"));
        FilesTab tab;
        // Entry 0 is a removable volume whose path does not exist, so choosing it cannot succeed.
        // Entry 1 is the home folder that the tab shows.
        tab.setRootsProvider([home] {
            return QList<FolderListing::Root>{
                {FolderListing::Root::Removable, QStringLiteral(" (/media/cd)"),
                 QStringLiteral("/nonexistent/media/cd/"), false},
                {FolderListing::Root::Home, FolderListing::rootText(QString(), home), home + '/',
                 true}};
        });
        tab.start();
        tab.setFolder(home);
        // The home entry is chosen first so the box has an earlier choice to go back to when the
        // drive is refused.
        tab.driveBox()->setCurrentIndex(1);
        log.answers = {Messages::Answer::Retry, Messages::Answer::Cancel};
        tab.driveBox()->setCurrentIndex(0);
        tab.chooseDrive(0);
        // There are two requests in all. The Retry answer leads to the same question being asked
        // again, and the Cancel answer ends it, leaving the folder and the box on the home entry
        // at index 1.
        QCOMPARE(log.requests.size(), 2);
        QCOMPARE(log.requests.first().text,
                 QStringLiteral("Disketu nebo CD-ROM bys do jednotky náhodou strčit nemohl-a "
                                "prosím ?"));
        QCOMPARE(log.requests.first().choice, Messages::Choice::RetryCancel);
        QCOMPARE(log.requests.first().icon, Messages::Icon::Exclamation);
        QCOMPARE(tab.folder(), home);
        QCOMPARE(tab.driveBox()->currentIndex(), 1);
        MessageLog::uninstall();
    }

    void fileListFollowsTheMask()
    {
        const QString folder = m_temporary->filePath(QStringLiteral("web/A"));
        for (const char* name : {"index.htm", "O-nas.HTML", "poznamka.txt", "README", "styl.css"})
            putFile(folder + '/' + QString::fromLatin1(name));
        FilesTab tab;
        tab.fillFileMasks();
        QCOMPARE(tab.fileMaskBox()->count(), 7);
        // The default mask lets both .htm and .html through regardless of letter case, since
        // O-nas.HTML is listed.
        QCOMPARE(tab.fileMaskBox()->currentText(), QStringLiteral("*.htm;*.html"));
        tab.setFolder(folder);
        QTRY_COMPARE(tab.fileList()->fileNames(), (QStringList{"index.htm", "O-nas.HTML"}));
        tab.fileMaskBox()->setCurrentIndex(4); // "*.frm;*.log;*.dat;*."
        // setCurrentIndex alone does not emit activated, which in Qt comes only from user
        // interaction, so the signal is emitted by hand to reach the tab's handler.
        Q_EMIT tab.fileMaskBox()->activated(4);
        // README is the only file the mask lets through, so its "*." entry matches a name without
        // an extension.
        QTRY_COMPARE(tab.fileList()->fileNames(), QStringList{"README"});
        // A mask typed into the box is taken with Enter.
        tab.fileMaskBox()->setEditText(QStringLiteral("*.css"));
        QTest::keyClick(tab.fileMaskBox()->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(tab.fileList()->fileNames(), QStringList{"styl.css"});
        // A mask set on the list is shown in the box.
        tab.fileList()->setMask(QStringLiteral("*.txt"));
        // This is checked without waiting: the mask box follows the list synchronously.
        QCOMPARE(tab.fileMaskBox()->currentText(), QStringLiteral("*.txt"));
    }

    void treeClickShowsTheFolderInTheLists()
    {
        putFile(m_temporary->filePath(QStringLiteral("web/b/b1/stranka.htm")));
        FilesTab tab;
        tab.fillFileMasks();
        // this is captured rather than the path, so m_temporary is read each time the tab's own
        // tree asks for its roots.
        tab.dirTree()->setRootsProvider([this] {
            const QString root = m_temporary->filePath(QStringLiteral("web"));
            return QList<FolderListing::Root>{{FolderListing::Root::Fixed,
                                               FolderListing::rootText(QString(), root), root + '/',
                                               true}};
        });
        tab.dirTree()->goList();
        QTRY_VERIFY(!tab.dirTree()->isListing());
        QTreeWidgetItem* b = childNamed(tab.dirTree()->topLevelItem(0), QStringLiteral("b"));
        tab.dirTree()->clickNode(b);
        QTRY_VERIFY(!tab.dirTree()->isListing());
        // The tab's folder has no trailing slash, unlike the tree's path for the same node.
        QTRY_COMPARE(tab.folder(), m_temporary->filePath(QStringLiteral("web/b")));
        QSignalSpy folders(&tab, &FilesTab::folderChanged);
        b->setExpanded(true);
        // The burst of clicks of an expansion (one per child, then the node) ends with the
        // expanded folder in the lists, set once.
        QTRY_COMPARE(folders.count(), 1);
        // The extra wait checks that no late folderChanged follows the first, which proves that
        // the three clicks of the expansion set the folder only once.
        QTest::qWait(50);
        QCOMPARE(folders.count(), 1);
        QCOMPARE(tab.folder(), m_temporary->filePath(QStringLiteral("web/b")));
        tab.dirTree()->clickNode(childNamed(b, QStringLiteral("b1")));
        QTRY_COMPARE(tab.fileList()->fileNames(), QStringList{"stranka.htm"});
    }

    void doubleClickOpensThroughTheHost()
    {
        const QString folder = m_temporary->filePath(QStringLiteral("web/A"));
        putFile(folder + QStringLiteral("/index.htm"));
        FakeHost host;
        FilesTab tab;
        tab.setHost(&host);
        tab.fillFileMasks();
        tab.setFolder(folder);
        // The tab is sized and shown so the list lays out its items, and visualRect gives a point
        // inside the viewport for the mouse events.
        tab.resize(300, 500);
        tab.show();
        QTRY_COMPARE(tab.fileList()->fileNames(), QStringList{"index.htm"});
        QListView* list = tab.fileList();
        const QModelIndex index = list->model()->index(0, 0, list->rootIndex());
        const QPoint at = list->visualRect(index).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        // A single click only puts the full path in the path box. Nothing goes to the host until
        // the double click.
        QCOMPARE(tab.pathBox()->text(), folder + QStringLiteral("/index.htm"));
        QVERIFY(host.opened.isEmpty());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(host.opened, QStringList{folder + QStringLiteral("/index.htm")});
        // Enter on the file opens it as well.
        list->setFocus();
        list->setCurrentIndex(index);
        QTest::keyClick(list, Qt::Key_Return);
        // Enter opens the same file through the host a second time, so the host now holds two
        // entries.
        QCOMPARE(host.opened.size(), 2);
    }

    // In the program: a file open already gives its message; a file saved under a new
    // name into the folder shown comes into the list.
    void inTheProgram()
    {
        MessageLog log;
        MainWindow* window = openMainWindow(log);
        // The explorer is started against the window, so files opened from the path box become
        // documents of that window.
        window->explorer()->start(window);
        FilesTab* tab = window->explorer()->filesTab();
        const QString folder = m_temporary->filePath(QStringLiteral("web/A"));
        putFile(folder + QStringLiteral("/index.htm"), "<p>x</p>");
        tab->setFolder(folder);
        QTRY_COMPARE(tab->fileList()->fileNames(), QStringList{"index.htm"});
        tab->pathBox()->setText(folder + QStringLiteral("/index.htm"));
        tab->openPathBoxFile();
        QCOMPARE(window->documents().size(), 1);
        // The first open raises no message of any kind.
        QVERIFY(log.texts().isEmpty());
        tab->openPathBoxFile();
        QCOMPARE(window->documents().size(), 1);
        // The second open of the same path adds no document and gives exactly one notice.
        QCOMPARE(log.texts(Messages::Kind::Notice).size(), 1);
        QVERIFY(log.texts(Messages::Kind::Notice)
                    .first()
                    .startsWith(QStringLiteral("Soubor je již otevřen.")));

        DocumentWindow* doc = window->newDocument();
        // The file list picks the new file up on its own. Only asynchronously, hence QTRY_COMPARE,
        // and in name order after index.htm.
        QCOMPARE(window->saveAs(doc, folder + QStringLiteral("/nova.html")), WriteResult::Written);
        QTRY_COMPARE(tab->fileList()->fileNames(), (QStringList{"index.htm", "nova.html"}));
        closeMainWindow(window);
    }

    void thousandsOfFilesDoNotHoldTheWindow()
    {
        const QString folder = m_temporary->filePath(QStringLiteral("mnoho"));
        QVERIFY(QDir().mkpath(folder));
        constexpr int Count = 5000;
        for (int i = 0; i < Count; ++i)
            putFile(folder + QStringLiteral("/s%1.htm").arg(i, 5, 10, QLatin1Char('0')));
        FilesTab tab;
        tab.fillFileMasks();
        QElapsedTimer clock;
        clock.start();
        tab.setFolder(folder);
        const qint64 setMs = clock.elapsed();
        QTRY_COMPARE_WITH_TIMEOUT(tab.fileList()->fileNames().size(), Count, 20000);
        qInfo("%d files: the folder set in %lld ms, listed in %lld ms", Count, setMs,
              clock.elapsed());
        // setFolder must hand the listing off and return within 500 ms. The full listing may take
        // up to 20 seconds, and only the time is reported for it.
        QVERIFY2(setMs < 500, qPrintable(QString::number(setMs)));
    }

    void notesLoadAndSave()
    {
        MessageLog log;
        log.install();
        NotesTab notes;
        const QString source = m_temporary->filePath(QStringLiteral("poznamky.txt"));
        // The file uses CRLF line ends. After loading, the notes hold plain LF, as the next
        // comparison shows.
        putFile(source, "Koupit chleba\r\nNapsat stránku");
        log.files = {source};
        // log.files supplies the path that the open dialog returns.
        notes.load();
        QCOMPARE(log.fileRequests.last().title, QStringLiteral("Otevřít soubor poznámek"));
        // The first filter's text is checked only by its length, 16 + 27 + 7 = 50 characters.
        QCOMPARE(log.fileRequests.last().filters.first().text.size(), 16 + 27 + 7);
        QCOMPARE(notes.notes()->toPlainText(), QStringLiteral("Koupit chleba\nNapsat stránku"));
        // Cancelled: nothing changes.
        notes.load();
        QCOMPARE(notes.notes()->toPlainText(), QStringLiteral("Koupit chleba\nNapsat stránku"));

        const QString target = m_temporary->filePath(QStringLiteral("ulozene.txt"));
        log.files = {target};
        notes.save();
        QCOMPARE(log.fileRequests.last().title, QStringLiteral("Uložit soubor poznámek"));
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The saved file is read back as UTF-8 and must match with LF line ends, accented letter
        // included.
        QCOMPARE(QString::fromUtf8(saved.readAll()),
                 QStringLiteral("Koupit chleba\nNapsat stránku"));
        QVERIFY(log.texts(Messages::Kind::Error).isEmpty());
        // A folder that is not there: the write fails with FVIS_07.
        log.files = {m_temporary->filePath(QStringLiteral("neni/poznamky.txt"))};
        notes.save();
        QCOMPARE(log.texts(Messages::Kind::Error).size(), 1);
        QVERIFY(log.texts(Messages::Kind::Error).first().startsWith(QStringLiteral("FVIS_07")));
        MessageLog::uninstall();
    }

    void picturesFollowTheFolderList()
    {
        const QString folder = m_temporary->filePath(QStringLiteral("web/A"));
        for (const char* name : {"a.png", "b.JPG", "c.gif", "d.txt", "e.jpeg", "f.bmp"})
            putFile(folder + '/' + QString::fromLatin1(name));
        PicturesTab pictures;
        FilesTab files;
        connect(&files, &FilesTab::folderChanged, &pictures, &PicturesTab::setFolder);
        files.setFolder(folder);
        QTRY_COMPARE(pictures.pictureList()->fileNames(),
                     (QStringList{"a.png", "b.JPG", "c.gif", "e.jpeg", "f.bmp"}));
        // A click on a picture shows it in the image information window.
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(folder + QStringLiteral("/a.png"), "PNG"));
        FakeHost host;
        pictures.setHost(&host);
        pictures.resize(200, 300);
        pictures.show();
        FileList* list = pictures.pictureList();
        const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
        ImagePreviewWindow* shown = nullptr;
        // The image window is a top-level widget of its own, so it is found by scanning the
        // visible top-level widgets. If several were visible, the last one would be taken.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<ImagePreviewWindow*>(w);
                preview && preview->isVisible())
                shown = preview;
        QVERIFY(shown);
        QCOMPARE(shown->info().path, folder + QStringLiteral("/a.png"));
        QCOMPARE(shown->info().width, 30u);
        QCOMPARE(shown->info().height, 20u);
        // The found window is deleted here so it does not remain open for the tests that follow.
        delete shown;
    }

    // The context menu of a picture starts the graphics editor with that picture, as
    // its one argument; without a graphics editor set the error window says so.
    void pictureGoesToTheGraphicsEditor()
    {
        const QString folder = m_temporary->filePath(QStringLiteral("obrazky"));
        QVERIFY(QDir().mkpath(folder));
        // The space in the name checks that the path reaches the program as a single argument.
        putFile(folder + QStringLiteral("/a b.png"));
        const QString record = m_temporary->filePath(QStringLiteral("arguments.txt"));
        const QString program = m_temporary->filePath(QStringLiteral("editor.sh"));
        // The script writes the argument count and then each argument on its own line. It writes
        // to a .tmp file and renames it, so QTRY_VERIFY on the record's existence never sees a
        // half-written file. QString::arg replaces only %1, so printf's %s stays as it is.
        putFile(program, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1.tmp' && "
                                        "mv '%1.tmp' '%1'\n")
                             .arg(record)
                             .toUtf8());
        // The owner gets read and execute rights so the script can be run directly.
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        PicturesTab pictures;
        pictures.setFolder(folder);
        FileList* list = pictures.pictureList();
        QTRY_COMPARE(list->fileNames(), QStringList{QStringLiteral("a b.png")});
        auto* open = list->findChild<QAction*>(QStringLiteral("openInGraphicsEditor"));
        // The action must be both a child of the list, found by its object name, and one of the
        // list's own actions.
        QVERIFY(open && list->actions().contains(open));
        QCOMPARE(open->text(), QStringLiteral("Otevřít v grafickém editoru"));
        // A current item is set so the action has a picture to pass.
        list->setCurrentIndex(list->model()->index(0, 0, list->rootIndex()));

        MessageLog log;
        log.install();
        // The program setting is written empty first, so the first trigger finds no program and
        // must give exactly this one error.
        SettingsStore::write(QString::fromLatin1(Settings::Section::Nastaveni),
                             QString::fromLatin1(Settings::Key::gredi), QString());
        open->trigger();
        QCOMPARE(log.texts(Messages::Kind::Error),
                 QStringList{QStringLiteral("Program nenalezen,zkontrolujte zadanou cestu v "
                                            "nastavení.")});
        SettingsStore::write(QString::fromLatin1(Settings::Section::Nastaveni),
                             QString::fromLatin1(Settings::Key::gredi), program);
        open->trigger();
        QTRY_VERIFY(QFile::exists(record));
        QFile result(record);
        QVERIFY(result.open(QIODevice::ReadOnly));
        // "1" is $#, so the program got exactly one argument: the whole path, space included.
        QCOMPARE(QString::fromUtf8(result.readAll()), "1\n" + folder + "/a b.png\n");
        MessageLog::uninstall();
    }

private:
    // Created in init and reset in cleanup, so each test has its own folder, removed when the
    // pointer is reset.
    std::unique_ptr<QTemporaryDir> m_temporary;
    // The tree has no parent, so cleanup deletes it.
    DirTree* m_tree = nullptr;
};

// QTEST_MAIN builds the application object and runs each private slot as a test, with init and
// cleanup around each one.
QTEST_MAIN(TestExplorerTabs)
#include "tst_explorer_tabs.moc"
