/*
 * Drives the editor-properties dialog through the main window's settings command and checks where
 * its choices end up: the editor of the active document, other open editors, editors opened later,
 * the settings store and the hot-key file. Before each test, init deletes the hot-key file, resets
 * the hot-key table to its defaults and opens a fresh main window, so keys assigned in one test
 * never reach the next. runDialog queues a zero-delay timer before it triggers the command, so the
 * driver finds the opened dialog as the active modal widget and must close it with one of its
 * buttons. Widgets are found by object name, and a missing one aborts the whole run.
 */
#include "../support/main_window_fixture.h"
#include "core/settings/settings_service.h"
#include "core/settings/settings_store.h"
#include "core/syntax/editor_settings.h"
#include "core/syntax/hot_keys.h"
#include "core/syntax/word_class.h"
#include "editor/document_window.h"
#include "editor/editor_properties_dialog.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "platform/qscintilla.h"
#include "platform/source_editor.h"
#include "shell/main_window.h"
#include "shell/window_registrations.h"

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace Tagomat;
using Sci = QsciScintillaBase;

namespace {

using Driver = std::function<void(EditorPropertiesDialog*)>;

// findChild matches both the object name and the type T, so a wrong type fails like a missing
// name; qFatal ends the run instead of returning null, which lets the driver lambdas chain calls
// on the result without checks.
template <typename T> T* child(QWidget* dialog, const char* name)
{
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// Returns the raw stored text; the tests treat an empty result as "nothing stored", as noDocument
// does for "jaksynt".
QString stored(const char* section, const char* key)
{
    return SettingsStore::read(QString::fromLatin1(section), QString::fromLatin1(key));
}

// Asks Scintilla itself for the foreground of the comment style, so the check covers what the
// control paints rather than only the editor's settings object.
long commentColour(const SourceEditor* editor)
{
    return editor->scintilla()->SendScintilla(
        Sci::SCI_STYLEGETFORE, static_cast<unsigned long>(styleNumber(WordClass::Comment)));
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Tree rows follow command order counted from 1, so a command whose value is 1 selects top-level
// item 0.
void chooseCommand(QWidget* dialog, EditorCommand command)
{
    auto* commands = child<QTreeWidget>(dialog, "prikazy");
    commands->setCurrentItem(commands->topLevelItem(int(command) - 1));
}

// 0, 128, 255 as a colour number: red in the low byte.
constexpr int Azure = 0xFF8000;

} // namespace

class TestEditorProperties : public QObject
{
    Q_OBJECT

private:
    // Recreated by init for every test and closed by cleanup.
    MainWindow* m_main = nullptr;
    // Passed to openMainWindow; noDocument reads the messages the command reports through it.
    MessageLog m_log;

    // Relies on the new document becoming the active one, so the document opened last is the one
    // the dialog works on.
    DocumentWindow* newDocument()
    {
        m_main->newDocument();
        return m_main->activeDocument();
    }

    // Runs the menu command "Nastavení editoru" while `drive` works the dialog it opens.
    void runDialog(const Driver& drive)
    {
        // Stays false when no modal EditorPropertiesDialog is up at the moment the timer fires,
        // and the QVERIFY below then fails the test.
        bool driven = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<EditorPropertiesDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            driven = true;
            drive(dialog);
        });
        CommandList::trigger(m_main, CommandId::SettingsEditor);
        QVERIFY(driven);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode sends the standard paths, and with them the store and the hot-key file, to
        // test locations.
        QStandardPaths::setTestModeEnabled(true);
        registerWindows();
    }

    void init()
    {
        QFile::remove(hotKeyFilePath());
        // Resetting the table as well as deleting the file keeps keys assigned in memory by an
        // earlier test out of this one.
        HotKeys::instance().setTable(HotKeyTable::defaults());
        m_main = openMainWindow(m_log);
    }

    void cleanup() { closeMainWindow(m_main); }

    // "OK": the window of the dialog shows the choices at once, other open windows keep
    // theirs, the store and the hot-key file hold them, a window opened afterwards shows
    // them, and the new hot key works in every window.
    void okAppliesAndStores()
    {
        DocumentWindow* other = newDocument();
        // Opened last, doc is the active window the dialog edits; other shows whether the choices
        // leak into windows already open.
        DocumentWindow* doc = newDocument();
        runDialog([](EditorPropertiesDialog* d) {
            // ColourItem values serve as list rows, so the colour list must follow the ColourItem
            // order.
            child<QListWidget>(d, "barvy")->setCurrentRow(int(ColourItem::Comment));
            child<QColorDialog>(d, "vyberBarvy")->setCurrentColor(QColor(0, 128, 255));
            child<QCheckBox>(d, "numbering")->click();
            auto* indent = child<QComboBox>(d, "autvolsyn");
            // IndentOff is what the store later holds as "0".
            indent->setCurrentIndex(indent->findData(SourceEditor::IndentOff));
            auto* languages = child<QListWidget>(d, "jaksynt");
            languages->setCurrentItem(languages->findItems("PHP", Qt::MatchExactly).first());
            child<QDoubleSpinBox>(d, "fontvel")->setValue(12.5);
            chooseCommand(d, EditorCommand::UpperCase);
            // F9 is captured in the key field and only then assigned to UpperCase by "priradit".
            QTest::keyClick(child<KeyCaptureEdit>(d, "klavesa"), Qt::Key_F9);
            child<QPushButton>(d, "priradit")->click();
            child<QPushButton>(d, "ok")->click();
        });

        SourceEditor* e = doc->editor();
        QCOMPARE(e->colour(ColourItem::Comment), Azure);
        QCOMPARE(commentColour(e), long(Azure));
        // Margin 1 collapses to zero width once the numbering box, checked by default, is clicked
        // off.
        QCOMPARE(e->scintilla()->marginWidth(1), 0);
        QCOMPARE(e->language(), QStringLiteral("PHP"));
        // 32896 is the comment item's default (olive) and HTML the default language, so the other
        // window kept its defaults.
        QCOMPARE(commentColour(other->editor()), 32896L);
        QCOMPARE(other->editor()->language(), QStringLiteral("HTML"));

        QCOMPARE(stored("Barvy", "comment"), QString::number(Azure));
        QCOMPARE(stored("Nasted", "numbering"), QStringLiteral("False"));
        QCOMPARE(stored("Nasted", "jaksynt"), QStringLiteral("PHP"));
        QCOMPARE(stored("Nasted", "autvolsyn"), QStringLiteral("0"));
        QCOMPARE(stored("Nasted", "fontvel"), QStringLiteral("12.5"));
        // What the store reads back equals what the edited window holds, so nothing was lost in
        // the write.
        QCOMPARE(Settings::get<EditorSettings>(), e->settings());
        // The hot-key file is byte for byte the block of the in-memory table.
        QCOMPARE(readFile(hotKeyFilePath()), HotKeys::instance().block());

        // Unlike the look, the hot key reaches every open window: F9 on a selected "abc" must give
        // "ABC" in both.
        for (SourceEditor* editor : {other->editor(), e}) {
            editor->setText(QStringLiteral("abc"));
            editor->selectAll();
            QTest::keyClick(editor->keyTarget(), Qt::Key_F9);
            QCOMPARE(editor->text(), QStringLiteral("ABC"));
        }
        // A window opened after OK starts from the stored settings, not from the defaults.
        SourceEditor* later = newDocument()->editor();
        QCOMPARE(commentColour(later), long(Azure));
        QCOMPARE(later->language(), QStringLiteral("PHP"));
    }

    // The font the dialog shows for a new window is the font it stores, and the one the
    // window reports.
    void shownFontIsTheStoredFont()
    {
        DocumentWindow* doc = newDocument();
        QString shown;
        runDialog([&](EditorPropertiesDialog* d) {
            shown = child<QFontComboBox>(d, "font")->currentText();
            child<QPushButton>(d, "ok")->click();
        });
        // The stored font starts out empty, so the dialog shows a concrete font name rather than a
        // blank.
        QVERIFY(!shown.isEmpty());
        QCOMPARE(stored("Nasted", "font"), shown);
        QCOMPARE(doc->editor()->editorFont().name, shown);
    }

    // "Storno" leaves the editor as it was; the window then stores what it has.
    void stornoChangesNothing()
    {
        DocumentWindow* doc = newDocument();
        runDialog([](EditorPropertiesDialog* d) {
            child<QListWidget>(d, "barvy")->setCurrentRow(int(ColourItem::Comment));
            child<QColorDialog>(d, "vyberBarvy")->setCurrentColor(QColor(0, 128, 255));
            child<QCheckBox>(d, "numbering")->click();
            child<QPushButton>(d, "storno")->click();
        });
        // Storno drops the chosen colour and the numbering change; the editor keeps olive and a
        // visible number margin.
        QCOMPARE(commentColour(doc->editor()), 32896L);
        QVERIFY(doc->editor()->scintilla()->marginWidth(1) > 0);
        // The stored values are the defaults, because the window writes its current settings after
        // Storno.
        QCOMPARE(stored("Barvy", "comment"), QStringLiteral("32896"));
        QCOMPARE(stored("Nasted", "numbering"), QStringLiteral("True"));
    }

    // "výchozí" gives an item back to the editor's own colour, stored as -1.
    void defaultColourIsMinusOne()
    {
        // Red is stored before the window opens, so the editor starts away from the default and
        // the "vychozi" box starts unchecked.
        SettingsStore::write(QStringLiteral("Barvy"), QStringLiteral("comment"), "255");
        DocumentWindow* doc = newDocument();
        QCOMPARE(commentColour(doc->editor()), 255L);
        runDialog([](EditorPropertiesDialog* d) {
            child<QListWidget>(d, "barvy")->setCurrentRow(int(ColourItem::Comment));
            auto* own = child<QCheckBox>(d, "vychozi");
            QVERIFY(!own->isChecked());
            own->click();
            child<QPushButton>(d, "ok")->click();
        });
        QCOMPARE(stored("Barvy", "comment"), QStringLiteral("-1"));
        // With -1 the editor falls back to the comment item's own colour, 32896.
        QCOMPARE(commentColour(doc->editor()), 32896L); // the item's default, olive
    }

    // A key the document window takes first cannot be given to a command; a key taken
    // from another command leaves that command.
    void keysOfTheDocumentWindowAreRefused()
    {
        newDocument();
        QString note;
        runDialog([&note](EditorPropertiesDialog* d) {
            chooseCommand(d, EditorCommand::SelectAll);
            auto* keys = child<KeyCaptureEdit>(d, "klavesa");
            // Shift+F12 is taken by the document window, so assigning it is refused and a label
            // carries the note the test collects.
            QTest::keyClick(keys, Qt::Key_F12, Qt::ShiftModifier);
            child<QPushButton>(d, "priradit")->click();
            for (QLabel* label : d->findChildren<QLabel*>()) {
                if (label->text().contains(QStringLiteral("okno dokumentu")))
                    note = label->text();
            }
            // Ctrl+Z moves from Undo to SelectAll; Undo keeps only its other key, so its key count
            // drops to 1.
            QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier); // Undo's key
            child<QPushButton>(d, "priradit")->click();
            child<QPushButton>(d, "ok")->click();
        });
        QVERIFY(!note.isEmpty());
        const HotKeyTable& table = HotKeys::instance().table();
        QVERIFY(!table.commandFor(QKeyCombination(Qt::SHIFT | Qt::Key_F12)));
        QCOMPARE(table.commandFor(QKeyCombination(Qt::CTRL | Qt::Key_Z)),
                 std::optional(EditorCommand::SelectAll));
        QCOMPARE(table.keysFor(EditorCommand::Undo).size(), size_t(1)); // Alt+Backspace
    }

    // Without a document the command tells so and stores nothing.
    void noDocument()
    {
        QAction* item = nullptr;
        // Goes through the visible menu item by its text instead of CommandList::trigger, so the
        // menu path is covered too.
        for (QAction* a : m_main->actions().menu(QStringLiteral("menu.settings"))->actions()) {
            if (a->text() == QStringLiteral("Nastavení editoru"))
                item = a;
        }
        QVERIFY(item);
        item->trigger();
        QCOMPARE(m_log.texts(),
                 QStringList{QStringLiteral("Nelze provést - není otevřen žádný dokument")});
        // Nothing is written: no "jaksynt" value, and the hot-key file that init deleted is still
        // absent.
        QVERIFY(stored("Nasted", "jaksynt").isEmpty());
        QVERIFY(!QFile::exists(hotKeyFilePath()));
    }
};

// QTEST_MAIN creates a QApplication, which the widgets and dialogs need.
QTEST_MAIN(TestEditorProperties)
#include "tst_editor_properties.moc"
