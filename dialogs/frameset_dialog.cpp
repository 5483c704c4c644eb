#include "dialogs/frameset_dialog.h"

#include "core/fragments/frame_form_fragment.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

FramesetDialog::FramesetDialog(FramePart part, QWidget* parent)
    : TagDialog(text(FrameTexts::Caption), parent), m_vertical(part == FramePart::Vertical)
{
    const FramesetFields initial;
    QGroupBox* horizontal = sharesFrame(FrameTexts::Horizontal, "horizontal", &m_top,
                                        FrameTexts::Top, &m_bottom, FrameTexts::Bottom);
    QGroupBox* vertical = sharesFrame(FrameTexts::Vertical, "vertical", &m_left, FrameTexts::Left,
                                      &m_right, FrameTexts::Right);
    // Both parts start disabled; the opening command enables the one it splits by.
    horizontal->setEnabled(part == FramePart::Horizontal);
    vertical->setEnabled(part == FramePart::Vertical);

    const auto box = [this](const char* caption, const char* name, bool checked) {
        auto* b = new QCheckBox(text(caption), this);
        b->setObjectName(QLatin1String(name));
        b->setChecked(checked);
        return b;
    };
    m_floating = box(FrameTexts::Floating, "floating", initial.floating);
    m_scrolling = box(FrameTexts::Scrolling, "scrolling", initial.scrolling);
    m_border = box(FrameTexts::Border, "border", initial.border);

    auto* parts = new QHBoxLayout;
    parts->addWidget(horizontal);
    parts->addWidget(vertical);
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(m_floating);
    boxes->addWidget(m_scrolling);
    boxes->addWidget(m_border);

    QPushButton* applyButton = makeApplyButton(text(FrameTexts::Apply));
    connect(applyButton, &QPushButton::clicked, this, [this] { apply(buildFrameset(fields())); });
    QPushButton* close = makeCloseButton(text(FrameTexts::Close));
    QPushButton* help = makeHelpButton(text(FrameTexts::Caption), text(FrameTexts::HelpText));
    // This "?" has no tool tip; it is read by its caption.
    help->setToolTip(QString());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(parts);
    layout->addLayout(boxes);
    layout->addLayout(buttonRow({applyButton, close, help}));
}

QGroupBox* FramesetDialog::sharesFrame(const char* caption, const char* name, QLineEdit** first,
                                       const char* firstName, QLineEdit** second,
                                       const char* secondName)
{
    const FramesetFields initial;
    auto* frame = new QGroupBox(text(caption), this);
    frame->setObjectName(QLatin1String(name));
    auto* grid = new QGridLayout(frame);
    int row = 0;
    for (auto [field, fieldName, value] : {std::tuple(first, firstName, initial.first),
                                           std::tuple(second, secondName, initial.second)}) {
        *field = new QLineEdit(value, frame);
        (*field)->setAccessibleName(text(fieldName));
        (*field)->setMaximumWidth(50);
        grid->addWidget(*field, row, 0);
        grid->addWidget(new QLabel(text(FrameTexts::Percent), frame), row, 1);
        ++row;
    }
    (*first)->setObjectName(QLatin1String(name) + QStringLiteral("First"));
    (*second)->setObjectName(QLatin1String(name) + QStringLiteral("Second"));
    return frame;
}

FramesetFields FramesetDialog::fields() const
{
    FramesetFields f;
    f.vertical = m_vertical;
    f.first = m_vertical ? m_left->text() : m_top->text();
    f.second = m_vertical ? m_right->text() : m_bottom->text();
    f.floating = m_floating->isChecked();
    f.scrolling = m_scrolling->isChecked();
    f.border = m_border->isChecked();
    return f;
}

} // namespace Tagomat
