#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

using Tagomat::SettingsStore;

class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { SettingsStore::deleteAll(); }

    void namesCompareWithoutCase_data()
    {
        QTest::addColumn<QString>("writeSection");
        QTest::addColumn<QString>("writeKey");
        QTest::addColumn<QString>("readSection");
        QTest::addColumn<QString>("readKey");
        // The program writes "Nastaveni" in some places and "nastaveni" in others.
        QTest::newRow("section case") << "Nastaveni"
                                      << "Tip"
                                      << "nastaveni"
                                      << "tip";
        QTest::newRow("key case") << "RecentS"
                                  << "PoslOtSoub1"
                                  << "recents"
                                  << "POSLOTSOUB1";
        QTest::newRow("same case") << "Barvy"
                                   << "window"
                                   << "Barvy"
                                   << "window";
    }
    void namesCompareWithoutCase()
    {
        QFETCH(QString, writeSection);
        QFETCH(QString, writeKey);
        QFETCH(QString, readSection);
        QFETCH(QString, readKey);
        SettingsStore::write(writeSection, writeKey, QStringLiteral("0"));
        QCOMPARE(SettingsStore::read(readSection, readKey, 1), QStringLiteral("0"));
    }

    void missingKeyGivesDefault_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("kind");
        QTest::newRow("no default") << QString() << 0;
        QTest::newRow("integer") << "1" << 1;
        QTest::newRow("negative integer") << "-1" << 2;
        QTest::newRow("true") << "True" << 3;
        QTest::newRow("false") << "False" << 4;
        QTest::newRow("text") << "nechat" << 5;
    }
    void missingKeyGivesDefault()
    {
        QFETCH(QString, expected);
        QFETCH(int, kind);
        const QString s = Tagomat::Settings::Section::Nastaveni;
        const QString k = QStringLiteral("neni");
        QString got;
        switch (kind) {
        case 0:
            got = SettingsStore::read(s, k);
            break;
        case 1:
            got = SettingsStore::read(s, k, 1);
            break;
        case 2:
            got = SettingsStore::read(s, k, -1);
            break;
        case 3:
            got = SettingsStore::read(s, k, true);
            break;
        case 4:
            got = SettingsStore::read(s, k, false);
            break;
        case 5:
            got = SettingsStore::read(s, k, "nechat");
            break;
        }
        QCOMPARE(got, expected);
        // A read with a default never creates the key.
        QVERIFY(!SettingsStore::contains(s, k));
    }

    // Values are texts of any content and come back unchanged.
    void valuesRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("empty") << QString();
        QTest::newRow("czech path") << QStringLiteral("/home/u/Dokumenty/Příliš žluťoučký kůň.htm");
        QTest::newRow("comma") << QStringLiteral("a, b, c");
        QTest::newRow("windows path") << QStringLiteral("C:\\web\\index.htm");
        QTest::newRow("at sign") << QStringLiteral("@Variant(x)");
        QTest::newRow("quotes and semicolon") << QStringLiteral("\"x\";y=z");
        QTest::newRow("url") << QStringLiteral("http://localhost/");
    }
    void valuesRoundTrip()
    {
        QFETCH(QString, value);
        SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("obrplo"), value);
        QCOMPARE(
            SettingsStore::read(QStringLiteral("Nastaveni"), QStringLiteral("OBRPLO"), "default"),
            value);
    }

    void writeReplacesValue()
    {
        SettingsStore::write("nastaveni", "barplo", "255");
        SettingsStore::write("Nastaveni", "Barplo", "65280");
        QCOMPARE(SettingsStore::read("nastaveni", "barplo"), QStringLiteral("65280"));
    }

    void deleteAllRemovesEverySection()
    {
        SettingsStore::write("nastaveni", "Tip", "0");
        SettingsStore::write("Pamatovak", "Cesta1", "/tmp/a.htm");
        SettingsStore::write("RecentS", "PoslOtSoub1", "/tmp/b.htm");
        SettingsStore::write("Barvy", "window", "0");
        SettingsStore::deleteAll();
        QCOMPARE(SettingsStore::read("nastaveni", "Tip", 1), QStringLiteral("1"));
        QCOMPARE(SettingsStore::read("Pamatovak", "Cesta1"), QString());
        QCOMPARE(SettingsStore::read("RecentS", "PoslOtSoub1"), QString());
        QCOMPARE(SettingsStore::read("Barvy", "window", -1), QStringLiteral("-1"));
    }

    // The store lives in the user's configuration folder, not in the program folder.
    void storeIsPerUser()
    {
        SettingsStore::write("nastaveni", "levy", "schovat");
        QVERIFY(SettingsStore::filePath().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
        QVERIFY(QFile::exists(SettingsStore::filePath()));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
