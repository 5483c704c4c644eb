#include "core/fragments/body_fragment.h"

#include <QTest>

using namespace Tagomat;

Q_DECLARE_METATYPE(Tagomat::BodyFields)

namespace {

template <typename Change> BodyFields with(Change change)
{
    BodyFields fields;
    change(fields);
    return fields;
}

const QString Colours =
    QStringLiteral(" text=\"Black\" link=\"Blue\" vlink=\"Purple\" alink=\"Red\"");
const QString End = QStringLiteral(" >\r\n\r\n");

} // namespace

class TestBodyFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tag_data()
    {
        QTest::addColumn<BodyFields>("fields");
        QTest::addColumn<QString>("expected");

        QTest::newRow("defaults") << BodyFields{} << "<BODY bgcolor=\"white\"" + Colours + End;
        QTest::newRow("swatch colours")
            << with([](BodyFields& f) {
                   f.background = "silver";
                   f.text = "red";
                   f.link = "lime";
                   f.visited = "aqua";
               })
            << QStringLiteral("<BODY bgcolor=\"silver\" text=\"red\" link=\"lime\" vlink=\"aqua\" "
                              "alink=\"Red\" >\r\n\r\n");
        QTest::newRow("left margin")
            << with([](BodyFields& f) { f.noLeftMargin = true; })
            << "<BODY bgcolor=\"white\"" + Colours + " leftmargin=\"0\"" + End;
        QTest::newRow("top margin")
            << with([](BodyFields& f) { f.noTopMargin = true; })
            << "<BODY bgcolor=\"white\"" + Colours + " topmargin=\"0\"" + End;
        QTest::newRow("both margins, left first") << with([](BodyFields& f) {
            f.noLeftMargin = true;
            f.noTopMargin = true;
        }) << "<BODY bgcolor=\"white\"" + Colours + " leftmargin=\"0\" topmargin=\"0\"" + End;
        // The fixed part belongs to the picture variant only.
        QTest::newRow("fixed without picture")
            << with([](BodyFields& f) { f.fixedBackground = true; })
            << "<BODY bgcolor=\"white\"" + Colours + End;
        // Ticking the picture box without choosing a file writes an empty background.
        QTest::newRow("picture without file") << with([](BodyFields& f) { f.picture = true; })
                                              << "<body background=\"\"" + Colours + End;
        // The picture variant writes no background colour, whatever the row says.
        QTest::newRow("picture drops colour") << with([](BodyFields& f) {
            f.picture = true;
            f.background = "silver";
            f.picturePath = "obr/tapeta.gif";
        }) << "<body background=\"obr/tapeta.gif\"" + Colours + End;
        QTest::newRow("picture fixed with margins")
            << with([](BodyFields& f) {
                   f.picture = true;
                   f.picturePath = "../obr/tapeta.gif";
                   f.fixedBackground = true;
                   f.noLeftMargin = true;
                   f.noTopMargin = true;
               })
            << "<body background=\"../obr/tapeta.gif\" bgproperties=\"fixed\"" + Colours +
                   " leftmargin=\"0\" topmargin=\"0\"" + End;
    }
    void tag()
    {
        QFETCH(BodyFields, fields);
        QFETCH(QString, expected);
        const WrapFragment fragment = buildBodyTag(fields);
        QCOMPARE(fragment.before, expected);
        QCOMPARE(fragment.after, QStringLiteral("</BODY>"));
        // The caret ends in front of the closing tag.
        QCOMPARE(fragment.caretBack, fragment.after.size());
    }

    // The page as it reads after the dialog's tag took the place of its BODY start tag;
    // an empty result: the page holds none, and the tag is put round the selection.
    void replacedStartTag_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");
        const QString tag = "<BODY bgcolor=\"white\"" + Colours + " >";

        QTest::newRow("skeleton") << "<HTML><HEAD></HEAD>\r\n<BODY>\r\n\r\n</BODY></HTML>"
                                  << "<HTML><HEAD></HEAD>\r\n" + tag + "\r\n\r\n</BODY></HTML>";
        QTest::newRow("lower case with attributes")
            << "<body bgcolor=red>Text</body>" << tag + "Text</body>";
        QTest::newRow("quoted >") << "<Body onload=\"a>b\" x='>'>T" << tag + "T";
        QTest::newRow("first of two") << "<BODY>a<BODY>b" << tag + "a<BODY>b";
        QTest::newRow("in a comment") << "<!-- <BODY> --><body>x"
                                      << "<!-- <BODY> -->" + tag + "x";
        QTest::newRow("other tag") << "<BODYX><TBODY>x" << QString();
        QTest::newRow("end tag only") << "x</BODY>" << QString();
        QTest::newRow("not closed") << "<BODY bgcolor=red" << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void replacedStartTag()
    {
        QFETCH(QString, page);
        QFETCH(QString, expected);
        const std::optional<BodyTagReplacement> r =
            replaceBodyStartTag(page, buildBodyTag(BodyFields{}));
        QCOMPARE(r.has_value(), !expected.isEmpty());
        if (r)
            QCOMPARE(QString(page).replace(r->start, r->length, r->tag), expected);
    }

    void loadFailedMessage()
    {
        QCOMPARE(pictureLoadFailedMessage(QStringLiteral("/home/u/obr/a.gif")),
                 QStringLiteral("Obrázek: /home/u/obr/a.gif nelze zavést!"));
    }
};

QTEST_GUILESS_MAIN(TestBodyFragment)
#include "tst_body_fragment.moc"
