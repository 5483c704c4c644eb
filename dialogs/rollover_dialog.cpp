#include "dialogs/rollover_dialog.h"

#include "core/fragments/image_dialog_texts.h"
#include "core/fragments/image_fragments.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

RolloverDialog::RolloverDialog(QWidget* parent)
    : TagDialog(text(ImageTexts::RolloverCaption), parent)
{
    const RolloverFields initial;
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);

    const auto addPath = [&](int row, const char* label, const char* objectName,
                             const QString& value) {
        auto* field = new QLineEdit(value, this);
        field->setObjectName(QLatin1String(objectName));
        field->setMinimumWidth(260);
        QToolButton* browseButton = makeBrowseButton();
        browseButton->setObjectName(QLatin1String(objectName) + QStringLiteral("Browse"));
        connect(browseButton, &QToolButton::clicked, this, [this, field] {
            browseForPath(field, text(ImageTexts::BrowseTitle), text(ImageTexts::RolloverFilter));
        });
        grid->addWidget(fieldLabel(text(label), field), row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(browseButton, row, 2);
        return field;
    };
    m_static = addPath(0, ImageTexts::StaticLabel, "static", initial.staticPath);
    m_over = addPath(1, ImageTexts::OverLabel, "over", initial.overPath);

    m_name = new QLineEdit(initial.name, this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setToolTip(text(ImageTexts::NameToolTip));
    grid->addWidget(fieldLabel(text(ImageTexts::NameLabel), m_name), 2, 0);
    grid->addWidget(m_name, 2, 1);

    QPushButton* applyButton = makeApplyButton(text(ImageTexts::RolloverApply));
    connect(applyButton, &QPushButton::clicked, this, &RolloverDialog::applyTag);
    layout->addLayout(buttonRow({applyButton, makeCloseButton(text(ImageTexts::RolloverClose)),
                                 makeHelpButton(text(ImageTexts::RolloverHelpSuffix),
                                                text(ImageTexts::RolloverHelpText))}));
}

RolloverFields RolloverDialog::fields() const
{
    RolloverFields f;
    f.name = m_name->text();
    f.staticPath = m_static->text();
    f.overPath = m_over->text();
    return f;
}

void RolloverDialog::applyTag()
{
    apply(InsertFragment{rolloverTag(fields()), 0});
}

} // namespace Tagomat
