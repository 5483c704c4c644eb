#include "../support/child_run.h"
#include "../support/test_files.h"
#include "core/documents/documents_service.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;

namespace Keys = Settings::Key;
namespace Sections = Settings::Section;

namespace {

// Runs the deferred deletions a closed document leaves behind.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestDocumentsService : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir* m_dir = nullptr;

    QString path(const QString& name) const { return m_dir->filePath(name); }

    // A file on disk opened as a document.
    Document* openFile(DocumentsService& service, const QString& name, const QByteArray& bytes)
    {
        TestFiles::write(path(name), bytes);
        return service.open(path(name)).document;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        SettingsStore::deleteAll();
        QDir(ProgramFolder::srcFolder()).removeRecursively();
        m_dir = new QTemporaryDir;
    }

    void cleanup()
    {
        settle();
        delete m_dir;
    }

    void newDocumentNameAndWorkingCopy_data()
    {
        QTest::addColumn<QString>("stored"); // adrtemp; "<tmp>" stands for the temporary folder
        QTest::addColumn<bool>("makeFolder");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("folder"); // where the copy lies; "<src>" the program's src/
        QTest::addColumn<QString>("name");
        // Nothing stored: the program folder's src/ (created when it is missing).
        QTest::newRow("no folder stored")
            << "" << false << false << int(Document::Kind::Page) << "<src>"
            << "Nový1_tmp.htm";
        QTest::newRow("stored folder")
            << "<tmp>web/" << true << false << int(Document::Kind::Page) << "<tmp>web/"
            << "Nový1_tmp.htm";
        // The folder chooser may leave the closing separator out.
        QTest::newRow("stored without separator")
            << "<tmp>web" << true << false << int(Document::Kind::StyleSheet) << "<tmp>web/"
            << "Nový1_tmp.css";
        // A stored folder deleted since gives way to the program folder.
        QTest::newRow("stored folder gone")
            << "<tmp>gone/" << false << false << int(Document::Kind::Page) << "<src>"
            << "Nový1_tmp.htm";
        // So does one that takes no file (checked as a user without root's rights).
        QTest::newRow("stored folder read-only")
            << "<tmp>ro/" << true << true << int(Document::Kind::Page) << "<src>"
            << "Nový1_tmp.htm";
    }
    void newDocumentNameAndWorkingCopy()
    {
        QFETCH(bool, readOnly);
        if (readOnly && ChildRun::needsOtherUser())
            RUN_IN_CHILD(ChildRun::OtherUser);
        QFETCH(QString, stored);
        QFETCH(bool, makeFolder);
        QFETCH(int, kind);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        const QString tmp = m_dir->path() + QLatin1Char('/');
        stored.replace("<tmp>", tmp);
        folder.replace("<tmp>", tmp).replace("<src>", ProgramFolder::srcFolder());
        if (makeFolder)
            QVERIFY(QDir().mkpath(stored));
        if (readOnly) {
            QVERIFY(QFile::setPermissions(stored, QFile::ReadOwner | QFile::ExeOwner));
            if (QFileInfo(stored).isWritable())
                QSKIP("this user writes into read-only folders");
        }
        SettingsStore::write(Sections::Nastaveni, Keys::adrtemp, stored);

        DocumentsService service;
        Document* document = service.createNew(Document::Kind(kind));
        QCOMPARE(document->path(), name);
        QVERIFY(document->isUnnamed());
        QCOMPARE(document->workingCopyPath(), folder + name);
        QVERIFY(service.writeWorkingCopy(document, QStringLiteral("<p>ř</p>")).ok());
        QCOMPARE(TestFiles::read(folder + name), QByteArray("<p>\xF8</p>"));
        QCOMPARE(service.workingCopies().entries(), QStringList{folder + name});
        // A new document is no open file.
        QVERIFY(service.openDocuments().isEmpty());
    }

    // Pages and style sheets count together; the counter never goes back.
    void newDocumentsShareTheCounter()
    {
        DocumentsService service;
        service.createNew(Document::Kind::Page);
        Document* second = service.createNew(Document::Kind::StyleSheet);
        service.close(second);
        QCOMPARE(service.createNew(Document::Kind::Page)->path(), QStringLiteral("Nový3_tmp.htm"));
        QCOMPARE(second->path(), QStringLiteral("Nový2_tmp.css"));
    }

    // A file of the user's that carries the name a working copy would take is never
    // written over, and closing the document leaves it: one there before the document
    // was made, or one that came while its working copy was not yet written.
    void userFileWithTheWorkingCopysNameIsKept_data()
    {
        QTest::addColumn<bool>("newDocument");
        QTest::addColumn<bool>("comesLater");
        QTest::addColumn<QString>("userFile");
        QTest::addColumn<QString>("freeCopy");
        QTest::newRow("new document") << true << false << "Nový1_tmp.htm"
                                      << "Nový1~1_tmp.htm";
        QTest::newRow("opened file") << false << false << "a.htm_tmp"
                                     << "a.htm~1_tmp";
        QTest::newRow("comes after the opening") << false << true << "a.htm_tmp"
                                                 << "a.htm~1_tmp";
    }
    void userFileWithTheWorkingCopysNameIsKept()
    {
        QFETCH(bool, newDocument);
        QFETCH(bool, comesLater);
        QFETCH(QString, userFile);
        QFETCH(QString, freeCopy);
        SettingsStore::write(Sections::Nastaveni, Keys::adrtemp, m_dir->path() + "/");
        if (!comesLater)
            TestFiles::write(path(userFile), "user's own");

        DocumentsService service;
        Document* document = newDocument ? service.createNew(Document::Kind::Page)
                                         : openFile(service, "a.htm", "<p>a</p>");
        QVERIFY(document);
        if (comesLater) {
            TestFiles::write(path(userFile), "user's own");
            // A copy never written is not the program's to remove.
            QPointer<Document> closed = openFile(service, "b.htm", "<p>b</p>");
            TestFiles::write(closed->workingCopyPath(), "user's own");
            service.close(closed);
            QCOMPARE(TestFiles::read(path("b.htm_tmp")), QByteArray("user's own"));
        }
        QVERIFY(service.writeWorkingCopy(document, QStringLiteral("<p>b</p>")).ok());
        QCOMPARE(document->workingCopyPath(), path(freeCopy));
        QCOMPARE(TestFiles::read(path(userFile)), QByteArray("user's own"));
        QCOMPARE(TestFiles::read(path(freeCopy)), QByteArray("<p>b</p>"));
        service.close(document);
        QCOMPARE(TestFiles::read(path(userFile)), QByteArray("user's own"));
        QVERIFY(!QFile::exists(path(freeCopy)));
    }

    void openingAnOpenFileReadsNothing_data()
    {
        QTest::addColumn<QString>("again");
        QTest::newRow("same path") << "a.htm";
        // The registry holds absolute paths: another spelling of the path is the same file.
        QTest::newRow("with a dot folder") << "./a.htm";
    }
    void openingAnOpenFileReadsNothing()
    {
        QFETCH(QString, again);
        DocumentsService service;
        QSignalSpy added(&service, &DocumentsService::documentAdded);
        QVERIFY(openFile(service, "a.htm", "<p>a</p>"));
        const DocumentsService::Opened second = service.open(path(again));
        QVERIFY(second.alreadyOpen);
        QVERIFY(!second.document);
        QCOMPARE(service.documents().size(), 1);
        QCOMPARE(added.size(), 1);
        // a.html is another file, not a part of a.htm's name.
        TestFiles::write(path("a.html"), "x");
        QVERIFY(!service.open(path("a.html")).alreadyOpen);
    }

    // After a save under a new name the old file is free and the new one is open;
    // the working copy stays where it was.
    void registriesFollowSaveAs()
    {
        DocumentsService service;
        Document* document = openFile(service, "old.htm", "<p>o</p>");
        const QString copy = document->workingCopyPath();
        QSignalSpy pathChanged(document, &Document::pathChanged);
        const auto saved = service.save(document, QStringLiteral("<p>n</p>"), path("new.htm"), {});
        QCOMPARE(saved.status, DocumentsService::Saved::Written);
        QCOMPARE(document->path(), path("new.htm"));
        QCOMPARE(pathChanged.size(), 1);
        QCOMPARE(service.openDocuments().entries(), QStringList{path("new.htm")});
        QCOMPARE(service.workingCopies().entries(), QStringList{copy});
        QCOMPARE(service.documentAt(path("new.htm")), document);
        QVERIFY(!service.documentAt(path("old.htm")));
        QVERIFY(service.open(path("old.htm")).document);
        QVERIFY(service.open(path("new.htm")).alreadyOpen);
        QCOMPARE(TestFiles::read(path("old.htm")), QByteArray("<p>o</p>"));
    }

    void newDocumentSavedBecomesAnOpenFile()
    {
        DocumentsService service;
        Document* document = service.createNew(Document::Kind::Page);
        document->setModified(true);
        service.save(document, QStringLiteral("<p>n</p>"), path("n.htm"), {});
        QVERIFY(!document->isUnnamed());
        QVERIFY(!document->isModified());
        QCOMPARE(service.openDocuments().entries(), QStringList{path("n.htm")});
        QVERIFY(service.open(path("n.htm")).alreadyOpen);
    }

    // A document saved over another one's working copy: that copy moves aside and
    // neither close removes the saved file.
    void saveOverAnotherDocumentsWorkingCopy()
    {
        SettingsStore::write(Sections::Nastaveni, Keys::adrtemp, m_dir->path() + "/");
        DocumentsService service;
        Document* fresh = service.createNew(Document::Kind::Page);
        service.writeWorkingCopy(fresh, QStringLiteral("fresh"));
        Document* page = openFile(service, "p.htm", "<p>p</p>");
        const QString target = fresh->workingCopyPath();
        QCOMPARE(service.save(page, QStringLiteral("page"), target, {}).status,
                 DocumentsService::Saved::Written);
        QVERIFY(fresh->workingCopyPath() != target);
        QVERIFY(service.workingCopies().contains(fresh->workingCopyPath()));
        QVERIFY(!service.workingCopies().contains(target));
        service.close(fresh);
        QCOMPARE(TestFiles::read(target), QByteArray("page"));
        service.close(page);
        QCOMPARE(TestFiles::read(target), QByteArray("page"));
        QVERIFY(service.workingCopies().isEmpty());
        QVERIFY(service.openDocuments().isEmpty());
    }

    void closeRemovesTheProgramsCopyAndTheEntries()
    {
        DocumentsService service;
        QSignalSpy removed(&service, &DocumentsService::documentRemoved);
        QPointer<Document> document = openFile(service, "c.htm", "<p>c</p>");
        // Opening writes no working copy; the first view that needs one does.
        QVERIFY(!QFile::exists(path("c.htm_tmp")));
        QVERIFY(service.writeWorkingCopy(document, QStringLiteral("<p>c</p>")).ok());
        QCOMPARE(TestFiles::read(path("c.htm_tmp")), QByteArray("<p>c</p>"));
        service.close(document);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().first().value<Document*>(), document.data());
        QVERIFY(!QFile::exists(path("c.htm_tmp")));
        QCOMPARE(TestFiles::read(path("c.htm")), QByteArray("<p>c</p>"));
        QVERIFY(service.documents().isEmpty());
        QVERIFY(service.openDocuments().isEmpty());
        QVERIFY(service.workingCopies().isEmpty());
        // Closing twice does nothing more; the object goes once the events run.
        service.close(document);
        QCOMPARE(removed.size(), 1);
        settle();
        QVERIFY(document.isNull());
    }

    void signalsAnnounceEveryDocument()
    {
        DocumentsService service;
        QSignalSpy added(&service, &DocumentsService::documentAdded);
        Document* fresh = service.createNew(Document::Kind::Page);
        Document* opened = openFile(service, "s.htm", "s");
        // A file that cannot be read makes no document.
        QVERIFY(!service.open(path("missing.htm")).document);
        QCOMPARE(added.size(), 2);
        QCOMPARE(added.at(0).first().value<Document*>(), fresh);
        QCOMPARE(added.at(1).first().value<Document*>(), opened);
    }

    void recentFilesShift()
    {
        DocumentsService service;
        QSignalSpy changed(&service, &DocumentsService::recentFilesChanged);
        const QStringList names{"1.htm", "2.htm", "3.htm", "4.htm", "5.htm", "6.htm"};
        for (const QString& name : names)
            openFile(service, name, "x");
        QCOMPARE(service.recentFiles(), (QStringList{path("6.htm"), path("5.htm"), path("4.htm"),
                                                     path("3.htm"), path("2.htm")}));
        QCOMPARE(changed.size(), 6);
        // A path the list holds leaves it as it is; another goes first.
        service.recordRecentFile(path("4.htm"));
        QCOMPARE(service.recentFiles().first(), path("6.htm"));
        QCOMPARE(changed.size(), 6);
        service.recordRecentFile(path("1.htm"));
        QCOMPARE(service.recentFiles(), (QStringList{path("1.htm"), path("6.htm"), path("5.htm"),
                                                     path("4.htm"), path("3.htm")}));
        // The list lives in the settings: the next program start reads it.
        QCOMPARE(SettingsStore::read(Sections::RecentS, QStringLiteral("PoslOtSoub2")),
                 path("6.htm"));
    }

    // Working copies left by a program that ended without closing its documents go at
    // the next start; those of a program still running, and the user's files, stay.
    void staleWorkingCopiesOfEndedProgramsGo()
    {
        const WorkingCopyLedger ledger(path(QStringLiteral("ledger")));
        QProcess ended;
        ended.start(QStringLiteral("sleep"), {QStringLiteral("0")});
        QVERIFY(ended.waitForStarted());
        const qint64 deadPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        QProcess running;
        running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(running.waitForStarted());
        TestFiles::write(path(QStringLiteral("dead_tmp.htm")), "crashed");
        TestFiles::write(path(QStringLiteral("alive_tmp.htm")), "running");
        QVERIFY(QDir().mkpath(ledger.folder()));
        auto list = [&](qint64 pid, const QString& copy) {
            TestFiles::write(ledger.folder() + QStringLiteral("/%1.list").arg(pid),
                             copy.toUtf8() + "\n");
        };
        // The id of a program that has ended is not given to another within this test.
        list(deadPid, path(QStringLiteral("dead_tmp.htm")));
        list(running.processId(), path(QStringLiteral("alive_tmp.htm")));

        DocumentsService service(nullptr, ledger);
        QVERIFY(!QFile::exists(path(QStringLiteral("dead_tmp.htm"))));
        QVERIFY(QFile::exists(path(QStringLiteral("alive_tmp.htm"))));
        QVERIFY(!QFile::exists(ledger.folder() + QStringLiteral("/%1.list").arg(deadPid)));

        // This program's own list follows its working copies, taking each before it is
        // written, and goes with the last one.
        Document* doc = openFile(service, QStringLiteral("own.htm"), "<P>x</P>");
        const QString own =
            ledger.folder() + QStringLiteral("/%1.list").arg(QCoreApplication::applicationPid());
        QVERIFY(!QFile::exists(own));
        QVERIFY(service.writeWorkingCopy(doc, QStringLiteral("<P>x</P>")).ok());
        QCOMPARE(TestFiles::read(own), doc->workingCopyPath().toUtf8() + "\n");
        service.close(doc);
        QVERIFY(!QFile::exists(own));
        running.kill();
        running.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestDocumentsService)
#include "tst_documents_service.moc"
