// The languages the source editor offers from the start: "HTML", "Basic", "C/C++",
// "CSS", "Java" and "Pascal".

#include "core/syntax/language_table.h"
#include "core/syntax/language_tables.h"

namespace Tagomat {

namespace {

// Elements of HTML 4.01, the common browser extensions of its time and HTML5.
const char kHtmlElements[] = R"(a
abbr
acronym
address
applet
area
article
aside
audio
b
base
basefont
bdi
bdo
bgsound
big
blink
blockquote
body
br
button
canvas
caption
center
cite
code
col
colgroup
data
datalist
dd
del
details
dfn
dialog
dir
div
dl
dt
em
embed
fieldset
figcaption
figure
font
footer
form
frame
frameset
h1
h2
h3
h4
h5
h6
head
header
hgroup
hr
html
i
iframe
ilayer
img
input
ins
isindex
kbd
keygen
label
layer
legend
li
link
listing
main
map
mark
marquee
menu
meta
meter
multicol
nav
nobr
noembed
noframes
nolayer
noscript
object
ol
optgroup
option
output
p
param
picture
plaintext
pre
progress
q
rp
rt
ruby
s
samp
script
section
select
server
small
source
spacer
span
strike
strong
style
sub
summary
sup
table
tbody
td
template
textarea
tfoot
th
thead
time
title
tr
track
tt
u
ul
var
video
wbr
xmp
)";

// Attributes of HTML 4.01 (event handlers included), the common browser
// extensions of its time and the frequent ones of HTML5.
const char kHtmlAttributes[] = R"(abbr
accept
accept-charset
accesskey
action
align
alink
allowfullscreen
alt
archive
async
autocomplete
autofocus
autoplay
axis
background
behavior
bgcolor
bgproperties
border
bordercolor
bordercolordark
bordercolorlight
bottommargin
cellpadding
cellspacing
char
charoff
charset
checked
cite
class
classid
clear
code
codebase
codetype
color
cols
colspan
compact
content
contenteditable
controls
coords
crossorigin
data
datetime
declare
defer
dir
direction
disabled
download
draggable
dynsrc
enctype
event
face
for
form
formaction
frame
frameborder
framespacing
headers
height
hidden
high
href
hreflang
hspace
http-equiv
id
ismap
label
lang
language
leftmargin
link
list
longdesc
loop
low
lowsrc
marginheight
marginwidth
max
maxlength
media
method
min
multiple
muted
name
nohref
noresize
noshade
novalidate
nowrap
object
onabort
onblur
onchange
onclick
oncontextmenu
ondblclick
onerror
onfocus
oninput
onkeydown
onkeypress
onkeyup
onload
onmousedown
onmousemove
onmouseout
onmouseover
onmouseup
onreset
onresize
onscroll
onselect
onsubmit
onunload
open
optimum
pattern
placeholder
poster
preload
profile
prompt
readonly
rel
required
rev
reversed
rightmargin
role
rows
rowspan
rules
sandbox
scheme
scope
scrollamount
scrolldelay
scrolling
selected
shape
size
sizes
span
src
srcdoc
srclang
srcset
standby
start
step
style
summary
tabindex
target
text
title
topmargin
type
usemap
valign
value
valuetype
version
vlink
vspace
width
wrap
)";

// Named character references of HTML 4.01, and &apos;.
const char kHtmlEntities[] = R"(&nbsp;
&iexcl;
&cent;
&pound;
&curren;
&yen;
&brvbar;
&sect;
&uml;
&copy;
&ordf;
&laquo;
&not;
&shy;
&reg;
&macr;
&deg;
&plusmn;
&sup2;
&sup3;
&acute;
&micro;
&para;
&middot;
&cedil;
&sup1;
&ordm;
&raquo;
&frac14;
&frac12;
&frac34;
&iquest;
&Agrave;
&Aacute;
&Acirc;
&Atilde;
&Auml;
&Aring;
&AElig;
&Ccedil;
&Egrave;
&Eacute;
&Ecirc;
&Euml;
&Igrave;
&Iacute;
&Icirc;
&Iuml;
&ETH;
&Ntilde;
&Ograve;
&Oacute;
&Ocirc;
&Otilde;
&Ouml;
&times;
&Oslash;
&Ugrave;
&Uacute;
&Ucirc;
&Uuml;
&Yacute;
&THORN;
&szlig;
&agrave;
&aacute;
&acirc;
&atilde;
&auml;
&aring;
&aelig;
&ccedil;
&egrave;
&eacute;
&ecirc;
&euml;
&igrave;
&iacute;
&icirc;
&iuml;
&eth;
&ntilde;
&ograve;
&oacute;
&ocirc;
&otilde;
&ouml;
&divide;
&oslash;
&ugrave;
&uacute;
&ucirc;
&uuml;
&yacute;
&thorn;
&yuml;
&quot;
&amp;
&lt;
&gt;
&apos;
&OElig;
&oelig;
&Scaron;
&scaron;
&Yuml;
&circ;
&tilde;
&ensp;
&emsp;
&thinsp;
&zwnj;
&zwj;
&lrm;
&rlm;
&ndash;
&mdash;
&lsquo;
&rsquo;
&sbquo;
&ldquo;
&rdquo;
&bdquo;
&dagger;
&Dagger;
&permil;
&lsaquo;
&rsaquo;
&euro;
&fnof;
&Alpha;
&Beta;
&Gamma;
&Delta;
&Epsilon;
&Zeta;
&Eta;
&Theta;
&Iota;
&Kappa;
&Lambda;
&Mu;
&Nu;
&Xi;
&Omicron;
&Pi;
&Rho;
&Sigma;
&Tau;
&Upsilon;
&Phi;
&Chi;
&Psi;
&Omega;
&alpha;
&beta;
&gamma;
&delta;
&epsilon;
&zeta;
&eta;
&theta;
&iota;
&kappa;
&lambda;
&mu;
&nu;
&xi;
&omicron;
&pi;
&rho;
&sigmaf;
&sigma;
&tau;
&upsilon;
&phi;
&chi;
&psi;
&omega;
&thetasym;
&upsih;
&piv;
&bull;
&hellip;
&prime;
&Prime;
&oline;
&frasl;
&weierp;
&image;
&real;
&trade;
&alefsym;
&larr;
&uarr;
&rarr;
&darr;
&harr;
&crarr;
&lArr;
&uArr;
&rArr;
&dArr;
&hArr;
&forall;
&part;
&exist;
&empty;
&nabla;
&isin;
&notin;
&ni;
&prod;
&sum;
&minus;
&lowast;
&radic;
&prop;
&infin;
&ang;
&and;
&or;
&cap;
&cup;
&int;
&there4;
&sim;
&cong;
&asymp;
&ne;
&equiv;
&le;
&ge;
&sub;
&sup;
&nsub;
&sube;
&supe;
&oplus;
&otimes;
&perp;
&sdot;
&lceil;
&rceil;
&lfloor;
&rfloor;
&lang;
&rang;
&loz;
&spades;
&clubs;
&hearts;
&diams;
)";

// Statements, declarations, types, operators and built-in functions of Visual Basic
// and VBScript. Words that open or close a scope are in the scope lists instead.
const char kBasicKeywords[] = R"(Abs
And
Array
As
Asc
AscB
AscW
Atn
Boolean
ByRef
Byte
ByVal
Call
Case
CBool
CByte
CCur
CDate
CDbl
Chr
ChrB
ChrW
CInt
Class
CLng
Close
Const
Cos
CreateObject
CSng
CStr
Currency
Date
DateAdd
DateDiff
DatePart
DateSerial
DateValue
Day
Declare
DefBool
DefByte
DefCur
DefDate
DefDbl
DefInt
DefLng
DefObj
DefSng
DefStr
DefVar
Dim
Double
Each
Else
ElseIf
Empty
End
Enum
Eqv
Erase
Err
Error
Eval
Event
Execute
Exit
Exp
Explicit
False
Filter
Fix
FormatCurrency
FormatDateTime
FormatNumber
FormatPercent
Friend
Get
GetObject
GetRef
GoSub
GoTo
Hex
Hour
Imp
Implements
In
InputBox
InStr
InStrRev
Int
Integer
Is
IsArray
IsDate
IsEmpty
IsNull
IsNumeric
IsObject
Join
LBound
LCase
Left
Len
Let
Lib
Like
Line
Load
Log
Long
LSet
LTrim
Me
Mid
Minute
Mod
Month
MonthName
MsgBox
New
Not
Nothing
Now
Null
Object
Oct
On
Open
Option
Optional
Or
ParamArray
Preserve
Print
Private
Public
Put
RaiseEvent
Randomize
ReDim
Replace
Resume
RGB
Right
Rnd
Round
RSet
RTrim
Second
Seek
Set
Sgn
Shared
Sin
Single
Space
Split
Sqr
Static
Step
Stop
StrComp
String
StrReverse
Tan
Then
Time
Timer
TimeSerial
TimeValue
To
Trim
True
TypeName
UBound
UCase
Unload
Until
Variant
VarType
Weekday
WeekdayName
WithEvents
Xor
Year
)";

// Each operator is its own entry, so "<>", "<=" and ">=" stand beside "<" and ">". Like every list
// in this file it ends in a line feed, whose trailing empty entry is dropped.
const char kBasicOperators[] = R"(+
-
*
/
\
^
&
=
<>
<
>
<=
>=
.
(
)
,
:
)";

// Listed in the same order as kBasicScopeClosers: Sub with End Sub, For with Next, Do with Loop,
// While with Wend. "Select Case" is one entry containing a space, so an entry is not always a
// single word.
const char kBasicScopeOpeners[] = R"(Sub
Function
Property
If
Select Case
With
For
Do
While
Type
)";

// Ten closers, one for each opener above at the same position. "End" alone stays in the keyword
// list, not here.
const char kBasicScopeClosers[] = R"(End Sub
End Function
End Property
End If
End Select
End With
Next
Loop
Wend
End Type
)";

// Keywords of C and C++ up to the coroutine and concept words, followed by the preprocessor
// directives written with their leading "#", so "#include" is a single entry.
const char kCppKeywords[] = R"(alignas
alignof
asm
auto
bool
break
case
catch
char
char8_t
char16_t
char32_t
class
co_await
co_return
co_yield
concept
const
consteval
constexpr
constinit
const_cast
continue
decltype
default
delete
do
double
dynamic_cast
else
enum
explicit
export
extern
false
float
for
friend
goto
if
inline
int
long
mutable
namespace
new
noexcept
nullptr
operator
private
protected
public
register
reinterpret_cast
requires
return
short
signed
sizeof
static
static_assert
static_cast
struct
switch
template
this
thread_local
throw
true
try
typedef
typeid
typename
union
unsigned
using
virtual
void
volatile
wchar_t
while
#define
#elif
#else
#endif
#error
#if
#ifdef
#ifndef
#include
#line
#pragma
#undef
)";

// Operators shared by C/C++ and Java (and most of JavaScript's).
const char kCFamilyOperators[] = R"(+
-
*
/
%
++
--
=
+=
-=
*=
/=
%=
==
!=
<
>
<=
>=
!
&&
||
&
|
^
~
<<
>>
<<=
>>=
&=
|=
^=
?
:
.
,
;
(
)
[
]
)";

// Appended to kCFamilyOperators for C/C++ only; "->*" and ".*" are entries separate from "->" and
// ".".
const char kCppExtraOperators[] = R"(->
->*
.*
::
<=>
)";

// Java's reserved words, with the literals true, false and null and the word var.
const char kJavaKeywords[] = R"(abstract
assert
boolean
break
byte
case
catch
char
class
const
continue
default
do
double
else
enum
extends
false
final
finally
float
for
goto
if
implements
import
instanceof
int
interface
long
native
new
null
package
private
protected
public
return
short
static
strictfp
super
switch
synchronized
this
throw
throws
transient
true
try
var
void
volatile
while
)";

// Java's additions to kCFamilyOperators; the "@" of annotations is listed here as an operator.
const char kJavaExtraOperators[] = R"(>>>
>>>=
->
::
@
)";

// Written in lower case; pascal() sets caseSensitive to false. "begin" and "end" are absent here
// because they sit in the scope lists.
const char kPascalKeywords[] = R"(and
array
as
asm
boolean
byte
cardinal
char
chr
class
const
constructor
destructor
dispose
div
do
downto
else
except
exit
exports
false
file
finalization
finally
for
function
goto
halt
high
if
implementation
in
inherited
initialization
inline
integer
interface
is
label
length
library
longint
low
mod
new
nil
not
object
of
on
or
ord
out
packed
pointer
procedure
program
property
raise
read
readln
real
repeat
set
shl
shortint
shr
smallint
string
then
threadvar
to
true
type
unit
until
uses
var
while
with
word
write
writeln
xor
)";

// ":=" and ".." are entries of their own, beside ":" and ".".
const char kPascalOperators[] = R"(:=
+
-
*
/
=
<>
<
>
<=
>=
^
@
.
..
,
;
:
(
)
[
]
)";

// All five openers share the single closer below, since each of these Pascal blocks ends with
// "end".
const char kPascalScopeOpeners[] = R"(begin
case
record
try
asm
)";

// One entry, so every opener above is closed by the same word.
const char kPascalScopeClosers[] = R"(end
)";

// Properties of CSS 2.1 and the common ones of CSS 3.
const char kCssProperties[] = R"(align-content
align-items
align-self
animation
animation-delay
animation-direction
animation-duration
animation-fill-mode
animation-iteration-count
animation-name
animation-timing-function
azimuth
background
background-attachment
background-clip
background-color
background-image
background-origin
background-position
background-repeat
background-size
border
border-bottom
border-bottom-color
border-bottom-left-radius
border-bottom-right-radius
border-bottom-style
border-bottom-width
border-collapse
border-color
border-left
border-left-color
border-left-style
border-left-width
border-radius
border-right
border-right-color
border-right-style
border-right-width
border-spacing
border-style
border-top
border-top-color
border-top-left-radius
border-top-right-radius
border-top-style
border-top-width
border-width
bottom
box-shadow
box-sizing
caption-side
clear
clip
color
column-count
column-gap
columns
content
counter-increment
counter-reset
cursor
direction
display
empty-cells
filter
flex
flex-basis
flex-direction
flex-flow
flex-grow
flex-shrink
flex-wrap
float
font
font-family
font-size
font-style
font-variant
font-weight
gap
grid
grid-area
grid-column
grid-row
grid-template-areas
grid-template-columns
grid-template-rows
height
justify-content
left
letter-spacing
line-height
list-style
list-style-image
list-style-position
list-style-type
margin
margin-bottom
margin-left
margin-right
margin-top
max-height
max-width
min-height
min-width
opacity
order
orphans
outline
outline-color
outline-style
outline-width
overflow
overflow-x
overflow-y
padding
padding-bottom
padding-left
padding-right
padding-top
page-break-after
page-break-before
page-break-inside
position
quotes
right
scrollbar-3dlight-color
scrollbar-arrow-color
scrollbar-base-color
scrollbar-darkshadow-color
scrollbar-face-color
scrollbar-highlight-color
scrollbar-shadow-color
scrollbar-track-color
table-layout
text-align
text-decoration
text-indent
text-shadow
text-transform
top
transform
transition
unicode-bidi
vertical-align
visibility
white-space
widows
width
word-spacing
word-wrap
z-index
)";

// Selector combinators (">", "+", "~"), the "#" and "." of id and class selectors, and the
// punctuation of declarations and attribute selectors.
const char kCssOperators[] = R"(:
;
,
>
+
~
*
.
#
=
(
)
[
]
)";

// At-rules together with "!important"; css() stores them in the tagEntities field, the field that
// html() fills with character references.
const char kCssAtRules[] = R"(@charset
@font-face
@import
@keyframes
@media
@page
!important
)";

// Builds a new QString on each call. Latin-1 is enough, because every list in this file holds only
// ASCII text.
QString text(const char* list)
{
    return QString::fromLatin1(list);
}

// Markup style, with the three tag fields filled from the lists above. "<", "</", ">" and "/>" are
// the tag punctuation, and the keywords are the words of a DOCTYPE declaration. Single-line
// comments, scopes, escape and terminator stay empty.
LanguageDefinition html()
{
    LanguageDefinition d;
    d.style = static_cast<int>(LanguageStyle::Markup);
    d.caseSensitive = false;
    d.keywords = QStringLiteral("DOCTYPE\nPUBLIC\nSYSTEM\n");
    d.operators = QStringLiteral("<\n</\n>\n/>\n=\n");
    d.multiLineCommentOpen = QStringLiteral("<!--");
    d.multiLineCommentClose = QStringLiteral("-->");
    // Both quote kinds delimit attribute values; each entry is one character, followed by a line
    // feed like the lists.
    d.stringDelimiters = QStringLiteral("\"\n'\n");
    d.tagElementNames = text(kHtmlElements);
    d.tagAttributeNames = text(kHtmlAttributes);
    d.tagEntities = text(kHtmlEntities);
    return d;
}

// Procedural by default (style stays 0) and case-insensitive. There is no multi-line comment,
// escape or terminator; only the double quote delimits strings.
LanguageDefinition basic()
{
    LanguageDefinition d;
    d.caseSensitive = false;
    d.keywords = text(kBasicKeywords);
    d.operators = text(kBasicOperators);
    // Two comment markers: the apostrophe and the word "Rem". Because the apostrophe starts a
    // comment, it is not also a string delimiter.
    d.singleLineComments = QStringLiteral("'\nRem\n");
    d.scopeOpeners = text(kBasicScopeOpeners);
    d.scopeClosers = text(kBasicScopeClosers);
    d.stringDelimiters = QStringLiteral("\"\n");
    return d;
}

// Case-sensitive, with braces as scopes, backslash as escape and semicolon as terminator; java()
// repeats this shape with its own keyword and operator lists.
LanguageDefinition cpp()
{
    LanguageDefinition d;
    d.caseSensitive = true;
    d.keywords = text(kCppKeywords);
    // The plain "+" only works because kCFamilyOperators ends in a line feed; without it, its last
    // entry "]" and the first extra "->" would fuse into one entry "]->".
    d.operators = text(kCFamilyOperators) + text(kCppExtraOperators);
    d.singleLineComments = QStringLiteral("//\n");
    d.multiLineCommentOpen = QStringLiteral("/*");
    d.multiLineCommentClose = QStringLiteral("*/");
    d.scopeOpeners = QStringLiteral("{\n");
    d.scopeClosers = QStringLiteral("}\n");
    d.stringDelimiters = QStringLiteral("\"\n'\n");
    d.escapeChar = QStringLiteral("\\");
    d.terminatorChar = QStringLiteral(";");
    return d;
}

// CSS is procedural although it fills a tag field: properties go into keywords and at-rules into
// tagEntities. Braces open and close a rule's block, and ";" ends a declaration.
LanguageDefinition css()
{
    LanguageDefinition d;
    d.caseSensitive = false;
    d.keywords = text(kCssProperties);
    d.operators = text(kCssOperators);
    d.multiLineCommentOpen = QStringLiteral("/*");
    d.multiLineCommentClose = QStringLiteral("*/");
    d.scopeOpeners = QStringLiteral("{\n");
    d.scopeClosers = QStringLiteral("}\n");
    d.stringDelimiters = QStringLiteral("\"\n'\n");
    d.escapeChar = QStringLiteral("\\");
    d.terminatorChar = QStringLiteral(";");
    d.tagEntities = text(kCssAtRules);
    return d;
}

// The same comment, scope, string, escape and terminator settings as cpp(); it differs only in
// keywords and the extra operators.
LanguageDefinition java()
{
    LanguageDefinition d;
    d.caseSensitive = true;
    d.keywords = text(kJavaKeywords);
    // As in cpp(), the concatenation relies on the trailing line feed of kCFamilyOperators.
    d.operators = text(kCFamilyOperators) + text(kJavaExtraOperators);
    d.singleLineComments = QStringLiteral("//\n");
    d.multiLineCommentOpen = QStringLiteral("/*");
    d.multiLineCommentClose = QStringLiteral("*/");
    d.scopeOpeners = QStringLiteral("{\n");
    d.scopeClosers = QStringLiteral("}\n");
    d.stringDelimiters = QStringLiteral("\"\n'\n");
    d.escapeChar = QStringLiteral("\\");
    d.terminatorChar = QStringLiteral(";");
    return d;
}

// Case-insensitive. Braces are the block-comment delimiters here, so the scope lists use the begin
// and end words instead. Strings use only the single quote, and no escape character is set.
LanguageDefinition pascal()
{
    LanguageDefinition d;
    d.caseSensitive = false;
    d.keywords = text(kPascalKeywords);
    d.operators = text(kPascalOperators);
    d.singleLineComments = QStringLiteral("//\n");
    // multiLineCommentOpen holds one text, so only the brace form of block comment is defined.
    d.multiLineCommentOpen = QStringLiteral("{");
    d.multiLineCommentClose = QStringLiteral("}");
    d.scopeOpeners = text(kPascalScopeOpeners);
    d.scopeClosers = text(kPascalScopeClosers);
    d.stringDelimiters = QStringLiteral("'\n");
    d.terminatorChar = QStringLiteral(";");
    return d;
}

} // namespace

// LanguageTable::reset defines these in vector order, so a fresh table's names() lists Basic,
// C/C++, CSS, HTML, Java, Pascal.
std::vector<std::pair<QString, LanguageDefinition>> predefinedLanguages()
{
    // Each call builds every definition anew; nothing is cached between calls.
    return {
        {QString::fromLatin1(LanguageName::Basic), basic()},
        {QString::fromLatin1(LanguageName::Cpp), cpp()},
        {QString::fromLatin1(LanguageName::Css), css()},
        {QString::fromLatin1(LanguageName::Html), html()},
        {QString::fromLatin1(LanguageName::Java), java()},
        {QString::fromLatin1(LanguageName::Pascal), pascal()},
    };
}

} // namespace Tagomat
