/*
 * Finds the addresses a page links to and judges those that can be judged on disk. The tokenizer
 * splits the markup, and attributesOf splits each start tag's attributes again. findLinkOffsets
 * collects addresses from href, src, background, poster, srcset and CSS url() in style attributes
 * and style elements, each with its character offset, and LinePositions turns offsets into lines
 * and columns. classifyLink sorts each address; checkLocalLinks checks fragments against the
 * page's own anchors and local files against the disk, reading linked pages for their anchors, and
 * passes http and https addresses on to the remote check, whose answers remoteAnswerMessage puts
 * into words.
 */
#include "core/checks/link_check.h"

#include "core/documents/text_codec.h"
#include "core/files/bounded_read.h"
#include "core/html/html_tokenizer.h"

#include <algorithm>
#include <functional>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

namespace Tagomat {

namespace {

// Pages read for their anchors are read up to this size.
constexpr qint64 MaxLinkedPageBytes = 32 * 1024 * 1024;

// One attribute of a start tag, with its value as a range of the page's text that is not yet
// decoded; valueBegin stays -1 for an attribute written without "=", and that is how hasValue
// tells the two apart.
struct Attribute
{
    QString name; // lower case
    qsizetype valueBegin = -1;
    qsizetype valueEnd = -1;

    bool hasValue() const { return valueBegin >= 0; }
};

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// The attributes of a start tag as a browser splits them.
QList<Attribute> attributesOf(QStringView html, const HtmlToken& tag)
{
    QList<Attribute> attributes;
    // Starts after "<" and skips the tag's name; attributes begin after the first blank, "/" or
    // ">".
    qsizetype i = tag.begin + 1;
    const qsizetype end = tag.end;
    while (i < end && !isSpace(html[i]) && html[i] != u'/' && html[i] != u'>')
        ++i;
    while (i < end) {
        while (i < end && (isSpace(html[i]) || html[i] == u'/'))
            ++i;
        if (i >= end || html[i] == u'>')
            break;
        const qsizetype nameBegin = i;
        ++i; // a name may begin with "="
        while (i < end && !isSpace(html[i]) && html[i] != u'/' && html[i] != u'>' &&
               html[i] != u'=')
            ++i;
        Attribute attribute;
        attribute.name = html.sliced(nameBegin, i - nameBegin).toString().toLower();
        // j looks past blanks for "="; when none follows, i stays at the end of the name, so the
        // blanks are skipped as separators and the next name starts there.
        qsizetype j = i;
        while (j < end && isSpace(html[j]))
            ++j;
        if (j < end && html[j] == u'=') {
            ++j;
            while (j < end && isSpace(html[j]))
                ++j;
            // A quoted value runs to the matching quote, so a blank or ">" inside it belongs to
            // the value; a quote that is never closed takes the rest of the tag.
            if (j < end && (html[j] == u'"' || html[j] == u'\'')) {
                const QChar quote = html[j];
                attribute.valueBegin = ++j;
                while (j < end && html[j] != quote)
                    ++j;
                attribute.valueEnd = j;
                if (j < end)
                    ++j;
            } else {
                // An unquoted value ends at a blank or ">", but a "/" belongs to it, so
                // src=img/a.png keeps its whole path.
                attribute.valueBegin = j;
                while (j < end && !isSpace(html[j]) && html[j] != u'>')
                    ++j;
                attribute.valueEnd = j;
            }
            i = j;
        }
        attributes.append(attribute);
    }
    return attributes;
}

QString attributeValue(QStringView html, const Attribute& attribute)
{
    // The value's range is handed to decodeHtmlText as a text token, so it is read the way the
    // page's text is.
    HtmlToken value;
    value.kind = HtmlToken::Text;
    value.begin = attribute.valueBegin;
    value.end = attribute.valueEnd;
    return decodeHtmlText(html, value).text;
}

// Calls found(begin, end) for the address of each url() in html[begin, end).
void findCssUrls(QStringView html, qsizetype begin, qsizetype end,
                 const std::function<void(qsizetype, qsizetype)>& found)
{
    // Group 1 takes a double-quoted address, group 2 a single-quoted one and group 3 an unquoted
    // one up to a blank, quote or ")", each without its quotes; for example, url( 'a.png' ) gives
    // a.png.
    static const QRegularExpression url(
        QStringLiteral(R"re(url\(\s*(?:"([^"]*)"|'([^']*)'|([^)"'\s]*))\s*\))re"),
        QRegularExpression::CaseInsensitiveOption);
    const QStringView css = html.sliced(begin, end - begin);
    for (auto it = url.globalMatch(css); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // capturedStart is -1 for the groups that took no part, and the match offsets count from
        // css, so begin is added back to turn them into offsets in html.
        for (int group = 1; group <= 3; ++group)
            if (m.capturedStart(group) >= 0)
                found(begin + m.capturedStart(group), begin + m.capturedEnd(group));
    }
}

// An address as written, and the offset in the page where it starts, which is later turned into a
// line and column.
struct FoundLink
{
    QString address;
    qsizetype offset;
};

// The addresses of a srcset attribute's candidates ("a.png 2x, b.png 300w"), split as a
// browser splits them: a candidate is an address up to a blank, then descriptors up to a
// comma outside parentheses. An address may hold commas; those it ends with separate it
// from the next candidate. Each address comes with the offset of its first character.
QList<FoundLink> srcsetAddresses(QStringView html, const Attribute& attribute)
{
    HtmlToken value;
    value.kind = HtmlToken::Text;
    value.begin = attribute.valueBegin;
    value.end = attribute.valueEnd;
    // The candidates are split in the decoded text, and chars.starts maps each decoded character
    // back to its offset in html; that is why each address carries chars.starts[begin].
    const HtmlTextChars chars = decodeHtmlText(html, value);
    const QString& text = chars.text;
    const qsizetype size = text.size();
    QList<FoundLink> found;
    qsizetype i = 0;
    while (true) {
        while (i < size && (isSpace(text[i]) || text[i] == u','))
            ++i;
        if (i >= size)
            break;
        const qsizetype begin = i;
        while (i < size && !isSpace(text[i]))
            ++i;
        qsizetype end = i;
        // "a.png,b.png 2x" is read as the single address "a.png,b.png" followed by descriptors,
        // while "a.png, b.png" reads "a.png,", which is trimmed to a.png and has no descriptors.
        const bool endsWithComma = text[end - 1] == u',';
        while (end > begin && text[end - 1] == u',')
            --end;
        if (end > begin)
            found.append({text.sliced(begin, end - begin), chars.starts[begin]});
        if (endsWithComma)
            continue; // no descriptors
        // Descriptors run to the next comma outside parentheses, so a comma inside "(…)" does not
        // end the candidate.
        bool inParentheses = false;
        while (i < size) {
            const QChar c = text[i++];
            if (inParentheses) {
                inParentheses = c != u')';
            } else if (c == u'(') {
                inParentheses = true;
            } else if (c == u',') {
                break;
            }
        }
    }
    return found;
}

// Attributes whose value is one address, as src is: the background of a page or a
// table, the poster of a video.
bool holdsAddress(const QString& tag, const QString& attribute)
{
    if (attribute == QLatin1String("background"))
        return tag == QLatin1String("body") || tag == QLatin1String("table") ||
               tag == QLatin1String("td") || tag == QLatin1String("th");
    if (attribute == QLatin1String("poster"))
        return tag == QLatin1String("video");
    return false;
}

QList<FoundLink> findLinkOffsets(QStringView html)
{
    QList<FoundLink> links;
    const QList<HtmlToken> tokens = tokenizeHtml(html);
    QString lastStartTag;
    // lastStartTag tells whether raw text belongs to a style element; the raw text of any other
    // element is not searched for url().
    for (const HtmlToken& token : tokens) {
        if (token.kind == HtmlToken::StartTag) {
            lastStartTag = token.name;
            for (const Attribute& a : attributesOf(html, token)) {
                if (!a.hasValue())
                    continue;
                // href and src count on any tag; the address is trimmed of blanks, while its
                // offset stays at the first character of the value, blanks included.
                if (a.name == QLatin1String("href") || a.name == QLatin1String("src") ||
                    holdsAddress(token.name, a.name)) {
                    links.append({attributeValue(html, a).trimmed(), a.valueBegin});
                } else if (a.name == QLatin1String("srcset") &&
                           (token.name == QLatin1String("img") ||
                            token.name == QLatin1String("source"))) {
                    // srcset counts only on img and source, and each of its candidates becomes a
                    // link of its own.
                    links.append(srcsetAddresses(html, a));
                } else if (a.name == QLatin1String("style")) {
                    // url() is searched in the raw, undecoded value of the style attribute, so its
                    // offsets point straight into html.
                    findCssUrls(html, a.valueBegin, a.valueEnd, [&](qsizetype b, qsizetype e) {
                        links.append({html.sliced(b, e - b).toString().trimmed(), b});
                    });
                }
            }
        } else if (token.kind == HtmlToken::Text && token.rawText &&
                   lastStartTag == QLatin1String("style")) {
            findCssUrls(html, token.begin, token.end, [&](qsizetype b, qsizetype e) {
                links.append({html.sliced(b, e - b).toString().trimmed(), b});
            });
        }
    }
    return links;
}

QString quoted(const QString& text)
{
    return QStringLiteral("„%1“").arg(text);
}

bool isPage(const QFileInfo& file)
{
    // The suffix is compared in lower case, so INDEX.HTML is a page too.
    static const QStringList pages = {QStringLiteral("htm"), QStringLiteral("html"),
                                      QStringLiteral("xhtml"), QStringLiteral("shtml")};
    return pages.contains(file.suffix().toLower());
}

// A fragment every page has: none, and "top", which is the top of the page.
bool reachesAnyPage(const QString& fragment)
{
    return fragment.isEmpty() || fragment.compare(QLatin1String("top"), Qt::CaseInsensitive) == 0;
}

// The path of an address: what comes before its query and its fragment.
QString pathOf(const QString& address)
{
    // "a/b.html?x=1#top" gives "a/b.html"; the fragment is cut off first, so a "?" inside it is
    // not taken for the start of a query.
    const qsizetype hash = address.indexOf(u'#');
    QString path = hash < 0 ? address : address.left(hash);
    if (const qsizetype query = path.indexOf(u'?'); query >= 0)
        path.truncate(query);
    return path;
}

QString fromPercent(const QString& text)
{
    // Percent escapes are read as UTF-8 bytes, so "m%C3%A9" gives "mé".
    return QUrl::fromPercentEncoding(text.toUtf8());
}

} // namespace

void sortProblems(QList<CheckProblem>& problems)
{
    // The sort is stable, so problems at the same line and column keep the order in which they
    // were found, such as a backslash warning before the missing-file message of the same link.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const CheckProblem& a, const CheckProblem& b) {
                         return std::pair(a.line, a.column) < std::pair(b.line, b.column);
                     });
}

LinkKind classifyLink(const QString& address)
{
    // Trimming keeps leading blanks from hiding a scheme or a "#".
    const QString a = address.trimmed();
    if (a.isEmpty())
        return LinkKind::Skipped;
    if (a.startsWith(u'#'))
        return LinkKind::PageAnchor;
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch m = scheme.match(a);
    if (m.hasMatch()) {
        const QString name = m.captured(1).toLower();
        if (name == QLatin1String("http") || name == QLatin1String("https"))
            return LinkKind::Remote;
        if (name == QLatin1String("mailto") || name == QLatin1String("javascript") ||
            name == QLatin1String("data"))
            return LinkKind::Skipped;
        return LinkKind::Foreign;
    }
    // Browsers read "\" as "/": "\x" is from the site's root, "\\host" names a host.
    const auto isSlash = [&a](qsizetype i) {
        return i < a.size() && (a[i] == u'/' || a[i] == u'\\');
    };
    // "/img/a.png" is SiteRoot, "//host/x" and "\\host" are Foreign, and "img/a.png" is Local.
    if (isSlash(0))
        return isSlash(1) ? LinkKind::Foreign : LinkKind::SiteRoot;
    return LinkKind::Local;
}

QList<LinkReference> findLinks(QStringView html)
{
    // The line starts are found once, and each link's line is then found by a binary search.
    const LinePositions positions(html);
    QList<LinkReference> links;
    for (const FoundLink& link : findLinkOffsets(html)) {
        const auto [line, column] = positions.at(link.offset);
        links.append({link.address, line, column});
    }
    return links;
}

QSet<QString> anchorNames(QStringView html)
{
    // An id on any element and a name on an a element can be the target of a fragment; values are
    // trimmed, and a name repeated in the page counts once.
    QSet<QString> names;
    for (const HtmlToken& token : tokenizeHtml(html)) {
        if (token.kind != HtmlToken::StartTag)
            continue;
        for (const Attribute& a : attributesOf(html, token))
            if (a.hasValue() && (a.name == QLatin1String("id") ||
                                 (a.name == QLatin1String("name") && token.name == u"a")))
                names.insert(attributeValue(html, a).trimmed());
    }
    return names;
}

LinePositions::LinePositions(QStringView text) : m_text(text)
{
    m_starts.append(0);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // CR LF, a lone CR and a lone LF each end one line, so "a\r\nb" has lines starting at 0
        // and 3.
        if (text[i] == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            m_starts.append(i + 1);
        } else if (text[i] == u'\n') {
            m_starts.append(i + 1);
        }
    }
}

std::pair<int, int> LinePositions::at(qsizetype offset) const
{
    const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
    const int line = int(next - m_starts.begin()) - 1;
    const qsizetype start = m_starts[line];
    int column = 0;
    // Columns count characters rather than UTF-16 units: a low surrogate adds nothing, so a
    // surrogate pair counts as one.
    for (qsizetype i = start; i < offset && i < m_text.size(); ++i)
        if (!m_text[i].isLowSurrogate())
            ++column;
    return {line, column};
}

LocalLinkResult checkLocalLinks(QStringView html, const QString& documentPath,
                                const std::atomic<bool>* cancel)
{
    LocalLinkResult result;
    const LinePositions positions(html);
    const QSet<QString> ownAnchors = anchorNames(html);
    // An empty documentPath stands for an unsaved page: relative files cannot be found, but
    // anchors within the page are still checked.
    const QString folder =
        documentPath.isEmpty() ? QString() : QFileInfo(documentPath).absolutePath();
    const QString ownPath =
        documentPath.isEmpty() ? QString() : QFileInfo(documentPath).absoluteFilePath();
    // pageAnchors keeps each linked page's anchors by absolute path, so a page linked many times
    // is read once; siteRootSaid and unsavedSaid limit those notes to one per address and one per
    // check.
    QHash<QString, QSet<QString>> pageAnchors;
    QSet<QString> siteRootSaid;
    bool unsavedSaid = false;

    for (const FoundLink& link : findLinkOffsets(html)) {
        // The cancel flag is checked before each link, and the problems found so far are kept.
        if (cancel && cancel->load())
            break;
        const auto [line, column] = positions.at(link.offset);
        const auto problem = [&, line = line, column = column](const QString& message) {
            result.problems.append({line, column, message});
        };
        const QString& address = link.address;
        const LinkKind kind = classifyLink(address);
        // This warning is given in addition to whatever the kind's own check reports; only the
        // path is looked at, so a "\" in a query or a fragment does not count.
        if ((kind == LinkKind::Local || kind == LinkKind::SiteRoot) &&
            pathOf(address).contains(u'\\'))
            problem(QStringLiteral("Varování: adresa %1 obsahuje zpětné lomítko „\\“: na webovém "
                                   "serveru nemusí fungovat")
                        .arg(quoted(address)));
        switch (kind) {
        case LinkKind::Skipped:
        case LinkKind::Foreign:
            break;
        case LinkKind::SiteRoot:
            if (!siteRootSaid.contains(address))
                problem(QStringLiteral("Adresa od kořene webu %1 nebyla zkontrolována")
                            .arg(quoted(address)));
            siteRootSaid.insert(address);
            break;
        case LinkKind::Remote:
            result.remote.append({address, line, column});
            break;
        case LinkKind::PageAnchor: {
            // The fragment is percent-decoded before it is compared, so "#caf%C3%A9" finds the id
            // "café".
            const QString fragment = fromPercent(address.mid(1));
            if (!reachesAnyPage(fragment) && !ownAnchors.contains(fragment))
                problem(QStringLiteral("Kotva %1 na stránce není").arg(quoted(address)));
            break;
        }
        case LinkKind::Local: {
            const qsizetype hash = address.indexOf(u'#');
            const QString path = pathOf(address);
            const QString fragment = hash < 0 ? QString() : fromPercent(address.mid(hash + 1));
            if (path.isEmpty()) { // "?x#y": this page
                if (!reachesAnyPage(fragment) && !ownAnchors.contains(fragment))
                    problem(QStringLiteral("Kotva %1 na stránce není").arg(quoted(address)));
                break;
            }
            if (folder.isEmpty()) {
                if (!unsavedSaid)
                    problem(QStringLiteral("Dokument není uložen: relativní odkazy nelze "
                                           "zkontrolovat"));
                unsavedSaid = true;
                break;
            }
            // Backslashes become slashes, as browsers read them, before the path is made absolute
            // against the page's folder and cleaned; with folder /s/p, "..\img\a.png" gives
            // /s/img/a.png.
            QString filePath = path;
            filePath.replace(u'\\', u'/');
            const QFileInfo target(
                QDir::cleanPath(QDir(folder).absoluteFilePath(fromPercent(filePath))));
            if (!target.exists()) {
                problem(QStringLiteral("Soubor %1 neexistuje").arg(quoted(path)));
                break;
            }
            // Anchors are looked for only in existing files with a page suffix, so a folder or an
            // image linked with a fragment is let pass.
            if (reachesAnyPage(fragment) || !target.isFile() || !isPage(target))
                break;
            const QString targetPath = target.absoluteFilePath();
            QSet<QString> anchors;
            // A link back to this file uses the anchors of the text being checked, not those of
            // the saved file.
            if (targetPath == ownPath) {
                anchors = ownAnchors;
            } else if (auto cached = pageAnchors.constFind(targetPath);
                       cached != pageAnchors.cend()) {
                anchors = *cached;
            } else {
                const OwnFileRead read = readOwnFile(targetPath, MaxLinkedPageBytes);
                if (!read.ok())
                    break; // what cannot be read is not judged
                anchors = anchorNames(decodeDocument(read.bytes).text);
                pageAnchors.insert(targetPath, anchors);
            }
            if (!anchors.contains(fragment))
                problem(QStringLiteral("Kotva %1 v souboru %2 není")
                            .arg(quoted(QLatin1Char('#') + fragment), quoted(path)));
            break;
        }
        }
    }
    return result;
}

// Empty for Ok; otherwise one line that names the address, so a 404 gives the quoted address
// followed by "vrací chybu 404".
QString remoteAnswerMessage(const QString& address, const RemoteAnswer& answer)
{
    switch (answer.outcome) {
    case RemoteAnswer::Ok:
        return QString();
    case RemoteAnswer::Redirect:
        return answer.location.isEmpty()
                   ? QStringLiteral("%1 přesměrovává (%2)").arg(quoted(address)).arg(answer.status)
                   : QStringLiteral("%1 přesměrovává (%2) na %3")
                         .arg(quoted(address))
                         .arg(answer.status)
                         .arg(quoted(answer.location));
    case RemoteAnswer::HttpError:
        return QStringLiteral("%1 vrací chybu %2").arg(quoted(address)).arg(answer.status);
    case RemoteAnswer::TimedOut:
        return QStringLiteral("%1 neodpověděl včas").arg(quoted(address));
    case RemoteAnswer::Failed:
        return QStringLiteral("%1 nelze zkontrolovat: %2").arg(quoted(address), answer.error);
    }
    return QString();
}

} // namespace Tagomat
