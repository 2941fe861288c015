#pragma once
// The browser build's <malloc.h>: this Emscripten's C library (dlmalloc) has
// malloc_trim but its headers do not declare it, and it has mallinfo where
// glibc also has mallinfo2 (the same fields, as size_t). Both are added here.
#include_next <malloc.h>

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

int malloc_trim(size_t pad);

struct mallinfo2 {
    size_t arena, ordblks, smblks, hblks, hblkhd, usmblks, fsmblks, uordblks, fordblks, keepcost;
};
static inline struct mallinfo2 mallinfo2(void)
{
    struct mallinfo m = mallinfo();
    struct mallinfo2 out = {(size_t)m.arena,   (size_t)m.ordblks,  (size_t)m.smblks,   (size_t)m.hblks,
                            (size_t)m.hblkhd,  (size_t)m.usmblks,  (size_t)m.fsmblks,  (size_t)m.uordblks,
                            (size_t)m.fordblks, (size_t)m.keepcost};
    return out;
}

#ifdef __cplusplus
}
#endif
