#pragma once

#include <optional>

#include <QDialog>
#include <QVariantMap>

class QLineEdit;

namespace Tagomat {

// The visual editor's own small prompts: a text (the address of a link, a text to find)
// and a picture (address, size, alternative text). Enter applies, Escape cancels.
class TextPrompt : public QDialog
{
    Q_OBJECT

public:
    TextPrompt(QWidget* parent, const QString& title, const QString& label, const QString& text);
    QString text() const;

private:
    QLineEdit* m_edit;
};

class ImagePrompt : public QDialog
{
    Q_OBJECT

public:
    // Filled with the selected picture's "src", "width", "height" and "alt".
    ImagePrompt(QWidget* parent, const QVariantMap& current);
    // The four values, trimmed.
    QVariantMap values() const;

private:
    QList<std::pair<QString, QLineEdit*>> m_edits;
};

namespace VisualPrompts {

// Asks modally; nothing when cancelled.
std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                               const QString& text);
// Asks modally; empty when cancelled or without an address.
QVariantMap askImage(QWidget* parent, const QVariantMap& current);

} // namespace VisualPrompts

} // namespace Tagomat
