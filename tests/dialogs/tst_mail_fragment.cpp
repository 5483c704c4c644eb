#include "core/fragments/mail_fragment.h"

#include <QTest>

using namespace Tagomat;

class TestMailFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void link_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const MailFields defaults;
        // The sample address uses a domain reserved for examples, so no real person
        // receives mail from a page whose author forgot to overwrite it.
        QTest::newRow("defaults") << defaults.address << defaults.subject << defaults.text
                                  << "<A href=\"mailto:vase.adresa@example.com?subject=Z-WWW\">"
                                     "E-mail";
        QTest::newRow("typed") << "jan@example.org"
                               << "Dotaz"
                               << "Napište mi"
                               << "<A href=\"mailto:jan@example.org?subject=Dotaz\">Napište mi";
        // Nothing is escaped: the subject goes into the address as typed.
        QTest::newRow("subject with blank") << "jan@example.org"
                                            << "Z WWW"
                                            << ""
                                            << "<A href=\"mailto:jan@example.org?subject=Z WWW\">";
    }
    void link()
    {
        QFETCH(QString, address);
        QFETCH(QString, subject);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        MailFields fields;
        fields.address = address;
        fields.subject = subject;
        fields.text = text;
        const WrapFragment fragment = buildMailLink(fields);
        QCOMPARE(fragment.before, expected);
        QCOMPARE(fragment.after, QStringLiteral("</A>"));
        // The caret ends in front of the closing tag.
        QCOMPARE(fragment.caretBack, fragment.after.size());
    }
};

QTEST_GUILESS_MAIN(TestMailFragment)
#include "tst_mail_fragment.moc"
