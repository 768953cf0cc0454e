#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The layers of src/ and the one direction includes may take between them:
// main → app → views → services → platform → models. src/extensions sits
// beside models, and src/logging below both, so every layer may log. The
// platform's backends are kept apart from what uses the roles: besides the
// backend itself, only the entry point includes platform/x11 (whose modules
// lie inside it), and nothing includes platform/fake: only tests and
// benchmarks, which lie outside src/, pick the fakes.
// Within views/ and services/, the sibling folders may include one another
// only along a chain that never comes back: no folder reaches itself.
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

// One step of a circle: the includes that run from one sibling folder into
// the next.
struct Step {
    std::string from;  // e.g. "views/editors"
    std::string to;
    Finding example;   // the first of them by file and line
    int includes = 0;  // how many there are
};

// Sibling folders of views/ or services/ that include one another in a
// circle. Of each group of folders that reach one another, one shortest round
// is reported: the step with the fewest includes is usually the one to undo,
// and once the round is broken the next one of the group, if any, shows.
struct Cycle {
    std::vector<Step> steps;  // each step leads to the next; the last back to the first
};

std::vector<Cycle> siblingCycles(const std::filesystem::path& sourceRoot);

}  // namespace quillet::IncludeLayers
