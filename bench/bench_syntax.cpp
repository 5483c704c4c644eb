// Throughput of the syntax tokenizer on a generated 20 MB page of HTML, JavaScript and
// PHP (in processor time, the best of five runs), and the cost of colouring again after
// one typed character in the editor.
//
//   bench_syntax [megabytes]        (QT_QPA_PLATFORM=offscreen when there is no display)

#include "core/syntax/editor_settings.h"
#include "core/syntax/language_setup.h"
#include "core/syntax/language_table.h"
#include "core/syntax/syntax_tokenizer.h"
#include "platform/qscintilla.h"
#include "platform/source_editor.h"
#include "platform/syntax_lexer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>

using namespace Tagomat;
using Sci = QsciScintillaBase;

namespace {

const char kBlock[] = R"(<!-- oddíl %1 -->
<table border="0" cellpadding="2" width="100%"><tr>
<td class="menu"><a href="stranka%1.htm" title="Stránka č. %1">Příliš žluťoučký kůň&nbsp;%1</a></td>
<td align="right"><img src="obr/foto%1.jpg" width="120" height="80" alt="foto"></td>
</tr></table>
<script language="JavaScript">
// přepínání obrázků %1
function prepni%1(obr, stav) {
  var i = 0, s = "obr/foto%1" + (stav ? "_on" : "") + '.jpg';
  if (document.images && obr != null) { document.images[obr].src = s; }
  for (i = 0; i < 10; i++) { window.status = 'Krok ' + i; }
  /* konec */ return true;
}
</script>
<?php
  $pocet = count($polozky); // %1
  foreach ($polozky as $klic => $hodnota) {
    echo "<li>" . htmlspecialchars($hodnota) . "</li>\n";
  }
  if (strlen($PHP_SELF) > 0 && isset($_GET['id'])) { $id = intval($_GET['id']) + 0x1F; }
?>
<p>Text odstavce %1 s <b>tučným</b> a <i>šikmým</i> písmem &amp; odkazem.</p>
)";

QString generatedPage(qsizetype megabytes)
{
    const QString block = QString::fromUtf8(kBlock);
    QString page;
    const qsizetype target = megabytes * 1024 * 1024;
    page.reserve(target + block.size() * 2);
    qsizetype bytes = 0;
    for (int i = 0; bytes < target; ++i) {
        const QString piece = block.arg(i);
        page += piece;
        bytes += piece.toUtf8().size();
    }
    return page;
}

double megabytesPerSecond(qsizetype bytes, qint64 nanoseconds)
{
    return (double(bytes) / (1024.0 * 1024.0)) / (double(nanoseconds) / 1e9);
}

// The processor time of this thread: on a machine shared with other work the wall clock
// also counts the time the thread waited for a processor.
qint64 threadCpuNanoseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The best of a few runs of f, in nanoseconds of processor time.
template <typename F> qint64 best(int runs, F f)
{
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int i = 0; i < runs; ++i) {
        const qint64 start = threadCpuNanoseconds();
        f();
        fastest = std::min(fastest, threadCpuNanoseconds() - start);
    }
    return fastest;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const qsizetype megabytes = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    LanguageSetup setup;
    setup.defineLanguages();

    const QString page = generatedPage(megabytes);
    const QByteArray utf8 = page.toUtf8();
    const qsizetype bytes = utf8.size();
    std::printf("page: %.1f MB (UTF-8), %lld lines\n", double(bytes) / (1024 * 1024),
                static_cast<long long>(page.count(QLatin1Char('\n'))));

    // Baseline: one pass that only looks at every character, as a lower bound of any
    // colouring.
    qsizetype sink = 0;
    const qint64 baseline = best(5, [&] {
        qsizetype marks = 0;
        for (QChar c : page)
            marks += (c == QLatin1Char('<')) + (c == QLatin1Char('\n'));
        sink += marks;
    });
    std::printf("baseline scan:         %8.1f MB/s\n", megabytesPerSecond(bytes, baseline));

    std::vector<StyleRun> runs;
    runs.reserve(64);
    // "HTML+blocks" is the page as the editor colours it: its styles, scripts and server
    // blocks each in its own language.
    for (const char* name : {"HTML", "HTML+blocks", "PHP", "JavaScript", "ASP"}) {
        const bool blocks = std::strcmp(name, "HTML+blocks") == 0;
        SyntaxTokenizer tokenizer(LanguageTable::instance().compiled(
                                      blocks ? QStringLiteral("HTML") : QString::fromLatin1(name)),
                                  blocks ? LanguageTable::instance().embeddedLanguages()
                                         : EmbeddedLanguages{});
        const qint64 ns = best(5, [&] {
            // Line by line, as the editor colours, reusing one run buffer.
            int state = 0;
            qsizetype pos = 0;
            const QStringView view(page);
            while (pos < view.size()) {
                qsizetype end = view.indexOf(QLatin1Char('\n'), pos);
                end = end < 0 ? view.size() : end + 1;
                runs.clear();
                state = tokenizer.colourLine(view.sliced(pos, end - pos), state, runs);
                sink += qsizetype(runs.size());
                pos = end;
            }
        });
        std::printf("tokenizer %-11s  %8.1f MB/s  (%.2f x baseline time)\n", name,
                    megabytesPerSecond(bytes, ns), double(ns) / double(baseline));
    }

    // The editor: styling the whole page once, then one typed character in the middle
    // and the styling Scintilla asks for to show one screen of 60 lines below it.
    QsciScintilla editor;
    editor.setUtf8(true);
    auto* lexer = new SyntaxLexer(&editor);
    editor.setLexer(lexer);
    lexer->applySettings(EditorSettings{});
    editor.setText(page);
    for (const char* name : {"HTML", "PHP"}) {
        lexer->setLanguage(QString::fromLatin1(name));
        QElapsedTimer timer;
        timer.start();
        editor.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
        const qint64 full = timer.nsecsElapsed();

        const long middleLine = editor.SendScintilla(Sci::SCI_GETLINECOUNT) / 2;
        const long at = editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, middleLine) + 5;
        qint64 insertion = std::numeric_limits<qint64>::max();
        qint64 recolour = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 20; ++run) {
            const char* edit = run % 2 ? nullptr : "x"; // type a character, then take it away
            timer.restart();
            if (edit)
                editor.SendScintilla(Sci::SCI_INSERTTEXT, static_cast<unsigned long>(at), edit);
            else
                editor.SendScintilla(Sci::SCI_DELETERANGE, static_cast<unsigned long>(at), 1L);
            insertion = std::min(insertion, timer.nsecsElapsed());
            const long screenEnd = editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, middleLine + 60);
            timer.restart();
            editor.SendScintilla(Sci::SCI_COLOURISE, editor.SendScintilla(Sci::SCI_GETENDSTYLED),
                                 screenEnd);
            recolour = std::min(recolour, timer.nsecsElapsed());
        }
        std::printf("editor %-11s  full styling %8.1f MB/s (%.0f ms)\n", name,
                    megabytesPerSecond(bytes, full), double(full) / 1e6);
        std::printf("editor %-11s  re-colouring after one typed character: %.1f us "
                    "(%.6f x full styling); the editor's own insertion: %.1f ms\n",
                    name, double(recolour) / 1e3, double(recolour) / double(full),
                    double(insertion) / 1e6);
    }

    // A key typed near the end of the page, in a bare QsciScintilla and in the source
    // editor of the program (which asks for no notification after a change, see
    // SourceEditor): the key, the change event and the styling of the screen.
    const auto typing = [&](QsciScintilla& sci, const std::function<void()>& settle) {
        const long line = sci.SendScintilla(Sci::SCI_GETLINECOUNT) - 30;
        sci.setCursorPosition(int(line), 3);
        qint64 fastest = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 10; ++run) {
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(&sci, run % 2 ? Qt::Key_Backspace : Qt::Key_X);
            settle();
            sci.SendScintilla(Sci::SCI_COLOURISE, sci.SendScintilla(Sci::SCI_GETENDSTYLED),
                              sci.SendScintilla(Sci::SCI_POSITIONFROMLINE, line + 30));
            fastest = std::min(fastest, timer.nsecsElapsed());
        }
        return fastest;
    };
    {
        QsciScintilla bare;
        bare.setUtf8(true);
        bare.setText(page);
        const qint64 ns = typing(bare, [] {});
        std::printf("bare QsciScintilla: a key typed near the end  %.2f ms\n", double(ns) / 1e6);
    }
    {
        SourceEditor source;
        source.setLanguage(QStringLiteral("HTML"));
        source.setText(page);
        int changes = 0;
        QObject::connect(&source, &SourceEditor::textChanged, [&] { ++changes; });
        const qint64 ns = typing(*source.scintilla(), [] { QCoreApplication::processEvents(); });
        std::printf("SourceEditor:       a key typed near the end  %.2f ms (%d change events)\n",
                    double(ns) / 1e6, changes);
    }
    return sink == 42 ? 1 : 0;
}
