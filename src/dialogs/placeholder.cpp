// dialogs follow
