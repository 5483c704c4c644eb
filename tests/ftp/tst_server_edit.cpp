// The change list of a server folder, the conflict check before a save and the names of
// documents opened from a server.

#include "core/ftp/server_edit.h"

#include <QTest>

using namespace Tagomat;

// Checks the pure helpers of ServerEdit with data-driven QTest cases: the text of one change-list
// line and a document caption, how updateChangeList adds or replaces the line of a page, the byte
// form of a list and its way back, whether a newer server stamp counts as a change, and which file
// names count as leftovers of an upload. Each _data slot builds rows, and QTest runs the slot of
// the same name once per row, fetching its columns and comparing one call. The two metatype
// declarations are what let std::optional<QString> and RemoteStamp be used as columns.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(Tagomat::RemoteStamp)

namespace {
// Fixed times let the expected lines be spelled out in full; Now is the time every update below
// writes, and Earlier is the one already in the lists.
const QDateTime Earlier(QDate(2026, 3, 4), QTime(9, 5, 7));
const QDateTime Now(QDate(2026, 12, 13), QTime(18, 30, 0));
} // namespace

class TestServerEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entryShape()
    {
        // An entry is the name, two spaces, the marker word and the time as dd.MM.yyyy hh:mm:ss,
        // closed by '*'; Now gives 13.12.2026 18:30:00.
        QCOMPARE(ServerEdit::changeListEntry(QStringLiteral("index.htm"), Now),
                 QStringLiteral("index.htm  upraven: 13.12.2026 18:30:00*"));
        // The caption carries the number it is given, here 2.
        QCOMPARE(ServerEdit::documentCaption(2), QStringLiteral("FTP_2_tmp.htm"));
    }

    void update_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<QString>>("expected");
        // old and fresh are the tail an entry has after its name, written at Earlier and at Now.
        const QString old = QStringLiteral("  upraven: 04.03.2026 09:05:07*");
        const QString fresh = QStringLiteral("  upraven: 13.12.2026 18:30:00*");
        // A folder without a list: an empty first line and the one entry.
        QTest::newRow("new list") << QString() << "a.htm" << std::optional("\r\na.htm" + fresh);
        // A name with no line in the list is appended at the end after a CRLF, and the earlier
        // entries keep their old times.
        QTest::newRow("appended") << "\r\nb.htm" + old << "a.htm"
                                  << std::optional("\r\nb.htm" + old + "\r\na.htm" + fresh);
        // The same document saved again: its own line, with the new time.
        QTest::newRow("replaced in place")
            << "\r\na.htm" + old + "\r\nb.htm" + old << "a.htm"
            << std::optional("\r\na.htm" + fresh + "\r\nb.htm" + old);
        // The match must also be found when the entry is the last in the text, with nothing after
        // its '*'.
        QTest::newRow("last entry replaced")
            << "\r\nb.htm" + old + "\r\na.htm" + old << "a.htm"
            << std::optional("\r\nb.htm" + old + "\r\na.htm" + fresh);
        // a.htm inside the longer name data.htm is not its entry.
        QTest::newRow("longer name not matched")
            << "\r\ndata.htm" + old << "a.htm"
            << std::optional("\r\ndata.htm" + old + "\r\na.htm" + fresh);
        // Matching a.htm must pass over the data.htm entry and still reach its own line after it.
        QTest::newRow("own entry after a longer name")
            << "\r\ndata.htm" + old + "\r\na.htm" + old << "a.htm"
            << std::optional("\r\ndata.htm" + old + "\r\na.htm" + fresh);
        // Names differing in case are different files on the server.
        QTest::newRow("case") << "\r\nA.htm" + old << "a.htm"
                              << std::optional("\r\nA.htm" + old + "\r\na.htm" + fresh);
        // Empty lines grown between entries are kept.
        QTest::newRow("empty lines kept")
            << "\r\n\r\nb.htm" + old + "\r\n\r\na.htm" + old << "a.htm"
            << std::optional("\r\n\r\nb.htm" + old + "\r\n\r\na.htm" + fresh);
        // The entry of this name has no closing "*": the list is left alone.
        QTest::newRow("unterminated own entry")
            << "\r\nb.htm" + old + "\r\na.htm  upraven: 04.03.2026"
            << "a.htm" << std::optional<QString>();
    }

    void update()
    {
        QFETCH(QString, list);
        QFETCH(QString, name);
        QFETCH(std::optional<QString>, expected);
        // An empty optional means the update was refused, so the caller has no new list to send.
        QCOMPARE(ServerEdit::updateChangeList(list, name, Now), expected);
    }

    void storedForm()
    {
        // A Czech letter makes the round trip test the byte encoding and not only ASCII.
        const QString list = QStringLiteral("\r\nčeská.htm  upraven: 13.12.2026 18:30:00*");
        const QByteArray bytes = ServerEdit::changeListBytes(list);
        // The stored form ends with CRLF after the last '*', and each character takes one byte, so
        // the size is the text length plus 2.
        QVERIFY(bytes.endsWith("*\r\n"));
        QCOMPARE(bytes.size(), list.size() + 2); // one byte a character
        // Reading the bytes back drops that closing CRLF and gives the same text.
        QCOMPARE(ServerEdit::changeListText(bytes), list);
    }

    void conflict_data()
    {
        QTest::addColumn<RemoteStamp>("opened");
        QTest::addColumn<RemoteStamp>("now");
        QTest::addColumn<bool>("changed");
        // A stamp holds existence, size and a time; the empty stamp RemoteStamp{} stands for a
        // file that is not there.
        const RemoteStamp seen{true, 120, Earlier};
        QTest::newRow("same") << seen << seen << false;
        QTest::newRow("size") << seen << RemoteStamp{true, 121, Earlier} << true;
        QTest::newRow("time") << seen << RemoteStamp{true, 120, Now} << true;
        // A file gone from the server does not count as changed, but one that appeared after
        // opening does.
        QTest::newRow("gone") << seen << RemoteStamp{} << false;
        QTest::newRow("made since") << RemoteStamp{} << seen << true;
        // A current time that is unknown is not taken as a difference when the size matches.
        QTest::newRow("time unknown now") << seen << RemoteStamp{true, 120, {}} << false;
        // Size -1 means unknown; then the time alone decides.
        QTest::newRow("size unknown, time differs")
            << RemoteStamp{true, -1, Earlier} << RemoteStamp{true, -1, Now} << true;
    }

    void conflict()
    {
        QFETCH(RemoteStamp, opened);
        QFETCH(RemoteStamp, now);
        QFETCH(bool, changed);
        QCOMPARE(ServerEdit::changedOnServer(opened, now), changed);
    }

    // Only the names an upload is first written under count as its leftovers.
    void uploadLeftover_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("leftover");
        // The name uploadName builds from a page name and a token must be taken as a leftover,
        // even with a blank in the page name.
        QTest::newRow("made") << ServerEdit::uploadName(QStringLiteral("a b.htm"),
                                                        QStringLiteral("4711-0badcafe"))
                              << true;
        // Any name may stand before the suffix, so the change list's own temporary name matches
        // too.
        QTest::newRow("change list") << ".sezn_hs.dat.tagomat-12-00ff00ff.tmp" << true;
        QTest::newRow("the page") << "index.htm" << false;
        QTest::newRow("no dot") << "index.htm.tagomat-12-00ff00ff.tmp" << false;
        QTest::newRow("no page name") << ".tagomat-12-00ff00ff.tmp" << false;
        QTest::newRow("more after") << ".index.htm.tagomat-12-00ff00ff.tmp.bak" << false;
        // A trailing newline must not pass as the end of the name.
        QTest::newRow("line break after") << ".index.htm.tagomat-12-00ff00ff.tmp\n" << false;
        QTest::newRow("upper case") << ".index.htm.tagomat-12-00FF00FF.tmp" << false;
        // The rows below each break the pattern in one place: a token one hex digit short, an
        // empty first number, or letters that are not lower-case hex.
        QTest::newRow("short token") << ".index.htm.tagomat-12-00ff00f.tmp" << false;
        QTest::newRow("no pid") << ".index.htm.tagomat--00ff00ff.tmp" << false;
        QTest::newRow("local download") << ".index.htm.tagomat-12-aB3xYz.tmp" << false;
    }

    void uploadLeftover()
    {
        QFETCH(QString, name);
        QFETCH(bool, leftover);
        QCOMPARE(ServerEdit::isUploadLeftover(name), leftover);
    }
};

// No QApplication is created, since the helpers under test only compute strings and values.
QTEST_APPLESS_MAIN(TestServerEdit)
#include "tst_server_edit.moc"
