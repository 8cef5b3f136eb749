#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/portraits/Surface.h"

namespace vizlume {

// A person is described in millimetres (see Vec). Paired features are given for the image's right only, and their
// curves run from the centre line outward.

struct Complexion {
    Colour colour;
    double weathering;  ///< The strength of pores and blotches; 1 is smooth young skin.
    double gloss;
    int freckles;
    std::vector<Vec> moles;  ///< z is the radius.
    std::vector<Tint> tints;
};

struct Eyes {
    Curve upperLid, lowerLid;  ///< The edges of the opening, from corner to corner.
    Curve crease;
    Vec irisCentre;  ///< z is that of the lids in front of it.
    double irisRadius;
    Colour irisOuter, irisInner;
    double lashLength;
};

struct Brows {
    Curve top, bottom;
    int hairs;
    Colour colour;
};

struct Nose {
    Curve height, width;  ///< Of the ridge; x is the distance down the face.
    std::vector<Rod> cartilage;
    Vec tip;
    Vec base;  ///< Where the column between the nostrils meets the lip.
    Vec wing;  ///< Where a wing's lower edge meets the lip.
    Mark nostril;
};

struct Lips {
    Curve top, seam, bottom;  ///< All three end at the corner of the mouth.
    Colour colour;
    double fullness;
};

/// Hair that flows along, and fills the space between, some guide curves.
struct Tress {
    std::vector<Curve> guides;
    int locks;
    int hairsPerLock;
    double lockWidth;
    double rootSpread;    ///< Locks start anywhere in this first fraction of the guides,
    double length;        ///< and run along about this fraction of them.
    double unrest;        ///< How far locks wander from the guides.
    double wave = 0;      ///< The depth of the waves toward the ends.
    double rootFade = 0;  ///< The hair thins out over this distance toward the start of the guides,
    double edgeFade = 0;  ///< and over this share of its width toward the first guide.
    double shade = 1;     ///< Scales the colour.
    double weight = 1;    ///< Scales the thickness of the hairs.

    /// The same kind of hair along other guides.
    Tress along(std::vector<Curve> otherGuides) const {
        Tress tress = *this;
        tress.guides = std::move(otherGuides);
        return tress;
    }
};

struct Hairstyle {
    Colour dark, light;
    bool coversEars;
    std::vector<Tress> behind;   ///< Hidden by the body.
    std::vector<Tress> inFront;  ///< From the lowest layer to the top one.
};

struct Figure {
    Curve outline;
    std::vector<Vec> depths;
    std::vector<Relief> reliefs;
    Curve neckline;
    double collarWidth;
    Colour cloth;
};

struct Person {
    std::string name;
    Curve outline;                ///< Of the head without hair and ears, from the crown to the chin.
    std::vector<Relief> reliefs;  ///< How the face differs from the common one.
    Complexion complexion;
    Eyes eyes;
    Brows brows;
    Nose nose;
    Lips lips;
    int stubble;  ///< The number of hairs.
    Hairstyle hair;
    Figure figure;
    Colour backdrop;
};

Person woman();
Person man();

}  // namespace vizlume
