#include "pool/SpoolFile.h"

#include <cerrno>
#include <string>

SpoolFile::SpoolFile() : m_pFile(std::tmpfile())
{
}

SpoolFile::~SpoolFile()
{
    if (m_pFile)
        std::fclose(m_pFile);
}

bool SpoolFile::append(std::string_view bytes)
{
    return m_pFile && std::fwrite(bytes.data(), 1, bytes.size(), m_pFile) == bytes.size();
}

bool SpoolFile::handOn(const std::function<bool(std::string_view part)>& give)
{
    if (!m_pFile || std::fflush(m_pFile) != 0 || std::fseek(m_pFile, 0, SEEK_SET) != 0)
        return false;
    std::string part(1 << 16, '\0');
    for (;;) {
        const std::size_t count = std::fread(part.data(), 1, part.size(), m_pFile);
        if (count > 0 && !give(std::string_view(part.data(), count)))
            return false;
        if (count < part.size())
            return !std::ferror(m_pFile);
    }
}
