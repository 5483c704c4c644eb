/*
 * Checks the link builders, each of which reads its own part of one shared HrefFields value. The
 * local Frame enum tells which builder a data row targets, and link() dispatches on it. Every
 * result must open with the expected A tag, close with </A> and leave the caret in front of the
 * closing tag.
 */
#include "core/fragments/href_fragment.h"

#include <QTest>

using namespace Tagomat;

// Registration lets HrefFields travel through a data column and QFETCH.
Q_DECLARE_METATYPE(Tagomat::HrefFields)

namespace {

// Stored in the int frame column, since rows carry the kind as a plain number.
enum Frame
{
    FileFrame,
    AnchorLinkFrame,
    AnchorFrame,
};

// Default fields changed only by the lambda, so a row shows exactly which inputs it sets.
template <typename Change> HrefFields with(Change change)
{
    HrefFields fields;
    change(fields);
    return fields;
}

} // namespace

class TestHrefFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void link_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<HrefFields>("fields");
        QTest::addColumn<QString>("expected");

        // Even an empty path is written in quotes, as href="".
        QTest::newRow("file, defaults") << int(FileFrame) << HrefFields{} << "<A href=\"\">";
        QTest::newRow("file") << int(FileFrame)
                              << with([](HrefFields& f) { f.path = "../web/strana2.htm"; })
                              << "<A href=\"../web/strana2.htm\">";
        QTest::newRow("file with anchor") << int(FileFrame) << with([](HrefFields& f) {
            f.path = "strana2.htm";
            f.withAnchor = true;
            f.fileAnchor = "konec";
        }) << "<A href=\"strana2.htm#konec\">";
        // A name left in the field counts only while "#" is ticked.
        QTest::newRow("anchor name without #") << int(FileFrame) << with([](HrefFields& f) {
            f.path = "strana2.htm";
            f.fileAnchor = "konec";
        }) << "<A href=\"strana2.htm\">";
        // Ticking # with no name still appends a bare #.
        QTest::newRow("# with empty name") << int(FileFrame) << with([](HrefFields& f) {
            f.path = "strana2.htm";
            f.withAnchor = true;
        }) << "<A href=\"strana2.htm#\">";
        // Each frame writes from its own field only.
        QTest::newRow("link to anchor") << int(AnchorLinkFrame) << with([](HrefFields& f) {
            f.path = "jina.htm";
            f.anchorLink = "nahoru";
            f.anchorName = "dole";
        }) << "<A href=\"#nahoru\">";
        QTest::newRow("anchor") << int(AnchorFrame) << with([](HrefFields& f) {
            f.anchorLink = "nahoru";
            f.anchorName = "dole";
        }) << "<A name=\"dole\">";
    }
    void link()
    {
        QFETCH(int, frame);
        QFETCH(HrefFields, fields);
        QFETCH(QString, expected);
        // FileFrame and AnchorLinkFrame pick their own builders; any other value, here only
        // AnchorFrame, goes to buildAnchor.
        const WrapFragment fragment = frame == FileFrame         ? buildFileLink(fields)
                                      : frame == AnchorLinkFrame ? buildAnchorLink(fields)
                                                                 : buildAnchor(fields);
        QCOMPARE(fragment.before, expected);
        // All builders share this closing part, so only the opening tag differs between them.
        QCOMPARE(fragment.after, QStringLiteral("</A>"));
        // The caret ends in front of the closing tag.
        QCOMPARE(fragment.caretBack, fragment.after.size());
    }
};

// No widgets are built, so the GUI-less test main is enough.
QTEST_GUILESS_MAIN(TestHrefFragment)
#include "tst_href_fragment.moc"
