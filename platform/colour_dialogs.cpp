#include "platform/colour_dialogs.h"

#include <QColorDialog>

namespace Tagomat::ColourDialogs {

namespace {

Responder& responder()
{
    static Responder r;
    return r;
}

} // namespace

std::optional<QColor> getColour(QWidget* parent, const QColor& initial, const QString& title)
{
    if (responder())
        return responder()(initial);
    QColorDialog dialog(initial, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

void setResponder(Responder r)
{
    responder() = std::move(r);
}

} // namespace Tagomat::ColourDialogs
