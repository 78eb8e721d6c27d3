// A window's controls by name: found by name and index, refused twice,
// forgotten once destroyed, counted in the order they were registered.
#include "windows/base/ControlRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

class TestControlRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The index -1 marks a control without an index. find with no index matches only -1 entries,
    // so "lblMM" alone finds nothing though indexes 0 and 1 exist. Names match with their case.
    // get<T> throws NilObjectException both when nothing is found and when the control is not a T.
    void findsEachByNameAndIndex()
    {
        QLabel single, first, second;
        ControlRegistry controls;
        controls.add(QStringLiteral("lblForce"), -1, &single);
        controls.add(QStringLiteral("lblMM"), 0, &first);
        controls.add(QStringLiteral("lblMM"), 1, &second);

        QCOMPARE(controls.find(QStringLiteral("lblForce")), &single);
        QCOMPARE(controls.find(QStringLiteral("lblMM"), 1), &second);
        QCOMPARE(controls.get<QLabel>(QStringLiteral("lblMM"), 0), &first);
        QCOMPARE(controls.find(QStringLiteral("lblMM")), nullptr);
        QCOMPARE(controls.find(QStringLiteral("lblmm"), 0), nullptr);
        QCOMPARE(controls.find(QStringLiteral("lblForce"), 0), nullptr);
        QVERIFY_THROWS_EXCEPTION(NilObjectException, controls.get<QLabel>(QStringLiteral("txtD1")));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, controls.get<QLineEdit>(QStringLiteral("lblForce")));
    }

    void refusesANameAndIndexTaken()
    {
        QLabel first, second;
        ControlRegistry controls;
        controls.add(QStringLiteral("lblMM"), 0, &first);
        // A taken name and index throws InvalidArgumentException, as does a null widget. Neither
        // refused call changes the count or the first entry.
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, controls.add(QStringLiteral("lblMM"), 0, &second));
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, controls.add(QStringLiteral("lblX"), -1, nullptr));
        QCOMPARE(controls.count(), 1);
        QCOMPARE(controls.find(QStringLiteral("lblMM"), 0), &first);
    }

    void forgetsADestroyedControlButKeepsItsPlace()
    {
        auto doomed = std::make_unique<QLabel>();
        QLabel kept;
        ControlRegistry controls;
        controls.add(QStringLiteral("lblGone"), -1, doomed.get());
        controls.add(QStringLiteral("lblKept"), -1, &kept);
        // The destroyed label's entry stays: count() still includes it and at(0) returns null, so
        // later controls keep their positions. at() past the end throws OutOfBoundsException.
        doomed.reset();

        QCOMPARE(controls.find(QStringLiteral("lblGone")), nullptr);
        QCOMPARE(controls.count(), 2);
        QCOMPARE(controls.at(0), nullptr);
        QCOMPARE(controls.at(1), &kept);
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, controls.at(2));
    }
};

// Widgets need a QApplication, hence QTEST_MAIN.
QTEST_MAIN(TestControlRegistry)
#include "tst_controlregistry.moc"
