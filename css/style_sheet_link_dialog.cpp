#include "css/style_sheet_link_dialog.h"

#include "core/css/class_list.h"
#include "core/fragments/dialog_texts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace T = StyleSheetLinkTexts;

StyleSheetLinkDialog::StyleSheetLinkDialog(QWidget* parent)
    : TagDialog(text(T::Caption), parent), m_path(new QLineEdit(this))
{
    m_path->setObjectName(QStringLiteral("Text1"));
    m_path->setAccessibleName(text(T::PathName));
    m_path->setMinimumWidth(260);
    QToolButton* browse = makeBrowseButton();
    connect(browse, &QToolButton::clicked, this,
            [this] { browseForPath(m_path, text(T::FileTitle), text(T::FileFilter)); });
    QPushButton* insert = makeApplyButton(text(T::Insert));
    connect(insert, &QPushButton::clicked, this,
            [this] { apply(buildStyleSheetLink(m_path->text())); });

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pathRow);
    layout->addLayout(buttonRow({insert, makeCloseButton(text(DialogTexts::Zavrit))}));
}

QString StyleSheetLinkDialog::path() const
{
    return m_path->text();
}

} // namespace Tagomat
