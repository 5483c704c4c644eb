#include "shell/explorer_panel.h"

#include <QComboBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Tagomat {

const QStringList ExplorerPanel::FileMasks = {QStringLiteral("*.txt"),
                                              QStringLiteral("*.htm;*.html"),
                                              QStringLiteral("*.asp;*.css"),
                                              QStringLiteral("*.php;*.php3;*.php4"),
                                              QStringLiteral("*.frm;*.log;*.dat;*."),
                                              QStringLiteral("*.zt"),
                                              QStringLiteral("*.*")};

ExplorerPanel::ExplorerPanel(QWidget* parent)
    : QWidget(parent), m_tabs(new QTabWidget(this)), m_fileMask(new QComboBox(this))
{
    setObjectName(QStringLiteral("Picture1"));
    m_tabs->setObjectName(QStringLiteral("SSTab3"));
    m_fileMask->setObjectName(QStringLiteral("Combo1"));
    m_fileMask->setEditable(true);

    auto* files = new QWidget(m_tabs);
    auto* filesLayout = new QVBoxLayout(files);
    filesLayout->addWidget(m_fileMask);
    filesLayout->addStretch();
    m_tabs->addTab(files, QStringLiteral("Soubor"));
    m_tabs->addTab(new QWidget(m_tabs), QStringLiteral("Tagy"));
    m_tabs->addTab(new QWidget(m_tabs), QStringLiteral("Pozn."));
    m_tabs->addTab(new QWidget(m_tabs), QStringLiteral("Obr."));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
}

QWidget* ExplorerPanel::page(int index) const
{
    return m_tabs->widget(index);
}

void ExplorerPanel::fillFileMasks()
{
    m_fileMask->clear();
    m_fileMask->addItems(FileMasks);
    m_fileMask->setCurrentIndex(1);
}

} // namespace Tagomat
