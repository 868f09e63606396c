#include "screens/shop/rewards/MysteryBoxItem.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "foundation/SafeInvoke.h"

namespace gorath {

GORATH_REGISTER(MysteryBoxItem);

void MysteryBoxItem::Show(Wrapper wrapper, Action<> callback) {
    item = std::move(wrapper);
    SafeInvoke(callback);
}

}  // namespace gorath
