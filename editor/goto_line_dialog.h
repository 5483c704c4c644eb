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

} // namespace Tagomat
