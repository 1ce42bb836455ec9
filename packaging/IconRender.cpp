// marimbola-icons: the application icon drawn at the sizes of the desktop's icon theme.
//   marimbola-icons SVG OUT SIZE...  writes OUT/SIZExSIZE/apps/marimbola.png for each size

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Raster.h"
#include "SvgRasterizer.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: marimbola-icons SVG OUT SIZE...\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Drawn once at its own size to learn it; the icon is square.
        const int own = bake::SvgRasterizer::Rasterize({svg, {}, 1.0}).width;
        for (int i = 3; i < argc; ++i) {
            const int side = std::stoi(argv[i]);
            if (side <= 0) throw std::runtime_error(std::string("not a size: ") + argv[i]);
            const bake::Raster icon = bake::SvgRasterizer::Rasterize({svg, {}, static_cast<double>(side) / own});
            if (icon.width != side || icon.height != side) throw std::runtime_error("the icon is not square");
            const std::string size = std::to_string(side) + "x" + std::to_string(side);
            const fs::path folder = fs::path(argv[2]) / size / "apps";
            fs::create_directories(folder);
            std::ofstream out(folder / "marimbola.png", std::ios::binary | std::ios::trunc);
            out << bake::EncodePng(icon);
            if (!out.flush()) throw std::runtime_error("cannot write " + (folder / "marimbola.png").string());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "marimbola-icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
