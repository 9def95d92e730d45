// SPDX-License-Identifier: GPL-3.0-or-later
// The image credits that the main window's Credits button shows.
#include "assets/picture_credits.h"

#include <array>
#include <string_view>

namespace farstride {

namespace {

struct ImageCredit {
    // Subject as the box lists it.
    std::string_view Subject;
    std::string_view Source;
};

constexpr std::string_view OwnDrawing = "Farstride developers (own drawing)";

constexpr std::array Credits{
    ImageCredit{"Calendar", OwnDrawing},
    ImageCredit{"Flashlight", OwnDrawing},
    ImageCredit{"Motor car", "Jamin Ellis, Openclipart (public domain)"},
    ImageCredit{"Commercial jet plane", "Jarno Vasamaa, Openclipart (public domain)"},
    ImageCredit{"Wormhole", OwnDrawing},
    ImageCredit{"Hyperdrive flash", OwnDrawing},
    ImageCredit{"Saturn",
                "Oleg Pluton, Stellarium (CC BY 4.0); Farstride developers (own drawing)"},
    ImageCredit{"Pluto", "Kexitt and Oleg Pluton, Stellarium (CC BY 4.0)"},
    ImageCredit{"Andromeda Galaxy", "LEE ang HG731GZ, Stellarium (CC BY 3.0)"},
    ImageCredit{
        "Apollo Saturn V Rocket,Voyager spacecraft\r    and Centre of Milky Way",
        "Farstride developers (own drawing); Axel Mellinger, Stellarium (free with credit)"},
    ImageCredit{"Parker Solar probe", OwnDrawing},
    ImageCredit{"Spaceship", OwnDrawing},
    ImageCredit{"Whirlpool Galaxy",
                "Peter Vasey, Plover Hill Observatory, Stellarium (GPL-2.0-or-later)"},
    ImageCredit{
        "Alpha Centauri",
        "Axel Mellinger, Stellarium (free with credit); Farstride developers (own drawing)"},
    ImageCredit{"Moon, Orion Nebulae, Lagoon Nebula\r    and Tarantula Nebula in LMC",
                "USGS and Clementine, Stellarium (public domain); HG731GZ, Stellarium (CC BY 3.0); "
                "Dylan O'Donnell, Stellarium (public domain); "
                "ESO/R. Gendler and Sun Shuwei, Stellarium (CC BY 4.0)"},
};

constexpr std::string_view Heading = "Image credits :";
constexpr std::string_view Closing =
    "Farstride - program, drawings and picture renderings by the Farstride developers";

} // namespace

std::string ImageCreditsText() {
    std::string text{Heading};
    text += "\r\r";
    for (const ImageCredit& credit : Credits) {
        text += credit.Subject;
        text += " - ";
        text += credit.Source;
        text += '\r';
    }
    text += '\r';
    text += Closing;
    return text;
}

} // namespace farstride
