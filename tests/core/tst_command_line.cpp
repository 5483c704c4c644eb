// The command line: files made absolute, the options, and what ends the options.
#include "core/app/command_line.h"

#include <QTest>

using namespace Tagomat;
using Action = CommandLine::Action;

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the arguments and the expected action; newInstance and files are checked only
    // for rows whose action is Run.
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("newInstance");
        QTest::addColumn<QStringList>("files");
        // Nothing: the program starts as it always has.
        QTest::newRow("no argument") << QStringList{} << int(Action::Run) << false << QStringList{};
        // Relative names are taken in the folder the program was started in.
        QTest::newRow("relative and absolute")
            << QStringList{"a.htm", "../x/b.css", "/abs/c d.php"} << int(Action::Run) << false
            << QStringList{"/work/site/a.htm", "/work/x/b.css", "/abs/c d.php"};
        // Non-ASCII letters and a blank inside one argument stay one file name, joined to
        // /work/site unchanged.
        QTest::newRow("Czech letters and blanks")
            << QStringList{"žluťoučký kůň.htm"} << int(Action::Run) << false
            << QStringList{"/work/site/žluťoučký kůň.htm"};
        // --new-instance sets newInstance without ending the options, so the file after it is
        // still taken.
        QTest::newRow("new instance with a file")
            << QStringList{"--new-instance", "a.htm"} << int(Action::Run) << true
            << QStringList{"/work/site/a.htm"};
        // After "--" a name that starts with "-" is a file.
        QTest::newRow("file after --")
            << QStringList{"--", "-x.htm", "--help"} << int(Action::Run) << false
            << QStringList{"/work/site/-x.htm", "/work/site/--help"};
        // --help after a file still gives ShowHelp, and the file list is then not checked.
        QTest::newRow("help wins")
            << QStringList{"a.htm", "--help"} << int(Action::ShowHelp) << false << QStringList{};
        QTest::newRow("version") << QStringList{"-v"} << int(Action::ShowVersion) << false
                                 << QStringList{};
        // An unknown option gives Error; it is not taken as a file name.
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << int(Action::Error) << false << QStringList{};
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(bool, newInstance);
        QFETCH(QStringList, files);
        // The start folder is passed in, so "../x/b.css" resolves to "/work/x/b.css" whatever
        // folder the test itself runs in.
        const CommandLine line = parseCommandLine(arguments, QStringLiteral("/work/site"));
        QCOMPARE(int(line.action), action);
        // Only Run carries newInstance and files, so the other actions stop after the action
        // check.
        if (line.action != Action::Run)
            return;
        QCOMPARE(line.newInstance, newInstance);
        QCOMPARE(line.files, files);
    }

    void helpAndVersionAreCzech()
    {
        // The help text must open with the Czech usage line and name the --new-instance option.
        QVERIFY(commandLineHelp().startsWith(QStringLiteral("Použití: tagomat")));
        QVERIFY(commandLineHelp().contains(QStringLiteral("--new-instance")));
        // The comparison is exact, so the version text must end in a newline.
        QCOMPARE(commandLineVersion(), QStringLiteral("Tagomat 2.6.1\n"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
