#include "imagemap/image_map_link_dialog.h"

#include "core/fragments/dialog_texts.h"
#include "core/fragments/image_map_fragment.h"
#include "platform/messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

ImageMapLinkDialog::ImageMapLinkDialog(const QString& coordinates, QWidget* parent)
    : TagDialog(text(ImageMapTexts::LinkCaption), parent)
{
    setObjectName(QStringLiteral("frmKmapDef"));
    m_target = new QLineEdit(this);
    m_target->setObjectName(QStringLiteral("Text1"));
    m_target->setMinimumWidth(280);
    m_coordinates = new QLabel(coordinates, this);
    m_coordinates->setObjectName(QStringLiteral("lblMap"));
    m_coordinates->hide();

    QToolButton* browseButton = makeBrowseButton();
    connect(browseButton, &QToolButton::clicked, this, &ImageMapLinkDialog::browse);
    QPushButton* ok = makeApplyButton(text(ImageMapTexts::LinkOk));
    connect(ok, &QPushButton::clicked, this, &ImageMapLinkDialog::confirm);

    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(fieldLabel(text(ImageMapTexts::TargetLabel), m_target));
    targetRow->addWidget(m_target, 1);
    targetRow->addWidget(browseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(targetRow);
    layout->addWidget(m_coordinates);
    layout->addLayout(buttonRow({ok}));
    setTabChain({m_target, browseButton, ok});
}

QString ImageMapLinkDialog::coordinates() const
{
    return m_coordinates->text();
}

QString ImageMapLinkDialog::target() const
{
    return m_target->text();
}

void ImageMapLinkDialog::browse()
{
    browseForPath(m_target, text(DialogTexts::LinkFileTitle), text(DialogTexts::LinkFileFilter));
}

void ImageMapLinkDialog::confirm()
{
    if (m_target->text().isEmpty()) {
        Messages::notice(this, text(ImageMapTexts::NoTarget), Messages::Icon::Exclamation,
                         QStringLiteral("Tagomat"));
        m_target->setFocus();
        return;
    }
    Q_EMIT linkDefined(m_coordinates->text(), m_target->text());
    accept();
}

} // namespace Tagomat
