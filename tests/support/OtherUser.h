// While an OtherUser lives the process acts as another user, for whom a file of root's at mode 600 cannot be
// opened; without root a mode of 000 does the same. The file's directory is opened to everyone.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

class OtherUser {
public:
    explicit OtherUser(const std::filesystem::path& file) {
        ::chmod(file.c_str(), 0);
        if (::geteuid() != 0) return;
        ::chmod(file.parent_path().c_str(), 0777);
        switched_ = ::seteuid(65534) == 0;
    }
    ~OtherUser() {
        if (switched_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;
    bool works() const { return switched_ || ::geteuid() != 0; }

private:
    bool switched_ = false;
};
