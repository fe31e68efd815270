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
        {Scene::setup, "setup", "Nuovo brano", SceneKind::auxiliaryWithKeys, {1010, 500}, false, {}, true},
        {Scene::playback, "playback", "Playback", SceneKind::auxiliary, {380, 360}, false, {}},
        {Scene::keys, "keys", "Scegli valori e abbellimenti", SceneKind::auxiliary, {504, 338}, false, {}},
        {Scene::help,
         "help",
         "Guida di Skerrowin",
         SceneKind::regular,
         {620, 640},
         true,
         {520, 420},
         false,
         true},
        {Scene::about,
         "about",
         "Informazioni su Skerrowin",
         SceneKind::regular,
         {480, 640},
         false,
         {},
         false,
         true},
        {Scene::news,
         "news",
         "Novità di Skerrowin",
         SceneKind::regular,
         {480, 360},
         true,
         {420, 280},
         false,
         true},
    }};
    return rows;
}

const SceneRow& Scenes::row(Scene scene) { return table()[static_cast<std::size_t>(scene)]; }

}  // namespace skerrowin
