/*
 * Builds the fixed contents of the four insertion palettes from static string tables and hands
 * them out as one shared list. Each plain table becomes entries whose list text, shown label and
 * inserted text are the same string. The symbol-letter table becomes entries labelled with the
 * symbol the symbol font draws; each one inserts a font-tagged character reference for its letter.
 * buildPalettes groups the tables into palettes with a name, a tab caption and a look, and
 * tagPalettes builds that list on its first call and returns the same list afterwards.
 */
#include "core/tags/tag_palettes.h"

namespace Tagomat {

namespace {

// HTML tags, each inserted as it stands with the caret after it.
const char* const kHtmlEntries[] = {
    "<a href=\" \" ></a>",
    "<abbrev></abbrev>",
    "<address></address>",
    "<applet></applet>",
    "<area>",
    "<au></au>",
    "<b></b>",
    "<banner></banner>",
    "<base>",
    "<basefont>",
    "<bgsound src=\"\" loop=\"\">",
    "<big></big>",
    "<blink></blink>",
    "<blockquote></blockquote>",
    "<body></body>",
    "<bq></bq>",
    "<br>",
    "<caption></caption>",
    "<center></center>",
    "<cite></cite>",
    "<code></code>",
    "<col></col>",
    "<colgroup></colgroup>",
    "<comment></comment>",
    "<dd>",
    "<del></del>",
    "<dfn></dfn>",
    "<dir></dir>",
    "<div></div>",
    "<dl></dl>",
    "<dt>",
    "<em></em>",
    "<embed>",
    "<fig></fig>",
    "<fn></fn>",
    "<font face=\"Arial CE\"></font>",
    "<form></form>",
    "<frame></frame>",
    "<frameset></frameset>",
    "<h1></h1>",
    "<h2></h2>",
    "<h3></h3>",
    "<h4></h4>",
    "<h5></h5>",
    "<h6></h6>",
    "<head></head>",
    "<hr>",
    "<html></html>",
    "<i></i>",
    "<iframe></iframe>",
    "<img src=\"\" Alt=\"\" border=\"0\">",
    "<input type=></input>",
    "<ins></ins>",
    "<isindex>",
    "<li>",
    "<link>",
    "<listing></listing>",
    "<a href=\"mailto: @ \"> @ </a>",
    "<map></map>",
    "<marquee  direction=\"left\"  behaviour= \"slide\"></marquee>",
    "<menu></menu>",
    "<multicol></multicol>",
    "<nextid>",
    "<nobr></nobr>",
    "<noframes></noframes>",
    "<noscript></noscript>",
    "<note></note>",
    "<object></object>",
    "<ol></ol>",
    "<option>",
    "<overlay>",
    "<p></p>",
    "<param></param>",
    "<person></person>",
    "<plaintext></plaintext>",
    "<pre></pre>",
    "<range>",
    "<s></s>",
    "<samp></samp>",
    "<script></script>",
    "<select></select>",
    "<small></small>",
    "<spacer>",
    "<span></span>",
    "<spot>",
    "<strike></strike>",
    "<strong></strong>",
    "<style></style>",
    "<sub></sub>",
    "<sup></sup>",
    "<tab>",
    "<tbody></tbody>",
    "<td></td>",
    "<textarea></textarea>",
    "<tfoot></tfoot>",
    "<th></th>",
    "<thead></thead>",
    "<title></title>",
    "<tr></tr>",
    "<tt></tt>",
    "<u></u>",
    "<ul></ul>",
    "<var></var>",
    "<wbr></wbr>",
    "<xmp></xmp>",
};

// Words of server pages (ASP), inserted as they stand.
const char* const kServerEntries[] = {
    "\")",
    "<%%>",
    "%>",
    "(\"",
    "<%",
    "=",
    "Eof",
    "Bof",
    "Loop",
    "abandon",
    "addheader",
    "all_http",
    "all_raw",
    "appendtolog",
    "appl_md_path",
    "appl_physical_path",
    "application",
    "application_onend",
    "application_onstart",
    "auth_password",
    "auth_type",
    "auth_user",
    "binarywrite",
    "browsertype",
    "buffer",
    "cachecontrol",
    "cert_cookie",
    "cert_flags",
    "cert_issuer",
    "cert_keysize",
    "cert_secretkeysize",
    "cert_serialnumber",
    "cert_server_issuer",
    "cert_server_subject",
    "cert_subject",
    "charset",
    "clear",
    "clientcertificate",
    "codepage",
    "collection",
    "content_length",
    "content_type",
    "content_type",
    "contents",
    "contenttype",
    "cookies",
    "createobject",
    "domain",
    "dsn",
    "enablesessionstate",
    "end",
    "expires",
    "expiresabsolute",
    "false",
    "flush",
    "function",
    "gateway_interface",
    "haskeys",
    "htmlencode",
    "http_accept",
    "http_accept_language",
    "http_connection",
    "http_cookie",
    "http_host",
    "http_language",
    "http_pragma",
    "http_ua_color",
    "http_ua_cpu",
    "http_ua_os",
    "http_ua_pixels",
    "http_ua_useragent",
    "https",
    "https_keysize",
    "https_secretkeysize",
    "https_server_issuer",
    "https_server_subject",
    "include",
    "instance_id",
    "instance_meta_path",
    "isclientconnected",
    "javascript",
    "jscript",
    "language",
    "lcid",
    "local_addr",
    "lock",
    "logon_user",
    "mappath",
    "mswc",
    "objectcontext",
    "ontransactionabort",
    "ontransactioncommit",
    "path",
    "path_info",
    "path_translated",
    "pics",
    "procedure",
    "pw",
    "query_string",
    "querystring",
    "redirect",
    "rem",
    "remote_addr",
    "remote_host",
    "remote_user",
    "request",
    "request_method",
    "response",
    "runat",
    "script_map",
    "script_name",
    "script_name",
    "scripttimeout",
    "secure",
    "server",
    "server_name",
    "server_port",
    "server_port_secure",
    "server_protocol",
    "server_software",
    "servervariables",
    "session",
    "session_onend",
    "session_onstart",
    "sessionid",
    "set",
    "setabort",
    "setcomplete",
    "staticobjects",
    "status",
    "sub",
    "timeout",
    "transaction",
    "true",
    "uid",
    "unlock",
    "url",
    "urlencode",
    "vbscript",
    "write",
    "virtual",
};

// Special characters.
const char* const kSpecialEntries[] = {
    "#", "&", "|", "ß", "$", "Ł",
};

// Letters of the symbol font, with the symbol each one shows there.
struct SymbolLetter
{
    // The character written into the page; in the symbol font it is drawn as the symbol below.
    char letter;
    // The symbol as one Unicode code point; symbolEntries makes it the entry's label.
    char32_t symbol;
    // The symbol's name in UTF-8; it becomes the entry's symbolName.
    const char* name;
};
// The order of this table is the order of the symbol palette's entries, since symbolEntries walks
// it front to back.
constexpr SymbolLetter kSymbolLetters[] = {
    {'L', U'\u2639', "zamračený obličej"}, {'K', U'\U0001F610', "neutrální obličej"},
    {'J', U'\u263A', "usměvavý obličej"},  {'G', U'\u261D', "ukazováček nahoru"},
    {'M', U'\U0001F4A3', "bomba"},         {'N', U'\u2620', "lebka se zkříženými hnáty"},
};

// The symbol font's closing tag; the caret ends before it.
constexpr char kSymbolFontEnd[] = "</FONT>";

// Turns a table of UTF-8 strings into palette entries in the table's order. N is deduced from the
// array reference, so the list is reserved once and only whole arrays, not pointers, can be
// passed. Text and label are the same string, and symbolName stays empty. The action gets 0 as its
// second argument, which leaves the caret after the text.
template <std::size_t N> QList<PaletteEntry> plainEntries(const char* const (&texts)[N])
{
    QList<PaletteEntry> entries;
    entries.reserve(qsizetype(N));
    for (const char* text : texts) {
        const QString entry = QString::fromUtf8(text);
        entries.append({entry, entry, TagAction::insert(entry, 0), QString()});
    }
    return entries;
}

// Builds the symbol palette from kSymbolLetters. For 'L' the fragment is <FONT
// FACE="Wingdings">&#76;</FONT>, where 76 is the letter's own code. The action gets the closing
// tag's length, 7, as its second argument, so the caret ends just before </FONT>, still inside the
// font tag.
QList<PaletteEntry> symbolEntries()
{
    QList<PaletteEntry> entries;
    const QString end = QString::fromLatin1(kSymbolFontEnd);
    for (const SymbolLetter& s : kSymbolLetters) {
        // The reference writes the letter's own code, so the page shows the symbol
        // in any browser that has the font.
        const QString fragment = QStringLiteral("<FONT FACE=\"%1\">&#%2;")
                                     .arg(QString::fromLatin1(kSymbolPaletteFont))
                                     .arg(int(s.letter)) +
                                 end;
        // The list text is the letter itself, the label is the single code point, and the name
        // comes from the table.
        entries.append({QString(QLatin1Char(s.letter)), QString::fromUcs4(&s.symbol, 1),
                        TagAction::insert(fragment, int(end.size())), QString::fromUtf8(s.name)});
    }
    return entries;
}

// The palettes in the order tagPalettes hands them out. List1 and List2 each have a tab of their
// own. List3 and List4 carry the same caption "Spec", which makes them the upper and lower list of
// one tab. Only List4 has the Symbol look, and it is the only palette built by symbolEntries.
QList<TagPalette> buildPalettes()
{
    // One string serves both captions, so the two lists that share the tab always carry the same
    // caption.
    const QString specialTab = QStringLiteral("Spec");
    return {
        {QStringLiteral("List1"), QStringLiteral("<HTML>"), PaletteLook::Plain,
         plainEntries(kHtmlEntries)},
        {QStringLiteral("List2"), QStringLiteral("<%>"), PaletteLook::Plain,
         plainEntries(kServerEntries)},
        {QStringLiteral("List3"), specialTab, PaletteLook::Bold, plainEntries(kSpecialEntries)},
        {QStringLiteral("List4"), specialTab, PaletteLook::Symbol, symbolEntries()},
    };
}

} // namespace

// buildPalettes runs only on the first call. C++ runs that initialisation once even when several
// threads reach it together. Every caller then gets a reference to the same list for the rest of
// the program.
const QList<TagPalette>& tagPalettes()
{
    static const QList<TagPalette> palettes = buildPalettes();
    return palettes;
}

} // namespace Tagomat
