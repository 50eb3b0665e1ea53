/*
 * Maps tyre compounds to their upper-case text and separates the three slick compounds from
 * Intermediate and Wet.
 */
#include "tools/sessiongen/Car.h"

namespace SessionGen {

const char* CompoundName(Compound compound) {
    switch (compound) {
    case Compound::Soft:
        return "SOFT";
    case Compound::Medium:
        return "MEDIUM";
    case Compound::Hard:
        return "HARD";
    case Compound::Intermediate:
        return "INTERMEDIATE";
    case Compound::Wet:
        return "WET";
    }
    // Reached only by a value outside the enumerators.
    return "UNKNOWN";
}

bool IsSlick(Compound compound) {
    return compound == Compound::Soft || compound == Compound::Medium || compound == Compound::Hard;
}

} // namespace SessionGen
