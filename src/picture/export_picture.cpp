/*
 * Builds the picture file for the shared class_list and link_list and reports how it went. The
 * file name decides between SVG and PNG; either way the frame comes from diagram_content, the
 * whole file is made in memory, and write_bytes puts it on disk last, so a failed drawing never
 * touches the path. The reason for a failure travels back in `error`, and export_diagram alone
 * words it for the message line.
 */
#include "picture/export_picture.h"

#include "picture/diagram_picture.h"
#include "picture/picture_format.h"
#include "picture/png_file.h"
#include "picture/png_picture.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "report/report.h"
#include "report/wording.h"
#include "state/shared_state.h"

#include <SFML/Graphics/Image.hpp>

namespace {

// The member texts' line spacing, as the window lays them out.
float member_line_spacing()
{
    // Without a font, or with a spacing of zero, 18 keeps the lines from falling on one another.
    const float spacing = font_members ? font_members->getLineSpacing(14) : 0.f;
    return spacing > 0.f ? spacing : 18.f;
}

// A failed or interrupted write leaves the file that was there.
bool write_bytes(const std::wstring& path, const std::uint8_t* data, std::size_t size, std::string& error)
{
    platform::ReplacementFile file(path);
    // The commit is reached only after a complete write.
    if (file.is_open() && file.write(data, size) && file.commit()) return true;
    error = file.error();
    return false;
}

bool write_svg(const std::wstring& path, std::string& error)
{
    const PictureFrame frame = picture_frame(diagram_content(class_list, link_list), 1.f, {0.f, 0.f});
    const std::string svg = svg_document(svg_picture_of(class_list, link_list, frame, member_line_spacing()));
    return write_bytes(path, reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size(), error);
}

bool write_png(const std::wstring& path, sf::Vector2u window, const sf::View& view, std::string& error)
{
    // Taken from the width alone: 1200 pixels showing 800 units give 1.5.
    const float scale = static_cast<float>(window.x) / view.getSize().x;
    const PictureFrame frame =
        picture_frame(diagram_content(class_list, link_list), scale, view.getCenter() - view.getSize() / 2.f);
    sf::Image image;
    if (!render_diagram(frame, window, view, image, error)) return false;
    const std::vector<std::uint8_t> png = png_file(image.getPixelsPtr(), image.getSize().x, image.getSize().y);
    return write_bytes(path, png.data(), png.size(), error);
}

} // namespace

bool export_diagram(const std::wstring& path, sf::Vector2u window, const sf::View& view)
{
    const std::string name = platform::to_utf8(path);
    // Tested before the format, so an empty diagram is reported as such whatever the extension.
    if (!class_list) {
        report_problem(wording::nothing_to_export());
        return false;
    }
    std::string error;
    bool written = false;
    switch (picture_format_of(path)) {
    case PictureFormat::svg:
        written = write_svg(path, error);
        break;
    case PictureFormat::png:
        written = write_png(path, window, view, error);
        break;
    case PictureFormat::unknown:
        error = "the name must end in .svg, .png, .puml or .mmd";
        break;
    }
    if (written)
        report_info(wording::exported(name));
    else
        report_problem(wording::cannot_export(name, error));
    return written;
}
