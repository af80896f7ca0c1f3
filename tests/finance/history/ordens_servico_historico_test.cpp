#include "finance/history/ordens_servico_historico.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_finance_history_ordens_servico_historico_test {

using namespace Qt::Literals::StringLiterals;

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Customer 000001 at branch 01: order 1 open (quote 0), 2 a quote past its
// validity (7), 3 cancelled (11); order 4 is his at branch 02 and order 5
// another customer's. Order 1 is billed by quantity, order 2 by time.
class OrdensServicoHistorico : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        os(1, u"01"_s, u"000001"_s, 0, 0);
        os(2, u"01"_s, u"000001"_s, 7, 1);
        os(3, u"01"_s, u"000001"_s, 11, 0);
        os(4, u"02"_s, u"000001"_s, 0, 0);
        os(5, u"01"_s, u"000002"_s, 0, 0);
        banco.executar(u"UPDATE OS_OSCABECALHO SET VALORSERVICOPROPRIO = 1000, VALORSERVICOTERCEIRO = 50, "
                       u"VALORPECAS = 30, VALORDESLOCAMENTO = 10, VALORDESCONTO = 5 WHERE IDOS_OSCABECALHO = 1"_s);
        banco.executar(
            u"INSERT INTO OS_OSENCERRAMENTO (IDOS_OSCABECALHO, CODPEDIDO, CODORC) VALUES (1, '', 'ORC00001')"_s);
        banco.executar(u"INSERT INTO OS_OSENCERRAMENTO (IDOS_OSCABECALHO, CODPEDIDO, CODORC) VALUES (2, 'PED00002', "
                       u"'ORC00002')"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, REFFABRICANTE) VALUES ('000010', "
                       u"'TROCA DE OLEO', 'REF-10', 'FAB-10')"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, REFFABRICANTE) VALUES ('000020', "
                       u"'FILTRO', 'REF-20', 'FAB-20')"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, REFFABRICANTE) VALUES ('000030', "
                       u"'VELA', 'REF-30', 'FAB-30')"_s);
    }

    void os(int id, const QString& empresa, const QString& cliente, int status, int faturarPor)
    {
        banco.executar(u"INSERT INTO OS_OSCABECALHO (IDOS_OSCABECALHO, CODEMPRESA, CODCLIENTE, STATUSOS, "
                       u"FATURARSERVICOSPOR, DATAABERTURAOS) VALUES (%1, '%2', '%3', %4, %5, '2026-03-0%1')"_s
                           .arg(id)
                           .arg(empresa, cliente)
                           .arg(status)
                           .arg(faturarPor));
    }

    QList<int> ordens()
    {
        QList<int> r;
        TClientDataSet& c = dados.OsCabecalho();
        for (c.First(); !c.Eof(); c.Next())
            r << c.FieldByName(u"IDOs_OSCabecalho"_s).AsInteger();
        return r;
    }

    // The shown texts of the data set's rows, its fields in order.
    static QList<QStringList> linhas(TClientDataSet& d)
    {
        QList<QStringList> r;
        for (int l = 0; l < d.RecordCount(); ++l) {
            QStringList linha;
            for (int c = 0; c < d.FieldCount(); ++c)
                linha << d.TextoNaLinha(l, c);
            r << linha;
        }
        return r;
    }

    TOrdensServicoHistorico dados;
};

// Cancelled orders and expired quotes stay out unless their box is checked;
// only the customer's orders of the branch asked for are listed.
TEST_F(OrdensServicoHistorico, FiltroDeStatusPelasCaixas)
{
    struct Caso {
        bool cancelados;
        bool vencidos;
        QList<int> esperadas;
    };
    for (const Caso& caso : {Caso{false, false, {1}}, Caso{true, false, {1, 3}}, Caso{false, true, {1, 2}},
                             Caso{true, true, {1, 2, 3}}}) {
        dados.PCarregaOrdensServico(cn.get(), u"01"_s, u"000001"_s, caso.cancelados, caso.vencidos);
        EXPECT_EQ(ordens(), caso.esperadas) << caso.cancelados << caso.vencidos;
    }
}

// The row of an order: its status text, the totals in "#,##0.00" and the
// closing's order number, else its quote number.
TEST_F(OrdensServicoHistorico, TotaisStatusENumeroDoPedido)
{
    dados.PCarregaOrdensServico(cn.get(), u"01"_s, u"000001"_s, true, true);
    const QList<QStringList> l = linhas(dados.OsCabecalho());
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], (QStringList{u"01"_s, u"1"_s, u"01/03/2026"_s, u"Em Orçamento"_s, u"30,00"_s, u"1.050,00"_s,
                                 u"10,00"_s, u"5,00"_s, u"1.085,00"_s, u"ORC00001"_s}));
    EXPECT_EQ(l[1][3], u"Orçamento com validade vencida"_s);
    EXPECT_EQ(l[1][9], u"PED00002"_s);
    EXPECT_EQ(l[2][3], u"O.S. Cancelada"_s);
}

TEST_F(OrdensServicoHistorico, TextosDeStatus)
{
    EXPECT_EQ(regrasOSHistorico::TextoStatusOS(1), u"Aguardando aprovação orçamento"_s);
    EXPECT_EQ(regrasOSHistorico::TextoStatusOS(5), u"Paralizada"_s);
    EXPECT_EQ(regrasOSHistorico::TextoStatusOS(10), u"O.S. Fechada (Aguardando faturamento)"_s);
    EXPECT_EQ(regrasOSHistorico::TextoStatusOS(12), QString());
}

// By quantity: quantity x price; by time: the hourly price / 60 x the
// minutes x the quantity; the net total less the discount. A service with
// no description of its own shows its product's.
TEST_F(OrdensServicoHistorico, ServicosPorQuantidadeEPorTempo)
{
    banco.executar(u"INSERT INTO OS_OSSERVICO (IDOS_OSSERVICO, IDOS_OSCABECALHO, CODPROD, DESCRICAO, QUANTIDADE, "
                   u"TEMPOPADRAO, PRECOALTERADO, VALORDESCONTO) VALUES (11, 1, '000010', 'ALINHAMENTO', 2, 30, 15, "
                   u"NULL)"_s);
    banco.executar(u"INSERT INTO OS_OSSERVICO (IDOS_OSSERVICO, IDOS_OSCABECALHO, CODPROD, DESCRICAO, QUANTIDADE, "
                   u"TEMPOPADRAO, PRECOALTERADO, VALORDESCONTO) VALUES (21, 2, '000010', NULL, 2, 30.5, 120, 10)"_s);
    dados.PCarregaServicosOS(cn.get(), 1);
    EXPECT_THAT(linhas(dados.OsServicos()),
                ElementsAre(QStringList{u"000010"_s, u"ALINHAMENTO"_s, u"2,00"_s, u"30"_s, u"15,00"_s, u"30,00"_s,
                                        u"0,00"_s, u"30,00"_s}));
    dados.PCarregaServicosOS(cn.get(), 2);
    EXPECT_THAT(linhas(dados.OsServicos()),
                ElementsAre(QStringList{u"000010"_s, u"TROCA DE OLEO"_s, u"2,00"_s, u"30,5"_s, u"120,00"_s,
                                        u"122,00"_s, u"10,00"_s, u"112,00"_s}));
}

// Part lines still with the customer (requested less returned), of part
// requisitions open or done; a cancelled requisition (3) only with the
// cancelled orders shown; the code the branch prints parts with.
TEST_F(OrdensServicoHistorico, PecasRequisitadasMenosDevolvidas)
{
    banco.executar(u"INSERT INTO OS_PROPRIEDADE (CODEMPRESA, IMPRIMIRPECASOSCOM) VALUES ('01', 1)"_s);
    banco.executar(u"INSERT INTO OS_REQUISICAO (IDOS_REQUISICAO, IDOS_OSCABECALHO, CODEMPRESA, TIPOREQUISICAO, "
                   u"STATUSREQUISICAO) VALUES (100, 1, '01', 0, 2)"_s);
    banco.executar(u"INSERT INTO OS_REQUISICAO (IDOS_REQUISICAO, IDOS_OSCABECALHO, CODEMPRESA, TIPOREQUISICAO, "
                   u"STATUSREQUISICAO) VALUES (101, 1, '01', 0, 3)"_s);
    banco.executar(u"INSERT INTO OS_REQUISICAO (IDOS_REQUISICAO, IDOS_OSCABECALHO, CODEMPRESA, TIPOREQUISICAO, "
                   u"STATUSREQUISICAO) VALUES (102, 1, '01', 1, 0)"_s);
    const QString peca = u"INSERT INTO OS_REQUISICAOPECA (IDOS_REQUISICAOPECA, IDOS_REQUISICAO, CODPROD, DESCRICAO, "
                         u"QTDEREQUISITADA, QTDEDEVOLVIDA, PRECOALTERADO, VALORDESCONTO) VALUES (%1)"_s;
    banco.executar(peca.arg(u"1, 100, '000030', 'VELA', 3, 1, 10, 1"_s));
    banco.executar(peca.arg(u"2, 100, '000020', 'FILTRO', 2, 2, 25, 0"_s));  // all returned
    banco.executar(peca.arg(u"3, 101, '000020', 'FILTRO', 1, NULL, 25, 0"_s));
    banco.executar(peca.arg(u"4, 102, '000020', 'FILTRO', 1, 0, 25, 0"_s));  // not a part requisition

    dados.PCarregaPecasOS(cn.get(), 1, false);
    EXPECT_THAT(linhas(dados.OsPecas()), ElementsAre(QStringList{u"REF-30"_s, u"VELA"_s, u"2,00"_s, u"10,00"_s,
                                                                 u"20,00"_s, u"1,00"_s, u"19,00"_s, u"100"_s}));
    dados.PCarregaPecasOS(cn.get(), 1, true);
    ASSERT_EQ(dados.OsPecas().RecordCount(), 2);
    EXPECT_EQ(dados.OsPecas().TextoNaLinha(0, 0), u"REF-20"_s);
    EXPECT_EQ(dados.OsPecas().TextoNaLinha(0, 2), u"1,00"_s);

    struct Caso {
        int escolha;
        QString codigo;
    };
    for (const Caso& caso : {Caso{0, u"000030"_s}, Caso{2, u"FAB-30"_s}}) {
        banco.executar(u"UPDATE OS_PROPRIEDADE SET IMPRIMIRPECASOSCOM = %1"_s.arg(caso.escolha));
        dados.PCarregaPecasOS(cn.get(), 1, false);
        EXPECT_EQ(dados.OsPecas().TextoNaLinha(0, 0), caso.codigo);
    }
}

// Loading the orders loads the services and parts of the first; an empty
// list leaves them empty.
TEST_F(OrdensServicoHistorico, ItensDaPrimeiraOrdem)
{
    banco.executar(u"INSERT INTO OS_OSSERVICO (IDOS_OSSERVICO, IDOS_OSCABECALHO, CODPROD, DESCRICAO, QUANTIDADE, "
                   u"PRECOALTERADO) VALUES (11, 1, '000010', 'ALINHAMENTO', 1, 15)"_s);
    dados.PCarregaOrdensServico(cn.get(), u"01"_s, u"000001"_s, false, false);
    EXPECT_EQ(dados.OsServicos().RecordCount(), 1);
    dados.PCarregaOrdensServico(cn.get(), u"01"_s, u"999999"_s, false, false);
    EXPECT_EQ(dados.OsAtual(), 0);
    EXPECT_TRUE(dados.OsServicos().IsEmpty());
}

}  // namespace

}  // namespace teste_finance_history_ordens_servico_historico_test
