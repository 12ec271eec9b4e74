// In-process benchmarks of the main window: the keystroke path (a new text in
// the points field, which runs BerechneNote) and building the window.
#include "support/fixtures.h"

#include <QtTest>
#include <memory>

using calc::Hauptfenster;

class BenchPlenzo : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::ConfigDir> config_;

private slots:
    void initTestCase()
    {
        config_ = std::make_unique<testing::ConfigDir>();
        testing::installApplication();
    }
    void cleanupTestCase() { config_.reset(); }

    // Each iteration changes the points twice, there and back.
    void keystroke_data()
    {
        QTest::addColumn<QString>("there");
        QTest::addColumn<QString>("back");
        QTest::newRow("gleiche Note") << "1" << "12";  // both grade 6 of 100
        QTest::newRow("andere Note") << "45" << "4";   // grade 5, grade 6
    }
    void keystroke()
    {
        QFETCH(QString, there);
        QFETCH(QString, back);
        testing::MainWindow w;
        fw::TextField* punkte = w->Punkte();
        punkte->SetText(back);
        QBENCHMARK {
            punkte->SetText(there);
            punkte->SetText(back);
        }
        QCOMPARE(w->Note()->Text(), QString("6"));
    }

    // The controls, the open events with the first computation, and show.
    void buildMainWindow()
    {
        QBENCHMARK {
            auto* w = new Hauptfenster;
            w->Open();
            delete w;  // not closed: nothing is saved
        }
    }
};

QTEST_MAIN(BenchPlenzo)
#include "bench_plenzo.moc"
