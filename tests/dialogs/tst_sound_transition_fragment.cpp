/*
 * Checks the helpers behind the background sound and page transition dialogs. These cover the
 * BGSOUND tag, the sound kind read from a path, and the Page-Enter meta tag. They also cover the
 * two HTML pages shown while a transition is tried, and the script that animates that sample. Each
 * slot runs pure functions on the row's strings and compares the result or a part of it.
 */
#include "core/fragments/sound_transition_fragment.h"

#include <QTest>

using namespace Tagomat;

class TestSoundTransitionFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void soundTag_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("expected");
        // With no path chosen the tag still carries an empty src attribute.
        QTest::newRow("defaults") << ""
                                  << "1"
                                  << "<BGSOUND src=\"\" loop=\"1\">";
        // Blanks and accented letters in the path are written into src as they are, with no
        // escaping.
        QTest::newRow("path with blanks") << "zvuky/moje píseň.wav"
                                          << "9"
                                          << "<BGSOUND src=\"zvuky/moje píseň.wav\" loop=\"9\">";
    }
    void soundTag()
    {
        QFETCH(QString, path);
        QFETCH(QString, repeat);
        QFETCH(QString, expected);
        // The braced pair fills the sound fields in their declared order: path first, then repeat
        // count.
        const InsertFragment f = buildBackgroundSound({path, repeat});
        QCOMPARE(f.text, expected);
        QCOMPARE(f.caretBack, 0);
    }

    void kind_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::newRow("wav") << "/a/b.wav" << int(SoundKind::Wave);
        // Case is ignored: ".WAV" is a wave file.
        QTest::newRow("upper case") << "SONG.WAV" << int(SoundKind::Wave);
        // The match is not limited to the extension: ".wave" in a folder name makes even a text
        // file count as a wave.
        QTest::newRow("anywhere") << "/x.wave/a.txt" << int(SoundKind::Wave);
        QTest::newRow("mid") << "file:///a/b.MID" << int(SoundKind::Midi);
        // ".midi" is recognised as MIDI.
        QTest::newRow("midi name") << "a.midi" << int(SoundKind::Midi);
        // A name containing both gives Wave, so the wave check takes precedence.
        QTest::newRow("wav wins") << "a.mid.wav" << int(SoundKind::Wave);
        QTest::newRow("neither") << "a.mp3" << int(SoundKind::None);
        // An empty path is no kind, not an error.
        QTest::newRow("empty") << "" << int(SoundKind::None);
    }
    void kind()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QCOMPARE(int(soundKind(path)), kind);
    }

    void transitionTag_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("effect");
        QTest::addColumn<QString>("expected");
        QTest::newRow("defaults") << "2"
                                  << "1"
                                  << "<meta http-equiv=\"Page-Enter\" "
                                     "content=\"revealTrans(Duration=2.0,Transition=1)\">";
        QTest::newRow("12 for 3 s") << "3"
                                    << "12"
                                    << "<meta http-equiv=\"Page-Enter\" "
                                       "content=\"revealTrans(Duration=3.0,Transition=12)\">";
        // ".0" is appended to whatever duration is typed, so "1.5" becomes "1.5.0"; the row pins
        // that text.
        QTest::newRow("typed 1.5") << "1.5"
                                   << "23"
                                   << "<meta http-equiv=\"Page-Enter\" "
                                      "content=\"revealTrans(Duration=1.5.0,Transition=23)\">";
    }
    void transitionTag()
    {
        QFETCH(QString, duration);
        QFETCH(QString, effect);
        QFETCH(QString, expected);
        const InsertFragment f = buildTransitionTag(duration, effect);
        QCOMPARE(f.text, expected);
        QCOMPARE(f.caretBack, 0);
    }

    void samplePages()
    {
        // The working page is a white body with "Pracuji..." in it, shown while the sample is
        // prepared.
        QCOMPARE(transitionWorkingPage(),
                 "<html><head></head><BODY BGCOLOR=#ffffff>Pracuji...</html>");
        // The sample page puts the transition tag into its head and gives the body the colour
        // #8800ff, so the effect has something to reveal.
        QCOMPARE(transitionSamplePage("2", "1"),
                 "<html><head><meta http-equiv=\"Page-Enter\" "
                 "content=\"revealTrans(Duration=2.0,Transition=1)\"></head><BODY "
                 "BGCOLOR=#8800ff></html>");
    }

    // The sample's animation: the effect's own motion for its duration; a random effect
    // plays the one drawn; what is no number plays the fade for two seconds.
    void sampleScript_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("effect");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<QString>("motion");
        QTest::addColumn<QString>("milliseconds");
        QTest::newRow("box out") << "2"
                                 << "1" << 0 << "inset(50% 50% 50% 50%)"
                                 << "2000";
        QTest::newRow("circle out") << "3"
                                    << "3" << 0 << "circle(0% at 50% 50%)"
                                    << "3000";
        // A duration of 1.5 seconds gives 1500 ms, so the typed value is read as a decimal number
        // of seconds.
        QTest::newRow("wipe up") << "1.5"
                                 << "4" << 0 << "inset(100% 0% 0% 0%)"
                                 << "1500";
        QTest::newRow("box in") << "2"
                                << "0" << 0 << "polygon(evenodd"
                                << "2000";
        QTest::newRow("dissolve") << "2"
                                  << "12" << 0 << "\"opacity\":\"0\""
                                  << "2000";
        // Effect 23 plays the effect passed as drawn, here 7, whose motion is the inset shown.
        QTest::newRow("random draws wipe left") << "2"
                                                << "23" << 7 << "inset(0% 0% 0% 100%)"
                                                << "2000";
        // When neither duration nor effect is a number, the script falls back to the opacity fade
        // for 2000 ms.
        QTest::newRow("no numbers") << "x"
                                    << "y" << 0 << "\"opacity\":\"0\""
                                    << "2000";
    }
    void sampleScript()
    {
        QFETCH(QString, duration);
        QFETCH(QString, effect);
        QFETCH(int, drawn);
        QFETCH(QString, motion);
        QFETCH(QString, milliseconds);
        // The drawn number is passed in, so the test decides which effect a random choice plays.
        const QString script = transitionSampleScript(duration, effect, drawn);
        // Only a part of the script is checked; the whole script is printed when the check fails.
        QVERIFY2(script.contains(motion), qPrintable(script));
        // The duration is matched with its key and comma, so 2000 cannot pass as part of a longer
        // number.
        QVERIFY2(script.contains("{duration:" + milliseconds + ","), qPrintable(script));
    }
};

QTEST_GUILESS_MAIN(TestSoundTransitionFragment)
#include "tst_sound_transition_fragment.moc"
