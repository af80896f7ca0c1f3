# A deliberate misconfiguration for CI's own check (.ci/run): the lowest
# business library is made to link Qt PrintSupport, once every folder has
# made its targets. The configure must then fail, naming the business
# targets that reach Widgets through it.
cmake_language(DEFER CALL target_link_libraries movanta_platform PRIVATE Qt6::PrintSupport)
