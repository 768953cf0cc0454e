#pragma once

#include <array>
#include <cstddef>

// The interface texts, one fixed table per language, indexed by the ordinal of
// L10nKey. Texts are UTF-8 literals compiled into the program: a lookup
// allocates nothing, so views may ask while drawing.
namespace quillet::L10nTables {

inline constexpr std::size_t keyCount = 232;
using Table = std::array<const char*, keyCount>;

const Table& ru();
const Table& en();
const Table& zh();
const Table& hi();
const Table& es();
const Table& ar();
const Table& fr();
const Table& bn();
const Table& pt();
const Table& ur();
const Table& id();
const Table& de();
const Table& ja();

}  // namespace quillet::L10nTables
