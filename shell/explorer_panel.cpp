#include "shell/explorer_panel.h"

#include "explorer/explorer_tabs.h"

#include <QComboBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Tagomat {

ExplorerPanel::ExplorerPanel(QWidget* parent)
    : QWidget(parent), m_tabs(new QTabWidget(this)), m_files(new FilesTab(m_tabs)),
      m_notes(new NotesTab(m_tabs)), m_pictures(new PicturesTab(m_tabs))
{
    setObjectName(QStringLiteral("Picture1"));
    m_tabs->setObjectName(QStringLiteral("SSTab3"));
    m_tabs->addTab(m_files, QStringLiteral("Soubor"));
    m_tabs->addTab(new QWidget(m_tabs), QStringLiteral("Tagy"));
    m_tabs->addTab(m_notes, QStringLiteral("Pozn."));
    m_tabs->addTab(m_pictures, QStringLiteral("Obr."));
    // The picture list shows the folder of the folder list.
    connect(m_files, &FilesTab::folderChanged, m_pictures, &PicturesTab::setFolder);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
}

QWidget* ExplorerPanel::page(int index) const
{
    return m_tabs->widget(index);
}

QComboBox* ExplorerPanel::fileMaskBox() const
{
    return m_files->fileMaskBox();
}

void ExplorerPanel::fillFileMasks()
{
    m_files->fillFileMasks();
}

void ExplorerPanel::start(ProgramHost* host)
{
    m_files->setHost(host);
    m_pictures->setHost(host);
    m_files->start();
}

} // namespace Tagomat
