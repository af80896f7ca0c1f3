// The joined reads of the entry form's imports that no import run shows
// on its own: the exchange discount of a closed pre-sale.
#include "core/db/sql_connection.h"
#include "invoicing/entryform/imports/consultas_importacao_dig_em_nf.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entryform_imports_consultas_importacao_test {

TEST(ConsultasImportacao, DescontoDeTrocaDaPreVendaEncerrada)
{
    BancoDeTeste banco;
    const auto cn = banco.novaConexao();
    const auto preVenda = [&](const char* Codigo, const char* Faturado, bool Encerrada) {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (ID_DAVPV, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                      "FATURADO, DESCONTOTROCA) VALUES (' ', '01', '55', '%1', '00000001', %2, 12.5)")
                           .arg(QLatin1String(Codigo), QLatin1String(Faturado)));
        if (Encerrada)
            banco.executar(QStringLiteral("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
                                          "('01', '55', '%1', '00000001')")
                               .arg(QLatin1String(Codigo)));
    };
    preVenda("00000001", "NULL", true);
    preVenda("00000002", "'X'", true);
    preVenda("00000003", "'N'", false);
    TConsultasImportacaoDigEmNf consultas(cn.get());
    EXPECT_DOUBLE_EQ(consultas.DescontoTrocaPreVenda("01", "00000001"), 12.5);
    // Voided, not closed, or of another branch: no discount.
    EXPECT_DOUBLE_EQ(consultas.DescontoTrocaPreVenda("01", "00000002"), 0);
    EXPECT_DOUBLE_EQ(consultas.DescontoTrocaPreVenda("01", "00000003"), 0);
    EXPECT_DOUBLE_EQ(consultas.DescontoTrocaPreVenda("02", "00000001"), 0);
}

}  // namespace teste_invoicing_entryform_imports_consultas_importacao_test
