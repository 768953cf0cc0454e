/* Key press to the first changed pixel on the screen, measured from outside
 * the program under test.
 *
 * Presses a key combination with XTest, then polls a few screen pixels (where
 * the ring will appear) until each has changed; Escape and the release of the
 * keys close the menu again, and the next round starts once every probe shows
 * what it showed before. Prints, per probe, the first opening and min /
 * median / p95 in milliseconds, and with -s every sample.
 *
 * usage: pie-latency [-s] -n N -p X,Y [-p X,Y ...] KEY [MODIFIER ...]
 *   e.g. pie-latency -n 30 -p 756,352 -p 740,381 space Control_L Alt_L
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "probe-clock.h"

#define MAX_PROBES 8

static int px[MAX_PROBES], py[MAX_PROBES], probes;
static int bx, by, bw, bh; /* the box around every probe: one request reads them all */

static void read_probes(Display *d, Window root, unsigned long *out) {
    XImage *im = XGetImage(d, root, bx, by, bw, bh, AllPlanes, ZPixmap);
    for (int i = 0; i < probes; i++) out[i] = im ? XGetPixel(im, px[i] - bx, py[i] - by) : 0;
    if (im) XDestroyImage(im);
}

int main(int argc, char **argv) {
    int n = 30, all = 0, opt;
    while ((opt = getopt(argc, argv, "sn:p:")) != -1) {
        if (opt == 's') all = 1;
        else if (opt == 'n') n = atoi(optarg);
        else if (opt == 'p' && probes < MAX_PROBES && sscanf(optarg, "%d,%d", &px[probes], &py[probes]) == 2) probes++;
        else { fprintf(stderr, "usage: %s [-s] -n N -p X,Y [-p X,Y ...] KEY [MODIFIER ...]\n", argv[0]); return 2; }
    }
    if (optind >= argc || probes == 0 || n <= 0) { fprintf(stderr, "usage: see the source\n"); return 2; }
    Display *d = XOpenDisplay(NULL);
    if (!d) { fprintf(stderr, "no display\n"); return 2; }
    Window root = DefaultRootWindow(d);
    KeyCode key = XKeysymToKeycode(d, XStringToKeysym(argv[optind]));
    KeyCode esc = XKeysymToKeycode(d, XK_Escape);
    int nm = 0;
    KeyCode mods[8];
    for (int i = optind + 1; i < argc && nm < 8; i++) mods[nm++] = XKeysymToKeycode(d, XStringToKeysym(argv[i]));

    int x0 = px[0], y0 = py[0], x1 = px[0], y1 = py[0];
    for (int i = 1; i < probes; i++) {
        if (px[i] < x0) x0 = px[i];
        if (py[i] < y0) y0 = py[i];
        if (px[i] > x1) x1 = px[i];
        if (py[i] > y1) y1 = py[i];
    }
    bx = x0; by = y0; bw = x1 - x0 + 1; bh = y1 - y0 + 1;

    double *lat[MAX_PROBES];
    int got[MAX_PROBES] = {0};
    for (int i = 0; i < probes; i++) lat[i] = calloc(n, sizeof(double));
    unsigned long before[MAX_PROBES], seen[MAX_PROBES];
    double first[MAX_PROBES];

    XTestFakeMotionEvent(d, -1, 700, 450, CurrentTime);
    XSync(d, False);
    usleep(200000);
    for (int r = 0; r < n; r++) {
        read_probes(d, root, before);
        for (int i = 0; i < nm; i++) XTestFakeKeyEvent(d, mods[i], True, CurrentTime);
        XTestFakeKeyEvent(d, key, True, CurrentTime);
        XSync(d, False);
        double t0 = now_ms();
        int pending = probes;
        for (int i = 0; i < probes; i++) first[i] = -1;
        while (pending && now_ms() - t0 < 1000) {
            read_probes(d, root, seen);
            double t = now_ms() - t0;
            for (int i = 0; i < probes; i++)
                if (first[i] < 0 && seen[i] != before[i]) { first[i] = t; pending--; }
        }
        XTestFakeKeyEvent(d, key, False, CurrentTime);
        XTestFakeKeyEvent(d, esc, True, CurrentTime);
        XTestFakeKeyEvent(d, esc, False, CurrentTime);
        for (int i = nm - 1; i >= 0; i--) XTestFakeKeyEvent(d, mods[i], False, CurrentTime);
        XSync(d, False);
        double t1 = now_ms();
        for (;;) {
            read_probes(d, root, seen);
            if (!memcmp(seen, before, sizeof(unsigned long) * probes) || now_ms() - t1 > 1000) break;
            usleep(1000);
        }
        usleep(150000);
        for (int i = 0; i < probes; i++)
            if (first[i] >= 0) lat[i][got[i]++] = first[i];
        if (all) {
            printf("sample %d:", r);
            for (int i = 0; i < probes; i++) printf(" %.2f", first[i]);
            printf("\n");
        }
    }
    int missed = 0;
    for (int i = 0; i < probes; i++) {
        if (!got[i]) { printf("probe %d,%d: no visible change in %d tries\n", px[i], py[i], n); missed = 1; continue; }
        double opening = lat[i][0];
        qsort(lat[i], got[i], sizeof(double), cmp);
        int k = (int)(got[i] * 0.95) < got[i] ? (int)(got[i] * 0.95) : got[i] - 1;
        printf("probe %d,%d: first %.2f ms  min %.2f ms  median %.2f ms  p95 %.2f ms  (%d of %d shown)\n", px[i], py[i],
               opening, lat[i][0], lat[i][got[i] / 2], lat[i][k], got[i], n);
        if (got[i] < n) missed = 1;
    }
    return missed;
}
