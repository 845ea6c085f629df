# The publisher's addresses and ids. While they are empty, nothing leaves the player's machine.
function(publisher_setting name meaning)
    set(${name} "" CACHE STRING ${meaning})
    set_property(SOURCE shell/settings/BuildSettings.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${name}="${${name}}")
endfunction()

publisher_setting(RUMBLY_SERVER "The publisher's server, as a host name or an http(s) address")
publisher_setting(RUMBLY_SERVER_CN "The publisher's server for devices in simplified Chinese")
publisher_setting(RUMBLY_AD_ID "The publisher's ad id")
publisher_setting(RUMBLY_ANALYTICS_ID "The web-analytics property id")
publisher_setting(RUMBLY_FACEBOOK_ID "The application id at Facebook")
publisher_setting(RUMBLY_WECHAT_ID "The application id at WeChat")
publisher_setting(RUMBLY_WECHAT_CAPTION "The caption of a picture shared through WeChat")
publisher_setting(RUMBLY_GAMES_SITE "The site that a picture shared through Facebook points to")

set_property(SOURCE shell/settings/BuildSettings.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    RUMBLY_VERSION="${PROJECT_VERSION}")
