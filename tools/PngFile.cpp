/*
 * Builds a whole PNG in memory and then writes it to disk in one call, with no compression
 * library. WritePng turns the pixels into rows of RGB bytes, Stored wraps these in a zlib stream,
 * and Chunk frames each part with its length and the checksum from Crc. Chunk and Put32 append to
 * the string they are given, so the order of the calls is the order of the bytes in the file.
 */
#include "PngFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
std::uint32_t Crc(const std::string& bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const unsigned char b : bytes)
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void Put32(std::string& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The length counts the data alone, while the checksum covers type and data; IEND, with no data,
// has length 0 and a checksum over its four letters.
void Chunk(std::string& out, const char* type, const std::string& data)
{
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    out += typed;
    Put32(out, Crc(typed));
}

// The zlib stream of stored (uncompressed) deflate blocks of the data.
std::string Stored(const std::string& data)
{
    std::string out = "\x78\x01";
    std::size_t at = 0;
    // A block's length has 16 bits, so 70000 bytes become a block of 65535 flagged 0 and one of
    // 4465 flagged 1. The condition comes last so that empty data still yields a final block.
    do {
        const std::size_t length = std::min<std::size_t>(data.size() - at, 65535);
        const bool last = at + length == data.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<char>(length & 0xFF));
        out.push_back(static_cast<char>(length >> 8));
        // The length again with its bits inverted, low byte first: 5 is written 05 00 FA FF.
        out.push_back(static_cast<char>(~length & 0xFF));
        out.push_back(static_cast<char>((~length >> 8) & 0xFF));
        out.append(data, at, length);
        at += length;
    } while (at < data.size());
    std::uint32_t a = 1, b = 0;  // Adler-32
    // Taken as unsigned char, since bytes from 0x80 up would be negative where char is signed and
    // spoil the sums.
    for (const unsigned char byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Put32(out, (b << 16) | a);
    return out;
}
}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
              std::string& reason)
{
    std::string header;
    Put32(header, static_cast<std::uint32_t>(width));
    Put32(header, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, no interlace
    std::string rows;
    rows.reserve(static_cast<std::size_t>(height) * (3 * static_cast<std::size_t>(width) + 1));
    for (int y = 0; y < height; ++y) {
        rows.push_back('\0');  // no filter
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
            rows.push_back(static_cast<char>((p >> 16) & 0xFF));
            rows.push_back(static_cast<char>((p >> 8) & 0xFF));
            rows.push_back(static_cast<char>(p & 0xFF));
        }
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", Stored(rows));
    Chunk(png, "IEND", "");

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        reason = std::strerror(errno);
        return false;
    }
    const bool whole = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // Kept before fclose can change errno. The file is closed even after a short write, and fclose
    // is checked because buffered bytes may fail only there.
    const int error = errno;
    if (std::fclose(file) != 0 || !whole) {
        reason = std::strerror(whole ? errno : error);
        return false;
    }
    return true;
}
