#pragma once

#include <QWidget>

class QComboBox;
class QTabWidget;

namespace Tagomat {

// The explorer panel on the left of the main window: the tabs "Soubor", "Tagy",
// "Pozn." and "Obr.".
class ExplorerPanel : public QWidget
{
    Q_OBJECT

public:
    static const QStringList FileMasks;

    explicit ExplorerPanel(QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }
    QWidget* page(int index) const;
    QComboBox* fileMaskBox() const { return m_fileMask; }
    // Fills the file-mask box and selects "*.htm;*.html".
    void fillFileMasks();

private:
    QTabWidget* m_tabs;
    QComboBox* m_fileMask;
};

} // namespace Tagomat
