#pragma once

#include <filesystem>

namespace rt::test {

/// While the object lives, each wait of this process for the disk to take the file fails, as a disk with a bad block
/// answers. The file is named as it is once in place.
class FailingSyncs {
public:
    explicit FailingSyncs(const std::filesystem::path& file);
    ~FailingSyncs();
    FailingSyncs(const FailingSyncs&) = delete;
    FailingSyncs& operator=(const FailingSyncs&) = delete;
};

/// While the object lives, no file of this process can take a second name, as on file systems that have no such
/// names.
class NoSecondNames {
public:
    NoSecondNames();
    ~NoSecondNames();
    NoSecondNames(const NoSecondNames&) = delete;
    NoSecondNames& operator=(const NoSecondNames&) = delete;
};

/// While the object lives, no file of this process can grow beyond the size, as on a disk that is full.
class FullDisk {
public:
    explicit FullDisk(long bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    unsigned long m_before;
};

}  // namespace rt::test
