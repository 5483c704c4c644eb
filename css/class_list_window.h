#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace Tagomat {

class ProgramHost;

// The class list (frmSeznStyl, "Identifikátory css :"): the selectors of the active
// document's style rules in a list; "Vložit" wraps the selection of the document active at
// that moment in a SPAN element with the chosen entry as its class. A small tool window,
// not modal; one at a time, filled again by every search.
class ClassListWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ClassListWindow(QWidget* parent = nullptr);

    // Fills the list from a class list text (the selectors between their markers) and
    // selects the first entry.
    void fill(const QString& classListText);
    QStringList entries() const;

    void setHost(ProgramHost* host) { m_host = host; }

    // Shows the list window filled with the class list text, the one open if any.
    static ClassListWindow* show(ProgramHost* host, const QString& classListText);

    bool isShrunk() const { return m_shrunk; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void insertClass();
    void setShrunk(bool shrunk);

    ProgramHost* m_host = nullptr;
    QComboBox* m_list;
    QPushButton* m_shrink;
    bool m_shrunk = false;
};

// Reads the selectors of the active document's style rules and shows them in the class
// list window, or says that none were found. A style sheet document is read whole, a
// page in its style elements.
void readCssClasses(ProgramHost* host);

} // namespace Tagomat
