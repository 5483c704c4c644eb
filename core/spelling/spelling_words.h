#pragma once

#include "core/syntax/syntax_tokenizer.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace Tagomat {

// A word of a page's text that the spelling check reads: where it starts in the text
// given, and how long it is (both in UTF-16 units).
struct SpellingWord
{
    qsizetype start = 0;
    qsizetype length = 0;

    bool operator==(const SpellingWord&) const = default;
};

// The words of a page's text to check, in order: the text between tags and the values of
// the attributes "alt", "title" and "value". Never the names of tags and attributes,
// other attribute values, entities (nor a word written with one, "kr&aacute;l"), the
// insides of <script> and <style> elements, comments, declarations, CDATA sections, server
// blocks (<? … ?>, <% … %>, also inside a tag or a value), addresses (http://…, www.…,
// e-mail addresses, file names and paths), words with digits or "_", words of one letter
// and words in capitals alone (abbreviations).
//
// The text is read from its start, in what is open there (`open`: outside any tag unless
// said, as the colouring's line state before it tells). A caller that checks a part of a
// page (the lines on screen) without knowing that passes some text before the part too
// and sets `from` to where the part starts; only words from there on are returned. The
// work is linear in the length of the text. (Started inside a quoted value, the rest of
// that value is passed over: the state does not say which attribute it belongs to.)
QList<SpellingWord> spellingWords(QStringView text, qsizetype from = 0, MarkupOpen open = {});

// The language a page names for itself: the "lang" (or "xml:lang") attribute of its
// <html> element, reduced to "cs" or "en" by its prefix; "" when there is none, or it
// names another language. The text is read up to the <html> element.
QString pageLanguage(QStringView text);

} // namespace Tagomat
