#pragma once
// ContactUs: hands a contact link (a mail or web address) to the platform's open-URL operation.
#include <string_view>

namespace shell {

struct ContactUs {
    ContactUs() = delete;

    static void Open(std::string_view url);
};

}  // namespace shell
