#pragma once

// Methods of estimating the melting temperature. The numbers are stored in pool files and in
// generation parameter records.
enum TmMethod : int {
    Automatic = 0,
    Wallace = 1,
    GCPercent = 2,
    NNBreslauer = 3,
    NNSugimoto = 4,
    NNSantaLucia = 5,
};
