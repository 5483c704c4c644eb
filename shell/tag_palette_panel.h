#pragma once

#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QTabWidget;

namespace Tagomat {

class ProgramHost;
struct TagPalette;

// The "Tagy" tab of the explorer panel: the tab strip `SSTab2` with the insertion
// palettes "<HTML>" (`List1`), "<%>" (`List2`) and "Spec" (`List3` above `List4`).
// A double click on an entry, or Enter on the current one, inserts it into the active
// document; with no document open nothing happens.
class TagPalettePanel : public QWidget
{
    Q_OBJECT

public:
    TagPalettePanel(ProgramHost* host, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }
    // The list of a palette by its name, "List1" to "List4"; nullptr for another name.
    QListWidget* list(const QString& name) const;

private:
    QListWidget* makeList(const TagPalette& palette);
    void runEntry(const TagPalette& palette, QListWidget* list, QListWidgetItem* item);

    ProgramHost* m_host;
    QTabWidget* m_tabs;
};

} // namespace Tagomat
