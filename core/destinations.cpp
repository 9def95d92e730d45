// SPDX-License-Identifier: GPL-3.0-or-later
// The destination catalogue as tables, one row per destination.
#include "destinations.h"

#include "catalogue_row.h"
#include "constants.h"

#include <span>

namespace farstride {
namespace {

struct DestinationRow {
    std::string_view Text;
    // Kilometres in the Solar System, light years in outer space.
    double Distance;
    PictureId Picture;
};

constexpr DestinationRow SolarSystemRows[] = {
    {"Moon (384,000 km)", 384000.0, PictureId::Moon},
    {"Saturn (1,450,000,000 km)", 1450000000.0, PictureId::Saturn},
    {"Pluto (5,890,000,000 km)", 5890000000.0, PictureId::Pluto},
};

constexpr DestinationRow OuterSpaceRows[] = {
    {"Alpha Centauri (4 ly)", 4.0, PictureId::AlphaCentauri},
    {"Orion Nebula (1,600 ly)", 1600.0, PictureId::OrionNebula},
    {"Lagoon Nebula (5,200 ly)", 5200.0, PictureId::LagoonNebula},
    {"Milky Way Centre (26,000 ly)", 26000.0, PictureId::MilkyWayCentre},
    {"Large Magellanic Cloud (163,000 ly)", 163000.0, PictureId::LargeMagellanicCloud},
    {"Andromeda Galaxy (2,500,000 ly)", 2500000.0, PictureId::Andromeda},
    {"Whirlpool Galaxy (23,000,000 ly)", 23000000.0, PictureId::Whirlpool},
};

std::span<const DestinationRow> RowsOf(DestinationKind kind) {
    return kind == DestinationKind::SolarSystem ? std::span<const DestinationRow>(SolarSystemRows)
                                                : std::span<const DestinationRow>(OuterSpaceRows);
}

// Kilometres are multiplied first and then turned into light years, in extended precision.
double Scaled(double perLightYear, DestinationKind kind, double distance) {
    const Extended scaled = static_cast<Extended>(perLightYear) * distance;
    return static_cast<double>(kind == DestinationKind::SolarSystem ? scaled / KmPerLightYear
                                                                    : scaled);
}

} // namespace

std::string_view DestinationKindText(DestinationKind kind) {
    return kind == DestinationKind::SolarSystem ? "Solar system" : "Outer Space";
}

std::vector<std::string_view> DestinationListTexts(DestinationKind kind) {
    std::vector<std::string_view> texts;
    for (const DestinationRow& row : RowsOf(kind))
        texts.push_back(row.Text);
    return texts;
}

std::optional<Journey> JourneyTimes(const TravelState& state, DestinationKind kind, int index) {
    const DestinationRow* found = RowAt(RowsOf(kind), index);
    if (!found)
        return std::nullopt;
    const DestinationRow& row = *found;
    const TravelState figures{Scaled(state.Years, kind, row.Distance),
                              Scaled(state.YearsDilated, kind, row.Distance),
                              Scaled(state.Generations, kind, row.Distance),
                              Scaled(state.GenerationsDilated, kind, row.Distance)};
    return Journey{figures, row.Picture};
}

std::optional<Extended> DestinationLightYears(DestinationKind kind, int index) {
    const DestinationRow* row = RowAt(RowsOf(kind), index);
    if (!row)
        return std::nullopt;
    const Extended distance = row->Distance;
    return kind == DestinationKind::SolarSystem ? distance / KmPerLightYear : distance;
}

} // namespace farstride
