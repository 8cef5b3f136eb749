// The lash, eye-shadow and brow images, and the pictures of the shape picker. Everything is drawn as it should look on
// the mean face and then unwrapped through the part mesh that will lay it on a photo.

#include "geometry/CreateVerticesEyeBrows.h"
#include "geometry/LidStrips.h"
#include "platform/Strings.h"
#include "platform/TexturedMesh.h"
#include "platform/qt/Conversions.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/cosmetics/Brows.h"
#include "tools/assetgen/cosmetics/Icons.h"
#include "tools/assetgen/meanface/MeanFace.h"

namespace vizlume {
namespace {

// The stage samples these images bilinearly, so more than two pixels for each pixel of a usual photo would alias.
constexpr QSize kLidImage(300, 120);
constexpr QSize kBrowImage(400, 360);

/// The image which the left-hand patch of a part mesh turns into `artwork`.
QImage unwrap(const QImage& artwork, const PartMesh& patches, QSize size) {
    // A lid image of 300 by 120 is rasterised at 1200 by 480 and then smoothly reduced, which
    // softens the edges of triangles and hairs.
    constexpr int kOversampling = 4;
    // The mesh is used the wrong way round: its texture coordinates become the positions to draw
    // at, and its places on the face become the coordinates to read the artwork from. Drawing the
    // result with the mesh as it was then gives back the artwork.
    TexturedMesh mesh{toBitmap(artwork), patches.uvtData, patches.indices, patches.vertices2d};
    // The artwork covers only the image-left eye, so only the first half of the indices is kept.
    // This relies on the left-hand patch coming first.
    mesh.indices.resize(mesh.indices.size() / 2);
    // Face units become shares of kEyeRegion, which the artwork fills: (-260, -60) becomes (0.5,
    // 0.5).
    for (size_t i = 0; i < mesh.uvs.size(); i += 2) {
        mesh.uvs[i] = (mesh.uvs[i] - kEyeRegion.x()) / kEyeRegion.width();
        mesh.uvs[i + 1] = (mesh.uvs[i + 1] - kEyeRegion.y()) / kEyeRegion.height();
    }
    Bitmap large(size.width() * kOversampling, size.height() * kOversampling);
    rasterise(large, large.rect(), mesh, Matrix::scaling(large.width(), large.height()));
    return viewOf(large).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Serves lashes and shadow alike, as both meshes are LidStrips. Callers run calcVertices on the
// strips beforehand.
PartMesh stripOf(const LidStrips& strips, Lid lid) {
    if (lid == Lid::Upper) return {strips.getVertices2dUpper(), strips.getIndicesUpper(), strips.getUvtDataUpper()};
    return {strips.getVertices2dBottom(), strips.getIndicesBottom(), strips.getUvtDataBottom()};
}

// Holds the mean face and the lid curves taken from it. The artwork follows those curves and the
// part meshes are computed from the same vertices, so the two line up when unwrapped. The writers
// change no member and can run in any order.
class Cosmetics {
public:
    explicit Cosmetics(const AssetFolders& folders)
        : _folders(folders), _face(meanFaceVertices(folders)), _lids(lidsOf(_face)) {}

    void writeLashes() const {
        CreateVerticesEyeLashes strips;
        strips.calcVertices(_face);
        // The strips depend on the face alone, so one set serves every style. A style named 01
        // yields eyelush01u, eyelush01b and icon_eyeLashes01, with the icon made from the same two
        // pictures before unwrapping.
        for (const LashStyle& style : lashStyles()) {
            const QImage upper = paintLashes(_lids, Lid::Upper, style);
            const QImage lower = paintLashes(_lids, Lid::Lower, style);
            write(concat("eyelush", style.name, "u"), unwrap(upper, stripOf(strips, Lid::Upper), kLidImage));
            write(concat("eyelush", style.name, "b"), unwrap(lower, stripOf(strips, Lid::Lower), kLidImage));
            write(concat("icon_eyeLashes", style.name), lashIcon(_lids, upper, lower));
        }
    }

    void writeShadowBands() const {
        CreateVerticesEyeShadow bands;
        bands.calcVertices(_face);
        for (const auto& [lid, name] : {std::pair{Lid::Upper, "eyeShadowMaskU"}, {Lid::Lower, "eyeShadowMaskB"}}) {
            write(name, unwrap(paintShadowBand(_lids, lid), stripOf(bands, lid), kLidImage));
        }
    }

    void writeBrows() const {
        CreateVerticesEyeBrows brows;
        brows.calcVertices(_face);
        const PartMesh patches{brows.getVertices2d(), brows.getIndices(), brows.getUvtData()};
        // Shapes are handled in parallel: each call only reads the shared patches and lids and
        // writes files named after its own shape, so shape names must differ.
        parallelFor(static_cast<int>(browShapes().size()), [&](int i) {
            const BrowShape& shape = browShapes()[i];
            const QImage brow = paintBrow(shape);
            write(concat("eyebrow_", shape.name), unwrap(brow, patches, kBrowImage));
            write(concat("icon_eyebrow_", shape.name), browIcon(_lids, brow));
        });
        // The face's own brow has an icon but no image to lay on a photo.
        write("icon_eyebrow_00", browIcon(_lids, paintOwnBrow()));
    }

private:
    // Static, as it runs in the initialiser list before the object is complete. Vertices are flat
    // x, y, z triples with z at 0, and a point at (-0.25, 0.05) becomes -250, 50, 0.
    static std::vector<double> meanFaceVertices(const AssetFolders& folders) {
        const MeanFace face(folders);
        std::vector<double> vertices;
        for (const Point point : face.points()) {
            vertices.insert(vertices.end(), {point.x * kFaceWidth, point.y * kFaceWidth, 0});
        }
        return vertices;
    }

    static Lids lidsOf(std::span<const double> face) {
        const auto at = [&](int vertex) { return QPointF(pointOf(face, vertex).x, pointOf(face, vertex).y); };
        std::vector<QPointF> upper;
        for (const int vertex : VertexRun(kOuterEyeCorner, kInnerEyeCorner)) upper.push_back(at(vertex));

        // The lower lid borrows both corners from the upper one, so the curves meet exactly and
        // drawEye can join them into a closed opening. The vertices between must also run from the
        // outer corner to the inner.
        std::vector<QPointF> lower{upper.front()};
        for (const int vertex : kLowerLid) lower.push_back(at(vertex));
        lower.push_back(upper.back());
        return {Curve(upper), Curve(lower)};
    }

    void write(std::string_view name, const QImage& image) const {
        _folders.write(concat("cosmetics/", name, ".png"), image);
    }

    // Held by reference, so the folders must outlive this object. Members are initialised in the
    // order declared here, and _lids is built from _face, so _face must stay ahead of it.
    const AssetFolders& _folders;
    std::vector<double> _face;
    Lids _lids;
};

}  // namespace
}  // namespace vizlume

int main(int argc, char** argv) {
    return vizlume::runGenerator(argc, argv, [](const vizlume::AssetFolders& folders) {
        const vizlume::Cosmetics cosmetics(folders);
        cosmetics.writeLashes();
        cosmetics.writeShadowBands();
        cosmetics.writeBrows();
    });
}
