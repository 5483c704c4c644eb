// The page setup and text dialogs, opened by their tag commands in a real main window
// and driven through their controls.

#include "../support/main_window_fixture.h"
#include "core/fragments/body_fragment.h"
#include "core/fragments/font_fragment.h"
#include "core/fragments/href_fragment.h"
#include "core/fragments/list_fragment.h"
#include "core/fragments/mail_fragment.h"
#include "core/fragments/rule_fragment.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "core/tags/tag_commands.h"
#include "dialog_driver.h"
#include "dialogs/body_dialog.h"
#include "editor/document_window.h"
#include "host/tag_windows.h"
#include "platform/colour_dialogs.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/source_editor.h"
#include "shell/main_window.h"
#include "shell/window_registrations.h"
#include "widgets/colour_label.h"
#include "widgets/palette_row.h"
#include "widgets/tag_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Tagomat;
using DialogDriver::driveModal;
using DialogDriver::typeInto;

namespace {

// Finds a descendant by object name and type. It returns null when either the name or the type
// does not match, which the tests catch with QVERIFY or would crash on.
template <typename T> T* child(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

// Clicks a check box on its box: a click beside a stretched box's caption misses it.
void clickBox(QCheckBox* box)
{
    // The point half the box height in from the top-left corner lies on the indicator at the box's
    // left edge.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

QColor foreColour(const QWidget* w)
{
    // The dialogs recolour preview labels through the `WindowText` palette role, so that role is
    // what the tests read.
    return w->palette().color(QPalette::WindowText);
}

} // namespace

class TestTextDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        SettingsStore::deleteAll();
        // Registers the tag windows before any command runs. `divFromInsertMenu` calls this again
        // to check that a second registration adds nothing twice.
        registerWindows();
        m_window = new MainWindow;
        m_window->show();
        m_window->newDocument();
        QVERIFY(m_window->activeDocument());
    }
    void cleanupTestCase()
    {
        delete m_window;
        SettingsStore::deleteAll();
    }
    void init()
    {
        // A document holding one selected character: wrapping tags enclose it,
        // inserted tags replace it.
        editor()->setText(QStringLiteral("X"));
        editor()->selectAll();
        // Settings are cleared for every test, so the path rule one test writes does not reach the
        // next.
        SettingsStore::deleteAll();
    }
    void cleanup()
    {
        // Drops the fake responders so a later test never gets an answer meant for another.
        Messages::setResponder({});
        FileDialogs::setResponder({});
        ColourDialogs::setResponder({});
    }

    // Each command opens its dialog modally with its caption, buttons and initial
    // values: applied at once, the dialog writes its fragment from the defaults.
    void opensWithInitialValues_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("applyCaption");
        QTest::addColumn<QString>("closeCaption");
        QTest::addColumn<QString>("expected");

        // The row names are used as they stand. The selected X ends up inside BODY after two line
        // breaks.
        QTest::newRow("frmBody")
            << TagCommandId::PageBody << "Základní vzhled stránky"
            << "Aplikuj"
            << "Storno"
            << "<BODY bgcolor=\"white\" text=\"Black\" link=\"Blue\" vlink=\"Purple\" "
               "alink=\"Red\" >\r\n\r\nX</BODY>";
        // The head wraps the selection, placing X after the closing HEAD and before the closing
        // HTML. The button captions are compared letter for letter.
        QTest::newRow("frmVolhl") << TagCommandId::PageHeadOptions << "Hlavička dokumentu"
                                  << "Aplkuj"
                                  << "Zavřít"
                                  << "<HTML>\r\n<HEAD>\r\n<meta http-equiv=\"Content-Type\""
                                     "content=\"text/html; charset=windows-1250\">\r\n"
                                     "<meta name=\"Generator\" content=\"Tagomat\">\r\n"
                                     "<meta name=\"Keywords\" content=\"\">\r\n"
                                     "<meta name=\"Author\" content=\"\">\r\n<title></title>\r\n"
                                     "<link rel=\"StyleSheet\" href=\"\" type=\"text/css\">\r\n"
                                     "\r\n</HEAD>\r\n\r\nX</HTML>";
        // Redirect is an insert: the selected X is replaced by the single meta tag.
        QTest::newRow("frmRelo") << TagCommandId::PageRedirect << "Přesměrování"
                                 << "Aplikovat"
                                 << "Storno"
                                 << "<meta http-equiv=\"Refresh\" content=\"15;URL=http://\">";
        // The face is the first font the system reports.
        QTest::newRow("frmFont") << TagCommandId::FontDialog << "Výběr písma"
                                 << "Aplikovat"
                                 << "Storno"
                                 << "<FONT face=\"" +
                                        fontFaceNames(QFontDatabase::families()).value(0) +
                                        "\" size=\"+4\" color=\"\">X</FONT>";
        QTest::newRow("frmHref") << TagCommandId::StandardLink << "Odkazy"
                                 << "Aplikovat"
                                 << "Storno"
                                 << "<A href=\"\">X</A>";
        // The default link text comes before the enclosed X.
        QTest::newRow("frmPost")
            << TagCommandId::StandardMail << "Odkaz na Váš email"
            << "Aplikovat"
            << "Zavřít"
            << "<A href=\"mailto:vase.adresa@example.com?subject=Z-WWW\">E-mailX</A>";
        // The rule and the list replace the X. The list writes three items by default.
        QTest::newRow("frmLinka") << TagCommandId::StandardLine << "Vložení linky"
                                  << "Aplikovat"
                                  << "Storno"
                                  << "<HR align=\"left\" size=\"1\" color=\"Black\">";
        QTest::newRow("frmSezn") << TagCommandId::ListsListDialog << "Seznam"
                                 << "Aplikovat"
                                 << "Storno"
                                 << "<OL type=\"1\">\r\n   <li>\r\n   <li>\r\n   <li>\r\n</OL>";
        // The marquee encloses X. Its behaviour attribute is empty by default.
        QTest::newRow("frmMarque") << TagCommandId::FontMarqueeDialog << "Parametry běžícího textu"
                                   << "Aplikuj"
                                   << "Storno"
                                   << "<MARQUEE direction=\"Left\" behavior=\"\" align=\"middle\" "
                                      "scrollamount=\"6\" scrolldelay=\"90\">X</MARQUEE>";
        // The caption ends with a space. The H1 replaces the X and keeps the builder's defaults.
        QTest::newRow("frmZmTxt") << TagCommandId::ScriptTextChange << "Změna textu "
                                  << "Aplikovat"
                                  << "Zavřít"
                                  << "<H1 onMouseOver=\"innerHTML='Protože je zdravé!'\" "
                                     "onMouseOut=\"innerHTML='Proč pít mléko?'\">Proč pít "
                                     "mléko?</H1>";
    }
    void opensWithInitialValues()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QString, applyCaption);
        QFETCH(QString, closeCaption);
        QFETCH(QString, expected);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // The first function opens the dialog and the second drives it. A QCOMPARE failing inside
        // the lambda returns only from the lambda, and the test is still marked as failed.
        QVERIFY(driveModal([&] { runCommand(command); },
                           [&](TagDialog* dialog) {
                               QCOMPARE(dialog->windowTitle(), caption);
                               QCOMPARE(dialog->parentWidget(), m_window);
                               auto* close = child<QPushButton>(dialog, "close");
                               QVERIFY(close);
                               QCOMPARE(close->text(), closeCaption);
                               // The link dialog's first apply button is the file link's.
                               QPushButton* apply = dialog->findChildren<QPushButton*>().value(0);
                               QVERIFY(apply);
                               QCOMPARE(apply->text(), applyCaption);
                               QTest::mouseClick(apply, Qt::LeftButton);
                           }));
        QCOMPARE(editor()->text(), expected);
    }

    // What the user copied is still there to paste after a dialog wrote its tag, in
    // every format it was copied in.
    void applyKeepsTheClipboard_data() { opensWithInitialValues_data(); }
    void applyKeepsTheClipboard()
    {
        QFETCH(QString, command);
        QFETCH(QString, expected);
        // Three formats at once, plain text, HTML and a custom MIME type, to check that the whole
        // set comes back and not only the text. The clipboard owns the data once set.
        auto* copied = new QMimeData;
        copied->setText(QStringLiteral("zkopírováno"));
        copied->setHtml(QStringLiteral("<b>zkopírováno</b>"));
        copied->setData(QStringLiteral("application/x-tagomat-test"), "\x01\x02");
        QGuiApplication::clipboard()->setMimeData(copied);
        QVERIFY(driveModal([&] { runCommand(command); },
                           [&](TagDialog* dialog) {
                               QTest::mouseClick(dialog->findChildren<QPushButton*>().value(0),
                                                 Qt::LeftButton);
                           }));
        QCOMPARE(editor()->text(), expected);
        const QMimeData* now = QGuiApplication::clipboard()->mimeData();
        QVERIFY(now);
        QCOMPARE(now->html(), QStringLiteral("<b>zkopírováno</b>"));
        QCOMPARE(now->data(QStringLiteral("application/x-tagomat-test")), QByteArray("\x01\x02"));
        // The caret moves to the very start before Ctrl+V, so the pasted text is expected in front
        // of the fragment.
        editor()->setCaret(0, 0);
        QTest::keyClick(editor()->keyTarget(), Qt::Key_V, Qt::ControlModifier);
        // Pasting through the editor's own key target proves the restored clipboard is usable, not
        // merely readable.
        QCOMPARE(editor()->text(), "zkopírováno" + expected);
    }

    // In a new document the page body dialog's tag takes the place of the skeleton's
    // BODY start tag: one body, its content and end tag as they were.
    void bodyTagReplacesThePageOwn()
    {
        // The new document becomes active, so `editor()` now refers to its skeleton rather than to
        // the "X" document.
        m_window->newDocument();
        DocumentWindow* document = m_window->activeDocument();
        const QString skeleton = editor()->text();
        // The skeleton must hold an empty BODY for the replacement below to mean anything.
        QVERIFY(skeleton.contains(QStringLiteral("<BODY>\r\n\r\n</BODY>")));
        QVERIFY(driveModal([&] { runCommand(TagCommandId::PageBody); },
                           [](TagDialog* dialog) {
                               QTest::mouseClick(child<QPushButton>(dialog, "apply"),
                                                 Qt::LeftButton);
                           }));
        const QString text = editor()->text();
        // Marked unmodified so that closing does not ask to save. Closing also returns the shared
        // window to the first document for the next tests.
        document->clearModified();
        document->parentWidget()->close();
        // A copy of the constant skeleton with only the start tag replaced: one body, same
        // content, same end tag.
        QCOMPARE(text, QString(skeleton).replace(
                           QStringLiteral("<BODY>"),
                           QStringLiteral("<BODY bgcolor=\"white\" text=\"Black\" link=\"Blue\" "
                                          "vlink=\"Purple\" alink=\"Red\" >")));
    }

    // The closing button of every dialog writes nothing.
    void closeWritesNothing_data() { opensWithInitialValues_data(); }
    void closeWritesNothing()
    {
        QFETCH(QString, command);
        QVERIFY(driveModal([&] { runCommand(command); },
                           [](TagDialog* dialog) {
                               QTest::mouseClick(child<QPushButton>(dialog, "close"),
                                                 Qt::LeftButton);
                           }));
        // Closing leaves the X document untouched for every dialog in the shared rows.
        QCOMPARE(editor()->text(), QStringLiteral("X"));
    }

    // "?" shows the help window with the dialog's own suffix and text; some dialogs have
    // no help button.
    void helpButton_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("text");
        // The suffix is the caption passed to the help message, leading space included. An empty
        // text marks a dialog without a help button.
        QTest::newRow("frmBody") << TagCommandId::PageBody << " Body"
                                 << QString::fromUtf8(BodyTexts::HelpText);
        QTest::newRow("frmFont") << TagCommandId::FontDialog << " Písma"
                                 << QString::fromUtf8(FontTexts::HelpText);
        QTest::newRow("frmHref") << TagCommandId::StandardLink << " Odkaz"
                                 << QString::fromUtf8(HrefTexts::HelpText);
        QTest::newRow("frmPost") << TagCommandId::StandardMail << " linka na email"
                                 << QString::fromUtf8(MailTexts::HelpText);
        QTest::newRow("frmLinka") << TagCommandId::StandardLine << " Linka"
                                  << QString::fromUtf8(RuleTexts::HelpText);
        QTest::newRow("frmSezn") << TagCommandId::ListsListDialog << " Odrážky"
                                 << QString::fromUtf8(ListTexts::HelpText);
        QTest::newRow("frmVolhl") << TagCommandId::PageHeadOptions << QString() << QString();
        QTest::newRow("frmRelo") << TagCommandId::PageRedirect << QString() << QString();
        QTest::newRow("frmMarque") << TagCommandId::FontMarqueeDialog << QString() << QString();
        QTest::newRow("frmZmTxt") << TagCommandId::ScriptTextChange << QString() << QString();
    }
    void helpButton()
    {
        QFETCH(QString, command);
        QFETCH(QString, suffix);
        QFETCH(QString, text);
        QList<Messages::Request> shown;
        Messages::setResponder([&](const Messages::Request& r) {
            shown << r;
            return Messages::Answer::Ok;
        });
        QVERIFY(driveModal([&] { runCommand(command); },
                           [&](TagDialog* dialog) {
                               auto* help = child<QPushButton>(dialog, "help");
                               // For dialogs without help, the check ends once the button is shown
                               // to be absent.
                               if (text.isEmpty()) {
                                   QVERIFY(!help);
                                   return;
                               }
                               QVERIFY(help);
                               QCOMPARE(help->toolTip(), QStringLiteral("Nápověda"));
                               QTest::mouseClick(help, Qt::LeftButton);
                               // Asking for help leaves the dialog open.
                               QVERIFY(dialog->isVisible());
                           }));
        // A dialog without help must raise no message at all.
        if (text.isEmpty()) {
            QVERIFY(shown.isEmpty());
            return;
        }
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).kind, Messages::Kind::Help);
        QCOMPARE(shown.at(0).caption, suffix);
        QCOMPARE(shown.at(0).text, text);
        // Help writes nothing, so the document still holds the selected X.
        QCOMPARE(editor()->text(), QStringLiteral("X"));
    }

    // The mail dialog end to end: fields typed, "Aplikovat" clicked.
    void mailLinkTypedAndApplied()
    {
        // Checked again after applying, to prove the hand-over put it back.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(driveModal(
            [&] { runCommand(TagCommandId::StandardMail); },
            [](TagDialog* dialog) {
                auto* address = child<QLineEdit>(dialog, "address");
                QCOMPARE(address->toolTip(),
                         QStringLiteral("Tahle je autora takže si ji přepište"));
                typeInto(address, QStringLiteral("jana@example.org"));
                typeInto(child<QLineEdit>(dialog, "subject"), QStringLiteral("Dotaz"));
                typeInto(child<QLineEdit>(dialog, "text"), QStringLiteral("Napište mi"));
                auto* apply = child<QPushButton>(dialog, "apply");
                QCOMPARE(apply->toolTip(), QStringLiteral("Vloží výsledný kód do dokumentu"));
                // The address and subject go into the mailto link, and the typed text comes before
                // the enclosed X.
                QTest::mouseClick(apply, Qt::LeftButton);
            }));
        QCOMPARE(
            editor()->text(),
            QStringLiteral("<A href=\"mailto:jana@example.org?subject=Dotaz\">Napište miX</A>"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        // The caret ends in front of "</A>".
        int line = -1, column = -1;
        editor()->caret(&line, &column);
        // The text is one line, so the column equals the offset: 4 less than the length puts the
        // caret in front of the four characters of "</A>".
        QCOMPARE(column, editor()->text().size() - 4);
    }

    // Marquee with the loop cleared, a count typed and a background colour chosen.
    void marqueeLoopAndBackground()
    {
        // Any colour request is answered with pure red, which the tag writes as "#FF0000".
        ColourDialogs::setResponder([](const QColor&) { return QColor(255, 0, 0); });
        QVERIFY(
            driveModal([&] { runCommand(TagCommandId::FontMarqueeDialog); },
                       [](TagDialog* dialog) {
                           auto* loop = child<QCheckBox>(dialog, "loop");
                           auto* count = child<QLineEdit>(dialog, "loopCount");
                           // The loop box is ticked by default and keeps the count disabled.
                           // Clearing it enables the count, and only then is loop="3" written.
                           QVERIFY(loop->isChecked());
                           QVERIFY(!count->isEnabled());
                           clickBox(loop);
                           QVERIFY(count->isEnabled());
                           typeInto(count, QStringLiteral("3"));
                           auto* colour = child<ColourLabel>(dialog, "colourLabel");
                           // The colour label reads "TEXT", and a click on it opens the colour
                           // chooser.
                           QCOMPARE(colour->text(), QStringLiteral("TEXT"));
                           QTest::mouseClick(colour, Qt::LeftButton);
                           QCOMPARE(colour->colour(), QColor(255, 0, 0));
                           typeInto(child<QLineEdit>(dialog, "text"), QStringLiteral("Vítejte"));
                           QTest::mouseClick(child<QPushButton>(dialog, "apply"), Qt::LeftButton);
                       }));
        QCOMPARE(editor()->text(),
                 QStringLiteral("<MARQUEE direction=\"Left\" behavior=\"\" align=\"middle\" "
                                "scrollamount=\"6\" scrolldelay=\"90\" loop=\"3\" "
                                "bgcolor=\"#FF0000\">VítejteX</MARQUEE>"));
    }

    // The body dialog's swatches recolour the preview and write lower-case names.
    void bodySwatchesRecolourPreview()
    {
        // Built directly rather than through a command, so it shows without a modal loop and the
        // test keeps control.
        BodyDialog dialog(m_window);
        dialog.setHost(m_window);
        dialog.show();
        auto* preview = child<QFrame>(&dialog, "preview");
        auto* text = child<QLabel>(&dialog, "previewText");
        auto* link = child<QLabel>(&dialog, "previewLink");
        auto* visited = child<QLabel>(&dialog, "previewVisited");
        // Initial preview: white background, black text, blue links and purple visited links.
        QCOMPARE(preview->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(foreColour(text), QColor(Qt::black));
        QCOMPARE(foreColour(link), QColor(0, 0, 255));
        QCOMPARE(foreColour(visited), QColor(128, 0, 128));
        QCOMPARE(visited->text(), QStringLiteral("Prohl.odkaz"));

        // Swatches 0, 6, 4 and 8 are silver, red, lime and aqua. The active link has no row here
        // and keeps "Red".
        QTest::mouseClick(child<PaletteRow>(&dialog, "backgroundRow")->swatch(0), Qt::LeftButton);
        QTest::mouseClick(child<PaletteRow>(&dialog, "textRow")->swatch(6), Qt::LeftButton);
        QTest::mouseClick(child<PaletteRow>(&dialog, "linkRow")->swatch(4), Qt::LeftButton);
        QTest::mouseClick(child<PaletteRow>(&dialog, "visitedRow")->swatch(8), Qt::LeftButton);
        QCOMPARE(preview->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(foreColour(text), QColor(255, 0, 0));
        QCOMPARE(foreColour(link), QColor(0, 255, 0));
        QCOMPARE(foreColour(visited), QColor(0, 255, 255));

        // Ticking this box adds topmargin="0" after the colour attributes.
        clickBox(child<QCheckBox>(&dialog, "noTopMargin"));
        QTest::mouseClick(child<QPushButton>(&dialog, "apply"), Qt::LeftButton);
        QCOMPARE(editor()->text(),
                 QStringLiteral("<BODY bgcolor=\"silver\" text=\"red\" link=\"lime\" "
                                "vlink=\"aqua\" alink=\"Red\" topmargin=\"0\" >\r\n\r\nX</BODY>"));
    }

    // A chosen background picture shows in the preview, then the path is rewritten.
    void bodyPictureShownAndPathRewritten()
    {
        // The directory and the picture are removed when the test returns.
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("tapeta.png"));
        // A real 8 by 8 dark green PNG, so that loading succeeds and the preview's texture can be
        // checked pixel by pixel.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(picture));
        // Mode "Ano11" with the prefix ".." makes the path field read ".." followed by the full
        // path.
        SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("RelCestAn"),
                             QStringLiteral("Ano11"));
        SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("RelCest"),
                             QStringLiteral(".."));
        FileDialogs::Request asked;
        FileDialogs::setResponder([&](const FileDialogs::Request& r) {
            asked = r;
            return picture;
        });

        BodyDialog dialog(m_window);
        dialog.setHost(m_window);
        dialog.show();
        auto* area = child<QWidget>(&dialog, "pictureArea");
        // The picture controls stay hidden until the picture box is ticked.
        QVERIFY(!area->isVisible());
        clickBox(child<QCheckBox>(&dialog, "picture"));
        QVERIFY(area->isVisible());
        QCOMPARE(child<QLineEdit>(&dialog, "path")->toolTip(), QStringLiteral("Cesta k obrázku"));
        QTest::mouseClick(child<QToolButton>(&dialog, "browse"), Qt::LeftButton);
        QCOMPARE(asked.title, QStringLiteral("Výběr obrázku na pozadí"));
        // Five filters, the first combining the four picture patterns.
        QCOMPARE(asked.filters.size(), 5);
        QCOMPARE(asked.filters.at(0).patterns,
                 (QStringList{QStringLiteral("*.bmp"), QStringLiteral("*.jpg"),
                              QStringLiteral("*.gif"), QStringLiteral("*.png")}));
        QCOMPARE(child<QLineEdit>(&dialog, "path")->text(), ".." + picture);
        const QBrush background =
            child<QFrame>(&dialog, "preview")->palette().brush(QPalette::Window);
        // The preview shows the picture even though the field already holds the rewritten path, so
        // it is loaded from the chosen file.
        QCOMPARE(background.texture().toImage().pixelColor(0, 0), QColor(Qt::darkGreen));

        // Ticking this box adds bgproperties="fixed". With a picture the tag starts with "body
        // background" and has no bgcolor.
        clickBox(child<QCheckBox>(&dialog, "fixed"));
        QTest::mouseClick(child<QPushButton>(&dialog, "apply"), Qt::LeftButton);
        QCOMPARE(editor()->text(), "<body background=\".." + picture +
                                       "\" bgproperties=\"fixed\" text=\"Black\" link=\"Blue\" "
                                       "vlink=\"Purple\" alink=\"Red\" >\r\n\r\nX</BODY>");
    }

    // A picture that cannot be loaded is reported; the path is rewritten all the same.
    void bodyPictureThatCannotBeLoaded()
    {
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("rozbity.gif"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The bytes are not an image, although the name ends in ".gif", so loading the picture
        // fails.
        file.write("not a picture");
        file.close();
        FileDialogs::setResponder([&](const FileDialogs::Request&) { return broken; });
        QList<Messages::Request> shown;
        Messages::setResponder([&](const Messages::Request& r) {
            shown << r;
            return Messages::Answer::Ok;
        });
        BodyDialog dialog(m_window);
        dialog.setHost(m_window);
        dialog.show();
        clickBox(child<QCheckBox>(&dialog, "picture"));
        QTest::mouseClick(child<QToolButton>(&dialog, "browse"), Qt::LeftButton);
        // Exactly one notice with an exclamation icon, naming the file. The dialog stays open
        // afterwards.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).kind, Messages::Kind::Notice);
        QCOMPARE(shown.at(0).icon, Messages::Icon::Exclamation);
        QCOMPARE(shown.at(0).caption, QStringLiteral("Zavedení obrázku"));
        QCOMPARE(shown.at(0).text, "Obrázek: " + broken + " nelze zavést!");
        QVERIFY(dialog.isVisible());
        QCOMPARE(child<QLineEdit>(&dialog, "path")->text(), "file://" + broken);
    }

    // "#" shows the anchor field; clearing it hides and empties the field.
    void hrefAnchorPart_data()
    {
        QTest::addColumn<bool>("keepTicked");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ticked") << true << "<A href=\"stranka2.htm#kotva\">X</A>";
        QTest::newRow("ticked, then cleared") << false << "<A href=\"stranka2.htm\">X</A>";
    }
    void hrefAnchorPart()
    {
        QFETCH(bool, keepTicked);
        QFETCH(QString, expected);
        QVERIFY(driveModal(
            [&] { runCommand(TagCommandId::StandardLink); },
            [&](TagDialog* dialog) {
                auto* hash = child<QCheckBox>(dialog, "withAnchor");
                auto* anchor = child<QLineEdit>(dialog, "fileAnchor");
                QCOMPARE(hash->toolTip(), QStringLiteral("K odkazu přidá návěstí"));
                // The anchor field stays hidden until "#" is ticked.
                QVERIFY(!anchor->isVisible());
                typeInto(child<QLineEdit>(dialog, "path"), QStringLiteral("stranka2.htm"));
                clickBox(hash);
                QVERIFY(anchor->isVisible());
                typeInto(anchor, QStringLiteral("kotva"));
                // Clearing "#" hides the anchor field and empties it, so no '#' part reaches the
                // href.
                if (!keepTicked) {
                    clickBox(hash);
                    QVERIFY(!anchor->isVisible());
                    QVERIFY(anchor->text().isEmpty());
                }
                // The file-link frame has its own apply button, separate from the anchor frames'
                // buttons.
                QTest::mouseClick(child<QPushButton>(dialog, "applyFileLink"), Qt::LeftButton);
            }));
        QCOMPARE(editor()->text(), expected);
    }

    void hrefAnchorFrames_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("link to an anchor") << "anchorLink"
                                           << "applyAnchorLink"
                                           << "<A href=\"#nahoru\">X</A>";
        QTest::newRow("anchor") << "anchorName"
                                << "applyAnchor"
                                << "<A name=\"nahoru\">X</A>";
    }
    void hrefAnchorFrames()
    {
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(QString, expected);
        QVERIFY(driveModal(
            [&] { runCommand(TagCommandId::StandardLink); },
            [&](TagDialog* dialog) {
                // The field and button names come from the data, so `findChild` is called with
                // them directly.
                typeInto(dialog->findChild<QLineEdit*>(field), QStringLiteral("nahoru"));
                QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
            }));
        QCOMPARE(editor()->text(), expected);
    }

    // Enter in a field applies the frame the field belongs to.
    void hrefEnterAppliesTheFrame_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file") << "path"
                              << "<A href=\"nahoru\">X</A>";
        QTest::newRow("link to an anchor") << "anchorLink"
                                           << "<A href=\"#nahoru\">X</A>";
        QTest::newRow("anchor") << "anchorName"
                                << "<A name=\"nahoru\">X</A>";
    }
    void hrefEnterAppliesTheFrame()
    {
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QVERIFY(driveModal([&] { runCommand(TagCommandId::StandardLink); },
                           [&](TagDialog* dialog) {
                               auto* edit = dialog->findChild<QLineEdit*>(field);
                               edit->setFocus();
                               typeInto(edit, QStringLiteral("nahoru"));
                               // Return in a field applies that field's frame and closes the
                               // dialog. The file frame writes the path with no '#' part.
                               QTest::keyClick(edit, Qt::Key_Return);
                               QVERIFY(!dialog->isVisible());
                           }));
        QCOMPARE(editor()->text(), expected);
    }

    // The rule's position list writes its own spellings; a thickness chosen from the
    // list resizes the sample line, a typed one only the tag.
    void ruleColourThicknessPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("alignment");
        // Positions 1 and 2 are written as "Right" and "Center".
        QTest::newRow("Vpravo") << 1 << "Right";
        QTest::newRow("Na střed") << 2 << "Center";
    }
    void ruleColourThicknessPosition()
    {
        QFETCH(int, position);
        QFETCH(QString, alignment);
        QVERIFY(driveModal(
            [&] { runCommand(TagCommandId::StandardLine); },
            [&](TagDialog* dialog) {
                auto* line = child<QWidget>(dialog, "sampleLine");
                // The sample line starts one pixel tall, for the initial thickness of 1.
                QCOMPARE(line->height(), 1);
                auto* thickness = child<QComboBox>(dialog, "thickness");
                thickness->setFocus();
                // Down from "1" to "24" chooses entries one by one.
                for (int i = 0; i < 12; ++i)
                    QTest::keyClick(thickness, Qt::Key_Down);
                QCOMPARE(thickness->currentText(), QStringLiteral("24"));
                QCOMPARE(line->height(), 24);
                // A typed thickness leaves the sample at 24 pixels but is what size="50" in the
                // tag comes from.
                typeInto(thickness->lineEdit(), QStringLiteral("50"));
                QCOMPARE(line->height(), 24);
                // Swatch 6 colours the sample red and writes the capitalised name "Red".
                QTest::mouseClick(child<PaletteRow>(dialog, "swatches")->swatch(6), Qt::LeftButton);
                QCOMPARE(line->palette().color(QPalette::Window), QColor(255, 0, 0));
                child<QComboBox>(dialog, "position")->setCurrentIndex(position);
                QTest::mouseClick(child<QPushButton>(dialog, "apply"), Qt::LeftButton);
            }));
        QCOMPARE(editor()->text(), "<HR align=\"" + alignment + "\" size=\"50\" color=\"Red\">");
    }

    // Five items of type "I"; the caret ends in front of "</OL>".
    void listTypeAndCount()
    {
        QVERIFY(driveModal(
            [&] { runCommand(TagCommandId::ListsListDialog); },
            [](TagDialog* dialog) {
                // The type is typed into the editable combo. The count combo starts at "3" and is
                // set to "5" by index.
                typeInto(child<QComboBox>(dialog, "type")->lineEdit(), QStringLiteral("I"));
                auto* count = child<QComboBox>(dialog, "count");
                QCOMPARE(count->currentText(), QStringLiteral("3"));
                count->setCurrentIndex(count->findText(QStringLiteral("5")));
                QTest::mouseClick(child<QPushButton>(dialog, "apply"), Qt::LeftButton);
            }));
        QCOMPARE(editor()->text(),
                 "<OL type=\"I\">\r\n" + QStringLiteral("   <li>\r\n").repeated(5) + "</OL>");
        int line = -1, column = -1;
        editor()->caret(&line, &column);
        QCOMPARE(line, 6);
        QCOMPARE(column, 0);
    }

    // The aligned block dialog is the first entry of the tag menu "Vložit" after the
    // separator that ends its tag commands (the dialogs no tag command opens follow it),
    // and registering the windows again does not add it twice.
    void divFromInsertMenu()
    {
        // A second registration, so the menu can be checked for a duplicate entry.
        registerWindows();
        QMenu* menu = m_window->actions().menu(QStringLiteral("menu.insert"));
        QVERIFY(menu);
        // The test emits `aboutToShow` before reading the actions, as a real opening of the menu
        // would.
        Q_EMIT menu->aboutToShow();
        const QList<QAction*> actions = menu->actions();
        // Keeps the index of the last separator in the menu.
        qsizetype separator = -1;
        for (qsizetype i = 0; i < actions.size(); ++i)
            if (actions.at(i)->isSeparator())
                separator = i;
        // There must be an entry after that separator.
        QVERIFY(separator >= 0 && separator + 1 < actions.size());
        QAction* entry = actions.at(separator + 1);
        QCOMPARE(entry->text(), QStringLiteral("Zarovnání bloku (DIV)..."));
        // The entry's text is counted over the whole menu and must appear exactly once despite the
        // second registration.
        int entries = 0;
        for (QAction* a : actions)
            entries += a->text() == entry->text();
        QCOMPARE(entries, 1);
        QVERIFY(driveModal(
            [&] { entry->trigger(); },
            [](TagDialog* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Zarovnání bloku"));
                QVERIFY(!child<QPushButton>(dialog, "help"));
                QCOMPARE(child<QPushButton>(dialog, "close")->text(), QStringLiteral("Zavřít"));
                auto* alignment = child<QComboBox>(dialog, "alignment");
                // The block alignment starts at "left". Index 2 writes "center" around the
                // selected X.
                QCOMPARE(alignment->currentText(), QStringLiteral("left"));
                alignment->setCurrentIndex(2);
                QTest::mouseClick(child<QPushButton>(dialog, "apply"), Qt::LeftButton);
            }));
        QCOMPARE(editor()->text(), QStringLiteral("<div align=\"center\">X</div>"));
    }

private:
    // The active document's editor. It requires an active document, which
    // `handOverWithoutDocument`-style closures would remove.
    SourceEditor* editor() const { return m_window->activeDocument()->editor(); }

    // Looks up the command by id, requires that it opens a window, then opens that window for the
    // main window. A failed check returns only from this helper, and the test is still marked as
    // failed.
    void runCommand(const QString& id)
    {
        const TagCommand* command = findTagCommand(id);
        QVERIFY(command);
        QCOMPARE(command->action.kind, TagActionKind::OpenWindow);
        QVERIFY(TagWindows::open(m_window, command->action));
    }

    MainWindow* m_window = nullptr;
};

// A full `QApplication`, for the main window, the dialogs, the menus and the clipboard.
QTEST_MAIN(TestTextDialogs)
#include "tst_text_dialogs.moc"
