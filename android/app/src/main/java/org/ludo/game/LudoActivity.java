package org.ludo.game;

import org.libsdl.app.SDLActivity;

// The game's activity: SDL's, which loads the libraries SDL2 and main (the game) and runs the
// game's main. The back key is the game's: SDL hands it on as a key press (the game sets
// SDL_HINT_ANDROID_TRAP_BACK_BUTTON), so the activity does not also close on it.
public class LudoActivity extends SDLActivity {
    @Override
    public void onBackPressed() {
    }
}
