#pragma once

// Received invoices for the tests: a supplier tied to a customer, its
// invoices (NFENTRC) and their items (NFENTRI), written straight into the
// test's database.
#include "access/sessao/sessao.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/itens/produto_bo.h"
#include "support/banco_teste.h"

#include <QString>

namespace notas_entrada {

// The products looked up for the items keep the stock object of the
// test's connection: both go with the test, and the session with them.
inline void liberaSingletons()
{
    TProdutoBO::destruirInstancia();
    TEstoqueBO::destruirInstancia();
    TSessao::destruirInstancia();
}

// Supplier "F00001" registered as customer "00000001" (FULANO LTDA), and
// supplier "F00002" as customer "00000002".
inline void fornecedores(const BancoDeTeste& Banco)
{
    Banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'FULANO LTDA')");
    Banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BELTRANO SA')");
    Banco.executar("INSERT INTO FORNECE (CODFORNEC, CODCLIENTE) VALUES ('F00001', '00000001')");
    Banco.executar("INSERT INTO FORNECE (CODFORNEC, CODCLIENTE) VALUES ('F00002', '00000002')");
}

// Operation "100" of ordinary entries (no return flag) and "200" of
// entries that are purchase returns themselves.
inline void operacoes(const BancoDeTeste& Banco)
{
    Banco.executar("INSERT INTO CDOPERC (CODOPER) VALUES ('100')");
    Banco.executar("INSERT INTO CDOPERC (CODOPER, DEVCMP) VALUES ('200', 'S')");
}

// A row already returned against an entry: internal number (or printed
// number, as the path counts it), series, product, origin item and stock
// code, under return order "00000900", item IdItem.
inline void devolvido(const BancoDeTeste& Banco, const QString& Docto, const QString& Serie, const QString& Codprod,
                      double Quantidade, int IdItemOrigem = 0, const QString& CodEstoque = QStringLiteral(" "),
                      int IdItem = 1)
{
    Banco.executar(QStringLiteral("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                  "SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, "
                                  "TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE) VALUES ('01', '51', '00000900', '%1', "
                                  "'0000', 1, %2, '%3', ' ', '%4', '%5', 'NE', %6, %7)")
                       .arg(Codprod)
                       .arg(IdItem)
                       .arg(CodEstoque, Docto, Serie)
                       .arg(IdItemOrigem)
                       .arg(Quantidade));
}

// An entry of branch "01": internal number, number printed by the
// supplier, series, operation, model and emission date (yyyy-mm-dd).
inline void nota(const BancoDeTeste& Banco, const QString& Numeronf, const QString& Original,
                 const QString& Serie = QStringLiteral("1"), const QString& Codfornec = QStringLiteral("F00001"),
                 const QString& Codoper = QStringLiteral("100"), const QString& Modelo = QStringLiteral("55"),
                 const QString& Emissao = QStringLiteral("2024-03-10"))
{
    Banco.executar(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMERONFORIGINAL, SERIE, "
                                  "CODOPER, MODELO, DT_EMISSAO, DT_ENTRADA) VALUES ('01', '%1', '%2', '%3', '%4', "
                                  "'%5', '%6', '%7', '%7')")
                       .arg(Codfornec, Numeronf, Original, Serie, Codoper, Modelo, Emissao));
}

// An item of that entry: product, grade, id, quantity (entry unit), exit
// quantity and unit price.
inline void item(const BancoDeTeste& Banco, const QString& Numeronf, const QString& Codprod, int IdItem,
                 double Quantidade, double Preco, const QString& Codfornec = QStringLiteral("F00001"),
                 const QString& Codgrade = QStringLiteral("0000"), double QtdSaida = -1)
{
    Banco.executar(QStringLiteral("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, ID_ITEM, "
                                  "QUANTIDADE, QTDUNIDSAIDA, PRECONF, UNIDADEENT) VALUES ('01', '%1', '%2', '%3', "
                                  "'%4', %5, %6, %7, %8, 'UN')")
                       .arg(Codfornec, Numeronf, Codprod, Codgrade)
                       .arg(IdItem)
                       .arg(Quantidade)
                       .arg(QtdSaida < 0 ? Quantidade : QtdSaida)
                       .arg(Preco));
}

inline void produto(const BancoDeTeste& Banco, const QString& Codprod, const QString& Extra = {},
                    const QString& Valores = {})
{
    Banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA%1) VALUES ('%2', 'PRODUTO %2', "
                                  "'CX'%3)")
                       .arg(Extra, Codprod, Valores));
}

}  // namespace notas_entrada
