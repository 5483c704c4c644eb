#include "../support/shown_text.h"
#include "../support/special_files.h"
#include "../support/test_files.h"
#include "core/files/bounded_read.h"
#include "core/fragments/body_fragment.h"
#include "core/fragments/list_fragment.h"
#include "core/settings/program_folder.h"
#include "platform/error_window.h"
#include "platform/help_window.h"
#include "platform/messages.h"
#include "shell/help_viewer.h"
#include "shell/splash_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using namespace Tagomat;

class TestMessageWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void errorWindowShowsItsMessage()
    {
        // The real window, closed by its "Ok" button from a queued call.
        QString caption, label, message;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<ErrorWindow*>(QApplication::activeModalWidget());
            QVERIFY(w);
            caption = w->windowTitle();
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->text() == QLatin1String("Chyba :"))
                    label = l->text();
            message = w->message();
            const auto buttons = w->findChildren<QPushButton*>();
            QCOMPARE(buttons.size(), 1);
            QCOMPARE(buttons.first()->text(), QStringLiteral("Ok"));
            buttons.first()->click();
        });
        Messages::error(nullptr, QStringLiteral("FVIS_06"));
        QCOMPARE(caption, QStringLiteral("Chyba"));
        QCOMPARE(label, QStringLiteral("Chyba :"));
        QCOMPARE(message, QStringLiteral("FVIS_06"));
    }

    // Each showing starts from the bare prefix, so captions never pile up.
    void helpWindowCaption()
    {
        for (int i = 0; i < 2; ++i) {
            QString caption, text;
            QTimer::singleShot(0, [&] {
                auto* w = qobject_cast<HelpWindow*>(QApplication::activeModalWidget());
                QVERIFY(w);
                caption = w->windowTitle();
                text = w->text();
                w->findChild<QPushButton*>()->click();
            });
            Messages::help(nullptr, QStringLiteral("Body"), QStringLiteral("Text nápovědy"));
            QCOMPARE(caption, QStringLiteral("Nápověda - Body"));
            QCOMPARE(text, QStringLiteral("Text nápovědy"));
        }
    }

    // A help text that names a tag shows it as written.
    void helpTextShowsAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("list dialog") << QString::fromUtf8(ListTexts::HelpText);
        QTest::newRow("body dialog") << QString::fromUtf8(BodyTexts::HelpText);
        QTest::newRow("plain") << QStringLiteral("Text nápovědy");
    }
    void helpTextShowsAsWritten()
    {
        QFETCH(QString, text);
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<HelpWindow*>(QApplication::activeModalWidget());
            QVERIFY(w);
            shown = shownText(w->findChild<QLabel*>(QStringLiteral("Label1")));
            w->findChild<QPushButton*>()->click();
        });
        Messages::help(nullptr, QStringLiteral("Odrážky"), text);
        QCOMPARE(shown, text);
    }

    void aboutWindowWaitsForOk()
    {
        SplashWindow about(true);
        QTimer::singleShot(0, [&] {
            auto* ok = about.findChild<QPushButton*>();
            QVERIFY(ok);
            QCOMPARE(ok->text(), QStringLiteral("&Ok"));
            ok->click();
        });
        QCOMPARE(about.exec(), int(QDialog::Accepted));
    }

    // The texts the splash picture shows beside the name: the version and the build.
    void splashVersionTexts()
    {
        QCOMPARE(SplashWindow::VersionText, QStringLiteral(" 2.6.1 cz"));
        QCOMPARE(SplashWindow::BuildText, QStringLiteral("06.0018"));
    }

    void storedSplashPictureIsTheSplashsOwnDrawing()
    {
        // The build stores renderPicture's image; without it the splash draws itself.
        // Both must give the same picture, pixel for pixel, text included.
        SplashWindow splash(false);
        const QImage drawn = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage stored = SplashWindow::renderPicture(1.0);
        QCOMPARE(stored.size(), QSize(SplashWindow::Width, SplashWindow::Height));
        QCOMPARE(drawn, stored);
        QCOMPARE(SplashWindow::renderPicture(2.0).size(),
                 QSize(2 * SplashWindow::Width, 2 * SplashWindow::Height));
    }

    void splashClosesItself()
    {
        // Counted from the show, never ending early (a coarse timer ends up to 100 ms
        // early); the time before the show (the main window being built) is not counted.
        SplashWindow splash(false);
        QTest::qWait(300);
        QElapsedTimer clock;
        qint64 shownFor = -1;
        connect(&splash, &SplashWindow::finished, [&] { shownFor = clock.elapsed(); });
        clock.start();
        splash.show();
        QTRY_VERIFY_WITH_TIMEOUT(shownFor >= 0, 4000);
        QVERIFY2(shownFor >= SplashWindow::ShowMilliseconds, qPrintable(QString::number(shownFor)));
        QVERIFY2(shownFor < SplashWindow::ShowMilliseconds + 500,
                 qPrintable(QString::number(shownFor)));
        QVERIFY(!splash.isVisible());
    }

    void helpOpensOurPages()
    {
        ProgramFolder::seed(ProgramFolder::shippedDataPath(), ProgramFolder::path());
        HelpViewer viewer;
        QVERIFY(viewer.openStartPage());
        QVERIFY(viewer.browser()->toPlainText().contains(QStringLiteral("Tagomat")));
    }

    // A help page that is endless, blocks or is huge is refused with a line instead of
    // freezing the help window; a normal page beside it still opens.
    void helpRefusesPagesItCannotShow_data()
    {
        QTest::addColumn<int>("special"); // a kind of SpecialFiles, or -1 for a regular file
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("shown");
        QTest::newRow("link to /dev/zero")
            << int(SpecialFiles::LinkToDevZero) << QByteArray() << false;
        QTest::newRow("fifo") << int(SpecialFiles::Fifo) << QByteArray() << false;
        QTest::newRow("too large")
            << -1 << "<p>Obsah</p>" + QByteArray(MaxHelpPageBytes, ' ') << false;
        QTest::newRow("normal page") << -1 << QByteArray("<p>Obsah</p>") << true;
    }
    void helpRefusesPagesItCannotShow()
    {
        QFETCH(int, special);
        QFETCH(QByteArray, content);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        const QString page = dir.filePath("page.html");
        if (special < 0)
            TestFiles::write(page, content);
        else if (!SpecialFiles::make(SpecialFiles::Kind(special), page))
            QSKIP("the system cannot make this kind of file here");
        HelpViewer viewer;
        viewer.browser()->setSource(QUrl::fromLocalFile(page));
        const QString text = viewer.browser()->toPlainText();
        QCOMPARE(text.contains(QStringLiteral("Obsah")), shown);
        QCOMPARE(text.contains(QStringLiteral("Stránku nápovědy nelze zobrazit")), !shown);
    }
};

QTEST_MAIN(TestMessageWindows)
#include "tst_message_windows.moc"
