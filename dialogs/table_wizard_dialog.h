#pragma once

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace Tagomat {

class ProgramHost;
class TableGridWidget;
struct TableParameters;

// The table design dialog (frmWizTabl), opened without modality from the visual editor's
// tool bar: counts picked on the grid or typed, size on the page, spacing, padding,
// position, border and caption. "Vytvořit" (the default button) checks the counts, has
// the visual editor of the active document insert the table and marks that view as
// changed. It writes into a visual view in front only: a document showing its source or
// preview is left alone (its visual editor holds no current page to take back).
class TableWizardDialog : public QDialog
{
    Q_OBJECT

public:
    TableWizardDialog(ProgramHost* host, QWidget* parent = nullptr);

    TableGridWidget* grid() const { return m_grid; }
    // The parameters "Vytvořit" passes for the current fields (counts as whole numbers;
    // texts left empty keep the editor's defaults).
    TableParameters parameters() const;

    // Opens the one design dialog of the program, or raises it when it is open.
    static void open(ProgramHost* host);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void create();
    QLineEdit* field(const QString& value, const char* name);

    ProgramHost* m_host;
    TableGridWidget* m_grid;
    QLineEdit* m_rows;
    QLineEdit* m_columns;
    QLineEdit* m_width;
    QRadioButton* m_widthPx;
    QRadioButton* m_widthPercent;
    QLineEdit* m_height;
    QRadioButton* m_heightPercent;
    QRadioButton* m_heightPx;
    QLineEdit* m_spacing;
    QLineEdit* m_padding;
    QComboBox* m_position;
    QLineEdit* m_border;
    QLineEdit* m_caption;
    // The hidden texts: the cell attributes and the table attributes.
    QString m_cellAttributes;
    QString m_tableAttributes;
    bool m_placed = false;
};

} // namespace Tagomat
