#pragma once

#include <atomic>

#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

namespace Tagomat {

// One problem the checks found in a page: where it is (line and column from 0, the
// column in characters) and what it is, as the user reads it.
struct CheckProblem
{
    int line = 0;
    int column = 0;
    QString message;

    bool operator==(const CheckProblem&) const = default;
};

// Orders problems by their place in the page.
void sortProblems(QList<CheckProblem>& problems);

// An address a page refers to: the value of an href or src attribute (character
// references replaced) or of a CSS url(), with the place of its first character.
struct LinkReference
{
    QString address;
    int line = 0;
    int column = 0;

    bool operator==(const LinkReference&) const = default;
};

// What the link check does with an address.
enum class LinkKind
{
    Skipped,    // mailto:, javascript:, data:, an empty address: nothing to check
    PageAnchor, // "#x": a place in the page itself
    Local,      // a file relative to the page's folder ("obr/a.gif", "b.htm#x")
    Remote,     // http: and https:, checked only when the user asks
    SiteRoot,   // "/x" from the root of the web site, which the page does not know
    Foreign     // file:, ftp:, every other scheme and "//host/x": never followed
};
LinkKind classifyLink(const QString& address);

// Every href and src of the page's tags, every address of a srcset of <img> and <source>,
// the background of <body>, <table>, <td> and <th>, the poster of <video>, and every url()
// of its style blocks and style attributes, in the order of the page. Comments and scripts
// are not read.
QList<LinkReference> findLinks(QStringView html);

// The names a link's "#x" can reach in a page: every id, and the name of every <a>.
QSet<QString> anchorNames(QStringView html);

// The line and column (from 0, in characters: a pair of surrogates is one) of an offset
// of a text; CR LF, CR and LF end a line.
class LinePositions
{
public:
    explicit LinePositions(QStringView text);
    std::pair<int, int> at(qsizetype offset) const;

private:
    QStringView m_text;
    QList<qsizetype> m_starts;
};

// What the check of a page's local links found: its problems, and the remote addresses,
// which are checked only when the user asks.
struct LocalLinkResult
{
    QList<CheckProblem> problems;
    QList<LinkReference> remote;
};

// Checks the local links of a page: that each file exists relative to the page's folder
// and that each "#x" names an id or <a name> of its page (this one, or a local page
// named before it). A "\" in a local address is read as "/", as browsers do, and warned
// about, as web servers do not. An address from the site's root cannot be checked: that
// is said once for each such address. documentPath is empty for a page never saved: its relative
// links cannot be checked, and the result says so once. Pages read for their anchors are read up to
// a limit and never written. Stops early when cancel is set.
LocalLinkResult checkLocalLinks(QStringView html, const QString& documentPath,
                                const std::atomic<bool>* cancel = nullptr);

// What a remote check answered for one address.
struct RemoteAnswer
{
    enum Outcome
    {
        Ok,
        Redirect, // 3xx, location says where to
        HttpError,
        TimedOut,
        Failed // no answer: no such host, refused, broken connection; error says why
    };
    Outcome outcome = Ok;
    int status = 0;
    QString location;
    QString error;
};

// The text of a remote answer for the problem list; empty for one that is fine.
QString remoteAnswerMessage(const QString& address, const RemoteAnswer& answer);

} // namespace Tagomat
