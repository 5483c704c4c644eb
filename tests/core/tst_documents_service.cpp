#include "../support/child_run.h"
#include "../support/test_files.h"
#include "core/documents/documents_service.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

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
    // A folder of the parent test that a child run of it works in too.
    QString sharedFolder(const QString& name) const
    {
        return ChildRun::isChild()
                   ? qEnvironmentVariable("TAGOMAT_TEST_FOLDER") + QLatin1Char('/') + name
                   : path(name);
    }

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
    // A copy goes only while it is still the file written: a name that has come to stand
    // for another file keeps it, and a list of the earlier one-path-per-line form,
    // which proves nothing, goes without the files it names.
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
        TestFiles::write(path(QStringLiteral("replaced_tmp.htm")), "written");
        const FileIdentity replacedOnce =
            FileIdentity::of(path(QStringLiteral("replaced_tmp.htm")));
        QVERIFY(QFile::remove(path(QStringLiteral("replaced_tmp.htm"))));
        TestFiles::write(path(QStringLiteral("replaced_tmp.htm")), "the user's file now, longer");
        TestFiles::write(path(QStringLiteral("old_tmp.htm")), "named in an old list");
        QVERIFY(QDir().mkpath(ledger.folder()));
        auto record = [&](qint64 pid, const QStringList& copies,
                          const QList<FileIdentity>& identities) {
            QList<WorkingCopyLedger::Entry> entries;
            for (qsizetype i = 0; i < copies.size(); ++i)
                entries.append({copies.at(i), identities.value(i, FileIdentity::of(copies.at(i)))});
            TestFiles::write(ledger.folder() + QStringLiteral("/%1.ledger").arg(pid),
                             WorkingCopyLedger::serialise(entries));
        };
        // The id of a program that has ended is not given to another within this test.
        record(deadPid,
               {path(QStringLiteral("dead_tmp.htm")), path(QStringLiteral("replaced_tmp.htm"))},
               {FileIdentity::of(path(QStringLiteral("dead_tmp.htm"))), replacedOnce});
        record(running.processId(), {path(QStringLiteral("alive_tmp.htm"))}, {});
        const QString oldList = ledger.folder() + QStringLiteral("/%1.list").arg(deadPid);
        TestFiles::write(oldList, path(QStringLiteral("old_tmp.htm")).toUtf8() + "\n");

        DocumentsService service(nullptr, ledger);
        QVERIFY(!QFile::exists(path(QStringLiteral("dead_tmp.htm"))));
        QVERIFY(QFile::exists(path(QStringLiteral("alive_tmp.htm"))));
        QCOMPARE(TestFiles::read(path(QStringLiteral("replaced_tmp.htm"))),
                 QByteArray("the user's file now, longer"));
        QVERIFY(QFile::exists(path(QStringLiteral("old_tmp.htm"))));
        QVERIFY(!QFile::exists(ledger.folder() + QStringLiteral("/%1.ledger").arg(deadPid)));
        QVERIFY(!QFile::exists(oldList));

        // This program's own ledger follows its working copies, taking each before it is
        // written and again as written, and goes with the last one.
        Document* doc = openFile(service, QStringLiteral("own.htm"), "<P>x</P>");
        const QString own =
            ledger.folder() + QStringLiteral("/%1.ledger").arg(QCoreApplication::applicationPid());
        QVERIFY(!QFile::exists(own));
        QVERIFY(service.writeWorkingCopy(doc, QStringLiteral("<P>x</P>")).ok());
        const QList<WorkingCopyLedger::Entry> entries =
            WorkingCopyLedger::parse(TestFiles::read(own));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().path, doc->workingCopyPath());
        QCOMPARE(entries.first().identity, FileIdentity::of(doc->workingCopyPath()));
        service.close(doc);
        QVERIFY(!QFile::exists(own));
        running.kill();
        running.waitForFinished();
    }

    // Any name the file system allows comes back whole from a ledger; a damaged record
    // ends the reading there.
    void ledgerRecordsCarryAnyName()
    {
        const QList<WorkingCopyLedger::Entry> entries{
            {QStringLiteral("/a/a\nb.htm_tmp"), {1, 2, 3, 4}},
            {QStringLiteral("/a/ž 5:6\n\n.htm_tmp"), {7, 8, 9, 10}}};
        const QByteArray bytes = WorkingCopyLedger::serialise(entries);
        const QList<WorkingCopyLedger::Entry> back = WorkingCopyLedger::parse(bytes);
        QCOMPARE(back.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(back.at(i).path, entries.at(i).path);
            QCOMPARE(back.at(i).identity, entries.at(i).identity);
        }
        QByteArray cut = bytes;
        cut.chop(3);
        QCOMPARE(WorkingCopyLedger::parse(cut).size(), 1);
    }

    // A program killed with a document "a⏎b.htm" open (its working copy written) beside
    // the user's file "a": the next start removes the copy, and "a" stays.
    void newlineInANameRemovesOnlyTheCopy()
    {
        const QString folder = sharedFolder(QStringLiteral("site"));
        const QString ledgerFolder = sharedFolder(QStringLiteral("ledger"));
        if (ChildRun::isChild()) {
            DocumentsService service(nullptr, WorkingCopyLedger(ledgerFolder));
            Document* doc = service.open(folder + QStringLiteral("/a\nb.htm")).document;
            if (!doc || !service.writeWorkingCopy(doc, QStringLiteral("<P>x</P>")).ok())
                ::_exit(3);
            ::raise(SIGKILL);
        }
        QVERIFY(QDir().mkpath(folder));
        TestFiles::write(folder + QStringLiteral("/a"), "the user's");
        TestFiles::write(folder + QStringLiteral("/b.htm"), "the user's too");
        TestFiles::write(folder + QStringLiteral("/a\nb.htm"), "<P>x</P>");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ChildRun::ChildMark), QStringLiteral("1"));
        env.insert(QStringLiteral("TAGOMAT_TEST_FOLDER"), m_dir->path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("newlineInANameRemovesOnlyTheCopy")});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QString copy = folder + QStringLiteral("/a\nb.htm_tmp");
        QVERIFY(QFile::exists(copy));

        DocumentsService next(nullptr, WorkingCopyLedger(ledgerFolder));
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(TestFiles::read(folder + QStringLiteral("/a")), QByteArray("the user's"));
        QCOMPARE(TestFiles::read(folder + QStringLiteral("/b.htm")), QByteArray("the user's too"));
        QCOMPARE(TestFiles::read(folder + QStringLiteral("/a\nb.htm")), QByteArray("<P>x</P>"));
    }

    // A save killed half-way (here by the file-size limit's signal) leaves its temporary
    // file; the next start removes it from the folders of the recent files, and nothing
    // else there.
    void temporaryFileOfAKilledSaveGoes()
    {
        const QString folder = sharedFolder(QStringLiteral("site"));
        if (ChildRun::isChild()) {
            writeFile(folder + QStringLiteral("/velky.htm"), QByteArray(1024 * 1024, 'x'));
            ::_exit(3);
        }
        QVERIFY(QDir().mkpath(folder));
        TestFiles::write(folder + QStringLiteral("/velky.htm"), "old");
        TestFiles::write(folder + QStringLiteral("/.velky.htm.tagomat-1-abcdef.txt"), "not ours");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ChildRun::ChildMark), QStringLiteral("1"));
        env.insert(QStringLiteral("TAGOMAT_TEST_FOLDER"), m_dir->path());
        child.setProcessEnvironment(env);
        child.setChildProcessModifier([] {
            const rlimit size{4096, 4096};
            const rlimit core{0, 0};
            ::signal(SIGXFSZ, SIG_DFL);
            if (::setrlimit(RLIMIT_FSIZE, &size) != 0 || ::setrlimit(RLIMIT_CORE, &core) != 0)
                ::_exit(126);
        });
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("temporaryFileOfAKilledSaveGoes")});
        QVERIFY(child.waitForStarted());
        const qint64 childPid = child.processId();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QStringList left = QDir(folder).entryList(
            {QStringLiteral(".velky.htm.tagomat-*.tmp")}, QDir::Files | QDir::Hidden);
        QCOMPARE(left.size(), 1);
        QVERIFY(left.first().contains(QStringLiteral(".tagomat-%1-").arg(childPid)));
        QCOMPARE(TestFiles::read(folder + QStringLiteral("/velky.htm")), QByteArray("old"));

        DocumentsService first;
        first.recordRecentFile(folder + QStringLiteral("/velky.htm"));
        DocumentsService next;
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral(".velky.htm.tagomat-1-abcdef.txt"),
                              QStringLiteral("velky.htm")}));
    }
};

QTEST_GUILESS_MAIN(TestDocumentsService)
#include "tst_documents_service.moc"
