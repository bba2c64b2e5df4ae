#pragma once
// The unit changes the rules make: forces in N to kN, moments in N·mm to
// kN·m or kN·mm, and back.
namespace kelvaron::units {

inline constexpr double kNewtonsPerKilonewton = 1000.0;
inline constexpr double kNmmPerKNm = 1.0e6;

constexpr double kN_from_N(double n) { return n / kNewtonsPerKilonewton; }
constexpr double N_from_kN(double kn) { return kn * kNewtonsPerKilonewton; }
constexpr double kNm_from_Nmm(double nmm) { return nmm / kNmmPerKNm; }
constexpr double Nmm_from_kNm(double knm) { return knm * kNmmPerKNm; }
constexpr double kNmm_from_Nmm(double nmm) { return nmm / kNewtonsPerKilonewton; }
constexpr double Nmm_from_kNmm(double knmm) { return knmm * kNewtonsPerKilonewton; }

// Steel: E = 200000 MPa, G = E / 2.6.
inline constexpr double kSteelE = 200000.0;
constexpr double shear_modulus(double E) { return E / 2.6; }

}  // namespace kelvaron::units
