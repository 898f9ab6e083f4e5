# The application id is the maker's web address in reverse-DNS order, so that the menu entry,
# the icon and the software-centre entry belong together: https://example.org/kolomix gives
# org.example.kolomix. The host's parts are reversed, "www." dropped, and "kolomix" added unless
# the host already starts with it (https://kolomix.nl gives nl.kolomix); characters an id may
# not hold become '_'.
function(kolomix_application_id website out)
    if(NOT website MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://([^/:?#]+)")
        message(FATAL_ERROR "KOLOMIX_WEBSITE '${website}' is not a web address")
    endif()
    string(TOLOWER "${CMAKE_MATCH_1}" host)
    string(REGEX REPLACE "^www\\." "" host "${host}")
    string(REPLACE "." ";" parts "${host}")
    list(REVERSE parts)
    if(NOT host MATCHES "^kolomix(\\.|$)")
        list(APPEND parts kolomix)
    endif()
    set(id "")
    foreach(part IN LISTS parts)
        string(REGEX REPLACE "[^a-z0-9_]" "_" part "${part}")
        if(part MATCHES "^[0-9]")
            string(PREPEND part "_")
        endif()
        list(APPEND id "${part}")
    endforeach()
    list(JOIN id "." id)
    set(${out} "${id}" PARENT_SCOPE)
endfunction()

kolomix_application_id("${KOLOMIX_WEBSITE}" KOLOMIX_APP_ID)
