// SPDX-License-Identifier: GPL-3.0-or-later
// The rockets and the farther destinations, each figure with where it comes from.
#include "journey_catalogues.h"

#include "constants.h"

namespace farstride {
namespace {

// The photon rocket turns all of its fuel into light, the least fuel any rocket could need. A
// beam-core antimatter rocket expels the charged pions of proton-antiproton annihilation through
// a magnetic nozzle; with the energy lost to neutral pions and gamma rays, R. H. Frisbee ("How to
// build an antimatter rocket for interstellar missions", AIAA 2003-4676, JPL) finds an effective
// specific impulse of some 10⁷ s, about a third of light's speed. Fusion of deuterium and helium-3
// gives an ideal exhaust of 8.9 % of light's speed (the interstellar rocket studies of the 1960s,
// as reported on crowlspace.com, 2010), and fusion fuels in general 4 % to 10 % ("Interstellar
// travel", Wikipedia, on nuclear fusion rockets): 8 % is a fusion rocket near its best.
FARSTRIDE_EXTENDED_CONSTEXPR RocketEngine Engines[] = {
    {"Perfect photon rocket", 1.0_x},
    {"Antimatter (pion) rocket", 1.0_x / 3.0_x},
    {"Fusion rocket", 0.08_x},
};

// Distances from parallaxes, at 3.261563777 light years per parsec: Proxima Centauri (768.07 mas),
// Barnard's Star (546.98 mas), Epsilon Eridani (310.58 mas) and TRAPPIST-1 (80.21 mas) from
// Gaia DR3 (Gaia Collaboration, 2023); Sirius (379.21 mas), Tau Ceti (273.96 mas) and Vega
// (130.23 mas) from the new reduction of Hipparcos (F. van Leeuwen, 2007). The Pleiades at
// 136.2 pc (C. Melis et al., Science 345, 1029, 2014, by radio interferometry), Betelgeuse at
// 168 pc (M. Joyce et al., ApJ 902, 63, 2020), the Crab Nebula at 2.0 kpc (V. Trimble, PASP 85,
// 579, 1973) and the Large Magellanic Cloud at 49.59 kpc (G. Pietrzyński et al., Nature 567,
// 200, 2019, from eclipsing binaries).
FARSTRIDE_EXTENDED_CONSTEXPR FartherDestination Destinations[] = {
    {"Proxima Centauri (4.25 ly)", 4.2465_x},
    {"Barnard's Star (5.96 ly)", 5.9629_x},
    {"Sirius (8.60 ly)", 8.6009_x},
    {"Epsilon Eridani (10.5 ly)", 10.502_x},
    {"Tau Ceti (11.9 ly)", 11.905_x},
    {"Vega (25.0 ly)", 25.045_x},
    {"TRAPPIST-1 (40.7 ly)", 40.662_x},
    {"The Pleiades (444 ly)", 444.2_x},
    {"Betelgeuse (548 ly)", 547.9_x},
    {"The Crab Nebula (6,500 ly)", 6523.0_x},
    {"The Large Magellanic Cloud (162,000 ly)", 161741.0_x},
};

} // namespace

Extended LightYearsPer(SpaceUnit unit) {
    switch (unit) {
    case SpaceUnit::Kilometers:
        return 1.0_x / KmPerLightYear;
    case SpaceUnit::Miles:
        return 1.0_x / MilesPerLightYear;
    case SpaceUnit::LightYears:
        break;
    case SpaceUnit::AstronomicalUnits:
        return KmPerAstronomicalUnit / KmPerLightYear;
    case SpaceUnit::Parsecs:
        return AstronomicalUnitsPerParsec * KmPerAstronomicalUnit / KmPerLightYear;
    }
    return 1.0_x;
}

std::span<const RocketEngine> RocketEngines() {
    return Engines;
}

std::span<const FartherDestination> FartherDestinations() {
    return Destinations;
}

} // namespace farstride
