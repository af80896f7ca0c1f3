-- ENTREGAC.IDENTREGAC and ENTREGAI.IDENTREGAI: the delivery routines draw
-- the ids of new delivery headers and items from these.
CREATE SEQUENCE GEN_ID_ENTREGA_C;
CREATE SEQUENCE GEN_ID_ENTREGA_I;
