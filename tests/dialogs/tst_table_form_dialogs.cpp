// The table, frame, form, background sound and page transition dialogs, opened by their
// commands in a real main window and driven through their controls.

#include "../support/main_window_fixture.h"
#include "../support/test_files.h"
#include "core/fragments/sound_transition_fragment.h"
#include "core/fragments/table_fragment.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings_store.h"
#include "core/tags/tag_commands.h"
#include "dialog_driver.h"
#include "dialogs/sound_dialog.h"
#include "dialogs/sound_player.h"
#include "dialogs/table_grid.h"
#include "dialogs/table_style_dialog.h"
#include "dialogs/table_wizard_dialog.h"
#include "dialogs/transition_dialog.h"
#include "editor/document_views.h"
#include "editor/document_window.h"
#include "editor/visual_panel.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/tag_windows.h"
#include "platform/colour_dialogs.h"
#include "platform/source_editor.h"
#include "platform/visual_editor.h"
#include "widgets/colour_label.h"
#include "widgets/palette_row.h"
#include "widgets/tag_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Tagomat;
using DialogDriver::driveModal;
using DialogDriver::typeInto;

namespace {

// Finds a control by object name anywhere below the dialog; it returns null when no child of that
// type has the name. The names used here must match the names the dialogs give their controls.
template <typename T> T* child(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

// The CR LF line break that the table and frame fragments put between their lines.
const QString B = QStringLiteral("\r\n");

// A short wave file: 0.2 s of silence, 8 kHz, 8 bits, mono.
bool writeWave(const QString& path)
{
    // 1600 samples at 8000 per second give 0.2 seconds of sound.
    const quint32 samples = 1600;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // RIFF wave files store their numbers little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after this field. That is 4 bytes for "WAVE", 8 for the fmt
    // chunk header, 16 for the fmt body and 8 for the data chunk header (36 in all), plus the
    // samples.
    out << quint32(36 + samples);
    out.writeRawData("WAVEfmt ", 8);
    // The fmt body holds, in order: size 16, PCM format 1, one channel, 8000 samples per second,
    // 8000 bytes per second, one byte per block and 8 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1)
        << quint16(8);
    out.writeRawData("data", 4);
    out << samples;
    // For unsigned 8-bit PCM, 0x80 is the midpoint of the range, so every sample is silence.
    bytes.append(QByteArray(int(samples), char(0x80)));
    QFile file(path);
    // Fails when the file cannot be opened or when fewer bytes are written than built.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a comparison fails rather than the test
    // stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mouse moved over a widget, as the window system reports it.
void moveMouse(QWidget* widget, const QPoint& pos)
{
    // A move with no button held, at the given position in the widget and its matching global
    // position.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers the event at once, so the lighting it causes can be checked on the next
    // line.
    QApplication::sendEvent(widget, &move);
}

// The one visible top-level window of a class, opened without modality.
template <typename T> T* openWindow()
{
    // Only visible windows count, so an instance that is hidden but not yet deleted is skipped;
    // the first match is returned.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<T*>(w); d && d->isVisible())
            return d;
    // Null when no such window is shown, which the callers check with QVERIFY.
    return nullptr;
}

} // namespace

// Drives real dialogs through one shared main window and one document. Each test starts from the
// source view holding "X" fully selected, so the written fragment can be compared with the whole
// text or found next to the "X". Messages and file choices go through m_log, which the fixture
// fills; tests queue the file answers there.
class TestTableFormDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode sends standard paths to separate test locations, so the settings the tests write
    // do not touch a user's own.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // One main window and one new document serve every test; the temporary folder must exist
        // for the sound tests.
        m_window = openMainWindow(m_log);
        m_window->newDocument();
        QVERIFY(m_window->activeDocument());
        QVERIFY(m_files.isValid());
    }
    void cleanupTestCase() { closeMainWindow(m_window); }
    void init()
    {
        // Tests that switch to the visual view rely on this to start again in the source view.
        m_window->activeDocument()->tabs()->setCurrentIndex(DocumentViews::SourceTab);
        // With the whole "X" selected, a fragment written at the caret replaces it. Fragments
        // written after the selection or around it keep the "X".
        editor()->setText(QStringLiteral("X"));
        editor()->selectAll();
        // Clearing the settings gives every test the absent path-writing key unless it writes its
        // own.
        SettingsStore::deleteAll();
        m_log.clear();
    }
    void cleanup()
    {
        ColourDialogs::setResponder({});
        SoundPlayer::setMidiProgramForTests(QString());
        // Closes any dialog a failed test left open, so the next test does not find it through
        // openWindow.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w) && w->isVisible())
                w->close();
        // Objects deleted later on closing are destroyed now, before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each command opens its dialog with its caption and buttons; applied at once, it
    // writes its fragment from the defaults.
    void defaults_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("applyCaption");
        QTest::addColumn<QString>("closeCaption");
        QTest::addColumn<QString>("expected");
        // The default table is two rows by two columns of "&nbsp;" cells, centred, with every row
        // ended by CR LF.
        QTest::newRow("frmTabka")
            << TagCommandId::ListsTableDialog << "Vložení tabulky"
            << "Vložit"
            << "Zavřít"
            << "<TABLE align=\"center\" border=\"0\" width=100 cellspacing=\"1\" "
               "cellpadding=\"1\"><TR>" +
                   B + "<TD>&nbsp;</TD>" + B + "<TD>&nbsp;</TD>" + B + "</TR><TR>" + B +
                   "<TD>&nbsp;</TD>" + B + "<TD>&nbsp;</TD>" + B + "</TR></TABLE>" + B;
        // The default cell has a white background, a width and height of 100 and left alignment;
        // the two blanks after TD are part of the pinned text.
        QTest::newRow("frmTd") << TagCommandId::ListsCellDialog << "Buňka tabulky"
                               << "Aplikuj"
                               << "Zavřít"
                               << "<TD  bgcolor=\"#FFFFFF\" width=\"100\" height=\"100\" "
                                  "align=\"left\" border=0 ></TD>";
        QTest::newRow("frmStTab")
            << TagCommandId::ListsTableStyle << "Styly tabulek"
            << "Aplikovat"
            << "Zavřít"
            << "<TABLE WIDTH=50% BORDER=0 CELLSPACING=0 CELLPADDING=0>" + B +
                   "<TR><TH BGCOLOR=white><center><FONT COLOR=black><b>Pobočka "
                   "Brno</b></center></FONT></TH></TR>" +
                   B +
                   "<TR><TD BGCOLOR=white><FONT COLOR=black>Nabízí "
                   "hrušky,jablka,kedlubny...</font>" +
                   B +
                   "<TR><TD BGCOLOR=white><FONT COLOR=black>Dále vede "
                   "kaktusy,fialky,pelargonie...</font>" +
                   B + "</table>";
        // The horizontal split writes rows="50,50", two fixed frames without scrolling, and a
        // NOFRAMES body for browsers without frames.
        QTest::newRow("frmFrame horizontal")
            << TagCommandId::FramesHorizontalDialog << "Nastavení rámců"
            << "Aplikovat"
            << "Zavřít"
            << "<FRAMESET rows=\"50,50\">" + B +
                   "<FRAME name=\"horni\" noresize scrolling=\"no\">" + B +
                   "<FRAME name=\"dolni\" noresize scrolling=\"no\">" + B + "<NOFRAMES>" + B +
                   "<BODY>" + B +
                   "<p>Tyto stránky používají rámce,které Váš browser nepodporuje.</p>" + B +
                   "</BODY>" + B + "</NOFRAMES>" + B + "</FRAMESET>";
        QTest::newRow("frmTpol") << TagCommandId::FormsTextArea << "Formulář-textové pole"
                                 << "Aplikovat"
                                 << "Zavřít"
                                 << "<TEXTAREA name=\"\" cols=\"10\" rows=\"5\"></TEXTAREA>";
        // The sound dialog labels its close button "Storno", while the other dialogs say "Zavřít".
        QTest::newRow("frmSound") << TagCommandId::PageSound << "Zvuk na pozadí"
                                  << "Aplikovat"
                                  << "Storno"
                                  << "<BGSOUND src=\"\" loop=\"1\">";
    }
    void defaults()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QString, applyCaption);
        QFETCH(QString, closeCaption);
        QFETCH(QString, expected);
        // The first lambda opens the dialog through its command, and the second acts on it while
        // it is shown. A failed QCOMPARE inside the second lambda returns only from the lambda, so
        // the checks after driveModal still run.
        QVERIFY(driveModal([&] { runCommand(command); },
                           [&](TagDialog* dialog) {
                               QCOMPARE(dialog->windowTitle(), caption);
                               QCOMPARE(dialog->parentWidget(), m_window);
                               QCOMPARE(child<QPushButton>(dialog, "close")->text(), closeCaption);
                               auto* apply = child<QPushButton>(dialog, "apply");
                               QCOMPARE(apply->text(), applyCaption);
                               // The apply button is the default one, which lets Return in a line
                               // edit apply, as the other tests use.
                               QVERIFY(apply->isDefault());
                               QTest::mouseClick(apply, Qt::LeftButton);
                           }));
        // The fragment replaced the selected "X", so it makes up the whole text.
        QCOMPARE(editor()->text(), expected);
    }

    // A press on the grid writes the counts it picks; pointing lights the cells up to
    // the pointer and moving beside the grid turns them white.
    void tableGridPicksAndLights()
    {
        QVERIFY(driveModal([&] { runCommand(TagCommandId::ListsTableDialog); },
                           [&](TagDialog* dialog) {
                               auto* grid = dialog->findChild<TableGridWidget*>();
                               QVERIFY(grid);
                               // The grid's fixed size; the press positions below depend on it.
                               QCOMPARE(grid->size(), QSize(201, 103));
                               // Third row, fourth column, in pixels of 15 twips.
                               moveMouse(grid, QPoint(160, 40));
                               // The lighting is indexed from zero by row and then by column, so
                               // [2][3] is the third row and fourth column; the fourth row stays
                               // unlit.
                               QVERIFY(grid->lighting()[2][3]);
                               QVERIFY(!grid->lighting()[3][0]);
                               // The press fills the counts one-based: 3 rows and 4 columns.
                               QTest::mousePress(grid, Qt::LeftButton, {}, QPoint(160, 40));
                               QCOMPARE(child<QLineEdit>(dialog, "rows")->text(), "3");
                               QCOMPARE(child<QLineEdit>(dialog, "columns")->text(), "4");
                               // A point near the dialog's far corner lies beside the grid, and
                               // moving there resets every cell to its default state.
                               moveMouse(dialog, QPoint(dialog->width() - 2, dialog->height() - 2));
                               QVERIFY(grid->lighting() == TableGrid::Lighting{});
                           }));
        // The grid only fills fields, and nothing was applied, so the text is unchanged.
        QCOMPARE(editor()->text(), QStringLiteral("X"));
    }

    // A press on the grid's left edge leaves the counts empty: "Vložit" then says so and
    // writes nothing; a typed count that is no number does the same.
    void tableCountsThatAreNoNumbers_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("message");
        QTest::newRow("left edge") << QString() << QString() << "Není správně zadán počet sloupců!";
        QTest::newRow("letters") << "2"
                                 << "dva"
                                 << "Není správně zadán počet sloupců!";
    }
    void tableCountsThatAreNoNumbers()
    {
        QFETCH(QString, rows);
        QFETCH(QString, columns);
        QFETCH(QString, message);
        QVERIFY(driveModal([&] { runCommand(TagCommandId::ListsTableDialog); },
                           [&](TagDialog* dialog) {
                               auto* grid = dialog->findChild<TableGridWidget*>();
                               // An empty rows value in the row chooses the left-edge press rather
                               // than typed counts.
                               if (rows.isEmpty()) {
                                   // At x 0 the press picks no column, so the column field stays
                                   // empty.
                                   QTest::mousePress(grid, Qt::LeftButton, {}, QPoint(0, 50));
                                   QCOMPARE(child<QLineEdit>(dialog, "columns")->text(), "");
                               } else {
                                   typeInto(child<QLineEdit>(dialog, "rows"), rows);
                                   typeInto(child<QLineEdit>(dialog, "columns"), columns);
                               }
                               QTest::mouseClick(child<QPushButton>(dialog, "apply"),
                                                 Qt::LeftButton);
                               // A refused apply leaves the dialog open for another try.
                               QVERIFY(dialog->isVisible());
                           }));
        // Exactly one notice is given, and both cases report the column count.
        QCOMPARE(m_log.texts(Messages::Kind::Notice), QStringList{message});
        QCOMPARE(m_log.requests.first().icon, Messages::Icon::Critical);
        QCOMPARE(editor()->text(), QStringLiteral("X"));
    }

    // The table is written at the caret without the clipboard; percent and the position
    // are written as chosen.
    void tableLeavesTheClipboard()
    {
        // A known text on the clipboard shows afterwards whether the insertion used it.
        QGuiApplication::clipboard()->setText(QStringLiteral("zkopírováno"));
        QVERIFY(driveModal([&] { runCommand(TagCommandId::ListsTableDialog); },
                           [&](TagDialog* dialog) {
                               typeInto(child<QLineEdit>(dialog, "rows"), "1");
                               typeInto(child<QLineEdit>(dialog, "columns"), "1");
                               typeInto(child<QLineEdit>(dialog, "width"), "80");
                               child<QRadioButton>(dialog, "percent")->click();
                               // The third position entry writes align="right".
                               child<QComboBox>(dialog, "position")->setCurrentIndex(2);
                               // Return in the width field applies through the default button.
                               QTest::keyClick(child<QLineEdit>(dialog, "width"), Qt::Key_Return);
                           }));
        // With percent chosen the width is written unquoted with a "%" sign.
        QCOMPARE(editor()->text(),
                 "<TABLE align=\"right\" border=\"0\" width=80% cellspacing=\"1\" "
                 "cellpadding=\"1\"><TR>" +
                     B + "<TD>&nbsp;</TD>" + B + "</TR></TABLE>" + B);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("zkopírováno"));
    }

    // The design dialog refuses counts that are no positive numbers, stays open and
    // inserts nothing.
    void wizardValidation_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("message");
        QTest::newRow("0 rows") << "0"
                                << "2"
                                << "Není správně zadán počet řádků!";
        QTest::newRow("abc rows") << "abc"
                                  << "2"
                                  << "Není správně zadán počet řádků!";
        QTest::newRow("empty rows") << ""
                                    << "2"
                                    << "Není správně zadán počet řádků!";
        QTest::newRow("empty columns") << "2"
                                       << ""
                                       << "Není správně zadán počet sloupců!";
    }
    void wizardValidation()
    {
        QFETCH(QString, rows);
        QFETCH(QString, columns);
        QFETCH(QString, message);
        // The design dialog is modeless, so it is opened by command id and then found among the
        // visible windows.
        QVERIFY(CommandList::openWindow(m_window, CommandId::VisualTableWizard, {}));
        auto* dialog = openWindow<TableWizardDialog>();
        QVERIFY(dialog);
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Návrh tabulky"));
        child<QLineEdit>(dialog, "rows")->setText(rows);
        child<QLineEdit>(dialog, "columns")->setText(columns);
        auto* create = child<QPushButton>(dialog, "apply");
        QCOMPARE(create->text(), QStringLiteral("Vytvořit"));
        // Return in the rows field presses "Vytvořit", which validates the counts.
        QTest::keyClick(child<QLineEdit>(dialog, "rows"), Qt::Key_Return);
        // A count of 0 is refused like letters or an empty field, so the counts must be positive
        // numbers.
        QCOMPARE(m_log.texts(Messages::Kind::Notice), QStringList{message});
        QCOMPARE(m_log.requests.first().icon, Messages::Icon::Critical);
        QVERIFY(dialog->isVisible());
        // Closed here so that the next row opens the dialog afresh.
        dialog->close();
    }

    // The parameters the design dialog hands the visual editor: the counts, the table
    // attributes of its fields, and the caption once one is typed.
    void wizardParameters()
    {
        QVERIFY(CommandList::openWindow(m_window, CommandId::VisualTableWizard, {}));
        auto* dialog = openWindow<TableWizardDialog>();
        QVERIFY(dialog);
        TableParameters p = dialog->parameters();
        QCOMPARE(p.rows, 2);
        QCOMPARE(p.columns, 2);
        // The default attributes use percent for both width and height, with a border of 1.
        QCOMPARE(p.tableAttributes,
                 QStringLiteral("align=\"center\" border=\"1\" width=75% "
                                "height=40% cellspacing=\"1\" cellpadding=\"1\""));
        QCOMPARE(p.caption, TableParameters().caption);
        // On this dialog's grid a press at (60, 70) picks 5 rows and 2 columns.
        QTest::mousePress(dialog->grid(), Qt::LeftButton, {}, QPoint(60, 70));
        // The pixel choices drop the "%" from the width and height.
        child<QRadioButton>(dialog, "widthPx")->click();
        child<QRadioButton>(dialog, "heightPx")->click();
        child<QLineEdit>(dialog, "spacing")->setText("3");
        child<QLineEdit>(dialog, "padding")->setText("4");
        // The second position entry writes align="left".
        child<QComboBox>(dialog, "position")->setCurrentIndex(1);
        child<QLineEdit>(dialog, "caption")->setText("Ceník");
        p = dialog->parameters();
        QCOMPARE(p.rows, 5);
        QCOMPARE(p.columns, 2);
        QCOMPARE(p.tableAttributes,
                 QStringLiteral("align=\"left\" border=\"1\" width=75 "
                                "height=40 cellspacing=\"3\" cellpadding=\"4\""));
        QCOMPARE(p.caption, QStringLiteral("Ceník"));
        // Opened again, the one dialog comes to the front.
        QVERIFY(CommandList::openWindow(m_window, CommandId::VisualTableWizard, {}));
        QCOMPARE(openWindow<TableWizardDialog>(), dialog);
        dialog->close();
    }

    // From the visual editor's tool bar the dialog inserts the table into the page shown
    // and marks the page as changed, so that the source takes it back.
    void wizardInsertsIntoTheVisualView()
    {
        DocumentWindow* doc = m_window->activeDocument();
        // The source is set before switching views, so the visual view loads this page.
        editor()->setText(QStringLiteral("<HTML><BODY><P id=p>Text</P></BODY></HTML>"));
        // The spy exists before the tab switch so that a load finishing during the switch is still
        // counted.
        QSignalSpy loaded(doc->visualEditor(), &VisualEditor::loadFinished);
        doc->tabs()->setCurrentIndex(DocumentViews::VisualTab);
        // The load may already be over; otherwise wait up to 30 seconds for it.
        QVERIFY(loaded.count() > 0 || loaded.wait(30000));
        VisualEditor* v = doc->visualEditor();
        // Puts a collapsed selection after the fourth character of "Text", its end, as the place
        // the table goes.
        v->evaluate(QStringLiteral("(function(){var t=document.getElementById('p').firstChild;"
                                   "var r=document.createRange();r.setStart(t,4);r.collapse(true);"
                                   "var s=document.getSelection();s.removeAllRanges();"
                                   "s.addRange(r);})()"));
        // Runs the command from the visual panel's tool bar, the path this test covers.
        doc->views()->panel()->runCommand(QStringLiteral("visual.tableWizard"));
        auto* dialog = openWindow<TableWizardDialog>();
        QVERIFY(dialog);
        child<QLineEdit>(dialog, "rows")->setText("3");
        // The caption is text: its "<" and "&" are read, not taken as markup.
        child<QLineEdit>(dialog, "caption")->setText("Ceny <b>s DPH</b> & bez");
        QTest::mouseClick(child<QPushButton>(dialog, "apply"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        // The insertion reaches the page asynchronously, so the row count is polled until it
        // reaches 3.
        QTRY_COMPARE(v->evaluate(QStringLiteral("document.querySelectorAll('tr').length")).toInt(),
                     3);
        // Reading textContent shows that the caption's "<b>" and "&" were kept as text.
        QCOMPARE(
            v->evaluate(QStringLiteral("document.querySelector('caption').textContent")).toString(),
            QStringLiteral("Ceny <b>s DPH</b> & bez"));
        // Marking the page as changed is what makes the source view take the page back.
        QVERIFY(doc->views()->visualChanged());
        doc->tabs()->setCurrentIndex(DocumentViews::SourceTab);
        // The source now comes from the visual page, so the tag is matched without regard to
        // letter case.
        QVERIFY(editor()->text().contains(QStringLiteral("<table"), Qt::CaseInsensitive));
    }

    // A document showing its source is left alone: its visual editor holds no current
    // page, which marked as changed would replace the source on the next return to it.
    void wizardLeavesTheSourceViewAlone()
    {
        DocumentWindow* doc = m_window->activeDocument();
        // init left this document in the source view, the case under test.
        QCOMPARE(doc->views()->currentView(), DocumentViews::SourceTab);
        QVERIFY(!doc->views()->visualChanged());
        QVERIFY(CommandList::openWindow(m_window, CommandId::VisualTableWizard, {}));
        auto* dialog = openWindow<TableWizardDialog>();
        QVERIFY(dialog);
        // Applying with the default counts closes the dialog, yet neither view is touched.
        QTest::mouseClick(child<QPushButton>(dialog, "apply"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!doc->views()->visualChanged());
        QCOMPARE(editor()->text(), QStringLiteral("X"));
    }

    void cellOptions()
    {
        // The colour dialog is replaced by a responder that picks orange (FF8000) whatever colour
        // it is offered.
        ColourDialogs::setResponder(
            [](const QColor&) -> std::optional<QColor> { return QColor(0xFF, 0x80, 0x00); });
        QVERIFY(driveModal([&] { runCommand(TagCommandId::ListsCellDialog); },
                           [&](TagDialog* dialog) {
                               child<QRadioButton>(dialog, "percent")->click();
                               child<QCheckBox>(dialog, "border")->click();
                               child<QComboBox>(dialog, "alignment")->setCurrentIndex(2);
                               auto* colour = child<ColourLabel>(dialog, "colourLabel");
                               // A click on the colour label asks for a colour and shows the
                               // answer.
                               QTest::mouseClick(colour, Qt::LeftButton);
                               QCOMPARE(colour->colour(), QColor(0xFF, 0x80, 0x00));
                               QTest::mouseClick(child<QPushButton>(dialog, "apply"),
                                                 Qt::LeftButton);
                           }));
        // Percent turns both sizes into unquoted "100%", the ticked border writes border=1, and
        // the third alignment entry writes "center".
        QCOMPARE(editor()->text(), QStringLiteral("<TD  bgcolor=\"#FF8000\" width=100% height=100% "
                                                  "align=\"center\" border=1 ></TD>"));
        int line = -1;
        int column = -1;
        editor()->caret(&line, &column);
        // The caret sits 5 characters before the end, right in front of "</TD>", which is 5
        // characters long.
        QCOMPARE(column, editor()->text().size() - 5);
    }

    // The swatches write capitalised names and recolour the preview; the border box
    // draws the preview's borders solid.
    void styleSwatchesAndPreview()
    {
        QVERIFY(driveModal(
            [&] { runCommand(TagCommandId::ListsTableStyle); },
            [&](TagDialog* dialog) {
                auto* style = qobject_cast<TableStyleDialog*>(dialog);
                QVERIFY(style);
                QCOMPARE(style->previewHeading()->text(), "Nadpis tabulky");
                QCOMPARE(style->previewCell()->text(), "Text v tabulce");
                // With the border box cleared, the preview's borders are dotted.
                QVERIFY(style->previewHeading()->styleSheet().contains("dotted"));
                // The seventh header swatch is red, which the preview shows as #ff0000 and the tag
                // writes as "Red".
                QTest::mouseClick(child<PaletteRow>(dialog, "header")->swatch(6), Qt::LeftButton);
                QTest::mouseClick(child<PaletteRow>(dialog, "text")->swatch(3), Qt::LeftButton);
                QVERIFY(style->previewHeading()->styleSheet().contains("#ff0000"));
                QVERIFY(style->previewCell()->styleSheet().contains("color: #0000ff"));
                child<QCheckBox>(dialog, "border")->click();
                QVERIFY(style->previewCell()->styleSheet().contains("solid"));
                // The width field takes at most 3 characters.
                QCOMPARE(child<QLineEdit>(dialog, "width")->maxLength(), 3);
                QTest::mouseClick(child<QPushButton>(dialog, "apply"), Qt::LeftButton);
            }));
        const QString text = editor()->text();
        // The ticked border box writes BORDER=1 in the tag as well as in the preview.
        QVERIFY(text.startsWith("<TABLE WIDTH=50% BORDER=1 "));
        QVERIFY(text.contains("<TH BGCOLOR=Red><center><FONT COLOR=black>"));
        QVERIFY(text.contains("<TD BGCOLOR=white><FONT COLOR=Blue>Nabízí"));
    }

    // The simple table dialog, offered at the end of the "Vložit" menu, writes its tag
    // after the selection, which stays.
    void simpleTableFromInsertMenu()
    {
        QAction* entry = m_window->actions().action(CommandId::InsertSimpleTable);
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("Tabulka..."));
        // It follows the aligned block, after the separator of "Vložit".
        QCOMPARE(m_window->actions().groupActions(GroupId::InsertMore).last(), entry);
        QMenu* menu = m_window->actions().menu(MenuId::Insert);
        // Emitting aboutToShow lets anything tied to the menu's opening run before its entries are
        // read.
        Q_EMIT menu->aboutToShow();
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.constLast(), entry);
        // The last three items are a separator, the entry named "mnuDiv" and then this command.
        QCOMPARE(items.at(items.size() - 2)->objectName(), QStringLiteral("mnuDiv"));
        QVERIFY(items.at(items.size() - 3)->isSeparator());
        QVERIFY(driveModal([&] { entry->trigger(); },
                           [&](TagDialog* dialog) {
                               QCOMPARE(dialog->windowTitle(), "Tabulka");
                               // The width field's tooltip is the attribute name itself.
                               QCOMPARE(child<QLineEdit>(dialog, "width")->toolTip(), "width");
                               child<QComboBox>(dialog, "border")->setCurrentIndex(1);
                               QTest::mouseClick(child<QPushButton>(dialog, "apply"),
                                                 Qt::LeftButton);
                           }));
        // The tag follows the kept "X", so this dialog writes after the selection instead of
        // replacing it.
        QCOMPARE(editor()->text(), QStringLiteral("X<TABLE border=\"1\" width=\"50\" height=\"50\" "
                                                  "cellspacing=\"0\" cellpadding=\"0\">"));
    }

    // The command enables one part of the frame set dialog, which chooses the split.
    void framesetVertical()
    {
        QVERIFY(driveModal([&] { runCommand(TagCommandId::FramesVerticalDialog); },
                           [&](TagDialog* dialog) {
                               // The vertical command enables only the vertical group, and the
                               // split becomes cols.
                               QVERIFY(!child<QGroupBox>(dialog, "horizontal")->isEnabled());
                               QVERIFY(child<QGroupBox>(dialog, "vertical")->isEnabled());
                               child<QCheckBox>(dialog, "scrolling")->click();
                               child<QCheckBox>(dialog, "border")->click();
                               // Ticked and cleared again, floating writes noresize as before.
                               child<QCheckBox>(dialog, "floating")->click();
                               child<QCheckBox>(dialog, "floating")->click();
                               QTest::mouseClick(child<QPushButton>(dialog, "apply"),
                                                 Qt::LeftButton);
                           }));
        // The default horizontal tag writes scrolling="no" on each frame. Here the scrolling box
        // leaves that out and the border box adds border="0".
        QVERIFY(editor()->text().startsWith("<FRAMESET cols=\"50,50\" border=\"0\">" + B +
                                            "<FRAME name=\"leva\" noresize>" + B +
                                            "<FRAME name=\"prava\" noresize>" + B + "<NOFRAMES>"));
    }

    void framesetHelp()
    {
        QVERIFY(driveModal([&] { runCommand(TagCommandId::FramesHorizontalDialog); },
                           [&](TagDialog* dialog) {
                               auto* help = child<QPushButton>(dialog, "help");
                               // The help button has no tooltip; pressing it sends one help
                               // request.
                               QVERIFY(help->toolTip().isEmpty());
                               QTest::mouseClick(help, Qt::LeftButton);
                           }));
        QCOMPARE(m_log.requests.size(), 1);
        QCOMPARE(m_log.requests.first().kind, Messages::Kind::Help);
        // The help caption is the dialog's own title.
        QCOMPARE(m_log.requests.first().caption, QStringLiteral("Nastavení rámců"));
        QVERIFY(m_log.requests.first().text.startsWith("Zde si můžete nastavit parametry"));
    }

    // The inline frame dialog stays without modality; its file is written by the
    // path-writing rule and the tag goes round the selection.
    void inlineFrame()
    {
        // "Ano33" is the relative mode, which leaves a POSIX path such as the one below as it is.
        SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("RelCestAn"),
                             QStringLiteral("Ano33"));
        runCommand(TagCommandId::FramesInline);
        // This dialog is modeless, so it is found among the visible windows rather than driven
        // modally.
        auto* dialog = openWindow<TagDialog>();
        QVERIFY(dialog);
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Iframe"));
        QCOMPARE(dialog->parentWidget(), m_window);
        // The queued answer is what the file chooser will return on the next request.
        m_log.files = {QStringLiteral("/web/stránka.htm")};
        QTest::mouseClick(child<QToolButton>(dialog, "browse"), Qt::LeftButton);
        QCOMPARE(m_log.fileRequests.first().title, QStringLiteral("Výběr souboru pro odkaz"));
        QCOMPARE(child<QLineEdit>(dialog, "source")->text(), QStringLiteral("/web/stránka.htm"));
        child<QRadioButton>(dialog, "px")->click();
        child<QLineEdit>(dialog, "width")->setText("300");
        // The choice named scrolling0 writes scrolling=yes.
        child<QRadioButton>(dialog, "scrolling0")->click();
        QCOMPARE(child<QPushButton>(dialog, "close")->text(), QStringLiteral("Storno"));
        QTest::mouseClick(child<QPushButton>(dialog, "apply"), Qt::LeftButton);
        // The tag goes round the selected "X"; with pixels chosen, the height gets its default
        // value with "px" too.
        QCOMPARE(editor()->text(),
                 QStringLiteral("<IFRAME name=Hlavni_frame scrolling=yes src=\"/web/stránka.htm\" "
                                "frameBorder=no width=\"300px\" height=\"95px\">X</IFRAME>"));
    }

    // Each frame writes its own button; its alignment only once chosen from its list.
    void formButtons_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("typed"); // into the list, then Enter there
        QTest::addColumn<QString>("expected");
        // The list shows "Vlevo" yet writes an empty alignment until a choice is made from it.
        QTest::newRow("check box, list untouched")
            << "checkBox" << -1 << ""
            << "<INPUT type=\"Checkbox\" name=\"jmeno\" align=\"\">";
        QTest::newRow("reset, Vpravo")
            << "reset" << 1 << ""
            << "<INPUT type=\"reset\" name=\"jmeno\" value=\"Vymazat\" align=\"Right\">";
        QTest::newRow("submit, Střed")
            << "submit" << 2 << ""
            << "<INPUT type=\"Submit\" name=\"jmeno\" value=\"Odeslat\" align=\"Center\">";
        // Choosing the first entry writes "left", lower case, unlike "Right" and "Center".
        QTest::newRow("submit, Vlevo")
            << "submit" << 0 << ""
            << "<INPUT type=\"Submit\" name=\"jmeno\" value=\"Odeslat\" align=\"left\">";
        // A text typed into the list changes nothing, even one that is an entry's own.
        QTest::newRow("check box, Vpravo typed")
            << "checkBox" << -1 << "Vpravo"
            << "<INPUT type=\"Checkbox\" name=\"jmeno\" align=\"\">";
        QTest::newRow("reset Střed, then Vlevo typed")
            << "reset" << 2 << "Vlevo"
            << "<INPUT type=\"reset\" name=\"jmeno\" value=\"Vymazat\" align=\"Center\">";
    }
    void formButtons()
    {
        QFETCH(QString, frame);
        QFETCH(int, choice);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QVERIFY(driveModal([&] { runCommand(TagCommandId::FormsButtons); },
                           [&](TagDialog* dialog) {
                               QCOMPARE(dialog->windowTitle(), "Formulářová tlačítka");
                               auto* name = dialog->findChild<QLineEdit*>(frame + "Name");
                               auto* list = dialog->findChild<QComboBox*>(frame + "Alignment");
                               QCOMPARE(list->currentText(), "Vlevo");
                               typeInto(name, "jmeno");
                               if (choice >= 0) {
                                   // setCurrentIndex does not emit activated, so the signal is
                                   // sent by hand, as a user's choice would send it.
                                   list->setCurrentIndex(choice);
                                   Q_EMIT list->activated(choice);
                               }
                               if (typed.isEmpty()) {
                                   // Return in the name field applies this frame's button.
                                   QTest::keyClick(name, Qt::Key_Return);
                                   return;
                               }
                               // The list is editable. Its text is replaced and Return is pressed
                               // inside it, which the rows show leaves the alignment as it was.
                               list->lineEdit()->clear();
                               typeInto(list->lineEdit(), typed);
                               QTest::keyClick(list->lineEdit(), Qt::Key_Return);
                           }));
        QCOMPARE(editor()->text(), expected);
    }

    void textArea()
    {
        QVERIFY(driveModal([&] { runCommand(TagCommandId::FormsTextArea); },
                           [&](TagDialog* dialog) {
                               typeInto(child<QLineEdit>(dialog, "name"), "zprava");
                               QTest::keyClick(child<QLineEdit>(dialog, "name"), Qt::Key_Return);
                           }));
        // Default size of 10 columns by 5 rows.
        QCOMPARE(editor()->text(),
                 QStringLiteral("<TEXTAREA name=\"zprava\" cols=\"10\" rows=\"5\"></TEXTAREA>"));
        int line = -1;
        int column = -1;
        editor()->caret(&line, &column);
        // The caret is left inside the text area, in front of its closing tag.
        QCOMPARE(column, editor()->text().indexOf(QStringLiteral("</TEXTAREA>")));
    }

    // A wave file chosen by browsing plays, its blanks included; meanwhile only stop can
    // be pressed, which brings the buttons back; closing ends the sound.
    void soundPreviewAndStop()
    {
        // With relative mode the chosen POSIX path stays a plain path, which the player can open.
        SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("RelCestAn"),
                             QStringLiteral("Ano33"));
        // An upper-case ending and a blank in the name test how the file is recognised and passed
        // to the player.
        const QString wave = m_files.filePath(QStringLiteral("moje píseň.WAV"));
        QVERIFY(writeWave(wave));
        SoundPlayer* player = nullptr;
        QVERIFY(driveModal(
            [&] { runCommand(TagCommandId::PageSound); },
            [&](TagDialog* dialog) {
                player = static_cast<SoundDialog*>(dialog)->player();
                auto* preview = child<QToolButton>(dialog, "preview");
                auto* stop = child<QToolButton>(dialog, "stop");
                auto* browse = child<QToolButton>(dialog, "browse");
                auto* apply = child<QPushButton>(dialog, "apply");
                QCOMPARE(preview->toolTip(), "Přehrát náhled");
                QCOMPARE(stop->toolTip(), "Stop/reset po přehrání");
                // Preview and stop stay disabled until a path is chosen.
                QVERIFY(!preview->isEnabled());
                QVERIFY(!stop->isEnabled());
                m_log.files = {wave};
                QTest::mouseClick(browse, Qt::LeftButton);
                QCOMPARE(m_log.fileRequests.first().title, "Výběr zvuku na pozadí");
                QCOMPARE(child<QLineEdit>(dialog, "path")->text(), wave);
                QVERIFY(preview->isEnabled());
                QTest::mouseClick(preview, Qt::LeftButton);
                // While it plays, only stop can be pressed; browse and apply are disabled.
                QVERIFY(stop->isEnabled());
                QVERIFY(!preview->isEnabled());
                QVERIFY(!browse->isEnabled());
                QVERIFY(!apply->isEnabled());
                QCOMPARE(player->waveSource(), wave);
                // Stop clears the player's source and brings the other buttons back.
                QTest::mouseClick(stop, Qt::LeftButton);
                QVERIFY(!stop->isEnabled());
                QVERIFY(preview->isEnabled() && browse->isEnabled() && apply->isEnabled());
                QCOMPARE(player->waveSource(), QString());
                QTest::mouseClick(preview, Qt::LeftButton);
                QCOMPARE(player->waveSource(), wave);
                // Closed while it plays, the dialog ends the sound.
                QSignalSpy destroyed(player, &QObject::destroyed);
                QTest::mouseClick(child<QPushButton>(dialog, "close"), Qt::LeftButton);
                // The player's source is empty again, so closing the dialog stopped the sound.
                QCOMPARE(player->waveSource(), QString());
            }));
        QCOMPARE(editor()->text(), QStringLiteral("X"));
    }

    // A path the path-writing rule made an address plays nothing, but the buttons still
    // change; the tag takes the path as written.
    void soundPathAsAddress()
    {
        const QString wave = m_files.filePath(QStringLiteral("a.wav"));
        QVERIFY(writeWave(wave));
        QVERIFY(
            driveModal([&] { runCommand(TagCommandId::PageSound); },
                       [&](TagDialog* dialog) {
                           m_log.files = {wave};
                           QTest::mouseClick(child<QToolButton>(dialog, "browse"), Qt::LeftButton);
                           QCOMPARE(child<QLineEdit>(dialog, "path")->text(), "file://" + wave);
                           QTest::mouseClick(child<QToolButton>(dialog, "preview"), Qt::LeftButton);
                           // The buttons change even though the address is not played.
                           QVERIFY(child<QToolButton>(dialog, "stop")->isEnabled());
                           QTest::mouseClick(child<QToolButton>(dialog, "stop"), Qt::LeftButton);
                           // The third repeat entry writes loop="3".
                           child<QComboBox>(dialog, "repeat")->setCurrentIndex(2);
                           QTest::mouseClick(child<QPushButton>(dialog, "apply"), Qt::LeftButton);
                       }));
        QCOMPARE(editor()->text(), "<BGSOUND src=\"file://" + wave + "\" loop=\"3\">");
    }

    // A MIDI preview runs the synthesiser until the dialog closes; without one a message
    // says so.
    void midiPreview()
    {
        // The script writes the last argument it gets to a file named after itself plus ".file".
        // It then sleeps 30 seconds, so it is still running when checked.
        const QString synthesiser = m_files.filePath(QStringLiteral("synth.sh"));
        {
            QFile script(synthesiser);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // It writes down the file it was given (its last argument) and plays for a while.
            script.write("#!/bin/sh\nfor a; do last=$a; done\nprintf '%s' \"$last\" > \"$0.file\"\n"
                         "exec sleep 30\n");
        }
        // The script must be executable to run as the synthesiser.
        QFile::setPermissions(synthesiser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The player starts this script instead of looking for a synthesiser.
        SoundPlayer::setMidiProgramForTests(synthesiser);
        // A name the synthesiser could read as an option goes as an absolute path.
        QCOMPARE(SoundPlayer::midiCommand(QStringLiteral("-v.mid")).last(),
                 QDir::current().absoluteFilePath(QStringLiteral("-v.mid")));
        const QString midi = m_files.filePath(QStringLiteral("skladba s mezerou.mid"));
        // Only the MThd header: the script reads nothing, and the ".mid" ending sets the kind.
        TestFiles::write(midi, QByteArray("MThd"));
        QVERIFY(driveModal(
            [&] { runCommand(TagCommandId::PageSound); },
            [&](TagDialog* dialog) {
                SoundPlayer* player = static_cast<SoundDialog*>(dialog)->player();
                // Written after the dialog opened; the path-writing rule reads the settings on
                // each choice, so browsing already uses the relative mode.
                SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("RelCestAn"),
                                     QStringLiteral("Ano33"));
                m_log.files = {midi};
                QTest::mouseClick(child<QToolButton>(dialog, "browse"), Qt::LeftButton);
                QTest::mouseClick(child<QToolButton>(dialog, "preview"), Qt::LeftButton);
                // The process starts asynchronously, so this is polled.
                QTRY_VERIFY(player->midiRunning());
                // The name reaches the synthesiser whole, blanks included.
                QTRY_VERIFY(QFile::exists(synthesiser + QStringLiteral(".file")));
                // Canonical paths are compared, so a relative or differently written name still
                // counts as the same file.
                QCOMPARE(QFileInfo(QString::fromUtf8(
                                       TestFiles::read(synthesiser + QStringLiteral(".file"))))
                             .canonicalFilePath(),
                         QFileInfo(midi).canonicalFilePath());
                dialog->close();
                // Closing the dialog ends the synthesiser process.
                QVERIFY(!player->midiRunning());
            }));
        QVERIFY(m_log.requests.isEmpty());

        SoundPlayer::setMidiProgramForTests(QString());
        const QByteArray path = qgetenv("PATH");
        // With PATH holding only the temporary folder and no override set, no synthesiser can be
        // found.
        qputenv("PATH", QFile::encodeName(m_files.path()));
        QVERIFY(driveModal([&] { runCommand(TagCommandId::PageSound); },
                           [&](TagDialog* dialog) {
                               child<QLineEdit>(dialog, "path")->setText(midi);
                               // Enabled by hand, because the path was set directly rather than
                               // through browsing.
                               child<QToolButton>(dialog, "preview")->setEnabled(true);
                               QTest::mouseClick(child<QToolButton>(dialog, "preview"),
                                                 Qt::LeftButton);
                           }));
        // PATH is restored before the checks, so a failed comparison does not leave it changed.
        qputenv("PATH", path);
        QCOMPARE(m_log.texts(Messages::Kind::Notice),
                 QStringList{QString::fromUtf8(SoundTexts::NoSynthesiser)});
    }

    // The transition dialog opens without owner and writes its working page at once;
    // "Test" writes the sample page and starts the two-second timer; "Aplikuj" writes the
    // tag directly, whatever the occasion chosen.
    void transition()
    {
        // The old pages are removed first, so the reads below show only what this dialog wrote.
        QFile::remove(TransitionDialog::samplePagePath());
        QFile::remove(TransitionDialog::workingPagePath());
        runCommand(TagCommandId::PageTransition);
        auto* dialog = openWindow<TransitionDialog>();
        QVERIFY(dialog);
        QVERIFY(!dialog->parentWidget());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Efekt při přechodu stránky"));
        QCOMPARE(TransitionDialog::workingPagePath(), ProgramFolder::srcFolder() + "tmp_pex.htm");
        // Opening the dialog already wrote the working page, ended by CR LF.
        QCOMPARE(readAll(TransitionDialog::workingPagePath()),
                 QByteArray("<html><head></head><BODY BGCOLOR=#ffffff>Pracuji...</html>\r\n"));
        QCOMPARE(child<QComboBox>(dialog, "effect")->currentText(), "1");
        QVERIFY(!dialog->timer()->isActive());
        // Entry 12 writes Transition=12; the list shows "1" at first.
        child<QComboBox>(dialog, "effect")->setCurrentIndex(12);
        typeInto(child<QLineEdit>(dialog, "duration"), "3");
        QTest::mouseClick(child<QPushButton>(dialog, "test"), Qt::LeftButton);
        QCOMPARE(readAll(TransitionDialog::samplePagePath()),
                 QByteArray("<html><head><meta http-equiv=\"Page-Enter\" "
                            "content=\"revealTrans(Duration=3.0,Transition=12)\"></head>"
                            "<BODY BGCOLOR=#8800ff></html>\r\n"));
        // "Test" starts a single two-second timer, which was idle before.
        QVERIFY(dialog->timer()->isActive());
        QCOMPARE(dialog->timer()->interval(), 2000);
        QVERIFY(dialog->sample());
        // Waits up to 10 seconds for the sample view to load the sample page.
        QTRY_COMPARE_WITH_TIMEOUT(dialog->sample()->loadedPath(),
                                  TransitionDialog::samplePagePath(), 10000);
        // The engine ignores the meta tag: the sample's body plays the fade instead. (The
        // sample is held still for the check.)
        dialog->timer()->stop();
        QTRY_COMPARE_WITH_TIMEOUT(
            dialog->sample()
                ->evaluate(QStringLiteral("document.body.getAnimations().length"))
                .toInt(),
            1, 10000);
        QVERIFY(m_log.requests.isEmpty());
        // The occasion chosen does not change the written tag.
        child<QComboBox>(dialog, "when")->setCurrentIndex(1);
        QGuiApplication::clipboard()->setText(QStringLiteral("zkopírováno"));
        QTest::mouseClick(child<QPushButton>(dialog, "apply"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(editor()->text(),
                 QStringLiteral("<meta http-equiv=\"Page-Enter\" "
                                "content=\"revealTrans(Duration=3.0,Transition=12)\">"));
        // The tag was written directly, so the clipboard keeps its text.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("zkopírováno"));
    }

    // Where the sample pages cannot be written the error window names the step.
    void transitionPagesThatCannotBeWritten()
    {
        // A folder in the sample page's place cannot be replaced by a file.
        QFile::remove(TransitionDialog::samplePagePath());
        QFile::remove(TransitionDialog::workingPagePath());
        // Folders at both page paths make writing either page fail.
        QVERIFY(QDir().mkpath(TransitionDialog::workingPagePath()));
        QVERIFY(QDir().mkpath(TransitionDialog::samplePagePath()));
        runCommand(TagCommandId::PageTransition);
        auto* dialog = openWindow<TransitionDialog>();
        QVERIFY(dialog);
        // Errors both from opening the dialog and from "Test" land in the log, since the log was
        // cleared before opening.
        QTest::mouseClick(child<QPushButton>(dialog, "test"), Qt::LeftButton);
        // The folders are removed before the checks, so a failed check cannot leave them behind
        // for other tests.
        QDir(TransitionDialog::workingPagePath()).removeRecursively();
        QDir(TransitionDialog::samplePagePath()).removeRecursively();
        // The two error names must appear in this order, and the dialog stays open.
        QCOMPARE(m_log.texts(Messages::Kind::Error), (QStringList{"FPE_X", "FPE_01"}));
        QVERIFY(dialog->isVisible());
        dialog->close();
    }

private:
    // The source editor of the shared document.
    SourceEditor* editor() const { return m_window->activeDocument()->editor(); }

    // A failed QVERIFY or QCOMPARE here returns only from this helper, and the calling test goes
    // on.
    void runCommand(const QString& id)
    {
        const TagCommand* command = findTagCommand(id);
        QVERIFY(command);
        // Only commands that open a window are valid here.
        QCOMPARE(command->action.kind, TagActionKind::OpenWindow);
        QVERIFY(TagWindows::open(m_window, command->action));
    }

    // Records every message and file request, and holds the file answers queued by the tests.
    MessageLog m_log;
    MainWindow* m_window = nullptr;
    // Holds the generated sound and script files; it is removed when the test object is destroyed.
    QTemporaryDir m_files;
};

// The dialogs need a full widget application, so this file uses QTEST_MAIN rather than the
// GUI-less main the fragment tests use.
QTEST_MAIN(TestTableFormDialogs)
#include "tst_table_form_dialogs.moc"
