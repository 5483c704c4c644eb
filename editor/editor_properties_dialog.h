#pragma once

#include "core/syntax/editor_settings.h"
#include "core/syntax/hot_keys.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>

class QCheckBox;
class QColorDialog;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace Tagomat {

class SourceEditor;

// A line that takes one key combination: the next key pressed (with its shift state)
// instead of text. Tab, Shift+Tab, Escape and Enter on their own keep their meaning in
// the dialog (moving on, closing, applying); with Ctrl, Alt or Meta they are taken too.
class KeyCaptureEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KeyCaptureEdit(QWidget* parent = nullptr);

    // The combination taken last; an empty one (key 0) before any.
    QKeyCombination keys() const { return m_keys; }
    void clearKeys();

Q_SIGNALS:
    void keysChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QKeyCombination m_keys;
};

// The properties dialog of the source editor: its colours, options, font and language,
// and the process's hot keys. A sample of text shows the choices as they are made. "OK"
// applies them to the editor and the hot keys to every editor; "Storno" leaves both as
// they were.
//
// Widgets carry object names for tests: the option boxes are named after their keys of
// section "Nasted" ("numbering", "mizeravel", "font", "jaksynt"...), the colour list
// "barvy", its default box "vychozi", the colour picker "vyberBarvy", the command list
// "prikazy", the key field "klavesa" with the buttons "priradit", "odebrat" and
// "vychoziKlavesy", the list of the command's keys "klavesyPrikazu".
class EditorPropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EditorPropertiesDialog(SourceEditor* editor, QWidget* parent = nullptr);
    ~EditorPropertiesDialog() override;

    // The values as the dialog shows them.
    EditorSettings settings() const { return m_settings; }
    HotKeyTable hotKeys() const { return m_hotKeys; }
    // Applies the values to the editor and the hot keys to the process.
    void apply();

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildColoursPage();
    QWidget* buildOptionsPage();
    QWidget* buildFontPage();
    QWidget* buildLanguagePage();
    QWidget* buildHotKeysPage();

    void showColourItem(int item);
    void refreshColourList();
    void setItemColour(int number);
    void fillCommands();
    void showCommandKeys();
    void assignKeys();
    void removeKeys();
    void changed();

    // The editor may go while the dialog is open without modality.
    QPointer<SourceEditor> m_editor;
    EditorSettings m_settings;
    HotKeyTable m_hotKeys;

    QTabWidget* m_tabs = nullptr;
    SourceEditor* m_sample = nullptr;
    QListWidget* m_colourList = nullptr;
    QCheckBox* m_ownColour = nullptr;
    QColorDialog* m_picker = nullptr;
    QListWidget* m_languages = nullptr;
    QTreeWidget* m_commands = nullptr;
    QListWidget* m_commandKeys = nullptr;
    KeyCaptureEdit* m_keyEdit = nullptr;
    QLabel* m_keyNote = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_updating = false;
};

// Attaches the properties dialog to the main window's command "Nastavení editoru": it
// opens for the active document's source editor and, once closed, that window stores
// the editor settings (storeEditorSettings).
void registerEditorSettings();

} // namespace Tagomat
