/*
 * Builds the visual editor's two modal prompts on a form layout, one line edit per field, with OK
 * and Storno buttons. askText and askImage make a dialog on the stack, run it with exec() and read
 * its fields only when it was accepted. askText gives nothing on cancel, while askImage gives an
 * empty map on cancel or when the trimmed address is empty.
 */
#include "platform/visual_prompts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Tagomat {

namespace {

// Fixed-size, owned by the control's window, without minimise and maximise buttons.
constexpr Qt::WindowFlags PromptFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                        Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowCloseButtonHint;

QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // As the default button, OK is pressed by Enter in any line edit, so Enter applies the prompt.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// The form's label names its field for a screen reader, without its colon.
QLineEdit* addField(QDialog* dialog, QFormLayout* form, const QString& label, const QString& text)
{
    auto* edit = new QLineEdit(text, dialog);
    QString name = label;
    // "Šířka:" becomes "Šířka", so a screen reader does not read out the colon.
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    edit->setAccessibleName(name.trimmed());
    form->addRow(label, edit);
    return edit;
}

} // namespace

TextPrompt::TextPrompt(QWidget* parent, const QString& title, const QString& label,
                       const QString& text)
    : QDialog(parent, PromptFlags)
{
    setWindowTitle(title);
    auto* form = new QFormLayout(this);
    // With a fixed size the dialog always takes its contents' size and cannot be resized.
    form->setSizeConstraint(QLayout::SetFixedSize);
    m_edit = addField(this, form, label, text);
    // About 40 average characters wide, so an address fits without scrolling.
    m_edit->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    form->addRow(okCancel(this));
}

QString TextPrompt::text() const
{
    return m_edit->text();
}

ImagePrompt::ImagePrompt(QWidget* parent, const QVariantMap& current) : QDialog(parent, PromptFlags)
{
    setWindowTitle(QStringLiteral("Obrázek"));
    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    const QList<std::pair<QString, QString>> fields = {
        {QStringLiteral("src"), QStringLiteral("Adresa obrázku:")},
        {QStringLiteral("width"), QStringLiteral("Šířka:")},
        {QStringLiteral("height"), QStringLiteral("Výška:")},
        {QStringLiteral("alt"), QStringLiteral("Alternativní text:")}};
    for (const auto& [key, label] : fields) {
        QLineEdit* edit = addField(this, form, label, current.value(key).toString());
        edit->setObjectName(key);
        // Kept in the order of fields, so the first entry is always "src", which the next line
        // widens.
        m_edits.append({key, edit});
    }
    m_edits.first().second->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    form->addRow(okCancel(this));
}

QVariantMap ImagePrompt::values() const
{
    QVariantMap values;
    for (const auto& [key, edit] : m_edits)
        values.insert(key, edit->text().trimmed());
    return values;
}

namespace VisualPrompts {

std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                               const QString& text)
{
    TextPrompt prompt(parent, title, label, text);
    // exec() runs a nested event loop until the dialog closes, and the dialog is destroyed on
    // return.
    if (prompt.exec() != QDialog::Accepted)
        return std::nullopt;
    return prompt.text();
}

QVariantMap askImage(QWidget* parent, const QVariantMap& current)
{
    ImagePrompt prompt(parent, current);
    if (prompt.exec() != QDialog::Accepted)
        return {};
    const QVariantMap values = prompt.values();
    // A "src" of only spaces is trimmed to empty by values(), so it counts as cancelled and gives
    // an empty map.
    return values.value(QStringLiteral("src")).toString().isEmpty() ? QVariantMap() : values;
}

} // namespace VisualPrompts

} // namespace Tagomat
