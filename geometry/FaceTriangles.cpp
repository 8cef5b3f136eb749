#include "geometry/FaceTriangles.h"

#include <algorithm>

#include "geometry/FaceVertices.h"

namespace vizlume {
namespace {

/// The edge that the face shares with the background, from the crown down the left side to the chin.
constexpr std::array kFaceRim{kCrown, 134, 142, 150, 158, 162, 166, 170, 186, 198, 210, 256, 273,  285,
                              297,    309, 321, 345, 351, 357, 363, 369, 375, 381, 387, 393, kChin};

/// The border point that faces each gap between two of kRingColumns.
constexpr std::array<int, kRingColumns.size() - 1> kFacingBorder{0,  0,  53, 53, 53, 54, 54, 54,
                                                                 54, 55, 55, 55, 55, 55, 7,  7};

/// The left half of the face: any three neighbours in a strip make a triangle.
const std::initializer_list<std::initializer_list<int>> kFaceStrips{
    // Forehead and temple.
    {134, 104, 135, 105, 136, 106, 137, 107, 138, 108, 139, 109, 140, 110, 141, 111},
    {112, 185, 111, 184, 141, 183, 182},
    {142, 134, 143, 135, 144, 136, 145, 137, 146, 138, 147, 139, 148, 140, 149, 141},
    {182, 141, 181, 149, 180},
    {150, 142, 151, 143, 152, 144, 153, 145, 154, 146, 155, 147, 156, 148, 157, 149},
    {180, 149, 179, 157, 178},
    {158, 150, 159, 151, 152},
    {152, 159, 153, 160, 154, 155},
    {160, 155, 161, 156, 177, 157, 178},
    {161, 176, 177},
    {162, 158, 163, 159, 164, 160, 165, 161, 174, 175},
    {161, 175, 176},
    {166, 162, 167, 163, 168, 164, 169, 165, 174},
    {169, 173, 174},
    {166, 170, 167, 171, 168, 172, 169, 173},
    // From the brow down to the eye.
    {113, 112, 197, 185, 196, 184, 195, 183, 194, 182, 181},
    {194, 181, 193, 180, 179},
    {193, 179, 192, 178, 177},
    {192, 177, 191, 176, 175},
    {191, 175, 190, 174, 189, 173, 188, 172, 187, 171, 186, 170},
    {114, 113, 209, 197, 208, 196, 207, 195, 206, 194, 205, 193, 204,
     192, 203, 191, 202, 190, 201, 189, 200, 188, 199, 187, 198, 186},
    {115, 114, 223, 209, 222, 208, 221, 207, 220, 206, 219, 218},
    {206, 218, 205, 217, 204, 216, 203, 215, 202, 214, 213},
    {202, 213, 201, 212, 200, 211, 199, 210, 198},
    {116, 115, 255, 223, 254, 222, 221},
    {254, 221, 253, 220, 252},
    // Around the eye opening.
    {219, 220, 229, 230, 236, 237},
    {218, 219, 228, 229, 235, 236},
    {217, 218, 227, 228, 234, 235},
    {216, 217, 226, 227, 233, 234},
    {215, 216, 225, 226, 232, 233},
    {214, 215, 224, 225, 231, 232},
    {248, 214, 243, 224, 238, 231},
    {249, 248, 244, 243, 239, 238},
    {250, 249, 245, 244, 240, 239},
    {251, 250, 246, 245, 241, 240},
    {252, 251, 247, 246, 242, 241},
    {220, 252, 230, 247, 237, 242},
    // Upper cheek and nose.
    {117, 116, 263, 255, 262, 254, 261, 253, 260, 252, 251},
    {260, 251, 259, 250, 249},
    {259, 249, 258, 248, 214},
    {214, 213, 258, 212, 257, 211, 256, 210},
    {117, 270, 263, 269, 262, 268, 261, 267, 260, 266, 259, 265, 258, 264, 257, 256},
    {117, 118, 270},
    {119, 118, 272, 270, 271, 269, 268},
    {268, 278, 271, 279, 280},
    {271, 280, 272, 281, 282},
    {282, 272, 283, 119, 284, 120},
    {278, 268, 277, 267, 276, 266, 275, 265, 274, 264, 273, 256},
    // Between nose and mouth.
    {120, 121, 284, 296, 283, 295, 282, 294, 281, 293, 280, 292, 279, 291},
    {292, 291, 304, 303},
    {304, 292, 305, 293, 306, 294, 307, 295, 308, 296, 122, 121},
    {122, 123, 308, 320, 307, 319, 306, 318, 305, 317, 304, 316, 303, 315},
    {315, 328, 316, 329, 317, 330, 318, 331, 319, 332, 320, 124, 123},
    // Lower cheek.
    {291, 279, 290, 278, 289, 277, 288, 276, 287, 275, 286, 274, 285, 273},
    {303, 291, 302, 290, 301, 289, 300, 288, 299, 287, 298, 286, 297, 285},
    {315, 303, 314, 302, 313, 301, 312, 300, 311, 299, 310, 298, 309, 297},
    {328, 327, 315, 326, 314, 325, 313, 324, 312, 323, 311, 322, 310, 321, 309},
    {327, 350, 326, 349, 325, 348, 324, 347, 323, 346, 322, 345, 321},
    {327, 356, 350, 355, 349, 354, 348, 353, 347, 352, 346, 351, 345},
    {327, 362, 356, 361, 355, 360, 354, 359, 353, 358, 352, 357, 351},
    // Chin.
    {362, 327, 368, 340},
    {368, 362, 367, 361, 366, 360, 365, 359, 364, 358, 363, 357},
    {340, 368, 374, 367, 373, 366, 372, 365, 371, 364, 370, 363, 369},
    {340, 341, 374, 380, 373, 379, 372, 378, 371, 377, 370, 376, 369, 375},
    {341, 342, 380, 386, 379, 385, 378, 384, 377, 383, 376, 382, 375, 381},
    {342, 343, 386, 392, 385, 391, 384, 390, 383, 389, 382, 388, 381, 387},
    {343, 344, 392, 398, 391, 397, 390, 396, 389, 395, 388, 394, 387, 393},
    {344, 127, 398, 128, 397, 129, 396, 130, 395, 131, 394, 132, 393, 133},
    // The upper and the lower lip.
    {124, 125, 332, 336, 331, 335, 330, 334, 329, 333, 328, 327},
    {327, 340, 333, 341, 337, 342, 338, 343, 339, 344, 126, 127},
};

std::vector<int> leftBackground() {
    std::vector<int> triangles;
    const auto add = [&](int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); };
    for (std::size_t gap = 0; gap < kFacingBorder.size(); ++gap) {
        const auto [a1, a2, a3] = kRingColumns[gap].rings;
        const auto [b1, b2, b3] = kRingColumns[gap + 1].rings;
        const int border = kFacingBorder[gap];
        if (gap > 0 && border != kFacingBorder[gap - 1]) add(a3, kFacingBorder[gap - 1], border);
        add(border, a3, b3);
        add(a3, b3, b2);
        add(a3, a2, b2);
        add(a2, b2, b1);
        add(a2, a1, b1);

        auto rim = std::ranges::find(kFaceRim, kRingColumns[gap].outline);
        add(a1, rim[0], rim[1]);
        add(a1, b1, rim[1]);
        for (++rim; *rim != kRingColumns[gap + 1].outline; ++rim) add(b1, rim[0], rim[1]);
    }
    return triangles;
}

std::vector<int> leftFace() {
    std::vector<int> triangles;
    for (const auto& strip : kFaceStrips) {
        for (auto first = strip.begin(); first + 2 != strip.end(); ++first) {
            triangles.insert(triangles.end(), first, first + 3);
        }
    }
    return triangles;
}

std::vector<int> withBothSides(std::vector<int> triangles, const std::vector<int>& left) {
    for (const Side side : kSides) {
        for (const int vertex : left) triangles.push_back(onSide(side, vertex));
    }
    return triangles;
}

}  // namespace

const std::vector<int>& skinTriangles() {
    static const std::vector<int> triangles = withBothSides(withBothSides({}, leftBackground()), leftFace());
    return triangles;
}

const std::vector<int>& irisTriangles() {
    static const std::vector<int> triangles{
        231, 232, 399, 231, 238, 399, 232, 233, 400, 232, 399, 400,  //
        399, 400, 401, 399, 401, 402, 238, 399, 402, 238, 239, 402,  //
        233, 234, 400, 234, 400, 403, 400, 403, 404, 400, 401, 404,  //
        401, 402, 404, 402, 404, 405, 240, 402, 405, 239, 240, 402,  //
        234, 235, 406, 234, 403, 406, 403, 404, 406, 404, 406, 407,  //
        404, 407, 408, 404, 405, 408, 240, 405, 408, 240, 241, 408,  //
        241, 242, 408, 242, 408, 409, 407, 408, 409, 406, 407, 409,  //
        236, 406, 409, 235, 236, 406, 236, 237, 409, 237, 242, 409,  //
    };
    return triangles;
}

const std::vector<int>& skinAndIrisTriangles() {
    static const std::vector<int> triangles = withBothSides(skinTriangles(), irisTriangles());
    return triangles;
}

}  // namespace vizlume
