#pragma once

#include <QDialog>

class QLabel;

namespace Tagomat {

// The error window: caption "Chyba", an error icon, the label "Chyba :" and the
// message beside it, one button "Ok".
class ErrorWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ErrorWindow(QWidget* parent = nullptr);
    void setMessage(const QString& message);
    // The first label, "Chyba :" unless told otherwise.
    void setLabel(const QString& label);
    QString message() const;

private:
    QLabel* m_message;
};

} // namespace Tagomat
