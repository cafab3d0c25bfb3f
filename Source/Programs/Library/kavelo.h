/* Kavelo! as a library that a host application embeds. Plain C, so that any host's foreign-function
 * interface can call it. The host and the module exchange JSON texts: the module sends through the
 * host's send callback, the host delivers through kavelo_receive. */
#ifndef KAVELO_H
#define KAVELO_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// clang-format off
typedef struct kavelo_module kavelo_module;
typedef struct kavelo_options {
    const char* data_dir;
    void (*send)(void* user, const char* json, size_t size); /* module to host, during create, frame or destroy */
    void* user;
    int developer_menus; /* non-zero: the module's own developer menus stand over the table while no match is loaded */
} kavelo_options;

kavelo_module* kavelo_create(const kavelo_options* options);               /* NULL on failure */
void kavelo_receive(kavelo_module* module, const char* json, size_t size); /* any thread, also from send */
int kavelo_frame(kavelo_module* module);  /* one frame, without pacing; 0 once the window is closed */
void kavelo_destroy(kavelo_module* module);
const char* kavelo_last_error(void);
// clang-format on

#ifdef __cplusplus
}
#endif

#endif
