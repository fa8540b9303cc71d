// validate_levels PATH...: checks every level asset in the given files and folders, prints one
// line per finding, and exits with status 1 when there is any (2 when a path is missing).
#include <cstdio>
#include <filesystem>

#include "tools/levels/LevelValidator.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: validate_levels PATH...\n");
        return 2;
    }
    int files = 0;
    int findings = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code ec;
        if (!std::filesystem::exists(argv[i], ec)) {
            std::fprintf(stderr, "validate_levels: %s does not exist\n", argv[i]);
            return 2;
        }
        int checked = 0;
        for (const std::string& line : game::LevelValidator::CheckPath(argv[i], &checked)) {
            std::printf("%s\n", line.c_str());
            ++findings;
        }
        files += checked;
    }
    std::printf("validate_levels: %d files checked, %d findings\n", files, findings);
    return findings == 0 && files > 0 ? 0 : 1;
}
