#include "service/CurrentAbPercentages.h"

namespace gorath {

AbPercentages CurrentAbPercentages() {
    return {};  // TODO: not built yet.
}

}  // namespace gorath
