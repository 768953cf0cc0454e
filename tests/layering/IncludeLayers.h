#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The layers of src/ and the one direction includes may take between them:
// main → app → views → services → platform → models. src/extensions sits
// beside models, and src/logging below both, so every layer may log. Within
// views/ and services/, the sibling folders may include one another only
// along a chain that never comes back: no folder reaches itself.
namespace quillet::IncludeLayers {

// Why `header` may not be included from `file` (both relative to src/, with
// "/" separators), or nothing when the include points down or stays within
// one top folder.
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

// Sibling folders of views/ or services/ that include one another in a
// circle, with every include that runs between two of them.
struct Cycle {
    std::vector<std::string> folders;  // sorted, e.g. "views/editors", "views/settings"
    std::vector<Finding> includes;     // in file order
};

std::vector<Cycle> siblingCycles(const std::filesystem::path& sourceRoot);

}  // namespace quillet::IncludeLayers
