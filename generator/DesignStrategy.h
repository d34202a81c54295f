#pragma once

#include <optional>
#include <string>
#include <string_view>

// How a run finds its sequences, de novo or from templates. Both keep the pool unique and honour the same bounds and
// bans; only the walk reproduces a pool from the seed and settings that its records keep.
//   Walk   the random walk with backtracking, draw for draw as the desktop program makes it
//   Pruned a depth-first search that never extends a prefix which can no longer pass
//   Max    the largest library: Euler trails that use every pair of strands once, cut into sequences,
//          then the pruned search on the strands left; templates are filled by the pruned search
enum class DesignStrategy { Walk, Pruned, Max };

// "walk", "pruned", "max".
const char* strategyName(DesignStrategy strategy);
std::optional<DesignStrategy> strategyNamed(std::string_view name);
// Why a name is none of them: "'best' is not a strategy (walk, pruned or max)".
std::string strategyRefusal(std::string_view name);
