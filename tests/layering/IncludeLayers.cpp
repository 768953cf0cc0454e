/*
 * Reads the include directives of a source tree and judges them by the folders they join. One walk
 * over the files resolves each include to a file of the tree and hands it to a visitor. One
 * visitor checks each pair of files against two tables, the layers and the backends; the other
 * builds a graph of sibling folders, in which circles are then searched. Nothing is kept between
 * calls except the compiled pattern.
 */
#include "IncludeLayers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <tuple>

namespace quillet::IncludeLayers {
namespace {

namespace fs = std::filesystem;

// Folders of the same level, such as models and extensions, may not include each other.
struct Layer {
    const char* folder;
    int level;
};

// A file may include its own top folder and any folder of a lower level.
// main is src/main.cpp, the entry point.
constexpr Layer layers[] = {
    {"main", 6},     {"app", 5},    {"views", 4},      {"services", 3},
    {"platform", 2}, {"models", 1}, {"extensions", 1}, {"logging", 0},
};

// A file directly under the root other than main.cpp gives an empty name, which matches no layer.
std::string topFolder(const std::string& path) {
    if (path == "main.cpp") return "main";
    const auto slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

const Layer* layerOf(const std::string& path) {
    const std::string folder = topFolder(path);
    for (const Layer& layer : layers)
        if (folder == layer.folder) return &layer;
    return nullptr;
}

// The platform's backends: a file outside a backend may include it only from
// the top folder named here (none: nothing under src/ may).
struct Backend {
    const char* folder;
    const char* includedFrom;
    const char* rule;
};

constexpr Backend backends[] = {
    {"platform/x11", "main",
     "only the entry point (main.cpp) and the modules under platform/x11/ include the X11 backend"},
    {"platform/fake", nullptr, "only tests and benchmarks include the fakes"},
};

// The added slash keeps a folder whose name merely begins like a backend's from matching. The
// result points into the table, so two files lie in the same backend exactly when their pointers
// are equal.
const Backend* backendOf(const std::string& path) {
    for (const Backend& backend : backends)
        if (path.starts_with(std::string(backend.folder) + "/")) return &backend;
    return nullptr;
}

// "views/settings" for "views/settings/SettingsView.cpp": the folder within
// views/ or services/ that a file lies in, or nothing for other files.
std::string siblingFolder(const std::string& path) {
    const std::string top = topFolder(path);
    if (top != "views" && top != "services") return {};
    // Looks for the slash after the second folder: "views/settings/a/B.h" gives "views/settings",
    // while "views/Panel.h" has none and belongs to no sibling folder.
    const auto second = path.find('/', top.size() + 1);
    return second == std::string::npos ? std::string() : path.substr(0, second);
}

// The file an include names, relative to src/, as the compiler finds it: a
// quoted include next to the including file first, then from src/.
std::optional<std::string> resolve(const fs::path& root, const std::string& file, const std::string& include,
                                   bool quoted) {
    std::vector<fs::path> candidates;
    if (quoted) candidates.push_back((root / file).parent_path() / include);
    candidates.push_back(root / include);
    for (const fs::path& candidate : candidates) {
        // With an error code, a path that cannot be examined counts as no file instead of
        // throwing.
        std::error_code error;
        if (!fs::is_regular_file(candidate, error)) continue;
        // Both sides are made canonical so that "models/../app/Shell.h" becomes "app/Shell.h"; the
        // layer is read from the start of this path.
        const fs::path relative = fs::weakly_canonical(candidate).lexically_relative(fs::weakly_canonical(root));
        // The first file found decides, even outside the root: trying the next candidate could
        // name a file the compiler does not take.
        if (relative.empty() || *relative.begin() == "..") return std::nullopt;
        return relative.generic_string();
    }
    return std::nullopt;
}

template <typename F>
void forEachInclude(const fs::path& root, F&& visit) {
    // Anchored at the start of the line, so a directive behind // is not matched. The first group
    // is the opening delimiter, which tells quoted from angled includes; the second is the name.
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    // The walk comes in no specified order, so callers that need a stable one must sort.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const auto extension = entry.path().extension();
        if (extension != ".h" && extension != ".cpp") continue;
        const std::string file = entry.path().lexically_relative(root).generic_string();
        std::ifstream in(entry.path());
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            ++line;
            std::smatch match;
            if (!std::regex_search(text, match, directive)) continue;
            if (const auto header = resolve(root, file, match[2].str(), match[1].str() == "\""))
                visit(file, line, *header);
        }
    }
}

}  // namespace

std::optional<std::string> problem(const std::string& file, const std::string& header) {
    const Layer* from = layerOf(file);
    if (!from) return file + " lies in no layer; add its folder to the layers";
    const Layer* to = layerOf(header);
    if (!to) return header + " lies in no layer; add its folder to the layers";
    // Comparing the names first lets a folder include itself; the >= then refuses a different
    // folder of equal level as well as a higher one.
    if (std::string(from->folder) != to->folder && to->level >= from->level)
        return std::string(from->folder) + " may not include " + to->folder +
               ": includes only point down (main → app → views → services → platform → models; "
               "extensions beside models, logging below them); move the shared piece down";
    const Backend* backend = backendOf(header);
    // Only an include that already passed the layers gets here. app → platform/x11 points down (5
    // to 2), yet is refused below because that backend is open to main alone.
    if (!backend || backendOf(file) == backend) return std::nullopt;
    if (backend->includedFrom && topFolder(file) == backend->includedFrom) return std::nullopt;
    const Backend* own = backendOf(file);
    return std::string(own ? own->folder : from->folder) + " may not include " + backend->folder + ": " +
           backend->rule + "; reach the role through its interface in platform/";
}

std::vector<Finding> findings(const fs::path& sourceRoot) {
    std::vector<Finding> found;
    forEachInclude(sourceRoot, [&](const std::string& file, int line, const std::string& header) {
        if (auto why = problem(file, header)) found.push_back({file, line, header, *why});
    });
    return found;
}

std::vector<Cycle> siblingCycles(const fs::path& sourceRoot) {
    // The includes of each step between two sibling folders, by file and line.
    std::map<std::pair<std::string, std::string>, std::vector<Finding>> steps;
    std::map<std::string, std::set<std::string>> reaches;  // folder → folders it includes directly
    forEachInclude(sourceRoot, [&](const std::string& file, int line, const std::string& header) {
        const std::string from = siblingFolder(file);
        const std::string to = siblingFolder(header);
        // Includes between views and services are left to the layer rule; only steps between
        // siblings of one top folder make the graph.
        if (from.empty() || to.empty() || from == to || topFolder(file) != topFolder(header)) return;
        steps[{from, to}].push_back({file, line, header, from + " → " + to});
        reaches[from].insert(to);
        // Gives the target an entry even if it includes no sibling itself; direct.at() below would
        // throw without it.
        reaches[to];
    });
    // Puts the example of each step first, whatever order the walk took.
    for (auto& [step, includes] : steps)
        std::sort(includes.begin(), includes.end(), [](const Finding& a, const Finding& b) {
            return std::tie(a.file, a.line) < std::tie(b.file, b.line);
        });
    // Copied before the sets grow: the search for the shortest round needs single steps, and
    // afterwards all folders of a circle would seem one step apart.
    const auto direct = reaches;

    // A few dozen folders at most: grow each folder's reach until nothing changes.
    for (bool grown = true; grown;) {
        grown = false;
        for (auto& [folder, reached] : reaches) {
            // Collected apart, as `reached` is being iterated and may also be the set read in the
            // inner loop. With a → b → c → a, the set of a grows from {b} to {b, c} and then to
            // {a, b, c}; holding itself marks a folder on a circle.
            std::set<std::string> more;
            for (const std::string& next : reached)
                for (const std::string& further : reaches[next])
                    if (!reached.count(further)) more.insert(further);
            if (more.empty()) continue;
            reached.insert(more.begin(), more.end());
            grown = true;
        }
    }

    // The shortest way back to `start` within `group`, as the folders passed
    // (start first), found breadth first.
    auto shortestRound = [&](const std::string& start, const std::set<std::string>& group) {
        // The start is not entered here, so coming to it again is seen as the end of the round
        // rather than skipped as visited.
        std::map<std::string, std::string> cameFrom;
        std::vector<std::string> frontier{start};
        while (!frontier.empty()) {
            std::vector<std::string> next;
            for (const std::string& folder : frontier)
                for (const std::string& to : direct.at(folder)) {
                    if (!group.count(to) || cameFrom.count(to)) continue;
                    cameFrom[to] = folder;
                    if (to == start) {
                        std::vector<std::string> round;
                        // Follows the steps backwards: for a → b → c → a this collects c, b, then
                        // a, and reversing gives a, b, c.
                        for (std::string at = folder; at != start; at = cameFrom.at(at)) round.push_back(at);
                        round.push_back(start);
                        std::reverse(round.begin(), round.end());
                        return round;
                    }
                    next.push_back(to);
                }
            frontier = std::move(next);
        }
        return std::vector<std::string>{};
    };

    // Folders that reach each other form one group.
    std::vector<Cycle> cycles;
    std::set<std::string> placed;
    for (const auto& [folder, reached] : reaches) {
        // Skips folders whose group is already reported and those that never come back to
        // themselves.
        if (placed.count(folder) || !reached.count(folder)) continue;
        std::set<std::string> group;
        // Being reached is not enough: a folder that the circle merely includes has no way back
        // and stays out.
        for (const std::string& other : reached)
            if (reaches[other].count(folder)) group.insert(other);
        placed.insert(group.begin(), group.end());

        std::vector<std::string> round;
        // Only a strictly shorter round replaces the one held, so among equals the one starting at
        // the first folder by name stays.
        for (const std::string& start : group)
            if (auto candidate = shortestRound(start, group); round.empty() || candidate.size() < round.size())
                round = std::move(candidate);
        Cycle cycle;
        for (std::size_t i = 0; i < round.size(); ++i) {
            // The remainder closes the round: in a round of two, the step after index 1 leads to
            // index 0.
            const std::string& to = round[(i + 1) % round.size()];
            const auto& includes = steps.at({round[i], to});
            cycle.steps.push_back({round[i], to, includes.front(), static_cast<int>(includes.size())});
        }
        cycles.push_back(std::move(cycle));
    }
    return cycles;
}

}  // namespace quillet::IncludeLayers
