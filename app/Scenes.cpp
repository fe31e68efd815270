#include "app/Scenes.h"

namespace skerrowin {

const std::array<SceneRow, Scenes::sceneCount>& Scenes::table() {
    // Sizes of the windows: the new-tune window's three columns
    // (190 + 470 + 350) by 500, from its top edge; the playback window's 380
    // wide; the keys window holding ten 44-wide number caps and the letter
    // rows with 14 of padding, below the 26 of its title; the help and
    // what's-new windows' ideal and smallest frames; the about window's fixed
    // 480 by 640.
    static const std::array<SceneRow, sceneCount> rows{{
        {.scene = Scene::setup,
         .identifier = "setup",
         .title = "Nuovo brano",
         .kind = SceneKind::auxiliaryWithKeys,
         .size = {1010, 500},
         .resizable = false,
         .fullBleed = true},
        {.scene = Scene::playback,
         .identifier = "playback",
         .title = "Playback",
         .kind = SceneKind::auxiliary,
         .size = {380, 360},
         .resizable = false},
        {.scene = Scene::keys,
         .identifier = "keys",
         .title = "Scegli valori e abbellimenti",
         .kind = SceneKind::auxiliary,
         .size = {504, 338},
         .resizable = false},
        {.scene = Scene::help,
         .identifier = "help",
         .title = "Guida di Skerrowin",
         .kind = SceneKind::regular,
         .size = {620, 640},
         .resizable = true,
         .minimum = {520, 420},
         .returnsFocus = true},
        {.scene = Scene::about,
         .identifier = "about",
         .title = "Informazioni su Skerrowin",
         .kind = SceneKind::regular,
         .size = {480, 640},
         .resizable = false,
         .returnsFocus = true},
        {.scene = Scene::news,
         .identifier = "news",
         .title = "Novità di Skerrowin",
         .kind = SceneKind::regular,
         .size = {480, 360},
         .resizable = true,
         .minimum = {420, 280},
         .returnsFocus = true},
    }};
    return rows;
}

const SceneRow& Scenes::row(Scene scene) { return table()[static_cast<std::size_t>(scene)]; }

}  // namespace skerrowin
