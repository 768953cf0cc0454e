#include "IncludeLayers.h"

#include <fstream>
#include <regex>
#include <set>

namespace quillet::IncludeLayers {
namespace {

namespace fs = std::filesystem;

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

struct Exception {
    const char* fromFolder;
    const char* header;
    const char* why;
};

constexpr Exception exceptions[] = {
    // Run-time command records carry the element they were read from; only
    // the accessibility backend ever looks inside it.
    {"models", "platform/AccessibilityElement.h", "an opaque handle the records carry"},
};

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

const Exception* exceptionFor(const std::string& file, const std::string& header) {
    for (const Exception& exception : exceptions)
        if (topFolder(file) == exception.fromFolder && header == exception.header) return &exception;
    return nullptr;
}

// The file an include names, relative to src/, as the compiler finds it: a
// quoted include next to the including file first, then from src/.
std::optional<std::string> resolve(const fs::path& root, const std::string& file, const std::string& include,
                                   bool quoted) {
    std::vector<fs::path> candidates;
    if (quoted) candidates.push_back((root / file).parent_path() / include);
    candidates.push_back(root / include);
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (!fs::is_regular_file(candidate, error)) continue;
        const fs::path relative = fs::weakly_canonical(candidate).lexically_relative(fs::weakly_canonical(root));
        if (relative.empty() || *relative.begin() == "..") return std::nullopt;
        return relative.generic_string();
    }
    return std::nullopt;
}

template <typename F>
void forEachInclude(const fs::path& root, F&& visit) {
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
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
    if (std::string(from->folder) == to->folder || to->level < from->level) return std::nullopt;
    if (exceptionFor(file, header)) return std::nullopt;
    return std::string(from->folder) + " may not include " + to->folder +
           ": includes only point down (main → app → views → services → platform → models; "
           "extensions beside models, logging below them); move the shared piece down";
}

std::vector<Finding> findings(const fs::path& sourceRoot) {
    std::vector<Finding> found;
    forEachInclude(sourceRoot, [&](const std::string& file, int line, const std::string& header) {
        if (auto why = problem(file, header)) found.push_back({file, line, header, *why});
    });
    return found;
}

std::vector<std::string> unusedExceptions(const fs::path& sourceRoot) {
    std::set<std::string> used;
    forEachInclude(sourceRoot, [&](const std::string& file, int, const std::string& header) {
        if (const Exception* exception = exceptionFor(file, header))
            used.insert(std::string(exception->fromFolder) + " → " + exception->header);
    });
    std::vector<std::string> unused;
    for (const Exception& exception : exceptions) {
        const std::string name = std::string(exception.fromFolder) + " → " + exception.header;
        if (!used.count(name)) unused.push_back(name + " (" + exception.why + ")");
    }
    return unused;
}

}  // namespace quillet::IncludeLayers
