/*
 * Times two kinds of raw drawing at the screen's design size. One has Qt draw a turned and
 * enlarged picture, and the benchmark's `main` divides the other times by its result. The other
 * gives a shaken mesh to the app's own `rasterise`. Both draw noise from a fixed seed, so repeated
 * runs do the same work.
 */
#include <QPainter>
#include <QThreadPool>

#include "bench/Figures.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/TexturedMesh.h"
#include "platform/qt/Conversions.h"

namespace vizlume::bench {
namespace {

constexpr int kWidth = Screen::kDesignWidth;
constexpr int kHeight = Screen::kDesignHeight;

Bitmap noise(int width, int height) {
    Random random(1);
    Bitmap bitmap(width, height);
    for (Pixel& pixel : bitmap.mutablePixels()) pixel = makePixel(static_cast<Rgb>(random.next() * 0xFFFFFF));
    return bitmap;
}

/// 1320 triangles that cover the screen, with the inner vertices shaken.
TexturedMesh screenMesh() {
    constexpr int kColumns = 20;
    constexpr int kRows = 33;
    Random random(2);
    TexturedMesh mesh{noise(1600, 1200)};
    for (int row = 0; row <= kRows; ++row) {
        for (int column = 0; column <= kColumns; ++column) {
            const auto shaken = [&](int i, int last) {
                // On the rim `i % last` is 0 and nothing moves, so the mesh still reaches the
                // screen's edges. An inner vertex moves by at most 0.2 of a cell, too little to
                // turn a triangle over.
                return (i + (i % last ? 0.4 * (random.next() - 0.5) : 0)) / last;
            };
            mesh.positions.insert(mesh.positions.end(),
                                  {shaken(column, kColumns) * kWidth, shaken(row, kRows) * kHeight});
            mesh.uvs.insert(mesh.uvs.end(), {0.2 + 0.6 * column / kColumns, double(row) / kRows});
            if (row == kRows || column == kColumns) continue;
            // A row holds 21 vertices, so the cell at row 1, column 0 has the corners 21, 22, 42
            // and 43.
            const int here = row * (kColumns + 1) + column;
            const int below = here + kColumns + 1;
            mesh.indices.insert(mesh.indices.end(), {here, here + 1, below, here + 1, below + 1, below});
        }
    }
    return mesh;
}

}  // namespace

double yardstick() {
    const Bitmap source = noise(1600, 1600);
    QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    const auto draw = [&] {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(kWidth / 2, kHeight / 2);
        painter.rotate(3);
        painter.scale(1.3, 1.3);
        painter.drawImage(-800, -800, viewOf(source));
    };
    // Only on a thread of its pool does Qt draw all by itself. Handing the work over would lengthen the yardstick.
    double time = 0;
    QThreadPool::globalInstance()->start([&] { time = median(101, draw); });
    // The task writes `time` through a reference, so the function may not return before it is
    // done.
    QThreadPool::globalInstance()->waitForDone();
    return time;
}

double meshDraw() {
    const TexturedMesh mesh = screenMesh();
    Bitmap target(kWidth, kHeight);
    return median(101, [&] { rasterise(target, target.rect(), mesh); });
}

}  // namespace vizlume::bench
