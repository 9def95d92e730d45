// SPDX-License-Identifier: GPL-3.0-or-later
// The transport catalogue as tables, one row per way of travelling.
#include "transport.h"

#include "catalogue_row.h"
#include "constants.h"
#include "dilation.h"
#include "generations.h"

#include <cstdint>
#include <span>

namespace farstride {
namespace {

struct CurrentTechnologyRow {
    std::string_view Text;
    // Light year ÷ the named speed ÷ hours per year, rounded to whole years and stored as such.
    std::int32_t Years;
    PictureId Picture;
};

constexpr CurrentTechnologyRow CurrentTechnologyRows[] = {
    {"By car at 100 kph / 60 mph", 10792528, PictureId::Car},
    {"By commercial plane at 800 kph / 500 mph", 1349066, PictureId::Plane},
    {"By Apollo Moon rocket at 40,000 kph / 25,000 mph", 26981, PictureId::MoonRocket},
    {"By Voyager space probe at 61,400 kph / 38,375 mph", 17577, PictureId::Voyager},
    {"By Parker Solar probe at 688,000 kph / 430,000 mph", 1569, PictureId::ParkerSolarProbe},
};

// The light-year panel's speed line: the speed of light times Multiplier, then ÷ Divisor,
// each step rounded in extended precision, in this order.
struct SpeedLine {
    std::string_view Prefix;
    Extended Multiplier;
    Extended Divisor;
};

// The fastest ship of both faster classes flies at 99 % of light speed; science fiction shortens
// its way through a wormhole instead of flying faster.
FARSTRIDE_EXTENDED_CONSTEXPR Extended FastestShipPercent = 99.0_x;
constexpr double FastestShipKmPerHour = 1068460320.312;
#ifdef FARSTRIDE_NATIVE_EXTENDED
static_assert(FastestShipKmPerHour ==
              static_cast<double>(LightSpeedKmPerHour * FastestShipPercent / 100.0_x));
#endif

struct TheoreticalRow {
    std::string_view Text;
    double SpeedKmPerHour;
    double Years;
    SpeedLine Line;
};

FARSTRIDE_EXTENDED_CONSTEXPR TheoreticalRow TheoreticalRows[] = {
    {"By spaceship at 1% of the speed of light",
     10792528.488,
     100.0,
     {"... so 1% is", 1.0_x, 100.0_x}},
    {"By spaceship at 10% of the speed of light",
     107925284.88,
     10.0,
     {"... so 10% is", 1.0_x, 10.0_x}},
    {"By spaceship at 50% of the speed of light",
     539626424.4,
     2.0,
     {"... so 50% is", 0.5_x, 1.0_x}},
    {"By spaceship at 99% of the speed of light",
     FastestShipKmPerHour,
     100.0 / 99.0,
     {"... so 99% is", FastestShipPercent, 100.0_x}},
};

struct ScienceFictionRow {
    std::string_view Text;
    double Multiple;
    PictureId Picture;
    std::string_view SpeedPrefix;
};

constexpr ScienceFictionRow ScienceFictionRows[] = {
    {"By warp drive \u2261 10 times 99% the speed of light", 10.0, PictureId::WarpDrive,
     "... so 10 x 99% \u2261"},
    {"By warp drive \u2261 100 times 99% the speed of light", 100.0, PictureId::WarpDrive,
     "... so 100 x 99% \u2261"},
    {"By hyper drive \u2261 1,000 times 99% the speed of light", 1000.0, PictureId::Wormhole,
     "... so 1,000 x 99% \u2261"},
    {"By hyper drive \u2261 1,000,000 times 99% the speed of light", 1000000.0, PictureId::Wormhole,
     "... so 1,000,000 x 99% \u2261"},
};

template <typename Row>
std::vector<std::string_view> TextsOf(std::span<const Row> rows) {
    std::vector<std::string_view> texts;
    for (const Row& row : rows)
        texts.push_back(row.Text);
    return texts;
}

double Dilated(double speedKmPerHour, double years) {
    return static_cast<double>(static_cast<Extended>(DilationFactor(speedKmPerHour)) * years);
}

} // namespace

std::string_view TransportClassText(TransportClass transportClass) {
    switch (transportClass) {
    case TransportClass::CurrentTechnology:
        return "Using current technology";
    case TransportClass::Theoretical:
        return "Theoretically possible";
    case TransportClass::ScienceFiction:
        return "Science fiction";
    }
    return {};
}

std::vector<std::string_view> TransportListTexts(TransportClass transportClass) {
    switch (transportClass) {
    case TransportClass::CurrentTechnology:
        return TextsOf<CurrentTechnologyRow>(CurrentTechnologyRows);
    case TransportClass::Theoretical:
        return TextsOf<TheoreticalRow>(TheoreticalRows);
    case TransportClass::ScienceFiction:
        return TextsOf<ScienceFictionRow>(ScienceFictionRows);
    }
    return {};
}

std::optional<TransportFigures> TransportTimes(TransportClass transportClass, int index) {
    switch (transportClass) {
    case TransportClass::CurrentTechnology:
        if (const auto* row = RowAt<CurrentTechnologyRow>(CurrentTechnologyRows, index))
            return TransportFigures{static_cast<double>(row->Years), std::nullopt, row->Picture};
        break;
    case TransportClass::Theoretical:
        if (const auto* row = RowAt<TheoreticalRow>(TheoreticalRows, index))
            return TransportFigures{row->Years, Dilated(row->SpeedKmPerHour, row->Years),
                                    PictureId::Spaceship};
        break;
    case TransportClass::ScienceFiction:
        if (const auto* row = RowAt<ScienceFictionRow>(ScienceFictionRows, index)) {
            const auto years = static_cast<double>(KmPerLightYear / FastestShipKmPerHour /
                                                   HoursPerYear / row->Multiple);
            return TransportFigures{years, Dilated(FastestShipKmPerHour, years), row->Picture};
        }
        break;
    }
    return std::nullopt;
}

TravelState TravelStateOf(const TransportFigures& figures) {
    const double dilated = figures.YearsDilated.value_or(0.0);
    return {figures.Years, dilated, GenerationsIn(figures.Years), GenerationsIn(dilated)};
}

std::optional<CraftSpeed> TransportSpeed(TransportClass transportClass, int index,
                                         DistanceUnit unit) {
    const Extended light = LightSpeedPerHour(unit);
    switch (transportClass) {
    case TransportClass::CurrentTechnology:
        break;
    case TransportClass::Theoretical:
        if (const auto* row = RowAt<TheoreticalRow>(TheoreticalRows, index))
            return CraftSpeed{row->Line.Prefix, light * row->Line.Multiplier / row->Line.Divisor};
        break;
    case TransportClass::ScienceFiction:
        if (const auto* row = RowAt<ScienceFictionRow>(ScienceFictionRows, index))
            return CraftSpeed{row->SpeedPrefix,
                              light * row->Multiple * FastestShipPercent / 100.0_x};
        break;
    }
    return std::nullopt;
}

} // namespace farstride
