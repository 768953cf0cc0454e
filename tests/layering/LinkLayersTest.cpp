/*
 * Runs the layering check over the archives in the configured list and pins its parsing and
 * comparing steps on small inputs. The first test chains readLibraries, read and findings, and
 * describeCalls words the failure message. The other two run no nm: one gives parseNm literal
 * text, the other gives findings a map built by hand.
 */
#include "LinkLayers.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

namespace quillet {
namespace {

std::string demangled(const std::string& symbol) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so the pointer's deleter has to be std::free
    // and not delete.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status),
                                                      std::free);
    // A symbol that is not a mangled C++ name, such as a plain C function, fails to demangle and
    // is shown as it is.
    return status == 0 && name ? name.get() : symbol;
}

std::string describeCalls(const std::vector<LinkLayers::Finding>& findings) {
    std::string text;
    for (const auto& finding : findings)
        text += finding.library + " uses " + demangled(finding.symbol) + " of " + finding.definedIn +
                ", which it does not link: calls point down only; move the shared piece down\n";
    return text;
}

TEST(LinkLayersTest, EachLayerCallsOnlyTheLibrariesItLinks) {
    const auto libraries = LinkLayers::readLibraries(QUILLET_LAYER_LIBRARIES);
    // With an empty list there would be nothing to compare, and the test would pass without
    // checking a thing.
    ASSERT_FALSE(libraries.empty());
    std::map<std::string, LinkLayers::Symbols> symbols;
    for (const auto& library : libraries) {
        symbols[library.name] = LinkLayers::read(QUILLET_NM, library.archive);
        // An archive that yields no definitions could never be named as the definer of a symbol,
        // so calls into it would go unnoticed.
        ASSERT_FALSE(symbols[library.name].defined.empty()) << library.archive;
    }
    const auto findings = LinkLayers::findings(libraries, symbols);
    EXPECT_TRUE(findings.empty()) << describeCalls(findings);
}

TEST(LinkLayersTest, AnArchiveNeedsWhatNoneOfItsMembersDefines) {
    const auto symbols = LinkLayers::parseNm(
        "libquillet_services.a[unity_0_cxx.cxx.o]:\n"
        "_ZN7quillet11GlyphLabel5fieldEv U         \n"
        "_ZN7quillet13ConfigManager4loadEv T 0 40\n"
        "_ZN7quillet13ConfigManager4saveEv U         \n"
        "_ZN10QByteArrayD1Ev W 0 22\n"
        "_ZTVN7quillet8TriggersE V 0 48\n"
        "__pthread_key_create w         \n"
        "\n"
        "libquillet_services.a[unity_1_cxx.cxx.o]:\n"
        "_ZN7quillet13ConfigManager4saveEv T 40 12\n"
        "_ZGVN7quillet14SingleInstanceE u 0 8\n");
    // ConfigManager::save is U in the first member and T in the second, so it is no need of the
    // archive. The weak reference __pthread_key_create lands in neither set, while types W, V and
    // u count as definitions.
    EXPECT_EQ(symbols.undefined, (std::set<std::string>{"_ZN7quillet11GlyphLabel5fieldEv"}));
    EXPECT_EQ(symbols.defined,
              (std::set<std::string>{"_ZN7quillet13ConfigManager4loadEv", "_ZN7quillet13ConfigManager4saveEv",
                                     "_ZN10QByteArrayD1Ev", "_ZTVN7quillet8TriggersE", "_ZGVN7quillet14SingleInstanceE"}));
}

TEST(LinkLayersTest, ACallIntoALibraryNotLinkedIsFound) {
    const std::vector<LinkLayers::Library> libraries{
        {"quillet_platform", "", {}},
        {"quillet_services", "", {"quillet_platform"}},
        {"quillet_x11", "", {"quillet_platform"}},
        {"quillet_views", "", {"quillet_services", "quillet_platform"}},
    };
    std::map<std::string, LinkLayers::Symbols> symbols{
        {"quillet_platform", {{"Platform::shared", "inline QString::~QString"}, {}}},
        {"quillet_services",
         {{"TriggerRouter::route"},
          {"Platform::shared", "GlyphLabel::field", "X11Connection::open", "inline QString::~QString", "qt_version"}}},
        {"quillet_x11", {{"X11Connection::open", "inline QString::~QString"}, {"Platform::shared"}}},
        {"quillet_views", {{"GlyphLabel::field", "inline QString::~QString"}, {"TriggerRouter::route", "qt_version"}}},
    };
    // Of the five needs of quillet_services, Platform::shared and the inline destructor are met by
    // the linked quillet_platform, and qt_version is defined by no library here. That leaves two
    // findings.
    const auto findings = LinkLayers::findings(libraries, symbols);
    std::vector<std::string> found;
    for (const auto& finding : findings) found.push_back(finding.library + " → " + finding.symbol + " of " + finding.definedIn);
    // The order is fixed: libraries as listed, then symbols as the std::set sorts them.
    EXPECT_EQ(found, (std::vector<std::string>{"quillet_services → GlyphLabel::field of quillet_views",
                                               "quillet_services → X11Connection::open of quillet_x11"}));
}

}  // namespace
}  // namespace quillet
