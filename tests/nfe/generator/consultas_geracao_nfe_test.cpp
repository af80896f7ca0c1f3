// The generator's joined reads that no generated document reaches yet: the
// vehicle's state, a supplier's received invoice, the invoices of a return
// order, an item's batches by the invoice's orders and the other means of
// payment of an order.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "nfe/generator/consultas_geracao_nfe.h"
#include "nfe/generator/consultas_pagamento_nfe.h"
#include "nfe/generator/consultas_rastreabilidade_nfe.h"
#include "nfe/generator/consultas_referencias_nfe.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_nfe_generator_consultas_geracao_nfe_test {

namespace {

// Adds nothing to its base, but gives these tests a suite name of their own. The database (banco)
// and the connection (cn) that they use are inherited.
class ConsultasGeracaoNFe : public TesteComConexao {};

// Trimmed because a fixed-width column may come back padded with blanks. A value of blanks alone
// therefore compares equal to an empty one.
QString texto(TSQLQuery& Q, const char* Coluna)
{
    return Q.FieldByName(QString::fromLatin1(Coluna)).AsString().trimmed();
}

}  // namespace

// The state is reached in two steps: the plate gives the vehicle's CODCIDADE, and that code gives
// ESTADO in CIDADES.
TEST_F(ConsultasGeracaoNFe, EstadoDaCidadeDoVeiculo)
{
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00007', 'CURITIBA', 'PR')");
    banco.executar("INSERT INTO VEICULOS (PLACA, CODCIDADE, RNTC) VALUES ('ABC1D23', '00007', '12345678')");
    TConsultasGeracaoNFe consultas(cn.get());
    EXPECT_EQ(consultas.UFPlacaVeiculo(QStringLiteral("ABC1D23")), QStringLiteral("PR"));
    // A plate with no vehicle gives an empty text, not an error, so the caller has to expect an
    // empty state.
    EXPECT_EQ(consultas.UFPlacaVeiculo(QStringLiteral("XYZ9999")), QString());
}

TEST_F(ConsultasGeracaoNFe, NotaDeEntradaComOFornecedorENotasDoPedidoDeDevolucao)
{
    banco.executar("INSERT INTO FORNECE (CODFORNEC, ESTADO, CGCCPF, PESSOA_FJ, INSCEST, TIPOFORNECE) "
                   "VALUES ('F00005', 'MG', '11222333000181', 'J', '0620000000', '4')");
    banco.executar("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, CHAVENFE, MODELO, SERIE, DT_EMISSAO, "
                   "NUMERONFORIGINAL) VALUES ('01', '000777', 'F00005', '', '01', '2', '2024-03-04', '777')");
    TConsultasReferenciasNFe referencias(cn.get());
    const auto entrada =
        referencias.NotaEntrada(QStringLiteral("01"), QStringLiteral("000777"), QStringLiteral("F00005"));
    ASSERT_FALSE(entrada->IsEmpty());
    EXPECT_EQ(texto(*entrada, "MODELO"), QStringLiteral("01"));
    EXPECT_EQ(texto(*entrada, "NUMERONFORIGINAL"), QStringLiteral("777"));
    EXPECT_EQ(texto(*entrada, "ESTADO"), QStringLiteral("MG"));
    EXPECT_EQ(texto(*entrada, "TIPOFORNECE"), QStringLiteral("4"));
    // Same company and same number, another supplier: nothing may be found. Numbers of received
    // invoices repeat between suppliers, so the supplier is part of the search.
    EXPECT_TRUE(referencias.NotaEntrada(QStringLiteral("01"), QStringLiteral("000777"), QStringLiteral("F00006"))
                    ->IsEmpty());

    // The order's invoices, the one with an NF-e key first.
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                   "VALUES ('01', '000010', '1', '51', '00000042')");
    // The invoice that must come first is stored last and has the higher number. Neither insertion
    // order nor number order could put it in front by chance.
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                   "VALUES ('01', '000011', '1', '51', '00000042')");
    // Only 000011 gets a row in COMPLNFE. Invoice 000010 has none and must still be returned, with
    // an empty key, so a join that demands that row would lose it.
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) "
                   "VALUES ('01', '000011', '1', '35240512345678000195550010000000111000000117')");
    const auto notas = referencias.NotasDoPedido(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000042"));
    ASSERT_FALSE(notas->IsEmpty());
    EXPECT_EQ(texto(*notas, "NUMNF"), QStringLiteral("000011"));
    EXPECT_EQ(texto(*notas, "CHAVEACESSO"), QStringLiteral("35240512345678000195550010000000111000000117"));
    notas->Next();
    EXPECT_EQ(texto(*notas, "NUMNF"), QStringLiteral("000010"));
    EXPECT_EQ(texto(*notas, "CHAVEACESSO"), QString());
}

// The invoice belongs to company 01 but its order to company 02. NFEPEDI links the two, and the
// batches must be searched under the order's company.
TEST_F(ConsultasGeracaoNFe, LotesDoItemPelosPedidosDaNota)
{
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODREGISTROANVISA) VALUES ('000001', 'REMEDIO', 123)");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV) VALUES ('02', '51', '00000009', 0)");
    banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODEMPRESAPEDIDO) "
                   "VALUES ('01', '000123', '1', '51', '00000009', '02')");
    // Each text fills three columns at once: ID_ITEM, CODLOTE and QUANTIDADE. Batch L1 is spread
    // over two movements, 2 and 3, which must come back as one row of 5; L2 stays at 4.
    for (const char* linha : {"1, 'L1', 2", "2, 'L1', 3", "3, 'L2', 4"})
        banco.executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, ID_ITEM, "
                                      "CODLOTE, QUANTIDADE, QUANTRESERVADA) VALUES ('02', '51', '00000009', '000001', "
                                      "%1, 0)")
                           .arg(QLatin1String(linha)));
    // The object that makes the query is a temporary and is gone after this statement, so the
    // returned query must remain usable without it.
    const auto lotes = TConsultasRastreabilidadeNFe(cn.get())
                           .LotesItemNota(QStringLiteral("000123"), QStringLiteral("1"), QStringLiteral("01"),
                                          QStringLiteral("000001"));
    QStringList lidos;
    for (; !lotes->Eof(); lotes->Next())
        lidos << texto(*lotes, "CODLOTE") + QLatin1Char('=') + texto(*lotes, "QUANTIDADE") + QLatin1Char('@')
                     + texto(*lotes, "CODEMPRESAPEDIDO") + QLatin1Char('/') + texto(*lotes, "CODREGISTROANVISA");
    // Sorting the rows read keeps the comparison independent of the order in which the database
    // returns the batches.
    lidos.sort();
    EXPECT_EQ(lidos, (QStringList{QStringLiteral("L1=5@02/123"), QStringLiteral("L2=4@02/123")}));
}

TEST_F(ConsultasGeracaoNFe, OutrosMeiosDoPedidoSomadosEmUmaLinha)
{
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, FORMAPGTOOUTROS) VALUES ('030', 'OUTROS', 1)");
    // The three amounts of the order, 10, 5 and 20, are expected as a single payment of 35.
    banco.executar("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRFINANC, VLRTICKET, VLRRECEBER, CODPRAZO) "
                   "VALUES ('01', '51', '00000009', 10, 5, 20, '030')");
    TEscopoPagamentoNFe escopo;
    escopo.CodEmpresa = QStringLiteral("01");
    escopo.TipoPedido = QStringLiteral("51");
    escopo.CodPedido = QStringLiteral("00000009");
    // The code given here comes back as TPag, while XPag takes the description of the order's
    // payment term.
    const auto linhas = TConsultasPagamentoNFe(cn.get()).Outros(escopo, QStringLiteral("99"));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].TPag, QStringLiteral("99"));
    EXPECT_EQ(linhas[0].XPag, QStringLiteral("OUTROS"));
    EXPECT_EQ(linhas[0].IndPag, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(linhas[0].VPag, 35);
    EXPECT_DOUBLE_EQ(linhas[0].VTroco, 0);
}

}  // namespace teste_nfe_generator_consultas_geracao_nfe_test
