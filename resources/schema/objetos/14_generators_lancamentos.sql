-- Counter orders (PEDIDOC.CODPEDIDO of type "55") when the installation
-- numbers them by generator (PARACAD.USARGENPDV "S"): one value per order,
-- so two counters never draw the same number.
CREATE SEQUENCE G_CODPEDIDO_PDV;
