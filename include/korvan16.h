/*
 * korvan16.h: the whole interface of the Korvan text-to-speech engine, in C.
 *
 * Conventions
 *
 *  - Results. Most functions return 0 when no error code is stored and 1 when one is; the code
 *    itself is read with KORVANGETLASTERROR. The code is sticky: once stored, every later call
 *    that reports the error flag returns 1 until KORVANSTART, KORVANRESTART, KORVANEND or
 *    KORVANFLUSH(0) clears it. KORVANSETABORT, KORVANCLOSE always return 0; KORVANOUTPUTPLAYING
 *    and KORVANPAUSE return what they say below.
 *
 *  - Error codes (KORVANGETLASTERROR):
 *      KORVAN_ERR_NO_LINK      -1  not started, or already ended (also a restart then)
 *      KORVAN_ERR_MEMORY       -2  the text could not be stored, or no output channel
 *      KORVAN_ERR_RULES        -3  the text could not be processed, or the call was aborted;
 *                                  a message went to the diagnostic output
 *      KORVAN_ERR_START        -4  a second KORVANSTART, or the engine could not be started
 *      KORVAN_ERR_ENDED        -5  a second KORVANEND
 *      KORVAN_ERR_ABORTED      -7  KORVANSETABORT was called outside a processing call
 *      KORVAN_ERR_BUSY         -8  refused: a processing call is running
 *
 *  - Text. Text is plain ASCII: letters, digits, blanks, newlines and the printable
 *    punctuation characters. A back-quote starts an inline command (voice, speed, pauses,
 *    outputs); square brackets hold a phonetic transcription. A backslash makes the next
 *    character literal, and an unescaped circumflex (^) ends the text of a call. Any other
 *    character (a tab, a control or non-ASCII byte) ends the call with KORVAN_ERR_RULES.
 *
 *  - Files. The engine reads from the current directory the dictionary file korvan16.lxd, the
 *    optional user dictionaries maindict.txt and rootdict.txt and the optional synthvol.txt,
 *    and writes sound files named tessel<n>.wav there when the text asks for them. When a file
 *    named "debug" exists there, diagnostic messages are shown one line at a time on standard
 *    error; otherwise they are dropped.
 *
 *  - Threading. One engine thread calls every KORVAN function. A processing call runs to its
 *    end on that thread, but it drains the engine's message queue between its stages and while
 *    it speaks: a host that wants to pause, abort, read phonemes or ask whether the engine is
 *    busy in the middle of a call posts a message with korvan_post_message (from any thread, a
 *    signal handler excepted) and makes those calls from the callback. Between calls the host
 *    runs korvan_dispatch_messages itself. From such a callback a further processing call,
 *    KORVANRESTART, KORVANFLUSH(0) and KORVANEND are refused with KORVAN_ERR_BUSY.
 *
 *  - Stopping. KORVANSETABORT and KORVANFLUSH(mode != 0) stop the running call at its next
 *    step; the call then returns 1 with KORVAN_ERR_RULES. The flush flag set by
 *    KORVANFLUSH(mode) stays set until KORVANFLUSH(0), also across KORVANSTART and
 *    KORVANRESTART; while it is set the engine reads no text and renders no speech.
 *
 *  - Ownership. Text passed in is copied before the call returns; the caller keeps its buffers.
 *    Null pointers are accepted everywhere and do nothing harmful. The engine allocates nothing
 *    that the caller must free.
 */
#ifndef KORVAN16_H
#define KORVAN16_H

#ifdef __cplusplus
extern "C" {
#endif

#define KORVAN_ERR_NO_LINK (-1)
#define KORVAN_ERR_MEMORY (-2)
#define KORVAN_ERR_RULES (-3)
#define KORVAN_ERR_START (-4)
#define KORVAN_ERR_ENDED (-5)
#define KORVAN_ERR_ABORTED (-7)
#define KORVAN_ERR_BUSY (-8)

/* Starts the engine once: run time, host link, voices, user dictionaries. */
int KORVANSTART(void);
/* Ends the engine once; later calls are refused with KORVAN_ERR_NO_LINK. */
int KORVANEND(void);

/*
 * Processing. Each call replaces the text waiting in the engine by text (a null text keeps
 * what is waiting) and speaks it sentence by sentence.
 *  KORVANPROCESSSENTENCES  speaks every finished sentence; an unfinished last one waits.
 *  KORVANPROCESSREMAINING  also finishes and speaks the last sentence.
 *  KORVANPROCESSONESENTENCE stores the text and speaks nothing; a later call with a null text
 *                          reads it.
 */
int KORVANPROCESSSENTENCES(const char* text);
int KORVANPROCESSREMAINING(const char* text);
int KORVANPROCESSONESENTENCE(const char* text);

/* Returns the stored error code (0 for none) without clearing it; both details are set to 0. */
int KORVANGETLASTERROR(int* detail1, int* detail2);

/* Resets the engine to just after KORVANSTART: tessel, variables, audio, voices; the text still
 * waiting stays. */
int KORVANRESTART(void);

/*
 * Moves up to max characters of the transcription written so far into buffer (which needs
 * max + 1 bytes), ends them with a NUL, stores their number in *count and removes them from the
 * engine. A negative max takes nothing. The transcription is only produced when the text
 * switches it on with an inline command.
 */
int KORVANREADPHONEMES(char* buffer, int max, int* count);

/* The number of characters read; the engine keeps no such count and returns 0. */
int KORVANGETINPUTCHARCOUNT(void);

/* mode != 0: stop the running call and the sound; nothing is read or rendered until FLUSH(0).
 * mode 0: let the engine read and render again, and restart it (see KORVANRESTART). */
int KORVANFLUSH(int mode);

/* Stops the running call at its next step; stores KORVAN_ERR_ABORTED. Returns 0. */
int KORVANSETABORT(void);

/* 1 while a processing call runs or speech is still playing, else 0. */
int KORVANOUTPUTPLAYING(void);

/* pause 1 pauses the sound, 0 resumes it; 0 when the audio device accepted, 1 when it refused. */
int KORVANPAUSE(int pause);

/* Stops the sound and closes the audio device. Returns 0. */
int KORVANCLOSE(void);

/* The library's exit routine; returns 1. Hosts need not call it. */
int WEP(int exit_type);

/* Queues callback(data) to run on the engine thread at its next drain of the message queue.
 * Safe from any thread. A message that cannot be queued (no memory) is dropped. */
void korvan_post_message(void (*callback)(void*), void* data);

/* Runs the waiting messages now; call it on the engine thread between processing calls. */
void korvan_dispatch_messages(void);

#ifdef __cplusplus
}
#endif

#endif /* KORVAN16_H */
