#pragma once

#include <streambuf>
#include <string>
#include <vector>

// An output stream buffer over a file descriptor that keeps the system's reason for the first
// write that failed, which the stream's state alone does not tell. After a failure it takes
// nothing more.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd);
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;
    ~DescriptorBuffer() override;

    // strerror's words for the first write that failed; empty while none has.
    const std::string& failure() const { return m_strFailure; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

private:
    bool flushBuffer();
    bool writeAll(const char* data, std::size_t size);

    int m_nFd;
    std::vector<char> m_vecBuffer;
    std::string m_strFailure;
};
