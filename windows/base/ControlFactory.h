#pragma once

#include "windows/base/ControlBinding.h"
#include "windows/base/ControlDesign.h"
#include "windows/base/ControlRegistry.h"

#include <QString>

#include <span>
#include <string_view>

class QWidget;

// The creation procedure of every window built from a control table: turns
// each row into its widget under the window's content, registers it by name
// (and index), sets what the code sets (colours, captions and tooltips from
// constants, pictures), then the row's design values, and binds its
// handlers last, so that building runs none of them. Used while the window
// is constructed; the window keeps the registry.
class ControlFactory
{
public:
    // className names the window in error reports ("EditMaterial").
    ControlFactory(QWidget &window, QWidget *content, ControlRegistry &registry, ControlDesign::Table table,
                   std::span<const ControlBinding::Binding> bindings, QString className);

    void create(const ControlDesign::Control &row);
    void createStage(int stage);
    // The Tab key's order, as the table gives it.
    void applyTabOrder();

    // Puts every placed control where its anchors take it once the content
    // has grown by dx and dy from the design size.
    static void anchor(const ControlRegistry &registry, ControlDesign::Table table, int dx, int dy);

private:
    QObject *make(const ControlDesign::Control &row);
    void setCodeProperties(const ControlDesign::Control &row);
    void setDesignProperties(const ControlDesign::Control &row);
    void bind(const ControlDesign::Control &row, const ControlDesign::Handler &handler);
    QString designText(const ControlDesign::Text &text) const;

    QWidget &m_window;
    QWidget *m_content;
    ControlRegistry &m_registry;
    ControlDesign::Table m_table;
    std::span<const ControlBinding::Binding> m_bindings;
    QString m_className;
};
