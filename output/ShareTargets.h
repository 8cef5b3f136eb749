#pragma once

#include "menus/controls/IconControl.h"

namespace vizlume {

/// One button of the share row after Save.
struct ShareTarget {
    Icon icon;
    std::string_view service;  ///< empty for the generic share sheet

    bool isAvailable(const Sharing& sharing) const {
        return service.empty() ? sharing.isGenericShareAvailable() : sharing.isServiceAvailable(service);
    }
};

inline constexpr ShareTarget kShareTargets[] = {
    {{&LangTexts::strIconMenuShareFacebook, "icon_shareFacebook"}, "FACEBOOK"},
    {{&LangTexts::strIconMenuShareTwitter, "icon_shareTwitter"}, "TWITTER"},
    {{&LangTexts::strIconMenuShareWeibo, "icon_shareWeibo"}, "SINAWEIBO"},
    {{&LangTexts::strIconMenuShareEmail, "icon_shareEmail"}, "SMS"},
    {{&LangTexts::strIconMenuShareOthers, "icon_shareOthers"}, ""},
};

/// Hands the picture to the target, or says that the target has gone. Without sharing it does nothing.
void shareTo(const ShareTarget& target, Host& host, const Bitmap& picture);

}  // namespace vizlume
