#pragma once

#include <functional>

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace Tagomat {

// A small folder chooser of the program settings: a list of the mounted volumes (the
// drives), the folders of the chosen volume below it, and a path box that every change
// of the folder list fills with the folder's path and a closing "/". "Vybrat" stores the
// path box in its key of section "nastaveni", tells the settings window (stored()) and
// closes; "Zavřít" closes without storing. Two of them exist: the working folder
// ("adrtemp") and the local web server's root folder ("server").
class FolderChooser : public QDialog
{
    Q_OBJECT

public:
    enum class Kind
    {
        WorkingFolder, // "Umístění dočasného adresáře"
        ServerFolder,  // "Výběr adresáře"
    };

    FolderChooser(Kind kind, std::function<void()> stored, QWidget* parent);

    QComboBox* volumeList() const { return m_volumes; }
    QTreeView* folderList() const { return m_folders; }
    QLineEdit* pathBox() const { return m_path; }

    // Moves the folder list to a folder, as a click in it does.
    void showFolder(const QString& folder);
    // Moves the folder list to a volume of the list, as choosing it does: a volume that
    // is not ready asks to try again; one that cannot be shown leaves the list as it was.
    void chooseVolume(int index);

    // Tells whether the volume at a root folder is ready (a disc in its drive); tests
    // replace it, empty restores the system's answer.
    using ReadyProbe = std::function<bool(const QString& root)>;
    static void setReadyProbe(ReadyProbe probe);

    // The path the folder list gives for a folder: the path and one closing "/" (a root
    // that ends with one already gets no second).
    static QString pathOfFolder(const QString& folder);

private:
    void choose();
    void folderChanged();

    Kind m_kind;
    std::function<void()> m_stored;
    QComboBox* m_volumes;
    QTreeView* m_folders;
    QFileSystemModel* m_model;
    QLineEdit* m_path;
    int m_shownVolume = -1;
};

} // namespace Tagomat
