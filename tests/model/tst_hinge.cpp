/*
 * Checks the hinge model's results for a reference hinge and for rows where a dimension, the
 * modulus or the displacement is zero, or where a ratio becomes infinite or NaN. Each data row
 * overrides some fields of a FakeHingeInputs, the model copies them through
 * GetDimensionsAndMaterial, and verifyResults looks each expected name up in a table of result
 * getters and compares it with matches. Other slots check the order the getters are read in, what
 * stays stored when a getter raises part-way, the values of a model never given inputs, and that a
 * null window changes nothing.
 */
#include "FakeHingeInputs.h"

#include "model/theHinge.h"
#include "platform/Exceptions.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

// Reaches the two private intermediate values of the model.
class theHingeTestAccess
{
public:
    static double D1D2(const theHinge &hinge) { return hinge.D1D2(); }
    static double SqrHD(const theHinge &hinge) { return hinge.SqrHD(); }
};

namespace {

using Expected = QMap<QString, double>;
using Inputs = QMap<QString, double>; // overrides of the reference hinge

// Used as expected values; matches compares them exactly or by isnan, never by the relative
// tolerance.
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A name missing from the table gives a default-constructed std::function, and calling that throws
// std::bad_function_call, so every expected name must be one of these fourteen.
double result(const theHinge &hinge, const QString &name)
{
    // Built once, on the first call. Pointers to member functions work here because std::function
    // calls them on the hinge passed as the first argument.
    static const QMap<QString, std::function<double(const theHinge &)>> getters = {
        {QStringLiteral("D1D2"), &theHingeTestAccess::D1D2},
        {QStringLiteral("SqrHD"), &theHingeTestAccess::SqrHD},
        {QStringLiteral("Cx"), &theHinge::Cx},
        {QStringLiteral("Czz"), &theHinge::Czz},
        {QStringLiteral("Cyy"), &theHinge::Cyy},
        {QStringLiteral("Cz"), &theHinge::Cz},
        {QStringLiteral("Cy"), &theHinge::Cy},
        {QStringLiteral("Cs"), &theHinge::Cs},
        {QStringLiteral("Cxx"), &theHinge::Cxx},
        {QStringLiteral("Force"), &theHinge::Force},
        {QStringLiteral("Stress"), &theHinge::Stress},
        {QStringLiteral("HD1D2"), &theHinge::HD1D2},
        {QStringLiteral("dZL"), &theHinge::dZL},
        {QStringLiteral("Angle"), &theHinge::Angle},
    };
    return getters.value(name)(hinge);
}

// Zero, infinities and NaN exactly; anything else to a relative 1e-6.
bool matches(double actual, double expected)
{
    // NaN is tested first because NaN never compares equal, not even to itself.
    if (std::isnan(expected))
        return std::isnan(actual);
    // Infinity needs an exact test, since inf minus inf is NaN and the relative test would then be
    // false. For zero the relative bound is itself zero. Otherwise, for example, an expected Cx of
    // 5.387987e8 allows a difference of about 538.8.
    if (expected == 0 || std::isinf(expected))
        return actual == expected;
    return std::fabs(actual - expected) <= 1e-6 * std::fabs(expected);
}

void setInput(FakeHingeInputs &inputs, const QString &name, double value)
{
    // Rebuilt on each call because the pointers lead into this particular inputs object.
    const QMap<QString, double *> fields = {
        {QStringLiteral("D1"), &inputs.D1}, {QStringLiteral("D2"), &inputs.D2},
        {QStringLiteral("H"), &inputs.H}, {QStringLiteral("T"), &inputs.T},
        {QStringLiteral("L"), &inputs.L}, {QStringLiteral("DZ"), &inputs.DZ},
        {QStringLiteral("Emod"), &inputs.Emod}, {QStringLiteral("YieldStress"), &inputs.YieldStress},
    };
    *fields.value(name) = value;
}

// The ten results that fall to zero together in the degenerate rows below.
const QStringList kStiffnessesAndStress = {
    QStringLiteral("SqrHD"), QStringLiteral("Cx"), QStringLiteral("Czz"), QStringLiteral("Cyy"),
    QStringLiteral("Cz"), QStringLiteral("Cy"), QStringLiteral("Cs"), QStringLiteral("Cxx"),
    QStringLiteral("Force"), QStringLiteral("Stress"),
};

// Zero for every name that `others` does not give.
Expected allZero(const QStringList &names, Expected others = {})
{
    // `others` is taken by value, so the caller's map stays untouched. A name that `others`
    // already gives keeps its value, even when that value is not zero.
    for (const QString &name : names) {
        if (!others.contains(name))
            others.insert(name, 0.0);
    }
    return others;
}

// The reference hinge: D1 = D2 = 7 mm, h = 0.5 mm, t = 20 mm, L = 30 mm,
// dZ = 0.25 mm, steel.
const Expected kReference = {
    {QStringLiteral("D1D2"), 0.007},
    {QStringLiteral("SqrHD"), 0.2672612},
    {QStringLiteral("Cx"), 5.387987e8},
    {QStringLiteral("Czz"), 1.795996e4},
    {QStringLiteral("Cyy"), 26.09806},
    {QStringLiteral("Cz"), 2.899784e4},
    {QStringLiteral("Cy"), 1.995551e7},
    {QStringLiteral("Cs"), 4.135516e7},
    {QStringLiteral("Cxx"), 1.378505e3},
    {QStringLiteral("Force"), 7.249461},
    {QStringLiteral("Stress"), 2.712702e8},
    {QStringLiteral("HD1D2"), 0.07142857},
    {QStringLiteral("dZL"), 0.00833333},
    {QStringLiteral("Angle"), 0.00833343},
};

void verifyResults(const theHinge &hinge, const Expected &expected)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const double actual = result(hinge, it.key());
        // On a mismatch, QVERIFY2 returns from this helper only. The failure is recorded, and the
        // calling slot goes on. The message shows ten significant digits of both values.
        QVERIFY2(matches(actual, it.value()),
                 qPrintable(QStringLiteral("%1 is %2, expected %3")
                                .arg(it.key()).arg(actual, 0, 'g', 10).arg(it.value(), 0, 'g', 10)));
    }
}

} // namespace

class TestHinge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A row gives only the inputs that differ from the reference and only the results it checks.
    // Results that are not named are not compared.
    void results_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<Expected>("expected");

        QTest::newRow("reference hinge") << Inputs{} << kReference;
        QTest::newRow("other maximum stress changes nothing") << Inputs{{"YieldStress", 1.0}} << kReference;
        // 0.015 / 0.03 gives exactly 0.5, and the Angle is then π/6. The next row, just above 0.5,
        // expects NaN.
        QTest::newRow("dZ/L exactly 0.5") << Inputs{{"DZ", 0.015}}
                                          << Expected{{"dZL", 0.5}, {"Angle", 0.5235988}};
        QTest::newRow("dZ/L above 0.5") << Inputs{{"DZ", 0.01500001}}
                                        << Expected{{"Angle", kNaN}};
        // dZ / 0 gives infinity. Cx keeps its reference value, because L does not enter it.
        QTest::newRow("L = 0") << Inputs{{"L", 0.0}}
                               << Expected{{"Cz", 0.0}, {"Cy", 0.0}, {"Stress", 0.0}, {"Force", 0.0},
                                           {"Cx", 5.387987e8}, {"dZL", kInf}, {"Angle", kNaN}};
        // 0 / 0 gives NaN in the ratio, and the force is still zero.
        QTest::newRow("L = 0 and dZ = 0") << Inputs{{"L", 0.0}, {"DZ", 0.0}}
                                          << Expected{{"Force", 0.0}, {"dZL", kNaN}, {"Angle", kNaN}};
        // A zero sum gives a combined dimension of 0, so h divided by it is infinite.
        QTest::newRow("D1 + D2 = 0") << Inputs{{"D1", 0.0}, {"D2", 0.0}}
                                     << allZero(kStiffnessesAndStress, {{"D1D2", 0.0}, {"HD1D2", kInf}});
        // Both h and the combined dimension are zero, so their ratio is 0 / 0.
        QTest::newRow("D1 + D2 = 0 and H = 0") << Inputs{{"D1", 0.0}, {"D2", 0.0}, {"H", 0.0}}
                                               << allZero(kStiffnessesAndStress, {{"HD1D2", kNaN}});
        // Here the product is not zero, yet a zero sum still yields a combined dimension of 0.
        QTest::newRow("D1 = -D2, a zero sum") << Inputs{{"D1", -0.007}}
                                              << allZero(kStiffnessesAndStress, {{"D1D2", 0.0}});
        QTest::newRow("D1 = 0") << Inputs{{"D1", 0.0}}
                                << allZero(kStiffnessesAndStress, {{"D1D2", 0.0}, {"HD1D2", kInf}});
        // inf / inf: the combined dimension is NaN, which the guard of the
        // square root must count as zero. Cs divides by 1.2 + NaN, which
        // no guard covers.
        QTest::newRow("D1D2 NaN") << Inputs{{"D1", 1e308}, {"D2", 1e308}}
                                  << allZero(kStiffnessesAndStress,
                                             {{"D1D2", kNaN}, {"HD1D2", kNaN}, {"Cs", kNaN}, {"Cxx", kNaN}});
        // h / D1D2 is 0, so every stiffness and the stress fall to zero.
        QTest::newRow("H = 0") << Inputs{{"H", 0.0}}
                               << allZero(kStiffnessesAndStress, {{"HD1D2", 0.0}});
        // mid(1) leaves SqrHD out of the zero list. SqrHD and the geometric ratios keep their
        // reference values, because the modulus does not enter them.
        QTest::newRow("Emod = 0") << Inputs{{"Emod", 0.0}}
                                  << allZero(kStiffnessesAndStress.mid(1),
                                             {{"SqrHD", 0.2672612}, {"HD1D2", 0.07142857},
                                              {"dZL", 0.00833333}, {"Angle", 0.00833343}});
        // With no displacement there is no force, stress or angle. The stiffness Cz keeps its
        // reference value.
        QTest::newRow("dZ = 0") << Inputs{{"DZ", 0.0}}
                                << Expected{{"Force", 0.0}, {"Stress", 0.0}, {"Angle", 0.0}, {"Cz", 2.899784e4}};
    }

    void results()
    {
        QFETCH(Inputs, inputs);
        QFETCH(Expected, expected);
        FakeHingeInputs window;
        for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
            setInput(window, it.key(), it.value());
        theHinge hinge;
        hinge.GetDimensionsAndMaterial(&window);
        verifyResults(hinge, expected);
        verifyResults(hinge, expected); // nothing is used up by a read
    }

    // The reference window is read once. The list records each getter in the order the model
    // called it.
    void readsGettersInOrder()
    {
        FakeHingeInputs window;
        theHinge hinge;
        hinge.GetDimensionsAndMaterial(&window);
        QCOMPARE(window.read, QStringList({"D1", "D2", "DZ", "H", "L", "T", "Emod", "YieldStress"}));
    }

    void raisingGetterStopsTheCopy()
    {
        // The first copy stores the reference hinge. Every value of the second window differs from
        // it, so each result shows which copy a field came from.
        FakeHingeInputs first;
        theHinge hinge;
        hinge.GetDimensionsAndMaterial(&first);

        FakeHingeInputs second;
        second.D1 = second.D2 = 0.014;
        second.DZ = 0.0005;
        second.H = second.L = second.T = second.Emod = 1.0;
        // The second window raises at H, so the 1.0 given to H, L, T and Emod is never stored.
        second.raiseAt = QStringLiteral("H");
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, hinge.GetDimensionsAndMaterial(&second));
        QCOMPARE(second.read, QStringList({"D1", "D2", "DZ", "H"}));

        // D1, D2 and dZ are new; h, L, t and the modulus are the first copy's.
        verifyResults(hinge, {{"D1D2", 0.014},
                              {"dZL", 0.0005 / 0.03},
                              {"HD1D2", 0.0005 / 0.014},
                              {"Cx", 0.48 * 2.1e11 * 0.02 * std::sqrt(0.0005 / 0.014)}});
    }

    void startingValues()
    {
        // h = 0.25, L = 10, D1 = D2 = 5, dZ = 0.2 m, no modulus.
        const theHinge hinge;
        // Cx and Force are 0 because the model starts without a modulus.
        verifyResults(hinge, {{"D1D2", 5.0}, {"HD1D2", 0.05}, {"dZL", 0.02}, {"Cx", 0.0}, {"Force", 0.0}});
    }

    void nilWindowStoresNothing()
    {
        FakeHingeInputs window;
        theHinge hinge;
        hinge.GetDimensionsAndMaterial(&window);
        // The null window raises, and the reference results from the first copy remain.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, hinge.GetDimensionsAndMaterial(nullptr));
        verifyResults(hinge, kReference);
    }
};

// QTEST_GUILESS_MAIN makes a core application only, which is enough because the model needs no
// widgets.
QTEST_GUILESS_MAIN(TestHinge)
#include "tst_hinge.moc"
