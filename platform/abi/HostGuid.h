/* A GUID as it crosses the boundary: sixteen bytes, in the order of its text form.
 *
 * The text form is 8-4-4-4-12 upper-case hexadecimal digits; both sides read and write it with
 * the two functions here. */
#ifndef KUBRO_ABI_HOST_GUID_H
#define KUBRO_ABI_HOST_GUID_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct KHGuid {
    uint8_t bytes[16];
} KHGuid;

#define KH_GUID_TEXT_LENGTH 36

static inline int kh_guid_dash_at(int position) {
    return position == 8 || position == 13 || position == 18 || position == 23;
}

/* Writes the text form and its NUL into text (KH_GUID_TEXT_LENGTH + 1 bytes). */
static inline void kh_guid_to_text(const KHGuid* guid, char* text) {
    static const char digits[] = "0123456789ABCDEF";
    /* Where the two digits of each byte stand, around the dashes. */
    static const uint8_t at[16] = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};
    for (int index = 0; index < 16; ++index) {
        const uint8_t byte = guid->bytes[index];
        text[at[index]] = digits[byte >> 4];
        text[at[index] + 1] = digits[byte & 0xF];
    }
    text[8] = text[13] = text[18] = text[23] = '-';
    text[KH_GUID_TEXT_LENGTH] = '\0';
}

/* Reads the text form of exactly `length` characters, optionally in braces, digits of either
 * case. Returns 1 and fills guid, or 0 and leaves it. */
static inline int kh_guid_from_text(const char* text, int length, KHGuid* guid) {
    if (length == KH_GUID_TEXT_LENGTH + 2 && text[0] == '{' && text[length - 1] == '}') {
        ++text;
        length -= 2;
    }
    if (length != KH_GUID_TEXT_LENGTH)
        return 0;
    KHGuid parsed = {{0}};
    int digit = 0;
    for (int position = 0; position < KH_GUID_TEXT_LENGTH; ++position) {
        const char c = text[position];
        if (kh_guid_dash_at(position)) {
            if (c != '-')
                return 0;
            continue;
        }
        int value;
        if (c >= '0' && c <= '9')
            value = c - '0';
        else if (c >= 'a' && c <= 'f')
            value = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            value = c - 'A' + 10;
        else
            return 0;
        parsed.bytes[digit / 2] = (uint8_t)(parsed.bytes[digit / 2] | (digit % 2 == 0 ? value << 4 : value));
        ++digit;
    }
    *guid = parsed;
    return 1;
}

#ifdef __cplusplus
}
#endif

#endif
