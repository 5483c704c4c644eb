// The accounts file: whole lines of five fields split at "|", the password never written.

#include "core/ftp/ftp_accounts.h"

#include <QTest>

using namespace Tagomat;

namespace {

// Builds an account from its fields in file order; the password defaults to empty, as parsed lines
// without one give.
FtpAccount account(const QString& name, const QString& server, const QString& port,
                   const QString& user, const QString& password = {})
{
    return FtpAccount{name, server, port, user, password};
}

} // namespace

// QTest columns can hold only types known to the meta-type system, so the account list is declared
// here.
Q_DECLARE_METATYPE(QList<Tagomat::FtpAccount>)

class TestFtpAccountsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<FtpAccount>>("accounts");
        QTest::addColumn<bool>("hadPasswords");

        // Empty bytes, the case of a missing file, give no accounts and leave the password flag
        // unset.
        QTest::newRow("no file") << QByteArray() << QList<FtpAccount>{} << false;
        // Empty fields stay empty strings, and the port is kept as the text "21", not as a number.
        QTest::newRow("a new account with only a name")
            << QByteArray("web||21||\r\n") << QList<FtpAccount>{account("web", "", "21", "")}
            << false;
        // A comma, a leading blank and a quote are ordinary characters of a whole line.
        QTest::newRow("comma, blank and quote kept")
            << QByteArray(" a,b|\"srv\"|21|jan, novák|\r\nc|d|2121|e|\r\n")
            << QList<FtpAccount>{account(" a,b", "\"srv\"", "21", "jan, novák"),
                                 account("c", "d", "2121", "e")}
            << false;
        // Bare LF line ends and a last line with no line end are read like CRLF lines.
        QTest::newRow("LF line ends and no final line end")
            << QByteArray("a|s|21|u|\nb|t|21|v|")
            << QList<FtpAccount>{account("a", "s", "21", "u"), account("b", "t", "21", "v")}
            << false;
        // A short line ends the reading; what came before stays.
        QTest::newRow("malformed line stops")
            << QByteArray("a|s|21|u|\r\nbroken|line\r\nc|s|21|u|\r\n")
            << QList<FtpAccount>{account("a", "s", "21", "u")} << false;
        // An older file with a password in the clear: read, and the caller is told.
        QTest::newRow("password in the clear")
            << QByteArray("a|s|21|u|tajne\r\n")
            << QList<FtpAccount>{account("a", "s", "21", "u", "tajne")} << true;
        // This row and the next expect the same account, so parse reads valid UTF-8 as it is and
        // decodes other bytes from the older code page.
        QTest::newRow("Czech names in UTF-8")
            << QString::fromUtf8("Účet|s|21|Žluťoučký kůň|\r\n").toUtf8()
            << QList<FtpAccount>{account("Účet", "s", "21", "Žluťoučký kůň")} << false;
        // An older file in the Czech code page: its bytes are no valid UTF-8.
        QTest::newRow("Czech names in windows-1250")
            << QByteArray("\xda\xe8"
                          "et|s|21|\x8elu\x9dou\xe8k\xfd k\xf9\xf2|\r\n")
            << QList<FtpAccount>{account("Účet", "s", "21", "Žluťoučký kůň")} << false;
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<FtpAccount>, accounts);
        QFETCH(bool, hadPasswords);
        // A reading carries both the accounts and whether any line still held a password.
        const FtpAccountsFile::Reading reading = FtpAccountsFile::parse(bytes);
        QCOMPARE(reading.accounts, accounts);
        QCOMPARE(reading.hadPasswords, hadPasswords);
    }

    // keptPasswords names the accounts whose passwords the keyring has not taken yet; only those
    // are written into the file.
    void format_data()
    {
        QTest::addColumn<QList<FtpAccount>>("accounts");
        QTest::addColumn<QStringList>("keptPasswords");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("none") << QList<FtpAccount>{} << QStringList() << QByteArray();
        // An account with only a name set is written with port "21", so that is the default port.
        QTest::newRow("new account") << QList<FtpAccount>{[] {
            FtpAccount a;
            a.name = QStringLiteral("web");
            return a;
        }()} << QStringList() << QByteArray("web||21||\r\n");
        // The password goes to the keyring, never into the file.
        QTest::newRow("password left out")
            << QList<FtpAccount>{account("a", "ftps://s", "21", "u", "tajne")} << QStringList()
            << QByteArray("a|ftps://s|21|u|\r\n");
        // But for one the keyring has not taken yet: it stays in the file.
        QTest::newRow("password kept until the keyring has it")
            << QList<FtpAccount>{account("a", "s", "21", "u", "tajne"),
                                 account("b", "t", "21", "v", "jine")}
            << QStringList{"b"} << QByteArray("a|s|21|u|\r\nb|t|21|v|jine\r\n");
        // Text is written as UTF-8, even for accounts read from a file in the older code page.
        QTest::newRow("Czech text as UTF-8")
            << QList<FtpAccount>{account("Účet", "s", "21", "Žluťoučký")} << QStringList()
            << QString::fromUtf8("Účet|s|21|Žluťoučký|\r\n").toUtf8();
        // The first free slot ends the file.
        QTest::newRow("free slot ends")
            << QList<FtpAccount>{account("a", "s", "21", "u"), account("", "x", "21", "y"),
                                 account("b", "t", "21", "v")}
            << QStringList() << QByteArray("a|s|21|u|\r\n");
    }
    void format()
    {
        QFETCH(QList<FtpAccount>, accounts);
        QFETCH(QStringList, keptPasswords);
        QFETCH(QByteArray, bytes);
        // format takes the kept names as a set, so the list from the row is turned into one.
        QCOMPARE(FtpAccountsFile::format(accounts,
                                         QSet<QString>(keptPasswords.begin(), keptPasswords.end())),
                 bytes);
    }

    // The names hold a blank, a non-ASCII letter and a comma, and the servers hold "://" and ":",
    // so all of these must survive formatting and parsing unchanged.
    void roundTrip()
    {
        QList<FtpAccount> accounts;
        for (int i = 0; i < 3; ++i)
            accounts << account(QStringLiteral("účet %1").arg(i),
                                QStringLiteral("sftp://h%1:22").arg(i), QStringLiteral("21"),
                                QStringLiteral("u,%1").arg(i));
        // format is called here with no set of kept names, and the accounts have no password, so
        // nothing is dropped.
        QCOMPARE(FtpAccountsFile::parse(FtpAccountsFile::format(accounts)).accounts, accounts);
    }

    void atMostMaxWritten()
    {
        // The list holds MaxWritten + 5 equal accounts; format writes no more than MaxWritten
        // lines, so exactly MaxWritten come back.
        QList<FtpAccount> accounts(FtpAccountsFile::MaxWritten + 5, account("a", "s", "21", "u"));
        QCOMPARE(FtpAccountsFile::parse(FtpAccountsFile::format(accounts)).accounts.size(),
                 FtpAccountsFile::MaxWritten);
    }

    // "|" splits the fields and CR or LF ends a line, so a field holding any of them cannot be
    // stored; a comma can be.
    void fitsField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("plain") << QStringLiteral("ftp.example.cz") << true;
        QTest::newRow("comma") << QStringLiteral("a,b") << true;
        QTest::newRow("bar") << QStringLiteral("a|b") << false;
        QTest::newRow("line break") << QStringLiteral("a\nb") << false;
        QTest::newRow("carriage return") << QStringLiteral("a\rb") << false;
    }
    void fitsField()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QCOMPARE(FtpAccountsFile::fitsField(text), fits);
    }
};

QTEST_GUILESS_MAIN(TestFtpAccountsFile)
#include "tst_ftp_accounts_file.moc"
