/*
 * Finds the controls of a window whose text is wider than the room they have, for tests that check
 * layouts across translations. misfits walks all descendant widgets and picks a measure by kind: a
 * label's size hint against its contents rectangle, a push button's text width plus style margins,
 * a check box's or radio button's size hint, a group box's title plus margins, and each header
 * section's text plus header margins. Only widths are compared. Each misfit becomes one line of
 * text.
 */
#include "support/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>

namespace {

// Falls back to the class name when the control has no object name, so the line still says which
// kind of control failed.
QString nameOf(const QWidget *control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

QString misfit(const QWidget *control, const QString &text, QSize needed)
{
    // Line breaks in the text become '|', so a two-line caption "Save\nAll" shows as "Save|All"
    // and the report stays one line per control.
    return QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
        .arg(nameOf(control), QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')))
        .arg(needed.width())
        .arg(needed.height())
        .arg(control->width())
        .arg(control->height());
}

bool fits(QSize needed, QSize room)
{
    // Height is ignored on purpose: a control may be as tall as its text needs without counting as
    // a misfit.
    return needed.width() <= room.width();
}

// What a push button needs around its text, as the common style sizes it
// (without the minimum width some styles add for looks).
QSize buttonNeeds(const QPushButton *button)
{
    const QStyle *style = button->style();
    // The room around the text is the style's button margin plus one frame width on each side.
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                       + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    QString text = button->text();
    // Removes each '&' not followed by another '&', so mnemonics take no width: "Save && &Quit"
    // becomes "Save & Quit".
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    const QFontMetrics metrics = button->fontMetrics();
    return {metrics.horizontalAdvance(text) + margin, metrics.height()};
}

} // namespace

QStringList CaptionFit::misfits(const QWidget *window)
{
    QStringList found;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            // Labels with no text are skipped, since they have nothing to show.
            if (!label->text().isEmpty() && !fits(label->sizeHint(), label->contentsRect().size()))
                found.append(misfit(label, label->text(), label->sizeHint()));
        } else if (const auto *button = qobject_cast<const QPushButton *>(control)) {
            if (!fits(buttonNeeds(button), button->size()))
                found.append(misfit(button, button->text(), buttonNeeds(button)));
        } else if (qobject_cast<const QCheckBox *>(control) || qobject_cast<const QRadioButton *>(control)) {
            // The cast is sound because both check boxes and radio buttons derive from
            // QAbstractButton.
            const auto *option = static_cast<const QAbstractButton *>(control);
            if (!fits(option->sizeHint(), option->size()))
                found.append(misfit(option, option->text(), option->sizeHint()));
        } else if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
            // The frame's corner and a blank either side of the title.
            const int margin = 2 * group->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, group);
            const QSize needed(group->fontMetrics().horizontalAdvance(group->title()) + margin,
                               group->fontMetrics().height());
            if (!fits(needed, group->size()))
                found.append(misfit(group, group->title(), needed));
        } else if (const auto *header = qobject_cast<const QHeaderView *>(control)) {
            // The header margin is counted once on each side of a section's text.
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                // Each section is measured with its own header text from the model, in the
                // header's orientation.
                const QString text = header->model()->headerData(section, header->orientation()).toString();
                const int needed = header->fontMetrics().horizontalAdvance(text) + margin;
                // The line names the header's parent widget, the view, and the section number,
                // because a header has no single text of its own.
                if (needed > header->sectionSize(section))
                    found.append(QStringLiteral("%1 column %2 \"%3\" needs %4, has %5")
                                     .arg(nameOf(header->parentWidget()))
                                     .arg(section)
                                     .arg(text)
                                     .arg(needed)
                                     .arg(header->sectionSize(section)));
            }
        }
    }
    return found;
}
