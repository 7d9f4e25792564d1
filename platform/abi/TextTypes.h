/* Text units and buffer sizes shared by the records of several host tables.
 *
 * Texts cross the boundary as NUL-terminated UTF-8 unless a record says UTF-16; paths are
 * native UTF-8 paths in buffers of KH_PATH_SIZE bytes. */
#ifndef KUBRO_ABI_TEXT_TYPES_H
#define KUBRO_ABI_TEXT_TYPES_H

#ifdef __cplusplus
typedef char16_t KHChar16;
#else
#include <uchar.h>
typedef char16_t KHChar16;
#endif

#define KH_PATH_SIZE 4096

#endif
