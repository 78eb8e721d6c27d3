/*
 * Defines the material editor's texts and the lookup the control table uses to reach them. Each
 * ARVELO_LOCALISED line defines one static EditMaterial function that takes a language code and
 * returns its text, with the English wording given alongside. constantByKey maps the qualified
 * names "EditMaterial.k…" that the control table writes to thirteen of those functions and returns
 * the default-language text. The other texts, such as messages, questions and the header line of
 * the materials file, are reached only by direct calls.
 */
#include "windows/material_editor/EditMaterial.h"

#include "platform/LocalisedConstant.h"

#include <array>

// A line break inside a text is a single CR.
ARVELO_LOCALISED(EditMaterial, kEditMatList, "Edit Material List")
ARVELO_LOCALISED(EditMaterial, kAdd, "Add")
ARVELO_LOCALISED(EditMaterial, kChange, "Change")
ARVELO_LOCALISED(EditMaterial, kRemove, "Remove")
ARVELO_LOCALISED(EditMaterial, kApply, "Apply")
ARVELO_LOCALISED(EditMaterial, kWindowTitle, "Edit Material List")
ARVELO_LOCALISED(EditMaterial, kTooltipApply, "Apply all changes")
ARVELO_LOCALISED(EditMaterial, kMatAddedToListbox, "Material is added to the list. Changes take\reffect after clicking the Apply button.")
ARVELO_LOCALISED(EditMaterial, kLineExists, "The material is not added, it is already present in the list.")
ARVELO_LOCALISED(EditMaterial, kNotEnoughInput, "Nothing added, all fields must be filled.")
ARVELO_LOCALISED(EditMaterial, kChangesWereApplied, "The changes were made.")
ARVELO_LOCALISED(EditMaterial, kTip, "Tip")
ARVELO_LOCALISED(EditMaterial, kTiptextSI, "Enter metric (SI) values. Imperial values are calculated automatically\rand can be modified afterwards.\r\rChanges are implemented only after clicking\rthe Apply button.\r")
ARVELO_LOCALISED(EditMaterial, kTiptextImp, "Enter Imperial values. Metric (SI) values are calculated\rautomatically and can be modified afterwards.\r\rChanges are implemented only after clicking\rthe Apply button.")
ARVELO_LOCALISED(EditMaterial, kNoChangesMade, "This material is already present in the list or\ris not modified. The list is not updated.")
ARVELO_LOCALISED(EditMaterial, kClearWholeList, "Clear List")
ARVELO_LOCALISED(EditMaterial, kLoadDefaultList, "Default List")
ARVELO_LOCALISED(EditMaterial, kDefaultListTooltip, "Clear the current list and load the default material list.")
ARVELO_LOCALISED(EditMaterial, kAddTooltip, "Add the new material to the list.")
ARVELO_LOCALISED(EditMaterial, kChangeTooltip, "Change the selected material with the updated values.")
ARVELO_LOCALISED(EditMaterial, kRemoveTooltip, "Remove the selected line from the list.")
ARVELO_LOCALISED(EditMaterial, kClearListTooltip, "Clear the whole list.")
ARVELO_LOCALISED(EditMaterial, kEmptyTheList, "Empty the whole list?")
ARVELO_LOCALISED(EditMaterial, kDefaultList, "Replace the current list\rwith the default one?")
ARVELO_LOCALISED(EditMaterial, kNothingSelected, "Selection of a material in the list is\rrequired before it can be removed.")
ARVELO_LOCALISED(EditMaterial, kApplyAllChanges, "Apply all changes?")
ARVELO_LOCALISED(EditMaterial, kFirstMaterialLine, "Name,Code,Youngs modulus [Gpa],Maximum static stress [MPa],Youngs modulus [ksi],Maximum static stress [psi],Do not remove this line!")
ARVELO_LOCALISED(EditMaterial, kChangesWereMade, "Modified! Changes take effect\rafter clicking the Apply button.")
ARVELO_LOCALISED(EditMaterial, kMatRemoved, "Removed! Changes take effect\rafter clicking the Apply button.")

std::optional<QString> EditMaterial::constantByKey(std::string_view key)
{
    // The constants the control table names.
    struct Named
    {
        // The key is the full name as the control table writes it, class prefix included.
        std::string_view key;
        // The text points to one of the static text functions, all of which share the signature
        // taking a language code.
        QString (*text)(const QString &);
    };
    // Built once as a static constexpr table. Adding a constant the control table may name means a
    // new row here and a size raised to match, for example 14.
    static constexpr std::array<Named, 13> kNamed{{
        {"EditMaterial.kAdd", &EditMaterial::kAdd},
        {"EditMaterial.kChange", &EditMaterial::kChange},
        {"EditMaterial.kRemove", &EditMaterial::kRemove},
        {"EditMaterial.kApply", &EditMaterial::kApply},
        {"EditMaterial.kTooltipApply", &EditMaterial::kTooltipApply},
        {"EditMaterial.kTip", &EditMaterial::kTip},
        {"EditMaterial.kClearWholeList", &EditMaterial::kClearWholeList},
        {"EditMaterial.kLoadDefaultList", &EditMaterial::kLoadDefaultList},
        {"EditMaterial.kDefaultListTooltip", &EditMaterial::kDefaultListTooltip},
        {"EditMaterial.kAddTooltip", &EditMaterial::kAddTooltip},
        {"EditMaterial.kChangeTooltip", &EditMaterial::kChangeTooltip},
        {"EditMaterial.kRemoveTooltip", &EditMaterial::kRemoveTooltip},
        {"EditMaterial.kClearListTooltip", &EditMaterial::kClearListTooltip},
    }};
    // A linear search needs an exact, case-sensitive match. For example, "EditMaterial.kAdd" finds
    // the Add text, while "kAdd" alone finds nothing.
    for (const Named &named : kNamed) {
        // An empty code gives the text in the default locale's language.
        if (named.key == key)
            return named.text(QString());
    }
    // An unknown key yields no value rather than a default text, leaving the choice to the caller.
    return std::nullopt;
}
