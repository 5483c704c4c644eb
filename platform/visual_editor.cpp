#include "platform/visual_editor.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace Tagomat {

VisualEditor::VisualEditor(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

VisualEditor::~VisualEditor() = default;

void VisualEditor::setOption(Option option, bool on)
{
    m_options[option] = on;
}

void VisualEditor::ensureCreated()
{
    if (m_view)
        return;
    m_view = new QWebEngineView(this);
    layout()->addWidget(m_view);
    if (!m_pendingPath.isEmpty())
        m_view->load(QUrl::fromLocalFile(m_pendingPath));
}

void VisualEditor::showEvent(QShowEvent* event)
{
    ensureCreated();
    QWidget::showEvent(event);
}

void VisualEditor::loadFile(const QString& path)
{
    m_pendingPath = path;
    if (m_view)
        m_view->load(QUrl::fromLocalFile(path));
}

void VisualEditor::reset()
{
    m_pendingPath.clear();
    if (m_view)
        m_view->setHtml(QString());
}

} // namespace Tagomat
