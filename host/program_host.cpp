#include "host/program_host.h"

#include "core/documents/documents_service.h"

namespace Tagomat {

HostEvents::HostEvents(DocumentsService& documents, QObject* parent)
    : QObject(parent), m_documents(documents)
{}

void HostEvents::attachToEveryDocument(QObject* context, std::function<void(Document*)> attach)
{
    // The documents open now first, then each one the service announces.
    for (Document* document : m_documents.documents())
        attach(document);
    connect(&m_documents, &DocumentsService::documentAdded, context,
            [attach = std::move(attach)](Document* document) { attach(document); });
}

} // namespace Tagomat
