// The conventions every tag dialog shares: window style, the clipboard hand-over, the
// help button, the file chooser with the path-writing rule, the colour chooser and the
// basic palette.

#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "editor/document_window.h"
#include "platform/colour_dialogs.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/source_editor.h"
#include "shell/main_window.h"
#include "widgets/colour_label.h"
#include "widgets/palette_row.h"
#include "widgets/tag_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Tagomat;

namespace {

// A tag dialog with a help button, exposing the shared steps to the test.
class ProbeDialog : public TagDialog
{
public:
    // Builds the smallest dialog that uses every shared step: one line edit for the path tests,
    // one colour label (initially white, per `colourChooserCancelledChangesNothing`) for the
    // colour tests, and the shared button row.
    explicit ProbeDialog(QWidget* parent = nullptr) : TagDialog(QStringLiteral("Zkouška"), parent)
    {
        m_field = new QLineEdit(this);
        m_label = new ColourLabel(QStringLiteral("TEXT"), this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_field);
        layout->addWidget(m_label);
        // The tests find these buttons by the object names "close" and "help". The help caption
        // and text passed here are the ones `helpButtonFillsHelpWindow` expects to see unchanged.
        layout->addLayout(buttonRow(
            {makeApplyButton(QStringLiteral("Aplikovat")),
             makeCloseButton(QStringLiteral("Storno")),
             makeHelpButton(QStringLiteral(" Zkouška"), QStringLiteral("Nápověda ke zkoušce."))}));
    }
    using TagDialog::apply;
    using TagDialog::browseForPath;
    using TagDialog::chooseColour;

    // Public so the tests can read and set them directly. Both are children of the dialog and are
    // deleted with it.
    QLineEdit* m_field;
    ColourLabel* m_label;
};

// Clears the whole store first so that no earlier value stays. A null `QString` leaves its key
// absent (the "no setting" case), while an empty but non-null string would still be written.
void setPathMode(const QString& mode, const QString& prefix)
{
    const QString section = QString::fromLatin1(Settings::Section::Nastaveni);
    SettingsStore::deleteAll();
    if (!mode.isNull())
        SettingsStore::write(section, QString::fromLatin1(Settings::Key::RelCestAn), mode);
    if (!prefix.isNull())
        SettingsStore::write(section, QString::fromLatin1(Settings::Key::RelCest), prefix);
}

} // namespace

// One main window and its document are shared by all test functions. `init` and `cleanup` restore
// the per-test state around them.
class TestTagDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The `QStandardPaths` test mode redirects standard locations to test folders. Settings are
    // then cleared so every run starts from the same empty store.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        SettingsStore::deleteAll();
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
        // Each test starts with "X" selected: an inserted fragment replaces it and a wrapped one
        // encloses it, which is what the expected texts rely on.
        SourceEditor* editor = m_window->activeDocument()->editor();
        editor->setText(QStringLiteral("X"));
        editor->selectAll();
    }
    void cleanup()
    {
        // Drops the fake message, file and colour responders a test installed, so that none of
        // them answers for the next test.
        Messages::setResponder({});
        FileDialogs::setResponder({});
        ColourDialogs::setResponder({});
    }

    void windowStyle()
    {
        ProbeDialog dialog(m_window);
        // Every test sets the host before using the dialog, so the dialog knows which main
        // window's document to write to.
        dialog.setHost(m_window);
        dialog.show();
        // A tool window without minimise or maximise buttons, parented to the main window.
        QVERIFY(dialog.windowFlags().testFlag(Qt::Tool));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(dialog.parentWidget(), m_window);
        // Fixed size: the user cannot resize it.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }

    // The hand-over gives the clipboard back as it was, and writes the fragment through
    // the document's own operations.
    void clipboardKeptAfterInsertion_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("expected");
        // The row names are the two hand-over routines. Inserting replaces "X" and wrapping
        // encloses it.
        QTest::newRow("Vloz_Tag") << false << QStringLiteral("<HR>");
        QTest::newRow("Obloz_Tag") << true << QStringLiteral("<B>X</B>");
    }
    void clipboardKeptAfterInsertion()
    {
        QFETCH(bool, wrap);
        QFETCH(QString, expected);
        // Plain text set before the dialog, to prove the hand-over puts exactly this text back.
        QGuiApplication::clipboard()->setText(QStringLiteral("what the user copied"));
        auto* dialog = new ProbeDialog(m_window);
        dialog->setHost(m_window);
        QPointer<ProbeDialog> guard(dialog);
        dialog->show();
        if (wrap)
            dialog->apply(WrapFragment{QStringLiteral("<B>"), QStringLiteral("</B>"), 4});
        else
            dialog->apply(InsertFragment{QStringLiteral("<HR>"), 0});
        // Applying closes the dialog with the Accepted result, and the editor then holds the
        // written fragment.
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(m_window->activeDocument()->editor()->text(), expected);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("what the user copied"));
        delete dialog;
    }

    // Should the write find no document (the commands prevent it), nothing fails.
    void handOverWithoutDocument()
    {
        // Any question raised while the document windows close is answered No by the fake
        // responder, so no message box waits for the user.
        Messages::setResponder([](const Messages::Request&) { return Messages::Answer::No; });
        m_window->workspace()->closeAllSubWindows();
        // Lets the closing finish before checking that no document is active.
        QCoreApplication::processEvents();
        QVERIFY(!m_window->activeDocument());
        QGuiApplication::clipboard()->setText(QStringLiteral("what the user copied"));
        ProbeDialog dialog(m_window);
        dialog.setHost(m_window);
        dialog.show();
        // With no active document, applying still closes the dialog and restores the clipboard.
        dialog.apply(InsertFragment{QStringLiteral("<HR>"), 0});
        QVERIFY(!dialog.isVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("what the user copied"));
        // The other tests write into a document again.
        m_window->newDocument();
        QVERIFY(m_window->activeDocument());
    }

    void helpButtonFillsHelpWindow()
    {
        Messages::Request shown;
        int count = 0;
        // Keeps the last request and counts the calls, so the test can prove one click raised
        // exactly one message.
        Messages::setResponder([&](const Messages::Request& r) {
            shown = r;
            ++count;
            return Messages::Answer::Ok;
        });
        ProbeDialog dialog(m_window);
        dialog.setHost(m_window);
        dialog.show();
        auto* help = dialog.findChild<QPushButton*>(QStringLiteral("help"));
        QVERIFY(help);
        // The button itself always reads "?" with the tooltip "Nápověda", whatever caption and
        // text the dialog passed for its help.
        QCOMPARE(help->text(), QStringLiteral("?"));
        QCOMPARE(help->toolTip(), QStringLiteral("Nápověda"));
        QTest::mouseClick(help, Qt::LeftButton);
        QCOMPARE(count, 1);
        QCOMPARE(shown.kind, Messages::Kind::Help);
        // The caption reaches the message unchanged, leading space included.
        QCOMPARE(shown.caption, QStringLiteral(" Zkouška"));
        QCOMPARE(shown.text, QStringLiteral("Nápověda ke zkoušce."));
        // Help leaves the dialog open.
        QVERIFY(dialog.isVisible());
    }

    void closeButtonWritesNothing()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        ProbeDialog dialog(m_window);
        dialog.setHost(m_window);
        dialog.show();
        // The close button sets the Rejected result, and neither the editor's "X" nor the
        // clipboard changes.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("close")), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(m_window->activeDocument()->editor()->text(), QStringLiteral("X"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    // The chosen file goes through the path-writing rule of the settings at that moment.
    void browseRewritesChosenPath_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("expected");
        const QString file = QStringLiteral("/home/u/web/a.gif");
        QTest::newRow("no setting") << QString() << QString() << "file://" + file;
        QTest::newRow("local") << "Ano22" << QString() << "file://" + file;
        QTest::newRow("relative") << "Ano33" << QString() << file;
        QTest::newRow("own prefix") << "Ano11"
                                    << ".."
                                    << ".." + file;
        // A damaged value behaves like "Ano22".
        QTest::newRow("unknown mode") << "Ano55"
                                      << ".."
                                      << "file://" + file;
        // From the active document's folder; a document never saved writes as "Ano33".
        QTest::newRow("from an unsaved document") << "Ano44"
                                                  << ".." << file;
    }
    void browseRewritesChosenPath()
    {
        QFETCH(QString, mode);
        QFETCH(QString, prefix);
        QFETCH(QString, expected);
        // The settings are written before browsing, because the rule is read at the moment a file
        // is chosen.
        setPathMode(mode, prefix);
        FileDialogs::Request asked;
        // Records what the dialog asked for and answers with a fixed path, so no real file dialog
        // opens.
        FileDialogs::setResponder([&](const FileDialogs::Request& r) {
            asked = r;
            return QStringLiteral("/home/u/web/a.gif");
        });
        ProbeDialog dialog(m_window);
        dialog.setHost(m_window);
        QString seenByFollowUp;
        // The filter string alternates captions and patterns separated by '|', ending with '|'.
        // The call returns true when a file was chosen, and the follow-up receives the path.
        QVERIFY(dialog.browseForPath(
            dialog.m_field, QStringLiteral("Výběr obrázku"),
            QStringLiteral("GIF soubor (*.gif)|*.gif|Všechny soubory(*.*)|*.*|"),
            [&](const QString&) { seenByFollowUp = dialog.m_field->text(); }));
        QCOMPARE(dialog.m_field->text(), expected);
        // The follow-up step sees the full file name, before it is rewritten.
        QCOMPARE(seenByFollowUp, QStringLiteral("/home/u/web/a.gif"));
        // An open dialog, not a save dialog, with the first filter preselected and two filters
        // parsed from the string.
        QVERIFY(!asked.save);
        QCOMPARE(asked.title, QStringLiteral("Výběr obrázku"));
        QCOMPARE(asked.selectedFilter, 0);
        QCOMPARE(asked.filters.size(), 2);
        QCOMPARE(asked.filters.at(0).text, QStringLiteral("GIF soubor (*.gif)"));
        QCOMPARE(asked.filters.at(0).patterns, QStringList{QStringLiteral("*.gif")});
    }

    void browseCancelledChangesNothing()
    {
        setPathMode(QStringLiteral("Ano33"), QString());
        // An empty answer stands for a cancelled file dialog.
        FileDialogs::setResponder([](const FileDialogs::Request&) { return QString(); });
        ProbeDialog dialog(m_window);
        dialog.setHost(m_window);
        // Text typed by the user is never rewritten.
        dialog.m_field->setText(QStringLiteral("C:\\typed\\by\\hand.gif"));
        bool followed = false;
        // A cancel returns false, skips the follow-up and leaves hand-typed text exactly as it
        // was.
        QVERIFY(!dialog.browseForPath(dialog.m_field, QStringLiteral("t"), QStringLiteral("a|*|"),
                                      [&](const QString&) { followed = true; }));
        QVERIFY(!followed);
        QCOMPARE(dialog.m_field->text(), QStringLiteral("C:\\typed\\by\\hand.gif"));
    }

    void colourChooserGivesHtmlCode_data()
    {
        QTest::addColumn<QColor>("chosen");
        QTest::addColumn<QString>("code");
        QTest::newRow("black") << QColor(0, 0, 0) << "#000000";
        // The code is '#' followed by two upper-case hex digits each for red, green and blue.
        QTest::newRow("red") << QColor(255, 0, 0) << "#FF0000";
        QTest::newRow("blue") << QColor(0, 0, 255) << "#0000FF";
        // Red, green and blue differ: the order of the digits shows.
        QTest::newRow("orange") << QColor(0xFF, 0x80, 0x00) << "#FF8000";
    }
    void colourChooserGivesHtmlCode()
    {
        QFETCH(QColor, chosen);
        QFETCH(QString, code);
        // Whatever colour the dialog offers first, the fake answers with the chosen one.
        ColourDialogs::setResponder([chosen](const QColor&) { return chosen; });
        ProbeDialog dialog(m_window);
        dialog.setHost(m_window);
        // Choosing returns the HTML code and also recolours the label.
        QCOMPARE(dialog.chooseColour(dialog.m_label), std::optional<QString>(code));
        QCOMPARE(dialog.m_label->colour(), chosen);
    }

    void colourChooserCancelledChangesNothing()
    {
        // No colour in the answer stands for a cancelled colour dialog.
        ColourDialogs::setResponder([](const QColor&) { return std::nullopt; });
        ProbeDialog dialog(m_window);
        dialog.setHost(m_window);
        QCOMPARE(dialog.chooseColour(dialog.m_label), std::optional<QString>());
        QCOMPARE(dialog.m_label->colour(), QColor(Qt::white));
    }

    void paletteRowNames_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        // The names come in two forms, lower-case as the body dialog writes them and capitalised
        // as the rule dialog writes them.
        const int lower = int(PaletteNames::LowerCase);
        const int capitalised = int(PaletteNames::Capitalised);
        // Swatch 0 is silver, 6 is red and 8 is aqua, in both forms.
        QTest::newRow("first, lower-case") << lower << 0 << "silver" << QColor(0xC0, 0xC0, 0xC0);
        QTest::newRow("first, capitalised")
            << capitalised << 0 << "Silver" << QColor(0xC0, 0xC0, 0xC0);
        QTest::newRow("red, capitalised") << capitalised << 6 << "Red" << QColor(0xFF, 0, 0);
        QTest::newRow("last, lower-case") << lower << 8 << "aqua" << QColor(0, 0xFF, 0xFF);
    }
    void paletteRowNames()
    {
        QFETCH(int, form);
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        PaletteRow row{PaletteNames(form)};
        // Shown so the mouse click reaches a visible swatch.
        row.show();
        // `chosen` carries the name first and the colour second, as the `at(0)` and `at(1)` reads
        // below expect.
        QSignalSpy spy(&row, &PaletteRow::chosen);
        QTest::mouseClick(row.swatch(position), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), name);
        QCOMPARE(spy.at(0).at(1).value<QColor>(), colour);
    }

    // A modal dialog lives only while it is open; the next opening starts afresh.
    void modalDialogIsDeletedWhenClosed()
    {
        // Heap-allocated with a `QPointer` that turns null once the dialog is deleted.
        auto* dialog = new ProbeDialog(m_window);
        dialog->setHost(m_window);
        QPointer<ProbeDialog> guard(dialog);
        // The queued `reject` runs inside the modal loop that `showTagDialog` enters; without it
        // the test would wait there for the user.
        QTimer::singleShot(0, dialog, &QDialog::reject);
        showTagDialog(dialog, WindowOpening::Modal);
        // Closing a modal dialog is expected to delete it, which is why the guard is null here.
        QVERIFY(guard.isNull());
    }

private:
    MainWindow* m_window = nullptr;
};

// A full `QApplication` is needed for the widgets, mouse clicks and the clipboard.
QTEST_MAIN(TestTagDialog)
#include "tst_tag_dialog.moc"
