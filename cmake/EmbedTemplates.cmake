# Writes OUTPUT, a C++ source holding every *.htm file of TEMPLATE_DIR as bytes, so that
# the program carries its page templates and needs no file beside it to build a page.
# Run as: cmake -DTEMPLATE_DIR=... -DOUTPUT=... -P EmbedTemplates.cmake
file(GLOB files "${TEMPLATE_DIR}/*.htm")
list(SORT files)
set(entries "")
foreach(path IN LISTS files)
    get_filename_component(name "${path}" NAME_WE)
    file(READ "${path}" hex HEX)
    string(LENGTH "${hex}" hex_length)
    math(EXPR size "${hex_length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" bytes "${hex}")
    string(APPEND entries "    {\"${name}\", std::string_view(\"${bytes}\", ${size})},\n")
endforeach()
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
