#pragma once

#include <QApplication>
#include <QLabel>
#include <QTextDocument>

// The text a label puts on the screen: its text as written when the label shows plain
// text, what the HTML reads as otherwise (Qt reads a text that looks like HTML so).
inline QString shownText(const QLabel* label)
{
    const QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The tool tip on the screen, or null.
inline QLabel* shownToolTip()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return qobject_cast<QLabel*>(w);
    return nullptr;
}
