#pragma once

#include <QString>

class QPoint;
class QWidget;

namespace Tagomat {

class DocumentWindow;

enum class WriteResult
{
    Written,
    Cancelled, // the user chose not to write
    Failed
};

// What a document window needs of the main window that holds it.
class DocumentHost
{
public:
    virtual ~DocumentHost() = default;

    // A document window has started: show the tag toolbars, enable the document commands.
    virtual void documentStarted(DocumentWindow* document) = 0;
    // The caret position text of the status bar.
    virtual void setStatusText(const QString& text) = 0;
    // The edit menu "Úpravy" with the list of open documents, at a screen position.
    virtual void showEditMenu(const QPoint& globalPos) = 0;
    // Writes the document's text to a file in the document's encoding.
    virtual WriteResult writeDocument(DocumentWindow* document, const QString& path) = 0;
    // Asks for a name and saves an unnamed document under it; false when cancelled or failed.
    virtual bool saveUnnamed(DocumentWindow* document) = 0;
    // Removes a closing document's entries from the registries; switches the document
    // commands off when it was the last one.
    virtual void releaseDocument(DocumentWindow* document) = 0;
};

} // namespace Tagomat
