#pragma once

#include "pool/PoolFileResult.h"

#include <QString>

#include <string_view>

// Writes a whole file at once: into a new file beside path, which replaces path only once it is
// complete and on disk, so that a failed write leaves the previous file as it was.
class AtomicFile {
public:
    static PoolFileResult write(const QString& path, std::string_view bytes);
};
