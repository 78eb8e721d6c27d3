#pragma once

#include "model/ResultFormatting.h"

#include <QLineEdit>

#include <cstdint>

class QContextMenuEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

// A field that shows one result of the hinge. Its owner hands it SI values
// through ShowResult; the field converts them to its Unit and writes them
// by the pattern its kind gives the value's decimal exponent. The user can
// select and copy the text but not change it: keys that would edit, paste,
// drops, middle-click paste and input methods are all refused. The field
// is not made read-only, so it looks like the other fields.
class ResultTextField : public QLineEdit
{
    Q_OBJECT

public:
    explicit ResultTextField(QWidget *parent = nullptr);

    // Stores the value (SI units) and shows it formatted. Set Unit first;
    // a new Unit takes effect only at the next ShowResult.
    void ShowResult(double value);

    double MetricSIvalue() const { return mMetricSIvalue; }
    void setMetricSIvalue(double value) { mMetricSIvalue = value; }
    bool isUnitSystemSI() const { return mIsUnitSystemSI; }
    void setUnitSystemSI(bool isSI) { mIsUnitSystemSI = isSI; }
    QString Unit() const { return mUnit; }
    void setUnit(const QString &unit) { mUnit = unit; }

protected:
    // Every key that reaches it is consumed: true, whatever the key.
    virtual bool Event_KeyDown(const QKeyEvent *event);
    virtual double ExponentOf(double x) const;
    // The text for MetricSIvalue; empty here, each kind gives its own.
    virtual QString GetResultNiceFomat();

    // The kind's formatting of MetricSIvalue: sets Exponent and ResultFormat.
    ResultFormatting::Formatted formatAs(ResultFormatting::Kind kind, double unitConversionFactor);

    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // The exponent and pattern of the last formatting; the smallest 64-bit
    // integer when the value had no exponent (zero, negative, NaN, infinite).
    std::int64_t Exponent = 0;
    QString ResultFormat;

private:
    double mMetricSIvalue = 0;
    bool mIsUnitSystemSI = true;
    QString mUnit;
};
