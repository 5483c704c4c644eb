// The image dialog, the image information window and the rollover dialog, opened as the
// program opens them in a real main window and driven through their controls.

#include "../support/main_window_fixture.h"
#include "core/fragments/image_dialog_texts.h"
#include "core/settings/settings_store.h"
#include "core/tags/tag_commands.h"
#include "dialog_driver.h"
#include "dialogs/image_dialog.h"
#include "editor/document_window.h"
#include "host/tag_windows.h"
#include "image_fixtures.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/source_editor.h"
#include "shell/main_window.h"
#include "shell/window_registrations.h"
#include "widgets/image_preview_window.h"
#include "widgets/tag_dialog.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Tagomat;
using DialogDriver::driveModal;
using DialogDriver::typeInto;

namespace {

// Finds a descendant by object name, searching recursively; the result is null when no widget of
// type T has that name.
template <typename T> T* child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QLatin1String(name));
}

// Clicks the named button with the left mouse button. If the name is missing, QVERIFY2 fails with
// the name as message and returns from this helper only, not from the calling slot.
void click(QWidget* window, const char* name)
{
    auto* button = window->findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Image dialogs that are up as modeless windows of the main window.
QList<ImageDialog*> openImageDialogs(QWidget* window)
{
    // findChildren also returns dialogs that are hidden but not yet deleted, so only visible ones
    // count as open.
    QList<ImageDialog*> open;
    for (ImageDialog* d : window->findChildren<ImageDialog*>())
        if (d->isVisible())
            open << d;
    return open;
}

} // namespace

class TestImageDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests and creates the one main window that every test shares; test mode
    // is switched on first, so standard locations used afterwards are test ones.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        SettingsStore::deleteAll();
        registerWindows();
        m_window = new MainWindow;
        m_window->show();
        m_window->newDocument();
        QVERIFY(m_window->activeDocument());
        QVERIFY(m_dir.isValid());

        // 100 x 50 pixels in each kind the dialogs meet: GIF written byte by byte, the
        // others by the picture writer. PNG has no header the header reader knows.
        QVERIFY(write("gif.gif", ImageFixtures::solidGif(100, 50)));
        // One RGB picture is saved three times; QImage::save picks BMP, JPEG or PNG from each
        // file's suffix.
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path("bmp.bmp")));
        QVERIFY(image.save(path("jpeg.jpg")));
        QVERIFY(image.save(path("png.png")));
        // A GIF header with no picture data: the header tells a size, the picture loader
        // cannot show it.
        QVERIFY(write("header.gif", ImageFixtures::gif(320, 200)));
        // 37 bytes of text under a picture suffix, so the loader fails on content rather than on
        // the name; the byte count reappears in the unreadable-file summary.
        QVERIFY(write("text.jpg", "<html><body>no picture</body></html>\n"));
        // Exactly 1 MiB: the picture loader stops at the GIF's end and ignores the rest.
        QByteArray big = ImageFixtures::solidGif(100, 50);
        // Zero bytes fill the file from the GIF's own length up to 1048576, so the summary reads
        // 1024 kB and the download times come from exactly that size.
        big.append(QByteArray(1048576 - big.size(), '\0'));
        QVERIFY(write("big.gif", big));
    }
    // Settings are cleared again after the window is deleted, so the run leaves none behind.
    void cleanupTestCase()
    {
        delete m_window;
        SettingsStore::deleteAll();
    }
    void init()
    {
        // A test that closes the documents may have failed before opening one again.
        if (!m_window->activeDocument())
            m_window->newDocument();
        // Every test starts from a single selected X. An inserted tag replaces it, so the editor
        // then holds only the tag; an X left over means nothing was written.
        editor()->setText(QStringLiteral("X"));
        editor()->selectAll();
        SettingsStore::deleteAll();
        // The C locale makes numbers use a decimal point; informationWindowForKnownFile switches
        // to Czech to get commas.
        QLocale::setDefault(QLocale::c());
        m_shown.clear();
        // Every message the program would show is recorded in m_shown and answered No at once, so
        // no message box waits for a user.
        Messages::setResponder([this](const Messages::Request& r) {
            m_shown << r;
            return Messages::Answer::No;
        });
    }
    void cleanup()
    {
        // Clearing both responders drops lambdas that refer to variables of the finished test.
        Messages::setResponder({});
        FileDialogs::setResponder({});
        // No window of one test is left for the next one.
        for (ImageDialog* d : m_window->findChildren<ImageDialog*>())
            delete d;
        for (ImagePreviewWindow* w : m_window->findChildren<ImagePreviewWindow*>())
            delete w;
    }

    // Both dialogs open modally from their commands; applied at once they write their tag
    // from the initial values.
    void opensWithInitialValues_data()
    {
        // The columns hold the command id, the dialog title, the apply and close button captions,
        // and the tag written when applying straight away.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("applyCaption");
        QTest::addColumn<QString>("closeCaption");
        QTest::addColumn<QString>("expected");
        QTest::newRow("frmObraz")
            << TagCommandId::StandardImage << "Vložení obrázku"
            << "Aplikovat"
            << "Storno"
            << "<IMG src=\"\" border=0 align=\"Left\" alt=\"\" WIDTH=\"\" HEIGHT=\"\">";
        QTest::newRow("frmZmobr") << TagCommandId::ScriptImageChange << "Změna obrázku"
                                  << "Aplikuj"
                                  << "Zavřít"
                                  << "<img name=\"obr1\"onMouseOut=\"obr1.src='';\" "
                                     "onMouseOver=\"obr1.src='';\"src=\"\"border=0>";
    }
    void opensWithInitialValues()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QString, applyCaption);
        QFETCH(QString, closeCaption);
        QFETCH(QString, expected);
        // A known clipboard text is set before the dialog opens, so the later check can tell
        // whether inserting the tag touched the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // The first lambda opens the dialog through its tag command, and the second works the
        // TagDialog that comes up; driveModal must return true for the test to go on.
        QVERIFY(driveModal([&] { runCommand(command); },
                           [&](TagDialog* dialog) {
                               QCOMPARE(dialog->windowTitle(), caption);
                               // The dialog's parent is the main window itself.
                               QCOMPARE(dialog->parentWidget(), m_window);
                               QCOMPARE(child<QPushButton>(dialog, "close")->text(), closeCaption);
                               auto* apply = child<QPushButton>(dialog, "apply");
                               QCOMPARE(apply->text(), applyCaption);
                               QTest::mouseClick(apply, Qt::LeftButton);
                           }));
        QCOMPARE(editor()->text(), expected);
        // What the user had copied is still there.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // Reuses the rows above; only command is fetched here, and the other columns go unused.
    void closeWritesNothing_data() { opensWithInitialValues_data(); }
    void closeWritesNothing()
    {
        QFETCH(QString, command);
        QVERIFY(driveModal([&] { runCommand(command); },
                           [](TagDialog* dialog) { click(dialog, "close"); }));
        // The selected X is still there, so closing inserted nothing.
        QCOMPARE(editor()->text(), QStringLiteral("X"));
    }

    void helpButton_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("text");
        QTest::newRow("frmObraz") << TagCommandId::StandardImage << " Vložení obrázku"
                                  << QString::fromUtf8(ImageTexts::ImageHelpText);
        QTest::newRow("frmZmobr") << TagCommandId::ScriptImageChange << " změna obrázku"
                                  << QString::fromUtf8(ImageTexts::RolloverHelpText);
    }
    void helpButton()
    {
        QFETCH(QString, command);
        QFETCH(QString, suffix);
        QFETCH(QString, text);
        QVERIFY(driveModal([&] { runCommand(command); },
                           [](TagDialog* dialog) {
                               QCOMPARE(child<QPushButton>(dialog, "help")->toolTip(),
                                        QStringLiteral("Nápověda"));
                               click(dialog, "help");
                               // Showing help does not close the dialog.
                               QVERIFY(dialog->isVisible());
                           }));
        // Exactly one message comes up, of the Help kind, carrying the dialog's own help text from
        // ImageTexts.
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).kind, Messages::Kind::Help);
        QCOMPARE(m_shown.at(0).caption, suffix);
        QCOMPARE(m_shown.at(0).text, text);
    }

    // The image dialog's lists, tool tips and initial values.
    void imageDialogControls()
    {
        QVERIFY(driveModal([&] { runCommand(TagCommandId::StandardImage); },
                           [](TagDialog* dialog) {
                               auto* alignment = child<QComboBox>(dialog, "alignment");
                               QVERIFY(alignment->isEditable());
                               QStringList entries;
                               for (int i = 0; i < alignment->count(); ++i)
                                   entries << alignment->itemText(i);
                               // The last entry is empty, so the list also offers writing no
                               // alignment.
                               QCOMPARE(entries, (QStringList{"left", "right", "top", "bottom",
                                                              "baseline", "absbottom", ""}));
                               // The initial value is not one of the entries.
                               QCOMPARE(alignment->currentText(), QStringLiteral("Left"));
                               QCOMPARE(alignment->toolTip(),
                                        QStringLiteral("Umístění obrázku na stránce"));
                               auto* border = child<QComboBox>(dialog, "border");
                               QVERIFY(border->isEditable());
                               // Of the four entries only the last one is checked; the edit field
                               // starts at 0.
                               QCOMPARE(border->count(), 4);
                               QCOMPARE(border->itemText(3), QStringLiteral("3"));
                               QCOMPARE(border->currentText(), QStringLiteral("0"));
                               QCOMPARE(border->toolTip(), QStringLiteral("Rámeček okolo obrázku"));
                               QCOMPARE(child<QLineEdit>(dialog, "path")->toolTip(),
                                        QStringLiteral("Cesta k souboru obrázku"));
                               QCOMPARE(child<QLineEdit>(dialog, "alt")->toolTip(),
                                        QStringLiteral("Vyskakovací text (jako tento)"));
                               QCOMPARE(child<QToolButton>(dialog, "browse")->toolTip(),
                                        QStringLiteral("Procházet"));
                               QCOMPARE(child<QPushButton>(dialog, "apply")->toolTip(),
                                        QStringLiteral("Vloží kód do stránky"));
                           }));
    }

    // "Umístění:" writes what it shows, in the letter case it was typed or listed in,
    // also after the focus has left it.
    void imageAlignmentKeepsItsLetterCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("initial") << QString() << -1 << "Left";
        QTest::newRow("typed, listed in lower case") << "Right" << -1 << "Right";
        QTest::newRow("typed in capitals") << "TOP" << -1 << "TOP";
        QTest::newRow("typed as listed") << "bottom" << -1 << "bottom";
        QTest::newRow("listed") << QString() << 1 << "right";
    }
    void imageAlignmentKeepsItsLetterCase()
    {
        QFETCH(QString, typed);
        QFETCH(int, listed);
        QFETCH(QString, expected);
        QVERIFY(driveModal([&] { runCommand(TagCommandId::StandardImage); },
                           [&](TagDialog* dialog) {
                               // Keyboard focus only moves inside an active window, so the dialog
                               // is activated first; otherwise setFocus and Tab would not reach
                               // the line edit.
                               dialog->activateWindow();
                               QVERIFY(QTest::qWaitForWindowActive(dialog));
                               auto* alignment = child<QComboBox>(dialog, "alignment");
                               alignment->setFocus();
                               // setFocus on an editable combo box hands the focus to its line
                               // edit, which is where typing and Tab go.
                               QVERIFY(alignment->lineEdit()->hasFocus());
                               if (!typed.isEmpty())
                                   typeInto(alignment->lineEdit(), typed);
                               // The listed row sets the index directly; index 1 is "right" in the
                               // list checked by imageDialogControls.
                               if (listed >= 0)
                                   alignment->setCurrentIndex(listed);
                               // Tab takes the focus on to the next field.
                               QTest::keyClick(alignment->lineEdit(), Qt::Key_Tab);
                               QVERIFY(!alignment->lineEdit()->hasFocus());
                               // This is read after focus has left the field, so any change made
                               // on focus-out would show up here.
                               QCOMPARE(alignment->currentText(), expected);
                               click(dialog, "apply");
                           }));
        QCOMPARE(editor()->text(), "<IMG src=\"\" border=0 align=\"" + expected +
                                       "\" alt=\"\" WIDTH=\"\" HEIGHT=\"\">");
    }

    // A chosen picture shows in the preview, its size fills "Výška:" and "Šířka:" and the
    // path is rewritten by the path-writing rule; the tag carries all of it.
    void imageDialogChosenPicture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("GIF") << "gif.gif";
        QTest::newRow("BMP") << "bmp.bmp";
        QTest::newRow("JPEG") << "jpeg.jpg";
        // Measured by the picture loader: never WIDTH="0" HEIGHT="0".
        QTest::newRow("PNG") << "png.png";
    }
    void imageDialogChosenPicture()
    {
        QFETCH(QString, file);
        const QString picture = path(file);
        // With these two settings the path field must show the prefix .. in front of the full
        // chosen path, as the check below requires.
        setPathMode(QStringLiteral("Ano11"), QStringLiteral(".."));
        FileDialogs::Request asked;
        // Records the request the browse button makes and answers with the picture's path, as a
        // file dialog would.
        FileDialogs::setResponder([&](const FileDialogs::Request& r) {
            asked = r;
            return picture;
        });
        QVERIFY(driveModal(
            [&] { runCommand(TagCommandId::StandardImage); },
            [&](TagDialog* dialog) {
                click(dialog, "browse");
                // The sizes come from the 100 x 50 picture: height 50, width 100.
                QCOMPARE(child<QLineEdit>(dialog, "height")->text(), QStringLiteral("50"));
                QCOMPARE(child<QLineEdit>(dialog, "width")->text(), QStringLiteral("100"));
                QCOMPARE(child<QLineEdit>(dialog, "path")->text(), ".." + picture);
                QVERIFY(!child<QLabel>(dialog, "preview")->pixmap().isNull());
                // Index 1 of the alignment list gives align="right" in the tag.
                child<QComboBox>(dialog, "alignment")->setCurrentIndex(1);
                typeInto(child<QComboBox>(dialog, "border")->lineEdit(), QStringLiteral("2"));
                typeInto(child<QLineEdit>(dialog, "alt"), QStringLiteral("Logo firmy"));
                click(dialog, "apply");
            }));
        QCOMPARE(asked.title, QStringLiteral("Výběr obrázku"));
        // There are five filters; the last one offers PNG alone.
        QCOMPARE(asked.filters.size(), 5);
        // "Všechny obrázky" lists PNG too, which the dialog reads.
        QCOMPARE(asked.filters.at(0).patterns,
                 (QStringList{"*.bmp", "*.jpg", "*.jpeg", "*.gif", "*.png"}));
        QCOMPARE(asked.filters.at(4).patterns, QStringList{"*.png"});
        // The tag carries the rewritten path, border 2 and alt text as typed, right from the list,
        // and the measured 100 by 50.
        QCOMPARE(editor()->text(), "<IMG src=\".." + picture +
                                       "\" border=2 align=\"right\" alt=\"Logo firmy\" "
                                       "WIDTH=\"100\" HEIGHT=\"50\">");
    }

    // A file the picture loader cannot show gives "Chyba FOBR_01"; the dialog stays open,
    // the path keeps the chosen file name and the sizes of the picture before stay.
    void imageDialogPictureThatCannotBeLoaded_data()
    {
        QTest::addColumn<QString>("file");
        // The header reader would find 320 x 200 here: the loader's failure comes first.
        QTest::newRow("GIF header only") << "header.gif";
        QTest::newRow("text named .jpg") << "text.jpg";
        QTest::newRow("missing file") << "missing.gif";
    }
    void imageDialogPictureThatCannotBeLoaded()
    {
        QFETCH(QString, file);
        const QString broken = path(file);
        // The first browse gets a good GIF, so the dialog holds its sizes before the bad file is
        // chosen; takeFirst hands out the two paths in this order.
        QStringList chosen{path("gif.gif"), broken};
        FileDialogs::setResponder([&](const FileDialogs::Request&) { return chosen.takeFirst(); });
        QVERIFY(driveModal(
            [&] { runCommand(TagCommandId::StandardImage); },
            [&](TagDialog* dialog) {
                click(dialog, "browse");
                // The good picture loads without any message.
                QVERIFY(m_shown.isEmpty());
                click(dialog, "browse");
                QVERIFY(dialog->isVisible());
                QCOMPARE(child<QLineEdit>(dialog, "path")->text(), broken);
                QCOMPARE(child<QLineEdit>(dialog, "height")->text(), QStringLiteral("50"));
                QCOMPARE(child<QLineEdit>(dialog, "width")->text(), QStringLiteral("100"));
            }));
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).kind, Messages::Kind::Notice);
        QCOMPARE(m_shown.at(0).icon, Messages::Icon::Exclamation);
        QCOMPARE(m_shown.at(0).caption, QStringLiteral("Chyba FOBR_01"));
        // The message text names the full path of the file that failed.
        QCOMPARE(m_shown.at(0).text, "Obrázek: " + broken + " nelze zavést!");
        // No tag is written.
        QCOMPARE(editor()->text(), QStringLiteral("X"));
    }

    // Both chosen pictures are rewritten by the path-writing rule; the name is typed.
    void rolloverChosenPictures()
    {
        // No path-writing mode set: the file name follows "file://".
        const QString first = path("gif.gif");
        const QString second = path("png.png");
        QList<FileDialogs::Request> asked;
        QStringList chosen{first, second};
        // Each browse asks once: the static picture gets the first path and the mouse-over picture
        // the second.
        FileDialogs::setResponder([&](const FileDialogs::Request& r) {
            asked << r;
            return chosen.takeFirst();
        });
        QVERIFY(driveModal([&] { runCommand(TagCommandId::ScriptImageChange); },
                           [](TagDialog* dialog) {
                               auto* name = child<QLineEdit>(dialog, "name");
                               QCOMPARE(name->toolTip(),
                                        QStringLiteral("Jedinečné pojmenování obrázku na stránce"));
                               click(dialog, "staticBrowse");
                               click(dialog, "overBrowse");
                               typeInto(name, QStringLiteral("menu2"));
                               click(dialog, "apply");
                           }));
        // One request is made per browse button.
        QCOMPARE(asked.size(), 2);
        for (const FileDialogs::Request& r : std::as_const(asked)) {
            QCOMPARE(r.title, QStringLiteral("Výběr obrázku"));
            QCOMPARE(r.filters.size(), 5);
            // This dialog's first filter has no *.jpeg, unlike the image dialog's list.
            QCOMPARE(r.filters.at(0).patterns, (QStringList{"*.bmp", "*.jpg", "*.gif", "*.png"}));
        }
        const QString a = "file://" + first;
        const QString b = "file://" + second;
        // The name goes into both handlers. The static picture serves as both the mouse-out source
        // and src, while the second picture is the mouse-over source.
        QCOMPARE(editor()->text(), "<img name=\"menu2\"onMouseOut=\"menu2.src='" + a +
                                       "';\" onMouseOver=\"menu2.src='" + b + "';\"src=\"" + a +
                                       "\"border=0>");
    }

    // The information window shows the picture at its natural size on light yellow, and the
    // panel, hidden at first, with the summary and the download times at the four speeds.
    void informationWindowForKnownFile()
    {
        // The Czech locale makes the times use a decimal comma.
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        const QString picture = path("big.gif");
        // showImageInfo returns the window already shown; the QPointer turns null once the window
        // is deleted, which the closing check relies on.
        QPointer<ImagePreviewWindow> window = showImageInfo(m_window, picture);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(window->parentWidget(), m_window);
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Informace o obrázku > následné zpracování"));
        // The label's pixmap keeps the picture's natural 100 x 50.
        QCOMPARE(child<QLabel>(window, "picture")->pixmap().size(), QSize(100, 50));
        QCOMPARE(child<QScrollArea>(window, "pictureArea")
                     ->viewport()
                     ->palette()
                     .color(QPalette::Window),
                 QColor(0xFF, 0xFF, 0xC0));

        auto* panel = child<QFrame>(window, "informationPanel");
        QVERIFY(!panel->isVisible());
        // The summary lists height before width, 50 x 100, and gives the size as 1048576 / 1024 =
        // 1024 kB next to the byte count.
        QCOMPARE(child<QLabel>(window, "summary")->text(),
                 "Obrázek: " + picture +
                     "  \nRozměry: 50 x 100 px \nVelikost: 1024 kB (1048576 bajtů)");
        QCOMPARE(child<QLabel>(window, "downloadHeading")->text(),
                 QStringLiteral("Připojení        doba  stahování"));
        const QStringList rows{"14,4 Kb", "28,8 Kb", "56,0 Kb", "128  Kb"};
        for (int i = 0; i < 4; ++i) {
            // Until the panel is first shown, every time reads 0.
            QCOMPARE(time(window, i), QStringLiteral("0"));
            // Each row's label stands in the panel.
            bool found = false;
            for (QLabel* l : panel->findChildren<QLabel*>())
                found = found || l->text() == rows.at(i);
            QVERIFY2(found, qPrintable(rows.at(i)));
        }

        click(window, "information");
        QVERIFY(panel->isVisible());
        // 1 048 576 bytes at 1800, 3600, 7000 and 16000 bytes a second.
        QCOMPARE(time(window, 0), QStringLiteral("09 min. 42,54 sec."));
        QCOMPARE(time(window, 1), QStringLiteral("04 min. 51,27 sec."));
        QCOMPARE(time(window, 2), QStringLiteral("02 min. 29,80 sec."));
        QCOMPARE(time(window, 3), QStringLiteral("01 min. 5,54 sec."));
        // A screen reader, walking the window's accessible tree, reads the summary and
        // the times.
        const QStringList heard = accessibleNames(QAccessible::queryAccessibleInterface(window));
        QVERIFY2(heard.contains(child<QLabel>(window, "summary")->text()),
                 qPrintable(heard.join(QLatin1String(" | "))));
        for (int i = 0; i < 4; ++i)
            QVERIFY2(heard.contains(time(window, i)), qPrintable(time(window, i)));
        // Hiding the panel again keeps the times already computed.
        click(window, "information");
        QVERIFY(!panel->isVisible());
        QCOMPARE(time(window, 0), QStringLiteral("09 min. 42,54 sec."));

        click(window, "close");
        // QTRY_VERIFY keeps processing events until the QPointer turns null, so a deferred
        // deletion is waited for.
        QTRY_VERIFY(window.isNull());
        QCOMPARE(editor()->text(), QStringLiteral("X"));
    }

    // What cannot be read shows as 0 x 0, and the window still opens.
    void informationWindowForUnreadableFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("sizeLine");
        QTest::addColumn<QString>("firstTime");
        // With the C locale from init the times use a point: 37 bytes at 1800 bytes a second take
        // 0.02 s, and 37 bytes round down to 0 kB.
        QTest::newRow("not a picture") << "text.jpg"
                                       << "Velikost: 0 kB (37 bajtů)"
                                       << "00 min. 0.02 sec.";
        QTest::newRow("missing file") << "missing.gif"
                                      << "Velikost: 0 kB (0 bajtů)"
                                      << "00 min. 0.00 sec.";
    }
    void informationWindowForUnreadableFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, sizeLine);
        QFETCH(QString, firstTime);
        const QString name = path(file);
        // These windows are left open; cleanup deletes them.
        ImagePreviewWindow* window = showImageInfo(m_window, name);
        QVERIFY(window->isVisible());
        QVERIFY(child<QLabel>(window, "picture")->pixmap().isNull());
        QCOMPARE(child<QLabel>(window, "summary")->text(),
                 "Obrázek: " + name + "  \nRozměry: 0 x 0 px \n" + sizeLine);
        click(window, "information");
        QCOMPARE(time(window, 0), firstTime);
        // Neither file makes the window report anything.
        QVERIFY(m_shown.isEmpty());
    }

    // "Předat k vložení" with a document open: the image dialog comes up modeless with the
    // picture loaded, and this window closes.
    void passOnWithDocument()
    {
        // With these settings the passed path reaches the dialog unchanged, as the path check
        // below shows.
        setPathMode(QStringLiteral("Ano33"), QString());
        const QString picture = path("jpeg.jpg");
        QPointer<ImagePreviewWindow> window = showImageInfo(m_window, picture);
        click(window, "passOn");
        QTRY_VERIFY(window.isNull());
        const QList<ImageDialog*> dialogs = openImageDialogs(m_window);
        QCOMPARE(dialogs.size(), 1);
        ImageDialog* dialog = dialogs.at(0);
        // A passed-on dialog is modeless and no modal widget is active, unlike the command-opened
        // dialogs that needed driveModal.
        QVERIFY(!dialog->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(child<QLineEdit>(dialog, "path")->text(), picture);
        QCOMPARE(child<QLineEdit>(dialog, "height")->text(), QStringLiteral("50"));
        QCOMPARE(child<QLineEdit>(dialog, "width")->text(), QStringLiteral("100"));
        QVERIFY(!child<QLabel>(dialog, "preview")->pixmap().isNull());
        QVERIFY(m_shown.isEmpty());
        // Apply on the modeless dialog writes the tag with the loaded sizes at once.
        click(dialog, "apply");
        QCOMPARE(editor()->text(), "<IMG src=\"" + picture +
                                       "\" border=0 align=\"Left\" alt=\"\" WIDTH=\"100\" "
                                       "HEIGHT=\"50\">");
    }

    // A picture passed on that the loader cannot show is reported by the image dialog.
    void passOnPictureThatCannotBeLoaded()
    {
        const QString broken = path("header.gif");
        ImagePreviewWindow* window = showImageInfo(m_window, broken);
        // The header gives the size even though no picture can be drawn.
        QCOMPARE(child<QLabel>(window, "summary")->text().section('\n', 1, 1),
                 QStringLiteral("Rozměry: 200 x 320 px "));
        click(window, "passOn");
        // The report comes from the image dialog's load: the same FOBR_01 message as choosing the
        // file inside the dialog.
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).caption, QStringLiteral("Chyba FOBR_01"));
        const QList<ImageDialog*> dialogs = openImageDialogs(m_window);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(child<QLineEdit>(dialogs.at(0), "path")->text(), broken);
        // No earlier picture was in this dialog, so after the failed load the height stays empty.
        QVERIFY(child<QLineEdit>(dialogs.at(0), "height")->text().isEmpty());
    }

    // Without a picture "Předat k vložení" does nothing.
    void passOnWithoutPicture()
    {
        // Built directly with no picture; the stack object is destroyed at the end of this test.
        ImagePreviewWindow window(m_window);
        window.show();
        click(&window, "passOn");
        QVERIFY(window.isVisible());
        QVERIFY(m_shown.isEmpty());
        QVERIFY(openImageDialogs(m_window).isEmpty());
    }

    // With no document open the window says so and closes.
    void passOnWithoutDocument()
    {
        // Closes every document sub-window; the events are processed so the closing completes
        // before the check.
        m_window->workspace()->closeAllSubWindows();
        QCoreApplication::processEvents();
        QVERIFY(!m_window->activeDocument());
        m_shown.clear(); // the question whether to save the document
        QPointer<ImagePreviewWindow> window = showImageInfo(m_window, path("gif.gif"));
        click(window, "passOn");
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).kind, Messages::Kind::Notice);
        QCOMPARE(m_shown.at(0).text,
                 QStringLiteral("Nelze předat ke zpracování pokud není otevřen dokument"));
        // Here too the window closes itself after the notice.
        QTRY_VERIFY(window.isNull());
        QVERIFY(openImageDialogs(m_window).isEmpty());
    }

    // "Informace o obrázku..." in "Nástroje" asks for a picture and shows it; registering
    // the windows again does not add the entry twice.
    void menuEntryOpensInformationWindow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("chosen") << path("bmp.bmp");
        // With an empty path returned, as from a cancelled file dialog, no information window may
        // open.
        QTest::newRow("cancelled") << QString();
    }
    void menuEntryOpensInformationWindow()
    {
        QFETCH(QString, file);
        // initTestCase already registered the windows, so this second registration must not add
        // another menu entry.
        registerWindows();
        QMenu* menu = m_window->actions().menu(QStringLiteral("menu.tools"));
        QVERIFY(menu);
        QList<QAction*> entries;
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Informace o obrázku..."))
                entries << a;
        QCOMPARE(entries.size(), 1);
        FileDialogs::Request asked;
        FileDialogs::setResponder([&](const FileDialogs::Request& r) {
            asked = r;
            return file;
        });
        entries.at(0)->trigger();
        QCOMPARE(asked.title, QStringLiteral("Informace o obrázku"));
        // The menu entry asks with its own title but uses the same first filter as the image
        // dialog.
        QCOMPARE(asked.filters.at(0).patterns,
                 (QStringList{"*.bmp", "*.jpg", "*.jpeg", "*.gif", "*.png"}));
        const QList<ImagePreviewWindow*> windows = m_window->findChildren<ImagePreviewWindow*>();
        if (file.isEmpty()) {
            QVERIFY(windows.isEmpty());
            return;
        }
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.at(0)->isVisible());
        QCOMPARE(windows.at(0)->info().path, file);
        // width and height are unsigned, and QCOMPARE needs both sides of one type, hence the u
        // literals.
        QCOMPARE(windows.at(0)->info().width, 100u);
        QCOMPARE(windows.at(0)->info().height, 50u);
    }

private:
    // Needs an open document; init opens one when a test left none.
    SourceEditor* editor() const { return m_window->activeDocument()->editor(); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Returns true only if the file opened and every byte was written.
    bool write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // Writes the two path-writing settings under the nastaveni group; init deletes all settings,
    // so each test that needs a mode sets it itself.
    static void setPathMode(const QString& mode, const QString& prefix)
    {
        SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("RelCestAn"), mode);
        SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("RelCest"), prefix);
    }

    // The names of an accessible object and of everything under it.
    static QStringList accessibleNames(QAccessibleInterface* face)
    {
        QStringList names;
        // A null interface ends the walk for that branch.
        if (!face)
            return names;
        names << face->text(QAccessible::Name);
        for (int i = 0; i < face->childCount(); ++i)
            names << accessibleNames(face->child(i));
        return names;
    }

    static QString time(QWidget* window, int row)
    {
        // The four time labels are named time0 to time3; a missing label gives an empty string
        // rather than a failure.
        auto* label = window->findChild<QLabel*>(QStringLiteral("time%1").arg(row));
        return label ? label->text() : QString();
    }

    // QVERIFY and QCOMPARE inside this helper return from the helper only, so on failure the
    // calling test still goes on.
    void runCommand(const QString& id)
    {
        const TagCommand* command = findTagCommand(id);
        QVERIFY(command);
        // Only commands whose action opens a window are accepted here.
        QCOMPARE(command->action.kind, TagActionKind::OpenWindow);
        QVERIFY(TagWindows::open(m_window, command->action));
    }

    // Created in initTestCase, deleted in cleanupTestCase and shared by every test.
    MainWindow* m_window = nullptr;
    // All fixture files live here; QTemporaryDir removes the directory when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    // Filled by the Messages responder set in init and emptied before each test.
    QList<Messages::Request> m_shown;
};

// Widgets and a main window are needed, so the full application main is used instead of the
// GUI-less one.
QTEST_MAIN(TestImageDialogs)
#include "tst_image_dialogs.moc"
