/*
 * Tests PipelinedSink, which passes byte pieces on to a TextSink target and keeps at most a bound
 * of bytes waiting. SlowTarget sleeps on every piece, so pieces pile up in the pipeline, and it
 * can refuse one piece to show how a failure reaches the caller. The tests check that the target
 * gets every byte in order, that a piece larger than the bound is still taken, and that a refusal
 * makes finish fail. They also check that destroying the pipeline early drops what was waiting.
 */
#include "core/documents/pipelined_sink.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <QTest>

using namespace Tagomat;

namespace {

// A target that takes its time, records what it got and may refuse the n-th piece.
class SlowTarget : public TextSink
{
public:
    explicit SlowTarget(int refuseAt = -1) : m_refuseAt(refuseAt) {}
    bool append(const char* utf8, qsizetype size) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // With refuseAt 3, pieces 0 to 2 are taken and the fourth is refused, so pieces stays at
        // 3. The default of -1 never matches.
        if (pieces.load() == m_refuseAt)
            return false;
        text.append(utf8, size);
        taken += size;
        ++pieces;
        return true;
    }
    QByteArray text;
    // The test reads these counters while the pipeline is feeding the target, so they are atomic.
    std::atomic<qint64> taken = 0;
    std::atomic<int> pieces = 0;

private:
    const int m_refuseAt;
};

QByteArray pieceNumber(int i)
{
    // Each piece is 100 bytes of one letter, and the letter changes from piece to piece, so any
    // reordering shows up in the compare.
    return QByteArray(100, char('a' + i % 26));
}

} // namespace

class TestPipelinedSink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPieceArrivesInOrderAndLittleWaits()
    {
        SlowTarget target;
        QByteArray sent;
        qint64 mostWaiting = 0;
        {
            PipelinedSink pipeline(target, 250);
            for (int i = 0; i < 40; ++i) {
                const QByteArray piece = pieceNumber(i);
                QVERIFY(pipeline.append(piece.constData(), piece.size()));
                sent += piece;
                // Bytes already accepted by append but not yet taken by the target.
                mostWaiting = std::max(mostWaiting, sent.size() - target.taken.load());
            }
            QVERIFY(pipeline.finish());
            QCOMPARE(target.text, sent);
        }
        // At most the bound waits, besides the piece the target is taking.
        QVERIFY2(mostWaiting <= 250 + 100, qPrintable(QString::number(mostWaiting)));
    }

    void aPieceLargerThanTheBoundStillGoes()
    {
        SlowTarget target;
        PipelinedSink pipeline(target, 10);
        const QByteArray large(1000, 'x');
        QVERIFY(pipeline.append(large.constData(), large.size()));
        QVERIFY(pipeline.append(large.constData(), large.size()));
        QVERIFY(pipeline.finish());
        QCOMPARE(target.text, large + large);
    }

    void aRefusedPieceFailsTheReading()
    {
        SlowTarget target(3);
        PipelinedSink pipeline(target, 150);
        bool refused = false;
        // The loop stops at the first append that fails. finish must still report the refusal.
        for (int i = 0; i < 40 && !refused; ++i)
            refused = !pipeline.append(pieceNumber(i).constData(), 100);
        QVERIFY(!pipeline.finish());
        QCOMPARE(target.pieces.load(), 3);
    }

    void droppingThePipelineStopsTheTarget()
    {
        SlowTarget target;
        {
            // A bound of 100000 bytes holds all 200 pieces (20000 bytes), so no append waits and
            // most pieces are still queued when the scope ends.
            PipelinedSink pipeline(target, 100000);
            for (int i = 0; i < 200; ++i)
                QVERIFY(pipeline.append(pieceNumber(i).constData(), 100));
        }
        // What still waited was dropped: the target took far from all, and takes no more.
        const int taken = target.pieces.load();
        QVERIFY2(taken < 200, qPrintable(QString::number(taken)));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        QCOMPARE(target.pieces.load(), taken);
    }
};

QTEST_GUILESS_MAIN(TestPipelinedSink)
#include "tst_pipelined_sink.moc"
