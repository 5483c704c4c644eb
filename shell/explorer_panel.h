#pragma once

#include <QWidget>

class QComboBox;
class QTabWidget;

namespace Tagomat {

class FilesTab;
class NotesTab;
class PicturesTab;
class ProgramHost;

// The explorer panel on the left of the main window: the tabs "Soubor", "Tagy",
// "Pozn." and "Obr.".
class ExplorerPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ExplorerPanel(QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }
    QWidget* page(int index) const;
    QComboBox* fileMaskBox() const;
    FilesTab* filesTab() const { return m_files; }
    NotesTab* notesTab() const { return m_notes; }
    PicturesTab* picturesTab() const { return m_pictures; }
    // Fills the file-mask box and selects "*.htm;*.html".
    void fillFileMasks();
    // Gives the tabs the program they open files in, fills the drives and the folder tree
    // and shows the home folder.
    void start(ProgramHost* host);

private:
    QTabWidget* m_tabs;
    FilesTab* m_files;
    NotesTab* m_notes;
    PicturesTab* m_pictures;
};

} // namespace Tagomat
