// A GTK 3 program with a menu bar, for the tests that read and press another
// program's menus: GTK programs are reached over a connection of their own,
// not over the accessibility bus as Qt programs are. Its menus are made as
// most GTK programs make theirs, from a menu model with actions and their
// keys: File (New Ctrl+N, Save Ctrl+S, Save As… Ctrl+Shift+S, which asks in
// a modal dialog titled "Save As", Open Recent, a menu with nothing in it,
// and Quit Ctrl+Q) and Edit (Undo Ctrl+Z). Prints "ready" once its window
// is on the screen, then "triggered" and the title of each command chosen,
// and "dialog open" and "dialog closed" around the dialog's question. "--no-focus" keeps its window from taking
// the focus when it appears.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtk/gtk.h>

namespace {

bool withoutFocus = false;

void triggered(GSimpleAction*, GVariant*, gpointer title) {
    std::printf("triggered %s\n", static_cast<const char*>(title));
    std::fflush(stdout);
}

gboolean shown(GtkWidget*, GdkEvent*, gpointer) {
    std::printf("ready\n");
    std::fflush(stdout);
    return FALSE;
}

GtkWindow* mainWindow = nullptr;

// Runs a modal dialog's own loop inside the command, as a save dialog does,
// until the dialog is answered.
void askInDialog(GSimpleAction*, GVariant*, gpointer title) {
    triggered(nullptr, nullptr, title);
    GtkWidget* dialog = gtk_message_dialog_new(mainWindow, GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                                               GTK_BUTTONS_OK_CANCEL, "Save the document as?");
    gtk_window_set_title(GTK_WINDOW(dialog), "Save As");
    std::printf("dialog open\n");
    std::fflush(stdout);
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    std::printf("dialog closed\n");
    std::fflush(stdout);
}

void addCommand(GtkApplication* app, GMenu* menu, const char* title, const char* action, const char* key,
                GCallback run = G_CALLBACK(triggered)) {
    GSimpleAction* command = g_simple_action_new(action, nullptr);
    g_signal_connect(command, "activate", run, const_cast<char*>(title));
    g_action_map_add_action(G_ACTION_MAP(app), G_ACTION(command));
    g_object_unref(command);
    const std::string name = std::string("app.") + action;
    g_menu_append(menu, title, name.c_str());
    const char* keys[] = {key, nullptr};
    gtk_application_set_accels_for_action(app, name.c_str(), keys);
}

void activate(GtkApplication* app, gpointer) {
    GMenu* bar = g_menu_new();
    GMenu* file = g_menu_new();
    addCommand(app, file, "New", "new", "<Control>n");
    addCommand(app, file, "Save", "save", "<Control>s");
    addCommand(app, file, "Save As…", "save-as", "<Control><Shift>s", G_CALLBACK(askInDialog));
    // Filled when opened in the programs that have such menus; never here.
    GMenu* recent = g_menu_new();
    g_menu_append_submenu(file, "Open Recent", G_MENU_MODEL(recent));
    g_object_unref(recent);
    addCommand(app, file, "Quit", "quit", "<Control>q");
    g_menu_append_submenu(bar, "File", G_MENU_MODEL(file));
    GMenu* edit = g_menu_new();
    addCommand(app, edit, "Undo", "undo", "<Control>z");
    g_menu_append_submenu(bar, "Edit", G_MENU_MODEL(edit));
    gtk_application_set_menubar(app, G_MENU_MODEL(bar));
    g_object_unref(file);
    g_object_unref(edit);
    g_object_unref(bar);

    GtkWidget* window = gtk_application_window_new(app);
    mainWindow = GTK_WINDOW(window);
    gtk_window_set_title(GTK_WINDOW(window), "GTK menu application");
    gtk_window_set_default_size(GTK_WINDOW(window), 400, 300);
    if (withoutFocus) gtk_window_set_focus_on_map(GTK_WINDOW(window), FALSE);
    g_signal_connect(window, "map-event", G_CALLBACK(shown), nullptr);
    gtk_widget_show_all(window);
}

}  // namespace

int main(int argc, char** argv) {
    withoutFocus = argc > 1 && std::strcmp(argv[1], "--no-focus") == 0;
    g_set_prgname("quillet-gtk-menu-app");
    // The class a desktop entry names it by.
    gdk_set_program_class("QuilletGtkMenuApp");
    // One instance per test, on whatever session bus the test has.
    GtkApplication* app = gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE);
    g_signal_connect(app, "activate", G_CALLBACK(activate), nullptr);
    const int status = g_application_run(G_APPLICATION(app), 1, argv);
    g_object_unref(app);
    return status;
}
