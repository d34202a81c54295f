#pragma once

#include "pool/OrderSheet.h"

#include <CLI/CLI.hpp>

// The options of the order sheets that -o and convert write: --name-prefix, --scale and
// --purification, with the defaults of OrderOptions.
class OrderSheetOptions {
public:
    explicit OrderSheetOptions(CLI::App& command);

    const OrderOptions& options() const { return m_options; }

private:
    OrderOptions m_options;
};
