/*
 * Builds the inline frame dialog from two group boxes, settings and size, whose controls start
 * from a default-constructed InlineFrameFields. The settings box holds the name, the source with a
 * browse button, one radio button per scrolling option and a border check box. The size box holds
 * width, height and a percent/px pair. fields() reads them back, turning the scrolling group's
 * checked id into FrameScrolling. The apply button passes that through buildInlineFrame to the
 * inherited apply.
 */
#include "dialogs/inline_frame_dialog.h"

#include "core/fragments/frame_form_fragment.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

InlineFrameDialog::InlineFrameDialog(QWidget* parent)
    : TagDialog(text(FrameTexts::InlineCaption), parent)
{
    const InlineFrameFields initial;
    auto* settings = new QGroupBox(text(FrameTexts::InlineSettings), this);
    settings->setObjectName(QStringLiteral("settings"));
    m_name = new QLineEdit(initial.name, settings);
    m_name->setObjectName(QStringLiteral("name"));
    m_source = new QLineEdit(initial.source, settings);
    m_source->setObjectName(QStringLiteral("source"));
    QToolButton* browse = makeBrowseButton(BrowseFace::Dots);
    // The browse action is a lambda because it only fills m_source through browseForPath with this
    // dialog's title and filter.
    connect(browse, &QToolButton::clicked, this, [this] {
        browseForPath(m_source, text(FrameTexts::InlineFileTitle),
                      text(FrameTexts::InlineFileFilter));
    });
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(m_source);
    sourceRow->addWidget(browse);

    // The group makes the scrolling options exclusive; each button's id is its index in
    // InlineScrollingOptions, and fields() reads that id back.
    m_scrolling = new QButtonGroup(settings);
    auto* scrollingRow = new QHBoxLayout;
    QRadioButton* firstOption = nullptr;
    for (int i = 0; i < int(FrameTexts::InlineScrollingOptions.size()); ++i) {
        auto* option = new QRadioButton(text(FrameTexts::InlineScrollingOptions[i]), settings);
        option->setObjectName(QStringLiteral("scrolling%1").arg(i));
        m_scrolling->addButton(option, i);
        // Only the option whose index equals the integer value of initial.scrolling starts
        // checked.
        option->setChecked(i == int(initial.scrolling));
        scrollingRow->addWidget(option);
        // The first option is kept so the scrolling label has a widget to be tied to.
        if (!firstOption)
            firstOption = option;
    }
    m_border = new QCheckBox(text(FrameTexts::InlineBorderBox), settings);
    m_border->setObjectName(QStringLiteral("border"));
    m_border->setChecked(initial.border);

    auto* settingsForm = new QFormLayout(settings);
    settingsForm->addRow(text(FrameTexts::InlineName), m_name);
    settingsForm->addRow(fieldLabel(text(FrameTexts::InlineSource), m_source), sourceRow);
    settingsForm->addRow(fieldLabel(text(FrameTexts::InlineScrolling), firstOption), scrollingRow);
    settingsForm->addRow(text(FrameTexts::InlineBorder), m_border);

    auto* size = new QGroupBox(text(FrameTexts::InlineSize), this);
    size->setObjectName(QStringLiteral("size"));
    m_width = new QLineEdit(initial.width, size);
    m_width->setObjectName(QStringLiteral("width"));
    m_height = new QLineEdit(initial.height, size);
    m_height->setObjectName(QStringLiteral("height"));
    m_percent = new QRadioButton(text(FrameTexts::InlinePercent), size);
    m_percent->setObjectName(QStringLiteral("percent"));
    m_px = new QRadioButton(text(FrameTexts::InlinePx), size);
    m_px->setObjectName(QStringLiteral("px"));
    // Parented to the size box so Qt deletes it with the box; it keeps percent and px exclusive.
    auto* unit = new QButtonGroup(size);
    unit->addButton(m_percent);
    unit->addButton(m_px);
    (initial.percent ? m_percent : m_px)->setChecked(true);
    auto* units = new QHBoxLayout;
    units->addWidget(m_percent);
    units->addWidget(m_px);
    auto* sizeForm = new QFormLayout(size);
    sizeForm->addRow(text(FrameTexts::InlineWidth), m_width);
    sizeForm->addRow(text(FrameTexts::InlineHeight), m_height);
    // A row given only a layout spans both columns, so the unit choices sit under the width and
    // height fields.
    sizeForm->addRow(units);

    QPushButton* applyButton = makeApplyButton(text(FrameTexts::InlineApply));
    connect(applyButton, &QPushButton::clicked, this,
            [this] { apply(buildInlineFrame(fields())); });
    QPushButton* close = makeCloseButton(text(FrameTexts::InlineClose));
    // Only name, source and browse are chained explicitly, so the browse button follows the source
    // in Tab order.
    setTabChain({m_name, m_source, browse});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(size);
    layout->addLayout(buttonRow({applyButton, close}));
}

InlineFrameFields InlineFrameDialog::fields() const
{
    InlineFrameFields f;
    f.name = m_name->text();
    f.source = m_source->text();
    f.scrolling = FrameScrolling(m_scrolling->checkedId());
    f.border = m_border->isChecked();
    f.width = m_width->text();
    f.height = m_height->text();
    // Only percent is read: px is the one other button in an exclusive group, so false means px.
    f.percent = m_percent->isChecked();
    return f;
}

} // namespace Tagomat
