#include "core/html/html_merge.h"

#include "core/html/html_tokenizer.h"

#include <algorithm>

#include <QHash>

namespace Tagomat {

namespace {

using Pairs = QList<std::pair<qsizetype, qsizetype>>;

// More differences than this between the source and the loaded page, or between
// the loaded and the edited page, and the caller takes the whole page instead. The
// search keeps a frontier per step, so its memory grows with the square of this.
constexpr qsizetype MaxEdits = 3000;

// A run of tokens of the loaded page [a0, a1) replaced by tokens of the edited page [b0, b1).
struct Hunk
{
    qsizetype a0, a1, b0, b1;
};

// A number for each distinct key, in the order the keys first appear.
template <typename Key> int idOf(QHash<Key, int>& ids, const Key& key)
{
    auto it = ids.constFind(key);
    if (it == ids.constEnd())
        it = ids.insert(key, int(ids.size()));
    return it.value();
}

// Keys that line the source up with the loaded page: the browser adds tags the
// source leaves out and normalises how tags and texts are written, so tags are
// compared by kind and name only, comments by kind, and texts by whether they hold
// anything but white space (white space is what the browser moves about). Text
// after </body> or </html> goes into the body's end in the browser: it is kept
// apart, so that changes at the end of the body are placed before </body>.
QList<int> alignmentKeys(const QString& html, const QList<HtmlToken>& tokens,
                         QHash<QString, int>& ids)
{
    QList<int> keys;
    keys.reserve(tokens.size());
    bool afterBody = false;
    for (const HtmlToken& t : tokens) {
        QString key = QString::number(int(t.kind));
        if (t.kind == HtmlToken::EndTag &&
            (t.name == QLatin1String("body") || t.name == QLatin1String("html")))
            afterBody = true;
        if (t.kind == HtmlToken::StartTag || t.kind == HtmlToken::EndTag)
            key += t.name;
        else if (t.kind == HtmlToken::Text && afterBody)
            key += QLatin1String("after");
        else if (t.kind == HtmlToken::Text &&
                 QStringView(html).mid(t.begin, t.size()).trimmed().isEmpty())
            key += QLatin1Char('w');
        keys.append(idOf(ids, key));
    }
    return keys;
}

// Keys that compare two serialisations of the page: the token's whole text.
void exactKeys(const QString& a, const QList<HtmlToken>& ta, const QString& b,
               const QList<HtmlToken>& tb, QList<int>* ka, QList<int>* kb)
{
    QHash<QStringView, int> ids;
    auto key = [&ids](QStringView text) { return idOf(ids, text); };
    for (const HtmlToken& t : ta)
        ka->append(key(QStringView(a).mid(t.begin, t.size())));
    for (const HtmlToken& t : tb)
        kb->append(key(QStringView(b).mid(t.begin, t.size())));
}

qsizetype commonPrefix(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

qsizetype commonSuffix(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[a.size() - 1 - i] == b[b.size() - 1 - i])
        ++i;
    return i;
}

// The characters of a source text run; ends[i] is where the (i-1)-th character
// ends, which differs from starts[i] where tags break the run.
struct SourceRun
{
    HtmlTextChars chars;
    QList<qsizetype> ends;
};

class Merger
{
public:
    Merger(const QString& source, const QString& loaded, const QString& edited)
        : m_source(source), m_loaded(loaded), m_edited(edited), m_s(tokenizeHtml(source)),
          m_a(tokenizeHtml(loaded)), m_b(tokenizeHtml(edited))
    {}

    std::optional<QString> run(bool lfOnly);

private:
    bool align();
    std::optional<QList<Hunk>> hunks() const;
    bool startKnown(const Hunk& h) const;
    bool endKnown(const Hunk& h) const;
    qsizetype startInSource(const Hunk& h) const;
    qsizetype endInSource(const Hunk& h) const;
    qsizetype aligned(qsizetype a) const { return a >= 0 && a < m_al.size() ? m_al[a] : -1; }
    void findTextRuns();
    SourceRun sourceRun(qsizetype s) const;
    bool isText(qsizetype a, qsizetype b) const;
    bool removesTags(const Hunk& h) const;
    bool brokenRunNear(qsizetype a, int step) const;
    qsizetype firstTokenAt(qsizetype offset) const;
    // Returns which ends were trimmed: bit 1 the start, bit 2 the end.
    int trimTexts(const Hunk& h, qsizetype* sBegin, qsizetype* sEnd, qsizetype* bBegin,
                  qsizetype* bEnd) const;

    const QString& m_source;
    const QString& m_loaded;
    const QString& m_edited;
    QList<HtmlToken> m_s;
    QList<HtmlToken> m_a;
    QList<HtmlToken> m_b;
    QList<qsizetype> m_al; // for each token of the loaded page, its source token or -1
    // For each source token, the first and last source token of its text run: a
    // text the browser reads as one though the source breaks it with tags it
    // ignores (a stray end tag, a "<?php ... ?>" that holds '>').
    QList<qsizetype> m_runFirst;
    QList<qsizetype> m_runLast;
    QList<qsizetype> m_sa; // for each source token, its token of the loaded page or -1
};

void Merger::findTextRuns()
{
    m_sa.fill(-1, m_s.size());
    for (qsizetype a = 0; a < m_al.size(); ++a)
        if (m_al[a] >= 0)
            m_sa[m_al[a]] = a;
    auto isBodyEnd = [](const HtmlToken& t) {
        return t.kind == HtmlToken::EndTag &&
               (t.name == QLatin1String("body") || t.name == QLatin1String("html"));
    };
    m_runFirst.resize(m_s.size());
    m_runLast.resize(m_s.size());
    for (qsizetype s = 0; s < m_s.size(); ++s) {
        m_runFirst[s] = s;
        m_runLast[s] = s;
        if (m_s[s].kind != HtmlToken::Text || m_sa[s] < 0)
            continue;
        for (qsizetype t = s - 1; t >= 0 && m_sa[t] < 0; --t)
            if (m_s[t].kind == HtmlToken::Text)
                m_runFirst[s] = t;
        // The text that ends the body also takes what the source has after </body>
        // and </html>: the browser puts it there. (Elements still open at </body>
        // hold it too: only end tags may follow.)
        qsizetype next = m_sa[s] + 1;
        while (next < m_a.size() && m_a[next].kind == HtmlToken::EndTag && !isBodyEnd(m_a[next]))
            ++next;
        const bool endsBody = next < m_a.size() && isBodyEnd(m_a[next]);
        for (qsizetype t = s + 1; t < m_s.size(); ++t) {
            if (m_sa[t] >= 0 && !(endsBody && isBodyEnd(m_s[t])))
                break;
            if (m_s[t].kind == HtmlToken::Text)
                m_runLast[s] = t;
        }
    }
}

SourceRun Merger::sourceRun(qsizetype s) const
{
    const qsizetype first = m_runFirst[s];
    SourceRun run{decodeHtmlText(m_source, m_s[first]), {}};
    run.ends = run.chars.starts;
    for (qsizetype t = first + 1; t <= m_runLast[s]; ++t) {
        if (m_s[t].kind != HtmlToken::Text)
            continue;
        const HtmlTextChars more = decodeHtmlText(m_source, m_s[t]);
        run.chars.starts.removeLast();
        run.chars.text += more.text;
        run.chars.starts += more.starts;
        // The end of the last character before the break stays where it is.
        run.ends += more.starts.mid(1);
    }
    return run;
}

// Tokens the first round of the alignment uses. End tags are where the source and
// the loaded page differ most (the browser writes every end tag the source leaves
// out), and the browser also makes up these start tags.
bool isAnchor(const HtmlToken& t)
{
    if (t.kind == HtmlToken::EndTag)
        return false;
    if (t.kind != HtmlToken::StartTag)
        return true;
    static const QStringList invented = {QStringLiteral("html"), QStringLiteral("head"),
                                         QStringLiteral("body"), QStringLiteral("tbody"),
                                         QStringLiteral("colgroup")};
    return !invented.contains(t.name);
}

// The source is lined up with the loaded page in two rounds: the first lines up
// the anchors, the second everything between each two anchors matched in the first.
bool Merger::align()
{
    QHash<QString, int> ids;
    const QList<int> ks = alignmentKeys(m_source, m_s, ids);
    const QList<int> ka = alignmentKeys(m_loaded, m_a, ids);
    QList<qsizetype> sIndex;
    QList<qsizetype> aIndex;
    QList<int> sKeys;
    QList<int> aKeys;
    for (qsizetype i = 0; i < m_s.size(); ++i)
        if (isAnchor(m_s[i])) {
            sIndex.append(i);
            sKeys.append(ks[i]);
        }
    for (qsizetype i = 0; i < m_a.size(); ++i)
        if (isAnchor(m_a[i])) {
            aIndex.append(i);
            aKeys.append(ka[i]);
        }
    auto anchors = matchSequences(sKeys, aKeys, MaxEdits);
    if (!anchors)
        return false;
    m_al.fill(-1, m_a.size());
    qsizetype prevS = -1;
    qsizetype prevA = -1;
    anchors->append({sIndex.size(), aIndex.size()});
    for (const auto& [si, ai] : std::as_const(*anchors)) {
        const qsizetype s = si < sIndex.size() ? sIndex[si] : m_s.size();
        const qsizetype a = ai < aIndex.size() ? aIndex[ai] : m_a.size();
        // The tokens between two anchors, lined up on their own.
        if (s > prevS + 1 && a > prevA + 1) {
            const auto local = matchSequences(ks.mid(prevS + 1, s - prevS - 1),
                                              ka.mid(prevA + 1, a - prevA - 1), MaxEdits);
            if (!local)
                return false;
            for (const auto& [ls, la] : *local)
                m_al[prevA + 1 + la] = prevS + 1 + ls;
        }
        if (a < m_a.size())
            m_al[a] = s;
        prevS = s;
        prevA = a;
    }
    return true;
}

std::optional<QList<Hunk>> Merger::hunks() const
{
    QList<int> ka;
    QList<int> kb;
    exactKeys(m_loaded, m_a, m_edited, m_b, &ka, &kb);
    auto pairs = matchSequences(ka, kb, MaxEdits);
    if (!pairs)
        return std::nullopt;
    pairs->append({m_a.size(), m_b.size()});
    QList<Hunk> result;
    qsizetype pa = -1;
    qsizetype pb = -1;
    for (const auto& [a, b] : *pairs) {
        if (a > pa + 1 || b > pb + 1)
            result.append(Hunk{pa + 1, a, pb + 1, b});
        pa = a;
        pb = b;
    }
    return result;
}

// Where a hunk starts in the source: before its first token when that token has a
// counterpart there, else after the token before it; the start of the text for a
// hunk at the start.
bool Merger::startKnown(const Hunk& h) const
{
    return h.a0 == 0 || aligned(h.a0) >= 0 || aligned(h.a0 - 1) >= 0;
}

bool Merger::endKnown(const Hunk& h) const
{
    if (h.a0 == h.a1)
        return startKnown(h);
    return h.a1 == m_a.size() || aligned(h.a1 - 1) >= 0 || aligned(h.a1) >= 0;
}

qsizetype Merger::startInSource(const Hunk& h) const
{
    if (aligned(h.a0) >= 0 && (h.a0 < h.a1 || aligned(h.a0 - 1) < 0))
        return m_s[m_runFirst[aligned(h.a0)]].begin;
    if (aligned(h.a0 - 1) >= 0)
        return m_s[m_runLast[aligned(h.a0 - 1)]].end;
    return h.a0 == 0 ? 0 : m_source.size();
}

qsizetype Merger::endInSource(const Hunk& h) const
{
    if (h.a0 == h.a1)
        return startInSource(h);
    if (aligned(h.a1 - 1) >= 0)
        return m_s[m_runLast[aligned(h.a1 - 1)]].end;
    if (aligned(h.a1) >= 0)
        return m_s[m_runFirst[aligned(h.a1)]].begin;
    return m_source.size();
}

// The first source token that begins at or after an offset.
qsizetype Merger::firstTokenAt(qsizetype offset) const
{
    const auto it = std::lower_bound(m_s.begin(), m_s.end(), offset,
                                     [](const HtmlToken& t, qsizetype o) { return t.begin < o; });
    return it - m_s.begin();
}

// Whether a broken text run is reached from a token of the loaded page in a
// direction, passing only tags the browser filled in.
bool Merger::brokenRunNear(qsizetype a, int step) const
{
    for (; a >= 0 && a < m_a.size(); a += step) {
        const qsizetype s = aligned(a);
        if (s >= 0)
            return m_s[s].kind == HtmlToken::Text && m_runFirst[s] != m_runLast[s];
        if (m_a[a].kind == HtmlToken::Text)
            return false;
    }
    return false;
}

bool Merger::removesTags(const Hunk& h) const
{
    for (qsizetype a = h.a0; a < h.a1; ++a)
        if (m_a[a].kind != HtmlToken::Text)
            return true;
    return false;
}

bool Merger::isText(qsizetype a, qsizetype b) const
{
    const qsizetype s = aligned(a);
    return s >= 0 && m_a[a].kind == HtmlToken::Text && m_b[b].kind == HtmlToken::Text &&
           m_s[s].kind == HtmlToken::Text;
}

// The texts at the two ends of a hunk, decoded, with what they share.
struct TextEnd
{
    SourceRun s;     // the source's text
    HtmlTextChars a; // the loaded page's text
    HtmlTextChars b; // the edited page's text
    qsizetype cp;    // characters the source and loaded texts share at the start
    qsizetype cs;    // and at the end
};

// Inside the texts at the ends of a hunk only the changed characters are replaced:
// a position in the loaded text is found in the source text through what the two
// share at the start or at the end (the browser may have moved white space).
int Merger::trimTexts(const Hunk& h, qsizetype* sBegin, qsizetype* sEnd, qsizetype* bBegin,
                      qsizetype* bEnd) const
{
    if (h.a0 == h.a1 || h.b0 == h.b1)
        return 0;
    auto textEnd = [this](qsizetype a, qsizetype b) {
        TextEnd t{sourceRun(aligned(a)), decodeHtmlText(m_loaded, m_a[a]),
                  decodeHtmlText(m_edited, m_b[b]), 0, 0};
        t.cp = commonPrefix(t.s.chars.text, t.a.text);
        t.cs = commonSuffix(t.s.chars.text, t.a.text);
        return t;
    };
    const bool startText = isText(h.a0, h.b0);
    const bool endText = isText(h.a1 - 1, h.b1 - 1);
    const bool sameA = h.a1 - 1 == h.a0;
    const bool sameB = h.b1 - 1 == h.b0;

    qsizetype newSBegin = *sBegin;
    qsizetype newBBegin = *bBegin;
    qsizetype keptA = 0; // characters kept at the start, in the loaded and the edited text
    if (startText) {
        const TextEnd t = textEnd(h.a0, h.b0);
        const qsizetype p = commonPrefix(t.a.text, t.b.text);
        qsizetype sChar;
        if (t.cp >= p) {
            sChar = p;
            keptA = p;
        } else if (t.cs >= t.a.text.size() - p) {
            sChar = t.s.chars.text.size() - (t.a.text.size() - p);
            keptA = p;
        } else {
            sChar = t.cp;
            keptA = t.cp;
        }
        newSBegin = t.s.ends[sChar];
        newBBegin = t.b.starts[keptA];
    }
    qsizetype newSEnd = *sEnd;
    qsizetype newBEnd = *bEnd;
    if (endText) {
        const TextEnd t = textEnd(h.a1 - 1, h.b1 - 1);
        qsizetype q = commonSuffix(t.a.text, t.b.text);
        // A text that is both ends of the hunk never keeps a character twice.
        if (startText && sameA)
            q = std::min(q, t.a.text.size() - keptA);
        if (startText && sameB)
            q = std::min(q, t.b.text.size() - keptA);
        const qsizetype e = t.a.text.size() - q;
        qsizetype sChar;
        if (t.cp >= e) {
            sChar = e;
        } else {
            q = std::min(q, t.cs);
            sChar = t.s.chars.text.size() - q;
        }
        newSEnd = t.s.chars.starts[sChar];
        newBEnd = t.b.starts[t.b.text.size() - q];
    }
    if (newSBegin > newSEnd || newBBegin > newBEnd)
        return 0;
    *sBegin = newSBegin;
    *sEnd = newSEnd;
    *bBegin = newBBegin;
    *bEnd = newBEnd;
    return (startText ? 1 : 0) | (endText ? 2 : 0);
}

std::optional<QString> Merger::run(bool lfOnly)
{
    if (!align())
        return std::nullopt;
    findTextRuns();
    std::optional<QList<Hunk>> found = hunks();
    if (!found)
        return std::nullopt;
    QList<Hunk> list = *found;

    // Widen each hunk over unchanged tokens until both its ends have a place in the
    // source; hunks that come to touch are joined. A hunk that removes tags also
    // takes the tags the browser filled in next to it: what made them implied may
    // be gone, so they are written out.
    qsizetype i = 0;
    while (i < list.size()) {
        Hunk h = list[i];
        bool widened = false;
        // Content put in after an end tag the browser filled in must come after
        // that end tag, which the source does not have: it is written out as well.
        const bool leftImplied = h.a0 > 0 && aligned(h.a0 - 1) < 0 &&
                                 m_a[h.a0 - 1].kind == HtmlToken::EndTag &&
                                 (h.a0 == h.a1 || aligned(h.a0) < 0);
        if (leftImplied && h.b0 > 0) {
            --h.a0;
            --h.b0;
            widened = true;
        }
        if (removesTags(h)) {
            if (h.a0 > 0 && h.b0 > 0 && aligned(h.a0 - 1) < 0 &&
                m_a[h.a0 - 1].kind != HtmlToken::Text) {
                --h.a0;
                --h.b0;
                widened = true;
            }
            if (h.a1 < m_a.size() && h.b1 < m_b.size() && aligned(h.a1) < 0 &&
                m_a[h.a1].kind != HtmlToken::Text) {
                ++h.a1;
                ++h.b1;
                widened = true;
            }
        }
        // Next to a text that the source breaks with ignored tags (or that reaches
        // over </body>), new tags would change what those tags do: the text is
        // written anew with the hunk.
        if (h.a0 > 0 && h.b0 > 0 && brokenRunNear(h.a0 - 1, -1)) {
            --h.a0;
            --h.b0;
            widened = true;
        }
        if (h.a1 < m_a.size() && h.b1 < m_b.size() && brokenRunNear(h.a1, 1)) {
            ++h.a1;
            ++h.b1;
            widened = true;
        }
        if (!startKnown(h)) {
            if (h.b0 == 0)
                return std::nullopt;
            --h.a0;
            --h.b0;
            widened = true;
        }
        if (!endKnown(h)) {
            if (h.b1 >= m_b.size())
                return std::nullopt;
            ++h.a1;
            ++h.b1;
            widened = true;
        }
        list[i] = h;
        if (i > 0 && list[i - 1].a1 >= h.a0) {
            list[i - 1] = Hunk{list[i - 1].a0, h.a1, list[i - 1].b0, h.b1};
            list.removeAt(i);
            --i;
            continue;
        }
        if (i + 1 < list.size() && h.a1 >= list[i + 1].a0) {
            list[i] = Hunk{h.a0, list[i + 1].a1, h.b0, list[i + 1].b1};
            list.removeAt(i + 1);
            continue;
        }
        if (!widened)
            ++i;
    }

    struct Replacement
    {
        qsizetype begin;
        qsizetype end;
        QString text;
    };
    QList<Replacement> replacements;
    for (const Hunk& h : std::as_const(list)) {
        qsizetype sBegin = startInSource(h);
        qsizetype sEnd = endInSource(h);
        qsizetype bBegin = h.b0 < m_b.size() ? m_b[h.b0].begin : m_edited.size();
        qsizetype bEnd = h.b0 < h.b1 ? m_b[h.b1 - 1].end : bBegin;

        const int trimmed = trimTexts(h, &sBegin, &sEnd, &bBegin, &bEnd);
        if (sEnd < sBegin || bEnd < bBegin)
            return std::nullopt;
        QString text = m_edited.mid(bBegin, bEnd - bBegin);
        if (!lfOnly)
            text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        // Tokens inside the replaced range that stand for unchanged tokens of the
        // page (the </body> a text run reaches over) stay; the new text goes
        // before the first of them.
        qsizetype from = sBegin;
        for (qsizetype t = firstTokenAt(sBegin); t < m_s.size() && m_s[t].begin < sEnd; ++t) {
            const qsizetype a = m_sa[t];
            if (m_s[t].end > sEnd || a < 0 || (a >= h.a0 && a < h.a1))
                continue;
            replacements.append(Replacement{from, m_s[t].begin, text});
            text.clear();
            from = m_s[t].end;
        }
        replacements.append(Replacement{from, sEnd, text});
        // A text the hunk replaces whole goes whole, also the pieces of its run
        // outside the range.
        for (qsizetype a = h.a0; a < h.a1; ++a) {
            const qsizetype s = aligned(a);
            if (s < 0 || m_s[s].kind != HtmlToken::Text || (a == h.a0 && (trimmed & 1)) ||
                (a == h.a1 - 1 && (trimmed & 2)))
                continue;
            for (qsizetype t = m_runFirst[s]; t <= m_runLast[s]; ++t)
                if (m_s[t].kind == HtmlToken::Text &&
                    (m_s[t].end <= sBegin || m_s[t].begin >= sEnd))
                    replacements.append(Replacement{m_s[t].begin, m_s[t].end, QString()});
        }
    }

    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement& x, const Replacement& y) { return x.begin < y.begin; });
    QString result;
    result.reserve(m_source.size() + 64);
    qsizetype at = 0;
    for (const Replacement& r : std::as_const(replacements)) {
        if (r.begin < at)
            return std::nullopt;
        result += QStringView(m_source).mid(at, r.begin - at);
        result += r.text;
        at = r.end;
    }
    result += QStringView(m_source).mid(at);
    return result;
}

} // namespace

std::optional<Pairs> matchSequences(const QList<int>& a, const QList<int>& b, qsizetype maxEdits)
{
    Pairs pairs;
    const qsizetype na = a.size();
    const qsizetype nb = b.size();
    qsizetype prefix = 0;
    while (prefix < na && prefix < nb && a[prefix] == b[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < na - prefix && suffix < nb - prefix && a[na - 1 - suffix] == b[nb - 1 - suffix])
        ++suffix;
    for (qsizetype i = 0; i < prefix; ++i)
        pairs.append({i, i});

    // Myers' greedy search over the middle part, keeping the frontier of each step.
    const qsizetype n = na - prefix - suffix;
    const qsizetype m = nb - prefix - suffix;
    auto A = [&](qsizetype i) { return a[prefix + i]; };
    auto B = [&](qsizetype j) { return b[prefix + j]; };
    const qsizetype max = n + m;
    QList<QList<int>> trace; // trace[d][k + d + 1]: the frontier before step d
    QList<int> v(2 * max + 3, 0);
    const qsizetype off = max + 1;
    qsizetype found = -1;
    for (qsizetype d = 0; d <= max; ++d) {
        if (d > maxEdits)
            return std::nullopt;
        trace.append(v.mid(off - d - 1, 2 * d + 3));
        for (qsizetype k = -d; k <= d; k += 2) {
            qsizetype x = (k == -d || (k != d && v[off + k - 1] < v[off + k + 1]))
                              ? v[off + k + 1]
                              : v[off + k - 1] + 1;
            qsizetype y = x - k;
            while (x < n && y < m && A(x) == B(y)) {
                ++x;
                ++y;
            }
            v[off + k] = int(x);
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
        if (found >= 0)
            break;
    }

    Pairs middle;
    qsizetype x = n;
    qsizetype y = m;
    for (qsizetype d = found; d >= 0; --d) {
        const QList<int>& t = trace[d];
        auto at = [&t, d](qsizetype k) { return t[k + d + 1]; };
        const qsizetype k = x - y;
        qsizetype prevK;
        if (k == -d || (k != d && at(k - 1) < at(k + 1)))
            prevK = k + 1;
        else
            prevK = k - 1;
        const qsizetype prevX = at(prevK);
        const qsizetype prevY = prevX - prevK;
        while (x > prevX && y > prevY) {
            --x;
            --y;
            middle.append({prefix + x, prefix + y});
        }
        if (d > 0) {
            x = prevX;
            y = prevY;
        }
    }
    std::reverse(middle.begin(), middle.end());
    pairs += middle;
    for (qsizetype i = 0; i < suffix; ++i)
        pairs.append({na - suffix + i, nb - suffix + i});
    return pairs;
}

std::optional<QString> mergeVisualChanges(const QString& source, const QString& loaded,
                                          const QString& edited, bool lfOnly)
{
    if (loaded == edited)
        return source;
    return Merger(source, loaded, edited).run(lfOnly);
}

QString takeVisualChanges(const QString& source, const QString& loaded, const QString& edited,
                          const QString& saved, bool lfOnly, const PageParser& parse)
{
    if (loaded == edited)
        return source;
    const std::optional<QString> merged = mergeVisualChanges(source, loaded, edited, lfOnly);
    // Compared as parsed: a page the browser edited into a shape that HTML cannot
    // write (a list inside a paragraph) reads back the same either way.
    if (merged && parse(*merged) == parse(edited))
        return *merged;
    return saved;
}

} // namespace Tagomat
