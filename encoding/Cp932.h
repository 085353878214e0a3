// Code page 932 (Shift-JIS) at the plug-in boundary: conversion to and from UTF-8, the search
// for "|" that steps over double-byte characters, and cutting a text to a byte limit without
// splitting a character. Used by the host and the plug-ins.
// Thread-safe: each call opens its own converter.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 to code page 932; a character code page 932 lacks becomes "?".
std::string Utf8ToCp932(std::string_view utf8);
// Code page 932 to UTF-8; a byte sequence that is not code page 932 becomes U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

// True for the first byte of a double-byte character (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsCp932LeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Index of the first "|" that is a character of its own, or npos. A lead byte takes the byte
// after it with it, whatever that byte is; a lead byte at the very end stands alone.
std::size_t FindBarCp932(std::string_view text);

// The longest start of `text` of at most `maxBytes` bytes that ends on a character boundary:
// the byte limits of stored and exchanged texts never leave half a character behind.
// CutUtf8 steps over UTF-8 sequences (a byte that starts no valid sequence counts alone),
// CutCp932 over double-byte characters (a lead byte takes the byte after it).
std::string_view CutUtf8(std::string_view text, std::size_t maxBytes);
std::string_view CutCp932(std::string_view text, std::size_t maxBytes);
