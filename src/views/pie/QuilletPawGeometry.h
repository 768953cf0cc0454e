#pragma once

#include <vector>

namespace quillet {

// The polygons of the paw that holds an application's icon, in unit
// coordinates of its square (y down): the silhouette and its three creases.
namespace QuilletPawGeometry {

const std::vector<double>& outline();
// In drawing order: upper, middle and lower crease.
const std::vector<std::vector<double>>& creases();

}  // namespace QuilletPawGeometry

}  // namespace quillet
