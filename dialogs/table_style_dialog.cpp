/*
 * Builds the table style dialog: a border checkbox, a width field and four PaletteRow swatch rows.
 * Each row writes the chosen colour's name into one string member and its QColor into a matching
 * shown member, then refreshes the preview. The preview is two labels styled from the shown
 * colours and the border state. fields() reports the names, and apply passes buildStyledTable of
 * those fields to apply.
 */
#include "dialogs/table_style_dialog.h"

#include "core/fragments/table_fragment.h"
#include "widgets/palette_row.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// Both preview labels share this shape: centred caption, at least 150×40 pixels.
QLabel* previewBox(const QString& caption, const char* name, QWidget* parent)
{
    auto* box = new QLabel(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setAlignment(Qt::AlignCenter);
    box->setMinimumSize(150, 40);
    return box;
}

} // namespace

TableStyleDialog::TableStyleDialog(QWidget* parent)
    : TagDialog(text(TableTexts::StyleCaption), parent), m_headerShown(Qt::white),
      m_cellShown(Qt::white), m_headingShown(Qt::black), m_textShown(Qt::black)
{
    const TableStyleFields initial;
    m_header = initial.header;
    m_cellColour = initial.cell;
    m_headingColour = initial.heading;
    m_textColour = initial.text;

    m_border = new QCheckBox(text(TableTexts::StyleBorder), this);
    m_border->setObjectName(QStringLiteral("border"));
    // Only the text "1" checks the box; any other initial border value leaves it unchecked.
    m_border->setChecked(initial.border == QLatin1String("1"));
    connect(m_border, &QCheckBox::toggled, this, &TableStyleDialog::updatePreview);
    m_width = new QLineEdit(initial.width, this);
    m_width->setObjectName(QStringLiteral("width"));
    // Three characters is enough for a percentage such as "100".
    m_width->setMaxLength(3);
    m_width->setMaximumWidth(50);

    auto* grid = new QGridLayout;
    grid->addWidget(m_border, 0, 0, 1, 2);
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(m_width);
    widthRow->addWidget(new QLabel(QStringLiteral("%"), this));
    widthRow->addStretch();
    grid->addWidget(fieldLabel(text(TableTexts::StyleWidth), m_width), 1, 0);
    grid->addLayout(widthRow, 1, 1);

    // Each Row ties a caption and object name to the pair of members its swatches set. The
    // pointers point into the dialog itself, so they stay valid as long as the connections do.
    struct Row
    {
        const char* caption;
        const char* name;
        QString* value;
        QColor* shown;
    };
    const Row rows[] = {
        {TableTexts::StyleHeader, "header", &m_header, &m_headerShown},
        {TableTexts::StyleCell, "cell", &m_cellColour, &m_cellShown},
        {TableTexts::StyleHeading, "heading", &m_headingColour, &m_headingShown},
        {TableTexts::StyleText, "text", &m_textColour, &m_textShown},
    };
    // Grid rows 0 and 1 hold the border checkbox and the width, so the swatch rows start at 2.
    int line = 2;
    for (const Row& row : rows) {
        auto* swatches = new PaletteRow(PaletteNames::Capitalised, this);
        swatches->setObjectName(QLatin1String(row.name));
        // The member pointers are copied out of row because rows is a local array that is gone
        // once the constructor returns, while the lambda lives on.
        QString* value = row.value;
        QColor* shown = row.shown;
        connect(swatches, &PaletteRow::chosen, this,
                [this, value, shown](const QString& name, const QColor& colour) {
                    *value = name;
                    *shown = colour;
                    updatePreview();
                });
        grid->addWidget(fieldLabel(text(row.caption), swatches), line, 0);
        grid->addWidget(swatches, line, 1);
        ++line;
    }

    m_heading = previewBox(text(TableTexts::StylePreviewHeading), "previewHeading", this);
    m_cell = previewBox(text(TableTexts::StylePreviewText), "previewCell", this);
    auto* preview = new QVBoxLayout;
    preview->setSpacing(0);
    preview->addWidget(m_heading);
    preview->addWidget(m_cell);
    preview->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(grid);
    top->addLayout(preview);

    QPushButton* applyButton = makeApplyButton(text(TableTexts::StyleApply));
    connect(applyButton, &QPushButton::clicked, this,
            [this] { apply(buildStyledTable(fields())); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttonRow(
        {applyButton, makeCloseButton(text(TableTexts::Close)),
         makeHelpButton(text(TableTexts::StyleHelpSuffix), text(TableTexts::StyleHelpText))}));
    // The first call styles the preview before any toggle or swatch choice happens.
    updatePreview();
}

void TableStyleDialog::updatePreview()
{
    // A checked border draws the preview outline solid, an unchecked one dotted.
    const QString border =
        m_border->isChecked() ? QStringLiteral("solid") : QStringLiteral("dotted");
    const auto style = [&border](const QColor& background, const QColor& colour) {
        // QColor::name gives #rrggbb; for example, the initial heading box gets "background:
        // #ffffff; color: #000000".
        return QStringLiteral("QLabel { border: 1px %1 black; background: %2; color: %3; "
                              "font-weight: bold; }")
            .arg(border, background.name(), colour.name());
    };
    m_heading->setStyleSheet(style(m_headerShown, m_headingShown));
    m_cell->setStyleSheet(style(m_cellShown, m_textShown));
}

TableStyleFields TableStyleDialog::fields() const
{
    TableStyleFields f;
    // The border goes out as the text "1" or "0", matching what the constructor tests for.
    f.border = m_border->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    f.width = m_width->text();
    f.header = m_header;
    f.cell = m_cellColour;
    f.heading = m_headingColour;
    f.text = m_textColour;
    return f;
}

} // namespace Tagomat
