/*
 * Finds calls between static libraries that their declared links do not cover. readLibraries turns
 * the list into Library records, read runs nm over one archive and passes its output to parseNm,
 * and findings compares the resulting symbol tables. No state is kept between calls, so the caller
 * gathers the tables into a map keyed by library name before it calls findings.
 */
#include "LinkLayers.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <QProcess>

namespace quillet::LinkLayers {

std::vector<Library> readLibraries(const std::filesystem::path& file) {
    std::vector<Library> libraries;
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the list of libraries " + file.string());
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Library library;
        std::string archive;
        std::string links;
        // A line needs a name and a non-empty archive field, or it is skipped without an error.
        // With "a<TAB>b" the getline for the links fails and leaves them empty, so that library is
        // kept and links nothing.
        if (!std::getline(fields, library.name, '\t') || !std::getline(fields, archive, '\t')) continue;
        library.archive = archive;
        std::getline(fields, links);
        std::istringstream names(links);
        for (std::string name; names >> name;) library.links.push_back(name);
        libraries.push_back(std::move(library));
    }
    return libraries;
}

Symbols parseNm(const std::string& output) {
    Symbols symbols;
    // Needs are collected over the whole archive before any are dropped, because a later member
    // may define what an earlier one lacks.
    std::set<std::string> needed;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        std::string type;
        // A member's heading ("lib.a[file.o]:") and the blank lines between
        // members carry no type.
        if (!(fields >> name >> type) || type.size() != 1) continue;
        const char kind = type.front();
        if (kind == 'U')
            needed.insert(name);
        else if (kind != 'w' && kind != 'v')  // a weak reference that may stay unresolved
            symbols.defined.insert(name);
    }
    // One member's need that another member meets stays within the library.
    std::set_difference(needed.begin(), needed.end(), symbols.defined.begin(), symbols.defined.end(),
                        std::inserter(symbols.undefined, symbols.undefined.end()));
    return symbols;
}

Symbols read(const std::filesystem::path& nm, const std::filesystem::path& archive) {
    QProcess process;
    process.start(QString::fromStdString(nm.string()), {"-g", "-P", QString::fromStdString(archive.string())});
    // The wait has no time limit; it also returns false when nm could not be started.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(nm.string() + " could not read " + archive.string() + ": " +
                                 process.readAllStandardError().toStdString() + process.errorString().toStdString());
    return parseNm(process.readAllStandardOutput().toStdString());
}

std::vector<Finding> findings(const std::vector<Library>& libraries, const std::map<std::string, Symbols>& symbols) {
    std::vector<Finding> found;
    for (const Library& library : libraries) {
        std::set<std::string> linked(library.links.begin(), library.links.end());
        // Counting the library as linked to itself keeps it from being named as the other library.
        linked.insert(library.name);
        // at() throws std::out_of_range when a library or one of its links has no entry in the
        // map.
        const auto definedBy = [&](const std::string& name, const std::string& symbol) {
            return symbols.at(name).defined.count(symbol) > 0;
        };
        for (const std::string& symbol : symbols.at(library.name).undefined) {
            if (std::any_of(linked.begin(), linked.end(), [&](const auto& name) { return definedBy(name, symbol); }))
                continue;
            // The first definer in list order is reported and the search stops, so a symbol gives
            // at most one finding per library.
            for (const Library& other : libraries)
                if (!linked.count(other.name) && definedBy(other.name, symbol)) {
                    found.push_back({library.name, symbol, other.name});
                    break;
                }
        }
    }
    return found;
}

}  // namespace quillet::LinkLayers
