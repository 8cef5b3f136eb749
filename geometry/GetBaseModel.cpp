#include "geometry/GetBaseModel.h"

#include <string>

#include "platform/Assets.h"

namespace vizlume {
namespace {

struct BaseModel {
    Bitmap photo;
    LandmarkRecord record;

    explicit BaseModel(const std::string& name)
        : photo(loadBitmap("portraits/" + name + ".png")),
          record(LandmarkRecord::parse(readAsset("portraits/" + name + ".xml")).value()) {}
};

const BaseModel* find(std::string_view name) {
    if (name == "model01") {
        static const BaseModel first{std::string(name)};
        return &first;
    }
    if (name == "model02") {
        static const BaseModel second{std::string(name)};
        return &second;
    }
    return nullptr;
}

}  // namespace

const Bitmap* GetBaseModel::getIMG(std::string_view modelName) {
    const BaseModel* model = find(modelName);
    return model ? &model->photo : nullptr;
}

const LandmarkRecord* GetBaseModel::getXML(std::string_view modelName) {
    const BaseModel* model = find(modelName);
    return model ? &model->record : nullptr;
}

}  // namespace vizlume
