#pragma once

#include <initializer_list>

#include <QString>
#include <QStringList>

namespace Tagomat {

// Kind of language, the "style" field of a definition.
enum class LanguageStyle : int
{
    Procedural = 0, // words, operators, comments and strings anywhere in the text
    Markup = 1,     // tags, attributes and entities; text between tags is plain text
};

// A language definition of the source editor: fifteen fields that say how text is
// coloured. A word list is one text whose entries are separated by a line feed; an
// empty entry (for instance after a closing line feed) means nothing, and an entry
// that occurs twice counts once. A default-constructed definition is empty.
struct LanguageDefinition
{
    bool caseSensitive = false;
    QString keywords;
    QString operators;
    QString singleLineComments;   // markers that start a comment running to the line end
    QString multiLineCommentOpen; // one text, not a list
    QString multiLineCommentClose;
    QString scopeOpeners;
    QString scopeClosers;
    QString stringDelimiters; // entries of one character
    QString escapeChar;       // one character or empty
    QString terminatorChar;   // one character or empty
    QString tagElementNames;
    QString tagAttributeNames;
    QString tagEntities;
    int style = 0; // a LanguageStyle value

    bool operator==(const LanguageDefinition&) const = default;
};

// The entries of a word list, in order, duplicates kept, empty entries dropped.
QStringList wordListEntries(const QString& list);

// Joins word lists with one line feed between them.
QString joinWordLists(std::initializer_list<QString> lists);

} // namespace Tagomat
