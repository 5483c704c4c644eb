#pragma once

#include "settings/folder_chooser.h"

#include <array>

#include <QColor>
#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace Tagomat {

// "Nastavení programu": the program-wide options of section "nastaveni". The colours,
// the program paths, the background picture's browse button, the folders (through their
// choosers) and the local server's address ("Uložit") are stored at once by their own
// buttons; the path writing, the background picture's box, the visual editor's options,
// the preview warning and the character set by "Ok". "Storno" closes without storing
// these; "Defaultní nastavení" deletes every stored setting after a question.
class ProgramSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProgramSettingsDialog(QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }
    // The hidden value field that "Ok" stores in ZnSada.
    QString characterSetValue() const { return m_characterSet; }

    // Re-read the working folder and the local server's folder into their boxes (the
    // folder choosers call them after storing).
    void refreshWorkingFolder();
    void refreshServerFolder();

    // The folder chooser of the local server's folder while it is open.
    FolderChooser* serverChooser() const { return m_serverChooser; }
    FolderChooser* workingFolderChooser() const { return m_workingChooser; }

    // Stores what "Ok" stores, in its order, and closes.
    void confirm();
    // Asks, and on Yes deletes every stored setting; the controls keep their values.
    void resetToDefaults();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeCodeTab();
    QWidget* makeVisualTab();
    QWidget* makeEnvironmentTab();
    QWidget* makeHelpTab();
    void load();

    void chooseChangeMarkColour();
    void chooseBackgroundColour();
    void chooseBackgroundPicture();
    void chooseProgram(int program);
    void openWorkingFolderChooser();
    void openServerChooser();
    void clearWorkingFolder();
    void storeServerAddress();
    void showBackgroundColour(const QColor& colour);

    QTabWidget* m_tabs;
    // Path writing: "Ano11", "Ano22", "Ano33", "Ano44".
    std::array<QRadioButton*, 4> m_pathModes{};
    QLineEdit* m_ownPrefix = nullptr;
    std::array<QRadioButton*, 5> m_characterSets{};
    QString m_characterSet;
    // Nve1 to Nve5, in the order of the keys.
    std::array<QCheckBox*, 5> m_visualOptions{};
    QCheckBox* m_noPreviewWarning = nullptr;
    QLineEdit* m_serverFolder = nullptr;
    QLineEdit* m_serverAddress = nullptr;
    // "Prohlížeč 1", "Prohlížeč 2", "Grafický editor".
    std::array<QLineEdit*, 3> m_programs{};
    QLineEdit* m_workingFolder = nullptr;
    QLineEdit* m_backgroundPicture = nullptr;
    QLabel* m_backgroundColour = nullptr;
    QPointer<FolderChooser> m_serverChooser;
    QPointer<FolderChooser> m_workingChooser;
    bool m_placed = false;
};

// Attaches the window to the command "Nastavení programu" of the menu "Nastavení": shown
// without modality, one at a time.
void registerProgramSettings();

} // namespace Tagomat
