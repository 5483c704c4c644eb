// A feature's window tested against the small fake host, with no main window: what the
// dialog hands over reaches the host it was given, and nothing when the host takes none.
#include "../support/fake_host.h"
#include "../support/message_log.h"
#include "dialogs/body_dialog.h"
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

    // The page body dialog reaches the page through its host alone: a page with a BODY
    // start tag of its own has that tag selected and replaced by the new one; a page
    // without one gets the tags round its selection.
    void bodyDialogReplacesThePageOwnStartTag_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("written");
        const QString tag = QStringLiteral("<BODY bgcolor=\"white\" text=\"Black\" link=\"Blue\" "
                                           "vlink=\"Purple\" alink=\"Red\" >");
        QTest::newRow("skeleton") << QStringLiteral("<HTML>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>")
                                  << QStringList{QStringLiteral("select:8|6"),
                                                 "insert:" + tag + "|0"};
        QTest::newRow("tag with attributes")
            << QStringLiteral("<!-- <body> --><body bgcolor=\"red\">x</body>")
            << QStringList{QStringLiteral("select:15|20"), "insert:" + tag + "|0"};
        QTest::newRow("no body tag")
            << QStringLiteral("<p>X</p>") << QStringList{"wrap:" + tag + "\r\n\r\n|</BODY>|7"};
    }
    void bodyDialogReplacesThePageOwnStartTag()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, written);
        FakeHost host;
        host.text = page;
        BodyDialog dialog(host.hostWindow());
        dialog.setHost(&host);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("apply")), Qt::LeftButton);
        QCOMPARE(host.written, written);
    }
};

QTEST_MAIN(TestFeatureHost)
#include "tst_feature_host.moc"
