// The image credits that the main window's Credits button shows.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct ImageCredit {
    // Subject as the box lists it; a long one goes on over a second line starting with spaces.
    std::string_view subject;
    // "Author (licence)" parts joined by "; ", each as recorded in assets/CREDITS.md.
    std::string_view source;
};

// The fifteen entries in the order the box lists them.
std::span<const ImageCredit> imageCredits();

// The whole text of the box; lines end with a carriage return (code 13).
std::string imageCreditsText();
