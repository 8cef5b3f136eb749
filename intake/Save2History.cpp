/*
 * Writes a new set under an unused stamp and then deletes the oldest ones beyond the limit.
 * Writing comes first, so a save that fails costs no stored face. Both steps report their own
 * failure, an error for the write and a warning for the clean-up.
 */
#include "intake/Save2History.h"

#include <algorithm>

#include "app/common/Helpers.h"
#include "intake/ModelFiles.h"
#include "platform/Files.h"
#include "platform/ImageCodecs.h"

namespace vizlume {
namespace {

constexpr std::string_view kReporter = "@Save2History";

/// Stamped with the first second from now that no other set has: the clock may have gone back.
ModelFileSet unusedSet(const Clock& clock) {
    for (int seconds = 0;; ++seconds) {
        ModelFileSet set{GetDate::getDateNow(clock, seconds)};
        // One leftover file is enough to make a stamp count as used, so a new set never mixes with
        // the remains of another.
        if (std::ranges::none_of(std::vector{set.recordPath(), set.photoPath(), set.thumbnailPath()}, fileExists))
            return set;
    }
}

Result<> write(ModelFileSet set, const Bitmap& photo, const Bitmap& thumbnail, const LandmarkRecord& record) {
    // All three contents are built in memory before the first file is written.
    const std::pair<std::string, std::string> files[] = {{set.recordPath(), record.toXml()},
                                                         {set.photoPath(), encodePng(photo)},
                                                         {set.thumbnailPath(), encodePng(thumbnail)}};
    for (const auto& [path, bytes] : files) {
        if (const Result<> written = writeFile(path, bytes); !written) {
            static_cast<void>(set.remove());  // What stays all the same is no whole set, and is never listed.
            return written;
        }
        // A path is added only after its write succeeded, so remove() above deletes just the files
        // that this call has finished.
        set.paths.push_back(path);
    }
    return {};
}

Result<> prune(const std::string& newStamp) {
    Result<std::vector<ModelFileSet>> sets = listModelFileSets();
    if (!sets) return sets.failure();
    // The new set is taken out by its stamp: after the clock has gone back it could sort as the
    // oldest and be deleted at once.
    std::erase_if(*sets, [&](const ModelFileSet& set) { return set.stamp == newStamp; });
    // The remains of an interrupted save go before any face does.
    std::ranges::stable_sort(*sets, {}, &ModelFileSet::isWhole);
    // The list lacks the new set, so five others may stay. With 6 in the list only index 0 goes,
    // and with 5 none does. Adding to `i` instead of subtracting from the unsigned size avoids a
    // wrap below zero.
    for (size_t i = 0; i + Save2History::kSetsKept <= sets->size(); ++i) {
        if (const Result<> removed = (*sets)[i].remove(); !removed) return removed;
    }
    return {};
}

}  // namespace

bool Save2History::saveModel(ED& ed, const Bitmap& bm, const Bitmap& orgBm, const LandmarkRecord& xmldata) {
    const ModelFileSet set = unusedSet(ed.clock());
    if (const Result<> written = write(set, bm, orgBm, xmldata); !written) {
        ed.dispatchEvt("Error_InternalError");
        ed.reportError(kReporter, "File Failed event.message=" + written.error());
        return false;
    }
    // The new set is already stored here, so false from this branch does not mean that the face
    // was lost.
    if (const Result<> pruned = prune(set.stamp); !pruned) {
        ed.dispatchEvt("Error_InternalError");
        ed.reportWarning(kReporter, "ModelDataDelete event.message=" + pruned.error());
        return false;
    }
    return true;
}

}  // namespace vizlume
