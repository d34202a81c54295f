#include "pool/AtomicFile.h"

#include <QSaveFile>

PoolFileResult AtomicFile::write(const QString& path, std::string_view bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {PoolFileResult::Status::CannotOpen, QStringLiteral("Couldn't open file: %1").arg(path)};
    // A short write (a full disk, a file size limit) is not an error of the device: check the
    // count, and drop the new file rather than put an incomplete one in place of the old.
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {PoolFileResult::Status::CannotWrite, QStringLiteral("Couldn't write file: %1\n%2").arg(path, reason)};
    }
    if (!file.commit())
        return {PoolFileResult::Status::CannotWrite,
                QStringLiteral("Couldn't write file: %1\n%2").arg(path, file.errorString())};
    return {};
}
