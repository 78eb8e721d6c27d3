#pragma once

// The maker's addresses, in one place. Only reserved names: pages and mail
// under example.org.
namespace Maker {

inline constexpr char mailAddress[] = "arvelo@example.org";
inline constexpr char webHost[] = "www.example.org";
inline constexpr char homePage[] = "https://www.example.org/arvelo/";
inline constexpr char donationPage[] = "https://www.example.org/arvelo/donate/";

// The footer line of the main window.
inline constexpr char footerLine[] = "Arvelo - a calculator for flexure hinges";

} // namespace Maker
