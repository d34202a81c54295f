#pragma once

// How a sequence came into the pool. The numbers are stored in generation parameter records and
// the pool file writes them by these names.
enum Origin : int {
    AddedManually = 0,
    FilledTemplate = 1,
    DeNovo = 2,
};
