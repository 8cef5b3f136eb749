/*
 * Checks again at the moment of sharing whether the target is available, as the row's buttons date
 * from start-up, then passes the picture to a named service or the generic sheet.
 */
#include "output/ShareTargets.h"

#include "app/common/Alert.h"
#include "app/common/Helpers.h"

namespace vizlume {

void shareTo(const ShareTarget& target, Host& host, const Bitmap& picture) {
    Sharing* sharing = host.sharing();
    if (!sharing) return;
    if (!target.isAvailable(*sharing)) return showAlert(host, Lang.titleNotAvailableError, Lang.txtNotAvailableError);
    if (!target.service.empty()) return sharing->compose(target.service, Lang.strShareCreatedBy, picture);
    sharing->share(Lang.strShareCreatedBy, picture, "VizlumeCreated_" + GetDate::getDateNow(host.clock()) + ".jpg");
}

}  // namespace vizlume
