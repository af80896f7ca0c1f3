-- The rows of INTEGRADOR_WEB, one per workstation and installed file.
CREATE SEQUENCE G_INTEGRADOR_WEB_ID;
