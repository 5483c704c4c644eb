/*
 * Checks the Refresh meta tag built from a target and a delay. The fields are set from each row
 * and the result is compared with the exact text. The tests also check that the fragment leaves
 * the caret where the insertion ends.
 */
#include "core/fragments/redirect_fragment.h"

#include <QTest>

using namespace Tagomat;

class TestRedirectFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tag_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("expected");
        const RedirectFields defaults;
        QTest::newRow("defaults") << defaults.target << defaults.delay
                                  << "<meta http-equiv=\"Refresh\" content=\"15;URL=http://\">";
        // A delay of 0 and a full address come out as "0;URL=" followed by the address.
        QTest::newRow("typed") << "http://www.example.com/nova.htm"
                               << "0"
                               << "<meta http-equiv=\"Refresh\" "
                                  "content=\"0;URL=http://www.example.com/nova.htm\">";
        // Nothing is checked: an empty or non-numeric delay is written as typed.
        QTest::newRow("empty delay") << "a.htm"
                                     << ""
                                     << "<meta http-equiv=\"Refresh\" "
                                        "content=\";URL=a.htm\">";
        // A word typed as the delay goes in as it stands, in front of ";URL=".
        QTest::newRow("word delay") << "a.htm"
                                    << "hned"
                                    << "<meta http-equiv=\"Refresh\" content=\"hned;URL=a.htm\">";
    }
    void tag()
    {
        QFETCH(QString, target);
        QFETCH(QString, delay);
        QFETCH(QString, expected);
        RedirectFields fields;
        fields.target = target;
        fields.delay = delay;
        // An InsertFragment is plain text put at the caret, with no closing part.
        const InsertFragment fragment = buildRedirectTag(fields);
        QCOMPARE(fragment.text, expected);
        // A caretBack of zero moves the caret back by no characters, so it stays after the
        // inserted tag.
        QCOMPARE(fragment.caretBack, 0);
    }
};

QTEST_GUILESS_MAIN(TestRedirectFragment)
#include "tst_redirect_fragment.moc"
