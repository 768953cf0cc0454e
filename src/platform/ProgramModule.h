#pragma once

#include <memory>

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace quillet {

// A part of the program that lives in a module of its own, loaded the first
// time it is needed, so that the libraries only it uses stay out of the
// program's memory until then. Modules are never unloaded: what they hand
// out may live as long as the program.
class ProgramModule final {
public:
    // Where a module is looked for, in order: beside the program (a build
    // folder) and in the installed library folder relative to the program.
    static QStringList standardPaths(const QString& fileName);

    // The function `factory` exports in the first of `paths` that exists;
    // null, with a log line in `category` that starts with `cannot` ("Cannot
    // download favicons") and names the module as `module` ("the download
    // module"), when none exists or it cannot be loaded.
    static void* resolve(const QStringList& paths, const char* factory, const QLoggingCategory& category,
                         const char* cannot, const char* module);

    // What the factory `T* factory()` of the first module found makes.
    template <typename T>
    static std::unique_ptr<T> make(const QStringList& paths, const char* factory, const QLoggingCategory& category,
                                   const char* cannot, const char* module) {
        using Factory = T* (*)();
        const auto function = reinterpret_cast<Factory>(resolve(paths, factory, category, cannot, module));
        return std::unique_ptr<T>(function ? function() : nullptr);
    }
};

}  // namespace quillet
