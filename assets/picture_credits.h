// SPDX-License-Identifier: GPL-3.0-or-later
// The image credits that the main window's Credits button shows.
#pragma once

#include <string>

namespace farstride {

// The whole text of the box: a heading, an empty line, fifteen entries "subject - source" (a long
// subject goes on over a second line starting with spaces; a source is "Author, Collection
// (licence)" parts joined by "; ", each as recorded in assets/CREDITS.md), an empty line and a
// closing line. Lines end with a carriage return (code 13).
std::string ImageCreditsText();

} // namespace farstride
