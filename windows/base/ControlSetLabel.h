#pragma once

#include <QLabel>

// A member of one of a window's control sets (the main window's lblMpa,
// lblNm_rad, lblN_m, lblMM; the editor's lblEmod, lblMaxS): a text label that shares its name with the other members
// and is told apart by its index, counted from 0.
class ControlSetLabel : public QLabel
{
    Q_OBJECT

public:
    // The index is set first, then the label is made.
    explicit ControlSetLabel(qint64 index, QWidget *parent = nullptr);

    qint64 index() const { return m_index; }

private:
    qint64 m_index;
};
