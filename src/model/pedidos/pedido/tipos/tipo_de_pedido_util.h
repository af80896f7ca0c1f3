#pragma once

#include <QString>

// DAV kind names and letters as the sale's kind numbers (0 DAV, 1 pre-sale,
// 2 DAV quote, 3 counter sale, 4 quote, 5 fiscal coupon, 6 order, 10 billed
// DAV); anything else gives 0.
class TTipoDePedidoUtil {
public:
    // "DAV", "DAVPREVENDA", "DAVORCAMENTO", "PDV", "ORCAMENTO", "ECF",
    // "PEDIDO", in any case.
    static int RetornaTipoDAVPorNome(const QString& Nome);
    // The header's TIPODAV letter, in any case: "D", "P", "O", "F", "3",
    // "4", "5".
    static int RetornaTipoDAVPorSigla(const QString& Sigla);
};
