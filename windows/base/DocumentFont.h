#pragma once

#include <QString>

#include <functional>

// The typeface of the document text areas: the first installed of Calibri,
// Arial and Tahoma, else kSystem, the name that stands for the
// application's default font.
namespace DocumentFont {

inline constexpr const char *kSystem = "System";

// installed answers whether a family of exactly that name is installed.
QString choose(const std::function<bool(const QString &)> &installed);

} // namespace DocumentFont
