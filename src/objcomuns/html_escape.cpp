/*
 * Replaces bytes of Windows-1252 text with HTML named entities through two 256-slot tables built
 * at compile time from one entity table. Escape walks the text byte by byte and copies any byte
 * whose slot is empty. StrTranHTML uses every row of the table, and EscapeMarkup uses only the
 * rows below 128. The tables are constexpr, so they hold no state that could change at run time.
 */
#include "objcomuns/html_escape.h"

#include <array>

namespace objcomuns {
namespace {

struct Entity {
    unsigned char code;  // Windows-1252 (here equal to Latin-1)
    std::string_view name;
};

// Codes must be distinct: BuildLookup writes the rows in order, so a repeated code would let the
// later row replace the earlier one.
constexpr Entity kEntities[] = {
    {0xC1, "&Aacute;"}, {0xE1, "&aacute;"}, {0xC2, "&Acirc;"},  {0xE2, "&acirc;"},
    {0xC0, "&Agrave;"}, {0xE0, "&agrave;"}, {0xC5, "&Aring;"},  {0xE5, "&aring;"},
    {0xC3, "&Atilde;"}, {0xE3, "&atilde;"}, {0xC4, "&Auml;"},   {0xE4, "&auml;"},
    {0xC6, "&AElig;"},  {0xE6, "&aelig;"},  {0xC9, "&Eacute;"}, {0xE9, "&eacute;"},
    {0xCA, "&Ecirc;"},  {0xEA, "&ecirc;"},  {0xC8, "&Egrave;"}, {0xE8, "&egrave;"},
    {0xCB, "&Euml;"},   {0xEB, "&euml;"},   {0xD0, "&ETH;"},    {0xF0, "&eth;"},
    {0xCD, "&Iacute;"}, {0xED, "&iacute;"}, {0xCE, "&Icirc;"},  {0xEE, "&icirc;"},
    {0xCC, "&Igrave;"}, {0xEC, "&igrave;"}, {0xCF, "&Iuml;"},   {0xEF, "&iuml;"},
    {0xD3, "&Oacute;"}, {0xF3, "&oacute;"}, {0xD4, "&Ocirc;"},  {0xF4, "&ocirc;"},
    {0xD2, "&Ograve;"}, {0xF2, "&ograve;"}, {0xD8, "&Oslash;"}, {0xF8, "&oslash;"},
    {0xD5, "&Otilde;"}, {0xF5, "&otilde;"}, {0xD6, "&Ouml;"},   {0xF6, "&ouml;"},
    {0xDA, "&Uacute;"}, {0xFA, "&uacute;"}, {0xDB, "&Ucirc;"},  {0xFB, "&ucirc;"},
    {0xD9, "&Ugrave;"}, {0xF9, "&ugrave;"}, {0xDC, "&Uuml;"},   {0xFC, "&uuml;"},
    {0xDD, "&Yacute;"}, {0xFD, "&yacute;"}, {0xDE, "&THORN;"},  {0xFE, "&thorn;"},
    {0xDF, "&szlig;"},  {0xC7, "&Ccedil;"}, {0xE7, "&ccedil;"}, {0xD1, "&Ntilde;"},
    {0xF1, "&ntilde;"}, {0xAE, "&reg;"},    {0xA9, "&copy;"},   {'<', "&lt;"},
    {'>', "&gt;"},      {'&', "&amp;"},
};

using Lookup = std::array<std::string_view, 256>;

// The entities of the table for the bytes below maxCode.
constexpr Lookup BuildLookup(unsigned maxCode) {
    // Value-initialized, so every slot starts as an empty view, which Escape reads as "copy the
    // byte".
    Lookup lookup{};
    for (const Entity& entity : kEntities) {
        if (entity.code < maxCode) lookup[entity.code] = entity.name;
    }
    return lookup;
}

// A limit of 256 takes every row, since every code is a byte.
constexpr Lookup kEveryEntity = BuildLookup(256);
// The markup characters are the table's only ASCII entries.
constexpr Lookup kMarkupOnly = BuildLookup(128);

std::string Escape(std::string_view text, const Lookup& lookup) {
    std::string result;
    // The result is at least this long, since each byte yields either itself or a longer entity.
    result.reserve(text.size());
    for (char c : text) {
        // The cast keeps bytes from 0x80 up from giving a negative index where char is signed.
        const std::string_view entity = lookup[static_cast<unsigned char>(c)];
        if (entity.empty()) {
            result += c;
        } else {
            result += entity;
        }
    }
    return result;
}

}  // namespace

std::string StrTranHTML(std::string_view pPrimitive) { return Escape(pPrimitive, kEveryEntity); }

std::string EscapeMarkup(std::string_view text) { return Escape(text, kMarkupOnly); }

}  // namespace objcomuns
