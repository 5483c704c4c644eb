// The account window and the shared account table against a real keyring
// (gnome-keyring-daemon in a D-Bus session of the test's own, see CMakeLists.txt): the
// accounts file keeps five fields a line and never a password.

#include "../support/message_log.h"
#include "core/ftp/ftp_accounts.h"
#include "ftp/accounts_window.h"
#include "ftp/ftp_account_table.h"
#include "platform/password_store.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <qt6keychain/keychain.h>

using namespace Tagomat;

namespace {

QByteArray fileBytes()
{
    QFile f(FtpAccountsFile::path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeAccounts(const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(FtpAccountsFile::path()).absolutePath());
    QFile f(FtpAccountsFile::path());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The keyring's entry, read past the program's store.
QString keyringPassword(const QString& account)
{
    QKeychain::ReadPasswordJob job(PasswordStore::service());
    job.setAutoDelete(false);
    job.setKey(account);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError ? job.textData() : QStringLiteral("<none>");
}

// Answers the input box of "&Nový účet" once it shows.
void answerNameWith(const QString& name)
{
    QTimer::singleShot(0, [name] {
        auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(input);
        QCOMPARE(input->windowTitle(), QStringLiteral("Nový účet"));
        QCOMPARE(input->labelText(), QStringLiteral("Prosím vložte jméno účtu"));
        input->setTextValue(name);
        input->accept();
    });
}

} // namespace

class TestFtpAccounts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_log.install();
    }
    void init()
    {
        // Without a keyring only the test made for it runs.
        if (qEnvironmentVariableIsSet("TAGOMAT_TEST_NO_KEYRING") &&
            !QLatin1String(QTest::currentTestFunction())
                 .startsWith(QLatin1String("withoutKeyring")))
            QSKIP("no keyring in this run");
        QFile::remove(FtpAccountsFile::path());
        PasswordStore::instance().forgetForTests();
        m_log.clear();
    }

    // "&Nový účet" and "&Ok" make the file, for its owner alone; the new account is the
    // name, "|", "|", "21", "|", "|".
    void newAccountLine()
    {
        AccountsWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Nastavení účtů"));
        QCOMPARE(window.accountList()->count(), 0);
        answerNameWith(QStringLiteral("web"));
        button(window, "Command1")->click();
        QCOMPARE(window.accountList()->currentText(), QStringLiteral("web"));
        QVERIFY(field(window, "txtURL")->hasFocus() || !window.isVisible());
        button(window, "cmdClose")->click();
        QCOMPARE(fileBytes(), QByteArray("web||21||\r\n"));
        const QFile::Permissions permissions = QFile::permissions(FtpAccountsFile::path());
        QVERIFY(permissions.testFlags(QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(!(permissions &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
    }

    // Edits go into the table at once; "&Ok" writes the file without the password, which
    // goes to the keyring; reopened, the window shows it again.
    void passwordGoesToTheKeyring()
    {
        writeAccounts("web|stary|21|jan|\r\n");
        {
            AccountsWindow window;
            choose(window, 0);
            edit(window, "txtURL", QStringLiteral("sftp://server.cz"));
            edit(window, "txtName", QStringLiteral("jana"));
            edit(window, "txtPass", QStringLiteral("tajné|heslo"));
            button(window, "cmdClose")->click();
        }
        QCOMPARE(fileBytes(), QByteArray("web|sftp://server.cz|21|jana|\r\n"));
        QTRY_COMPARE(keyringPassword(QStringLiteral("web")), QStringLiteral("tajné|heslo"));
        PasswordStore::instance().forgetForTests();
        AccountsWindow again;
        choose(again, 0);
        QTRY_COMPARE(field(again, "txtPass")->text(), QStringLiteral("tajné|heslo"));
    }

    // An older file with a password in the clear: the password moves to the keyring and
    // the file is written again without it.
    void passwordInTheFileMoves()
    {
        writeAccounts("a|s|21|u|v-souboru\r\nb|t|21|v|\r\n");
        AccountsWindow window;
        QTRY_COMPARE(fileBytes(), QByteArray("a|s|21|u|\r\nb|t|21|v|\r\n"));
        QCOMPARE(keyringPassword(QStringLiteral("a")), QStringLiteral("v-souboru"));
        QVERIFY(m_log.texts().isEmpty());
    }

    // "&Zavřít" writes nothing; the edits stay in the table until the file is read again.
    void closeWritesNothing()
    {
        writeAccounts("web|s|21|u|\r\n");
        {
            AccountsWindow window;
            choose(window, 0);
            edit(window, "txtURL", QStringLiteral("jiny"));
            QCOMPARE(FtpAccountTable::shared().account(0).server, QStringLiteral("jiny"));
            button(window, "Command2")->click();
        }
        QCOMPARE(fileBytes(), QByteArray("web|s|21|u|\r\n"));
        AccountsWindow again;
        choose(again, 0);
        QCOMPARE(field(again, "txtURL")->text(), QStringLiteral("s"));
    }

    // Typing while no account is chosen changes nothing.
    void editWithoutAccount()
    {
        writeAccounts("web|s|21|u|\r\n");
        AccountsWindow window;
        QCOMPARE(window.accountList()->currentIndex(), -1);
        edit(window, "txtURL", QStringLiteral("jiny"));
        button(window, "cmdClose")->click();
        QCOMPARE(fileBytes(), QByteArray("web|s|21|u|\r\n"));
    }

    // Deleting the middle of three keeps the others in order and chooses the first;
    // deleting down to one leaves the boxes empty and nothing chosen.
    void deleteAccounts()
    {
        writeAccounts("a|sa|21|ua|\r\nb|sb|21|ub|\r\nc|sc|21|uc|\r\n");
        AccountsWindow window;
        choose(window, 1);
        button(window, "cmdDelete")->click();
        QCOMPARE(fileBytes(), QByteArray("a|sa|21|ua|\r\nc|sc|21|uc|\r\n"));
        QCOMPARE(window.accountList()->currentIndex(), 0);
        QCOMPARE(field(window, "txtURL")->text(), QStringLiteral("sa"));
        button(window, "cmdDelete")->click();
        QCOMPARE(fileBytes(), QByteArray("c|sc|21|uc|\r\n"));
        QCOMPARE(window.accountList()->currentIndex(), -1);
        QVERIFY(field(window, "txtURL")->text().isEmpty());
        QVERIFY(field(window, "txtName")->text().isEmpty());
    }

    // Enter is "&Ok" (writes and closes), Escape is "&Zavřít" (writes nothing).
    void enterAndEscape()
    {
        writeAccounts("web|s|21|u|\r\n");
        {
            AccountsWindow window;
            window.show();
            choose(window, 0);
            edit(window, "txtURL", QStringLiteral("esc"));
            QTest::keyClick(field(window, "txtURL"), Qt::Key_Escape);
            QVERIFY(!window.isVisible());
            QCOMPARE(fileBytes(), QByteArray("web|s|21|u|\r\n"));
        }
        AccountsWindow window;
        window.show();
        choose(window, 0);
        edit(window, "txtURL", QStringLiteral("enter"));
        QSignalSpy saved(&window, &AccountsWindow::accountsSaved);
        QTest::keyClick(field(window, "txtURL"), Qt::Key_Return);
        QCOMPARE(saved.count(), 1);
        QVERIFY(!window.isVisible());
        QCOMPARE(fileBytes(), QByteArray("web|enter|21|u|\r\n"));
    }

    // Without a keyring (run by its own CTest entry with no D-Bus session) the user is told
    // once and the password is kept for this run only.
    void withoutKeyring()
    {
        if (!qEnvironmentVariableIsSet("TAGOMAT_TEST_NO_KEYRING"))
            QSKIP("the keyring runs");
        writeAccounts("web|s|21|u|\r\n");
        AccountsWindow window;
        choose(window, 0);
        edit(window, "txtPass", QStringLiteral("jen-ted"));
        button(window, "cmdClose")->click();
        QTRY_VERIFY(PasswordStore::instance().sessionOnly());
        QCOMPARE(fileBytes(), QByteArray("web|s|21|u|\r\n"));
        AccountsWindow again;
        choose(again, 0);
        QTRY_COMPARE(field(again, "txtPass")->text(), QStringLiteral("jen-ted"));
        QCOMPARE(m_log.texts(Messages::Kind::Notice).size(), 1);
        QVERIFY(m_log.texts().first().contains(QStringLiteral("do svého ukončení")));
    }

    // Without a keyring an older file's password cannot move: the file keeps it, also
    // through "&Ok", and it serves this run.
    void withoutKeyringPasswordStaysInTheFile()
    {
        if (!qEnvironmentVariableIsSet("TAGOMAT_TEST_NO_KEYRING"))
            QSKIP("the keyring runs");
        const QByteArray old("a|s|21|u|v-souboru\r\nb|t|21|v|\r\n");
        writeAccounts(old);
        AccountsWindow window;
        QTRY_VERIFY(PasswordStore::instance().sessionOnly());
        QCOMPARE(fileBytes(), old);
        choose(window, 0);
        QTRY_COMPARE(field(window, "txtPass")->text(), QStringLiteral("v-souboru"));
        edit(window, "txtURL", QStringLiteral("jiny"));
        button(window, "cmdClose")->click();
        QCOMPARE(fileBytes(), QByteArray("a|jiny|21|u|v-souboru\r\nb|t|21|v|\r\n"));
    }

private:
    static QPushButton* button(QWidget& window, const char* name)
    {
        auto* b = window.findChild<QPushButton*>(QLatin1String(name));
        return b;
    }
    static QLineEdit* field(QWidget& window, const char* name)
    {
        return window.findChild<QLineEdit*>(QLatin1String(name));
    }
    static void choose(AccountsWindow& window, int position)
    {
        window.accountList()->setCurrentIndex(position);
        Q_EMIT window.accountList()->activated(position);
    }
    // Types a new text into a box as the user would.
    static void edit(QWidget& window, const char* name, const QString& text)
    {
        QLineEdit* box = field(window, name);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        box->insert(text); // as typed: textEdited, also for letters QTest cannot type
    }

    MessageLog m_log;
};

QTEST_MAIN(TestFtpAccounts)
#include "tst_ftp_accounts.moc"
