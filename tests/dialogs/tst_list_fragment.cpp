/*
 * Checks the numbered-list builder: each row sets the list type and item count, then compares the
 * whole text and where the caret lands.
 */
#include "core/fragments/list_fragment.h"

#include <QTest>

using namespace Tagomat;

class TestListFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void list_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        const ListFields defaults;
        // The default fields give type "1" and three items. Lines end in CR LF, and each item is
        // "<li>" indented by three blanks, with no closing tag.
        QTest::newRow("defaults") << defaults.type << defaults.count
                                  << "<OL type=\"1\">\r\n   <li>\r\n   <li>\r\n   <li>\r\n</OL>";
        QTest::newRow("roman, five items")
            << "I" << 5
            << "<OL type=\"I\">\r\n   <li>\r\n   <li>\r\n   <li>\r\n   <li>\r\n   <li>\r\n</OL>";
        QTest::newRow("small letters, two items")
            << "a" << 2 << "<OL type=\"a\">\r\n   <li>\r\n   <li>\r\n</OL>";
        // The type list is editable; a typed type is written as it is.
        QTest::newRow("typed type")
            << "i" << 3 << "<OL type=\"i\">\r\n   <li>\r\n   <li>\r\n   <li>\r\n</OL>";
    }
    void list()
    {
        QFETCH(QString, type);
        QFETCH(int, count);
        QFETCH(QString, expected);
        ListFields fields;
        fields.type = type;
        fields.count = count;
        // The fragment carries the text and caretBack, a count of characters from the end of the
        // text. With "</OL>" last, that count is 5.
        const InsertFragment fragment = buildNumberedList(fields);
        QCOMPARE(fragment.text, expected);
        // The caret ends in front of "</OL>", after the last item's line break.
        QCOMPARE(fragment.text.right(fragment.caretBack), QStringLiteral("</OL>"));
    }
};

QTEST_GUILESS_MAIN(TestListFragment)
#include "tst_list_fragment.moc"
