#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// The same direction for calls as for includes: each layer's static library
// may use the symbols of the libraries it links and no other. A static
// library does not check its undefined symbols, and the program links every
// layer, so a call that points up (or across, from services into the X11
// backend) links all the same; reading the libraries' symbol tables finds it.
namespace quillet::LinkLayers {

struct Library {
    std::string name;  // e.g. "quillet_services"
    std::filesystem::path archive;
    std::vector<std::string> links;  // the layers' libraries it links, directly or through another
};

// The libraries as cmake lists them: one a line, "name<TAB>archive<TAB>link link…".
std::vector<Library> readLibraries(const std::filesystem::path& file);

struct Symbols {
    std::set<std::string> defined;    // weak definitions (inline functions, templates) included
    std::set<std::string> undefined;  // needed from elsewhere; weak references are not needed
};

// The external symbols in the output of `nm -g -P` over an archive: what some
// member defines, and what some member needs that none defines.
Symbols parseNm(const std::string& output);

// The symbols of the archive, read with the nm program `nm`.
Symbols read(const std::filesystem::path& nm, const std::filesystem::path& archive);

struct Finding {
    std::string library;    // the library that calls
    std::string symbol;     // as nm gives it
    std::string definedIn;  // the library it does not link that defines it
};

// Every symbol a library needs that it does not define, nor any library it
// links, but another of the layers' libraries does. Symbols of no layer (Qt,
// the C++ runtime, X11) are not looked at.
std::vector<Finding> findings(const std::vector<Library>& libraries, const std::map<std::string, Symbols>& symbols);

}  // namespace quillet::LinkLayers
