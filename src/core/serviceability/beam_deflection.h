#pragma once
// Serviceability of a prismatic beam: elastic deflections against limits set
// as fractions of the span, and the natural frequency derived from the
// deflection under the dead load plus a quarter of the live load against a
// minimum set by the occupancy.
//
// Deflections (mm), load at mid-span (free end of a cantilever) or uniform
// over the whole span:
//                     point load W (N)        distributed load w (N/mm)
//   simply supported  W·L³/(48·E·I)           5·w·L⁴/(384·E·I)
//   fixed ends        W·L³/(192·E·I)          w·L⁴/(384·E·I)
//   cantilever        W·L³/(3·E·I)            w·L⁴/(8·E·I)
//
//   δmax: live load alone (W = P, w = q)
//   δis : dead + 25 % live (W = D + 0.25·P, w = D + 0.25·q)
//   allowances: cantilever L/180 and L/120, other supports L/360 and L/240;
//   a deflection exceeds its allowance only when strictly greater.
//
//   f = 0.18·√(g/δis), g = 9810 mm/s²; below fmin only when f < fmin.
#include <string_view>

namespace kelvaron::serviceability {

inline constexpr double kGravity_mm_s2 = 9810.0;
inline constexpr double kFrequencyFactor = 0.18;         // f = 0.18·√(g/δ)
inline constexpr double kLiveShareOfRelative = 0.25;     // D + 0.25·live
inline constexpr double kSpanOverLiveLimit = 360.0;      // L/360
inline constexpr double kSpanOverRelativeLimit = 240.0;  // L/240
inline constexpr double kCantileverOverLiveLimit = 180.0;      // L/180
inline constexpr double kCantileverOverRelativeLimit = 120.0;  // L/120

enum class Support { SimplySupported, FixedEnds, Cantilever };
enum class LoadType { Point, Distributed };
enum class Usage { ResidentialOffice, CommercialRetail, AssemblyFixed, AssemblyMovable, SportsWorkshop, Parking };

// Position in the windows' lists (0, 1, 2 ...); an unknown position is the
// last item.
Support support_at(int position);
LoadType load_type_at(int position);
Usage usage_at(int position);

// fmin of the occupancy, Hz: 5, 4, 4, 8.5, 9.5, 4.
double minimum_frequency(Usage usage);

enum class DeflectionStatus { Satisfactory, Exceeds };
enum class FrequencyStatus { Satisfactory, BelowMinimum };

DeflectionStatus deflection_status(double deflection, double allowance);
FrequencyStatus frequency_status(double f, double f_min);

// The deflection of `load` (N for a point load, N/mm for a distributed one).
double beam_deflection(Support support, LoadType type, double load, double E, double I, double L);

struct BeamServiceInput {
    Support support = Support::SimplySupported;
    LoadType load = LoadType::Point;
    Usage usage = Usage::ResidentialOffice;
    double E = 0;  // N/mm²
    double I = 0;  // mm⁴
    double L = 0;  // mm
    double P = 0;  // live point load, N
    double q = 0;  // live distributed load, N/mm
    double D = 0;  // dead load, N (point) or N/mm (distributed)
};

struct BeamServiceResult {
    double delta_max = 0, delta_max_allow = 0;  // mm
    DeflectionStatus delta_max_status = DeflectionStatus::Satisfactory;
    double delta_is = 0, delta_is_allow = 0;    // mm
    DeflectionStatus delta_is_status = DeflectionStatus::Satisfactory;
    double f = 0, f_min = 0;                    // Hz
    FrequencyStatus f_status = FrequencyStatus::Satisfactory;
};

// Refusals: "section_not_positive" (E, I or L not above zero);
// "point_load_not_positive"; "distributed_load_not_positive";
// "relative_deflection_not_positive" (δis ≤ 0, a dead load that cancels the
// quarter live load). A non-finite result throws NonFiniteValue.
BeamServiceResult check_beam_serviceability(const BeamServiceInput& in);

}  // namespace kelvaron::serviceability
