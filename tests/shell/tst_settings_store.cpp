#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using Tagomat::SettingsEntry;
using Tagomat::SettingsStore;

namespace {

// Puts a hand-written file in the place of the store.
void writeStoreFile(const QByteArray& text)
{
    QDir().mkpath(QFileInfo(SettingsStore::filePath()).absolutePath());
    QFile file(SettingsStore::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QString storeFileText()
{
    QFile file(SettingsStore::filePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// How many lines of the file's text match the pattern, letter case ignored.
qsizetype countLines(const QString& text, const QString& pattern)
{
    const QRegularExpression line(QStringLiteral("^") + pattern + QStringLiteral("$"),
                                  QRegularExpression::MultilineOption |
                                      QRegularExpression::CaseInsensitiveOption);
    qsizetype count = 0;
    for (auto matches = line.globalMatch(text); matches.hasNext(); matches.next())
        ++count;
    return count;
}

} // namespace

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

    // A file edited by hand may spell names in any case; every reader finds them.
    void handWrittenNamesAreFound_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("capitalised") << QByteArray("[Nastaveni]\nBaredi=255\n") << "nastaveni"
                                     << "baredi"
                                     << "255";
        QTest::newRow("upper case") << QByteArray("[NASTED]\nFONTVEL=12\n") << "Nasted"
                                    << "fontvel"
                                    << "12";
        QTest::newRow("mixed against mixed")
            << QByteArray("[recents]\nposlotsoub1=/a.htm\n") << "RecentS"
            << "PoslOtSoub1"
            << "/a.htm";
    }
    void handWrittenNamesAreFound()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        writeStoreFile(file);
        QCOMPARE(SettingsStore::read(section, key, "missing"), expected);
        QVERIFY(SettingsStore::contains(section.toUpper(), key));
        QCOMPARE(SettingsStore::snapshot().value(section, key.toUpper(), "missing"), expected);
    }

    // A write replaces the key in whatever case the file holds it, leaves one copy only
    // and puts new keys into the section the file has, not into a second one.
    void writeLeavesOneCopyOfAKey()
    {
        writeStoreFile("[Nastaveni]\nBaredi=255\nTip=0\n[nastaveni]\nbaredi=1\n");
        SettingsStore::write("nastaveni", "BAREDI", "65280");
        SettingsStore::write("NASTAVENI", "barplo", "0");
        QCOMPARE(SettingsStore::read("Nastaveni", "baredi"), QStringLiteral("65280"));
        const QString text = storeFileText();
        QCOMPARE(countLines(text, QStringLiteral("baredi=.*")), 1);
        QCOMPARE(countLines(text, QStringLiteral("\\[nastaveni\\]")), 1);
        QCOMPARE(countLines(text, QStringLiteral("barplo=0")), 1);
        QCOMPARE(SettingsStore::read("nastaveni", "tip"), QStringLiteral("0"));
    }

    // Many values go to the file in one save; an entry without a value removes its key.
    void writeManyEntries()
    {
        writeStoreFile("[Nastaveni]\nObrPlo=/a.png\n");
        SettingsStore::write({{"nastaveni", "Tip", "0"},
                              {"Barvy", "window", "255"},
                              {"NASTAVENI", "obrplo", std::nullopt},
                              {"nastaveni", "TipX", "7"}});
        QCOMPARE(SettingsStore::read("nastaveni", "tip"), QStringLiteral("0"));
        QCOMPARE(SettingsStore::read("barvy", "WINDOW"), QStringLiteral("255"));
        QCOMPARE(SettingsStore::read("nastaveni", "tipx"), QStringLiteral("7"));
        QVERIFY(!SettingsStore::contains("nastaveni", "obrplo"));
        QCOMPARE(countLines(storeFileText(), QStringLiteral("\\[nastaveni\\]")), 1);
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
