/*
 * The index is kept from construction on; nothing here changes it later.
 */
#include "windows/base/ControlSetLabel.h"

ControlSetLabel::ControlSetLabel(qint64 index, QWidget *parent)
    : QLabel(parent)
    , m_index(index)
{
}
