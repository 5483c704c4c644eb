// The program settings window, its folder choosers and the external programs, in a real
// main window on an empty settings store.

#include "../support/main_window_fixture.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_form.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "platform/colour_dialogs.h"
#include "platform/source_editor.h"
#include "settings/external_programs.h"
#include "settings/folder_chooser.h"
#include "settings/program_settings_dialog.h"
#include "widgets/tag_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace Tagomat;

namespace {

// Every helper below reads and writes this one section of the settings store.
const QString Nastaveni = QString::fromLatin1(Settings::Section::Nastaveni);

QString stored(const char* key)
{
    return SettingsStore::read(Nastaveni, QString::fromLatin1(key));
}

// Tells a key that is missing from one stored with empty text, a difference that reading the value
// alone does not show.
bool isStored(const char* key)
{
    return SettingsStore::snapshot().contains(Nastaveni, QString::fromLatin1(key));
}

void store(const char* key, const QString& value)
{
    SettingsStore::write(Nastaveni, QString::fromLatin1(key), value);
}

// Returns the first child whose text matches exactly, or nullptr. Captions are compared as they
// stand, including trailing blanks and the doubled && of an escaped ampersand.
template <class T> T* withText(QWidget* parent, const QString& text)
{
    for (T* w : parent->findChildren<T*>())
        if (w->text() == text)
            return w;
    return nullptr;
}

// Line edits have no caption of their own, so they are found by accessible name.
QLineEdit* fieldNamed(QWidget* parent, const QString& name)
{
    for (QLineEdit* w : parent->findChildren<QLineEdit*>())
        if (w->accessibleName() == name)
            return w;
    return nullptr;
}

} // namespace

class TestProgramSettingsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // All tests share one main window. m_log receives the message and file-dialog requests that
    // the fixture answers from its queued lists.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_window = openMainWindow(m_log);
        QVERIFY(m_files.isValid());
    }
    void cleanupTestCase() { closeMainWindow(m_window); }
    // Each test starts from an empty store and an empty log, so the defaults shown by a dialog
    // come from the code and not from an earlier test.
    void init()
    {
        SettingsStore::deleteAll();
        m_log.clear();
    }
    // The responder is reset because colours() installs one that captures a local variable by
    // reference.
    void cleanup()
    {
        delete m_dialog.data();
        ColourDialogs::setResponder({});
    }

    // Opened from "Nastavení" → "Nastavení programu", without modality, one at a time.
    void openedFromTheMenu()
    {
        QMenu* menu = menuTitled(m_window, QStringLiteral("Nastavení"));
        QVERIFY(menu);
        QAction* entry = m_window->actions().action(CommandId::SettingsProgram);
        // The command must be in the "Nastavení" menu itself, not merely known to the action list.
        QVERIFY(entry && menu->actions().contains(entry));
        entry->trigger();
        auto* dialog = m_window->findChild<ProgramSettingsDialog*>();
        QVERIFY(dialog && dialog->isVisible() && !dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Nastavení programu"));
        QCOMPARE(dialog->tabs()->count(), 4);
        QStringList tabs;
        for (int i = 0; i < 4; ++i)
            tabs << dialog->tabs()->tabText(i);
        QCOMPARE(tabs, (QStringList{"Editace kódu", "Vizual/ASP,PHP", "Prostředí", "Nápověda"}));
        // Triggering again while the dialog is open must not create a second one.
        entry->trigger();
        QCOMPARE(m_window->findChildren<ProgramSettingsDialog*>().size(), 1);
        delete dialog;
    }

    // "Ok" on an empty store stores the values the window starts with, in their order.
    void okOnAnEmptyStore()
    {
        // With nothing stored, "Ok" writes the starting values. Example: RelCestAn becomes Ano33,
        // and each of Nve1 to Nve5 becomes "a".
        open()->confirm();
        QCOMPARE(stored(Settings::Key::RelCestAn), QStringLiteral("Ano33"));
        QCOMPARE(stored(Settings::Key::RelCest), QString::fromLatin1(ExampleOwnPrefix));
        for (const char* key : {Settings::Key::Nve1, Settings::Key::Nve2, Settings::Key::Nve3,
                                Settings::Key::Nve4, Settings::Key::Nve5})
            QCOMPARE(stored(key), QStringLiteral("a"));
        QCOMPARE(stored(Settings::Key::Guru), QStringLiteral("Uka"));
        // ZnSada is stored with empty text, not left missing.
        QVERIFY(isStored(Settings::Key::ZnSada));
        QCOMPARE(stored(Settings::Key::ZnSada), QString());
        QCOMPARE(stored(Settings::Key::obrplo), QString());
        // What "Ok" does not store stays missing.
        for (const char* key : {Settings::Key::JakLocal, Settings::Key::server,
                                Settings::Key::baredi, Settings::Key::nsc})
            QVERIFY2(!isStored(key), key);
        QVERIFY(!m_dialog || !m_dialog->isVisible());

        // The form's entries fix the order in which "Ok" writes the keys.
        QStringList order;
        for (const SettingsEntry& e : SettingsFormValues().entries())
            order << e.key;
        QCOMPARE(order, (QStringList{"RelCestAn", "RelCest", "obrplo", "Nve1", "Nve2", "Nve3",
                                     "Nve4", "Nve5", "Guru", "ZnSada"}));
    }

    // The window shows what is stored; "Ok" gives it back, a changed box included.
    void showsAndStoresTheStoredValues()
    {
        store(Settings::Key::RelCestAn, QStringLiteral("Ano11"));
        store(Settings::Key::RelCest, QStringLiteral(".."));
        store(Settings::Key::Nve3, QStringLiteral("n"));
        store(Settings::Key::Guru, QStringLiteral("Neuka"));
        store(Settings::Key::ZnSada, QStringLiteral("77"));
        ProgramSettingsDialog* dialog = open();
        // The caption is matched with its spelling and trailing blank exactly as they are in the
        // window.
        QVERIFY(withText<QRadioButton>(dialog, QStringLiteral("Vlastní defineice "))->isChecked());
        QCOMPARE(fieldNamed(dialog, QStringLiteral("Vlastní definice cesty"))->text(), "..");
        QVERIFY(!withText<QCheckBox>(dialog, QStringLiteral("Zobrazovat rámečky "))->isChecked());
        QVERIFY(withText<QCheckBox>(dialog, QStringLiteral("Plné drag&&drop"))->isChecked());
        QVERIFY(withText<QCheckBox>(
                    dialog, QStringLiteral(
                                "Nezobrazovat upozornění (asp,php) při přechodu k stand. náhledu"))
                    ->isChecked());
        // The stored ZnSada 77 selects the "MAC" option.
        QVERIFY(withText<QRadioButton>(dialog, QStringLiteral("MAC"))->isChecked());
        QCOMPARE(dialog->characterSetValue(), QStringLiteral("77"));
        // Unchecking this box turns the stored Nve5 into "n", which shows that boxes write "a"
        // when checked and "n" when not.
        withText<QCheckBox>(dialog, QStringLiteral("Plné drag&&drop"))->setChecked(false);
        withText<QPushButton>(dialog, QStringLiteral("Ok"))->click();
        QCOMPARE(stored(Settings::Key::RelCestAn), QStringLiteral("Ano11"));
        QCOMPARE(stored(Settings::Key::RelCest), QStringLiteral(".."));
        QCOMPARE(stored(Settings::Key::Nve3), QStringLiteral("n"));
        QCOMPARE(stored(Settings::Key::Nve5), QStringLiteral("n"));
        QCOMPARE(stored(Settings::Key::Guru), QStringLiteral("Neuka"));
        QCOMPARE(stored(Settings::Key::ZnSada), QStringLiteral("77"));
    }

    // Each character set stores its number; a stored text that is none of them selects
    // "DEF" and is stored again unchanged unless another option is chosen.
    void characterSets_data()
    {
        // before is the ZnSada value stored first (empty means none), option is the radio to click
        // (empty means none), and after is the value expected once "Ok" is pressed.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("after");
        // RU stores 204, EE stores 238, HEB stores 177 and DEF stores 0; MAC (77) is covered by
        // the earlier test.
        QTest::newRow("RU") << ""
                            << "RU"
                            << "204";
        QTest::newRow("EE") << ""
                            << "EE"
                            << "238";
        QTest::newRow("HEB") << "204"
                             << "HEB"
                             << "177";
        QTest::newRow("DEF") << "204"
                             << "DEF"
                             << "0";
        // "abc" matches no option, so "DEF" is selected, yet with no click the stored text is
        // written back unchanged.
        QTest::newRow("damaged kept") << "abc"
                                      << ""
                                      << "abc";
    }
    void characterSets()
    {
        QFETCH(QString, before);
        QFETCH(QString, option);
        QFETCH(QString, after);
        if (!before.isEmpty())
            store(Settings::Key::ZnSada, before);
        ProgramSettingsDialog* dialog = open();
        if (!option.isEmpty())
            withText<QRadioButton>(dialog, option)->click();
        dialog->confirm();
        QCOMPARE(stored(Settings::Key::ZnSada), after);
    }

    // "RU" reaches the source font of a document window opened afterwards.
    void cyrillicInANewDocumentWindow()
    {
        // The setting is confirmed before the document is created, so the new editor must read
        // ZnSada when it opens.
        ProgramSettingsDialog* dialog = open();
        withText<QRadioButton>(dialog, QStringLiteral("RU"))->click();
        dialog->confirm();
        DocumentWindow* doc = m_window->newDocument();
        QVERIFY(doc);
        QCOMPARE(doc->editor()->editorFont().characterSet, 204);
        // Clearing the modified mark keeps close() from asking to save.
        doc->clearModified();
        doc->close();
    }

    // The path-writing options, the fourth one ("Ano44") included.
    void pathModes_data()
    {
        // option is a caption or accessible name, and mode is the RelCestAn value that "Ok" should
        // store.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("mode");
        QTest::newRow("own") << "Vlastní defineice "
                             << "Ano11";
        QTest::newRow("local") << "Lokální zapisování (nefunguje po přenesení na web)  "
                                  "\"file:///c:/adresar/soubor.xxx\""
                               << "Ano22";
        QTest::newRow("relative") << "Relativní...nebude zapisováno písmeno jednotky (pro "
                                     "umístění na web je však nutno dodržet strukturu adresáře)."
                                  << "Ano33";
        QTest::newRow("from the document") << "Relativní k umístění dokumentu"
                                           << "Ano44";
    }
    void pathModes()
    {
        QFETCH(QString, option);
        QFETCH(QString, mode);
        ProgramSettingsDialog* dialog = open();
        // Long captions sit on a separate label, while the button itself has no text and carries
        // the caption as its accessible name; hence the two comparisons.
        QAbstractButton* button = nullptr;
        for (QRadioButton* b : dialog->findChildren<QRadioButton*>())
            if (b->text() == option || b->accessibleName() == option)
                button = b;
        QVERIFY(button);
        // A long caption is a label beside its button: a click on it chooses the button.
        if (button->text().isEmpty()) {
            QLabel* caption = withText<QLabel>(dialog, option);
            QVERIFY(caption);
            QTest::mouseClick(caption, Qt::LeftButton);
        } else {
            button->click();
        }
        QVERIFY(button->isChecked());
        dialog->confirm();
        QCOMPARE(stored(Settings::Key::RelCestAn), mode);
    }

    // With "Ano44" a tag dialog writes a chosen file from the saved document's folder;
    // for a document never saved, as with "Ano33".
    void pathFromTheDocumentInATagDialog()
    {
        // Ano44 is stored before the tag window opens, and a real 4×4 picture is written under
        // web/obr.
        store(Settings::Key::RelCestAn, QStringLiteral("Ano44"));
        QVERIFY(QDir(m_files.path()).mkpath(QStringLiteral("web/obr")));
        const QString picture = m_files.filePath(QStringLiteral("web/obr/a.png"));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));

        // Each call opens a new body tag dialog and queues the picture as the file dialog's
        // answer. It then presses the "browse" button, reads the "path" field and deletes the
        // dialog, so the next call finds a fresh dialog.
        const auto chosenInBodyDialog = [this, &picture]() -> QString {
            CommandList::openWindow(m_window, CommandId::tagWindow(TagWindow::PageBody),
                                    WindowRequest{WindowOpening::ModelessOwned});
            QPointer<TagDialog> dialog = m_window->findChild<TagDialog*>();
            // Returning a marker instead of failing lets the QCOMPARE show that no dialog was
            // found.
            if (!dialog)
                return QStringLiteral("no dialog");
            m_log.files = {picture};
            dialog->findChild<QToolButton*>(QStringLiteral("browse"))->click();
            const QString written = dialog->findChild<QLineEdit*>(QStringLiteral("path"))->text();
            delete dialog.data();
            return written;
        };

        DocumentWindow* doc = m_window->newDocument();
        // The new document has never been saved, so the absolute path is written, as with Ano33.
        QCOMPARE(chosenInBodyDialog(), picture);
        QVERIFY(m_window->saveAs(doc, m_files.filePath(QStringLiteral("web/index.htm"))) ==
                WriteResult::Written);
        // After saving to web/index.htm, the picture in web/obr is written relative to it.
        QCOMPARE(chosenInBodyDialog(), QStringLiteral("obr/a.png"));
        doc->close();
    }

    // The address box is stored by "Uložit" only, at once.
    void serverAddressOnlyByItsButton()
    {
        ProgramSettingsDialog* dialog = open();
        QLineEdit* address = fieldNamed(dialog, QStringLiteral("Volání místního serveru"));
        // The default address is shown even though nothing is stored.
        QCOMPARE(address->text(), QStringLiteral("http://localhost/"));
        address->setText(QStringLiteral("http://127.0.0.1:8080/"));
        // "Ok" does not store this box.
        dialog->confirm();
        QVERIFY(!isStored(Settings::Key::JakLocal));

        dialog = open();
        address = fieldNamed(dialog, QStringLiteral("Volání místního serveru"));
        address->setText(QStringLiteral("http://127.0.0.1:8080/"));
        withText<QPushButton>(dialog, QStringLiteral("Uložit"))->click();
        QCOMPARE(stored(Settings::Key::JakLocal), QStringLiteral("http://127.0.0.1:8080/"));
        // "Storno" does not undo what "Uložit" has already stored.
        withText<QPushButton>(dialog, QStringLiteral("Storno"))->click();
        QCOMPARE(stored(Settings::Key::JakLocal), QStringLiteral("http://127.0.0.1:8080/"));
    }

    // The server's folder chooser: the folder chosen in its list, with its closing "/",
    // is stored by "Vybrat" and shown by the window at once; "Zavřít" stores nothing.
    void serverFolderChooser()
    {
        ProgramSettingsDialog* dialog = open();
        withText<QPushButton>(dialog, QStringLiteral("Procházet"))->click();
        QPointer<FolderChooser> chooser = dialog->serverChooser();
        // The server chooser is not modal, unlike the working folder's chooser.
        QVERIFY(chooser && chooser->isVisible() && !chooser->isModal());
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Výběr adresáře"));
        QCOMPARE(chooser->pathBox()->text(), QString());
        const QString folder = m_files.path();
        chooser->showFolder(folder);
        // The chosen folder is shown with one closing "/" added.
        QCOMPARE(chooser->pathBox()->text(), folder + QLatin1Char('/'));
        withText<QPushButton>(chooser, QStringLiteral("Zavřít"))->click();
        QVERIFY(!isStored(Settings::Key::server));

        withText<QPushButton>(dialog, QStringLiteral("Procházet"))->click();
        chooser = dialog->serverChooser();
        chooser->showFolder(folder);
        withText<QPushButton>(chooser, QStringLiteral("Vybrat"))->click();
        QCOMPARE(stored(Settings::Key::server), folder + QLatin1Char('/'));
        QCOMPARE(fieldNamed(dialog, QStringLiteral("Umístění kořenového adresáře místního serveru"))
                     ->text(),
                 folder + QLatin1Char('/'));
        // The chooser goes away only once events are processed, so the guarded pointer is polled
        // until it becomes null.
        QTRY_VERIFY(!chooser);

        // Opened again, the chooser shows the stored folder.
        withText<QPushButton>(dialog, QStringLiteral("Procházet"))->click();
        QCOMPARE(dialog->serverChooser()->pathBox()->text(), folder + QLatin1Char('/'));
        // The root gets one closing "/", not two.
        QCOMPARE(FolderChooser::pathOfFolder(QStringLiteral("/")), QStringLiteral("/"));
    }

    // The working folder's chooser is modal over the window; "Běžný" empties the folder.
    void workingFolderChooser()
    {
        ProgramSettingsDialog* dialog = open();
        // Index 2 is the "Prostředí" tab, which holds the working folder's field.
        dialog->tabs()->setCurrentIndex(2);
        QToolButton* browse = nullptr;
        for (QToolButton* b : dialog->findChildren<QToolButton*>())
            if (b->accessibleName() == QStringLiteral("Umístění dočasného adresáře"))
                browse = b;
        QVERIFY(browse);
        browse->click();
        QPointer<FolderChooser> chooser = dialog->workingFolderChooser();
        QVERIFY(chooser && chooser->isVisible() && chooser->isModal());
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Umístění dočasného adresáře"));
        const QString folder = m_files.path();
        chooser->showFolder(folder);
        // Enter in the path box chooses and stores at once, with the closing "/" added.
        QTest::keyClick(chooser->pathBox(), Qt::Key_Return);
        QCOMPARE(stored(Settings::Key::adrtemp), folder + QLatin1Char('/'));
        QLineEdit* box = fieldNamed(dialog, QStringLiteral("Dočasný adresář"));
        QCOMPARE(box->text(), folder + QLatin1Char('/'));
        // "Běžný" stores an empty value, so the key stays present.
        withText<QPushButton>(dialog, QStringLiteral("Běžný"))->click();
        QVERIFY(isStored(Settings::Key::adrtemp));
        QCOMPARE(stored(Settings::Key::adrtemp), QString());
        QCOMPARE(box->text(), QString());
    }

    // Escape closes a chooser without storing; Enter chooses.
    void chooserKeys()
    {
        // The chooser has no parent dialog, yet for the ServerFolder kind it writes the server key
        // to the store itself.
        FolderChooser chooser(FolderChooser::Kind::ServerFolder, {}, nullptr);
        chooser.show();
        chooser.showFolder(m_files.path());
        // Escape hides the chooser and stores nothing.
        QTest::keyClick(chooser.folderList(), Qt::Key_Escape);
        QVERIFY(!chooser.isVisible());
        QVERIFY(!isStored(Settings::Key::server));
        chooser.show();
        // Enter on the folder list chooses the folder shown, which is still the one from
        // showFolder.
        QTest::keyClick(chooser.folderList(), Qt::Key_Return);
        QVERIFY(!chooser.isVisible());
        QCOMPARE(stored(Settings::Key::server), m_files.path() + QLatin1Char('/'));
    }

    // A volume that is not ready asks "Disketu nebo CD-ROM…": Retry tries again, Cancel
    // leaves the folder list where it was.
    void volumeNotReady_data()
    {
        QTest::addColumn<QList<Messages::Answer>>("answers");
        QTest::addColumn<bool>("shown");
        QTest::newRow("ready at the second retry")
            << QList<Messages::Answer>{Messages::Answer::Retry, Messages::Answer::Retry} << true;
        QTest::newRow("cancelled") << QList<Messages::Answer>{Messages::Answer::Cancel} << false;
    }
    void volumeNotReady()
    {
        QFETCH(QList<Messages::Answer>, answers);
        QFETCH(bool, shown);
        const QString drive = m_files.path();
        int probes = 0;
        // The probe reports the test's drive as ready only from its third call on (++probes > 2),
        // and every other root as ready. Example, "ready at the second retry": probes 1 and 2 fail
        // and ask, both answered Retry, and probe 3 succeeds. For "cancelled", probe 1 fails,
        // asks, and the Cancel answer stops there.
        FolderChooser::setReadyProbe(
            [&](const QString& root) { return root != drive || ++probes > 2; });
        FolderChooser chooser(FolderChooser::Kind::ServerFolder, {}, nullptr);
        chooser.volumeList()->addItem(drive, drive);
        const int before = chooser.volumeList()->currentIndex();
        const QString path = chooser.pathBox()->text();
        m_log.answers = answers;
        // As the user chooses it in the list.
        const int chosen = chooser.volumeList()->count() - 1;
        chooser.volumeList()->setCurrentIndex(chosen);
        chooser.chooseVolume(chosen);
        // The probe is removed before the checks, so a failing check does not leave it installed.
        FolderChooser::setReadyProbe({});
        // One question is asked for each queued answer, no more.
        QCOMPARE(m_log.requests.size(), answers.size());
        for (const Messages::Request& r : std::as_const(m_log.requests)) {
            QCOMPARE(r.text, QStringLiteral("Disketu nebo CD-ROM bys do jednotky náhodou strčit "
                                            "nemohl-a prosím ?"));
            QCOMPARE(r.choice, Messages::Choice::RetryCancel);
            QCOMPARE(r.icon, Messages::Icon::Exclamation);
        }
        // Once shown, the path box holds the drive with its closing "/". After a cancel, the path
        // box and the selection are what they were before.
        QCOMPARE(chooser.pathBox()->text(), shown ? drive + QLatin1Char('/') : path);
        QCOMPARE(chooser.volumeList()->currentIndex(), shown ? chosen : before);
    }

    // A volume that cannot be shown leaves the folder list where it was.
    void volumeThatCannotBeShown()
    {
        FolderChooser chooser(FolderChooser::Kind::ServerFolder, {}, nullptr);
        chooser.showFolder(m_files.path());
        const QString before = chooser.pathBox()->text();
        // The added volume does not exist, so it cannot be shown.
        chooser.volumeList()->addItem(QStringLiteral("/nonexistent-volume"),
                                      QStringLiteral("/nonexistent-volume"));
        const int shown = chooser.volumeList()->currentIndex();
        chooser.chooseVolume(chooser.volumeList()->count() - 1);
        // A volume that cannot be shown asks no question; it stays in the list, while the
        // selection returns to the previous entry.
        QVERIFY(m_log.requests.isEmpty());
        QCOMPARE(chooser.pathBox()->text(), before);
        QCOMPARE(chooser.volumeList()->currentIndex(), shown);
        QVERIFY(chooser.volumeList()->count() > 1);
        chooser.chooseVolume(0);
        QCOMPARE(chooser.pathBox()->text(),
                 FolderChooser::pathOfFolder(chooser.volumeList()->itemData(0).toString()));
    }

    // The colours are stored at once by their buttons, cancelling stores nothing; the
    // change mark's bar stays green, the background's box takes the stored colour.
    void colours()
    {
        ProgramSettingsDialog* dialog = open();
        // An empty optional stands for a cancelled colour dialog.
        std::optional<QColor> answer;
        ColourDialogs::setResponder([&answer](const QColor&) { return answer; });
        withText<QPushButton>(dialog, QStringLiteral("Změnit"))->click();
        QVERIFY(!isStored(Settings::Key::baredi));
        answer = QColor(0xFF, 0x80, 0x00);
        withText<QPushButton>(dialog, QStringLiteral("Změnit"))->click();
        // Colours are stored as a number with red in the lowest byte. Example: red FF, green 80,
        // blue 00 gives 0x0080FF.
        QCOMPARE(stored(Settings::Key::baredi), QString::number(0x0080FF));
        answer = QColor(0x00, 0x00, 0xFF);
        withText<QPushButton>(dialog, QStringLiteral("Barva plochy"))->click();
        QCOMPARE(stored(Settings::Key::barplo), QString::number(0xFF0000));
        QLabel* box = nullptr;
        for (QLabel* l : dialog->findChildren<QLabel*>())
            if (l->accessibleName() == QStringLiteral("Barva plochy"))
                box = l;
        QVERIFY(box);
        // The background's box shows the newly stored colour at once.
        QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::blue));
        withText<QPushButton>(dialog, QStringLiteral("Storno"))->click();
        // "Storno" leaves the colour already stored.
        QCOMPARE(stored(Settings::Key::baredi), QString::number(0x0080FF));
    }

    // The programs' and the picture's browse buttons store the chosen file at once.
    void programPaths()
    {
        ProgramSettingsDialog* dialog = open();
        dialog->tabs()->setCurrentIndex(2);
        const QString program = m_files.filePath(QStringLiteral("prohlížeč"));
        // The first browse receives an empty name, which stores nothing, and the second receives
        // the program.
        m_log.files = {QString(), program};
        const auto browse = [dialog](const QString& name) {
            for (QToolButton* b : dialog->findChildren<QToolButton*>())
                if (b->accessibleName() == name)
                    b->click();
        };
        browse(QStringLiteral("Umístění prohlížeče č.2"));
        QVERIFY(!isStored(Settings::Key::msie));
        browse(QStringLiteral("Umístění prohlížeče č.2"));
        QCOMPARE(stored(Settings::Key::msie), program);
        QCOMPARE(fieldNamed(dialog, QStringLiteral("Prohlížeč 2"))->text(), program);
        QCOMPARE(m_log.fileRequests.last().title, QStringLiteral("Umístění prohlížeče č.2"));
        QStringList patterns;
        for (const FileDialogs::Filter& f : m_log.fileRequests.last().filters)
            patterns << f.patterns;
        // The file dialog offers the "*.exe" filter and then "*".
        QCOMPARE(patterns, (QStringList{"*.exe", "*"}));

        const QString picture = m_files.filePath(QStringLiteral("pozadí.jpg"));
        m_log.files = {picture};
        withText<QPushButton>(dialog, QStringLiteral("Obr. plochy"))->click();
        QCOMPARE(stored(Settings::Key::obrplo), picture);
        QCOMPARE(m_log.fileRequests.last().title, QStringLiteral("Volba pozadí hlavního okna"));
        // "Storno" keeps the picture already stored.
        withText<QPushButton>(dialog, QStringLiteral("Storno"))->click();
        QCOMPARE(stored(Settings::Key::obrplo), picture);
    }

    // "Defaultní nastavení": Yes deletes every stored setting, of every section; the
    // window keeps its values, so "Storno" then leaves the store empty; No deletes nothing.
    void resetToDefaults_data()
    {
        // The answer travels as an int column and is cast back to Messages::Answer.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("yes") << int(Messages::Answer::Yes) << true;
        QTest::newRow("no") << int(Messages::Answer::No) << false;
        QTest::newRow("cancel") << int(Messages::Answer::Cancel) << false;
    }
    void resetToDefaults()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        store(Settings::Key::RelCestAn, QStringLiteral("Ano11"));
        store(Settings::Key::baredi, QStringLiteral("255"));
        // Keys are written in sections other than Nastaveni as well, because "Yes" must delete
        // them too.
        SettingsStore::write(QStringLiteral("Barvy"), QStringLiteral("window"),
                             QStringLiteral("0"));
        SettingsStore::write(QStringLiteral("RecentS"), QStringLiteral("PoslOtSoub1"),
                             QStringLiteral("/a.htm"));
        ProgramSettingsDialog* dialog = open();
        m_log.answers = {Messages::Answer(answer)};
        withText<QPushButton>(dialog, QStringLiteral("Defaultní nastavení"))->click();
        QCOMPARE(m_log.requests.size(), 1);
        QCOMPARE(m_log.requests[0].text,
                 QStringLiteral("Budou vymazána nastavení programu a obnoveno původní "
                                "(instalační) provést?"));
        QCOMPARE(m_log.requests[0].icon, Messages::Icon::Question);
        QCOMPARE(m_log.requests[0].choice, Messages::Choice::YesNoCancel);
        // The dialog stays open and keeps its values, so the Ano11 radio is still checked after a
        // reset.
        QVERIFY(dialog->isVisible());
        QVERIFY(withText<QRadioButton>(dialog, QStringLiteral("Vlastní defineice "))->isChecked());
        withText<QPushButton>(dialog, QStringLiteral("Storno"))->click();
        const SettingsSnapshot now = SettingsStore::snapshot();
        QCOMPARE(now.contains(Nastaveni, QStringLiteral("RelCestAn")), !deleted);
        QCOMPARE(now.contains(Nastaveni, QStringLiteral("baredi")), !deleted);
        QCOMPARE(now.contains(QStringLiteral("Barvy"), QStringLiteral("window")), !deleted);
        QCOMPARE(now.contains(QStringLiteral("RecentS"), QStringLiteral("PoslOtSoub1")), !deleted);
        // Nothing at all is left in the store's file.
        QFile file(SettingsStore::filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Every key is written with "=", so a file without one holds no setting.
        QCOMPARE(file.readAll().contains('='), !deleted);
    }

    // The help texts of the window.
    void helpTexts()
    {
        ProgramSettingsDialog* dialog = open();
        withText<QPushButton>(dialog, QStringLiteral("Nápověda"))->click();
        // The character-set help is one text with its lines separated by \r\n.
        QCOMPARE(m_log.texts(),
                 QStringList{"DEF - Standardní dle OS (doporučeno)\r\nMAC - Macintosh\r\nRU - "
                             "Azbuka\r\nHEB - Hebrejština\r\nEE - Východní evropa"});
        m_log.clear();
        QStringList tips;
        // Each "?" button is clicked in turn, and each shows one help text.
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("?")) {
                tips << b->toolTip();
                b->click();
            }
        QCOMPARE(tips, (QStringList{"Nápověda", "Nápověda"}));
        QCOMPARE(m_log.texts().size(), 2);
        QCOMPARE(m_log.texts().at(0), QStringLiteral("Zde vyberte kořenový adresář Vašeho "
                                                     "místního serveru (např. /var/www/html/)"));
        // The second help text has exactly one line break and names the default local address.
        QCOMPARE(m_log.texts().at(1).count(QStringLiteral("\r\n")), 1);
        QVERIFY(m_log.texts().at(1).contains(QStringLiteral("http://localhost/")));
        // One label on the window must hold the framed text that describes the tabs.
        bool framed = false;
        for (QLabel* l : dialog->findChildren<QLabel*>())
            framed = framed || (l->text().startsWith(QStringLiteral("V první záložce")) &&
                                l->text().contains(QStringLiteral(
                                    "index soubor.\r\nV druhé záložce si nastavujeme parametry "
                                    "vizuální editace.\r\nTřetí záložka")));
        QVERIFY(framed);
    }

    // A program path with blanks and quotes is started as it is, with the page as its one
    // argument: through the command of the menu, for the active document's working copy.
    void browserCommandStartsTheProgram()
    {
        const QString record = m_files.filePath(QStringLiteral("arguments.txt"));
        const QString program = recordingProgram(record);
        QVERIFY(!program.isEmpty());
        // The program's path contains blanks and quotes, and the command must start it as it is,
        // without going through a shell.
        store(Settings::Key::nsc, program);

        DocumentWindow* doc = m_window->newDocument();
        QVERIFY(doc);
        QAction* command = m_window->actions().action(CommandId::ToolsBrowser1);
        QVERIFY(command && command->isEnabled());
        QVERIFY(menuTitled(m_window, QStringLiteral("Nástroje"))->actions().contains(command));
        command->trigger();
        QTRY_VERIFY(QFile::exists(record));
        QFile result(record);
        QVERIFY(result.open(QIODevice::ReadOnly));
        // "1" is the argument count the script prints, followed by the active document's working
        // copy path.
        QCOMPARE(QString::fromUtf8(result.readAll()),
                 QStringLiteral("1\n") + doc->workingCopyPath() + QLatin1Char('\n'));
        QVERIFY(QFile::exists(doc->workingCopyPath()));
        // A successful start shows no error message.
        QVERIFY(m_log.texts(Messages::Kind::Error).isEmpty());
        doc->clearModified();
        doc->close();
    }

    // The graphics editor is given the picture as its one argument, or none.
    void graphicsEditorWithAPicture_data()
    {
        QTest::addColumn<QString>("picture");
        // The file name mixes a blank, a double quote and a single quote, and is passed without
        // quoting of its own.
        QTest::newRow("picture") << m_files.filePath(QStringLiteral("a b\"c'.png"));
        QTest::newRow("none") << QString();
    }
    void graphicsEditorWithAPicture()
    {
        QFETCH(QString, picture);
        const QString record = m_files.filePath(QStringLiteral("editor-arguments.txt"));
        // Every row writes to the same record, so it is removed first; the QTRY below then waits
        // for this run's output.
        QFile::remove(record);
        const QString program = recordingProgram(record);
        QVERIFY(!program.isEmpty());
        store(Settings::Key::gredi, program);
        QVERIFY(ExternalPrograms::openInGraphicsEditor(nullptr, picture));
        QTRY_VERIFY(QFile::exists(record));
        QFile result(record);
        QVERIFY(result.open(QIODevice::ReadOnly));
        // With no picture, the editor gets no argument at all, not an empty one, so the count
        // reads 0.
        QCOMPARE(QString::fromUtf8(result.readAll()),
                 picture.isEmpty() ? QStringLiteral("0\n") : "1\n" + picture + '\n');
    }

    // A program that is missing, not executable or not set shows the error window.
    void programNotFound_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("not set") << QString();
        QTest::newRow("missing") << m_files.filePath(QStringLiteral("není"));
        QTest::newRow("not executable") << m_files.filePath(QStringLiteral("text.txt"));
        QTest::newRow("a folder") << m_files.path();
    }
    void programNotFound()
    {
        QFETCH(QString, program);
        // text.txt is created empty in every row, so the "not executable" row names a file that
        // exists.
        QFile text(m_files.filePath(QStringLiteral("text.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.close();
        store(Settings::Key::gredi, program);
        // The menu command runs for every row, including the unset and folder paths, and each must
        // report the same error.
        m_window->actions().action(CommandId::ToolsGraphicsEditor)->trigger();
        QCOMPARE(m_log.texts(Messages::Kind::Error),
                 QStringList{"Program nenalezen,zkontrolujte zadanou cestu v nastavení."});
    }

private:
    // A program (its name with blanks, quotes and a non-ASCII letter) that writes the
    // number of its arguments and each of them, one a line, into the record file.
    QString recordingProgram(const QString& record)
    {
        // The program's name has blanks, double quotes and a non-ASCII letter, to test how the
        // path is handed to the system.
        const QString program = m_files.filePath(QStringLiteral("můj \"prohlížeč\" 1.sh"));
        QFile script(program);
        if (!script.open(QIODevice::WriteOnly))
            return {};
        // Output goes to a .tmp file and is then moved into place, so a QTRY that waits for the
        // record never sees a half-written file.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1.tmp' && "
                                    "mv '%1.tmp' '%1'\n")
                         .arg(record)
                         .toUtf8());
        script.close();
        // Owner-only read, write and execute. Any failure returns an empty name, which the
        // caller's QVERIFY catches.
        if (!script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return {};
        return program;
    }

    // A dialog that is still open is deleted first because the command opens only one at a time.
    // Triggering it again then builds a new dialog that reads the current store.
    ProgramSettingsDialog* open()
    {
        delete m_dialog.data();
        CommandList::trigger(m_window, CommandId::SettingsProgram);
        m_dialog = m_window->findChild<ProgramSettingsDialog*>();
        return m_dialog;
    }

    // The fixture's record of message and file-dialog requests, and of the queued answers the
    // responders give.
    MessageLog m_log;
    MainWindow* m_window = nullptr;
    // Holds the pictures, scripts, records and folders used as choices; it is shared by all tests
    // and removed at the end.
    QTemporaryDir m_files;
    // Guarded pointer, so it becomes null when "Ok" or "Storno" destroys the dialog.
    QPointer<ProgramSettingsDialog> m_dialog;
};

QTEST_MAIN(TestProgramSettingsDialog)
#include "tst_program_settings_dialog.moc"
