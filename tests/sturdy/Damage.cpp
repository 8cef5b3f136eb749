/*
 * Breaks sound files and landmark records for the tests to feed to the app. Pictures are wounded
 * in their bytes, XML mostly in its tree of elements, and records in their points, angles and
 * scale. Each function works on its own copy and draws its choices from the Dice passed in, so the
 * same seed and order of calls bring the same damage.
 */
#include "tests/sturdy/Damage.h"

#include <algorithm>

#include <QtEndian>

#include "platform/Xml.h"

namespace vizlume {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

// Meant for places where a number, a flag, a file name or a path is read; 2147483648 is one more
// than a 32-bit int can hold.
constexpr const char* kHostileTexts[] = {
    "",     "0",  "-1", "1e308", "-1e308", "1e-320", "nan",        "inf",          "2147483648",      "1,5",
    "true", "顔", "/",  ".",     "%00",    "a b?#",  "../escaped", "../storage/x", "nothing_glasses",
};

void damageBytes(std::string& bytes, Dice& dice) {
    // A cut at 0 empties the string, and then there is no byte left for the next wound.
    for (int wounds = dice.oneOf({1, 1, 2, 6}); wounds > 0 && !bytes.empty(); --wounds) {
        // Three of the four limits pull the wound towards the start: in a file of 10,000 bytes, at
        // least three in four land within the first 700.
        const size_t at = dice.below(std::min(bytes.size(), dice.oneOf<size_t>({44, 240, 700, bytes.size()})));
        // May run past the end of the string, where erase and substr clip it.
        const size_t length = 1 + dice.below(64);
        switch (dice.below(8)) {
            // Half of the cuts fall anywhere in the file, without the pull towards the start.
            case 0: bytes.resize(dice.chance(0.5) ? at : dice.below(bytes.size())); break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.insert(at, bytes.substr(at, length)); break;
            case 3:
            case 4: bytes[at] = dice.oneOf({'\x00', '\x01', '\x10', '\x7F', '\x80', '\xFF'}); break;
            // Cases 5 to 7 flip a single bit.
            default: bytes[at] ^= static_cast<char>(1 << dice.below(8));
        }
    }
}

// The CRC-32 that PNG uses, worked bit by bit: it starts from all ones, folds the polynomial in
// for each set bit that is shifted out, and is inverted at the end.
quint32 crc32(std::string_view bytes) {
    quint32 sum = ~0u;
    for (const unsigned char byte : bytes) {
        sum ^= byte;
        for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ (sum & 1 ? 0xEDB88320 : 0);
    }
    return ~sum;
}

/// A chunk is four bytes each of length and type, the data, and four bytes of checksum over the type and the data.
void mendChecksums(std::string& png) {
    for (size_t chunk = kPngSignature.size(); chunk + 12 <= png.size();) {
        const size_t length = qFromBigEndian<quint32>(&png[chunk]);
        // A damaged length can point past the end. Where the next chunk starts is then unknown, so
        // the rest keeps its checksums.
        if (chunk + 12 + length > png.size()) return;
        qToBigEndian(crc32({&png[chunk + 4], 4 + length}), &png[chunk + 8 + length]);
        chunk += 12 + length;
    }
}

// Walks down the tree at random. At each level one draw in six drops a child, one in six repeats
// it, and the others go deeper; an element without children gets a new text.
void damageElement(XmlElement& parent, Dice& dice) {
    std::vector<XmlElement>& children = parent.children;
    if (children.empty()) {
        parent.text = dice.chance(0.1) ? std::string(5000, '9') : dice.oneOf(kHostileTexts);
        return;
    }
    const auto child = children.begin() + dice.below(children.size());
    switch (dice.below(6)) {
        case 0: children.erase(child); break;
        // Puts three copies before the child, which then stands four times in a row.
        case 1: children.insert(child, 3, XmlElement(*child)); break;
        default: damageElement(*child, dice);
    }
}

}  // namespace

std::string damagedPicture(std::string file, Dice& dice) {
    damageBytes(file, dice);
    // Tested after the damage: a file that has lost its signature is left as it is.
    if (file.starts_with(kPngSignature) && dice.chance(0.8)) mendChecksums(file);
    return file;
}

std::string damagedXml(std::string text, Dice& dice) {
    if (dice.chance(0.3)) {
        damageBytes(text, dice);
        return text;
    }
    // The text passed in must be well-formed, since the result is used without a check.
    XmlElement root = *parseXml(text);
    for (int wounds = dice.oneOf({1, 1, 4}); wounds > 0; --wounds) damageElement(root, dice);
    return root.toString();
}

LandmarkRecord wildRecord(LandmarkRecord record, Dice& dice) {
    auto& points = record.points;
    // Taken before the first twist, so that later twists still turn about the original nose and
    // measure by the original width.
    const Point nose = points[kLandmarkNoseBridge];
    const double width = (points[kLandmarkRightJawEnd] - points[kLandmarkLeftJawEnd]).length();
    const auto factor = [&] {
        // The usual factor lies between about 0.003 and 316.
        return dice.chance(0.3) ? dice.oneOf({0.0, 1e-300, -1.0, 1e7, 1e300}) : std::pow(10, dice.between(-2.5, 2.5));
    };
    // With a reach of 1, up to one face width either way on both axes.
    const auto stray = [&](double reach) { return dice.within({-1, -1, 2, 2}) * reach * width; };
    const auto place = [&](const Matrix& matrix) {
        for (Point& point : points) point = matrix.map(point - nose) + nose;
    };
    for (int twists = dice.oneOf({1, 1, 2, 3}); twists > 0; --twists) {
        const double size = factor();
        switch (dice.below(8)) {
            case 0: place(Matrix::scaling(size, dice.chance(0.5) ? size : factor())); break;
            case 1: place(Matrix::rotation(dice.between(0, 7))); break;
            // Moves the face as a whole, while case 3 sends each point its own way.
            case 2: place({1, 0, 0, 1, stray(size).x, stray(size).y}); break;
            case 3:
                for (Point& point : points) point = point + stray(size);
                break;
            case 4: {
                Point& point = points[dice.below(kLandmarkCount)];
                point = point + stray(size);
                break;
            }
            case 5: {
                const size_t first = dice.below(kLandmarkCount);
                // Collapses up to twelve neighbouring points onto the first of them; the run stops
                // at the last landmark.
                std::fill_n(&points[first], std::min<size_t>(12, kLandmarkCount - first), points[first]);
                break;
            }
            case 6:
                // An angle may also stay as it is, or take the factor, which can be as large as
                // 1e300.
                for (double* angle : {&record.angles.x, &record.angles.y, &record.angles.z}) {
                    *angle = dice.oneOf({*angle, 0.0, 90.0, -90.0, 89.999, 180.0, dice.between(-360, 360), size});
                }
                break;
            default: record.bitmapScale = size;
        }
    }
    return record;
}

}  // namespace vizlume
