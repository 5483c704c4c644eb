// The rules of the CSS editor: selector line, declarations, finished rule, style sheet,
// comment and the preview page.

#include "core/css/css_rules.h"

#include <QTest>

using namespace Tagomat;

class TestCssRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selector_data()
    {
        QTest::addColumn<bool>("forTag");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("forClass");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("line");
        QTest::newRow("defaults") << false << "A" << true << "styl1"
                                  << ".styl1  {";
        QTest::newRow("tag and class") << true << "TD" << true << "x"
                                       << "TD.x  {";
        QTest::newRow("tag alone") << true << "A:hover" << false << "x"
                                   << "A:hover  {";
        QTest::newRow("neither") << false << "TD" << false << "x"
                                 << "  {";
        QTest::newRow("empty class") << false << "TD" << true << ""
                                     << ".  {";
    }
    void selector()
    {
        QFETCH(bool, forTag);
        QFETCH(QString, tag);
        QFETCH(bool, forClass);
        QFETCH(QString, className);
        QFETCH(QString, line);
        QCOMPARE(selectorLine(forTag, tag, forClass, className), line);
    }

    // Each choice appends a line; the first follows "{" on its line, "}" the last ";".
    void declarations()
    {
        QString d = withDeclaration(QString(), QStringLiteral("font-size"), QStringLiteral("10px"));
        QCOMPARE(d, QStringLiteral("      font-size: 10px;"));
        d = withDeclaration(d, QStringLiteral("color"), QStringLiteral("#FF0000"));
        QCOMPARE(ruleText(selectorLine(false, {}, true, QStringLiteral("styl1")), d),
                 QStringLiteral(".styl1  {      font-size: 10px;\r\n      color: #FF0000;}"));
        // Choosing the same list again appends again: nothing is replaced.
        QString w;
        for (const char* v : {"bold", "normal", "bold"})
            w = withDeclaration(w, QStringLiteral("font-weight"), QLatin1String(v));
        QCOMPARE(w, QStringLiteral("      font-weight: bold;\r\n      font-weight: normal;\r\n"
                                   "      font-weight: bold;"));
    }

    void border_data()
    {
        QTest::addColumn<bool>("withStyle");
        QTest::addColumn<QString>("declaration");
        QTest::newRow("without style") << false << "      border-top: #C0C0C0 1px ;";
        QTest::newRow("with style") << true << "      border-top: #C0C0C0 1px dotted;";
    }
    void border()
    {
        QFETCH(bool, withStyle);
        QFETCH(QString, declaration);
        QCOMPARE(withDeclaration(QString(), QStringLiteral("border-top"),
                                 borderValue(QStringLiteral("#C0C0C0"), QStringLiteral("1px"),
                                             withStyle, QStringLiteral("dotted"))),
                 declaration);
    }

    // The first rule of an empty sheet has no line break before it; every later one has.
    void sheet()
    {
        QString s = withRule(QString(), QStringLiteral(".a  {}"));
        QCOMPARE(s, QStringLiteral(".a  {}"));
        s = withRule(s, QStringLiteral(".b  {}"));
        QCOMPARE(s, QStringLiteral(".a  {}\r\n.b  {}"));
        QCOMPARE(commentText(QStringLiteral("Ponámka - komentář")),
                 QStringLiteral("/* Ponámka - komentář */"));
    }

    void previewPage_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("empty") << QString();
        QTest::newRow("rules") << ".a  {      color: #FF0000;}\r\nTD  {}";
    }
    void previewPage()
    {
        QFETCH(QString, sheet);
        const QString expected =
            "<style>" + sheet +
            "</style><table align=\" center\"border=1 width=100 cellspacing=1 cellpadding=1>\r\n"
            "<tr><td>Abc123</td><td>Abc123</td></tr><tr><td>Abc123</td><td>Abc123</td></tr>"
            "</table><br><a href=\"\">Toto je odkaz</a><br>Toto je běžný text.";
        QCOMPARE(previewPageText(sheet), expected);
        // Written as 8-bit text: "ě" is one byte of windows-1250.
        const QByteArray bytes = previewPageBytes(sheet);
        QCOMPARE(bytes.size(), expected.size());
        QVERIFY(bytes.endsWith(QByteArray("b\xEC\x9En\xFD text.")));
    }

    // A character windows-1250 has not is kept: the page is written as UTF-8 then.
    void previewPageKeepsEveryCharacter()
    {
        const QString sheet = QStringLiteral(".a:after {content: \"→\"}");
        const QByteArray bytes = previewPageBytes(sheet);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QString::fromUtf8(bytes.mid(3)), previewPageText(sheet));
    }

    void lists()
    {
        QCOMPARE(CssEditorLists::fontFamilies().last(),
                 QStringLiteral(" Verdana, Arial CE, Helvetica CE, Arial, Helvetica, sans-serif"));
        QCOMPARE(CssEditorLists::elements().size(), 17);
        QCOMPARE(CssEditorLists::elements().first(), QStringLiteral("A"));
        QCOMPARE(CssEditorLists::borderStyles().last(), QStringLiteral("solid"));
    }
};

QTEST_APPLESS_MAIN(TestCssRules)
#include "tst_css_rules.moc"
