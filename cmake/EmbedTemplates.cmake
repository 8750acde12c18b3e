# Writes OUTPUT, a C++ source holding every page template of TEMPLATE_DIR as bytes, so that
# the program carries its templates and needs no file beside it to build a page.
#
# A template is a file NAME.htm; files whose name begins with "_" are pieces that several
# templates share (the style, the header, the footer, the sections of the accounting pages),
# written once and placed where a template has the line <!--include _piece.htm-->.
# Run as: cmake -DTEMPLATE_DIR=... -DOUTPUT=... -P EmbedTemplates.cmake
file(GLOB files "${TEMPLATE_DIR}/*.htm")
list(SORT files)
set(entries "")
foreach(path IN LISTS files)
    get_filename_component(name "${path}" NAME_WE)
    if(name MATCHES "^_")
        continue()
    endif()
    file(READ "${path}" text)
    string(REGEX MATCHALL "<!--include _[A-Za-z0-9_]+\\.htm-->\n" includes "${text}")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "<!--include (_[A-Za-z0-9_]+\\.htm)-->\n" "\\1" piece "${include}")
        file(READ "${TEMPLATE_DIR}/${piece}" piece_text)
        string(REPLACE "${include}" "${piece_text}" text "${text}")
    endforeach()
    file(WRITE "${OUTPUT}.template" "${text}")
    file(READ "${OUTPUT}.template" hex HEX)
    string(LENGTH "${hex}" hex_length)
    math(EXPR size "${hex_length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" bytes "${hex}")
    string(APPEND entries "    {\"${name}\", std::string_view(\"${bytes}\", ${size})},\n")
endforeach()
file(REMOVE "${OUTPUT}.template")
file(WRITE "${OUTPUT}.new"
"// Generated from templates/*.htm by cmake/EmbedTemplates.cmake; do not edit.
#include \"receipts/templates.h\"

namespace receipts {

std::span<const TemplateText> EmbeddedTemplates() {
    static constexpr TemplateText kTemplates[] = {
${entries}    };
    return kTemplates;
}

}  // namespace receipts
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
