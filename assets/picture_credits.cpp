// The image credits that the main window's Credits button shows.
#include "picture_credits.h"

#include <array>

namespace {

constexpr std::string_view kOwn = "Farstride developers (own drawing)";

constexpr std::array kCredits{
    ImageCredit{"Calendar", kOwn},
    ImageCredit{"Flashlight", kOwn},
    ImageCredit{"Motor car", "Jamin Ellis, Openclipart (public domain)"},
    ImageCredit{"Commercial jet plane", "Jarno Vasamaa, Openclipart (public domain)"},
    ImageCredit{"Wormhole", kOwn},
    ImageCredit{"Hyperdrive flash", kOwn},
    ImageCredit{"Saturn",
                "Oleg Pluton, Stellarium (CC BY 4.0); Farstride developers (own drawing)"},
    ImageCredit{"Pluto", "Kexitt and Oleg Pluton, Stellarium (CC BY 4.0)"},
    ImageCredit{"Andromeda Galaxy", "LEE ang HG731GZ, Stellarium (CC BY 3.0)"},
    ImageCredit{
        "Apollo Saturn V Rocket,Voyager spacecraft\r    and Centre of Milky Way",
        "Farstride developers (own drawing); Axel Mellinger, Stellarium (free with credit)"},
    ImageCredit{"Parker Solar probe", kOwn},
    ImageCredit{"Spaceship", kOwn},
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

constexpr std::string_view kHeading = "Image credits :";
constexpr std::string_view kClosing =
    "Farstride - program, drawings and picture renderings by the Farstride developers";

} // namespace

std::span<const ImageCredit> imageCredits() {
    return kCredits;
}

std::string imageCreditsText() {
    std::string text{kHeading};
    text += "\r\r";
    for (const ImageCredit& credit : kCredits) {
        text += credit.subject;
        text += " - ";
        text += credit.source;
        text += '\r';
    }
    text += '\r';
    text += kClosing;
    return text;
}
