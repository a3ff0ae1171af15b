// Scroll Up and Scroll Down, and the two arrows that say whether they would move: they act on
// F-PLN, the route entry detail, the runways and frequencies, and MULTIPLES.
#include "pages/airbus/airbus_fmc.h"

namespace corvela {

// Not built yet: nothing scrolls and no arrow shows.
bool AirbusFMC::CanScrollForward() {
  return false;
}
bool AirbusFMC::CanScrollBack() {
  return false;
}
void AirbusFMC::OnScrollUpKey() {}
void AirbusFMC::OnScrollDownKey() {}

}  // namespace corvela
