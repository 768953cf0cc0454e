// A GTK 3 program with a menu bar, for the tests that read and press another
// program's menus: GTK programs are reached over a connection of their own,
// not over the accessibility bus as Qt programs are. Its menus are made as
// most GTK programs make theirs, from a menu model with actions and their
// keys: File (New Ctrl+N, Save Ctrl+S, Save As… Ctrl+Shift+S, which asks in
// a modal dialog titled "Save As", Save Slowly…, which first waits four
// seconds without working, as a command that asks a printer or a network
// share does, and then asks for a name in a modal dialog titled "Save
// Slowly", Open Recent, a menu with nothing in it, and Quit Ctrl+Q) and Edit
// (Undo Ctrl+Z). Prints "ready" once its window is on the screen, then
// "triggered" and the title of each command chosen, and "dialog open" and
// "dialog closed" around each dialog's question, the latter followed by the
// name typed into Save Slowly's.
// "--no-focus" keeps its window from taking the focus when it appears.
// "--filled-when-opened" gives it, in their place, menus as some GTK
// programs make them: File is filled only as it opens (Thunar's are), and
// Edit's command is padded with spaces to line up a key beside it
// (Mousepad's are): "Undo      ".
// "--answers-late" has it stop itself (SIGSTOP) as it is pressed its Save
// As…, after it has told the reader how the command is pressed and before
// it reads the press, so that it answers the press only once it is let go
// on: as a program busy at that moment does.
// "--stops-when-slow" has it stop itself (SIGSTOP) as Save Slowly… starts,
// once it has answered the press: as a program whose command is held up
// for longer than anyone waits for it.
// "--application-id=ID" makes it a GTK application of that ID, as most are:
// its windows say so (_GTK_APPLICATION_ID) while their class stays the
// program's, as Mousepad's windows name org.xfce.mousepad and have the
// class "Mousepad".
// "--text=TEXT" makes it an editor holding TEXT in a text view, as Mousepad
// is: Edit then has Undo, greyed as there is nothing to undo, and Select
// All Ctrl+A, greyed while the window is inactive, as GTK programs grey the
// commands that act on the focus; a keyboard grab (another program's) counts
// as a loss of the focus there; it prints "active" and "inactive" as its
// window becomes so. Select All prints "selected" and the
// selection's bounds and the text's length: "selected 0-11 of 11". Each
// press a reader makes prints "pressed" and the command's title, a greyed
// command's too, which GTK does not run.
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>

namespace {

bool withoutFocus = false;
bool filledWhenOpened = false;
const char* editorText = nullptr;
GtkTextBuffer* editorBuffer = nullptr;
GSimpleAction* selectAllCommand = nullptr;
bool stopsWhenSlow = false;

const gchar* (*actionName)(AtkAction*, gint) = nullptr;

gboolean stopItself(gpointer) {
    raise(SIGSTOP);
    return G_SOURCE_REMOVE;
}

// A reader asks a command's action names right before it presses it: the
// stop comes once the answer has gone, ahead of anything else the program
// would handle next (the press among it).
const gchar* nameThenStop(AtkAction* action, gint i) {
    const char* title = atk_object_get_name(ATK_OBJECT(action));
    if (title && std::strncmp(title, "Save As", 7) == 0) g_idle_add_full(G_PRIORITY_HIGH, stopItself, nullptr, nullptr);
    return actionName(action, i);
}

gboolean (*doAction)(AtkAction*, gint) = nullptr;

// Every press a reader makes, also of a greyed command, which GTK then
// leaves undone.
gboolean tellThenDo(AtkAction* action, gint i) {
    std::printf("pressed %s\n", atk_object_get_name(ATK_OBJECT(action)));
    std::fflush(stdout);
    return doAction(action, i);
}

void tellPresses() {
    for (const GType type : {GTK_TYPE_MENU_ITEM_ACCESSIBLE, GTK_TYPE_CHECK_MENU_ITEM_ACCESSIBLE}) {
        auto* action = static_cast<AtkActionIface*>(g_type_interface_peek(g_type_class_ref(type), ATK_TYPE_ACTION));
        if (!action || action->do_action == tellThenDo) continue;
        if (!doAction) doAction = action->do_action;
        action->do_action = tellThenDo;
    }
}

void answerPressesLate() {
    for (const GType type : {GTK_TYPE_MENU_ITEM_ACCESSIBLE, GTK_TYPE_CHECK_MENU_ITEM_ACCESSIBLE}) {
        auto* action = static_cast<AtkActionIface*>(g_type_interface_peek(g_type_class_ref(type), ATK_TYPE_ACTION));
        if (!action || action->get_name == nameThenStop) continue;
        if (!actionName) actionName = action->get_name;
        action->get_name = nameThenStop;
    }
}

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

// Asks for a name only after a wait that takes no processor time, in which
// the program handles nothing, then in a modal dialog with a text field.
void askSlowly(GSimpleAction*, GVariant*, gpointer title) {
    triggered(nullptr, nullptr, title);
    if (stopsWhenSlow) raise(SIGSTOP);
    g_usleep(4 * G_USEC_PER_SEC);
    GtkWidget* dialog = gtk_dialog_new_with_buttons("Save Slowly", mainWindow, GTK_DIALOG_MODAL, "_Cancel",
                                                    GTK_RESPONSE_CANCEL, "_Save", GTK_RESPONSE_ACCEPT, nullptr);
    GtkWidget* name = gtk_entry_new();
    gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), name);
    gtk_widget_show_all(dialog);
    std::printf("dialog open\n");
    std::fflush(stdout);
    gtk_dialog_run(GTK_DIALOG(dialog));
    std::printf("dialog closed %s\n", gtk_entry_get_text(GTK_ENTRY(name)));
    std::fflush(stdout);
    gtk_widget_destroy(dialog);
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

void chosen(GtkMenuItem* item, gpointer) {
    std::printf("triggered %s\n", gtk_menu_item_get_label(item));
    std::fflush(stdout);
}

GtkWidget* menuItem(GtkWidget* menu, const char* title) {
    GtkWidget* item = gtk_menu_item_new_with_label(title);
    g_signal_connect(item, "activate", G_CALLBACK(chosen), nullptr);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    return item;
}

void fillAsItOpens(GtkWidget* menu, gpointer) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    g_list_free(children);
    if (children) return;
    menuItem(menu, "New Window");
    menuItem(menu, "Close");
    gtk_widget_show_all(menu);
}

GtkWidget* menuBarFilledWhenOpened() {
    GtkWidget* bar = gtk_menu_bar_new();
    GtkWidget* file = gtk_menu_item_new_with_label("File");
    GtkWidget* fileMenu = gtk_menu_new();
    g_signal_connect(fileMenu, "show", G_CALLBACK(fillAsItOpens), nullptr);
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(file), fileMenu);
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), file);
    GtkWidget* edit = gtk_menu_item_new_with_label("Edit");
    GtkWidget* editMenu = gtk_menu_new();
    menuItem(editMenu, "Undo      ");
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(edit), editMenu);
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), edit);
    return bar;
}

void selectAll(GSimpleAction*, GVariant*, gpointer title) {
    triggered(nullptr, nullptr, title);
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(editorBuffer, &start, &end);
    gtk_text_buffer_select_range(editorBuffer, &start, &end);
    gtk_text_buffer_get_selection_bounds(editorBuffer, &start, &end);
    std::printf("selected %d-%d of %d\n", gtk_text_iter_get_offset(&start), gtk_text_iter_get_offset(&end),
                gtk_text_buffer_get_char_count(editorBuffer));
    std::fflush(stdout);
}

void followActivity(GObject* window, GParamSpec*, gpointer) {
    const bool active = gtk_window_is_active(GTK_WINDOW(window));
    g_simple_action_set_enabled(selectAllCommand, active);
    std::printf("%s\n", active ? "active" : "inactive");
    std::fflush(stdout);
}

GSimpleAction* addEditorCommand(GtkApplication* app, GMenu* menu, const char* title, const char* action,
                                const char* key, GCallback run, bool enabled) {
    addCommand(app, menu, title, action, key, run);
    auto* command = G_SIMPLE_ACTION(g_action_map_lookup_action(G_ACTION_MAP(app), action));
    g_simple_action_set_enabled(command, enabled);
    return command;
}

void setMenuBarFromModel(GtkApplication* app) {
    GMenu* bar = g_menu_new();
    GMenu* file = g_menu_new();
    addCommand(app, file, "New", "new", "<Control>n");
    addCommand(app, file, "Save", "save", "<Control>s");
    addCommand(app, file, "Save As…", "save-as", "<Control><Shift>s", G_CALLBACK(askInDialog));
    addCommand(app, file, "Save Slowly…", "save-slowly", nullptr, G_CALLBACK(askSlowly));
    // Filled when opened in the programs that have such menus; never here.
    GMenu* recent = g_menu_new();
    g_menu_append_submenu(file, "Open Recent", G_MENU_MODEL(recent));
    g_object_unref(recent);
    addCommand(app, file, "Quit", "quit", "<Control>q");
    g_menu_append_submenu(bar, "File", G_MENU_MODEL(file));
    GMenu* edit = g_menu_new();
    if (editorText) {
        // Nothing typed, nothing to undo.
        addEditorCommand(app, edit, "Undo", "undo", "<Control>z", G_CALLBACK(triggered), false);
        selectAllCommand =
            addEditorCommand(app, edit, "Select All", "select-all", "<Control>a", G_CALLBACK(selectAll), false);
    } else {
        addCommand(app, edit, "Undo", "undo", "<Control>z");
    }
    g_menu_append_submenu(bar, "Edit", G_MENU_MODEL(edit));
    gtk_application_set_menubar(app, G_MENU_MODEL(bar));
    g_object_unref(file);
    g_object_unref(edit);
    g_object_unref(bar);
}

void activate(GtkApplication* app, gpointer) {
    if (!filledWhenOpened) setMenuBarFromModel(app);
    GtkWidget* window = gtk_application_window_new(app);
    mainWindow = GTK_WINDOW(window);
    if (filledWhenOpened) {
        GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        gtk_box_pack_start(GTK_BOX(box), menuBarFilledWhenOpened(), FALSE, FALSE, 0);
        gtk_container_add(GTK_CONTAINER(window), box);
    } else if (editorText) {
        GtkWidget* view = gtk_text_view_new();
        editorBuffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
        gtk_text_buffer_set_text(editorBuffer, editorText, -1);
        gtk_container_add(GTK_CONTAINER(window), view);
        g_signal_connect(window, "notify::is-active", G_CALLBACK(followActivity), nullptr);
    }
    gtk_window_set_title(GTK_WINDOW(window), "GTK menu application");
    gtk_window_set_default_size(GTK_WINDOW(window), 400, 300);
    if (withoutFocus) gtk_window_set_focus_on_map(GTK_WINDOW(window), FALSE);
    g_signal_connect(window, "map-event", G_CALLBACK(shown), nullptr);
    gtk_widget_show_all(window);
}

}  // namespace

int main(int argc, char** argv) {
    const char* applicationId = nullptr;
    bool answersLate = false;
    for (int i = 1; i < argc; ++i) {
        answersLate = answersLate || std::strcmp(argv[i], "--answers-late") == 0;
        withoutFocus = withoutFocus || std::strcmp(argv[i], "--no-focus") == 0;
        filledWhenOpened = filledWhenOpened || std::strcmp(argv[i], "--filled-when-opened") == 0;
        stopsWhenSlow = stopsWhenSlow || std::strcmp(argv[i], "--stops-when-slow") == 0;
        if (std::strncmp(argv[i], "--application-id=", 17) == 0) applicationId = argv[i] + 17;
        if (std::strncmp(argv[i], "--text=", 7) == 0) editorText = argv[i] + 7;
    }
    g_set_prgname("quillet-gtk-menu-app");
    // The class a desktop entry names it by.
    gdk_set_program_class("QuilletGtkMenuApp");
    // One instance per test, on whatever session bus the test has.
    GtkApplication* app = gtk_application_new(applicationId, G_APPLICATION_NON_UNIQUE);
    g_signal_connect(app, "activate", G_CALLBACK(activate), nullptr);
    if (answersLate) answerPressesLate();
    if (editorText) tellPresses();
    const int status = g_application_run(G_APPLICATION(app), 1, argv);
    g_object_unref(app);
    return status;
}
