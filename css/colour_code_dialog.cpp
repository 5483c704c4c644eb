/*
 * Builds the colour-code window. In it, the box row and the colour chooser both write a code into
 * one line edit, and Aplikovat hands that text, through buildColourCode, to the dialog's apply.
 * The line edit is the only state. A chosen box sets its text through the chosen signal, the
 * chooser starts from its current colour, and the user may also type in it directly.
 */
#include "css/colour_code_dialog.h"

#include "core/css/colour_snippets.h"
#include "core/fragments/dialog_texts.h"
#include "css/colour_box_row.h"
#include "platform/colour_dialogs.h"
#include "platform/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace T = ColourToolTexts;

namespace {
// The boxes' codes, in the order of ColourCodeBoxes, which is the order the row draws them from
// left to right.
QStringList boxCodes()
{
    QStringList codes;
    for (const ColourCodeBox& box : ColourCodeBoxes)
        codes << QLatin1String(box.code);
    return codes;
}
} // namespace

ColourCodeDialog::ColourCodeDialog(QWidget* parent)
    : TagDialog(text(T::CodesCaption), parent), m_boxes(new ColourBoxRow(boxCodes(), this)),
      m_code(new QLineEdit(this))
{
    m_boxes->setObjectName(QStringLiteral("boxes"));
    m_boxes->setAccessibleName(text(T::BoxesName));
    // A box's choice replaces the code box's whole text directly.
    connect(m_boxes, &ColourBoxRow::chosen, m_code, &QLineEdit::setText);

    m_code->setObjectName(QStringLiteral("Text1"));
    m_code->setToolTip(text(T::CodeToolTip));
    auto* palette = new QToolButton(this);
    palette->setObjectName(QStringLiteral("Command4"));
    palette->setIcon(Icons::get(QStringLiteral("standard-colour-code"), QStringLiteral("P")));
    palette->setToolTip(text(T::PaletteToolTip));
    palette->setAccessibleName(palette->toolTip());
    connect(palette, &QToolButton::clicked, this, &ColourCodeDialog::choosePaletteColour);

    QPushButton* apply = makeApplyButton(text(DialogTexts::Aplikovat));
    apply->setToolTip(text(T::CodesApplyToolTip));
    // The code is read when the button is pressed, so a typed code is applied the same way as a
    // chosen one.
    connect(apply, &QPushButton::clicked, this, [this] { this->apply(buildColourCode(code())); });

    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(fieldLabel(text(T::CodeLabel), m_code));
    codeRow->addWidget(m_code, 1);
    codeRow->addWidget(palette);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_boxes);
    layout->addLayout(codeRow);
    layout->addLayout(
        buttonRow({apply, makeCloseButton(text(DialogTexts::Zavrit)),
                   makeHelpButton(text(T::CodesHelpSuffix), text(T::CodesHelpText))}));
}

QString ColourCodeDialog::code() const
{
    return m_code->text();
}

void ColourCodeDialog::choosePaletteColour()
{
    // Cancelling the chooser leaves the code as it was.
    const std::optional<QColor> colour = ColourDialogs::getColour(this, QColor(m_code->text()));
    // A cancelled chooser or an invalid result changes nothing.
    if (colour && colour->isValid())
        m_code->setText(colourCodeOf(colour->red(), colour->green(), colour->blue()));
}

} // namespace Tagomat
