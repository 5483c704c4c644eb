/*
 * Runs the table wizard as a single modeless tool window: a static QPointer remembers the open
 * one, and open() raises it instead of making a second. The counts come from the picking grid or
 * typing. Width and height each sit in a frame with two exclusive units. create() refuses a faulty
 * count with a message, then builds TableParameters from the fields through tableWizardAttributes.
 * It inserts the table through the active document's visual editor only when that document shows
 * the visual tab, and closes the dialog either way. On its first show the window is sized and
 * centred on the screen.
 */
#include "dialogs/table_wizard_dialog.h"

#include "core/fragments/table_fragment.h"
#include "dialogs/table_dialog.h"
#include "dialogs/table_grid.h"
#include "editor/document_views.h"
#include "editor/document_window.h"
#include "host/command_list.h"
#include "host/program_host.h"
#include "platform/messages.h"
#include "platform/visual_editor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// Shorthand for turning the UTF-8 text constants into QString.
QString t(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QPointer<TableWizardDialog>& openDialog()
{
    // A QPointer turns null when its dialog is destroyed, so after the wizard is closed and
    // deleted, open() builds a new one.
    static QPointer<TableWizardDialog> dialog;
    return dialog;
}

// A frame with a value and its two units, the first given first; each pair of units
// is exclusive within its own frame.
QGroupBox* sizeFrame(const QString& caption, const QString& value, const char* name,
                     const char* firstUnit, const char* secondUnit, bool secondChosen,
                     QLineEdit** field, QRadioButton** first, QRadioButton** second,
                     QWidget* parent)
{
    // The radio buttons get the frame as their parent; auto-exclusive buttons only exclude
    // siblings, so each frame's pair is exclusive without a QButtonGroup, and the width and height
    // units never affect each other.
    auto* frame = new QGroupBox(caption, parent);
    *field = new QLineEdit(value, frame);
    (*field)->setObjectName(QLatin1String(name));
    (*field)->setAccessibleName(caption);
    (*field)->setMaximumWidth(60);
    *first = new QRadioButton(t(firstUnit), frame);
    *second = new QRadioButton(t(secondUnit), frame);
    (secondChosen ? *second : *first)->setChecked(true);
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(*field);
    layout->addWidget(*first);
    layout->addWidget(*second);
    return frame;
}

} // namespace

TableWizardDialog::TableWizardDialog(ProgramHost* host, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_host(host), m_grid(new TableGridWidget(this))
{
    setWindowTitle(t(TableTexts::WizardCaption));
    const TableParameters defaults;
    const TableWizardFields initial;
    // The counts start from TableParameters' numeric defaults, the other fields from
    // TableWizardFields.
    m_rows = field(QString::number(defaults.rows), "rows");
    m_columns = field(QString::number(defaults.columns), "columns");
    QGroupBox* widthFrame = sizeFrame(t(TableTexts::WizardWidth), initial.width, "width",
                                      TableTexts::Px, TableTexts::PercentSign, initial.widthPercent,
                                      &m_width, &m_widthPx, &m_widthPercent, this);
    m_widthPx->setObjectName(QStringLiteral("widthPx"));
    m_widthPercent->setObjectName(QStringLiteral("widthPercent"));
    // The height frame puts percent first, so its pointers are passed swapped and
    // !initial.heightPercent is given as secondChosen. When heightPercent is false, px, the second
    // button here, is checked.
    QGroupBox* heightFrame = sizeFrame(
        t(TableTexts::WizardHeight), initial.height, "height", TableTexts::PercentSign,
        TableTexts::Px, !initial.heightPercent, &m_height, &m_heightPercent, &m_heightPx, this);
    m_heightPercent->setObjectName(QStringLiteral("heightPercent"));
    m_heightPx->setObjectName(QStringLiteral("heightPx"));
    m_spacing = field(initial.spacing, "spacing");
    m_padding = field(initial.padding, "padding");
    m_position = makeTablePositionList(this);
    m_border = field(initial.border, "border");
    m_caption = field(defaults.caption, "caption");
    // The caption edit is released from the 60-pixel limit that field() sets.
    m_caption->setMaximumWidth(QWIDGETSIZE_MAX);
    // There is no field for cell attributes; the default text is carried unchanged into
    // parameters().
    m_cellAttributes = defaults.cellAttributes;

    connect(m_grid, &TableGridWidget::picked, this,
            [this](const QString& rows, const QString& columns) {
                m_rows->setText(rows);
                m_columns->setText(columns);
            });
    // Tracking lets the dialog get button-less moves, so moving off the grid onto the dialog
    // clears the lighting.
    setMouseTracking(true);

    auto* counts = new QFormLayout;
    counts->addRow(t(TableTexts::WizardRows), m_rows);
    counts->addRow(t(TableTexts::WizardColumns), m_columns);
    auto* top = new QHBoxLayout;
    top->addWidget(m_grid, 0, Qt::AlignTop);
    top->addLayout(counts);

    auto* sizes = new QHBoxLayout;
    sizes->addWidget(widthFrame);
    sizes->addWidget(heightFrame);

    auto* form = new QFormLayout;
    form->addRow(t(TableTexts::WizardSpacing), m_spacing);
    form->addRow(t(TableTexts::WizardPadding), m_padding);
    form->addRow(t(TableTexts::PositionLabel), m_position);
    form->addRow(t(TableTexts::Border), m_border);
    form->addRow(t(TableTexts::WizardCaptionText), m_caption);

    auto* createButton = new QPushButton(t(TableTexts::WizardApply), this);
    createButton->setObjectName(QStringLiteral("apply"));
    createButton->setDefault(true);
    connect(createButton, &QPushButton::clicked, this, &TableWizardDialog::create);
    auto* close = new QPushButton(t(DialogTexts::Zavrit), this);
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(createButton);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(sizes);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // SetFixedSize pins the window to its layout's size, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab follows the fields in the order they are read, the frames' included.
    const QWidgetList order = {
        m_rows,     m_columns,       m_width,    m_widthPx,    m_widthPercent,
        m_height,   m_heightPercent, m_heightPx, m_spacing,    m_padding,
        m_position, m_border,        m_caption,  createButton, close};
    // Each widget is chained to the next, from the row count to the close button.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QLineEdit* TableWizardDialog::field(const QString& value, const char* name)
{
    auto* edit = new QLineEdit(value, this);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumWidth(60);
    return edit;
}

void TableWizardDialog::open(ProgramHost* host)
{
    // A wizard that is already open is brought to the front, and no second one is made.
    if (TableWizardDialog* open = openDialog()) {
        open->raise();
        open->activateWindow();
        return;
    }
    // The host's window is the parent when there is a host, so the wizard stays with it; without
    // one it has no parent.
    auto* dialog = new TableWizardDialog(host, host ? host->hostWindow() : nullptr);
    // The pointer is recorded before the dialog is shown, so a second open() during showing
    // already finds it.
    openDialog() = dialog;
    CommandList::showDialog(dialog, WindowOpening::ModelessOwned);
}

void TableWizardDialog::showEvent(QShowEvent* event)
{
    // Placement runs on the first show only, so later shows keep wherever the window was moved.
    if (!m_placed) {
        m_placed = true;
        // adjustSize runs first, so geometry() has the final size before the frame is centred.
        adjustSize();
        QScreen* screen =
            parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            QRect frame = geometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}

void TableWizardDialog::mouseMoveEvent(QMouseEvent* event)
{
    // Any move the dialog itself receives is off the grid, so the grid goes white.
    m_grid->clear();
    QDialog::mouseMoveEvent(event);
}

TableParameters TableWizardDialog::parameters() const
{
    TableWizardFields f;
    f.width = m_width->text();
    f.widthPercent = m_widthPercent->isChecked();
    f.height = m_height->text();
    f.heightPercent = m_heightPercent->isChecked();
    f.spacing = m_spacing->text();
    f.padding = m_padding->text();
    f.position = tablePosition(m_position);
    f.border = m_border->text();
    // The table-level attribute text is built from the size, spacing, padding, position and border
    // fields.
    const QString tableAttributes = tableWizardAttributes(f);

    TableParameters p;
    // A count that tableCount cannot read becomes 0 here; create() refuses such counts before
    // calling this.
    p.rows = tableCount(m_rows->text()).value_or(0);
    p.columns = tableCount(m_columns->text()).value_or(0);
    // Only non-empty values replace the defaults already in p; an empty caption field keeps the
    // default caption.
    if (!tableAttributes.isEmpty())
        p.tableAttributes = tableAttributes;
    if (!m_cellAttributes.isEmpty())
        p.cellAttributes = m_cellAttributes;
    if (!m_caption->text().isEmpty())
        p.caption = m_caption->text();
    return p;
}

void TableWizardDialog::create()
{
    // The counts are checked before parameters() is read. On a fault the message is shown and the
    // wizard stays open, without moving focus.
    switch (checkTableCounts(m_rows->text(), m_columns->text(), 1)) {
    case TableCountFault::Rows:
        Messages::notice(this, t(TableTexts::RowsFault), Messages::Icon::Critical, windowTitle());
        return;
    case TableCountFault::Columns:
        Messages::notice(this, t(TableTexts::ColumnsFault), Messages::Icon::Critical,
                         windowTitle());
        return;
    case TableCountFault::None:
        break;
    }
    const TableParameters p = parameters();
    // The table attributes are kept in m_tableAttributes.
    m_tableAttributes = p.tableAttributes;
    DocumentWindow* document = m_host ? m_host->activeDocument() : nullptr;
    // The table goes in only through a visual editor that is showing, and the document is then
    // marked as changed in the visual view; with no document, or another tab active, nothing is
    // inserted.
    if (document && document->views()->currentView() == DocumentViews::VisualTab) {
        document->visualEditor()->insertTable(p);
        document->views()->markVisualChanged();
    }
    // The wizard closes even when nothing was inserted.
    accept();
}

} // namespace Tagomat
