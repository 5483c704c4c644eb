// A feature's window tested against the small fake host, with no main window: what the
// dialog hands over reaches the host it was given, and nothing when the host takes none.
#include "../support/fake_host.h"
#include "../support/message_log.h"
#include "dialogs/div_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace Tagomat;

class TestFeatureHost : public QObject
{
    Q_OBJECT

private:
    MessageLog m_log;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_log.install();
    }
    void cleanupTestCase() { MessageLog::uninstall(); }

    void dialogWritesIntoItsHost()
    {
        FakeHost host;
        DivDialog dialog(host.hostWindow());
        dialog.setHost(&host);
        dialog.show();
        auto* alignment = dialog.findChild<QComboBox*>(QStringLiteral("alignment"));
        QVERIFY(alignment);
        alignment->setCurrentIndex(2);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("apply")), Qt::LeftButton);
        QCOMPARE(host.written.size(), 1);
        QVERIFY2(
            host.written.at(0).startsWith(QStringLiteral("wrap:<div align=\"center\">|</div>|")),
            qPrintable(host.written.at(0)));
    }

    void nothingReachesAHostThatTakesNoText()
    {
        FakeHost host;
        host.writable = false;
        DivDialog dialog(host.hostWindow());
        dialog.setHost(&host);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("apply")), Qt::LeftButton);
        QVERIFY(host.written.isEmpty());
    }
};

QTEST_MAIN(TestFeatureHost)
#include "tst_feature_host.moc"
