/*
 * Checks the text-change builder: the visible text goes into the H1 content and the mouse-out
 * handler, the other text only into the mouse-over handler. Quotes are written unescaped, and the
 * caret step back is 0.
 */
#include "core/fragments/text_change_fragment.h"

#include <QTest>

using namespace Tagomat;

class TestTextChangeFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tag_data()
    {
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("expected");
        // The expected string for the defaults row is spelled out, while the inputs come from a
        // default-built `TextChangeFields`.
        const TextChangeFields defaults;
        QTest::newRow("defaults")
            << defaults.visible << defaults.over
            << "<H1 onMouseOver=\"innerHTML='Protože je zdravé!'\" "
               "onMouseOut=\"innerHTML='Proč pít mléko?'\">Proč pít mléko?</H1>";
        // The visible text is written twice, the other text once.
        QTest::newRow("typed") << "A"
                               << "B"
                               << "<H1 onMouseOver=\"innerHTML='B'\" "
                                  "onMouseOut=\"innerHTML='A'\">A</H1>";
        // Quotes are not escaped; the markup they break is the user's business.
        QTest::newRow("apostrophe") << "It's"
                                    << "x"
                                    << "<H1 onMouseOver=\"innerHTML='x'\" "
                                       "onMouseOut=\"innerHTML='It's'\">It's</H1>";
    }
    void tag()
    {
        QFETCH(QString, visible);
        QFETCH(QString, over);
        QFETCH(QString, expected);
        TextChangeFields fields;
        fields.visible = visible;
        fields.over = over;
        const InsertFragment fragment = buildTextChangeTag(fields);
        QCOMPARE(fragment.text, expected);
        // A step back of 0 leaves the caret after the whole H1 element.
        QCOMPARE(fragment.caretBack, 0);
    }
};

QTEST_GUILESS_MAIN(TestTextChangeFragment)
#include "tst_text_change_fragment.moc"
