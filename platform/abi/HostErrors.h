/* Host error codes as they cross the boundary: 0 is success. */
#ifndef KUBRO_ABI_HOST_ERRORS_H
#define KUBRO_ABI_HOST_ERRORS_H

#include <stdint.h>

typedef int32_t KHErr;

#define KH_NOERROR ((KHErr)0)
#define KH_ERR_GENERAL ((KHErr)0x81060001)
#define KH_ERR_MEMFULL ((KHErr)0x81060002)
#define KH_ERR_CANCEL ((KHErr)0x81060003)
#define KH_ERR_BADINDEX ((KHErr)0x81060066)
#define KH_ERR_BADNAME ((KHErr)0x81060067)
#define KH_ERR_BADPARS ((KHErr)0x81060068)
#define KH_ERR_NOTSUPPORTED ((KHErr)0x81060387)

#endif
