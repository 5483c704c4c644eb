#include "../support/main_window_fixture.h"
#include "core/settings/settings_service.h"
#include "core/settings/settings_store.h"
#include "core/syntax/editor_settings.h"
#include "core/syntax/hot_keys.h"
#include "core/syntax/language_table.h"
#include "core/syntax/word_class.h"
#include "editor/document_window.h"
#include "editor/goto_line_dialog.h"
#include "platform/qscintilla.h"
#include "platform/source_editor.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardPaths>
#include <QTest>

using namespace Tagomat;
using Sci = QsciScintillaBase;

namespace {

long send(const SourceEditor* editor, unsigned int message, unsigned long wParam = 0,
          long lParam = 0)
{
    return editor->scintilla()->SendScintilla(message, wParam, lParam);
}

// The style Scintilla gives the first byte of the first occurrence of `needle`, after
// colouring the whole text.
int styleAt(SourceEditor* editor, const QString& needle)
{
    send(editor, Sci::SCI_COLOURISE, 0, -1);
    const QByteArray bytes = editor->text().toUtf8();
    const qsizetype at = bytes.indexOf(needle.toUtf8());
    if (at < 0)
        return -1;
    return int(send(editor, Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(at)));
}

long foreOf(SourceEditor* editor, WordClass wordClass)
{
    return send(editor, Sci::SCI_STYLEGETFORE, static_cast<unsigned long>(styleNumber(wordClass)));
}

void writeEditorOption(const char* key, const QString& value)
{
    SettingsStore::write(QStringLiteral("Nasted"), QString::fromLatin1(key), value);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeTestFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A family of the installed fonts other than the editor's own.
QString otherFontFamily(const QString& current)
{
    for (const QString& family : QFontDatabase::families()) {
        if (family != current && !QFontDatabase::isPrivateFamily(family))
            return family;
    }
    return current;
}

} // namespace

class TestEditorSetup : public QObject
{
    Q_OBJECT

private:
    MainWindow* m_main = nullptr;
    MessageLog m_log;

    DocumentWindow* newDocument()
    {
        m_main->newDocument();
        return m_main->activeDocument();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        registerGotoLine();
    }

    void init()
    {
        QFile::remove(hotKeyFilePath());
        HotKeys::instance().setTable(HotKeyTable::defaults());
        m_main = openMainWindow(m_log);
    }

    void cleanup() { closeMainWindow(m_main); }

    // What a new window shows with an empty settings store.
    void emptyStoreGivesTheDefaults()
    {
        SourceEditor* e = newDocument()->editor();
        QsciScintilla* sci = e->scintilla();
        QCOMPARE(foreOf(e, WordClass::Keyword), 16711680L);                         // blue
        QCOMPARE(foreOf(e, WordClass::Operator), 255L);                             // red
        QCOMPARE(foreOf(e, WordClass::Comment), 32896L);                            // olive
        QCOMPARE(foreOf(e, WordClass::String), 8388736L);                           // purple
        QCOMPARE(foreOf(e, WordClass::TagElement), 128L);                           // dark red
        QCOMPARE(send(e, Sci::SCI_STYLEGETFORE, Sci::STYLE_LINENUMBER), 16777215L); // white
        QCOMPARE(send(e, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER), 8421504L);  // grey
        QCOMPARE(sci->tabWidth(), 4);
        QVERIFY(sci->indentationsUseTabs());
        QVERIFY(sci->marginWidth(1) > 0);
        QVERIFY(send(e, Sci::SCI_GETHSCROLLBAR));
        QVERIFY(send(e, Sci::SCI_GETVSCROLLBAR));
        QCOMPARE(send(e, Sci::SCI_STYLEGETSIZE, 0), 10L);
        QCOMPARE(send(e, Sci::SCI_STYLEGETWEIGHT, 0), -long(QFont::Normal));
        QVERIFY(!send(e, Sci::SCI_STYLEGETITALIC, 0));
        QCOMPARE(e->language(), QStringLiteral("HTML"));

        // The highlighted line is drawn yellow.
        e->setHighlightedLine(2);
        const long lineStart = send(e, Sci::SCI_POSITIONFROMLINE, 1);
        const int y = int(send(e, Sci::SCI_POINTYFROMPOSITION, 0, lineStart) +
                          send(e, Sci::SCI_TEXTHEIGHT, 1) / 2);
        const QImage image = sci->viewport()->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() - 30, y), QColor(255, 255, 0));
    }

    // Every stored value shows in a new window, and reads back from its editor unchanged.
    void storedSettingsShowInANewWindow()
    {
        const QString family = otherFontFamily(newDocument()->editor()->editorFont().name);
        SettingsStore::write(QStringLiteral("Barvy"), QStringLiteral("keyword"), "255");
        SettingsStore::write(QStringLiteral("Barvy"), QStringLiteral("window"), "14745599");
        SettingsStore::write(QStringLiteral("Barvy"), QStringLiteral("linenumbk"), "-1");
        writeEditorOption("numbering", "False");
        writeEditorOption("leftmargin", "False");
        writeEditorOption("mizeravel", "8");
        writeEditorOption("tabmizera", "True");
        writeEditorOption("horpos", "False");
        writeEditorOption("font", family);
        writeEditorOption("fontvel", "13.5");
        writeEditorOption("fontuc", "True");
        writeEditorOption("jaksynt", "PHP");
        writeEditorOption("limitundo", "0");

        SourceEditor* e = newDocument()->editor();
        QsciScintilla* sci = e->scintilla();
        QCOMPARE(foreOf(e, WordClass::Keyword), 255L);
        QCOMPARE(send(e, Sci::SCI_STYLEGETBACK, Sci::STYLE_DEFAULT), 14745599L);
        QCOMPARE(send(e, Sci::SCI_STYLEGETBACK, 0), 14745599L); // plain text on the window
        QCOMPARE(send(e, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER), 8421504L);
        QCOMPARE(sci->marginWidth(0), 0);
        QCOMPARE(sci->marginWidth(1), 0);
        QCOMPARE(sci->tabWidth(), 8);
        QVERIFY(!sci->indentationsUseTabs());
        QVERIFY(!send(e, Sci::SCI_GETHSCROLLBAR));
        QCOMPARE(send(e, Sci::SCI_STYLEGETSIZEFRACTIONAL, 0), 1350L);
        // QScintilla gives Scintilla Qt's font weights, negated.
        QCOMPARE(send(e, Sci::SCI_STYLEGETWEIGHT, 0), -long(QFont::Bold));
        QByteArray font(200, '\0');
        sci->SendScintilla(Sci::SCI_STYLEGETFONT, 0UL, static_cast<void*>(font.data()));
        QCOMPARE(QString::fromUtf8(font.constData()), family);
        QCOMPARE(e->language(), QStringLiteral("PHP"));
        sci->SendScintilla(Sci::SCI_INSERTTEXT, 0UL, "x");
        QVERIFY(!e->isUndoAvailable()); // no undo steps kept

        QCOMPARE(e->settings(), Settings::get<EditorSettings>());
    }

    // Ctrl+Z takes back no more steps than the stored limit allows, the newest first.
    void undoLimitKeepsTheNewestSteps_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("left");
        QTest::newRow("no limit") << "-1"
                                  << "";
        QTest::newRow("two steps") << "2"
                                   << "210";
        QTest::newRow("four steps") << "4"
                                    << "0";
    }
    void undoLimitKeepsTheNewestSteps()
    {
        QFETCH(QString, limit);
        QFETCH(QString, left);
        writeEditorOption("limitundo", limit);
        DocumentWindow* doc = newDocument();
        SourceEditor* e = doc->editor();
        e->setText(QString());
        e->clearUndoHistory();
        e->setEditorFocus();
        // Five steps: each digit typed at the start of the line, apart from the one before.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(e->keyTarget(), Qt::Key_Home);
            QTest::keyClicks(e->keyTarget(), QString::number(i));
        }
        QCOMPARE(e->text(), QStringLiteral("43210"));
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(e->keyTarget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), left);
        QCOMPARE(e->isUndoAvailable(), false);
        // What was taken back can be done again, and undone again within the limit.
        QTest::keyClick(e->keyTarget(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(e->isUndoAvailable());
        QTest::keyClick(e->keyTarget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), left);
    }

    void languageChain_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("language");
        QTest::newRow("nothing stored") << QString() << "HTML";
        QTest::newRow("PHP") << "PHP"
                             << "PHP";
        // A name the set-up removes from the table.
        QTest::newRow("removed name") << "Pascal"
                                      << "HTML";
    }
    // The first window of a process takes three languages out of the table and adds
    // three; a second window runs the set-up again, silently, to the same table.
    void languageChain()
    {
        QFETCH(QString, stored);
        QFETCH(QString, language);
        LanguageTable::instance().reset();
        if (!stored.isEmpty())
            writeEditorOption("jaksynt", stored);
        const auto checkTable = [] {
            const QStringList names = LanguageTable::instance().names();
            for (const char* gone : {"C/C++", "Pascal", "Java"})
                QVERIFY2(!names.contains(QString::fromLatin1(gone)), gone);
            for (const char* added : {"JavaScript", "PHP", "ASP", "HTML", "Basic"})
                QVERIFY2(names.contains(QString::fromLatin1(added)), added);
        };
        DocumentWindow* first = newDocument();
        checkTable();
        QCOMPARE(first->editor()->language(), language);
        DocumentWindow* second = newDocument();
        QVERIFY(second != first);
        checkTable();
        QCOMPARE(second->editor()->language(), language);
        QVERIFY(m_log.requests.isEmpty());
    }

    // Colouring of a real document after the window's start, in the stored colours: for a
    // text set and for one read into a document of its own and then taken over whole (as
    // an opened file is), which has nothing to undo and shows in every view of a split
    // editor.
    void phpDocumentIsColoured_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("set") << false;
        QTest::newRow("loaded") << true;
    }
    void phpDocumentIsColoured()
    {
        QFETCH(bool, loaded);
        writeEditorOption("jaksynt", "PHP");
        SettingsStore::write(QStringLiteral("Barvy"), QStringLiteral("keyword"), "43520");
        SourceEditor* e = newDocument()->editor();
        const QString text = QStringLiteral("<?php\r\n"
                                            "  $n = strlen($PHP_SELF); // délka\r\n"
                                            "  foreach ($a as $b) { ECHO \"x\"; }\r\n"
                                            "?>\r\n");
        if (loaded) {
            QSignalSpy changed(e, &SourceEditor::textChanged);
            const QByteArray utf8 = text.toUtf8();
            SourceEditor::TextLoader loader(utf8.size());
            QVERIFY(loader.coloured());
            QVERIFY(loader.append(utf8.constData(), 10));
            QVERIFY(loader.append(utf8.constData() + 10, utf8.size() - 10));
            e->adoptText(loader);
            QCOMPARE(changed.size(), 1);
            QCOMPARE(e->text(), text);
            QVERIFY(!e->isUndoAvailable());
            // The view above, dragged open, shows the same text.
            auto* above = qobject_cast<QsciScintilla*>(e->horizontalSplitter()->widget(0));
            QVERIFY(above);
            e->horizontalSplitter()->setSizes({40, 40});
            QTRY_VERIFY(above->height() > 0);
            QCOMPARE(above->SendScintilla(Sci::SCI_GETLENGTH), long(utf8.size()));
        } else {
            e->setText(text);
        }
        QCOMPARE(styleAt(e, "strlen"), styleNumber(WordClass::Keyword));
        QCOMPARE(styleAt(e, "ECHO"), styleNumber(WordClass::Keyword)); // no case in PHP
        QCOMPARE(styleAt(e, "$PHP_SELF"), styleNumber(WordClass::TagElement));
        QCOMPARE(styleAt(e, "<?php"), styleNumber(WordClass::TagEntity));
        QCOMPARE(styleAt(e, "foreach"), styleNumber(WordClass::TagAttribute));
        QCOMPARE(styleAt(e, "// délka"), styleNumber(WordClass::Comment));
        QCOMPARE(styleAt(e, "\"x\""), styleNumber(WordClass::String));
        QCOMPARE(send(e, Sci::SCI_STYLEGETFORE, static_cast<unsigned long>(styleAt(e, "strlen"))),
                 43520L);
    }

    // A key rebound in the process's table works at once in editors already open; the
    // key it had before does nothing any more.
    void reboundHotKeyWorksInOpenEditors()
    {
        DocumentWindow* a = newDocument();
        DocumentWindow* b = newDocument();
        HotKeyTable table = HotKeyTable::defaults();
        table.unbind(QKeyCombination(Qt::CTRL | Qt::Key_U));
        table.bind(EditorCommand::LowerCase, QKeyCombination(Qt::Key_F9));
        HotKeys::instance().setTable(table);
        for (DocumentWindow* doc : {a, b}) {
            SourceEditor* e = doc->editor();
            e->setText(QStringLiteral("ABC"));
            e->selectAll();
            QTest::keyClick(e->keyTarget(), Qt::Key_U, Qt::ControlModifier);
            QCOMPARE(e->text(), QStringLiteral("ABC"));
            QTest::keyClick(e->keyTarget(), Qt::Key_F9);
            QCOMPARE(e->text(), QStringLiteral("abc"));
        }
    }

    // The keys the document window handles itself keep working whatever the table binds
    // to them.
    void documentWindowKeysWin()
    {
        HotKeyTable table = HotKeyTable::defaults();
        table.bind(EditorCommand::UpperCase, QKeyCombination(Qt::CTRL | Qt::Key_X));
        table.bind(EditorCommand::SelectAll, QKeyCombination(Qt::Key_F12));
        HotKeys::instance().setTable(table);
        DocumentWindow* doc = newDocument();
        SourceEditor* e = doc->editor();
        e->setText(QStringLiteral("abcd"));
        e->setSelection({0, 1, 0, 3});
        QSignalSpy css(doc, &DocumentWindow::cssClassesRequested);
        QTest::keyClick(e->keyTarget(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("bc"));
        QCOMPARE(e->text(), QStringLiteral("ad"));
        QTest::keyClick(e->keyTarget(), Qt::Key_F12);
        QCOMPARE(css.count(), 1);
    }

    // The go-to-line key of the editor opens the go-to-line dialog for its document (F7
    // is no shortcut of the main window).
    void goToLineKeyOpensTheDialog()
    {
        HotKeyTable table = HotKeyTable::defaults();
        table.bind(EditorCommand::GoToLine, QKeyCombination(Qt::Key_F7));
        HotKeys::instance().setTable(table);
        DocumentWindow* doc = newDocument();
        QTest::keyClick(doc->editor()->keyTarget(), Qt::Key_F7);
        QDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Skok na řádek.."))
                dialog = qobject_cast<QDialog*>(w);
        }
        QVERIFY(dialog);
        dialog->close();
    }

    // The hot-key file is read when a window starts; a missing one changes nothing.
    void hotKeyFileIsReadAtStart()
    {
        HotKeyTable stored = HotKeyTable::defaults();
        stored.bind(EditorCommand::DuplicateLine, QKeyCombination(Qt::ALT | Qt::Key_D));
        newDocument();
        QCOMPARE(HotKeys::instance().table(), HotKeyTable::defaults());
        writeTestFile(hotKeyFilePath(), stored.toBlock());
        newDocument();
        QCOMPARE(HotKeys::instance().table(), stored);
        QVERIFY(m_log.requests.isEmpty());
    }

    // storeEditorSettings stores what the editor has and tells the open windows; a window opened
    // afterwards shows it.
    void ulozNastStoresTheEditor()
    {
        DocumentWindow* doc = newDocument();
        SourceEditor* e = doc->editor();
        EditorSettings s = e->settings();
        s.setColour(ColourItem::Comment, 0x336699);
        s.setColour(ColourItem::Keyword, OwnColour);
        s.firstLineNumber = 0;
        s.autoIndent = SourceEditor::IndentOff;
        s.fontSize = 11;
        s.italic = true;
        s.dragAndDrop = false;
        e->applySettings(s);
        e->setLanguage(QStringLiteral("ASP"));
        HotKeyTable table = HotKeyTable::defaults();
        table.bind(EditorCommand::Find, QKeyCombination(Qt::Key_F4));
        HotKeys::instance().setTable(table);

        QSignalSpy told(&SettingsService::instance(), &SettingsService::changed);
        doc->saveEditorSettings();
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).toString(), QStringLiteral("Nasted"));
        const EditorSettings stored = Settings::get<EditorSettings>();
        QCOMPARE(stored, e->settings());
        QCOMPARE(stored.language, QStringLiteral("ASP"));
        QCOMPARE(stored.colour(ColourItem::Keyword), OwnColour);
        QCOMPARE(readFile(hotKeyFilePath()), HotKeys::instance().block());
        QCOMPARE(newDocument()->editor()->settings(), stored);
    }

    void lineNumbers_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("secondLine");
        QTest::newRow("hexadecimal") << int(SourceEditor::Hexadecimal) << 255 << "100";
        QTest::newRow("binary") << int(SourceEditor::Binary) << 0 << "1";
        QTest::newRow("decimal from 0") << int(SourceEditor::Decimal) << 0 << "1";
        QTest::newRow("octal") << int(SourceEditor::Octal) << 7 << "10";
    }
    // Numbers other than decimal from 1 are written into the margin for the lines shown.
    void lineNumbers()
    {
        QFETCH(int, style);
        QFETCH(int, start);
        QFETCH(QString, secondLine);
        SourceEditor* e = newDocument()->editor();
        EditorSettings s = e->settings();
        s.lineNumberStyle = style;
        s.firstLineNumber = start;
        e->applySettings(s);
        QByteArray text(20, '\0');
        e->scintilla()->SendScintilla(Sci::SCI_MARGINGETTEXT, 1UL, static_cast<void*>(text.data()));
        QCOMPARE(QString::fromLatin1(text.constData()), secondLine);
        QVERIFY(e->scintilla()->marginWidth(1) > 0);
    }

    void autoIndent_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("after");
        QTest::newRow("off") << int(SourceEditor::IndentOff) << "\tSub Foo"
                             << "\tSub Foo\r\n";
        QTest::newRow("previous line") << int(SourceEditor::IndentPreviousLine) << "\tSub Foo"
                                       << "\tSub Foo\r\n\t";
        QTest::newRow("scope: opener") << int(SourceEditor::IndentScope) << "\tSub Foo"
                                       << "\tSub Foo\r\n\t\t";
        QTest::newRow("scope: closer") << int(SourceEditor::IndentScope) << "\tEnd Sub"
                                       << "\tEnd Sub\r\n\t";
    }
    // The indentation of a new line, typed with Enter in "ASP".
    void autoIndent()
    {
        QFETCH(int, mode);
        QFETCH(QString, line);
        QFETCH(QString, after);
        writeEditorOption("jaksynt", "ASP");
        writeEditorOption("autvolsyn", QString::number(mode));
        SourceEditor* e = newDocument()->editor();
        e->setText(line);
        e->setCaret(0, int(line.size()));
        QTest::keyClick(e->keyTarget(), Qt::Key_Return);
        QCOMPARE(e->text(), after);
    }

    void columnSelection_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("allowed") << true;
        QTest::newRow("not allowed") << false;
    }
    // Alt+Shift with the arrows selects a column only while column selection is allowed.
    void columnSelection()
    {
        QFETCH(bool, allowed);
        writeEditorOption("selblok", allowed ? "True" : "False");
        SourceEditor* e = newDocument()->editor();
        e->setText(QStringLiteral("abc\r\ndef\r\n"));
        e->setCaret(0, 1);
        QTest::keyClick(e->keyTarget(), Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClick(e->keyTarget(), Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(bool(send(e, Sci::SCI_SELECTIONISRECTANGLE)), allowed);
    }

    void dragAndDrop_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("allowed") << true;
        QTest::newRow("not allowed") << false;
    }
    // A press inside the selection keeps it for dragging only while dragging is allowed;
    // drops are taken only then.
    void dragAndDrop()
    {
        QFETCH(bool, allowed);
        writeEditorOption("dragdrop", allowed ? "True" : "False");
        SourceEditor* e = newDocument()->editor();
        e->setText(QStringLiteral("abcdef"));
        e->setSelection({0, 1, 0, 5});
        const long at = 3;
        const QPoint point(int(send(e, Sci::SCI_POINTXFROMPOSITION, 0, at)) + 1,
                           int(send(e, Sci::SCI_POINTYFROMPOSITION, 0, at)) + 2);
        QTest::mousePress(e->mouseTarget(), Qt::LeftButton, Qt::NoModifier, point);
        QCOMPARE(e->selectedText().isEmpty(), !allowed);
        QTest::mouseRelease(e->mouseTarget(), Qt::LeftButton, Qt::NoModifier, point);
        QCOMPARE(e->mouseTarget()->acceptDrops(), allowed);
    }

    void selectionBounds_data()
    {
        QTest::addColumn<bool>("bounded");
        QTest::newRow("bounded") << true;
        QTest::newRow("free") << false;
    }
    // Without selection bounds the caret goes on past the end of a line.
    void selectionBounds()
    {
        QFETCH(bool, bounded);
        writeEditorOption("selbounds", bounded ? "True" : "False");
        SourceEditor* e = newDocument()->editor();
        e->setText(QStringLiteral("ab\r\ncd"));
        e->setCaret(0, 2);
        QTest::keyClick(e->keyTarget(), Qt::Key_Right);
        QCOMPARE(send(e, Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0) > 0, !bounded);
    }

    // A change typed by the user is reported once, after it is made; one made through the
    // editor's functions is reported before they return.
    void changesAreReportedAfterTheyAreMade()
    {
        DocumentWindow* doc = newDocument();
        doc->clearModified();
        SourceEditor* e = doc->editor();
        QStringList seen;
        connect(e, &SourceEditor::textChanged, this, [&] { seen << e->text(); });
        e->setText(QStringLiteral("ab"));
        QCOMPARE(seen, QStringList{QStringLiteral("ab")});
        e->setCaret(0, 2);
        QTest::keyClick(e->keyTarget(), Qt::Key_C);
        QCoreApplication::processEvents();
        QCOMPARE(seen, (QStringList{QStringLiteral("ab"), QStringLiteral("abc")}));
        QVERIFY(doc->isModified());
        e->undo();
        QCOMPARE(seen.last(), QStringLiteral("ab"));
    }

    // The bars above and left of the text open a second view of the same text; an
    // option that forbids splitting takes its bar away.
    void splitting()
    {
        writeEditorOption("verroz", "False");
        DocumentWindow* doc = newDocument();
        SourceEditor* e = doc->editor();
        QVERIFY(!e->horizontalSplitter()->widget(0)->isHidden());
        QCOMPARE(e->horizontalSplitter()->sizes().first(), 0);
        QVERIFY(e->verticalSplitter()->widget(0)->isHidden());
        e->horizontalSplitter()->setSizes({100, 300});
        auto* top = qobject_cast<QsciScintilla*>(e->horizontalSplitter()->widget(0));
        QVERIFY(top);
        top->setFocus();
        QTest::keyClick(top, Qt::Key_Z);
        QCOMPARE(e->text().left(1), QStringLiteral("z"));
        QCOMPARE(e->selection(false).startColumn, 1); // the caret of the view typed in
        QCoreApplication::processEvents();
        QVERIFY(doc->isModified());
    }
};

QTEST_MAIN(TestEditorSetup)
#include "tst_editor_setup.moc"
