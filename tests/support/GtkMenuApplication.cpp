// A GTK 3 program with a menu bar, for the tests that read and press another
// program's menus: GTK programs are reached over a connection of their own,
// not over the accessibility bus as Qt programs are. File (New Ctrl+N, Save
// Ctrl+S, Quit Ctrl+Q) and Edit (Undo Ctrl+Z). Prints "ready" once its window
// is on the screen, then "triggered" and the title of each command chosen.
// "--no-focus" keeps its window from taking the focus when it appears.
#include <cstdio>
#include <cstring>

#include <gtk/gtk.h>

namespace {

void triggered(GtkMenuItem* item, gpointer) {
    std::printf("triggered %s\n", gtk_menu_item_get_label(item));
    std::fflush(stdout);
}

void addItem(GtkWidget* menu, GtkAccelGroup* keys, const char* title, guint key, GdkModifierType modifiers) {
    GtkWidget* item = gtk_menu_item_new_with_label(title);
    gtk_widget_add_accelerator(item, "activate", keys, key, modifiers, GTK_ACCEL_VISIBLE);
    g_signal_connect(item, "activate", G_CALLBACK(triggered), nullptr);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
}

GtkWidget* addMenu(GtkWidget* bar, const char* title) {
    GtkWidget* top = gtk_menu_item_new_with_label(title);
    GtkWidget* menu = gtk_menu_new();
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(top), menu);
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), top);
    return menu;
}

gboolean shown(GtkWidget*, GdkEvent*, gpointer) {
    std::printf("ready\n");
    std::fflush(stdout);
    return FALSE;
}

}  // namespace

int main(int argc, char** argv) {
    g_set_prgname("quillet-gtk-menu-app");
    // The class a desktop entry names it by.
    gdk_set_program_class("QuilletGtkMenuApp");
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "GTK menu application");
    gtk_window_set_default_size(GTK_WINDOW(window), 400, 300);
    if (argc > 1 && std::strcmp(argv[1], "--no-focus") == 0) gtk_window_set_focus_on_map(GTK_WINDOW(window), FALSE);
    GtkAccelGroup* keys = gtk_accel_group_new();
    gtk_window_add_accel_group(GTK_WINDOW(window), keys);

    GtkWidget* bar = gtk_menu_bar_new();
    GtkWidget* file = addMenu(bar, "File");
    addItem(file, keys, "New", GDK_KEY_n, GDK_CONTROL_MASK);
    addItem(file, keys, "Save", GDK_KEY_s, GDK_CONTROL_MASK);
    addItem(file, keys, "Quit", GDK_KEY_q, GDK_CONTROL_MASK);
    GtkWidget* edit = addMenu(bar, "Edit");
    addItem(edit, keys, "Undo", GDK_KEY_z, GDK_CONTROL_MASK);

    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_box_pack_start(GTK_BOX(box), bar, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(window), box);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    g_signal_connect(window, "map-event", G_CALLBACK(shown), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
