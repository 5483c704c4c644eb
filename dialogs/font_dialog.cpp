#include "dialogs/font_dialog.h"

#include "core/fragments/font_fragment.h"
#include "widgets/palette_row.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

FontDialog::FontDialog(QWidget* parent)
    : TagDialog(text(FontTexts::Caption), parent), m_face(new QComboBox(this)),
      m_size(new QComboBox(this)), m_colour(new QLineEdit(this))
{
    const FontFields initial;
    // Every font the system reports for the screen, in its order; the first one is selected.
    m_face->setObjectName(QStringLiteral("face"));
    m_face->setEditable(true);
    m_face->setInsertPolicy(QComboBox::NoInsert);
    m_face->addItems(fontFaceNames(QFontDatabase::families()));
    m_face->setMaxVisibleItems(20);
    m_face->setMinimumWidth(240);
    if (m_face->count() > 0)
        m_face->setCurrentIndex(0);

    m_size->setObjectName(QStringLiteral("size"));
    m_size->setEditable(true);
    m_size->setInsertPolicy(QComboBox::NoInsert);
    for (const char* entry : FontTexts::SizeEntries)
        m_size->addItem(text(entry));
    m_size->setEditText(initial.size);

    m_colour->setObjectName(QStringLiteral("colour"));
    m_colour->setText(initial.colour);
    auto* swatches = new PaletteRow(FontTexts::SwatchNames, this);
    swatches->setObjectName(QStringLiteral("swatches"));
    // The palette fills the colour field, so it is named after it.
    swatches->setAccessibleName(text(FontTexts::ColourLabel));
    connect(swatches, &PaletteRow::chosen, m_colour, &QLineEdit::setText);

    auto* form = new QFormLayout;
    form->addRow(text(FontTexts::FaceLabel), m_face);
    form->addRow(text(FontTexts::SizeLabel), m_size);
    form->addRow(text(FontTexts::ColourLabel), m_colour);
    form->addRow(QString(), swatches);

    QPushButton* applyButton = makeApplyButton(text(FontTexts::Apply));
    connect(applyButton, &QPushButton::clicked, this, &FontDialog::applyTag);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(
        buttonRow({applyButton, makeCloseButton(text(FontTexts::Close)),
                   makeHelpButton(text(FontTexts::HelpSuffix), text(FontTexts::HelpText))}));
}

FontFields FontDialog::fields() const
{
    return FontFields{m_face->currentText(), m_size->currentText(), m_colour->text()};
}

void FontDialog::applyTag()
{
    apply(buildFontTag(fields()));
}

} // namespace Tagomat
