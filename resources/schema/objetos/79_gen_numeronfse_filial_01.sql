-- NFS-e numbering of branch "01", the branch every new database starts with
-- (seeded in FILIAIS after these files run). Each branch has its own
-- generator, named GEN_NUMERONFSE followed by the branch code.

CREATE SEQUENCE GEN_NUMERONFSE01;
