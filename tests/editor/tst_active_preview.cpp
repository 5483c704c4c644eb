/*
 * Tests, through Qt Test data-driven cases, three active preview functions: the name of the copy
 * placed beside a working copy, that copy's address on a local server, and the warnings shown
 * before a preview. Each test slot has a matching _data slot that adds named columns and rows.
 * QFETCH then reads each row by column name and type, so the names and types in the two slots must
 * match.
 */
#include "core/views/active_preview.h"
#include "core/views/view_messages.h"

#include <QTest>

class TestActivePreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copyBesideTheDocument_data()
    {
        QTest::addColumn<QString>("workingCopy");
        QTest::addColumn<QString>("copy");
        // Across the rows, the last "_tmp" in the file name is dropped and "~tmp" is inserted
        // before the extension taken from the file name's last dot. For example, "a.php_tmp"
        // becomes "a~tmp.php".
        QTest::newRow("windows path") << "C:\\www\\web\\a.php_tmp"
                                      << "C:\\www\\web\\a~tmp.php";
        // A dot in a folder name is no extension.
        QTest::newRow("folder with a dot") << "C:\\www\\my.site\\a.php_tmp"
                                           << "C:\\www\\my.site\\a~tmp.php";
        QTest::newRow("posix path") << "/srv/www/index.php_tmp"
                                    << "/srv/www/index~tmp.php";
        // The working copy of a new document carries its mark before the extension.
        QTest::newRow("new document") << "/tmp/Nový1_tmp.htm"
                                      << "/tmp/Nový1~tmp.htm";
        // The mark matches in any letter case, but the inserted "~tmp" stays lower case and the
        // extension keeps its capitals.
        QTest::newRow("mark in other case") << "/w/A.ASP_TMP"
                                            << "/w/A~tmp.ASP";
        QTest::newRow("no extension") << "/w/page_tmp"
                                      << "/w/page~tmp";
        // A name with a "_tmp" of its own keeps it: only the last one is the mark.
        QTest::newRow("mark inside the name") << "/w/my_tmp.php_tmp"
                                              << "/w/my_tmp~tmp.php";
        // Only the file name is searched, so the "_tmp" in the folder "w_tmp" is left alone.
        QTest::newRow("mark in the folder name") << "/w_tmp/a.php_tmp"
                                                 << "/w_tmp/a~tmp.php";
    }
    void copyBesideTheDocument()
    {
        QFETCH(QString, workingCopy);
        QFETCH(QString, copy);
        QCOMPARE(Tagomat::activePreviewCopy(workingCopy), copy);
    }

    void addressOnTheLocalServer_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("jakLocal");
        QTest::addColumn<QString>("address");
        // The folder chooser stores folders with a closing separator.
        QTest::newRow("default address") << "C:\\www\\web\\a~tmp.php"
                                         << "C:\\www\\"
                                         << ""
                                         << "http://localhost/web/a~tmp.php";
        // The prefix match ignores case, so "c:\WWW\" still matches "C:\www\".
        QTest::newRow("letter case of the folder ignored") << "c:\\WWW\\web\\a~tmp.php"
                                                           << "C:\\www\\"
                                                           << "http://127.0.0.1:8080/"
                                                           << "http://127.0.0.1:8080/web/a~tmp.php";
        QTest::newRow("posix") << "/srv/www/my.site/a~tmp.php"
                               << "/srv/www/"
                               << ""
                               << "http://localhost/my.site/a~tmp.php";
        // Without its closing separator the folder would leave a doubled slash.
        QTest::newRow("server without separator") << "/srv/www/a~tmp.php"
                                                  << "/srv/www"
                                                  << ""
                                                  << "http://localhost/a~tmp.php";
        QTest::newRow("document outside the server") << "/home/u/a~tmp.php"
                                                     << "/srv/www/"
                                                     << "http://x/"
                                                     << "http://x//home/u/a~tmp.php";
    }
    void addressOnTheLocalServer()
    {
        QFETCH(QString, copy);
        QFETCH(QString, server);
        QFETCH(QString, jakLocal);
        QFETCH(QString, address);
        // value() needs an address to be present, so every row here expects one.
        QCOMPARE(Tagomat::activePreviewAddress(copy, server, jakLocal).value(), address);
    }

    void noServerNoAddress()
    {
        // An empty server folder yields no address, even when a base address is given.
        QVERIFY(!Tagomat::activePreviewAddress(QStringLiteral("/a~tmp.php"), QString(),
                                               QStringLiteral("http://x/"))
                     .has_value());
    }

    void previewWarnings_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("warn");
        QTest::addColumn<QStringList>("starts");
        // Each of php and asp found in the name, in any case, adds one message, checked only by
        // its start. A name with both gives php first.
        QTest::newRow("php") << "/w/index.php" << true << QStringList{"Dokumenty typu *.php"};
        QTest::newRow("asp in capitals")
            << "/w/A.ASP" << true << QStringList{"Dokumenty typu *.asp"};
        QTest::newRow("both, php first")
            << "/w/x.php.asp" << true
            << QStringList{"Dokumenty typu *.php", "Dokumenty typu *.asp"};
        // With warnings off nothing is returned, and a page with neither extension gives nothing
        // even with warnings on.
        QTest::newRow("suppressed") << "/w/index.php" << false << QStringList{};
        QTest::newRow("plain page") << "/w/index.htm" << true << QStringList{};
    }
    void previewWarnings()
    {
        QFETCH(QString, caption);
        QFETCH(bool, warn);
        QFETCH(QStringList, starts);
        const QStringList messages = Tagomat::previewWarnings(caption, warn);
        // Comparing the sizes first keeps starts[i] in range inside the loop.
        QCOMPARE(messages.size(), starts.size());
        for (int i = 0; i < messages.size(); ++i) {
            QVERIFY(messages[i].startsWith(starts[i]));
            // Every message ends with the same closing line after a CR LF.
            QVERIFY(messages[i].endsWith(
                QStringLiteral("\r\n(Této otravné hlášky se zbavíte v nastavení programu)")));
        }
    }
};

// Builds main without an application object. The moc include is needed because this .cpp file
// defines the Q_OBJECT class.
QTEST_APPLESS_MAIN(TestActivePreview)
#include "tst_active_preview.moc"
