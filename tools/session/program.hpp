#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ixla {

using Arguments = std::vector<std::string>;

/// Thrown by a tool that cannot make sense of its arguments.
struct WrongUsage {};

/// The `main` of every tool. `work` tells whether all went well; what it throws is reported on standard error. A lone
/// `--help` is answered with the usage on standard output, and `work` is not called.
int runProgram(int argc, char** argv, std::string_view usage, bool (*work)(const Arguments&));

/// Throws a std::runtime_error when it cannot.
void writeFile(const std::filesystem::path& file, const std::string& text);

}  // namespace ixla
