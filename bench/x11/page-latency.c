/* A click on a row of the settings sidebar to the first changed pixels of the
 * page it chooses, measured from outside the program under test.
 *
 * Clicks the given rows in turn with XTest: the pointer first rests on the
 * row until its hover look has been drawn, then the button goes down and up.
 * From the release, a pixel of the row (its highlight) and a region of the
 * detail column (the page) are polled with XGetImage until each has changed;
 * the next click waits until the page has stopped changing. Prints min /
 * median / p95 of the row's highlight and of the page in milliseconds, the
 * page's first click apart, and with -s every sample.
 *
 * usage: page-latency [-s] -n N -r X,Y,W,H ROW [ROW ...]
 *   ROW  CX,CY:HX,HY  where the click lands, and the pixel of the row that
 *                     its highlight changes (beside the pointer, which a
 *                     server may draw into the screen)
 *   -r   the region of the page that differs between the rows' pages
 *   e.g. page-latency -n 8 -r 700,120,500,300 180,160:40,160 180,200:40,200
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>
#include <unistd.h>

#include "probe-clock.h"

#define MAX_ROWS 8

static Display *d;
static Window root;
static int rx, ry, rw, rh;

/* The page region, read through shared memory where the server offers it:
 * a plain XGetImage of a large region takes milliseconds, and the polling
 * would see the page that much late. */
static XImage *shared_image;
static XShmSegmentInfo shm;

static void open_region(void) {
    if (!XShmQueryExtension(d)) return;
    int screen = DefaultScreen(d);
    shared_image = XShmCreateImage(d, DefaultVisual(d, screen), DefaultDepth(d, screen), ZPixmap, NULL, &shm, rw, rh);
    if (!shared_image) return;
    shm.shmid = shmget(IPC_PRIVATE, (size_t)shared_image->bytes_per_line * shared_image->height, IPC_CREAT | 0600);
    shm.shmaddr = shared_image->data = shmat(shm.shmid, NULL, 0);
    shm.readOnly = False;
    if (shm.shmid < 0 || shm.shmaddr == (void *)-1 || !XShmAttach(d, &shm)) {
        XDestroyImage(shared_image);
        shared_image = NULL;
        return;
    }
    XSync(d, False);
    /* Gone with the last user, however the program ends. */
    shmctl(shm.shmid, IPC_RMID, NULL);
}

static size_t region_size;

/* The page region's pixels, as one block to compare. */
static char *read_region(void) {
    if (shared_image) {
        if (!XShmGetImage(d, root, shared_image, rx, ry, AllPlanes)) return NULL;
        region_size = (size_t)shared_image->bytes_per_line * shared_image->height;
        char *copy = malloc(region_size);
        memcpy(copy, shared_image->data, region_size);
        return copy;
    }
    XImage *im = XGetImage(d, root, rx, ry, rw, rh, AllPlanes, ZPixmap);
    if (!im) return NULL;
    region_size = (size_t)im->bytes_per_line * im->height;
    char *copy = malloc(region_size);
    memcpy(copy, im->data, region_size);
    XDestroyImage(im);
    return copy;
}

/* Whether the region differs from `before` now. */
static int region_changed(const char *before) {
    char *now = read_region();
    int changed = now && memcmp(now, before, region_size);
    free(now);
    return changed;
}

static unsigned long read_pixel(int x, int y) {
    XImage *im = XGetImage(d, root, x, y, 1, 1, AllPlanes, ZPixmap);
    unsigned long p = im ? XGetPixel(im, 0, 0) : 0;
    if (im) XDestroyImage(im);
    return p;
}

static void report(const char *what, double *samples, int count, int n) {
    if (!count) {
        printf("%s: no visible change in %d clicks\n", what, n);
        return;
    }
    double first = samples[0];
    qsort(samples, count, sizeof(double), cmp);
    int k = (int)(count * 0.95) < count ? (int)(count * 0.95) : count - 1;
    printf("%s: first %.2f ms  min %.2f ms  median %.2f ms  p95 %.2f ms  (%d of %d shown)\n", what, first, samples[0],
           samples[count / 2], samples[k], count, n);
}

int main(int argc, char **argv) {
    int n = 8, all = 0, opt, rows = 0, have_region = 0;
    int cx[MAX_ROWS], cy[MAX_ROWS], hx[MAX_ROWS], hy[MAX_ROWS];
    while ((opt = getopt(argc, argv, "sn:r:")) != -1) {
        if (opt == 's') all = 1;
        else if (opt == 'n') n = atoi(optarg);
        else if (opt == 'r' && sscanf(optarg, "%d,%d,%d,%d", &rx, &ry, &rw, &rh) == 4) have_region = 1;
        else { fprintf(stderr, "usage: %s [-s] -n N -r X,Y,W,H CX,CY:HX,HY ...\n", argv[0]); return 2; }
    }
    for (int i = optind; i < argc && rows < MAX_ROWS; i++)
        if (sscanf(argv[i], "%d,%d:%d,%d", &cx[rows], &cy[rows], &hx[rows], &hy[rows]) == 4) rows++;
    if (!have_region || rows < 2 || n <= 0 || rw <= 0 || rh <= 0) { fprintf(stderr, "usage: see the source\n"); return 2; }
    d = XOpenDisplay(NULL);
    if (!d) { fprintf(stderr, "no display\n"); return 2; }
    root = DefaultRootWindow(d);
    open_region();

    double *page = calloc(n, sizeof(double)), *row = calloc(n, sizeof(double));
    int pages = 0, highlights = 0;
    for (int r = 0; r < n; r++) {
        int i = r % rows;
        XTestFakeMotionEvent(d, -1, cx[i], cy[i], CurrentTime);
        XSync(d, False);
        usleep(200000);
        char *before = read_region();
        unsigned long row_before = read_pixel(hx[i], hy[i]);
        if (!before) { fprintf(stderr, "cannot read the screen\n"); return 2; }
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
        XSync(d, False);
        double t0 = now_ms(), seen_page = -1, seen_row = -1;
        while ((seen_page < 0 || seen_row < 0) && now_ms() - t0 < 3000) {
            if (seen_row < 0 && read_pixel(hx[i], hy[i]) != row_before) seen_row = now_ms() - t0;
            if (seen_page < 0 && region_changed(before)) seen_page = now_ms() - t0;
        }
        free(before);
        /* Until the page has held still for a third of a second. */
        char *last = read_region();
        double still = now_ms();
        while (last && now_ms() - still < 333 && now_ms() - t0 < 5000) {
            usleep(5000);
            char *next = read_region();
            if (next && memcmp(next, last, region_size)) still = now_ms();
            free(last);
            last = next;
        }
        free(last);
        if (seen_page >= 0) page[pages++] = seen_page;
        if (seen_row >= 0) row[highlights++] = seen_row;
        if (all) printf("click %d on row %d: row %.2f ms, page %.2f ms\n", r, i, seen_row, seen_page);
    }
    report("row highlight", row, highlights, n);
    report("page", page, pages, n);
    return pages < n;
}
