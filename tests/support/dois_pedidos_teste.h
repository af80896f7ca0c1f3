/*
 * Fills the test database in steps that build on each other: the shared registers and the product
 * come first, then the settings that change or add to them, and last one item and one header for
 * each order. The order rows are plain inserts, so a second call on the same database would try to
 * add them again.
 */
#pragma once

// Two orders of customer 00000001 of branch "01" (00000001 of 1 unit and
// 00000002 of 2 units of product 000001 at 10.00, operation 500, billed
// status "S"), with what billing them on one paper invoice needs: the
// taxes' registers, invoice numbering from 0, the cash and fiscal periods of
// December 2026, the branch's tax identity and the clerk JOAO.
#include "support/banco_teste.h"
#include "support/venda_impostos_teste.h"

#include <QString>
#include <utility>

namespace doisPedidos {

inline void gravar(const BancoDeTeste& Banco)
{
    vendaImpostos::CenarioImpostos cenario;
    cenario.operacao = {{QStringLiteral("ATUALEST"), QStringLiteral("'S'")},
                        {QStringLiteral("TPOPERACAO"), QStringLiteral("'2'")},
                        {QStringLiteral("GERAREC"), QStringLiteral("'S'")},
                        {QStringLiteral("NOP"), QStringLiteral("'5102/6102'")}};
    vendaImpostos::gravarCadastros(Banco, cenario);
    vendaImpostos::gravarProduto(Banco, vendaImpostos::ProdutoImpostos());
    // An UPDATE changes only rows that already exist, so these statements follow the registers.
    // All cities get the same CODMUNICIPIO, so whichever one FIRST 1 picks for the branch carries
    // that code.
    for (const char* sql :
         {"INSERT INTO NUMERNF (CODEMPRESA, NUMNF) VALUES ('01', 0)", "UPDATE PARAFAT SET TIPODOCTONF = 'DP'",
          "UPDATE CIDADES SET CODMUNICIPIO = '3550308'",
          "INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-01-01', '2026-12-31')",
          "UPDATE FILIAIS SET ABERTOINIFISC = '2026-12-01', ABERTOFIMFISC = '2026-12-31'",
          "UPDATE FILIAIS SET CGC = '11222333000181', INSCMUNICIPAL = '123', REGIMETRIBUTARIO = 'N', ESTADO = 'SP', "
          "CODCIDADE = (SELECT FIRST 1 CODCIDADE FROM CIDADES) WHERE CODEMPRESA = '01'",
          "UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO') MATCHING (USUARIO)"})
        Banco.executar(QString::fromLatin1(sql));
    // The unit price is 10, so order 00000002 with quantity 2 gets 20 in both TOTALITEM and
    // TOTALPEDIDO; a change to the price must reach both statements to keep item and header in
    // agreement.
    for (const auto& [codigo, quantidade] : {std::pair{"00000001", 1}, std::pair{"00000002", 2}}) {
        Banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) "
                                      "VALUES ('01', '51', '%1', '00000001', '000001', '0000', 1, 1, %2, 10, %3, 'N')")
                           .arg(QLatin1String(codigo))
                           .arg(quantidade)
                           .arg(quantidade * 10));
        // The order date, 2026-12-18, lies inside both the cash period and the fiscal period set
        // above; keep it there when changing either.
        Banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "DATAPEDIDO, TOTALPEDIDO, FATURADO, TIPOFRETE) VALUES ('01', '51', '%1', "
                                      "'00000001', '500', '2026-12-18', %2, 'S', '6')")
                           .arg(QLatin1String(codigo))
                           .arg(quantidade * 10));
    }
}

}  // namespace doisPedidos
