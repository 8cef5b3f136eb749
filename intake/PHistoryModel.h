#pragma once

#include "app/common/ED.h"
#include "menus/DimmedScreen.h"

namespace vizlume {

struct ModelFileSet;

/// The history screen: the stored faces as a grid of thumbnails. A tap on one sets `Global.selectedRecentHistoryPath`
/// and sends "Clicked_RecentHistoryModel".
class PHistoryModel : public DimmedScreen {
public:
    explicit PHistoryModel(ED& ed);

    /// Fills the grid from the models directory.
    void showRecentHistory();
    /// Deletes every set.
    void delRecentHistory();

private:
    void addCell(const ModelFileSet& set);

    ED& _ed;
    Layer& _spDeleteButton;
    Layer& _txtNoHistory;
    Layer& _spRecentHistoryPanel;
};

}  // namespace vizlume
