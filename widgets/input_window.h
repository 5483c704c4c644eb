#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace Tagomat {

// A small fixed window asking for one text: a centred prompt, one text box and "&Ok". The
// caller sets the caption, the prompt and the default text; "&Ok" (or Enter) hands the
// text over with textChosen and closes; Escape closes without a word.
class InputWindow : public QDialog
{
    Q_OBJECT

public:
    explicit InputWindow(QWidget* parent = nullptr);

    void setPrompt(const QString& prompt);
    void setText(const QString& text);
    QString text() const;
    QLineEdit* textBox() const { return m_text; }

Q_SIGNALS:
    void textChosen(const QString& text);

private:
    QLabel* m_prompt;
    QLineEdit* m_text;
};

} // namespace Tagomat
