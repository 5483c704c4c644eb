#pragma once

#include <QDialog>

class QLabel;

namespace Tagomat {

// The help window of a dialog's "?" button: caption "Nápověda - " followed by the
// dialog's caption, a framed centred text and a button "Zavřít".
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    static const QString CaptionPrefix;

    explicit HelpWindow(QWidget* parent = nullptr);
    void setTopic(const QString& dialogCaption, const QString& text);
    QString text() const;

private:
    QLabel* m_text;
};

} // namespace Tagomat
