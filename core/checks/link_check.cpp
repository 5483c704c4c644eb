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
        qsizetype j = i;
        while (j < end && isSpace(html[j]))
            ++j;
        if (j < end && html[j] == u'=') {
            ++j;
            while (j < end && isSpace(html[j]))
                ++j;
            if (j < end && (html[j] == u'"' || html[j] == u'\'')) {
                const QChar quote = html[j];
                attribute.valueBegin = ++j;
                while (j < end && html[j] != quote)
                    ++j;
                attribute.valueEnd = j;
                if (j < end)
                    ++j;
            } else {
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
    static const QRegularExpression url(
        QStringLiteral(R"re(url\(\s*(?:"([^"]*)"|'([^']*)'|([^)"'\s]*))\s*\))re"),
        QRegularExpression::CaseInsensitiveOption);
    const QStringView css = html.sliced(begin, end - begin);
    for (auto it = url.globalMatch(css); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (int group = 1; group <= 3; ++group)
            if (m.capturedStart(group) >= 0)
                found(begin + m.capturedStart(group), begin + m.capturedEnd(group));
    }
}

struct FoundLink
{
    QString address;
    qsizetype offset;
};

QList<FoundLink> findLinkOffsets(QStringView html)
{
    QList<FoundLink> links;
    const QList<HtmlToken> tokens = tokenizeHtml(html);
    QString lastStartTag;
    for (const HtmlToken& token : tokens) {
        if (token.kind == HtmlToken::StartTag) {
            lastStartTag = token.name;
            for (const Attribute& a : attributesOf(html, token)) {
                if (!a.hasValue())
                    continue;
                if (a.name == QLatin1String("href") || a.name == QLatin1String("src")) {
                    links.append({attributeValue(html, a).trimmed(), a.valueBegin});
                } else if (a.name == QLatin1String("style")) {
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
    static const QStringList pages = {QStringLiteral("htm"), QStringLiteral("html"),
                                      QStringLiteral("xhtml"), QStringLiteral("shtml")};
    return pages.contains(file.suffix().toLower());
}

// A fragment every page has: none, and "top", which is the top of the page.
bool reachesAnyPage(const QString& fragment)
{
    return fragment.isEmpty() || fragment.compare(QLatin1String("top"), Qt::CaseInsensitive) == 0;
}

QString fromPercent(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

} // namespace

void sortProblems(QList<CheckProblem>& problems)
{
    std::stable_sort(problems.begin(), problems.end(),
                     [](const CheckProblem& a, const CheckProblem& b) {
                         return std::pair(a.line, a.column) < std::pair(b.line, b.column);
                     });
}

LinkKind classifyLink(const QString& address)
{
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
    if (a.startsWith(u'/') || a.startsWith(u'\\'))
        return LinkKind::Foreign;
    return LinkKind::Local;
}

QList<LinkReference> findLinks(QStringView html)
{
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
    const QString folder =
        documentPath.isEmpty() ? QString() : QFileInfo(documentPath).absolutePath();
    const QString ownPath =
        documentPath.isEmpty() ? QString() : QFileInfo(documentPath).absoluteFilePath();
    QHash<QString, QSet<QString>> pageAnchors;
    bool unsavedSaid = false;

    for (const FoundLink& link : findLinkOffsets(html)) {
        if (cancel && cancel->load())
            break;
        const auto [line, column] = positions.at(link.offset);
        const auto problem = [&, line = line, column = column](const QString& message) {
            result.problems.append({line, column, message});
        };
        const QString& address = link.address;
        switch (classifyLink(address)) {
        case LinkKind::Skipped:
        case LinkKind::Foreign:
            break;
        case LinkKind::Remote:
            result.remote.append({address, line, column});
            break;
        case LinkKind::PageAnchor: {
            const QString fragment = fromPercent(address.mid(1));
            if (!reachesAnyPage(fragment) && !ownAnchors.contains(fragment))
                problem(QStringLiteral("Kotva %1 na stránce není").arg(quoted(address)));
            break;
        }
        case LinkKind::Local: {
            const qsizetype hash = address.indexOf(u'#');
            QString path = hash < 0 ? address : address.left(hash);
            const QString fragment = hash < 0 ? QString() : fromPercent(address.mid(hash + 1));
            if (const qsizetype query = path.indexOf(u'?'); query >= 0)
                path.truncate(query);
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
            const QFileInfo target(
                QDir::cleanPath(QDir(folder).absoluteFilePath(fromPercent(path))));
            if (!target.exists()) {
                problem(QStringLiteral("Soubor %1 neexistuje").arg(quoted(path)));
                break;
            }
            if (reachesAnyPage(fragment) || !target.isFile() || !isPage(target))
                break;
            const QString targetPath = target.absoluteFilePath();
            QSet<QString> anchors;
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
