// Whether the program's commands are enabled follows the active document: a document
// showing its preview or visual view locks every writer of its source, and switching
// to another document unlocks them.
#include "../support/main_window_fixture.h"
#include "core/syntax/hot_keys.h"
#include "core/tags/tag_commands.h"
#include "editor/document_views.h"
#include "editor/visual_panel.h"
#include "host/commands.h"
#include "platform/source_editor.h"
#include "shell/tag_action_runner.h"
#include "shell/tag_palette_panel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace Tagomat;
using Messages::Answer;
using Messages::Kind;

namespace {

constexpr int PreviewTab = 1;
constexpr int VisualTab = 2;

const QString Source = QStringLiteral("<P>text</P>");

} // namespace

class TestActionState : public QObject
{
    Q_OBJECT

private:
    MessageLog m_log;
    MainWindow* m_main = nullptr;

    DocumentWindow* documentWithText()
    {
        DocumentWindow* doc = m_main->newDocument();
        doc->editor()->setText(Source);
        doc->editor()->setSelection({0, 3, 0, 7});
        return doc;
    }

    QListWidget* palette() const
    {
        auto* palettes = m_main->findChild<TagPalettePanel*>();
        return palettes ? palettes->list(QStringLiteral("List1")) : nullptr;
    }

    bool enabled(const char* id) const
    {
        const QString name = QLatin1String(id);
        if (QMenu* menu = m_main->actions().menu(name))
            return menu->menuAction()->isEnabled();
        QAction* action = m_main->actions().action(name);
        return action && action->isEnabled();
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_main = openMainWindow(m_log); }
    void cleanup() { closeMainWindow(m_main); }

    // Switching away from a document shown in "Náhled" (Ctrl+Tab) must give the other
    // document its commands back; switching back locks them again.
    void switchingDocumentsFollowsTheActiveOne()
    {
        DocumentWindow* shown = documentWithText();
        documentWithText();
        m_main->workspace()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(shown->parentWidget()));
        shown->tabs()->setCurrentIndex(PreviewTab);
        for (const char* id :
             {"file.new", "file.open", "menu.recent", "file.close", "menu.windows", "menu.tools",
              "menu.settings", "menu.edit", "file.save", "file.saveAs", "menu.insert"})
            QVERIFY2(!enabled(id), id);
        QVERIFY(!palette()->isEnabled());
        // The program can always be ended.
        QVERIFY(enabled("menu.file"));
        QVERIFY(enabled("file.exit"));

        m_main->workspace()->activateNextSubWindow();
        QVERIFY(m_main->activeDocument() != shown);
        for (const char* id : {"menu.file", "menu.windows", "menu.tools", "menu.settings",
                               "menu.edit", "file.save", "file.saveAs", "menu.insert"})
            QVERIFY2(enabled(id), id);
        QVERIFY(palette()->isEnabled());

        m_main->workspace()->activateNextSubWindow();
        QCOMPARE(m_main->activeDocument(), shown);
        QVERIFY(!enabled("file.save"));
        shown->tabs()->setCurrentIndex(0);
    }

    // Every way of writing while the preview is in front leaves the hidden source as it
    // was: it is replaced by the views' text when the user returns to it.
    void noWriterReachesAHiddenSource_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("tool bar paste") << "tb_paste";
        QTest::newRow("tool bar cut") << "tb_cut";
        QTest::newRow("tool bar delete") << "tb_delete";
        QTest::newRow("tool bar undo") << "tb_undo";
        QTest::newRow("custom button") << "a2";
        QTest::newRow("template") << "b2";
        QTest::newRow("tag command") << "tag";
        QTest::newRow("palette entry") << "palette";
        QTest::newRow("insertion through the host") << "host";
        QTest::newRow("typing") << "keys";
        QTest::newRow("undo in the editor") << "editor undo";
    }
    void noWriterReachesAHiddenSource()
    {
        QFETCH(QString, writer);
        // Custom buttons and templates write through the host, as their windows will.
        Commands::setHandler(Commands::CustomButton, [](ProgramHost* host, int) {
            host->insertText(QStringLiteral("<custom>"), 0);
        });
        Commands::setHandler(Commands::OpenTemplate, [](ProgramHost* host, int) {
            host->insertText(QStringLiteral("<template>"), 0);
        });
        QApplication::clipboard()->setText(QStringLiteral("<pasted>"));
        DocumentWindow* doc = documentWithText();
        doc->editor()->replaceSelectedText(QStringLiteral("TEXT"));
        const QString before = doc->editor()->text();
        doc->tabs()->setCurrentIndex(PreviewTab);

        if (writer == QLatin1String("tag")) {
            for (QAction* a : m_main->actions().actionsOf(QLatin1String(TagCommandId::FontBold)))
                a->trigger();
        } else if (writer == QLatin1String("palette")) {
            auto* palettes = m_main->findChild<TagPalettePanel*>();
            QVERIFY(palettes);
            QListWidget* list = palettes->list(QStringLiteral("List1"));
            QVERIFY(list && list->count() > 0);
            list->setCurrentRow(0);
            Q_EMIT list->itemDoubleClicked(list->item(0));
        } else if (writer == QLatin1String("host")) {
            QVERIFY(!m_main->insertText(QStringLiteral("<x>"), 0));
            QVERIFY(!m_main->wrapSelection(QStringLiteral("<b>"), QStringLiteral("</b>"), 0));
        } else if (writer == QLatin1String("keys")) {
            QTest::keyClicks(doc->editor()->keyTarget(), QStringLiteral("abc"));
        } else if (writer == QLatin1String("editor undo")) {
            doc->editor()->undo();
        } else {
            QAction* a = m_main->findChild<QAction*>(writer);
            QVERIFY(a);
            a->trigger();
        }
        QCOMPARE(doc->editor()->text(), before);
        doc->tabs()->setCurrentIndex(0);
        Commands::setHandler(Commands::CustomButton, {});
        Commands::setHandler(Commands::OpenTemplate, {});
        // Back in the source, the same writer reaches it again.
        if (writer == QLatin1String("keys")) {
            QTest::keyClicks(doc->editor()->keyTarget(), QStringLiteral("abc"));
            QVERIFY(doc->editor()->text() != before);
        }
    }

    // The visual editor's buttons are found by id, one per document window; the registry
    // leaves their state to their own window, so locking the sources (a preview in
    // front) does not grey them, and a closed window's buttons leave the registry.
    void visualButtonsAreFoundByIdPerWindow()
    {
        DocumentWindow* first = documentWithText();
        DocumentWindow* second = documentWithText();
        const QString bold = QStringLiteral("visual.bold");
        QAction* firstBold = first->views()->panel()->action(bold);
        QAction* secondBold = second->views()->panel()->action(bold);
        QVERIFY(firstBold && secondBold && firstBold != secondBold);
        QCOMPARE(m_main->actions().actionsOf(bold), (QList<QAction*>{firstBold, secondBold}));
        QVERIFY(first->views()->panel()->action(QStringLiteral("visual.mergeCells")));

        second->tabs()->setCurrentIndex(PreviewTab);
        QVERIFY(!enabled("file.save"));
        QVERIFY(firstBold->isEnabled() && secondBold->isEnabled());
        second->tabs()->setCurrentIndex(0);

        first->clearModified();
        QVERIFY(qobject_cast<QMdiSubWindow*>(first->parentWidget())->close());
        QTRY_COMPARE(m_main->actions().actionsOf(bold), QList<QAction*>{secondBold});
    }

    // Every command an editor hot key can run is a command of the registry: the id
    // runs it on the active document, and the hot keys ask its needs.
    void editorCommandsRunByTheirIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("upper case") << "edit.upperCase"
                                    << "abc"
                                    << "ABC";
        QTest::newRow("lower case") << "edit.lowerCase"
                                    << "ABC"
                                    << "abc";
        QTest::newRow("delete line") << "edit.deleteLine"
                                     << "abc"
                                     << "";
    }
    void editorCommandsRunByTheirIds()
    {
        QFETCH(QString, id);
        QFETCH(QString, before);
        QFETCH(QString, after);
        for (quint16 n = 1; n <= LastEditorCommand; ++n) {
            const QString each = editorCommandId(static_cast<EditorCommand>(n));
            QVERIFY2(m_main->actions().action(each), qPrintable(each));
        }
        DocumentWindow* doc = m_main->newDocument();
        doc->editor()->setText(before);
        doc->editor()->selectAll();
        m_main->actions().action(id)->trigger();
        QCOMPARE(doc->editor()->text(), after);
    }

    // Closing the program while a document shows its preview or visual view asks the
    // usual questions and ends, whatever view is in front; a cancel keeps every window.
    void closingWithAViewInFrontAsksAndEnds_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("preview") << int(PreviewTab) << false;
        QTest::newRow("visual") << int(VisualTab) << false;
        QTest::newRow("preview, cancelled") << int(PreviewTab) << true;
    }
    void closingWithAViewInFrontAsksAndEnds()
    {
        QFETCH(int, view);
        QFETCH(bool, cancel);
        documentWithText();
        DocumentWindow* shown = documentWithText();
        m_main->workspace()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(shown->parentWidget()));
        shown->tabs()->setCurrentIndex(view);
        m_log.clear();
        m_log.answers << Answer::No << (cancel ? Answer::Cancel : Answer::No);
        QCOMPARE(m_main->close(), !cancel);
        const QStringList questions = m_log.texts(Kind::Question);
        QCOMPARE(questions.size(), 2);
        for (const QString& question : questions)
            QVERIFY2(question.endsWith(QStringLiteral(" byl změněn uložit?")),
                     qPrintable(question));
        QCOMPARE(m_log.texts(Kind::Notice), QStringList());
        QCOMPARE(m_main->documents().size(), cancel ? 1 : 0);
    }
};

QTEST_MAIN(TestActionState)
#include "tst_action_state.moc"
