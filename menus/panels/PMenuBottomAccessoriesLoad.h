#pragma once

#include <map>

#include "menus/controls/PMenuSlider.h"
#include "menus/panels/dLoadItem.h"

namespace vizlume {

/// Fills a strip with the Nothing tile and the service's items of one kind, and turns a pick into the hub event that
/// puts the item on. The list is asked for once; tiles join the strip in the order in which their thumbnails arrive.
class PMenuBottomAccessoriesLoad {
public:
    /// `cat` is "glasses", "beard" or "variety". The strip must outlive the loader.
    PMenuBottomAccessoriesLoad(ED& ed, std::string_view cat, PMenuSlider& strip);
    PMenuBottomAccessoriesLoad(const PMenuBottomAccessoriesLoad&) = delete;

    void load();
    /// What a tap on the Nothing tile does: takes off whatever of this kind is worn.
    void reset();

private:
    void putNothingTile();
    void receiveList(const HttpAnswer& answer);
    void loadTile(std::string_view imageSumb, std::string_view image);
    void putTile(const dLoadItem& tile);
    void mark(const dLoadItem* picked);
    void wear(const std::string& filename);

    ED& _ed;
    std::string_view _cat;
    PMenuSlider& _strip;
    HttpRequest _listRequest;
    std::vector<dLoadItem*> _tiles;
    std::map<const dLoadItem*, std::unique_ptr<dLoadItem>> _loading;  ///< those not yet in the strip
    Subscription _request;
};

}  // namespace vizlume
