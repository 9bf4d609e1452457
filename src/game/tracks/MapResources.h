// The resource paths of each map's terrain handler and gameplay background,
// by map number - 1, exactly as the resources are named.
#pragma once

#include <array>

namespace bb {

struct MapResources {
  const char* handler;
  const char* background;
};

inline constexpr std::array<MapResources, 9> kMapResources = {{
    {"Terrian/Terrain_HandlerCity0", "BackGround/City_GamePlay"},
    {"Terrian/Terrain_HandlerCandy1", "BackGround/Candy_GamePlay"},
    {"Terrian/Terrain_HandlerBeach2", "BackGround/Beach_GamePlay"},
    {"Terrian/Terrain_HandlerCountry3", "BackGround/Country_GamePlay"},
    {"Terrian/Terrain_HandlerForest4", "BackGround/Forest_GamePlay"},
    {"Terrian/Terrain_HandlerIcCream5", "BackGround/Ic_CreamGamePlay"},
    {"Terrian/Terrain_HandlerMountain6", "BackGround/Mountain_GamePlay"},
    {"Terrian/Terrain_HandlerRacing7", "BackGround/Racing_GamePlay"},
    {"Terrian/Terrain_HandlerSnow8", "BackGround/Snow_GamePlay"},
}};

}  // namespace bb
