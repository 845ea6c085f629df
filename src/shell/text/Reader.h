#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace shell {

/// Reads bytes line by line.
class Reader {
public:
    explicit Reader(std::string bytes, std::string encoding = "utf-8")
        : m_bytes(std::move(bytes)), m_encoding(std::move(encoding)) {}
    /// Always as UTF-8. Nothing when the file does not exist.
    static std::optional<Reader> open(const std::filesystem::path& file);

    bool hasNextline() const { return m_position < m_bytes.size(); }
    /// Up to and including the next CR or LF, so a CR LF pair ends two lines. Empty at the end.
    std::string readLine();
    void close() { m_position = m_bytes.size(); }

private:
    std::string m_bytes;
    std::string m_encoding;
    std::size_t m_position = 0;
};

}  // namespace shell
