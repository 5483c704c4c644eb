#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace Tagomat {

class SourceEditor;

// The source editor's find dialog and find-and-replace dialog.
class FindDialog : public QDialog
{
    Q_OBJECT

public:
    // Shows the dialog for the editor, without modality; the selected text is
    // proposed as the text to find.
    static FindDialog* show(SourceEditor* editor, bool replace);

    FindDialog(SourceEditor* editor, bool replace, QWidget* parent);

    void findNext();
    void replaceOne();
    void replaceAll();

private:
    bool findInEditor();

    QPointer<SourceEditor> m_editor;
    bool m_replace;
    QLineEdit* m_what;
    QLineEdit* m_with = nullptr;
    QCheckBox* m_case;
    QCheckBox* m_wholeWord;
    QRadioButton* m_up;
    QLabel* m_status;
};

} // namespace Tagomat
