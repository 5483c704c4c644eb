/*
 * Checks, with no window, the caret status text, the change-mark colour read from the stored
 * setting, and the line-end conversion. Each row of the colour test empties the settings store
 * first, so no row sees a value another row stored.
 */
#include "core/settings/program_settings.h"
#include "core/settings/settings_service.h"
#include "core/settings/settings_store.h"
#include "core/views/caret_status.h"

#include <QTest>

using namespace Tagomat;

class TestCaretStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statusText()
    {
        QCOMPARE(caretStatusText(0, 0, 1),
                 QStringLiteral(" aktuální řádek: 1  aktuální znak: 0  celkem řádků: 1"));
        QCOMPARE(caretStatusText(7, 14, 8),
                 QStringLiteral(" aktuální řádek: 8  aktuální znak: 14  celkem řádků: 8"));
    }

    void changeMarkColour_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("missing gives green") << QString() << 65280;
        QTest::newRow("red") << "255" << 255;
        QTest::newRow("blanks around") << " 16711680 " << 16711680;
        // Text, a negative number or 16777216 (one past 24 bits) all fall back to green; blanks
        // around a number are trimmed.
        QTest::newRow("not a number") << "zelena" << 65280;
        QTest::newRow("negative") << "-5" << 65280;
        QTest::newRow("past 24 bits") << "16777216" << 65280;
    }
    void changeMarkColour()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        Tagomat::SettingsStore::deleteAll();
        // A null row leaves the key unwritten, so the missing key is tested.
        if (!stored.isNull())
            Tagomat::SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("baredi"),
                                          stored);
        QCOMPARE(Tagomat::Settings::get<Tagomat::ProgramSettings>().changeMarkColour, expected);
    }

    void lineEnds()
    {
        // With true, each CR LF becomes LF; with false, the text is unchanged.
        QCOMPARE(withLineEnds("a\r\nb\r\n", true), QStringLiteral("a\nb\n"));
        QCOMPARE(withLineEnds("a\r\nb\r\n", false), QStringLiteral("a\r\nb\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestCaretStatus)
#include "tst_caret_status.moc"
