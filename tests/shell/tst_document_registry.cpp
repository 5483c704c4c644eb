/*
 * Tests that the document registry compares paths as whole, case-sensitive strings: a path that
 * only shares an ending or a start with an entry, or differs only in letter case, is neither open
 * nor removed, and a rename keeps the entry's place.
 */
#include "core/documents/document_registry.h"

#include <QTest>

using Tagomat::DocumentRegistry;

class TestDocumentRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One path that ends in another must not count as open.
    void containsIsExact_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<bool>("expected");
        QTest::newRow("same path") << QStringList{"/web/a.htm"} << "/web/a.htm" << true;
        QTest::newRow("a.htm while a.html open")
            << QStringList{"/web/a.html"} << "/web/a.htm" << false;
        QTest::newRow("tail of another path")
            << QStringList{"/x/web/a.htm"} << "/web/a.htm" << false;
        QTest::newRow("letter case differs") << QStringList{"/web/A.htm"} << "/web/a.htm" << false;
        QTest::newRow("empty registry") << QStringList{} << "/web/a.htm" << false;
    }
    void containsIsExact()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, probe);
        QFETCH(bool, expected);
        DocumentRegistry r;
        // Entries are appended in row order; for the empty row the loop adds nothing and contains
        // must answer false.
        for (const QString& e : entries)
            r.append(e);
        QCOMPARE(r.contains(probe), expected);
    }

    void removeTakesOnlyItsOwnEntry()
    {
        DocumentRegistry r;
        r.append("/x/web/a.htm");
        r.append("/web/a.htm");
        // The entry "/x/web/a.htm" ends in the same path, so only an exact match may be taken; a
        // second removal then finds nothing and returns false.
        QVERIFY(r.removeOne("/web/a.htm"));
        QCOMPARE(r.entries(), QStringList{"/x/web/a.htm"});
        QVERIFY(!r.removeOne("/web/a.htm"));
        QVERIFY(r.removeOne("/x/web/a.htm"));
        QVERIFY(r.isEmpty());
    }

    void saveUnderNewNameReplacesOldName()
    {
        DocumentRegistry r;
        r.append("/web/a.htm");
        r.append("/web/b.htm");
        // The new name takes the old entry's place, so "/web/c.htm" stays before "/web/b.htm".
        QVERIFY(r.replace("/web/a.htm", "/web/c.htm"));
        QVERIFY(!r.contains("/web/a.htm"));
        QCOMPARE(r.entries(), (QStringList{"/web/c.htm", "/web/b.htm"}));
        QVERIFY(!r.replace("/web/zzz.htm", "/web/d.htm"));
    }
};

QTEST_GUILESS_MAIN(TestDocumentRegistry)
#include "tst_document_registry.moc"
