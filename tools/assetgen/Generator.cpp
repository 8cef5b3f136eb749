/*
 * Gives the asset generators their file access and a shared main. runGenerator() makes the folders
 * from the two arguments, hands them to the generator, and turns an exception into a message and
 * an exit code.
 */
#include "tools/assetgen/Generator.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

namespace vizlume {

std::string AssetFolders::read(const std::string& name) const {
    std::ifstream file(sources / name, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + name);
    std::ostringstream content;
    // An empty file sets the fail bit of `content`, but the result is still the empty string.
    content << file.rdbuf();
    return content.str();
}

void AssetFolders::write(const std::string& name, std::string_view content) const {
    std::filesystem::create_directories((output / name).parent_path());
    std::ofstream file(output / name, std::ios::binary);
    // Flushing inside the test brings out errors such as a full disk, which the destructor would
    // swallow.
    if (!(file << content << std::flush)) throw std::runtime_error("cannot write " + name);
}

void AssetFolders::write(const std::string& name, const QImage& image) const {
    QBuffer png;
    // Encoding in memory first means that a failure here leaves the file on disk untouched.
    if (!image.save(&png, "PNG")) throw std::runtime_error("cannot encode " + name);
    write(name, png.data().toStdString());
}

int runGenerator(int argc, char** argv, const std::function<void(const AssetFolders&)>& generate) {
    // The program's name counts too. Wrong usage returns 2, a failed generator 1.
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " SOURCE_DIRECTORY OUTPUT_DIRECTORY\n";
        return 2;
    }
    // Must come before the application is constructed, or a build machine without a display could
    // not run it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        generate({argv[1], argv[2]});
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}

std::string decimalText(double value, int decimals) {
    return QByteArray::number(value, 'f', decimals).toStdString();
}

}  // namespace vizlume
