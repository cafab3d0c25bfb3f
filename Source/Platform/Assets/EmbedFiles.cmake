# Turns files into one C++ source of byte strings, so that the program carries its own font and art.
# Run as: cmake -DMANIFEST=list.txt -DOUTPUT=EmbeddedFiles.cpp -P EmbedFiles.cmake
# Each line of the manifest is "name|path"; the name is how the program asks for the file.
file(STRINGS "${MANIFEST}" lines)

# Sixty-four bytes a line keep the generated source readable by tools that dislike long lines.
string(REPEAT "[0-9a-f]" 128 line_pattern)

set(body "")
set(table "")
set(index 0)
foreach(line IN LISTS lines)
    string(FIND "${line}" "|" bar)
    string(SUBSTRING "${line}" 0 ${bar} name)
    math(EXPR path_start "${bar} + 1")
    string(SUBSTRING "${line}" ${path_start} -1 path)
    file(READ "${path}" hex HEX)
    file(SIZE "${path}" size)
    string(REGEX REPLACE "(${line_pattern})" "\\1\n" hex "${hex}")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" hex "${hex}")
    string(REPLACE "\n" "\"\n    \"" hex "${hex}")
    string(APPEND body "// ${name}\nconst char file${index}[] = \"${hex}\";\n\n")
    string(APPEND table "    {\"${name}\", std::string_view(file${index}, ${size})},\n")
    math(EXPR index "${index} + 1")
endforeach()

file(WRITE "${OUTPUT}.new" "// Generated from the files of the manifest; do not edit.
#include \"Platform/Assets/EmbeddedFiles.h\"

namespace Kavelo {
namespace {

${body}struct Entry {
    std::string_view Name;
    std::string_view Bytes;
};

const Entry entries[] = {
${table}    {\"\", std::string_view()},
};

} // namespace

std::optional<std::span<const std::byte>> FindEmbeddedFile(std::string_view name)
{
    for (const auto& entry : entries)
        if (!entry.Name.empty() && entry.Name == name)
            return std::as_bytes(std::span(entry.Bytes.data(), entry.Bytes.size()));
    return std::nullopt;
}

std::vector<std::string_view> EmbeddedFileNames()
{
    std::vector<std::string_view> names;
    for (const auto& entry : entries)
        if (!entry.Name.empty())
            names.push_back(entry.Name);
    return names;
}

} // namespace Kavelo
")
# Only a changed source is written, so that an unchanged asset recompiles nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
