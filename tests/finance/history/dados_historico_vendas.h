#pragma once

// What the customer "000001" bought, for the history's sales, quotes and
// exchanges pages: one table of order lines over the kinds of operation,
// a line of a product typed in the order, a return invoice, quotes of the
// older routine and pre-sales, and exchanges of both kinds.
#include "core/sessao/valores_login.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <QString>
#include <memory>

namespace dadosHistoricoVendas {

using namespace Qt::Literals::StringLiterals;

// An order line: branch, order, operation, FATURADO, date, product,
// quantity and total of the line.
struct LinhaPedido {
    const char* empresa;
    const char* pedido;
    const char* oper;
    const char* faturado;
    const char* data;
    const char* produto;
    double quantidade;
    double total;
};

// 501 is in the sales map, 502 a sales return, 503 neither, 504 the
// ready-delivery operation.
inline const LinhaPedido kLinhas[] = {
    {"01", "00000001", "501", "S", "2026-01-10", "P00001", 2, 20},
    {"01", "00000002", "502", "N", "2026-01-12", "P00002", 1, 5},
    {"01", "00000003", "503", "S", "2026-01-13", "P00001", 1, 100},
    {"01", "00000004", "501", "X", "2026-01-14", "P00001", 1, 200},
    {"02", "00000005", "504", "N", "2026-01-15", "P00002", 1.5, 7},
};

inline void preparar(BancoDeTeste& banco)
{
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CODFORNEC) VALUES ('000001', 'MARIA', 'F00001')"_s);
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CODFORNEC) VALUES ('000002', 'JOSE', 'F00002')"_s);
    for (const char* p : {"'P00001', 'PARAFUSO', 'UN'", "'P00002', 'PORCA', 'CX'", "'999999', 'DIVERSOS', 'UN'"})
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES (%1)"_s.arg(
            QLatin1String(p)));
    banco.executar(u"INSERT INTO CDOPERC (CODOPER, MAPAVENDA, DEVVENDA) VALUES ('501', 'S', 'N')"_s);
    banco.executar(u"INSERT INTO CDOPERC (CODOPER, MAPAVENDA, DEVVENDA) VALUES ('502', 'N', 'S')"_s);
    banco.executar(u"INSERT INTO CDOPERC (CODOPER, MAPAVENDA, DEVVENDA) VALUES ('503', 'N', 'N')"_s);
    banco.executar(u"INSERT INTO CDOPERC (CODOPER, MAPAVENDA, DEVVENDA) VALUES ('504', 'N', 'N')"_s);
    banco.executar(u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', 'A PRAZO 30')"_s);
    banco.executar(u"UPDATE PARATLM SET CODOPERPRONTAENTRE = '504'"_s);
    int id = 1;
    for (const LinhaPedido& l : kLinhas) {
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO, "
                       u"DATAPEDIDO, CODPRAZO, ID_DAVPV, OBSERVACAO1) VALUES ('%1', '01', '%2', '000001', '%3', "
                       u"'%4', '%5', '001', '', 'PEDIDO %2')"_s.arg(QLatin1String(l.empresa), QLatin1String(l.pedido),
                                                                   QLatin1String(l.oper), QLatin1String(l.faturado),
                                                                   QLatin1String(l.data)));
        banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                       u"SEQUENCIA, NUMSERIE, CONTRATO, ID_ITEM, IDSEQKIT, QUANTIDADE, PRECOUNIT, TOTALRATEADO) "
                       u"VALUES ('%1', '01', '%2', '000001', '%3', '0000', 1, '', '', %4, 0, %5, 10, %6)"_s
                           .arg(QLatin1String(l.empresa), QLatin1String(l.pedido), QLatin1String(l.produto))
                           .arg(id++)
                           .arg(l.quantidade)
                           .arg(l.total));
    }
    // A product typed in order 1 (no register of its own), and a cancelled line.
    banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                   u"SEQUENCIA, NUMSERIE, CONTRATO, ID_ITEM, IDSEQKIT, QUANTIDADE, PRECOUNIT, TOTALRATEADO) "
                   u"VALUES ('01', '01', '00000001', '000001', '999999', '0000', 2, '', '', 90, 0, 1, 30, 30)"_s);
    banco.executar(u"INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1) "
                   u"VALUES ('01', '01', '00000001', '999999', 'CHAPA ESPECIAL')"_s);
    banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                   u"SEQUENCIA, NUMSERIE, CONTRATO, ID_ITEM, IDSEQKIT, QUANTIDADE, PRECOUNIT, TOTALRATEADO, "
                   u"CANCELADO) VALUES ('01', '01', '00000001', '000001', 'P00002', '0000', 3, '', '', 91, 0, 1, 1, "
                   u"1000, 'S')"_s);
    // The customer returned one screw of an outgoing invoice.
    banco.executar(u"INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, CODOPER, DT_ENTRADA, NUMNFSAIDA, "
                   u"FINALIZADO) VALUES ('01', '00000010', 'F00001', '502', '2026-02-01', '000123', 'S')"_s);
    banco.executar(u"INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM, QUANTIDADE, "
                   u"PRECONF) VALUES ('01', '00000010', 'F00001', 'P00001', '0000', 1, 1, 10)"_s);
}

// Whether the pages show every branch (PARACAD.AbrirComboFiliais "S"), and
// the two colours of the order lines.
inline void paracad(BancoDeTeste& banco, const char* abrirComboFiliais, const char* corFaturado = "NULL",
                    const char* corNaoFaturado = "NULL")
{
    banco.executar(u"DELETE FROM PARACAD"_s);
    banco.executar(u"INSERT INTO PARACAD (ABRIRCOMBOFILIAIS, COR_PEDIDOFATURADO, COR_PEDIDONAOFATURADO) "
                   u"VALUES ('%1', %2, %3)"_s.arg(QLatin1String(abrirComboFiliais), QLatin1String(corFaturado),
                                                    QLatin1String(corNaoFaturado)));
}

inline void parafat(BancoDeTeste& banco, int DecimaisPreco, int DecimaisQtde, const char* ControleGrade = "N")
{
    banco.executar(u"DELETE FROM PARAFAT"_s);
    banco.executar(u"INSERT INTO PARAFAT (DECIMAISPRECODIGNF, DECIMAISQTDEENT, CONTROLEGRADE) VALUES (%1, %2, '%3')"_s
                       .arg(DecimaisPreco)
                       .arg(DecimaisQtde)
                       .arg(QLatin1String(ControleGrade)));
}

// Pre-sales at the branch: the key "UTILIZADAV".
inline void utilizaDav(BancoDeTeste& banco, int Valor)
{
    banco.executar(u"DELETE FROM PARADIVEMP WHERE ID_DESCRICAO = 'UTILIZADAV'"_s);
    banco.executar(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   u"VALUES ('01', 'UTILIZADAV', 'I', %1)"_s.arg(Valor));
}

// Two quotes of the older routine (one already sold, CODIGOFEED set), a
// quote of another customer and a pre-sale kept as a quote, with items.
inline void orcamentos(BancoDeTeste& banco)
{
    banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'CARLOS')"_s);
    banco.executar(u"INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, DATAORCAMENTO, CODPRAZO, CODVENDEDOR, "
                   u"TOTALORCAMENTO, CODIGOFEED) VALUES ('01', '00000100', '000001', '2026-03-01', '001', '0001', "
                   u"1234.5, NULL)"_s);
    banco.executar(u"INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, DATAORCAMENTO, CODPRAZO, CODVENDEDOR, "
                   u"TOTALORCAMENTO, CODIGOFEED) VALUES ('01', '00000101', '000001', '2026-03-05', '001', '0001', "
                   u"50, '0001')"_s);
    banco.executar(u"INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, DATAORCAMENTO, TOTALORCAMENTO) "
                   u"VALUES ('01', '00000102', '000002', '2026-03-06', 10)"_s);
    banco.executar(u"INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR) "
                   u"VALUES ('01', '00000100', 'P00001', '0000', 3, 10, 1)"_s);
    banco.executar(u"INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR) "
                   u"VALUES ('01', '00000100', 'P00002', '0000', 2, 5, 0)"_s);
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, ID_DAVPV, "
                   u"TIPODAV, TOTALPEDIDO, CODVENDEDOR) VALUES ('01', '55', '00000200', '000001', '2026-03-10', "
                   u"'DAV0001', 'O', 80, '0001')"_s);
    banco.executar(u"INSERT INTO DAVPV_DINHEIRO (ID_DAVPV, CODEMPRESA, VALOR) VALUES ('DAV0001', '01', 80)"_s);
    banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                   u"SEQUENCIA, NUMSERIE, CONTRATO, ID_ITEM, IDSEQKIT, QUANTIDADE, PRECOUNIT, DESCONTOVLR) "
                   u"VALUES ('01', '55', '00000200', '000001', 'P00002', '0000', 1, '', '', 300, 0, 4, 20, 0)"_s);
}

// An exchange order naming its sale order and an exchange of items of
// order 1 (at branch 01), plus an exchange of another branch.
inline void trocas(BancoDeTeste& banco)
{
    banco.executar(u"UPDATE PEDIDOC SET TOTALPEDIDO = 20 WHERE CODPEDIDO = '00000001'"_s);
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, ID_DAVPV, "
                   u"CODPEDIDOORIGINAL, CODPEDIDOVENDA, TOTALPEDIDO, FATURADO) VALUES ('01', '01', '00000007', "
                   u"'000001', '2026-04-01', '', '00000001', '00000001', 15, 'N')"_s);
    banco.executar(u"INSERT INTO TROCA_CAB (IDTROCA, CODEMPRESA, DATA, CODCLIENTE) "
                   u"VALUES ('00000009', '01', '2026-04-05', '000001')"_s);
    banco.executar(u"INSERT INTO TROCA_CAB (IDTROCA, CODEMPRESA, DATA, CODCLIENTE) "
                   u"VALUES ('00000010', '02', '2026-04-06', '000001')"_s);
    for (const char* i : {"'00000009', 1, 4", "'00000009', 2, 6", "'00000010', 1, 9"})
        banco.executar(u"INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, VALOR, CODEMPRESADOCTOORIGEM, "
                       u"TIPODOCTOORIGEM, CODDOCTOORIGEM, CODCLIENTEORIGEM) VALUES (%1, '01', '01', '00000001', "
                       u"'000001')"_s.arg(QLatin1String(i)));
}

}  // namespace dadosHistoricoVendas
