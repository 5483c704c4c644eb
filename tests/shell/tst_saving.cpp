#include "../support/child_run.h"
#include "../support/main_window_fixture.h"
#include "../support/test_files.h"
#include "core/documents/documents_service.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "editor/document_window.h"
#include "host/action_registry.h"
#include "platform/source_editor.h"
#include "shell/main_window.h"

#include <sys/stat.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;
using Messages::Answer;
using Messages::Kind;

namespace {

// The environment variable that makes this program the other running copy of the
// editor: it opens the file named by its first argument, replaces the text by the
// second and saves through the menu.
constexpr char OtherCopyRole[] = "TAGOMAT_TEST_OTHER_COPY";

int runOtherCopy(const QString& path, const QString& text)
{
    MessageLog log;
    MainWindow* main = openMainWindow(log);
    int failures = 0;
    if (DocumentWindow* doc = main->openFile(path)) {
        doc->editor()->setText(text);
        main->actions().action(QStringLiteral("file.save"))->trigger();
        failures += doc->isModified() ? 1 : 0;
    } else {
        ++failures;
    }
    for (const QString& message : log.texts())
        qWarning("%s", qPrintable(message));
    failures += int(log.requests.size());
    closeMainWindow(main);
    return failures == 0 ? 0 : 1;
}

// Lets another running copy of the program save the file.
bool otherCopySaves(const QString& path, const QString& text)
{
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(OtherCopyRole), QStringLiteral("1"));
    // Settings of its own, like a copy run by another user session.
    QTemporaryDir home;
    env.insert(QStringLiteral("HOME"), home.path());
    other.setProcessEnvironment(env);
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    other.start(QCoreApplication::applicationFilePath(), {path, text});
    return other.waitForFinished(60000) && other.exitStatus() == QProcess::NormalExit &&
           other.exitCode() == 0;
}

mode_t modeOf(const QString& path)
{
    struct stat st
    {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

void setMode(const QString& path, mode_t mode)
{
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
}

} // namespace

class TestSaving : public QObject
{
    Q_OBJECT

private:
    MainWindow* m_main = nullptr;
    MessageLog m_log;
    QTemporaryDir* m_dir = nullptr;

    QString path(const QString& name) const { return m_dir->filePath(name); }

    void trigger(const char* id)
    {
        QAction* action = m_main->actions().action(QString::fromLatin1(id));
        QVERIFY(action);
        QVERIFY2(action->isEnabled(), id);
        action->trigger();
    }

    // What the user sees after the program comes back to the front.
    void programRegainsFocus()
    {
        Q_EMIT static_cast<QGuiApplication*>(qApp)->applicationStateChanged(Qt::ApplicationActive);
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        m_main = openMainWindow(m_log);
    }

    void cleanup()
    {
        closeMainWindow(m_main);
        delete m_dir;
    }

    // A document saved under the very name of its working copy: the saved file
    // outlives the document's close, and only the program's own copy goes.
    void saveAsOntoTheWorkingCopy_data()
    {
        QTest::addColumn<bool>("newDocument");
        // The working folder is the web folder, where the user saves pages.
        QTest::newRow("new document in the web folder") << true;
        QTest::newRow("opened page onto its copy") << false;
    }
    void saveAsOntoTheWorkingCopy()
    {
        QFETCH(bool, newDocument);
        SettingsStore::write(Settings::Section::Nastaveni, Settings::Key::adrtemp,
                             m_dir->path() + QLatin1Char('/'));
        if (newDocument)
            trigger("file.new");
        else
            TestFiles::write(path(QStringLiteral("a.htm")), "<p>a</p>");
        DocumentWindow* doc = newDocument ? m_main->activeDocument()
                                          : m_main->openFile(path(QStringLiteral("a.htm")));
        QVERIFY(doc);
        const QString target = doc->workingCopyPath();
        QCOMPARE(QFileInfo(target).absolutePath(), m_dir->path());
        doc->editor()->setText(QStringLiteral("<p>uloženo</p>"));
        m_log.files << target;
        m_log.answers << Answer::Yes; // should the existing file be overwritten
        trigger("file.saveAs");
        QCOMPARE(doc->caption(), target);
        QVERIFY(!doc->isModified());
        QVERIFY(m_main->workspace()->activeSubWindow()->close());
        QVERIFY(m_main->documents().isEmpty());
        QCOMPARE(TestFiles::read(target), QByteArray("<p>ulo\x9E"
                                                     "eno</p>"));
        QCOMPARE(m_log.texts(Kind::Error), QStringList{});
        // The document's own working copy went with it.
        QStringList left{QFileInfo(target).fileName()};
        if (!newDocument)
            left.prepend(QStringLiteral("a.htm"));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files, QDir::Name), left);
    }

    // Another running copy saved the file since it was opened here: saving here asks
    // first, and "No" keeps the other copy's text.
    void saveAfterAnotherCopySavedAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<bool>("modified");
        QTest::newRow("no keeps the other copy's text")
            << int(Answer::No) << QByteArray("<p>B</p>") << true;
        QTest::newRow("yes writes ours") << int(Answer::Yes) << QByteArray("<p>A2</p>") << false;
    }
    void saveAfterAnotherCopySavedAsks()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, onDisk);
        QFETCH(bool, modified);
        const QString file = path(QStringLiteral("shared.htm"));
        TestFiles::write(file, "<p>A</p>");
        DocumentWindow* doc = m_main->openFile(file);
        QVERIFY(doc);
        // A view here has written the working copy.
        QVERIFY(m_main->documentsService()
                    .writeWorkingCopy(doc->document(), doc->editor()->text())
                    .ok());
        // The other copy's text has the same length: only the content tells them apart.
        QVERIFY(otherCopySaves(file, QStringLiteral("<p>B</p>")));
        QCOMPARE(TestFiles::read(file), QByteArray("<p>B</p>"));
        // The other copy took a working copy of its own and removed only that one.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"shared.htm", "shared.htm_tmp"}));
        QCOMPARE(TestFiles::read(file + QStringLiteral("_tmp")), QByteArray("<p>A</p>"));
        doc->editor()->setText(QStringLiteral("<p>A2</p>"));
        m_log.answers << Answer(answer);
        trigger("file.save");
        QCOMPARE(m_log.requests.size(), 1);
        QCOMPARE(m_log.requests.first().kind, Kind::Question);
        QVERIFY2(m_log.requests.first().text.startsWith(QStringLiteral("Soubor: ") + file),
                 qPrintable(m_log.requests.first().text));
        QCOMPARE(m_log.requests.first().defaultAnswer, Answer::No);
        QCOMPARE(TestFiles::read(file), onDisk);
        QCOMPARE(doc->isModified(), modified);
    }

    // Closing with "save" after another copy saved the file: the overwrite question
    // comes too, and "No" keeps the window with its changes.
    void closeAfterAnotherCopySavedKeepsTheWindow()
    {
        const QString file = path(QStringLiteral("close.htm"));
        TestFiles::write(file, "<p>A</p>");
        DocumentWindow* doc = m_main->openFile(file);
        QVERIFY(doc);
        QVERIFY(otherCopySaves(file, QStringLiteral("<p>B</p>")));
        doc->editor()->setText(QStringLiteral("<p>A2</p>"));
        m_log.answers << Answer::Yes << Answer::No; // save the changes; overwrite the file
        QVERIFY(!m_main->workspace()->activeSubWindow()->close());
        QCOMPARE(m_log.requests.size(), 2);
        QVERIFY2(m_log.requests.at(1).text.startsWith(QStringLiteral("Soubor: ") + file +
                                                      QStringLiteral(" byl mezitím změněn")),
                 qPrintable(m_log.requests.at(1).text));
        QCOMPARE(m_main->documents(), QList<DocumentWindow*>{doc});
        QVERIFY(doc->isModified());
        QCOMPARE(doc->editor()->text(), QStringLiteral("<p>A2</p>"));
        QCOMPARE(TestFiles::read(file), QByteArray("<p>B</p>"));
    }

    // Back in the program after another copy saved the file: an unchanged document
    // is offered for reload, a changed one is left alone.
    void changedFileOfferedOnFocus_data()
    {
        QTest::addColumn<bool>("editedHere");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("text");
        QTest::newRow("unchanged, yes reloads") << false << int(Answer::Yes) << true << "<p>B</p>";
        QTest::newRow("unchanged, no keeps the text")
            << false << int(Answer::No) << true << "<p>A</p>";
        // Its edits would be lost: saving it asks before overwriting instead.
        QTest::newRow("edited here, not offered")
            << true << int(Answer::Yes) << false << "<p>mine</p>";
    }
    void changedFileOfferedOnFocus()
    {
        QFETCH(bool, editedHere);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QString, text);
        const QString file = path(QStringLiteral("focus.htm"));
        TestFiles::write(file, "<p>A</p>");
        DocumentWindow* doc = m_main->openFile(file);
        QVERIFY(doc);
        if (editedHere)
            doc->editor()->setText(QStringLiteral("<p>mine</p>"));
        QVERIFY(otherCopySaves(file, QStringLiteral("<p>B</p>")));
        m_log.answers << Answer(answer);
        programRegainsFocus();
        QCOMPARE(m_log.requests.size(), asked ? 1 : 0);
        if (asked)
            QVERIFY(m_log.requests.first().text.startsWith(QStringLiteral("Soubor: ") + file));
        QCOMPARE(doc->editor()->text(), text);
        QCOMPARE(doc->isModified(), editedHere);
        // The answer holds: the next return to the program asks nothing more.
        programRegainsFocus();
        QCOMPARE(m_log.requests.size(), asked ? 1 : 0);
    }

    // A reloaded document saves without a question: what is on disk is known.
    void reloadedDocumentSavesWithoutQuestion()
    {
        const QString file = path(QStringLiteral("r.htm"));
        TestFiles::write(file, "<p>A</p>");
        DocumentWindow* doc = m_main->openFile(file);
        QVERIFY(otherCopySaves(file, QStringLiteral("<p>B</p>")));
        m_log.answers << Answer::Yes;
        programRegainsFocus();
        doc->editor()->setText(QStringLiteral("<p>C</p>"));
        trigger("file.save");
        QCOMPARE(m_log.requests.size(), 1);
        QCOMPARE(TestFiles::read(file), QByteArray("<p>C</p>"));
    }

    // Files a save must write where they are: the file a link points to (the link
    // stays a link) and a file with the longest name a folder takes.
    void saveWritesTheUsersFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("link"); // 0 none, 1 opened through a symbolic link, 2 hard link
        QTest::newRow("opened through a link") << "target.htm" << 1;
        // Both names of the file show what was saved.
        QTest::newRow("file with a second name") << "target.htm" << 2;
        // No longer name fits beside it; its working copy cannot be written either.
        QTest::newRow("longest name") << QString(251, QLatin1Char('b')) + ".htm" << 0;
    }
    void saveWritesTheUsersFile()
    {
        QFETCH(QString, name);
        QFETCH(int, link);
        const QString file = path(name);
        TestFiles::write(file, "<p>old</p>");
        const QString other = path(QStringLiteral("link.htm"));
        if (link == 1)
            QVERIFY(QFile::link(file, other));
        if (link == 2)
            QVERIFY(::link(QFile::encodeName(file).constData(),
                           QFile::encodeName(other).constData()) == 0);
        DocumentWindow* doc = m_main->openFile(link == 1 ? other : file);
        QVERIFY(doc);
        m_log.clear();
        doc->editor()->setText(QStringLiteral("<p>new</p>"));
        trigger("file.save");
        QCOMPARE(m_log.texts(), QStringList{});
        QCOMPARE(TestFiles::read(file), QByteArray("<p>new</p>"));
        if (link != 0)
            QCOMPARE(TestFiles::read(other), QByteArray("<p>new</p>"));
        QCOMPARE(QFileInfo(other).isSymLink(), link == 1);
        QVERIFY(!doc->isModified());
    }

    // A save keeps the file's permissions, also where the folder takes no new file
    // and the file is written in place; the copy kept meanwhile goes afterwards.
    void saveKeepsPermissions_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<int>("mode");
        QTest::newRow("normal folder") << false << 0640;
        QTest::newRow("read-only folder") << true << 0640;
    }
    void saveKeepsPermissions()
    {
        if (ChildRun::needsOtherUser())
            RUN_IN_CHILD(ChildRun::OtherUser);
        QFETCH(bool, readOnlyFolder);
        QFETCH(int, mode);
        const QString folder = path(QStringLiteral("web"));
        const QString file = folder + QStringLiteral("/p.htm");
        TestFiles::write(file, "<p>old</p>");
        setMode(file, mode_t(mode));
        QVERIFY(m_main->openFile(file));
        if (readOnlyFolder) {
            setMode(folder, 0555);
            if (QFileInfo(folder).isWritable())
                QSKIP("this user writes into read-only folders");
        }
        m_main->activeDocument()->editor()->setText(QStringLiteral("<p>new</p>"));
        trigger("file.save");
        setMode(folder, 0755);
        QCOMPARE(m_log.texts(), QStringList{});
        QCOMPARE(TestFiles::read(file), QByteArray("<p>new</p>"));
        QCOMPARE(int(modeOf(file)), mode);
        QVERIFY(!m_main->activeDocument()->isModified());
        QCOMPARE(QDir(DocumentsService::backupFolder()).entryList(QDir::Files), QStringList{});
        // Nothing but the file is left in the folder (no view has asked for a working copy).
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"p.htm"});
    }

    // A document that is a link: the file it points to is written and the link stays,
    // the file's mode kept, also where its folder takes no new file (written in place);
    // a link into such a folder whose file is gone is not replaced: the save fails with
    // the cause and the path, and nothing is made.
    void saveThroughALink_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message"); // "<path>" stands for the link's path
        QTest::newRow("link to a regular file") << "file"
                                                << "";
        QTest::newRow("link into a folder that takes no new file") << "readOnlyFolder"
                                                                   << "";
        QTest::newRow("link to a missing file in such a folder")
            << "missingInReadOnlyFolder"
            << "FVIS_06 – do složky nelze zapisovat: <path>";
    }
    void saveThroughALink()
    {
        QFETCH(QString, target);
        QFETCH(QString, message);
        const bool readOnlyFolder = target != QLatin1String("file");
        if (readOnlyFolder && ChildRun::needsOtherUser())
            RUN_IN_CHILD(ChildRun::OtherUser);
        const QString folder = path(QStringLiteral("web"));
        const QString file = folder + QStringLiteral("/p.htm");
        TestFiles::write(file, "<p>old</p>");
        setMode(file, 0640);
        const QString link = path(QStringLiteral("link.htm"));
        QVERIFY(QFile::link(file, link));
        DocumentWindow* doc = m_main->openFile(link);
        QVERIFY(doc);
        if (target == QLatin1String("missingInReadOnlyFolder"))
            QVERIFY(QFile::remove(file));
        if (readOnlyFolder) {
            setMode(folder, 0555);
            if (QFileInfo(folder).isWritable())
                QSKIP("this user writes into read-only folders");
        }
        m_log.clear();
        doc->editor()->setText(QStringLiteral("<p>new</p>"));
        trigger("file.save");
        setMode(folder, 0755);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), file);
        if (message.isEmpty()) {
            QCOMPARE(m_log.texts(), QStringList{});
            QCOMPARE(TestFiles::read(file), QByteArray("<p>new</p>"));
            QCOMPARE(int(modeOf(file)), 0640);
            QVERIFY(!doc->isModified());
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"p.htm"});
        } else {
            QCOMPARE(m_log.texts(Kind::Error), QStringList{message.replace("<path>", link)});
            QVERIFY(doc->isModified());
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                            QDir::NoDotAndDotDot),
                     QStringList{});
        }
    }

    // A file of another user's that this user may write is saved and stays theirs,
    // with its group and permissions.
    void anotherUsersFileKeepsItsOwner_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("rootSaves");
        // Like /tmp: a new file may not replace another user's file there.
        QTest::newRow("sticky shared folder") << 01777 << false;
        QTest::newRow("shared folder") << 0777 << false;
        // Root editing a user's page must not make it root's.
        QTest::newRow("root saves a user's file") << 0755 << true;
    }
    void anotherUsersFileKeepsItsOwner()
    {
        QFETCH(int, folderMode);
        QFETCH(bool, rootSaves);
        const uid_t owner = rootSaves ? ChildRun::Nobody : 0;
        QString file = qEnvironmentVariable("TAGOMAT_TEST_FILE");
        if (ChildRun::needsOtherUser()) {
            // Root prepares the folder and the file; a user saves it in a child.
            setMode(m_dir->path(), 0755);
            const QString shared = path(QStringLiteral("shared"));
            QVERIFY(QDir().mkpath(shared));
            setMode(shared, mode_t(folderMode));
            file = shared + QStringLiteral("/p.htm");
            TestFiles::write(file, "<p>old</p>");
            setMode(file, 0666);
            QVERIFY(::chown(QFile::encodeName(file).constData(), owner, owner) == 0);
            QProcessEnvironment extra;
            extra.insert(QStringLiteral("TAGOMAT_TEST_FILE"), file);
            if (!rootSaves)
                RUN_IN_CHILD_WITH(ChildRun::OtherUser, extra);
        }
        if (file.isEmpty())
            QSKIP("only root can give a file to another user");
        DocumentWindow* doc = m_main->openFile(file);
        QVERIFY(doc);
        doc->editor()->setText(QStringLiteral("<p>new</p>"));
        trigger("file.save");
        QCOMPARE(m_log.texts(), QStringList{});
        QCOMPARE(TestFiles::read(file), QByteArray("<p>new</p>"));
        QCOMPARE(QFileInfo(file).ownerId(), owner);
        QCOMPARE(QFileInfo(file).groupId(), owner);
        QCOMPARE(int(modeOf(file)), 0666);
        QVERIFY(!doc->isModified());
    }

    // The message of a failed save names the code, the cause and the path; the
    // document keeps its changes and its file is left as it was.
    void saveFailureSaysWhy_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<QString>("saveAsName"); // empty: the menu's plain save
        QTest::addColumn<QString>("message");    // "<path>" stands for the written path
        QTest::newRow("disk full") << int(ChildRun::FileSizeLimit) << 0644 << ""
                                   << "FVIS_06 – na disku není místo: <path>";
        QTest::newRow("read-only file") << int(ChildRun::OtherUser) << 0444 << ""
                                        << "FVIS_06 – soubor je jen pro čtení: <path>";
        QTest::newRow("save as into a missing folder")
            << int(ChildRun::None) << 0644 << "missing/b.htm"
            << "FVIS_07 – složka neexistuje: <path>";
    }
    void saveFailureSaysWhy()
    {
        QFETCH(int, change);
        QFETCH(int, fileMode);
        QFETCH(QString, saveAsName);
        QFETCH(QString, message);
        if (ChildRun::mustRerun(change))
            RUN_IN_CHILD(change);

        const QString file = path(QStringLiteral("a.htm"));
        const QByteArray original = "<p>a</p>";
        TestFiles::write(file, original);
        setMode(file, mode_t(fileMode));
        DocumentWindow* doc = m_main->openFile(file);
        QVERIFY(doc);
        if ((change & ChildRun::OtherUser) && QFileInfo(file).isWritable())
            QSKIP("this user writes into read-only files");
        // Larger than the file-size limit of the child.
        doc->editor()->setText(QStringLiteral("<p>%1</p>").arg(QString(8000, QLatin1Char('x'))));
        const QString written = saveAsName.isEmpty() ? file : path(saveAsName);
        if (saveAsName.isEmpty()) {
            trigger("file.save");
        } else {
            m_log.files << written;
            trigger("file.saveAs");
        }
        QCOMPARE(m_log.texts(Kind::Error), QStringList{message.replace("<path>", written)});
        QVERIFY(doc->isModified());
        QCOMPARE(doc->caption(), file);
        QCOMPARE(TestFiles::read(file), original);
        // Nothing half-written is left beside the file.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.htm"});
    }

    // A full disk while a file in a read-only folder is written in place: the old
    // content is put back, and the copy kept of it is named in the message.
    void failedWriteInPlaceKeepsTheOldContent()
    {
        if (ChildRun::mustRerun(ChildRun::OtherUser | ChildRun::FileSizeLimit))
            RUN_IN_CHILD(ChildRun::OtherUser | ChildRun::FileSizeLimit);
        const QString folder = path(QStringLiteral("web"));
        const QString file = folder + QStringLiteral("/p.htm");
        TestFiles::write(file, "<p>old</p>");
        DocumentWindow* doc = m_main->openFile(file);
        QVERIFY(doc);
        setMode(folder, 0555);
        if (QFileInfo(folder).isWritable())
            QSKIP("this user writes into read-only folders");
        doc->editor()->setText(QStringLiteral("<p>%1</p>").arg(QString(8000, QLatin1Char('x'))));
        trigger("file.save");
        setMode(folder, 0755);
        const QStringList errors = m_log.texts(Kind::Error);
        QCOMPARE(errors.size(), 1);
        const QString start = QStringLiteral("FVIS_06 – na disku není místo: ") + file +
                              QStringLiteral("\nPůvodní obsah souboru je uložen v: ");
        QVERIFY2(errors.first().startsWith(start), qPrintable(errors.first()));
        QCOMPARE(TestFiles::read(errors.first().mid(start.size())), QByteArray("<p>old</p>"));
        QCOMPARE(TestFiles::read(file), QByteArray("<p>old</p>"));
        QVERIFY(doc->isModified());
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsSet(OtherCopyRole) && argc == 3)
        return runOtherCopy(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    TestSaving test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_saving.moc"
