#pragma once

// The program's name, version and makers, and the addresses that its About box and its pool
// files name.
namespace ProgramInfo {

inline constexpr char name[] = "Quorvane";
// The project version, passed by the build.
inline constexpr char version[] = QUORVANE_VERSION;
inline constexpr char authors[] = "Quorvane developers";
inline constexpr char homepage[] = "https://quorvane.org";
inline constexpr char contactCaption[] = "Contact";
inline constexpr char contactAddress[] = "mailto:contact@quorvane.org?subject=Quorvane%20" QUORVANE_VERSION;

} // namespace ProgramInfo
