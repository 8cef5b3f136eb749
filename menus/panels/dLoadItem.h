#pragma once

#include "menus/controls/Tile.h"
#include "menus/panels/ThumbnailCache.h"

namespace vizlume {

/// The tile of one accessory. It loads its thumbnail through the cache, and confirms a tap by reaching the service once
/// more. After a failure it shows the failed image for good, and takes no taps.
class dLoadItem : public Tile {
public:
    /// `savedName` is the item's image path, and becomes the tile's name. `probe` is the request that confirms a pick.
    dLoadItem(ED& ed, std::string url, const std::string& savedName, HttpRequest probe);

    /// Ends in `load_comp` or `failed`: from the cache before it returns, else later.
    void loadItem();
    /// Outlines a loaded tile in red.
    void active();
    /// Outlines it in grey and gives up its probe: a later choice has replaced the pick.
    void deactive();

    Signal<> load_comp;                 ///< The thumbnail is shown.
    Signal<> tapped;                    ///< The probe is about to be sent.
    Signal<> complete;                  ///< The probe was answered.
    Signal<const std::string&> failed;  ///< The thumbnail or the probe, and why.

private:
    void receive(const HttpAnswer& answer);
    void show(const Bitmap& thumbnail);
    void drawFrame(Rgb outline);
    void pick();
    void fail(const std::string& reason);

    ED& _ed;
    std::string _url;
    HttpRequest _probe;
    ThumbnailCache _cache;
    Layer* _frame = nullptr;  ///< only while the thumbnail is shown
    int _mouseX = 0;          ///< where the last touch began
    Subscription _request;
};

}  // namespace vizlume
