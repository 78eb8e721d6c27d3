#pragma once

#include <QString>

#include <chrono>

// Where the update check asks for the version text of the latest release.
// The address is the maker's (Maker::kReleaseFileUrl) unless a test has put
// a loopback server of its own in its place.
namespace ReleaseFile {

// How long the update-check request may take, from sending to the end of
// the reply.
inline constexpr std::chrono::seconds kTimeout{10};

// The address to ask: the override when one is set, else the maker's.
QString url();

// Replaces the address for the rest of the run (tests only); an empty text
// brings back the maker's.
void setUrl(const QString &url);

// The time-out to send with the request: kTimeout, unless a test has set
// another.
std::chrono::milliseconds timeout();

// Replaces the time-out for the rest of the run (tests only); zero or less
// brings back kTimeout.
void setTimeout(std::chrono::milliseconds timeout);

} // namespace ReleaseFile
