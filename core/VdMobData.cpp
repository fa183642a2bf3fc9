// VdMobData.cpp
#include "core/VdMobData.h"

#include "core/VdException.h"

#include <span>

namespace {

// One answer's corrections: trips per day for the four modes, then kilometres per trip for the four.
using TCoeffRow = std::array<double, 8>;
constexpr TCoeffRow kZero = {0, 0, 0, 0, 0, 0, 0, 0};

// Answer tables for dwellings. Row 0 of each (except WonCoeff) is the answer "gemiddeld": no correction.
constexpr std::array<TCoeffRow, 5> k30KMZone = {{
    kZero,
    {-0.0032, 0.0125, -0.0018, 0.0089, 0.0629, 0.575, -0.0214, 0.0004},
    {0.0036, 0.0079, -0.0171, 0.0079, -0.3525, 0.3575, -0.0361, 0.0086},
    {-0.0075, 0.0257, -0.0005, 0.0181, 0.1948, 1.1735, -0.0404, -0.0005},
    {0.0041, 0.0179, -0.0266, 0.0164, -0.5113, 0.8038, -0.0653, 0.0136},
}};
constexpr std::array<TCoeffRow, 3> kFietsSit = {{
    kZero,
    {-0.0021, -0.0014, 0.0093, -0.0036, 0.2279, 0.03, -0.0036, -0.0057},
    {0.0057, 0.0036, -0.0286, 0.0107, -0.7171, -0.095, 0.0107, 0.0179},
}};
constexpr std::array<TCoeffRow, 4> kHalte = {{
    kZero,
    {-0.0114, 0.0093, -0.0336, 0.0179, 0.2364, -0.0457, -0.0093, -0.0207},
    {-0.0079, -0.0014, 0.015, -0.0086, 0.0086, 0.0457, -0.0343, 0.0379},
    {0.0143, -0.0057, 0.0136, -0.0064, -0.1786, -0.0007, 0.0321, -0.0136},
}};
constexpr std::array<TCoeffRow, 4> kNS = {{
    kZero,
    {-0.0014, -0.0071, 0.0721, -0.0271, 0.34, -0.1407, 0.0421, -0.0036},
    {-0.0071, 0.0036, -0.0071, -0.0093, 0.04, 0.1871, -0.0457, -0.0036},
    {0.0093, -0.0014, -0.0221, 0.0221, -0.1893, -0.1614, 0.0364, 0.0057},
}};
constexpr std::array<TCoeffRow, 4> kDgBood = {{
    kZero,
    {-0.0229, 0, 0.0043, 0.0171, 0.2014, -0.1279, -0.0336, 0.0007},
    {0.0464, -0.0021, 0.0129, -0.0536, -0.3993, 0.4364, 0.0929, -0.0021},
    {0.0679, 0.0029, -0.0579, -0.0079, -0.6071, -0.0136, 0.045, 0.0007},
}};
constexpr std::array<TCoeffRow, 4> kWkBood = {{
    kZero,
    {-0.0071, 0.0007, 0.0007, -0.0007, -0.085, 0.0321, 0.0043, 0},
    {0.0364, 0.0071, -0.0029, 0.0171, 0.3979, 0.0164, -0.0764, 0.0007},
    {0.0843, -0.035, -0.0057, -0.0236, 1.0964, -0.9136, 0.1107, -0.0093},
}};
constexpr std::array<TCoeffRow, 4> kNonFood = {{
    kZero,
    {0.0079, -0.0014, 0.0043, -0.015, -0.3329, -0.2279, -0.0157, -0.0129},
    {-0.0107, -0.0114, -0.015, 0.0057, 0.9793, -0.0686, -0.0143, -0.0121},
    {-0.0064, 0.0121, 0.0036, 0.0236, -0.1714, 0.485, 0.0407, 0.0336},
}};
constexpr std::array<TCoeffRow, 3> kBasis = {{
    kZero,
    {-0.0009, -0.0009, 0.0046, 0.0031, 0.0004, -0.0134, 0.0014, 0.0018},
    {0.0036, 0.0032, -0.0176, -0.0117, -0.0015, 0.0513, -0.0054, -0.0071},
}};
constexpr std::array<TCoeffRow, 4> kPercGroen = {{
    kZero,
    {-0.0021, 0, 0.0029, 0.0021, -0.0564, 0.0543, 0.0236, 0.0021},
    {0.0114, 0.0014, -0.0243, -0.0064, -0.1443, -0.1521, -0.0214, 0.0029},
    {-0.0086, -0.0014, 0.0236, 0.0029, 0.3593, 0.0364, -0.0429, -0.0107},
}};
// By dwelling form: apartment building, terraced, semi-detached, detached.
constexpr std::array<TCoeffRow, 4> kWonCoeff = {{
    {0.04, 0.0158, -0.0857, 0.0257, 1.1708, 0.688, -0.0285, 0.045},
    {0.0054, 0.0022, -0.0054, 0.0112, 0.2922, -0.005, 0.0443, -0.0168},
    {0.0158, -0.0096, 0.0422, -0.0289, 0.5132, -0.1614, -0.0675, -0.001},
    {-0.0093, -0.0246, -0.0235, -0.0254, -0.6698, -0.4792, -0.0925, -0.031},
}};
// Per kilometre to the secondary school.
constexpr std::array<double, 4> kMiddSchoolRit = {0.0014, 0.0036, -0.0007, 0.0007};
constexpr std::array<double, 4> kMiddSchoolAfst = {-0.0079, 0.2429, -0.0057, 0.0007};

// Answer tables for utility buildings. Werknemr by the number of employees: < 10, 10-99, >= 100.
constexpr std::array<TCoeffRow, 3> kWerknemr = {{
    {-0.0415, 0.0109, -0.0133, 0.0126, -0.5294, 0.2886, -0.1334, -0.0012},
    {-0.0159, -0.0093, 0.0149, 0.0034, -0.7391, -0.261, 0.1199, 0.0199},
    {0.0364, 0.0016, -0.0048, -0.0099, 0.9073, 0.0537, -0.0242, -0.0157},
}};
constexpr std::array<TCoeffRow, 6> kOmgvGeb = {{
    kZero,
    {0.017, 0.0019, 0.0218, 0.0082, 1.228, -0.049, -0.0481, 0.0292},
    {-0.0014, -0.0255, 0.027, -0.0063, 1.1495, -0.7054, 0.1958, -0.0079},
    {0.0255, 0.0312, -0.053, -0.0232, 1.353, 0.7952, -0.0459, -0.0196},
    {-0.0024, 0.0202, -0.0192, 0.0108, 0.9978, 0.6984, -0.0708, 0.0027},
    {-0.0161, -0.0236, 0.0057, -0.0091, 0.0095, -0.8123, -0.081, -0.0136},
}};
constexpr std::array<TCoeffRow, 3> kEigenPP = {{
    kZero,
    {-0.0024, 0.003, 0.009, 0.0045, -0.2656, 0.1441, -0.0098, 0.0082},
    {0.0069, -0.0087, -0.0257, -0.0128, 0.76, -0.4123, 0.0279, -0.0234},
}};
constexpr std::array<TCoeffRow, 3> kPPAantal = {{
    kZero,
    {0.0079, 0.001, -0.0013, -0.0002, 0.1304, -0.0791, 0.0107, 0.0045},
    {-0.0306, -0.0037, 0.0051, 0.0008, -0.5025, 0.3048, -0.0414, -0.0172},
}};
constexpr std::array<TCoeffRow, 3> kEigFiets = {{
    kZero,
    {-0.0005, 0.0029, -0.003, 0.0012, 0.0313, 0.0459, -0.018, 0.0046},
    {0.0022, -0.0134, 0.014, -0.0057, -0.1465, -0.2148, 0.0842, -0.0215},
}};
constexpr std::array<TCoeffRow, 3> kGebrAuto = {{
    kZero,
    {0.0412, -0.0255, -0.0275, 0.0054, 1.0056, -0.5378, -0.1955, 0.0249},
    {-0.01, 0.0062, 0.0067, -0.0013, -0.2452, 0.1311, 0.0477, -0.0061},
}};
constexpr std::array<TCoeffRow, 3> kBerFiets = {{
    kZero,
    {-0.0034, 0.0014, -0.01, 0.0021, -0.1775, 0.0454, 0.0077, -0.0016},
    {0.0132, -0.0056, 0.0389, -0.0082, 0.6882, -0.1761, -0.0298, 0.0063},
}};
constexpr std::array<TCoeffRow, 4> kBereikOV = {{
    kZero,
    {-0.0211, 0.0077, 0.0077, 0.0017, -0.7313, 0.1974, 0.0546, 0.0073},
    {0.0197, -0.0072, -0.0072, -0.0016, 0.6832, -0.1844, -0.051, -0.0068},
    {0.0605, -0.0221, -0.0222, -0.0049, 2.0976, -0.5662, -0.1565, -0.0209},
}};
constexpr std::array<TCoeffRow, 3> kHalteOV = {{
    kZero,
    {-0.0119, 0.0004, 0.0153, 0.0002, -0.1213, 0.1099, 0.0192, 0.011},
    {0.0141, -0.0005, -0.0181, -0.0002, 0.143, -0.1296, -0.0227, -0.0129},
}};
constexpr std::array<TCoeffRow, 3> kFreqOV = {{
    kZero,
    {-0.0182, 0.0105, 0.0178, 0.0025, -0.2409, 0.2781, 0.0405, -0.0093},
    {0.0173, -0.01, -0.0169, -0.0024, 0.2287, -0.264, -0.0384, 0.0088},
}};
constexpr std::array<TCoeffRow, 3> kNStation = {{
    kZero,
    {-0.0004, 0.0078, 0.027, 0.0151, 0.4001, -0.2347, -0.1096, 0.0072},
    {0.0001, -0.0021, -0.0072, -0.004, -0.1063, 0.0624, 0.0291, -0.0019},
}};

// Average household size [province][grade]; 0 for grades a province lacks.
using TProvGradeTable = std::array<std::array<double, 5>, kProvCount>;
constexpr TProvGradeTable kGemHHGrootte = {{
    {0, 0, 2.56, 2.43, 2.46},       // Drenthe
    {0, 0, 2.53, 2.86, 0},          // Flevoland
    {0, 2.12, 2.38, 2.44, 2.5},     // Friesland
    {0, 2.15, 2.42, 2.61, 2.62},    // Gelderland
    {1.87, 0, 2.3, 2.44, 2.56},     // Groningen
    {0, 2.16, 2.32, 2.46, 2.57},    // Limburg
    {0, 2.23, 2.43, 2.61, 2.74},    // Noord-Brabant
    {1.89, 2.27, 2.41, 2.48, 2.58}, // Noord-Holland
    {0, 2.27, 2.56, 2.61, 2.75},    // Overijssel
    {1.88, 2.42, 2.46, 2.49, 2.59}, // Utrecht
    {2.02, 2.45, 2.52, 2.72, 2.7},  // Zuid-Holland
    {0, 2.3, 2.4, 2.33, 2.4},       // Zeeland
}};

using TReferenceTables = std::array<std::array<std::array<TProvGradeTable, 4>, 2>, 2>;

// Reference values [kind][quantity][mode][province][grade]: kind 0 dwellings (per household), 1 utility
// buildings (per employee); quantity 0 trips per day, 1 kilometres per trip; modes car, public transport,
// bicycle, walking. Only Noord-Holland and Drenthe are surveyed figures. The rows marked "estimate" are
// taken grade by grade from the surveyed province most alike (Noord-Holland for the urban west and
// centre, Drenthe for the rural north, east and south, with Noord-Holland's figures where Drenthe has no
// such grade); cells of grades a province lacks stay 0.
constexpr TReferenceTables kReference = {{
    {{
        // dwellings
        {{
            // trips per day
            {{
                // car
                {0.0, 0.0, 2.543, 2.5632, 2.8646},       // Drenthe
                {0.0, 0.0, 2.5659, 2.6499, 0.0},         // Flevoland, estimate from Noord-Holland
                {0.0, 2.1418, 2.543, 2.5632, 2.8646},    // Friesland, estimate from Drenthe
                {0.0, 2.1418, 2.543, 2.5632, 2.8646},    // Gelderland, estimate from Drenthe
                {1.336, 0.0, 2.543, 2.5632, 2.8646},     // Groningen, estimate from Drenthe
                {0.0, 2.1418, 2.543, 2.5632, 2.8646},    // Limburg, estimate from Drenthe
                {0.0, 2.1418, 2.5659, 2.6499, 2.7696},   // Noord-Brabant, estimate from Noord-Holland
                {1.336, 2.1418, 2.5659, 2.6499, 2.7696}, // Noord-Holland
                {0.0, 2.1418, 2.543, 2.5632, 2.8646},    // Overijssel, estimate from Drenthe
                {1.336, 2.1418, 2.5659, 2.6499, 2.7696}, // Utrecht, estimate from Noord-Holland
                {1.336, 2.1418, 2.5659, 2.6499, 2.7696}, // Zuid-Holland, estimate from Noord-Holland
                {0.0, 2.1418, 2.543, 2.5632, 2.8646},    // Zeeland, estimate from Drenthe
            }},
            {{
                // public transport
                {0.0, 0.0, 0.1451, 0.1115, 0.1552},      // Drenthe
                {0.0, 0.0, 0.314, 0.3186, 0.0},          // Flevoland, estimate from Noord-Holland
                {0.0, 0.3572, 0.1451, 0.1115, 0.1552},   // Friesland, estimate from Drenthe
                {0.0, 0.3572, 0.1451, 0.1115, 0.1552},   // Gelderland, estimate from Drenthe
                {0.6563, 0.0, 0.1451, 0.1115, 0.1552},   // Groningen, estimate from Drenthe
                {0.0, 0.3572, 0.1451, 0.1115, 0.1552},   // Limburg, estimate from Drenthe
                {0.0, 0.3572, 0.314, 0.3186, 0.1888},    // Noord-Brabant, estimate from Noord-Holland
                {0.6563, 0.3572, 0.314, 0.3186, 0.1888}, // Noord-Holland
                {0.0, 0.3572, 0.1451, 0.1115, 0.1552},   // Overijssel, estimate from Drenthe
                {0.6563, 0.3572, 0.314, 0.3186, 0.1888}, // Utrecht, estimate from Noord-Holland
                {0.6563, 0.3572, 0.314, 0.3186, 0.1888}, // Zuid-Holland, estimate from Noord-Holland
                {0.0, 0.3572, 0.1451, 0.1115, 0.1552},   // Zeeland, estimate from Drenthe
            }},
            {{
                // bicycle
                {0.0, 0.0, 2.2724, 2.0074, 1.8822},     // Drenthe
                {0.0, 0.0, 2.016, 2.1009, 0.0},         // Flevoland, estimate from Noord-Holland
                {0.0, 1.764, 2.2724, 2.0074, 1.8822},   // Friesland, estimate from Drenthe
                {0.0, 1.764, 2.2724, 2.0074, 1.8822},   // Gelderland, estimate from Drenthe
                {1.3108, 0.0, 2.2724, 2.0074, 1.8822},  // Groningen, estimate from Drenthe
                {0.0, 1.764, 2.2724, 2.0074, 1.8822},   // Limburg, estimate from Drenthe
                {0.0, 1.764, 2.016, 2.1009, 2.1336},    // Noord-Brabant, estimate from Noord-Holland
                {1.3108, 1.764, 2.016, 2.1009, 2.1336}, // Noord-Holland
                {0.0, 1.764, 2.2724, 2.0074, 1.8822},   // Overijssel, estimate from Drenthe
                {1.3108, 1.764, 2.016, 2.1009, 2.1336}, // Utrecht, estimate from Noord-Holland
                {1.3108, 1.764, 2.016, 2.1009, 2.1336}, // Zuid-Holland, estimate from Noord-Holland
                {0.0, 1.764, 2.2724, 2.0074, 1.8822},   // Zeeland, estimate from Drenthe
            }},
            {{
                // walking
                {0.0, 0.0, 1.1523, 0.9517, 0.7911},      // Drenthe
                {0.0, 0.0, 1.2638, 1.3333, 0.0},         // Flevoland, estimate from Noord-Holland
                {0.0, 1.3092, 1.1523, 0.9517, 0.7911},   // Friesland, estimate from Drenthe
                {0.0, 1.3092, 1.1523, 0.9517, 0.7911},   // Gelderland, estimate from Drenthe
                {1.3154, 0.0, 1.1523, 0.9517, 0.7911},   // Groningen, estimate from Drenthe
                {0.0, 1.3092, 1.1523, 0.9517, 0.7911},   // Limburg, estimate from Drenthe
                {0.0, 1.3092, 1.2638, 1.3333, 1.114},    // Noord-Brabant, estimate from Noord-Holland
                {1.3154, 1.3092, 1.2638, 1.3333, 1.114}, // Noord-Holland
                {0.0, 1.3092, 1.1523, 0.9517, 0.7911},   // Overijssel, estimate from Drenthe
                {1.3154, 1.3092, 1.2638, 1.3333, 1.114}, // Utrecht, estimate from Noord-Holland
                {1.3154, 1.3092, 1.2638, 1.3333, 1.114}, // Zuid-Holland, estimate from Noord-Holland
                {0.0, 1.3092, 1.1523, 0.9517, 0.7911},   // Zeeland, estimate from Drenthe
            }},
        }},
        {{
            // km per trip
            {{
                // car
                {0.0, 0.0, 35.0, 36.6, 40.1},   // Drenthe
                {0.0, 0.0, 36.9, 35.6, 0.0},    // Flevoland, estimate from Noord-Holland
                {0.0, 35.8, 35.0, 36.6, 40.1},  // Friesland, estimate from Drenthe
                {0.0, 35.8, 35.0, 36.6, 40.1},  // Gelderland, estimate from Drenthe
                {40.0, 0.0, 35.0, 36.6, 40.1},  // Groningen, estimate from Drenthe
                {0.0, 35.8, 35.0, 36.6, 40.1},  // Limburg, estimate from Drenthe
                {0.0, 35.8, 36.9, 35.6, 37.0},  // Noord-Brabant, estimate from Noord-Holland
                {40.0, 35.8, 36.9, 35.6, 37.0}, // Noord-Holland
                {0.0, 35.8, 35.0, 36.6, 40.1},  // Overijssel, estimate from Drenthe
                {40.0, 35.8, 36.9, 35.6, 37.0}, // Utrecht, estimate from Noord-Holland
                {40.0, 35.8, 36.9, 35.6, 37.0}, // Zuid-Holland, estimate from Noord-Holland
                {0.0, 35.8, 35.0, 36.6, 40.1},  // Zeeland, estimate from Drenthe
            }},
            {{
                // public transport
                {0.0, 0.0, 156.3, 72.7, 104.0},  // Drenthe
                {0.0, 0.0, 72.0, 67.4, 0.0},     // Flevoland, estimate from Noord-Holland
                {0.0, 60.6, 156.3, 72.7, 104.0}, // Friesland, estimate from Drenthe
                {0.0, 60.6, 156.3, 72.7, 104.0}, // Gelderland, estimate from Drenthe
                {40.6, 0.0, 156.3, 72.7, 104.0}, // Groningen, estimate from Drenthe
                {0.0, 60.6, 156.3, 72.7, 104.0}, // Limburg, estimate from Drenthe
                {0.0, 60.6, 72.0, 67.4, 69.3},   // Noord-Brabant, estimate from Noord-Holland
                {40.6, 60.6, 72.0, 67.4, 69.3},  // Noord-Holland
                {0.0, 60.6, 156.3, 72.7, 104.0}, // Overijssel, estimate from Drenthe
                {40.6, 60.6, 72.0, 67.4, 69.3},  // Utrecht, estimate from Noord-Holland
                {40.6, 60.6, 72.0, 67.4, 69.3},  // Zuid-Holland, estimate from Noord-Holland
                {0.0, 60.6, 156.3, 72.7, 104.0}, // Zeeland, estimate from Drenthe
            }},
            {{
                // bicycle
                {0.0, 0.0, 5.2, 7.0, 6.1}, // Drenthe
                {0.0, 0.0, 6.0, 7.0, 0.0}, // Flevoland, estimate from Noord-Holland
                {0.0, 6.3, 5.2, 7.0, 6.1}, // Friesland, estimate from Drenthe
                {0.0, 6.3, 5.2, 7.0, 6.1}, // Gelderland, estimate from Drenthe
                {6.9, 0.0, 5.2, 7.0, 6.1}, // Groningen, estimate from Drenthe
                {0.0, 6.3, 5.2, 7.0, 6.1}, // Limburg, estimate from Drenthe
                {0.0, 6.3, 6.0, 7.0, 7.1}, // Noord-Brabant, estimate from Noord-Holland
                {6.9, 6.3, 6.0, 7.0, 7.1}, // Noord-Holland
                {0.0, 6.3, 5.2, 7.0, 6.1}, // Overijssel, estimate from Drenthe
                {6.9, 6.3, 6.0, 7.0, 7.1}, // Utrecht, estimate from Noord-Holland
                {6.9, 6.3, 6.0, 7.0, 7.1}, // Zuid-Holland, estimate from Noord-Holland
                {0.0, 6.3, 5.2, 7.0, 6.1}, // Zeeland, estimate from Drenthe
            }},
            {{
                // walking
                {0.0, 0.0, 1.6, 1.4, 1.5}, // Drenthe
                {0.0, 0.0, 1.5, 1.4, 0.0}, // Flevoland, estimate from Noord-Holland
                {0.0, 1.6, 1.6, 1.4, 1.5}, // Friesland, estimate from Drenthe
                {0.0, 1.6, 1.6, 1.4, 1.5}, // Gelderland, estimate from Drenthe
                {1.7, 0.0, 1.6, 1.4, 1.5}, // Groningen, estimate from Drenthe
                {0.0, 1.6, 1.6, 1.4, 1.5}, // Limburg, estimate from Drenthe
                {0.0, 1.6, 1.5, 1.4, 1.4}, // Noord-Brabant, estimate from Noord-Holland
                {1.7, 1.6, 1.5, 1.4, 1.4}, // Noord-Holland
                {0.0, 1.6, 1.6, 1.4, 1.5}, // Overijssel, estimate from Drenthe
                {1.7, 1.6, 1.5, 1.4, 1.4}, // Utrecht, estimate from Noord-Holland
                {1.7, 1.6, 1.5, 1.4, 1.4}, // Zuid-Holland, estimate from Noord-Holland
                {0.0, 1.6, 1.6, 1.4, 1.5}, // Zeeland, estimate from Drenthe
            }},
        }},
    }},
    {{
        // utility buildings
        {{
            // trips per day
            {{
                // car
                {0.0, 0.0, 0.2909, 0.3239, 0.3135},      // Drenthe
                {0.0, 0.0, 0.3005, 0.3282, 0.0},         // Flevoland, estimate from Noord-Holland
                {0.0, 0.2563, 0.2909, 0.3239, 0.3135},   // Friesland, estimate from Drenthe
                {0.0, 0.2563, 0.2909, 0.3239, 0.3135},   // Gelderland, estimate from Drenthe
                {0.213, 0.0, 0.2909, 0.3239, 0.3135},    // Groningen, estimate from Drenthe
                {0.0, 0.2563, 0.2909, 0.3239, 0.3135},   // Limburg, estimate from Drenthe
                {0.0, 0.2563, 0.3005, 0.3282, 0.3462},   // Noord-Brabant, estimate from Noord-Holland
                {0.213, 0.2563, 0.3005, 0.3282, 0.3462}, // Noord-Holland
                {0.0, 0.2563, 0.2909, 0.3239, 0.3135},   // Overijssel, estimate from Drenthe
                {0.213, 0.2563, 0.3005, 0.3282, 0.3462}, // Utrecht, estimate from Noord-Holland
                {0.213, 0.2563, 0.3005, 0.3282, 0.3462}, // Zuid-Holland, estimate from Noord-Holland
                {0.0, 0.2563, 0.2909, 0.3239, 0.3135},   // Zeeland, estimate from Drenthe
            }},
            {{
                // public transport
                {0.0, 0.0, 0.0327, 0.0347, 0.0353},       // Drenthe
                {0.0, 0.0, 0.0852, 0.0723, 0.0},          // Flevoland, estimate from Noord-Holland
                {0.0, 0.0949, 0.0327, 0.0347, 0.0353},    // Friesland, estimate from Drenthe
                {0.0, 0.0949, 0.0327, 0.0347, 0.0353},    // Gelderland, estimate from Drenthe
                {0.1577, 0.0, 0.0327, 0.0347, 0.0353},    // Groningen, estimate from Drenthe
                {0.0, 0.0949, 0.0327, 0.0347, 0.0353},    // Limburg, estimate from Drenthe
                {0.0, 0.0949, 0.0852, 0.0723, 0.0431},    // Noord-Brabant, estimate from Noord-Holland
                {0.1577, 0.0949, 0.0852, 0.0723, 0.0431}, // Noord-Holland
                {0.0, 0.0949, 0.0327, 0.0347, 0.0353},    // Overijssel, estimate from Drenthe
                {0.1577, 0.0949, 0.0852, 0.0723, 0.0431}, // Utrecht, estimate from Noord-Holland
                {0.1577, 0.0949, 0.0852, 0.0723, 0.0431}, // Zuid-Holland, estimate from Noord-Holland
                {0.0, 0.0949, 0.0327, 0.0347, 0.0353},    // Zeeland, estimate from Drenthe
            }},
            {{
                // bicycle
                {0.0, 0.0, 0.3018, 0.2861, 0.2296},      // Drenthe
                {0.0, 0.0, 0.2807, 0.2528, 0.0},         // Flevoland, estimate from Noord-Holland
                {0.0, 0.245, 0.3018, 0.2861, 0.2296},    // Friesland, estimate from Drenthe
                {0.0, 0.245, 0.3018, 0.2861, 0.2296},    // Gelderland, estimate from Drenthe
                {0.1929, 0.0, 0.3018, 0.2861, 0.2296},   // Groningen, estimate from Drenthe
                {0.0, 0.245, 0.3018, 0.2861, 0.2296},    // Limburg, estimate from Drenthe
                {0.0, 0.245, 0.2807, 0.2528, 0.2484},    // Noord-Brabant, estimate from Noord-Holland
                {0.1929, 0.245, 0.2807, 0.2528, 0.2484}, // Noord-Holland
                {0.0, 0.245, 0.3018, 0.2861, 0.2296},    // Overijssel, estimate from Drenthe
                {0.1929, 0.245, 0.2807, 0.2528, 0.2484}, // Utrecht, estimate from Noord-Holland
                {0.1929, 0.245, 0.2807, 0.2528, 0.2484}, // Zuid-Holland, estimate from Noord-Holland
                {0.0, 0.245, 0.3018, 0.2861, 0.2296},    // Zeeland, estimate from Drenthe
            }},
            {{
                // walking
                {0.0, 0.0, 0.0611, 0.0552, 0.0456},       // Drenthe
                {0.0, 0.0, 0.0768, 0.0811, 0.0},          // Flevoland, estimate from Noord-Holland
                {0.0, 0.0881, 0.0611, 0.0552, 0.0456},    // Friesland, estimate from Drenthe
                {0.0, 0.0881, 0.0611, 0.0552, 0.0456},    // Gelderland, estimate from Drenthe
                {0.0824, 0.0, 0.0611, 0.0552, 0.0456},    // Groningen, estimate from Drenthe
                {0.0, 0.0881, 0.0611, 0.0552, 0.0456},    // Limburg, estimate from Drenthe
                {0.0, 0.0881, 0.0768, 0.0811, 0.0833},    // Noord-Brabant, estimate from Noord-Holland
                {0.0824, 0.0881, 0.0768, 0.0811, 0.0833}, // Noord-Holland
                {0.0, 0.0881, 0.0611, 0.0552, 0.0456},    // Overijssel, estimate from Drenthe
                {0.0824, 0.0881, 0.0768, 0.0811, 0.0833}, // Utrecht, estimate from Noord-Holland
                {0.0824, 0.0881, 0.0768, 0.0811, 0.0833}, // Zuid-Holland, estimate from Noord-Holland
                {0.0, 0.0881, 0.0611, 0.0552, 0.0456},    // Zeeland, estimate from Drenthe
            }},
        }},
        {{
            // km per trip
            {{
                // car
                {0.0, 0.0, 21.8, 25.9, 26.5},   // Drenthe
                {0.0, 0.0, 23.5, 22.2, 0.0},    // Flevoland, estimate from Noord-Holland
                {0.0, 23.4, 21.8, 25.9, 26.5},  // Friesland, estimate from Drenthe
                {0.0, 23.4, 21.8, 25.9, 26.5},  // Gelderland, estimate from Drenthe
                {23.1, 0.0, 21.8, 25.9, 26.5},  // Groningen, estimate from Drenthe
                {0.0, 23.4, 21.8, 25.9, 26.5},  // Limburg, estimate from Drenthe
                {0.0, 23.4, 23.5, 22.2, 22.8},  // Noord-Brabant, estimate from Noord-Holland
                {23.1, 23.4, 23.5, 22.2, 22.8}, // Noord-Holland
                {0.0, 23.4, 21.8, 25.9, 26.5},  // Overijssel, estimate from Drenthe
                {23.1, 23.4, 23.5, 22.2, 22.8}, // Utrecht, estimate from Noord-Holland
                {23.1, 23.4, 23.5, 22.2, 22.8}, // Zuid-Holland, estimate from Noord-Holland
                {0.0, 23.4, 21.8, 25.9, 26.5},  // Zeeland, estimate from Drenthe
            }},
            {{
                // public transport
                {0.0, 0.0, 70.4, 58.3, 40.6},   // Drenthe
                {0.0, 0.0, 36.2, 36.6, 0.0},    // Flevoland, estimate from Noord-Holland
                {0.0, 29.3, 70.4, 58.3, 40.6},  // Friesland, estimate from Drenthe
                {0.0, 29.3, 70.4, 58.3, 40.6},  // Gelderland, estimate from Drenthe
                {20.6, 0.0, 70.4, 58.3, 40.6},  // Groningen, estimate from Drenthe
                {0.0, 29.3, 70.4, 58.3, 40.6},  // Limburg, estimate from Drenthe
                {0.0, 29.3, 36.2, 36.6, 42.4},  // Noord-Brabant, estimate from Noord-Holland
                {20.6, 29.3, 36.2, 36.6, 42.4}, // Noord-Holland
                {0.0, 29.3, 70.4, 58.3, 40.6},  // Overijssel, estimate from Drenthe
                {20.6, 29.3, 36.2, 36.6, 42.4}, // Utrecht, estimate from Noord-Holland
                {20.6, 29.3, 36.2, 36.6, 42.4}, // Zuid-Holland, estimate from Noord-Holland
                {0.0, 29.3, 70.4, 58.3, 40.6},  // Zeeland, estimate from Drenthe
            }},
            {{
                // bicycle
                {0.0, 0.0, 2.9, 4.0, 3.6}, // Drenthe
                {0.0, 0.0, 3.3, 4.2, 0.0}, // Flevoland, estimate from Noord-Holland
                {0.0, 3.4, 2.9, 4.0, 3.6}, // Friesland, estimate from Drenthe
                {0.0, 3.4, 2.9, 4.0, 3.6}, // Gelderland, estimate from Drenthe
                {4.0, 0.0, 2.9, 4.0, 3.6}, // Groningen, estimate from Drenthe
                {0.0, 3.4, 2.9, 4.0, 3.6}, // Limburg, estimate from Drenthe
                {0.0, 3.4, 3.3, 4.2, 4.0}, // Noord-Brabant, estimate from Noord-Holland
                {4.0, 3.4, 3.3, 4.2, 4.0}, // Noord-Holland
                {0.0, 3.4, 2.9, 4.0, 3.6}, // Overijssel, estimate from Drenthe
                {4.0, 3.4, 3.3, 4.2, 4.0}, // Utrecht, estimate from Noord-Holland
                {4.0, 3.4, 3.3, 4.2, 4.0}, // Zuid-Holland, estimate from Noord-Holland
                {0.0, 3.4, 2.9, 4.0, 3.6}, // Zeeland, estimate from Drenthe
            }},
            {{
                // walking
                {0.0, 0.0, 0.5, 0.4, 0.4}, // Drenthe
                {0.0, 0.0, 0.5, 0.5, 0.0}, // Flevoland, estimate from Noord-Holland
                {0.0, 0.6, 0.5, 0.4, 0.4}, // Friesland, estimate from Drenthe
                {0.0, 0.6, 0.5, 0.4, 0.4}, // Gelderland, estimate from Drenthe
                {0.8, 0.0, 0.5, 0.4, 0.4}, // Groningen, estimate from Drenthe
                {0.0, 0.6, 0.5, 0.4, 0.4}, // Limburg, estimate from Drenthe
                {0.0, 0.6, 0.5, 0.5, 0.4}, // Noord-Brabant, estimate from Noord-Holland
                {0.8, 0.6, 0.5, 0.5, 0.4}, // Noord-Holland
                {0.0, 0.6, 0.5, 0.4, 0.4}, // Overijssel, estimate from Drenthe
                {0.8, 0.6, 0.5, 0.5, 0.4}, // Utrecht, estimate from Noord-Holland
                {0.8, 0.6, 0.5, 0.5, 0.4}, // Zuid-Holland, estimate from Noord-Holland
                {0.0, 0.6, 0.5, 0.4, 0.4}, // Zeeland, estimate from Drenthe
            }},
        }},
    }},
}};

// Which provinces' reference rows above are estimates.
constexpr std::array<bool, kProvCount> kReferenceIsEstimate = {false, true,  true, true, true, true,
                                                               true,  false, true, true, true, true};

// The trips or the distances of one answer row; a row outside the table is a range-check error.
TVervoersData Row(std::span<const TCoeffRow> table, int index, bool trips)
{
    if (index < 0 || static_cast<size_t>(index) >= table.size())
        RangeCheckError();
    const TCoeffRow &row = table[static_cast<size_t>(index)];
    const size_t first = trips ? 0 : 4;
    return {row[first], row[first + 1], row[first + 2], row[first + 3]};
}

// The 30 km zone answer "gemiddeld" carries object 5 and means row 0.
int ZoneRow(int index)
{
    return index == 5 ? 0 : index;
}

// Employees below 10, 10 to 99, 100 and more; the comparison is unsigned, so a negative count is many.
int WerknemrRow(int count)
{
    const auto employees = static_cast<unsigned>(count);
    if (employees < 10)
        return 0;
    if (employees < 100)
        return 1;
    return 2;
}

TVervoersData Times(double factor, const std::array<double, 4> &row)
{
    return {factor * row[0], factor * row[1], factor * row[2], factor * row[3]};
}

} // namespace

TMobData::TMobData(const TStringList *AVerstedList, TProv AProvType)
    : FProvIndex(AProvType), FVerstedIndex(2), FVerstedStrList(AVerstedList)
{
}

double TMobData::Cell(const TProvGradeTable &table) const
{
    if (FProvIndex < 0 || FProvIndex >= kProvCount || FVerstedIndex < 0 || FVerstedIndex > 4)
        RangeCheckError();
    return table[static_cast<size_t>(FProvIndex)][static_cast<size_t>(FVerstedIndex)];
}

double TMobData::GetGemHHGrootte() const
{
    return Cell(kGemHHGrootte);
}

TVervoersData TMobData::Reference(int kind, int quantity) const
{
    if (kind != 0 && kind != 1)
        return {0, 0, 0, 0};
    const auto &tables = kReference[static_cast<size_t>(kind)][static_cast<size_t>(quantity)];
    return {Cell(tables[0]), Cell(tables[1]), Cell(tables[2]), Cell(tables[3])};
}

TVervoersData TMobData::GetGemRefRit(int index) const
{
    return Reference(index, 0);
}

TVervoersData TMobData::GetGemRefAfst(int index) const
{
    return Reference(index, 1);
}

double TMobData::GetEa(double AAfstand) const
{
    const double d = AAfstand;
    if (d < 1.25)
        return 0.0;
    if (d < 3.75)
        return 2.68 - 0.116 * (d - 1.25);
    if (d < 6.25)
        return 2.39 - 0.024 * (d - 3.75);
    if (d < 8.75)
        return 2.33 - 0.028 * (d - 6.25);
    if (d < 12.5)
        return 2.26 + (d - 8.75) * 0.01 / 3.75;
    if (d < 20)
        return 2.27 + 0.008 * (d - 12.5);
    if (d < 37.5)
        return 2.33 + (d - 20) * 0.12 / 17.5;
    if (d < 50)
        return 2.45 + 0.004 * (d - 37.5);
    return 2.5;
}

bool TMobData::ReferenceIsEstimate(TProv province)
{
    if (province < 0 || province >= kProvCount)
        RangeCheckError();
    return kReferenceIsEstimate[static_cast<size_t>(province)];
}

TVervoersData TMobData::GetCoeffRitMiddSchool(double AKM) const
{
    return Times(AKM, kMiddSchoolRit);
}

TVervoersData TMobData::GetCoeffAfstMiddSchool(double AKM) const
{
    return Times(AKM, kMiddSchoolAfst);
}

TVervoersData TMobData::GetWonCoeffRit(int AWonType) const
{
    return Row(kWonCoeff, AWonType, true);
}

TVervoersData TMobData::GetWonCoeffAfst(int AWonType) const
{
    return Row(kWonCoeff, AWonType, false);
}

TVervoersData TMobData::GetCoeffRit30KMZone(int index) const
{
    return Row(k30KMZone, ZoneRow(index), true);
}

TVervoersData TMobData::GetCoeffAfst30KMZone(int index) const
{
    return Row(k30KMZone, ZoneRow(index), false);
}

TVervoersData TMobData::GetCoeffRitWerknemr(int index) const
{
    return Row(kWerknemr, WerknemrRow(index), true);
}

TVervoersData TMobData::GetCoeffAfstWerknemr(int index) const
{
    return Row(kWerknemr, WerknemrRow(index), false);
}

TVervoersData TMobData::GetCoeffRitFietsSit(int index) const
{
    return Row(kFietsSit, index, true);
}

TVervoersData TMobData::GetCoeffAfstFietsSit(int index) const
{
    return Row(kFietsSit, index, false);
}

TVervoersData TMobData::GetCoeffRitHalte(int index) const
{
    return Row(kHalte, index, true);
}

TVervoersData TMobData::GetCoeffAfstHalte(int index) const
{
    return Row(kHalte, index, false);
}

TVervoersData TMobData::GetCoeffRitNS(int index) const
{
    return Row(kNS, index, true);
}

TVervoersData TMobData::GetCoeffAfstNS(int index) const
{
    return Row(kNS, index, false);
}

TVervoersData TMobData::GetCoeffRitDgBood(int index) const
{
    return Row(kDgBood, index, true);
}

TVervoersData TMobData::GetCoeffAfstDgBood(int index) const
{
    return Row(kDgBood, index, false);
}

TVervoersData TMobData::GetCoeffRitWkBood(int index) const
{
    return Row(kWkBood, index, true);
}

TVervoersData TMobData::GetCoeffAfstWkBood(int index) const
{
    return Row(kWkBood, index, false);
}

TVervoersData TMobData::GetCoeffRitNonFood(int index) const
{
    return Row(kNonFood, index, true);
}

TVervoersData TMobData::GetCoeffAfstNonFood(int index) const
{
    return Row(kNonFood, index, false);
}

TVervoersData TMobData::GetCoeffRitBasis(int index) const
{
    return Row(kBasis, index, true);
}

TVervoersData TMobData::GetCoeffAfstBasis(int index) const
{
    return Row(kBasis, index, false);
}

TVervoersData TMobData::GetCoeffRitPercGroen(int index) const
{
    return Row(kPercGroen, index, true);
}

TVervoersData TMobData::GetCoeffAfstPercGroen(int index) const
{
    return Row(kPercGroen, index, false);
}

TVervoersData TMobData::GetCoeffRitOmgvGeb(int index) const
{
    return Row(kOmgvGeb, index, true);
}

TVervoersData TMobData::GetCoeffAfstOmgvGeb(int index) const
{
    return Row(kOmgvGeb, index, false);
}

TVervoersData TMobData::GetCoeffRitEigenPP(int index) const
{
    return Row(kEigenPP, index, true);
}

TVervoersData TMobData::GetCoeffAfstEigenPP(int index) const
{
    return Row(kEigenPP, index, false);
}

TVervoersData TMobData::GetCoeffRitPPAantal(int index) const
{
    return Row(kPPAantal, index, true);
}

TVervoersData TMobData::GetCoeffAfstPPAantal(int index) const
{
    return Row(kPPAantal, index, false);
}

TVervoersData TMobData::GetCoeffRitEigFiets(int index) const
{
    return Row(kEigFiets, index, true);
}

TVervoersData TMobData::GetCoeffAfstEigFiets(int index) const
{
    return Row(kEigFiets, index, false);
}

TVervoersData TMobData::GetCoeffRitGebrAuto(int index) const
{
    return Row(kGebrAuto, index, true);
}

TVervoersData TMobData::GetCoeffAfstGebrAuto(int index) const
{
    return Row(kGebrAuto, index, false);
}

TVervoersData TMobData::GetCoeffRitBerFiets(int index) const
{
    return Row(kBerFiets, index, true);
}

TVervoersData TMobData::GetCoeffAfstBerFiets(int index) const
{
    return Row(kBerFiets, index, false);
}

TVervoersData TMobData::GetCoeffRitBereikOV(int index) const
{
    return Row(kBereikOV, index, true);
}

TVervoersData TMobData::GetCoeffAfstBereikOV(int index) const
{
    return Row(kBereikOV, index, false);
}

TVervoersData TMobData::GetCoeffRitHalteOV(int index) const
{
    return Row(kHalteOV, index, true);
}

TVervoersData TMobData::GetCoeffAfstHalteOV(int index) const
{
    return Row(kHalteOV, index, false);
}

TVervoersData TMobData::GetCoeffRitFreqOV(int index) const
{
    return Row(kFreqOV, index, true);
}

TVervoersData TMobData::GetCoeffAfstFreqOV(int index) const
{
    return Row(kFreqOV, index, false);
}

TVervoersData TMobData::GetCoeffRitNStation(int index) const
{
    return Row(kNStation, index, true);
}

TVervoersData TMobData::GetCoeffAfstNStation(int index) const
{
    return Row(kNStation, index, false);
}
