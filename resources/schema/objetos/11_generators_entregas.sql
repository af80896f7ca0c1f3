-- ENTREGAC.IDENTREGAC and ENTREGAI.IDENTREGAI: the delivery routines draw
-- the ids of new delivery headers and items from these.
-- numbers ENTREGAC.IDENTREGAC
CREATE SEQUENCE GEN_ID_ENTREGA_C;
-- numbers ENTREGAI.IDENTREGAI
CREATE SEQUENCE GEN_ID_ENTREGA_I;
