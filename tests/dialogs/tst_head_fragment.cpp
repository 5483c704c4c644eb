/*
 * Checks that buildHeadBlock turns a HeadFields value into the fixed document head. block() builds
 * the expected text line by line. with() derives field sets that differ from the defaults only in
 * what its lambda changes. The single data-driven slot compares the result's before, after and
 * caretBack parts exactly.
 */
#include "core/fragments/head_fragment.h"

#include <QStringList>
#include <QTest>

using namespace Tagomat;

// Registers HeadFields with the meta-type system; addColumn<HeadFields> and QFETCH need this to
// store the struct in a data row.
Q_DECLARE_METATYPE(Tagomat::HeadFields)

namespace {

// Starts from a default-constructed HeadFields and applies the lambda to it, so each row names
// only the fields it tests.
template <typename Change> HeadFields with(Change change)
{
    HeadFields fields;
    change(fields);
    return fields;
}

// The eleven lines of the block, each ended by CR LF.
QString block(const QString& charset, const QString& keywords, const QString& author,
              const QString& title, const QString& css, const QString& base)
{
    // The list's order is the order of the written lines. base fills the ninth entry verbatim, and
    // the empty last entry makes the text end with a blank line after </HEAD>, that is
    // "</HEAD>\r\n\r\n".
    const QStringList lines = {
        "<HTML>",
        "<HEAD>",
        "<meta http-equiv=\"Content-Type\"content=\"text/html; charset=" + charset + "\">",
        "<meta name=\"Generator\" content=\"Tagomat\">",
        "<meta name=\"Keywords\" content=\"" + keywords + "\">",
        "<meta name=\"Author\" content=\"" + author + "\">",
        "<title>" + title + "</title>",
        "<link rel=\"StyleSheet\" href=\"" + css + "\" type=\"text/css\">",
        base,
        "</HEAD>",
        "",
    };
    return lines.join("\r\n") + "\r\n";
}

} // namespace

class TestHeadFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headBlock_data()
    {
        // The defaults row shows windows-1250 as the charset written when none is chosen.
        QTest::addColumn<HeadFields>("fields");
        QTest::addColumn<QString>("expected");

        // Every line is written with its field empty; the ninth line stays empty.
        QTest::newRow("defaults") << HeadFields{} << block("windows-1250", "", "", "", "", "");
        // The list's entries keep their leading blank in the written charset.
        QTest::newRow("iso entry from the list") << with([](HeadFields& f) {
            // Reading the entry from HeadTexts::CharsetEntries instead of spelling it out keeps
            // the row in step with that list.
            f.charset = QString::fromUtf8(HeadTexts::CharsetEntries[1]);
        }) << block(" iso-8859-2", "", "", "", "", "");
        QTest::newRow("every field") << with([](HeadFields& f) {
            f.title = "Moje stránka";
            f.keywords = "html, editor";
            f.author = "Jan Novák";
            f.css = "../styly/hlavni.css";
        })
                                     << block("windows-1250", "html, editor", "Jan Novák",
                                              "Moje stránka", "../styly/hlavni.css", "");
        // newWindow is the only field that fills the ninth line, with a base target of _blank.
        QTest::newRow("links in new window")
            << with([](HeadFields& f) { f.newWindow = true; })
            << block("windows-1250", "", "", "", "", "<base target=\"_blank\">");
    }
    void headBlock()
    {
        QFETCH(HeadFields, fields);
        QFETCH(QString, expected);
        // The whole head goes into before; after holds only the closing HTML tag.
        const WrapFragment fragment = buildHeadBlock(fields);
        QCOMPARE(fragment.before, expected);
        QCOMPARE(fragment.after, QStringLiteral("</HTML>"));
        // The caret ends in front of the closing tag.
        QCOMPARE(fragment.caretBack, fragment.after.size());
    }
};

// No widgets are built, so the GUI-less test main is enough.
QTEST_GUILESS_MAIN(TestHeadFragment)
#include "tst_head_fragment.moc"
