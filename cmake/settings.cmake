# The shell's settings. Each is a cache variable, for example:
#   cmake --preset default -DVORRAND_STORE_PAGE=https://example.org/vorrand
# src/app/build_settings.cpp says what stands in for one that is left empty.
set(names ADVERT_APPLICATION ADVERT_BANNER ADVERT_INTERSTITIAL ADVERT_REWARDED_VIDEO
          STORE_PAGE DEVELOPER_PAGE)
foreach(entry RANGE 1 17)
  list(APPEND names MORE_GAMES_${entry})
endforeach()
foreach(level RANGE 1 15)
  list(APPEND names WALKTHROUGH_${level})
endforeach()
foreach(level RANGE 11 15)
  list(APPEND names MODULE_ADDRESS_${level} MODULE_SHA256_${level})
endforeach()

set(rows "")
foreach(name IN LISTS names)
  set(VORRAND_${name} "" CACHE STRING "A setting of the game; see README.md")
  string(APPEND rows "{\"${name}\", R\"setting(${VORRAND_${name}})setting\"},\n")
endforeach()
file(CONFIGURE OUTPUT generated/configured_settings.inc CONTENT "@rows@" @ONLY)
