#include "../support/child_run.h"
#include "../support/main_window_fixture.h"
#include "../support/test_files.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "editor/document_window.h"
#include "host/action_registry.h"
#include "platform/source_editor.h"
#include "settings/browser_preview.h"
#include "shell/main_window.h"

#include <sys/stat.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;
using Messages::Kind;

// The active preview of a PHP page: the copy beside the document, the address the
// browser gets (a real child process named by $BROWSER records it) and the copy's
// end with the document.
class TestActivePreviewCopy : public QObject
{
    Q_OBJECT

private:
    MainWindow* m_main = nullptr;
    MessageLog m_log;
    QTemporaryDir* m_dir = nullptr;
    QString m_record; // the browser writes each address it gets as one line

    QString path(const QString& name) const { return m_dir->filePath(name); }

    // The addresses the browser was started with, in order.
    QStringList launched() const
    {
        const QByteArray bytes = TestFiles::read(m_record);
        if (bytes == "<missing>")
            return {};
        return QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    DocumentWindow* openPage(const QString& name, const QByteArray& bytes)
    {
        TestFiles::write(path(name), bytes);
        return m_main->openFile(path(name));
    }

    void activePreview()
    {
        QAction* action = m_main->actions().action(QStringLiteral("view.activePreview"));
        QVERIFY(action && action->isEnabled());
        action->trigger();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        registerViewCommands();
    }

    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        m_record = path(QStringLiteral("browser.log"));
        const QString browser = path(QStringLiteral("browser.sh"));
        TestFiles::write(browser, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" +
                                      QFile::encodeName(m_record) + "\"\n");
        QVERIFY(QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::ExeOther |
                                                   QFile::ReadOther));
        qputenv("BROWSER", QFile::encodeName(browser));
        m_main = openMainWindow(m_log);
        SettingsStore::write(Settings::Section::Nastaveni, Settings::Key::server,
                             path(QStringLiteral("www/")));
        SettingsStore::write(Settings::Section::Nastaveni, Settings::Key::JakLocal,
                             QStringLiteral("http://127.0.0.1/"));
    }

    void cleanup()
    {
        closeMainWindow(m_main);
        delete m_dir;
    }

    // Blanks, Czech letters, "#", "?" and "%" in the name reach the server as parts
    // of the name; the copy holds the text being edited.
    void addressIsPercentEncoded()
    {
        DocumentWindow* doc =
            openPage(QStringLiteral("www/žluťoučký kůň #1?x=%41.php"), "<?php echo 1; ?>");
        QVERIFY(doc);
        doc->editor()->setText(QStringLiteral("<?php echo 'kůň'; ?>"));
        activePreview();
        QTRY_COMPARE(
            launched(),
            QStringList{
                "http://127.0.0.1/"
                "%C5%BElu%C5%A5ou%C4%8Dk%C3%BD%20k%C5%AF%C5%88%20%231%3Fx%3D%2541~tmp.php"});
        QCOMPARE(TestFiles::read(path(QStringLiteral("www/žluťoučký kůň #1?x=%41~tmp.php"))),
                 QByteArray("<?php echo 'k\xF9\xF2'; ?>"));
        QCOMPARE(m_log.texts(), QStringList{});
    }

    // A file of the user's that carries the copy's name is never written over.
    void userFileWithTheCopysNameIsKept()
    {
        TestFiles::write(path("www/a~tmp.php"), "user's own");
        DocumentWindow* doc = openPage(QStringLiteral("www/a.php"), "<?php ?>");
        activePreview();
        QCOMPARE(m_log.texts(Kind::Error).size(), 1);
        QVERIFY2(m_log.texts(Kind::Error).first().contains(path("www/a~tmp.php")),
                 qPrintable(m_log.texts(Kind::Error).first()));
        QCOMPARE(TestFiles::read(path("www/a~tmp.php")), QByteArray("user's own"));
        // Once the name is free the preview runs; the browser was started only then.
        QFile::remove(path("www/a~tmp.php"));
        activePreview();
        QTRY_COMPARE(launched(), QStringList{"http://127.0.0.1/a~tmp.php"});
        QTest::qWait(200);
        QCOMPARE(launched().size(), 1);
        // Closing the document leaves nothing of the user's behind, nor the copy.
        QVERIFY(doc);
        QVERIFY(m_main->workspace()->activeSubWindow()->close());
        QTRY_VERIFY(!QFile::exists(path("www/a~tmp.php")));
    }

    // The copy the program made is replaced by the next preview and goes with the
    // document; the document itself stays.
    void copyGoesWithTheDocument_data()
    {
        QTest::addColumn<bool>("newDocument");
        QTest::newRow("opened page") << false;
        // A new document's copy lies beside its working copy, in the working folder.
        QTest::newRow("new document") << true;
    }
    void copyGoesWithTheDocument()
    {
        QFETCH(bool, newDocument);
        SettingsStore::write(Settings::Section::Nastaveni, Settings::Key::adrtemp,
                             path(QStringLiteral("www/")));
        QVERIFY(QDir().mkpath(path("www")));
        DocumentWindow* doc =
            newDocument ? m_main->newDocument() : openPage(QStringLiteral("www/b.php"), "b");
        const QString copy = path(newDocument ? "www/Nový1~tmp.htm" : "www/b~tmp.php");
        doc->editor()->setText(QStringLiteral("first"));
        activePreview();
        QCOMPARE(TestFiles::read(copy), QByteArray("first"));
        doc->editor()->setText(QStringLiteral("second"));
        activePreview();
        QCOMPARE(TestFiles::read(copy), QByteArray("second"));
        QTRY_COMPARE(launched().size(), 2);
        QCOMPARE(m_log.texts(Kind::Error), QStringList{});
        doc->clearModified();
        QVERIFY(m_main->workspace()->activeSubWindow()->close());
        QTRY_VERIFY(!QFile::exists(copy));
        if (!newDocument)
            QCOMPARE(TestFiles::read(path("www/b.php")), QByteArray("b"));
    }

    // A copy written over since the preview made it belongs to someone else: the
    // next preview leaves it and so does the document's close.
    void copyWrittenOverSinceIsKept_data()
    {
        QTest::addColumn<bool>("savedHere");
        QTest::newRow("another document saved under its name") << true;
        QTest::newRow("another program wrote it") << false;
    }
    void copyWrittenOverSinceIsKept()
    {
        QFETCH(bool, savedHere);
        QPointer<DocumentWindow> page = openPage(QStringLiteral("www/d.php"), "<?php ?>");
        QVERIFY(page);
        activePreview();
        const QString copy = path(QStringLiteral("www/d~tmp.php"));
        QCOMPARE(TestFiles::read(copy), QByteArray("<?php ?>"));
        if (savedHere) {
            DocumentWindow* other = m_main->newDocument();
            other->editor()->setText(QStringLiteral("<p>mine</p>"));
            m_log.answers << Messages::Answer::Yes; // should the existing file be overwritten
            QCOMPARE(m_main->saveAs(other, copy), WriteResult::Written);
            m_main->workspace()->setActiveSubWindow(
                qobject_cast<QMdiSubWindow*>(page->parentWidget()));
        } else {
            TestFiles::write(copy, "<p>mine</p>");
        }
        QCOMPARE(m_main->activeDocument(), page.data());
        activePreview();
        QCOMPARE(m_log.texts(Kind::Error).size(), 1);
        QCOMPARE(TestFiles::read(copy), QByteArray("<p>mine</p>"));
        QVERIFY(m_main->workspace()->activeSubWindow()->close());
        QTRY_VERIFY(page.isNull());
        QCOMPARE(TestFiles::read(copy), QByteArray("<p>mine</p>"));
    }

    // A folder that takes no new file: the copy cannot be written, the user is told
    // why and no browser starts.
    void copyThatCannotBeWrittenIsReported()
    {
        if (ChildRun::needsOtherUser())
            RUN_IN_CHILD(ChildRun::OtherUser);
        DocumentWindow* doc = openPage(QStringLiteral("www/c.php"), "c");
        QVERIFY(doc);
        // A view wrote the working copy while the folder still took new files.
        QVERIFY(m_main->documentsService()
                    .writeWorkingCopy(doc->document(), doc->editor()->text())
                    .ok());
        QVERIFY(QFile::setPermissions(path("www"), QFile::ReadOwner | QFile::ExeOwner));
        if (QFileInfo(path("www")).isWritable())
            QSKIP("this user writes into read-only folders");
        doc->editor()->setText(QStringLiteral("cc"));
        activePreview();
        QFile::setPermissions(path("www"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(m_log.texts(Kind::Error),
                 QStringList{"Kopii pro aktivní náhled nelze zapsat – do složky nelze zapisovat: " +
                             path("www/c~tmp.php")});
        QVERIFY(!QFile::exists(path("www/c~tmp.php")));
        QTest::qWait(300);
        QCOMPARE(launched(), QStringList{});
    }
};

QTEST_MAIN(TestActivePreviewCopy)
#include "tst_active_preview_copy.moc"
