#pragma once

// The program's name and version, and the addresses its About box links to.
namespace ProgramInfo {

inline constexpr char name[] = "Quorvane";
// The project version, passed by the build.
inline constexpr char version[] = QUORVANE_VERSION;
inline constexpr char homepage[] = "https://quorvane.org";
inline constexpr char contactCaption[] = "Contact";
inline constexpr char contactAddress[] =
    "mailto:contact@quorvane.org?subject=Quorvane%20" QUORVANE_VERSION;

}  // namespace ProgramInfo
