#pragma once

#include <string>
#include <vector>

#include "platform/Result.h"

namespace vizlume {

/// The three files of one analysed face in the models directory, which share a time stamp.
struct ModelFileSet {
    std::string stamp;
    /// Every file found that belongs to the stamp: a crash may have left too few, or a temporary one.
    std::vector<std::string> paths;

    std::string recordPath() const;
    /// The expanded photo's path without ".png": the name by which the stage loads the set.
    std::string stem() const;
    std::string photoPath() const { return stem() + ".png"; }
    std::string thumbnailPath() const;

    bool isWhole() const;
    /// Goes on after a failure, and gives the first.
    Result<> remove() const;
};

/// Oldest first, whole or not. Other files in the directory are no concern of the history.
Result<std::vector<ModelFileSet>> listModelFileSets();

}  // namespace vizlume
