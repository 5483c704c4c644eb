#include "core/fragments/div_fragment.h"

#include <QTest>

using namespace Tagomat;

class TestDivFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tag_data()
    {
        QTest::addColumn<QString>("alignment");
        QTest::addColumn<QString>("expected");
        QTest::newRow("defaults") << DivFields{}.alignment << "<div align=\"left\">";
        QTest::newRow("center") << "center"
                                << "<div align=\"center\">";
        // The list is editable; a typed value is written as it is.
        QTest::newRow("typed") << "justify"
                               << "<div align=\"justify\">";
    }
    void tag()
    {
        QFETCH(QString, alignment);
        QFETCH(QString, expected);
        DivFields fields;
        fields.alignment = alignment;
        const WrapFragment fragment = buildDivTag(fields);
        QCOMPARE(fragment.before, expected);
        QCOMPARE(fragment.after, QStringLiteral("</div>"));
        // The caret ends in front of the closing tag.
        QCOMPARE(fragment.caretBack, fragment.after.size());
    }
};

QTEST_GUILESS_MAIN(TestDivFragment)
#include "tst_div_fragment.moc"
