// The colour-code window and the link and scrollbar style windows, opened by their tag
// commands' windows and driven through their controls against a host that keeps what
// they write.

#include "../support/fake_host.h"
#include "../support/message_log.h"
#include "core/tags/tag_action.h"
#include "css/colour_box_row.h"
#include "css/colour_code_dialog.h"
#include "css/eyedropper_dialog.h"
#include "css/link_style_dialog.h"
#include "css/scrollbar_style_dialog.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "platform/colour_dialogs.h"
#include "shell/window_registrations.h"
#include "widgets/colour_label.h"
#include "widgets/palette_row.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace Tagomat;

namespace {

// Opens the tag window as a modeless owned window on the fake host. Returns the first visible
// top-level widget of type Dialog, or null if none opened.
template <typename Dialog> Dialog* open(FakeHost* host, TagWindow window)
{
    CommandList::openWindow(host, CommandId::tagWindow(window),
                            WindowRequest{WindowOpening::ModelessOwned});
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Clicks the swatch at position in the PaletteRow with the given object name. A failed QVERIFY
// returns only from this helper, and the case goes on.
void clickSwatch(QWidget* dialog, const char* row, int position)
{
    auto* r = dialog->findChild<PaletteRow*>(QLatin1String(row));
    QVERIFY(r);
    QTest::mouseClick(r->swatch(position), Qt::LeftButton);
}

// Clicks the button named "apply".
void apply(QWidget* dialog)
{
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("apply")), Qt::LeftButton);
}

} // namespace

class TestColourTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Registers the tag windows so CommandList::openWindow can open them by id.
        registerWindows();
        m_log.install();
    }
    void cleanupTestCase() { MessageLog::uninstall(); }
    void init()
    {
        // A new host each case, so written holds only that case's insertions.
        m_host = std::make_unique<FakeHost>();
        m_log.clear();
        // The known text cleanup checks after every case.
        QApplication::clipboard()->setText(QStringLiteral("the user's own"));
    }
    void cleanup()
    {
        // Empty stubs so a case's colour chooser and screen sampler do not reach the next case.
        ColourDialogs::setResponder({});
        EyedropperDialog::setSampler({});
        // Deletes every dialog, so open() in the next case finds only the window it opens.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w))
                delete w;
        // The user's clipboard is back after every insertion.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("the user's own"));
        m_host.reset();
    }

    // A box gives its code, by the mouse or from the keyboard; "Aplikovat" inserts what
    // the code box holds, typed text too, the caret after it.
    void colourCodes_data()
    {
        // Way 0 clicks box 7, which gives "#FF00FF". Way 1 presses End then Space to pick the last
        // box, "#FFFFFF". Way 2 types "red", which is inserted as typed. Way 3 does nothing, so an
        // empty code is inserted.
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("code");
        QTest::newRow("click") << 0 << "#FF00FF";
        QTest::newRow("keys") << 1 << "#FFFFFF";
        QTest::newRow("typed") << 2 << "red";
        QTest::newRow("empty") << 3 << "";
    }
    void colourCodes()
    {
        QFETCH(int, way);
        QFETCH(QString, code);
        auto* dialog = open<ColourCodeDialog>(m_host.get(), TagWindow::ColourCodes);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Kódy barev"));
        auto* boxes = dialog->findChild<ColourBoxRow*>();
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
        if (way == 0) {
            QTest::mouseClick(boxes, Qt::LeftButton, {}, boxes->boxRect(7).center());
        } else if (way == 1) {
            boxes->setFocus();
            QTest::keyClick(boxes, Qt::Key_End);
            QTest::keyClick(boxes, Qt::Key_Space);
        } else if (way == 2) {
            field->setText(code);
        }
        QCOMPARE(dialog->code(), code);
        QTest::keyClick(field, Qt::Key_Return);
        // The host records each insertion as "insert:" and the text, then "|" and a number; 0 in
        // every case here.
        QCOMPARE(m_host->written, QStringList{"insert:" + code + "|0"});
    }

    // The colour chooser's colour as a code of six digits; cancelling changes nothing.
    void palette_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("code");
        QTest::newRow("red") << QColor(255, 0, 0) << "#FF0000";
        QTest::newRow("small blue") << QColor(0, 0, 0x0A) << "#00000A";
        QTest::newRow("cancelled") << QColor() << "#800000";
    }
    void palette()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, code);
        auto* dialog = open<ColourCodeDialog>(m_host.get(), TagWindow::ColourCodes);
        auto* boxes = dialog->findChild<ColourBoxRow*>();
        // Box 1 fills the code box first; the cancelled row expects "#800000" to stay.
        QTest::mouseClick(boxes, Qt::LeftButton, {}, boxes->boxRect(1).center());
        // Stands in for the colour chooser: an invalid colour means the user cancelled, and a
        // valid one is the chosen colour.
        ColourDialogs::setResponder([colour](const QColor&) -> std::optional<QColor> {
            if (!colour.isValid())
                return std::nullopt;
            return colour;
        });
        // "Command4" opens the colour chooser.
        QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("Command4")),
                          Qt::LeftButton);
        QCOMPARE(dialog->code(), code);
    }

    void colourCodesHelp()
    {
        auto* dialog = open<ColourCodeDialog>(m_host.get(), TagWindow::ColourCodes);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("help")), Qt::LeftButton);
        // Help opens exactly one Help message with this caption and text.
        QCOMPARE(m_log.requests.size(), 1);
        QCOMPARE(m_log.requests.first().kind, Messages::Kind::Help);
        QCOMPARE(m_log.requests.first().caption, QStringLiteral(" Barvy"));
        QVERIFY(m_log.requests.first().text.startsWith(
            QStringLiteral("Některé prohlížeče a dokumenty používají místo anglického názvu")));
    }

    void linkStyle_data()
    {
        // Without choosing, the block has the default colours. Swatches 6, 8 and 2 of the three
        // rows give red, aqua and black.
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QString>("block");
        QTest::newRow("initial") << false
                                 << "<style>\r\na {color:blue; text-decoration:none}\r\n"
                                    "a:hover {color:white; background:blue; text-decoration: "
                                    "none}\r\n</style>";
        QTest::newRow("chosen") << true
                                << "<style>\r\na {color:red; text-decoration:none}\r\n"
                                   "a:hover {color:aqua; background:black; text-decoration: "
                                   "none}\r\n</style>";
    }
    void linkStyle()
    {
        QFETCH(bool, choose);
        QFETCH(QString, block);
        auto* dialog = open<LinkStyleDialog>(m_host.get(), TagWindow::LinkStyle);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Styl odkazu"));
        if (choose) {
            clickSwatch(dialog, "link", 6);
            clickSwatch(dialog, "hoverText", 8);
            clickSwatch(dialog, "hoverBackground", 2);
        }
        apply(dialog);
        QCOMPARE(m_host->written, QStringList{"insert:" + block + "|0"});
    }

    // Over the preview it shows the colours under the mouse, over the rest of its frame
    // the link on silver.
    void linkPreview()
    {
        auto* dialog = open<LinkStyleDialog>(m_host.get(), TagWindow::LinkStyle);
        clickSwatch(dialog, "link", 6);
        // Hover text swatch 1 is white and hover background swatch 2 is black, checked over the
        // preview below; link swatch 6 is red, checked beside it.
        clickSwatch(dialog, "hoverText", 1);
        clickSwatch(dialog, "hoverBackground", 2);
        auto* preview = dialog->findChild<QLabel*>(QStringLiteral("Label7"));
        QCOMPARE(preview->text(), QStringLiteral("Takto bude vypadat odkaz"));
        // A move over the preview shows the hover colours: white text on black.
        QMouseEvent over(QEvent::MouseMove, QPointF(3, 3), preview->mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(preview, &over);
        QCOMPARE(preview->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(preview->palette().color(QPalette::WindowText), QColor(Qt::white));
        QWidget* frame = preview->parentWidget();
        // A move over the frame outside the preview shows the link colour, red, on silver
        // 0xC0C0C0.
        QMouseEvent beside(QEvent::MouseMove, QPointF(2, 2), frame->mapToGlobal(QPointF(2, 2)),
                           Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &beside);
        QCOMPARE(preview->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(preview->palette().color(QPalette::WindowText), QColor(Qt::red));
    }

    // A click on a part of the picture colours every box of that part; the codes written
    // start from their initial values, whatever the picture shows.
    void scrollbarStyle_data()
    {
        // Each row names the part clicked, the colour the chooser returns, the boxes that take
        // that colour, and the three codes written. "arrows blue" recolours two boxes yet writes
        // the default codes. "face from the thumb" writes #010203, and "track red" writes #FF0000.
        // In "cancelled" nothing changes.
        QTest::addColumn<QString>("part");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QStringList>("coloured");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("track");
        QTest::addColumn<QString>("arrows");
        QTest::newRow("initial") << QString() << QColor() << QStringList{} << "#eff1f8"
                                 << "#000080"
                                 << "#0000FF";
        QTest::newRow("arrows blue")
            << "Picture6" << QColor(0, 0, 255) << QStringList{"Picture5", "Picture6"} << "#eff1f8"
            << "#000080"
            << "#0000FF";
        QTest::newRow("face from the thumb")
            << "Picture2" << QColor(1, 2, 3) << QStringList{"Picture2", "Picture3", "Picture4"}
            << "#010203"
            << "#000080"
            << "#0000FF";
        QTest::newRow("track red")
            << "Picture1" << QColor(255, 0, 0) << QStringList{"Picture1"} << "#eff1f8"
            << "#FF0000"
            << "#0000FF";
        QTest::newRow("cancelled") << "Picture3" << QColor() << QStringList{} << "#eff1f8"
                                   << "#000080"
                                   << "#0000FF";
    }
    void scrollbarStyle()
    {
        QFETCH(QString, part);
        QFETCH(QColor, colour);
        QFETCH(QStringList, coloured);
        QFETCH(QString, face);
        QFETCH(QString, track);
        QFETCH(QString, arrows);
        auto* dialog = open<ScrollbarStyleDialog>(m_host.get(), TagWindow::ScrollBarColours);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Styl posuvníku"));
        QHash<QString, QColor> before;
        // Each box's colour before the click, to show boxes outside the clicked part keep theirs.
        for (ColourLabel* box : dialog->findChildren<ColourLabel*>())
            before.insert(box->objectName(), box->colour());
        if (!part.isEmpty()) {
            ColourDialogs::setResponder([colour](const QColor&) -> std::optional<QColor> {
                if (!colour.isValid())
                    return std::nullopt;
                return colour;
            });
            auto* box = dialog->findChild<ColourLabel*>(part);
            QVERIFY(box);
            // A point of the box that none of its inner boxes covers.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(1, 1));
        }
        // Every listed box takes the new colour and every other box keeps its earlier one.
        for (ColourLabel* box : dialog->findChildren<ColourLabel*>())
            QCOMPARE(box->colour(), coloured.contains(box->objectName())
                                        ? colour
                                        : before.value(box->objectName()));
        apply(dialog);
        // The same block form as buildScrollbarStyle, with the dark shadow fixed at #000000.
        const QString block = "<!--\r\nbody{\r\nscrollbar-face-color: " + face +
                              ";\r\nscrollbar-track-color: " + track +
                              ";\r\nscrollbar-darkshadow-color: #000000;\r\n"
                              "scrollbar-arrow-color: " +
                              arrows + "}\r\n-->";
        QCOMPARE(m_host->written, QStringList{"insert:" + block + "|0"});
    }

    // The eyedropper captures the colour under the pointer with F12, also while a button
    // has the focus, and inserts its full code; other keys do nothing.
    void eyedropperCaptures()
    {
        QColor onScreen(0, 0, 0x0A);
        // The sampler reads onScreen by reference, so changing it later changes what the window
        // samples. QTRY_COMPARE waits until the window has polled.
        EyedropperDialog::setSampler([&onScreen](const QPoint&) { return onScreen; });
        auto* dialog = open<EyedropperDialog>(m_host.get(), TagWindow::ScreenColour);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Kapátko"));
        QTRY_COMPARE(dialog->liveColour(), onScreen);
        auto* apply = dialog->findChild<QPushButton*>(QStringLiteral("apply"));
        apply->setFocus();
        // A key other than F12 captures nothing, so the code stays empty.
        QTest::keyClick(apply, Qt::Key_A);
        QCOMPARE(dialog->code(), QString());
        // F12 captures even while the apply button has the focus.
        QTest::keyClick(apply, Qt::Key_F12);
        QCOMPARE(dialog->code(), QStringLiteral("#00000A"));
        // The live colour follows the pointer; the captured one stays until F12.
        onScreen = QColor(0xFF, 0x80, 0x00);
        QTRY_COMPARE(dialog->liveColour(), onScreen);
        QCOMPARE(dialog->code(), QStringLiteral("#00000A"));
        // F12 in the text box captures the new live colour.
        QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("Text2")), Qt::Key_F12);
        QCOMPARE(dialog->code(), QStringLiteral("#FF8000"));
        QTest::mouseClick(apply, Qt::LeftButton);
        // Clicking apply inserts the captured code.
        QCOMPARE(m_host->written, QStringList{"insert:#FF8000|0"});
    }

    // The pointer blinks over the window and its boxes, not over its buttons, and is the
    // default one again once the window has gone.
    void eyedropperPointer()
    {
        // Blinking shows as an override cursor, checked with QTRY_VERIFY since it appears later.
        EyedropperDialog::setSampler([](const QPoint&) { return QColor(Qt::red); });
        auto* dialog = open<EyedropperDialog>(m_host.get(), TagWindow::ScreenColour);
        QVERIFY(dialog->isBlinking());
        QTRY_VERIFY(QGuiApplication::overrideCursor());
        QEvent enter(QEvent::Enter);
        // Entering the close button stops the blinking and removes the override cursor.
        QApplication::sendEvent(dialog->findChild<QPushButton*>(QStringLiteral("close")), &enter);
        QVERIFY(!dialog->isBlinking());
        QVERIFY(!QGuiApplication::overrideCursor());
        // Entering a box starts it again.
        QApplication::sendEvent(dialog->findChild<QLabel*>(QStringLiteral("Picture1")), &enter);
        QVERIFY(dialog->isBlinking());
        QTRY_VERIFY(QGuiApplication::overrideCursor());
        // Closing removes the override cursor and writes nothing.
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("close")), Qt::LeftButton);
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(m_host->written.isEmpty());
    }

    // Where the screen cannot be read the window says so and captures nothing.
    void eyedropperWithoutScreen()
    {
        // A sampler with no colour stands for a screen that cannot be read.
        EyedropperDialog::setSampler([](const QPoint&) { return std::optional<QColor>(); });
        auto* dialog = open<EyedropperDialog>(m_host.get(), TagWindow::ScreenColour);
        auto* notice = dialog->findChild<QLabel*>(QStringLiteral("noAccess"));
        QTRY_VERIFY(notice->isVisible());
        QVERIFY(notice->text().contains(QLatin1String("Wayland")));
        // F12 then captures nothing.
        QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("Text2")), Qt::Key_F12);
        QCOMPARE(dialog->code(), QString());
    }

private:
    // Installed once for all cases and cleared before each; collects the message requests the
    // windows make.
    MessageLog m_log;
    // Recreated in init and released in cleanup, after its dialogs are deleted.
    std::unique_ptr<FakeHost> m_host;
};

QTEST_MAIN(TestColourTools)
#include "tst_colour_tools.moc"
