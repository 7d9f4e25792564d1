/* The resources that the host reads from an add-on's file itself, before it runs any of its code:
 * the add-on identifier record, which tells the host which maker and which add-on this is.
 *
 * They lie in the file's section KH_RESOURCE_SECTION as records, each a KHResourceHeader followed by
 * `size` bytes of data, padded with zero bytes to a multiple of 4. Zero words between two records are
 * padding too (the linker's alignment of each one). */
#ifndef KUBRO_ABI_FILE_RESOURCES_H
#define KUBRO_ABI_FILE_RESOURCES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define KH_RESOURCE_SECTION "kh_resources"

typedef struct KHResourceHeader {
    uint32_t type; /* four-character code, most significant byte first */
    int32_t number;
    uint32_t size; /* bytes of data that follow, without the padding */
} KHResourceHeader;

/* The add-on identifier record: resource type MDID, number 32500, 12 bytes. */
#define KH_IDENTIFIER_TYPE 0x4D444944u /* 'MDID' */
#define KH_IDENTIFIER_NUMBER 32500
#define KH_IDENTIFIER_SIZE 12

typedef struct KHAddOnIdentifier {
    uint32_t makerId;  /* the maker's number */
    uint32_t addOnId;  /* the add-on's number among the maker's */
    uint32_t reserved; /* 0 */
} KHAddOnIdentifier;

#ifdef __cplusplus
}
#endif

#endif
