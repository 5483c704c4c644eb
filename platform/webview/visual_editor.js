// The visual editing control's own script. It runs in a script world of its own
// beside the page (the page's scripts do not run while it is edited), switches the
// page to editing, runs the numbered commands and reports the command status and
// the clicks through the web channel object "bridge".
//
// The program prepends "var tagomatConfig = {...};" with the options.
(function() {
'use strict';

var config = (typeof tagomatConfig !== 'undefined') ? tagomatConfig : {};
var bridge = null;

function doctypeText(dt)
{
    var s = '<!DOCTYPE ' + dt.name;
    if (dt.publicId)
        s += ' PUBLIC "' + dt.publicId + '"';
    if (dt.systemId)
        s += (dt.publicId ? '' : ' SYSTEM') + ' "' + dt.systemId + '"';
    return s + '>';
}

// The layer of line-break marks (details shown), which stands after the body.
var marks = null;

// The whole document as HTML text, doctype and top-level comments included; the
// marks are not part of it.
function serialise(doc)
{
    if (doc === document && marks && marks.parentNode) {
        var parent = marks.parentNode;
        var next = marks.nextSibling;
        marks.remove();
        try {
            return serialise(doc);
        } finally {
            parent.insertBefore(marks, next);
        }
    }
    var out = '';
    for (var n = doc.firstChild; n; n = n.nextSibling) {
        if (n.nodeType === Node.DOCUMENT_TYPE_NODE)
            out += doctypeText(n);
        else if (n.nodeType === Node.COMMENT_NODE)
            out += '<!--' + n.data + '-->';
        else if (n.nodeType === Node.ELEMENT_NODE)
            out += n.outerHTML;
    }
    return out;
}

// Commands the browser's own editing runs, by number.
var editing = {
    5000 : 'bold',
    5023 : 'italic',
    5048 : 'underline',
    5018 : 'indent',
    5031 : 'outdent',
    5024 : 'justifyCenter',
    5025 : 'justifyLeft',
    5026 : 'justifyRight',
    5030 : 'insertOrderedList',
    5051 : 'insertUnorderedList',
    5016 : 'createLink',
    5017 : 'insertImage',
    5050 : 'unlink',
    5042 : 'backColor',
    5044 : 'fontName',
    5045 : 'fontSize',
    5046 : 'foreColor',
    5049 : 'undo',
    5033 : 'redo'
};
var tableCommands = [ 5006, 5007, 5020, 5021, 5029, 5047 ];

function elementOf(node)
{
    return node && (node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement);
}

function cellOf(node)
{
    var el = elementOf(node);
    return el ? el.closest('td, th') : null;
}

function currentCell()
{
    var sel = document.getSelection();
    return sel && sel.rangeCount > 0 ? cellOf(sel.anchorNode) : null;
}

// The link round the selection or the caret, if any.
function currentLink()
{
    var sel = document.getSelection();
    if (!sel || sel.rangeCount === 0)
        return null;
    var range = sel.getRangeAt(0);
    var el = elementOf(range.commonAncestorContainer);
    var link = el ? el.closest('a[href]') : null;
    if (!link && !range.collapsed) {
        // A selection that holds exactly one link's text.
        var start = elementOf(range.startContainer);
        link = start ? start.closest('a[href]') : null;
        if (link && !link.contains(range.endContainer))
            link = null;
    }
    return link;
}

// Removes the link round a caret, which the browser's command leaves alone: the
// link is selected for the command, then the caret goes back where it was.
function removeLinkAtCaret(link)
{
    var sel = document.getSelection();
    var caret = sel.getRangeAt(0).cloneRange();
    var range = document.createRange();
    range.selectNodeContents(link);
    sel.removeAllRanges();
    sel.addRange(range);
    document.execCommand('unlink', false, null);
    if (caret.startContainer.isConnected) {
        sel.removeAllRanges();
        sel.addRange(caret);
    }
}

// The picture the selection holds alone, if any.
function selectedImage()
{
    var sel = document.getSelection();
    if (!sel || sel.rangeCount === 0)
        return null;
    var range = sel.getRangeAt(0);
    if (range.startContainer !== range.endContainer ||
        range.endOffset - range.startOffset !== 1 ||
        range.startContainer.nodeType !== Node.ELEMENT_NODE)
        return null;
    var node = range.startContainer.childNodes[range.startOffset];
    return node && node.tagName === 'IMG' ? node : null;
}

var imageAttributes = [ 'width', 'height', 'alt' ];

// The element a link or picture command would change, as its attributes.
function current(number)
{
    if (number === 5016) {
        var link = currentLink();
        return link ? {href : link.getAttribute('href')} : null;
    }
    if (number === 5017) {
        var img = selectedImage();
        if (!img)
            return null;
        var values = {src : img.getAttribute('src') || ''};
        imageAttributes.forEach(function(name) { values[name] = img.getAttribute(name) || ''; });
        return values;
    }
    return null;
}

// A link command on an existing link changes its address.
function editLink(address)
{
    var link = currentLink();
    if (!link)
        return false;
    link.setAttribute('href', address);
    return true;
}

// A picture command changes the selected picture, or inserts a new one. The
// argument is an address or the attributes {src, width, height, alt}; an empty
// size or text removes the attribute.
function editImage(argument)
{
    var values = typeof argument === 'string' ? {src : argument} : (argument || {});
    if (!values.src)
        return;
    var img = selectedImage();
    var fresh = !img;
    if (fresh)
        img = document.createElement('img');
    img.setAttribute('src', values.src);
    imageAttributes.forEach(function(name) {
        if (!(name in values))
            return;
        if (values[name])
            img.setAttribute(name, values[name]);
        else
            img.removeAttribute(name);
    });
    if (fresh)
        document.execCommand('insertHTML', false, img.outerHTML);
}

function queryStatus(name)
{
    try {
        if (!document.queryCommandSupported(name))
            return 0;
        if (!document.queryCommandEnabled(name))
            return 1;
        return document.queryCommandState(name) ? 7 : 3;
    } catch (e) {
        return 0;
    }
}

function status()
{
    var s = {};
    var editable = document.designMode === 'on';
    for (var number in editing)
        s[number] = editable ? queryStatus(editing[number]) : 1;
    if (editable && s[5050] < 3 && currentLink())
        s[5050] = 3;
    var sel = document.getSelection();
    var selected = !!(sel && sel.rangeCount > 0 && !sel.isCollapsed);
    s[5002] = selected ? 3 : 1;
    s[5003] = selected && editable ? 3 : 1;
    s[5032] = editable ? 3 : 1;
    s[5035] = 3;
    s[5008] = 3;
    s[5022] = editable ? 3 : 1;
    var inTable = editable && currentCell() !== null ? 3 : 1;
    tableCommands.forEach(function(c) { s[c] = inTable; });
    return s;
}

function report()
{
    if (bridge)
        bridge.status(status());
}

// Cells of the row from the selection's start cell to its end cell.
function selectedCells()
{
    var sel = document.getSelection();
    if (!sel || sel.rangeCount === 0)
        return [];
    var range = sel.getRangeAt(0);
    var start = cellOf(range.startContainer);
    var end = cellOf(range.endContainer);
    if (!start)
        return [];
    if (!end || end.parentElement !== start.parentElement)
        return [ start ];
    var cells = [];
    var on = false;
    for (var c = start.parentElement.firstElementChild; c; c = c.nextElementSibling) {
        if (c === start)
            on = true;
        if (on && (c.tagName === 'TD' || c.tagName === 'TH'))
            cells.push(c);
        if (c === end)
            break;
    }
    return cells;
}

function newCell(like)
{
    var cell = document.createElement(like ? like.tagName.toLowerCase() : 'td');
    cell.innerHTML = '&nbsp;';
    return cell;
}

function rowLength(row)
{
    var n = 0;
    for (var i = 0; i < row.cells.length; i++)
        n += row.cells[i].colSpan;
    return n;
}

function removeIfEmpty(table)
{
    for (var i = 0; i < table.rows.length; i++)
        if (table.rows[i].cells.length > 0)
            return;
    table.remove();
}

// Table commands: rows and columns go in before the current ones.
var tables = {
    5021 : function(cell) {
        var row = cell.parentElement;
        var added = row.parentElement.insertBefore(document.createElement('tr'), row);
        for (var i = rowLength(row); i > 0; i--)
            added.appendChild(newCell(cell));
    },
    5020 : function(cell) {
        var index = cell.cellIndex;
        var table = cell.closest('table');
        for (var i = 0; i < table.rows.length; i++) {
            var row = table.rows[i];
            var before = row.cells[index] || null;
            row.insertBefore(newCell(before || cell), before);
        }
    },
    5007 : function(cell) {
        var table = cell.closest('table');
        cell.parentElement.remove();
        removeIfEmpty(table);
    },
    5006 : function(cell) {
        var index = cell.cellIndex;
        var table = cell.closest('table');
        for (var i = 0; i < table.rows.length; i++) {
            var c = table.rows[i].cells[index];
            if (c)
                c.remove();
        }
        removeIfEmpty(table);
    },
    5029 : function() {
        var cells = selectedCells();
        if (cells.length === 1 && cells[0].nextElementSibling)
            cells.push(cells[0].nextElementSibling);
        if (cells.length < 2)
            return;
        var first = cells[0];
        var span = first.colSpan;
        for (var i = 1; i < cells.length; i++) {
            var c = cells[i];
            if (c.textContent.trim() !== '' || c.querySelector('img, table, input')) {
                while (c.firstChild)
                    first.appendChild(c.firstChild);
            }
            span += c.colSpan;
            c.remove();
        }
        first.colSpan = span;
    },
    5047 : function(cell) {
        if (cell.colSpan < 2)
            return;
        cell.colSpan = cell.colSpan - 1;
        cell.parentElement.insertBefore(newCell(cell), cell.nextSibling);
    }
};

// Text as it is to be read on the page, never as markup.
function escapedText(text)
{
    return String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

function insertTable(p)
{
    var html = '<table' + (p.tableAttributes ? ' ' + p.tableAttributes : '') + '>';
    if (p.caption)
        html += '<caption>' + escapedText(p.caption) + '</caption>';
    for (var r = 0; r < Math.max(1, p.rows); r++) {
        html += '<tr>';
        for (var c = 0; c < Math.max(1, p.columns); c++)
            html += '<td' + (p.cellAttributes ? ' ' + p.cellAttributes : '') + '>&nbsp;</td>';
        html += '</tr>';
    }
    html += '</table>';
    document.execCommand('insertHTML', false, html);
}

// Elements that cannot hold a list: a list made inside one (the browser's list
// commands put it into the paragraph it is made from) takes its place instead.
var listHolders = 'p, h1, h2, h3, h4, h5, h6, pre, address';

function hasContent(fragment)
{
    return fragment.textContent.trim() !== '' ||
           !!(fragment.querySelector && fragment.querySelector('img, input, br, hr, table'));
}

// Splits the holder round the list: what stood before and after the list stays in
// copies of the holder, the list stands between them, the holder goes.
function liftList(list, holder)
{
    var sel = document.getSelection();
    var saved = sel && sel.rangeCount > 0 ? sel.getRangeAt(0).cloneRange() : null;
    var range = document.createRange();
    range.setStart(holder, 0);
    range.setEndBefore(list);
    var head = range.extractContents();
    range.setStartAfter(list);
    range.setEnd(holder, holder.childNodes.length);
    var tail = range.extractContents();
    var parent = holder.parentNode;
    if (hasContent(head)) {
        var before = holder.cloneNode(false);
        before.appendChild(head);
        parent.insertBefore(before, holder);
    }
    parent.insertBefore(list, holder);
    if (hasContent(tail)) {
        var after = holder.cloneNode(false);
        after.removeAttribute('id');
        after.appendChild(tail);
        parent.insertBefore(after, holder.nextSibling);
    }
    holder.remove();
    if (saved && list.contains(saved.startContainer)) {
        sel.removeAllRanges();
        sel.addRange(saved);
    }
}

// Lifts the lists the command made: those at the selection. Lists elsewhere in
// the page stay as the source has them.
function liftLists()
{
    var sel = document.getSelection();
    if (!sel || sel.rangeCount === 0)
        return;
    var range = sel.getRangeAt(0);
    var lists = Array.prototype.filter.call(document.querySelectorAll('ul, ol'),
                                            function(list) { return range.intersectsNode(list); });
    for (var i = 0; i < lists.length; i++) {
        var list = lists[i];
        var holder = list.parentElement ? list.parentElement.closest(listHolders) : null;
        if (holder && list.isConnected)
            liftList(list, holder);
    }
}

function exec(number, argument)
{
    if (document.designMode !== 'on')
        return false;
    if (number === 5022)
        insertTable(argument || {});
    else if (tables[number]) {
        var cell = currentCell();
        if (number !== 5029 && !cell)
            return false;
        tables[number](cell);
    } else if (number === 5016 && editLink(argument)) {
        // The link round the selection got its new address.
    } else if (number === 5017) {
        editImage(argument);
    } else if (number === 5050 && document.getSelection().isCollapsed && currentLink()) {
        removeLinkAtCaret(currentLink());
    } else if (editing[number]) {
        document.execCommand(editing[number], false,
                             argument === undefined || argument === null ? null : argument);
        if (number === 5030 || number === 5051)
            liftLists();
    } else {
        return false;
    }
    drawMarks();
    report();
    return true;
}

var sheet = null;

// Line breaks cannot carry a mark of their own (the browser draws nothing of a
// line break's generated content): their marks are drawn in a layer beside the
// body, at each break's place, and drawn again whenever the page changes. They
// are drawn at once: the page's timers do not run while it is edited.
function drawMarks()
{
    if (config.showDetails === false || !document.body) {
        if (marks)
            marks.remove();
        return;
    }
    if (!marks) {
        marks = document.createElement('tagomat-marks');
        marks.setAttribute('contenteditable', 'false');
        marks.setAttribute('aria-hidden', 'true');
        marks.style.cssText = 'all: initial; position: absolute; left: 0; top: 0; width: 0; ' +
                              'height: 0; overflow: visible; pointer-events: none; ' +
                              'user-select: none;';
    }
    if (marks.parentNode !== document.documentElement)
        document.documentElement.appendChild(marks);
    marks.textContent = '';
    var breaks = document.body.getElementsByTagName('br');
    for (var i = 0; i < breaks.length; i++) {
        var r = breaks[i].getBoundingClientRect();
        if (r.height === 0)
            continue; // not shown
        var mark = document.createElement('tagomat-mark');
        mark.textContent = '\u21b5';
        mark.style.cssText = 'all: initial; position: absolute; white-space: pre; ' +
                             'color: #a0a0a0; font: 12px sans-serif; left: ' +
                             (r.right + window.scrollX) + 'px; top: ' + (r.top + window.scrollY) +
                             'px; line-height: ' + r.height + 'px;';
        marks.appendChild(mark);
    }
}

// Borders and details are style rules and marks the page does not hold: they
// never reach the saved document.
function applyOptions(options)
{
    config = options;
    var rules = '';
    if (options.showBorders !== false) {
        rules += 'table, td, th { outline: 1px dashed #a0a0a0; outline-offset: -1px; }\n' +
                 'div, form, span[style], iframe { outline: 1px dotted #b4b4b4; }\n';
    }
    if (options.showDetails !== false) {
        rules += 'p::after, h1::after, h2::after, h3::after, h4::after, h5::after, ' +
                 'h6::after, li::after, blockquote::after, pre::after, address::after, ' +
                 'div::after { content: "\\00b6"; color: #a0a0a0; font-weight: normal; ' +
                 'font-style: normal; text-decoration: none; }\n' +
                 // A script of the body shows as a mark, its code hidden.
                 'body script { display: inline; font-size: 0; }\n' +
                 'body script::before { content: "\\00a7"; font: 12px sans-serif; ' +
                 'color: #a0a0a0; }\n';
    }
    try {
        if (!sheet)
            sheet = new CSSStyleSheet();
        sheet.replaceSync(rules);
        if (document.adoptedStyleSheets.indexOf(sheet) < 0)
            document.adoptedStyleSheets = document.adoptedStyleSheets.concat([ sheet ]);
    } catch (e) {
        // Without constructed style sheets the page is shown without the marks.
    }
    drawMarks();
}

// Absolute drop mode: what is dragged within the page (a picture, or the selected
// part of the page) and what is dropped from outside as text is placed where the
// mouse releases it, positioned absolutely. Without it the browser's own drag and
// drop moves it within the text flow.
var dragged = null;

function onDragStart(e)
{
    dragged = null;
    if (config.absoluteDropMode === false)
        return;
    var target = e.target;
    var sel = document.getSelection();
    if (target && target.nodeType === Node.ELEMENT_NODE && target.tagName === 'IMG')
        dragged = target;
    else if (sel && sel.rangeCount > 0 && !sel.isCollapsed)
        dragged = sel.getRangeAt(0).cloneRange();
}

function onDrop(e)
{
    var source = dragged;
    dragged = null;
    if (config.absoluteDropMode === false)
        return;
    var element = null;
    if (source instanceof Range) {
        element = document.createElement('div');
        element.appendChild(source.extractContents());
    } else if (source) {
        element = source;
    } else if (e.dataTransfer) {
        var html = e.dataTransfer.getData('text/html');
        var text = e.dataTransfer.getData('text/plain');
        if (!html && !text)
            return;
        element = document.createElement('div');
        if (html)
            element.innerHTML = html;
        else
            element.textContent = text;
    }
    if (!element)
        return;
    e.preventDefault();
    element.style.position = 'absolute';
    element.style.left = e.pageX + 'px';
    element.style.top = e.pageY + 'px';
    (document.body || document.documentElement).appendChild(element);
    report();
}

window.tagomat = {
    serialise : serialise,
    status : status,
    exec : exec,
    applyOptions : applyOptions,
    current : current,
    initial : serialise(document)
};

if (config.editing) {
    document.designMode = 'on';
    applyOptions(config);
    document.addEventListener('dragstart', onDragStart, true);
    document.addEventListener('drop', onDrop, true);
    document.addEventListener('selectionchange', report);
    // The marks follow the layout: pictures that load, a window of another size.
    document.addEventListener('load', drawMarks, true);
    window.addEventListener('resize', drawMarks);
    document.addEventListener('input', report);
    document.addEventListener('input', drawMarks);
    document.addEventListener('click', function(e) {
        // A click on a picture selects it, so that the picture command edits it.
        if (e.button === 0 && e.target.tagName === 'IMG') {
            var range = document.createRange();
            range.selectNode(e.target);
            document.getSelection().removeAllRanges();
            document.getSelection().addRange(range);
        }
        if (e.button === 0 && bridge)
            bridge.clicked(status());
    }, true);
}

if (typeof QWebChannel !== 'undefined' && typeof qt !== 'undefined') {
    new QWebChannel(qt.webChannelTransport, function(channel) {
        bridge = channel.objects.bridge;
        report();
    });
}
})();
