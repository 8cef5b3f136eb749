// The embedded targets on the first built-in face, at the weights that the stage gives them.

#include <algorithm>

#include <gmock/gmock.h>

#include "geometry/GetBaseModel.h"
#include "motion/MorphCategories.h"
#include "motion/MotionEye.h"
#include "stage/animation/ExpressionPlayer.h"
#include "stage/animation/SliderBlend.h"
#include "stage/animation/SpeechPlayer.h"

namespace vizlume {
namespace {

// Every test gets its own fixture, and with it a freshly built model and morph set. The members
// are initialised in the order of their declaration: model needs builder, and morphs needs engine
// and model, so those two must stay below what they use.
class MorphData : public testing::Test {
protected:
    // One slider is set through the gage's member pointer and the rest keep their EditState
    // defaults. The blend works on a copy of the rest pose, so calls do not add up.
    FacePose slid(const Gage& gage, int value) const {
        EditState sliders;
        sliders.*gage.value = value;
        FacePose pose = model.rest;
        SliderBlend().apply(pose, sliders, morphs);
        return pose;
    }

    FacePose morphed(std::string_view category, double weight) const {
        FacePose pose = model.rest;
        pose.add(morphOf(morphs, category), weight, 0);
        // A target may carry an upper lid past the lower one, so the lids are brought together
        // before the pose is judged.
        stopLidsWhereTheyMeet(pose.positions);
        return pose;
    }

    FacePose expressed(std::string_view category) const {
        // The category has to be one that expressions() lists, because the iterator from find is
        // dereferenced as it is.
        return morphed(category, std::ranges::find(expressions(), category, &Expression::category)->weight);
    }

    /// Of the vertex that differs most, in percent of the face length.
    double difference(const FacePose& one, const FacePose& other) const {
        double most = 0;
        for (const int vertex : kAllVertices) most = std::max(most, (one.point(vertex) - other.point(vertex)).length());
        return 100 * most / model.faceLength;
    }

    /// The triangles that face the other way than at rest, by their number.
    std::vector<int> folded(const FacePose& pose) const {
        const std::vector<int>& corners = skinTriangles();
        // Twice the signed area. Its sign is the direction in which the corners run, so it flips
        // when the triangle turns over.
        const auto area = [&](const FacePose& shape, std::size_t first) {
            const Point origin = shape.point(corners[first]);
            return cross(shape.point(corners[first + 1]) - origin, shape.point(corners[first + 2]) - origin);
        };
        std::vector<int> triangles;
        for (std::size_t first = 0; first < corners.size(); first += 3) {
            // Opposite signs give a negative product. A triangle squashed to zero area gives 0 and
            // does not count as folded.
            if (area(model.rest, first) * area(pose, first) < 0) triangles.push_back(first / 3);
        }
        return triangles;
    }

    // Uses EXPECT throughout, so a failing pose does not keep the callers from trying the next
    // one; their SCOPED_TRACE tells which it was.
    void expectVisibleAndWhole(const FacePose& pose) const {
        constexpr int kBackgroundTriangles = 252;
        EXPECT_GE(difference(pose, model.rest), 0.5);
        // At most one triangle in fifty may fold, and the next check allows that only from number
        // 252 on. With no folds at all, Each holds as well.
        EXPECT_LE(folded(pose).size(), 0.02 * skinTriangles().size() / 3);
        EXPECT_THAT(folded(pose), testing::Each(testing::Ge(kBackgroundTriangles)));
        for (const int vertex : kBorderVertices) EXPECT_EQ(pose.point(vertex), model.point(vertex));
    }

    CreateVertices builder;
    MorphVertices engine;
    const FaceModel model{*GetBaseModel::getIMG("model01"), 1, *GetBaseModel::getXML("model01"), builder};
    const MorphSet morphs = fitMorphs(engine, model);
};

TEST_F(MorphData, EverySliderEndShowsAndFoldsNextToNothing) {
    for (const MorphSlider& slider : morphSliders()) {
        for (const int end : {slider.gage->range.minValue, slider.gage->range.maxValue}) {
            // The rest pose cannot meet the demand for a visible change, so an end at 0 is left
            // out.
            if (end == 0) continue;
            SCOPED_TRACE(testing::Message() << slider.gage->name << " at " << end);
            expectVisibleAndWhole(slid(*slider.gage, end));
        }
    }
}

TEST_F(MorphData, EveryExpressionAndVowelShowsFoldsNextToNothingAndIsLikeNoOther) {
    std::vector<std::pair<std::string, FacePose>> poses;
    for (const Expression& expression : expressions()) {
        SCOPED_TRACE(expression.category);
        const FacePose pose = morphed(expression.category, expression.weight);
        expectVisibleAndWhole(pose);
        // A wink is the smile of a nod with one eye shut.
        if (expression.label != &LangTexts::strIconMenuExpressionsWink) poses.emplace_back(expression.category, pose);
    }
    for (const std::string_view category : kVowelCategories) {
        SCOPED_TRACE(category);
        // emplace_back returns the stored pair, so the pose is checked here and kept for the
        // comparison below. The reference is used up before the next insertion could move the
        // pair.
        expectVisibleAndWhole(poses.emplace_back(category, morphed(category, kVowelWeight)).second);
    }
    for (auto one = poses.begin(); one != poses.end(); ++one) {
        // The inner loop stops short of one, so each pair is compared once and no pose with
        // itself.
        for (auto other = poses.begin(); other != one; ++other) {
            EXPECT_GE(difference(one->second, other->second), 2) << one->first << " and " << other->first;
        }
    }
}

TEST_F(MorphData, EverySliderMovesItsFeatureTheWayItsLabelsSay) {
    // At the upper end of the bar, the vertex on the left of the face moves this way, and back at the lower end.
    constexpr Point kUp{0, -1}, kDown{0, 1}, kOut{-1, 0}, kIn{1, 0};
    const struct {
        const Gage& gage;
        int vertex;
        Point way;
    } cases[] = {
        {gageBarNameSimulationGender, 363, kIn},
        {gageBarNameSimulationAging, 375, kDown},
        {gageBarNameSimulationSurgeryEyesHeightOuter, kOuterEyeCorner, kDown},
        {gageBarNameSimulationSurgeryEyesSize, kOuterEyeCorner, kOut},
        {gageBarNameSimulationSurgeryEyesWidth, kEyeCentre, kOut},
        {gageBarNameSimulationSurgeryEyesHeight, kEyeCentre, kUp},
        {gageBarNameSimulationSurgeryMouthSmile, kMouthCorner, kUp},
        {gageBarNameSimulationSurgeryMouthSize, kLowerLipBottom, kDown},
        {gageBarNameSimulationSurgeryMouthWidth, kMouthCorner, kOut},
        {gageBarNameSimulationSurgeryMouthHeight, kUpperLipSeam, kUp},
        {gageBarNameSimulationSurgeryNoseTipHeight, kNoseTip, kUp},
        {gageBarNameSimulationSurgeryNoseWidth, kNoseWingRow.first, kOut},
        {gageBarNameSimulationSurgeryNoseBridgeThickness, 262, kOut},
        {gageBarNameSimulationSurgeryNoseFleshFull, 271, kOut},
        {gageBarNameSimulationSurgeryNoseRidgeWidth, 254, kIn},
        {gageBarNameSimulationSurgeryNoseSize, kNoseBase, kDown},
        {gageBarNameSimulationSurgeryNoseHeight, kNoseBase, kUp},
        {gageBarNameSimulationSurgeryFaceFull, 321, kOut},
        {gageBarNameSimulationSurgeryFaceLong, kChin, kDown},
        {gageBarNameSimulationSurgeryFaceRound, 297, kOut},
        {gageBarNameSimulationSurgeryFaceSquare, 363, kOut},
        {gageBarNameSimulationSurgeryBrow, kBrowRow[4], kUp},
        {gageBarNameSimulationSurgeryBrowInner, kBrowRow.last, kUp},
        {gageBarNameSimulationSurgeryBrowOuter, kBrowRow.first, kUp},
        {gageBarNameSimulationSurgeryBrowArch, kBrowRow[3], kUp},
        {gageBarNameSimulationSurgeryBrowWidth, kBrowRow.first, kOut},
        {gageBarNameSimulationSurgeryBrowSqueeze, kBrowRow.last, kOut},
    };
    for (const auto& [gage, vertex, way] : cases) {
        for (const int value : {-50, 50}) {
            const Point move = (slid(gage, value).point(vertex) - model.point(vertex)) / model.faceLength;
            // The part of the move that lies along the expected way, with its sign turned for the
            // lower end. For kUp, a move of (0, -0.01) at 50 and one of (0, 0.01) at -50 both give
            // 0.01. Sideways drift does not count.
            const double along = (move.x * way.x + move.y * way.y) * (value > 0 ? 1 : -1);
            EXPECT_GT(along, 0.005) << gage.name << " at " << value;
        }
    }
}

TEST_F(MorphData, AnOpeningMouthPartsTheSeamsWithTheirOwnLips) {
    const FacePose pose = expressed("ExpressionsSurprise");
    // Positive is downwards, in face lengths. The two bounds in the loop together demand that the
    // seams part by more than 0.05.
    const auto drop = [&](int vertex) { return (pose.point(vertex).y - model.point(vertex).y) / model.faceLength; };
    for (const Side side : kSides) {
        for (const int vertex : kUpperLipSeamRow) EXPECT_LT(drop(onSide(side, vertex)), 0.02);
        for (const int vertex : kLowerLipSeamRow) EXPECT_GT(drop(onSide(side, vertex)), 0.07);
    }
    EXPECT_NEAR(drop(kUpperLipSeam), drop(kUpperLipTop), 0.01);
    EXPECT_NEAR(drop(kLowerLipSeam), drop(kLowerLipBottom), 0.01);
}

TEST_F(MorphData, ShutEyesLeaveNoGap) {
    for (const char* category : {"ExpressionsKiss", "ExpressionsJoy2", "ExpressionsPain"}) {
        const FacePose pose = expressed(category);
        // Upper and lower lid run in step, so one index gives the two vertices that meet. The pose
        // has already been through stopLidsWhereTheyMeet, so what this mainly catches is an eye
        // that stays open.
        for (int column = 0; column < kUpperLid.size(); ++column) {
            EXPECT_NEAR(pose.point(kLowerLid[column]).y, pose.point(kUpperLid[column]).y, 1) << category << column;
        }
    }
}

TEST_F(MorphData, TheIdealFacesLieCloseToARealOne) {
    for (const IdealFace& ideal : kIdealFaces) {
        const FacePose pose = morphed(ideal.category, 1);
        // Weight 1 applies the whole offset. A target scaled or placed wrongly would throw
        // landmarks further than the 12 percent of the face length allowed here.
        for (const int vertex : kLandmarkVertices) {
            EXPECT_LT((pose.point(vertex) - model.point(vertex)).length(), 0.12 * model.faceLength) << vertex;
        }
    }
}

}  // namespace
}  // namespace vizlume
