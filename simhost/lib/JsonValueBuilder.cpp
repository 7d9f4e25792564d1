/*
 * Turns parse events into a JSON value in one pass. BuildJsonValue owns the root and hands the
 * parser a Builder, which keeps a stack of pointers to the containers being filled, so that a new
 * value goes into the innermost one. Containers past the depth limit are counted instead of
 * stacked, and values met while that count is above zero are dropped.
 */
#include "JsonValueBuilder.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace simhost {

namespace {

using nlohmann::json;

class Builder final : public json::json_sax_t {
public:
    Builder(json& root, std::size_t maxDepth) : root(root), maxDepth(maxDepth) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(json::number_integer_t value) override { return Add(value); }
    bool number_unsigned(json::number_unsigned_t value) override { return Add(value); }
    bool number_float(json::number_float_t value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(json::binary_t& value) override { return Add(std::move(value)); }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool key(std::string& name) override {
        key_ = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_array() override { return Close(); }
    // Returning false stops the parse, so sax_parse gives false and BuildJsonValue throws with
    // this reason.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        reason = error.what();
        return false;
    }

    std::string reason;

private:
    bool Add(json value) {
        if (skipped == 0)
            Place(std::move(value));
        return true;
    }
    // Where the value went: the root, an array's last element or an object's member.
    json* Place(json value) {
        if (open.empty()) {
            root = std::move(value);
            return &root;
        }
        json& holder = *open.back();
        if (holder.is_array()) {
            holder.push_back(std::move(value));
            return &holder.back();
        }
        // A repeated key overwrites the earlier value, so the last one in the text stays.
        return &(holder[key_] = std::move(value));
    }
    // With maxDepth 2, the text [[[1]],2] stacks two arrays and counts the third in skipped; the 1
    // is dropped, one Close brings skipped back to 0, and the result is [[],2].
    bool Open(json empty) {
        if (skipped > 0 || open.size() >= maxDepth)
            ++skipped;
        else
            open.push_back(Place(std::move(empty))); // only the innermost open container grows
        return true;
    }
    bool Close() {
        if (skipped > 0)
            --skipped;
        else
            open.pop_back();
        return true;
    }

    json& root;
    const std::size_t maxDepth;
    std::vector<json*> open; // the containers being filled, outermost first
    std::size_t skipped = 0; // the containers left out around the current place
    std::string key_;        // the key of an object's next member
};

} // namespace

json BuildJsonValue(std::string_view text, std::size_t maxDepth) {
    // Held through a pointer so that the bad_alloc handler can give up ownership; a syntax error
    // still frees the value on its way out.
    auto root = std::make_unique<json>();
    Builder builder(*root, maxDepth);
    try {
        if (!json::sax_parse(text, &builder))
            throw JsonSyntaxError(builder.reason);
    } catch (const std::bad_alloc&) {
        (void)root.release(); // freeing it would take memory again
        throw;
    }
    return std::move(*root);
}

} // namespace simhost
