/* A small host for the Kavelo! library, in plain C.
 *
 * It loads the library at run time, as a host's foreign-function interface would, creates a module,
 * answers the module's "GAME_READY" with "GAME_READY_ACK", asks it to load a match against the
 * computer, runs a few seconds of frames and destroys the module.
 *
 *     kavelo-example-host path/to/libkavelo.so [data-directory]
 *
 * It exits with 0 once the module has answered the load with response code 0. */
#define _POSIX_C_SOURCE 200809L

#include "kavelo.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

struct library {
    kavelo_module* (*create)(const kavelo_options*);
    void (*receive)(kavelo_module*, const char*, size_t);
    int (*frame)(kavelo_module*);
    void (*destroy)(kavelo_module*);
    const char* (*last_error)(void);
};

struct host {
    struct library kavelo;
    kavelo_module* module;
    int ready_seen; /* "GAME_READY" arrived */
    int acknowledged; /* "GAME_READY_ACK" went back */
    int load_result; /* the load's response code; -1000 until it is answered */
};

static const char ready_ack[] = "{\"topic\":\"CLIENT.GAME_UI\",\"key\":\"GAME_READY_ACK\",\"replyid\":\"\"}";

/* A match against the computer at its second level, Fives to the low score, not yet dealt. */
static const char load_ai_game[] =
    "{\"topic\":\"CLIENT.GAME_UI\",\"key\":\"LOAD_AI_GAME\",\"requestid\":\"load-1\","
    "\"pid\":\"b0b0b0b0-0000-4000-8000-000000000001\",\"username\":\"Example\","
    "\"data\":{\"match_uuid\":\"a1a1a1a1-0000-4000-8000-00000000000a\","
    "\"updated\":\"2030-01-01T00:00:00Z\",\"created\":\"2030-01-01T00:00:00Z\",\"mask\":305,\"step\":0,"
    "\"player_uuid\":\"b0b0b0b0-0000-4000-8000-000000000001\",\"player_score\":0,\"ai_score\":0,"
    "\"difficulty\":1,\"match_data\":null}}";

static int contains(const char* text, const char* part)
{
    return strstr(text, part) != NULL;
}

/* Reads the integer that follows a key, as in "response_code":0. */
static int integer_after(const char* text, const char* key, int fallback)
{
    const char* found = strstr(text, key);
    return found ? atoi(found + strlen(key)) : fallback;
}

static void acknowledge(struct host* host)
{
    host->kavelo.receive(host->module, ready_ack, strlen(ready_ack));
    host->acknowledged = 1;
}

/* The module's messages; called on the thread that runs the frames, during create, frame or destroy. */
static void on_send(void* user, const char* json, size_t size)
{
    struct host* host = user;
    char* text = malloc(size + 1);
    if (!text)
        return;
    memcpy(text, json, size);
    text[size] = '\0';
    printf("module: %s\n", text);

    if (contains(text, "\"key\":\"GAME_READY\"")) {
        host->ready_seen = 1;
        /* During create there is no module to answer yet; the answer follows once create returns. */
        if (host->module && !host->acknowledged)
            acknowledge(host);
    } else if (contains(text, "\"key\":\"GAME_LOAD_RESULT\"") && contains(text, "\"replyid\":\"load-1\"")) {
        host->load_result = integer_after(text, "\"response_code\":", -999);
    }
    free(text);
}

static int load_library(const char* path, struct library* kavelo, void** handle)
{
    *handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!*handle) {
        fprintf(stderr, "host: cannot load %s: %s\n", path, dlerror());
        return 0;
    }
    /* POSIX guarantees that a function's address survives the trip through void*. */
    *(void**)&kavelo->create = dlsym(*handle, "kavelo_create");
    *(void**)&kavelo->receive = dlsym(*handle, "kavelo_receive");
    *(void**)&kavelo->frame = dlsym(*handle, "kavelo_frame");
    *(void**)&kavelo->destroy = dlsym(*handle, "kavelo_destroy");
    *(void**)&kavelo->last_error = dlsym(*handle, "kavelo_last_error");
    if (!kavelo->create || !kavelo->receive || !kavelo->frame || !kavelo->destroy || !kavelo->last_error) {
        fprintf(stderr, "host: %s lacks a function of kavelo.h\n", path);
        return 0;
    }
    return 1;
}

static void sleep_one_frame(void)
{
    struct timespec frame = {0, 16 * 1000 * 1000};
    nanosleep(&frame, NULL);
}

int main(int argc, char** argv)
{
    struct host host;
    kavelo_options options;
    void* handle = NULL;
    int frames = 0;
    int open = 1;

    if (argc < 2) {
        fprintf(stderr, "usage: %s path/to/libkavelo.so [data-directory]\n", argv[0]);
        return 2;
    }
    memset(&host, 0, sizeof host);
    host.load_result = -1000;
    if (!load_library(argv[1], &host.kavelo, &handle))
        return 1;

    memset(&options, 0, sizeof options);
    options.data_dir = argc > 2 ? argv[2] : NULL;
    options.send = on_send;
    options.user = &host;
    host.module = host.kavelo.create(&options);
    if (!host.module) {
        fprintf(stderr, "host: no module: %s\n", host.kavelo.last_error());
        return 1;
    }
    if (host.ready_seen && !host.acknowledged)
        acknowledge(&host);
    host.kavelo.receive(host.module, load_ai_game, strlen(load_ai_game));

    /* About five seconds at sixty frames a second: the load, the deal and the computer's first move. */
    for (frames = 0; frames < 300 && open; ++frames) {
        open = host.kavelo.frame(host.module);
        sleep_one_frame();
    }
    host.kavelo.destroy(host.module);
    dlclose(handle);

    printf("host: %d frames, handshake %s, load answered with %d\n", frames,
        host.acknowledged ? "acknowledged" : "never seen", host.load_result);
    return host.acknowledged && host.load_result == 0 ? 0 : 1;
}
