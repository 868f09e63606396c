/*
 * Interprets an answer that has been received: its body as UTF-8 text, its status as a category,
 * its content type, and the chunks that arrive while the body is read. Text conversion falls back
 * to the raw bytes when it cannot be done, so ContentAsString reports no failure.
 */
#include "backend/http/Response.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>

#include "base/text/Str.h"
#include "engine/render/Texture.h"

namespace gorath {
namespace {

/// Empty when the character set is unknown or the bytes are not in it.
std::optional<std::string> ToUtf8(ByteView bytes, const std::string& charset) {
    const auto isNameCharacter = [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    };
    // iconv reads suffixes such as "//IGNORE" in a name, which would drop bad bytes silently
    // instead of failing; allowing no slash keeps them out.
    if (charset.empty() || !std::ranges::all_of(charset, isNameCharacter)) return std::nullopt;
    const iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;

    std::string input(AsText(bytes));
    // A UTF-8 character takes at most 4 bytes. In ISO-8859-1, "é" is 1 byte: 4 are reserved, 2
    // written, room ends at 2, and the text is cut to 4 - 2 = 2.
    std::string text(4 * input.size(), '\0');
    char* from = input.data();
    char* to = text.data();
    std::size_t unread = input.size();
    std::size_t room = text.size();
    iconv(converter, &from, &unread, &to, &room);
    iconv_close(converter);
    if (unread > 0) return std::nullopt;
    text.resize(text.size() - room);
    return text;
}

}  // namespace

std::string Response::ContentAsString(ByteView bytes, const Headers& headers) {
    const std::string charset = headers.contentType()["charset"];
    const auto converted =
        Str::EqualsIgnoreCase(charset, "utf-8") ? std::nullopt : ToUtf8(bytes, charset);
    return converted ? *converted : std::string(AsText(bytes));
}

ResponseCategory Response::category() const {
    const int hundreds = status / 100;
    // Relies on the order of the enum: 404 / 100 = 4 is ClientError, while 99 and 600 give 0 and
    // 6, both Unknown.
    return hundreds >= 1 && hundreds <= 5 ? ResponseCategory(hundreds) : ResponseCategory::Unknown;
}

bool Response::IsJSON() const {
    const std::string type = headers["Content-Type"];
    return Str::Contains(type, "json") || Str::Contains(type, "javascript");
}

bool Response::IsTexture() const {
    const std::string type = headers["Content-Type"];
    return type == "image/jpeg" || type == "image/png";
}

std::shared_ptr<Texture> Response::AsTexture() const {
    return bytes.empty() ? nullptr : Texture::Decode(bytes);
}

// Can be const because the queue lies behind a shared pointer. Copies of a response share that
// queue, so a chunk taken through one is gone for all.
std::optional<Bytes> Response::TakeChunk() const {
    if (!chunks) return std::nullopt;
    const std::scoped_lock lock(chunks->_chunksLock);
    if (!chunks->isReading || chunks->_chunks.empty()) return std::nullopt;
    Bytes oldest = std::move(chunks->_chunks.front());
    chunks->_chunks.pop_front();
    return oldest;
}

}  // namespace gorath
