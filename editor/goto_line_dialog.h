#pragma once

#include <functional>

#include <QDialog>

class QLineEdit;

namespace Tagomat {

class DocumentWindow;

// "Skok na řádek..": moves the caret of the active document to a line and
// highlights it.
class GotoLineDialog : public QDialog
{
    Q_OBJECT

public:
    using DocumentProvider = std::function<DocumentWindow*()>;

    GotoLineDialog(DocumentProvider activeDocument, QWidget* parent = nullptr);
    QLineEdit* numberField() const { return m_number; }
    void confirm();

private:
    DocumentProvider m_activeDocument;
    QLineEdit* m_number;
};

// Attaches the dialog to the main window's command "Skok na řádek": shown without
// modality for the active document, one at a time (a second opening brings the open
// one to the front).
void registerGotoLine();

} // namespace Tagomat
