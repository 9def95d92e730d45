// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the «How it works» window: what the constant-acceleration window computes and where
// its figures come from. The engines' and the destinations' sources are those that
// core/journey_catalogues.cpp cites beside the figures.
#include "acceleration_notes_texts.h"

namespace farstride::ui {
namespace {

using Kind = NotesBlockKind;

constexpr NotesBlock kBlocks[] = {
    {Kind::Heading, u"One g and the time factor γ"},
    {Kind::Paragraph,
     u"An acceleration of 1 g is 9.80665 m/s², the standard acceleration of gravity: what we feel "
     u"standing on Earth. A ship that keeps accelerating at 1 g presses its crew to the floor as "
     u"their weight does at home, so they could live aboard for years."},
    {Kind::Paragraph,
     u"γ (gamma) is the time-dilation factor. While the ship moves at a speed v, Earth's clocks "
     u"count γ years for each year the crew live through:"},
    {Kind::Formula, u"γ = 1 / √(1 − v²/c²)"},
    {Kind::Paragraph,
     u"It is 1 at rest, about 1.15 at half the speed of light, and grows without limit as v "
     u"nears c."},

    {Kind::Heading, u"Flying at a constant acceleration"},
    {Kind::Paragraph,
     u"Distances are measured in light years and times in years, so the speed of light c is 1, "
     u"and 1 g is about 1.03 light years per year squared. A ship that sets off from rest at a "
     u"steady acceleration a, as the crew feel it, and keeps it over a distance L ends with"},
    {Kind::Formula, u"γ = 1 + aL,"},
    {Kind::Paragraph, u"so that its top speed is"},
    {Kind::Formula, u"v = √(1 − 1/γ²)."},
    {Kind::Paragraph, u"Meanwhile the crew's clock and Earth's count"},
    {Kind::Formula, u"crew's time  τ = arcosh(1 + aL) / a"},
    {Kind::Formula, u"Earth's time  t = √((1 + aL)² − 1) / a"},
    {Kind::Paragraph,
     u"Under the halfway plan the ship accelerates over the first half of the distance, turns "
     u"round and brakes over the second, arriving at rest: two such legs, each half the "
     u"distance long. Flying past is one leg over the whole distance. A round trip makes the "
     u"journey twice over."},

    {Kind::Heading, u"A top speed, then coasting"},
    {Kind::Paragraph,
     u"With a top speed v, the ship stops thrusting once it gets there. Its rapidity is then "
     u"η = artanh v, and thrusting up to it takes"},
    {Kind::Formula, u"τ = η / a on board,  t = sinh η / a on Earth,"},
    {Kind::Paragraph,
     u"over a distance of (cosh η − 1) / a. The ship then coasts: a coast of length D takes D/v "
     u"on Earth and D/(γv) on board. Under the halfway plan it brakes from the top speed in the "
     u"same way at the end."},

    {Kind::Heading, u"Fuel: the rocket equation"},
    {Kind::Paragraph,
     u"A rocket gains speed by throwing mass out behind it. Rapidities add up where speeds do "
     u"not, so the rapidity that every burn gains or sheds, accelerating and braking alike, adds "
     u"up to a total Δη. For an exhaust that leaves at the speed u, the relativistic rocket "
     u"equation gives the mass ratio, the starting mass for each unit of mass that arrives:"},
    {Kind::Formula, u"m₀ / m₁ = e^(Δη·c/u)"},
    {Kind::Paragraph, u"The fuel for a payload P, all that arrives, is then"},
    {Kind::Formula, u"fuel = (m₀/m₁ − 1) × P."},
    {Kind::Paragraph,
     u"The faster the exhaust, the smaller the ratio, and no exhaust can leave faster than light: "
     u"a photon rocket (u = c), which turns all of its fuel into light, needs the least fuel "
     u"that any rocket could."},

    {Kind::Heading, u"The engines"},
    {Kind::Paragraph, u"Perfect photon rocket: u = c, the limit above."},
    {Kind::Paragraph,
     u"Antimatter (pion) rocket: u = c/3. A beam-core engine expels the charged pions of "
     u"proton–antiproton annihilation through a magnetic nozzle. With the energy lost to neutral "
     u"pions and gamma rays, R. H. Frisbee (“How to build an antimatter rocket for interstellar "
     u"missions”, AIAA 2003-4676, JPL) finds an effective specific impulse of some 10⁷ s, about "
     u"a third of the speed of light."},
    {Kind::Paragraph,
     u"Fusion rocket: u = 0.08 c. Fusing deuterium with helium-3 (D–³He) gives an ideal exhaust "
     u"of 8.9\u00a0% of the speed of light (the interstellar rocket studies of the 1960s, as "
     u"reported "
     u"on crowlspace.com, 2010), and fusion fuels in general 4\u00a0% to 10\u00a0% (“Interstellar "
     u"travel”, "
     u"Wikipedia, on nuclear fusion rockets): 8\u00a0% is a fusion rocket near its best."},

    {Kind::Heading, u"Why the crew's time grows so slowly"},
    {Kind::Paragraph, u"On a long journey aL is large, and then"},
    {Kind::Formula, u"arcosh(1 + aL) ≈ ln(2aL):"},
    {Kind::Paragraph,
     u"the crew's time grows only with the logarithm of the distance. At 1 g, making a leg "
     u"twice as long adds only "
     u"ln 2 / a, about 8 months, on board, while Earth's time doubles. Braking at the halfway "
     u"point at 1 g, the crew reach Proxima Centauri in about 3½ years (almost 6 pass on Earth), "
     u"the centre of the Milky Way in under 20 and the Andromeda Galaxy in under 29, while "
     u"2.5 million years pass on Earth."},

    {Kind::Heading, u"Newton beside Einstein"},
    {Kind::Paragraph,
     u"Without relativity, Newton's ship covers half the distance in √(L/a) and brakes over the "
     u"other half in the same time, so the halfway journey takes"},
    {Kind::Formula, u"t = 2√(L/a)"},
    {Kind::Paragraph,
     u"on board and on Earth alike, its speed at the turn being √(aL). While the speeds are "
     u"small next to light's the two answers agree. They part as the speed nears light's: "
     u"Newton's ship would pass it, at 1 g on any halfway journey longer than about a light "
     u"year, which relativity forbids. Einstein's ship only comes ever closer to it, and the "
     u"crew's slower clock is what makes the long journeys short for them."},

    {Kind::Heading, u"Distances and units"},
    {Kind::Paragraph,
     u"The stars' distances come from their parallaxes, at 3.261563777 light years per parsec: "
     u"Proxima Centauri, Barnard's Star, Epsilon Eridani and TRAPPIST-1 from Gaia DR3 (Gaia "
     u"Collaboration, 2023); Sirius, Tau Ceti and Vega from the new reduction of Hipparcos "
     u"(F. van Leeuwen, 2007). The Pleiades are at 136.2 pc (C. Melis et al., Science 345, 1029, "
     u"2014, by radio interferometry), Betelgeuse at 168 pc (M. Joyce et al., ApJ 902, 63, "
     u"2020), the Crab Nebula at 2.0 kpc (V. Trimble, PASP 85, 579, 1973) and the Large "
     u"Magellanic Cloud at 49.59 kpc (G. Pietrzyński et al., Nature 567, 200, 2019, from "
     u"eclipsing binaries). The destinations that the main window lists too keep its round "
     u"distances."},
    {Kind::Paragraph,
     u"The units are the International Astronomical Union's: 1 astronomical unit (au) is "
     u"149,597,870.7 km, and 1 parsec (pc) is 648,000/π au, the distance at which one "
     u"astronomical unit spans one second of arc. A light year is the distance light travels "
     u"in a year of 365.25 days: 9,460,730,472,580.8 km."},
};

} // namespace

std::span<const NotesBlock> AccelerationNotesTexts() {
    return kBlocks;
}

} // namespace farstride::ui
