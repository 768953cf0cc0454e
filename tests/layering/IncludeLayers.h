#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The layers of src/ and the one direction includes may take between them:
// main → app → views → services → platform → models. src/extensions sits
// beside models, and src/logging below both, so every layer may log.
namespace quillet::IncludeLayers {

// Why `header` may not be included from `file` (both relative to src/, with
// "/" separators), or nothing when the include points down, stays within one
// top folder or is one of the written exceptions.
std::optional<std::string> problem(const std::string& file, const std::string& header);

struct Finding {
    std::string file;  // relative to src/
    int line = 0;
    std::string header;  // relative to src/
    std::string problem;
};

// Every include of the sources under `sourceRoot` that resolves to a file of
// the tree, checked with `problem`. Includes of other headers (Qt, Xlib, the
// standard library) are not looked at.
std::vector<Finding> findings(const std::filesystem::path& sourceRoot);

// Written exceptions that no include of the tree uses any more.
std::vector<std::string> unusedExceptions(const std::filesystem::path& sourceRoot);

}  // namespace quillet::IncludeLayers
