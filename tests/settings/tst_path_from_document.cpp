// The path-writing mode "Ano44": a chosen file is written as the path from the active
// document's folder; where no such path exists the mode "Ano33" rule applies.

#include "core/fragments/path_writing.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Tagomat::writtenPath;

namespace {

// Two volumes: everything below /mnt/usb is on the second one.
QString twoVolumes(const QString& path)
{
    return path.startsWith(QLatin1String("/mnt/usb")) ? QStringLiteral("/mnt/usb")
                                                      : QStringLiteral("/");
}

} // namespace

class TestPathFromDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { Tagomat::SettingsStore::deleteAll(); }

    void rule_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");

        QTest::newRow("same folder") << "/home/u/web/a.gif"
                                     << "/home/u/web"
                                     << "a.gif";
        QTest::newRow("below") << "/home/u/web/obr/a.gif"
                               << "/home/u/web"
                               << "obr/a.gif";
        QTest::newRow("above") << "/home/u/styl.css"
                               << "/home/u/web"
                               << "../styl.css";
        QTest::newRow("beside") << "/home/u/css/styl.css"
                                << "/home/u/web/"
                                << "../css/styl.css";
        QTest::newRow("folder with dots") << "/home/u/web/obr/a.gif"
                                          << "/home/u/web/./x/.."
                                          << "obr/a.gif";
        // No relative path reaches another volume: the file is written as in "Ano33".
        QTest::newRow("another mount") << "/mnt/usb/obr/a.gif"
                                       << "/home/u/web"
                                       << "/mnt/usb/obr/a.gif";
        QTest::newRow("document on another mount") << "/home/u/a.gif"
                                                   << "/mnt/usb/web"
                                                   << "/home/u/a.gif";
        // A document never saved has no folder.
        QTest::newRow("unsaved document") << "/home/u/web/a.gif"
                                          << ""
                                          << "/home/u/web/a.gif";
        // A Windows name is written by the "Ano33" rule, whatever the folder.
        QTest::newRow("windows name") << "C:\\web\\img\\a.gif"
                                      << "/home/u/web"
                                      << "/web/img/a.gif";
    }
    void rule()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(
            writtenPath(path, QStringLiteral("Ano44"), QStringLiteral(".."), folder, twoVolumes),
            expected);
    }

    // A volume that cannot be told counts as another one.
    void unknownVolume()
    {
        const auto none = [](const QString&) { return QString(); };
        QCOMPARE(writtenPath(QStringLiteral("/home/u/web/a.gif"), QStringLiteral("Ano44"),
                             QString(), QStringLiteral("/home/u/web"), none),
                 QStringLiteral("/home/u/web/a.gif"));
    }

    // Read from the settings store, on real folders: a file beside and below the
    // document, one on another mount (the kernel's /proc), and a document never saved.
    void storedModeOnRealFiles()
    {
        Tagomat::SettingsStore::write(Tagomat::Settings::Section::Nastaveni,
                                      Tagomat::Settings::Key::RelCestAn, QStringLiteral("Ano44"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("web/obr")));
        const QString document = dir.filePath(QStringLiteral("web/index.htm"));
        const QString picture = dir.filePath(QStringLiteral("web/obr/a.gif"));
        const QString sheet = dir.filePath(QStringLiteral("styl.css"));
        for (const QString& file : {document, picture, sheet}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(writtenPath(picture, document), QStringLiteral("obr/a.gif"));
        QCOMPARE(writtenPath(sheet, document), QStringLiteral("../styl.css"));
        QCOMPARE(writtenPath(picture, QString()), picture);
        if (!QFile::exists(QStringLiteral("/proc/version")) ||
            Tagomat::mountPointOf(QStringLiteral("/proc/version")) ==
                Tagomat::mountPointOf(dir.path()))
            QSKIP("no second mount here");
        QCOMPARE(writtenPath(QStringLiteral("/proc/version"), document),
                 QStringLiteral("/proc/version"));
    }
};

QTEST_GUILESS_MAIN(TestPathFromDocument)
#include "tst_path_from_document.moc"
