#pragma once

#include "app/MySettings.h"
#include "model/theHinge.h"
#include "windows/main/ArveloMain.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QWidget>

#include <memory>

// What the tests of the main window's behaviour share. A test that needs
// more of the window's private side defines its own ArveloMainTestAccess
// instead of including this.
class ArveloMainTestAccess
{
public:
    // The window as its opening leaves it, without opening it: its model,
    // the units of the system, calculations allowed.
    static void open(ArveloMain &w, bool metric)
    {
        w.AllPrefs = &MySettings::getInstance();
        w.AllPrefs->Metric = metric;
        w.isMetric = metric;
        w.GatSchar = std::make_unique<theHinge>();
        w.ApplyUnitLabels();
        w.bDoCalculations = true;
    }

    static bool &changesAreMade() { return ArveloMain::ChangesAreMade; }
    static QString &matData() { return ArveloMain::MatData; }
    static void loadMaterials(ArveloMain &w) { w.LoadMaterialsToListbox(); }
};

// The pointer entering and leaving a widget.
inline void enter(QWidget *widget)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(widget, &event);
}

inline void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}
