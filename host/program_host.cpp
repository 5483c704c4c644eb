/*
 * Gives HostEvents its helper for attaching objects to every document and gives DocumentWindowHost
 * its default edit menu.
 */
#include "host/program_host.h"

#include "core/documents/documents_service.h"

#include <QMenu>

namespace Tagomat {

// The service is held by reference and must outlive these events.
HostEvents::HostEvents(DocumentsService& documents, QObject* parent)
    : QObject(parent), m_documents(documents)
{}

void HostEvents::attachToEveryDocument(QObject* context, std::function<void(Document*)> attach)
{
    // The documents open now first, then each one the service announces.
    for (Document* document : m_documents.documents())
        attach(document);
    // The connection belongs to context, so destroying context stops further attaching.
    connect(&m_documents, &DocumentsService::documentAdded, context,
            [attach = std::move(attach)](Document* document) { attach(document); });
}

void DocumentWindowHost::showEditMenuWith(const QPoint& globalPos, const QList<QAction*>& first)
{
    // The menu has no parent; WA_DeleteOnClose deletes it when it closes, and popup returns at
    // once.
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(first);
    menu->popup(globalPos);
}

} // namespace Tagomat
