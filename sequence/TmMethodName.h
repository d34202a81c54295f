#pragma once

#include "sequence/TmMethod.h"

#include <optional>
#include <string_view>

// The words of the melting-temperature methods: "Automatic", "Wallace", "GCPercent",
// "NNBreslauer", "NNSugimoto", "NNSantaLucia".
class TmMethodName {
public:
    // The word of a method; values outside TmMethod give "Automatic", as Tm treats them.
    static std::string_view of(TmMethod method);
    // The method of a word, case ignored; nothing for any other text.
    static std::optional<TmMethod> parse(std::string_view word);
};
