/*
 * Converts ranges between metres and kilometres, multiplying in double before rounding once to
 * float.
 */
#include "weapons/field_unit.h"

namespace ordwright {

float MetresToKilometres(float metres) { return static_cast<float>(static_cast<double>(metres) * 0.001); }

float KilometresToMetres(float kilometres) {
  return static_cast<float>(static_cast<double>(kilometres) * 1000.0);
}

}  // namespace ordwright
