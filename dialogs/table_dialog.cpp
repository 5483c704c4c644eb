/*
 * Builds the table dialog and the position list shared with the table wizard. Counts come either
 * from the picking grid, whose picked signal overwrites both count fields, or from typing.
 * Pressing insert reads fields(), and checkTableCounts refuses a faulty row or column count with a
 * message; otherwise buildTable renders the table, the dialog is accepted, and the text goes to
 * the host at the caret. Moving the mouse over the dialog outside the grid clears the grid's
 * lighting.
 */
#include "dialogs/table_dialog.h"

#include "core/fragments/table_fragment.h"
#include "dialogs/table_grid.h"
#include "host/program_host.h"
#include "platform/messages.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// Every numeric field is a narrow edit, at most 60 pixels wide, named so it can be found by object
// name.
QLineEdit* shortField(const QString& value, const char* name, QWidget* parent)
{
    auto* field = new QLineEdit(value, parent);
    field->setObjectName(QLatin1String(name));
    field->setMaximumWidth(60);
    return field;
}

} // namespace

// The list starts on its first entry; typing is allowed, but NoInsert keeps typed texts out of the
// entries.
QComboBox* makeTablePositionList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("position"));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    for (const char* entry : TableTexts::Positions)
        list->addItem(QString::fromUtf8(entry));
    list->setCurrentIndex(0);
    return list;
}

// findText returns the index of an entry equal to the current text, or -1. For example, the text
// of the second entry gives 1, and any other typed text gives -1, which fields() passes on as the
// position.
int tablePosition(const QComboBox* list)
{
    // A typed text counts only when it is one of the entries.
    return list->findText(list->currentText(), Qt::MatchExactly);
}

TableDialog::TableDialog(QWidget* parent)
    : TagDialog(text(TableTexts::Caption), parent), m_grid(new TableGridWidget(this))
{
    // The starting values come from a default-constructed TableFields.
    const TableFields initial;
    m_rows = shortField(initial.rows, "rows", this);
    m_columns = shortField(initial.columns, "columns", this);
    m_spacing = shortField(initial.spacing, "spacing", this);
    m_padding = shortField(initial.padding, "padding", this);
    m_border = shortField(initial.border, "border", this);
    m_width = shortField(initial.width, "width", this);
    m_pixels = new QRadioButton(text(TableTexts::Pixels), this);
    m_pixels->setObjectName(QStringLiteral("pixels"));
    m_percent = new QRadioButton(text(TableTexts::Percent), this);
    m_percent->setObjectName(QStringLiteral("percent"));
    auto* unit = new QButtonGroup(this);
    unit->addButton(m_pixels);
    unit->addButton(m_percent);
    (initial.percent ? m_percent : m_pixels)->setChecked(true);
    m_position = makeTablePositionList(this);

    // A press sets both fields at once, replacing anything typed; a press at the left or top edge
    // writes empty counts, which the insert check then refuses.
    connect(m_grid, &TableGridWidget::picked, this,
            [this](const QString& rows, const QString& columns) {
                m_rows->setText(rows);
                m_columns->setText(columns);
            });
    // Moving over the dialog beside the grid turns the grid white.
    setMouseTracking(true);

    auto* counts = new QFormLayout;
    counts->addRow(text(TableTexts::Rows), m_rows);
    counts->addRow(text(TableTexts::Columns), m_columns);
    auto* top = new QHBoxLayout;
    top->addWidget(m_grid, 0, Qt::AlignTop);
    top->addLayout(counts);

    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(m_width);
    widthRow->addWidget(m_pixels);
    widthRow->addWidget(m_percent);
    widthRow->addStretch();
    auto* form = new QFormLayout;
    form->addRow(text(TableTexts::Spacing), m_spacing);
    form->addRow(text(TableTexts::Padding), m_padding);
    form->addRow(text(TableTexts::Border), m_border);
    form->addRow(fieldLabel(text(TableTexts::Width), m_width), widthRow);
    form->addRow(text(TableTexts::PositionLabel), m_position);

    QPushButton* insert = makeApplyButton(text(TableTexts::Apply));
    connect(insert, &QPushButton::clicked, this, &TableDialog::insertTable);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(form);
    layout->addLayout(buttonRow({insert, makeCloseButton(text(TableTexts::Close))}));
}

// clear() repaints only when some cell is lit, so moves over the dialog are cheap once the grid is
// white.
void TableDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_grid->clear();
    TagDialog::mouseMoveEvent(event);
}

TableFields TableDialog::fields() const
{
    TableFields f;
    f.rows = m_rows->text();
    f.columns = m_columns->text();
    f.spacing = m_spacing->text();
    f.padding = m_padding->text();
    f.border = m_border->text();
    f.width = m_width->text();
    f.percent = m_percent->isChecked();
    // The position is the entry's index, or -1 for typed text.
    f.position = tablePosition(m_position);
    return f;
}

void TableDialog::insertTable()
{
    const TableFields f = fields();
    // The check runs before anything is built. On a fault the message names the count, focus goes
    // to the faulty field, and the early return keeps the dialog open with nothing written.
    switch (checkTableCounts(f.rows, f.columns, 0)) {
    case TableCountFault::Rows:
        Messages::notice(this, text(TableTexts::RowsFault), Messages::Icon::Critical,
                         windowTitle());
        m_rows->setFocus();
        return;
    case TableCountFault::Columns:
        Messages::notice(this, text(TableTexts::ColumnsFault), Messages::Icon::Critical,
                         windowTitle());
        m_columns->setFocus();
        return;
    case TableCountFault::None:
        break;
    }
    // The optionals from tableCount are dereferenced only after checkTableCounts reported no
    // fault. This depends on that check refusing every text tableCount cannot read.
    const InsertFragment table = buildTable(f, *tableCount(f.rows), *tableCount(f.columns));
    // The host is fetched before accept() closes the dialog. With no host, or one that cannot
    // write, the dialog still closes and nothing is written.
    ProgramHost* target = host();
    accept();
    // Written directly at the caret: the clipboard is left alone.
    if (target && target->canWriteToDocument())
        target->insertText(table.text, table.caretBack);
}

} // namespace Tagomat
