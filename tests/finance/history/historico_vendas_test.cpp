// The reads and computations of the customer history's sales, quotes and
// exchanges pages on a real database: which lines count as sales (returns
// negative), the branch rule, the quotes with and without pre-sales, the
// exchanges of both kinds; totals, display patterns and cell colours.
#include "core/conexao/conexao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/texto/cor_vcl.h"
#include "core/texto/rotinas_numero.h"
#include "finance/history/consultas_historico_orcamentos.h"
#include "finance/history/consultas_historico_trocas.h"
#include "finance/history/consultas_historico_vendas.h"
#include "finance/history/cores_historico.h"
#include "finance/history/vendas_historico.h"
#include "finance/history/dados_historico_vendas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_finance_history_historico_vendas_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Fixture on a real database: banco receives the rows, while the reads under test go through
// conexao, a second connection of their own. HistoricoOrcamentos derives from it to add the quotes
// on top of the same data.
class HistoricoVendas : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The rows are written before the reading connection is opened.
        dadosHistoricoVendas::preparar(banco);
        conexao = banco.novaConexao();
    }
    // (order, description, quantity, total) of each line, in the page's order.
    QStringList linhas(TClientDataSet& ds)
    {
        // AsFloat goes through QString::arg, which drops needless decimals: 20.0 becomes "20" and
        // 1.5 stays "1.5", so the expected texts carry no padding. The walk leaves the dataset at
        // its end, so a caller has to move the cursor before reading fields.
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << u"%1 %2 %3 %4"_s.arg(ds.FieldByName(u"CODPEDIDO"_s).AsString(),
                                      ds.FieldByName(u"DESCRICAO"_s).AsString().trimmed())
                     .arg(ds.FieldByName(u"QUANTIDADE"_s).AsFloat())
                     .arg(ds.FieldByName(u"TOTALVENDA"_s).AsFloat());
        return r;
    }
    std::unique_ptr<TSQLConnection> conexao;
};

TEST_F(HistoricoVendas, ListaVendasDevolucoesNegativasENotasDeDevolucao)
{
    TClientDataSet venda;
    // The arguments are the customer, the ready-delivery operation and the branch; the empty
    // branch here lets the lines of all branches through.
    TConsultasHistoricoVendas(conexao.get()).AbreVendas(venda, u"000001"_s, u"504"_s, QString());
    // Neither the operation outside the sales, nor the cancelled order, nor
    // the cancelled line; the typed product with its own description.
    EXPECT_THAT(linhas(venda), UnorderedElementsAre(u"00000001 PARAFUSO 2 20"_s, u"00000001 CHAPA ESPECIAL 1 30"_s,
                                                    u"00000002 PORCA -1 -5"_s, u"00000005 PORCA 1.5 7"_s,
                                                    u" PARAFUSO -1 -10"_s));
    // By date: the return invoice, entered last, comes last.
    QDateTime anterior;
    // A default QDateTime is invalid and sorts before valid ones, so the first row passes. Equal
    // dates pass too, which is why the list above is compared without regard to order.
    for (venda.First(); !venda.Eof(); venda.Next()) {
        EXPECT_LE(anterior, venda.FieldByName(u"DATAPEDIDO"_s).Value().toDateTime());
        anterior = venda.FieldByName(u"DATAPEDIDO"_s).Value().toDateTime();
    }
    venda.Last();
    EXPECT_EQ(venda.FieldByName(u"OBSERVACAO1"_s).AsString(), u"Entrada De Devolução - 00000010"_s);
    EXPECT_EQ(venda.FieldByName(u"CODPEDIDODEVOLUCAO"_s).AsString(), u"000123"_s);
    EXPECT_EQ(venda.FieldByName(u"FATURADO"_s).AsString(), u"S"_s);
    // Two lines are called PARAFUSO, the sale and the return invoice. The sale comes first by
    // date, so Locate stops on it. ASSERT ends the test on a miss, since the two checks below
    // would otherwise read some other row.
    ASSERT_TRUE(venda.Locate(u"DESCRICAO"_s, {u"PARAFUSO"_s}));
    EXPECT_EQ(venda.FieldByName(u"PRAZO"_s).AsString(), u"001 - A PRAZO 30"_s);
    EXPECT_EQ(venda.FieldByName(u"OBSERVACAO1"_s).AsString(), u"PEDIDO 00000001"_s);

    const TTotaisVendas totais = TotaisVendas(venda);
    // 20 + 30 - 5 + 7 - 10 = 42: returns reduce the total through their negative sign.
    EXPECT_DOUBLE_EQ(totais.Total, 42);
    // 20 + 30 - 10 = 40: the return invoice is marked as invoiced and is deducted here, while the
    // -5 and the 7 stay out.
    EXPECT_DOUBLE_EQ(totais.Faturado, 40);

    // The logged branch alone; without the ready-delivery operation its
    // order is left out too.
    TConsultasHistoricoVendas(conexao.get()).AbreVendas(venda, u"000001"_s, u"504"_s, u"02"_s);
    // The same dataset is filled again, so this also checks that no line of the previous read
    // survives.
    EXPECT_THAT(linhas(venda), ElementsAre(u"00000005 PORCA 1.5 7"_s));
    TConsultasHistoricoVendas(conexao.get()).AbreVendas(venda, u"000001"_s, QString(), QString());
    // One line fewer than the five of the first read.
    EXPECT_EQ(venda.RecordCount(), 4);
}

TEST_F(HistoricoVendas, FormatosSeguemAsCasasDoFaturamento)
{
    // preco and qtde are numbers of decimal places. quantidade, total and totais are the texts
    // expected from the quantity, value and totals patterns in turn.
    struct Caso {
        int preco, qtde;
        const char* quantidade;
        const char* total;
        const char* totais;
    };
    // With 3 decimals for prices, 1234.5 shows as 1.234,500 in a line but as 1234,500 in the
    // totals, whose pattern has no thousands separator.
    const Caso casos[] = {
        {2, 0, "2", "1.234,50", "1234,50"},
        {3, 2, "2,00", "1.234,500", "1234,500"},
    };
    TClientDataSet venda;
    TConsultasHistoricoVendas(conexao.get()).AbreVendas(venda, u"000001"_s, u"504"_s, QString());
    // The cursor must rest on the sale of quantity 2, because DisplayText formats the current row:
    // "2" without decimals, "2,00" with two.
    ASSERT_TRUE(venda.Locate(u"DESCRICAO"_s, {u"PARAFUSO"_s}));
    for (const Caso& c : casos) {
        const TFormatosVendas f = FormatosVendas(c.preco, c.qtde);
        // Applied again to the open dataset in each turn, so a later pattern has to replace the
        // earlier one.
        AplicaFormatosVendas(venda, f);
        EXPECT_EQ(venda.FieldByName(u"QUANTIDADE"_s).DisplayText(), QLatin1String(c.quantidade));
        EXPECT_EQ(formatarMascara(f.Valor, 1234.5), QLatin1String(c.total));
        EXPECT_EQ(formatarMascara(f.Totais, 1234.5), QLatin1String(c.totais));
        // The percentage keeps two decimals whatever the two settings are.
        EXPECT_EQ(f.Percentual, u"#,##0.00"_s);
    }
}

TEST_F(HistoricoVendas, CoresDosPedidosSoQuandoAsDuasEstaoGuardadas)
{
    ConexaoDosParametros parametros;
    // The two texts are SQL literals with their own quotes, so that NULL can be passed bare.
    struct Caso {
        const char* faturado;
        const char* naoFaturado;
        quint32 corFaturado, corNaoFaturado;
    };
    // Colours are in the VCL's blue-green-red order, so red is 0x0000FF and blue 0xFF0000. In the
    // second case the stored red is ignored because its partner is NULL, and both fall back to the
    // window text colour.
    const Caso casos[] = {
        {"'clRed'", "'clBlue'", 0x0000FF, 0xFF0000},
        {"'clRed'", "NULL", corVcl::clWindowText, corVcl::clWindowText},
        {"NULL", "NULL", corVcl::clWindowText, corVcl::clWindowText},
    };
    for (const Caso& c : casos) {
        // The parameters are stored anew in each turn and then read through the other connection.
        dadosHistoricoVendas::paracad(banco, "S", c.faturado, c.naoFaturado);
        const TCoresVendas cores = PCarregaCoresPedidos(conexao.get());
        EXPECT_EQ(cores.FCorFaturado, c.corFaturado) << c.faturado << c.naoFaturado;
        EXPECT_EQ(cores.FCorNaoFaturado, c.corNaoFaturado) << c.faturado << c.naoFaturado;
    }
    EXPECT_TRUE(PodeConfigurarCoresPedidos(u"MESTRE"_s));
    EXPECT_TRUE(PodeConfigurarCoresPedidos(u"ADMIN"_s));
    EXPECT_FALSE(PodeConfigurarCoresPedidos(u"JOAO"_s));
}

// Plain functions without a database, hence no fixture.
TEST(CoresHistorico, CelulasDasVendasEDosOrcamentos)
{
    const TCoresVendas cores{0x0000FF, 0x00FF00};
    // The high byte FF marks a VCL system colour, as opposed to a literal blue-green-red value.
    const quint32 info = 0xFF000018, destaque = 0xFF00000D;
    struct Caso {
        const char* dev;
        const char* fat;
        bool selecionada;
        // An empty optional expects that no colour is chosen, which differs from 0x000000, a
        // chosen black.
        std::optional<quint32> fundo, fonte;
    };
    // Selection wins over the rest. Otherwise a return sets the background and the invoiced state
    // sets the font: a return without that state gets black, an ordinary line without it gets no
    // colour at all.
    const Caso casos[] = {
        {"S", "", false, info, 0x000000},         // a return on the info background
        {"S", "S", false, info, 0x0000FF},        // ... keeping the invoiced font
        {"N", "S", false, std::nullopt, 0x0000FF},
        {"N", "N", false, std::nullopt, 0x00FF00},
        {"N", "", false, std::nullopt, std::nullopt},
        {"S", "N", true, destaque, 0xFFFFFF},
        {"N", "S", true, destaque, 0xFFFFFF},
    };
    for (const Caso& c : casos) {
        const TCorCelula cor = CorCelulaVenda(QLatin1String(c.dev), QLatin1String(c.fat), c.selecionada, cores);
        EXPECT_EQ(cor.Fundo, c.fundo) << c.dev << c.fat << c.selecionada;
        EXPECT_EQ(cor.Fonte, c.fonte) << c.dev << c.fat << c.selecionada;
    }
    // A background is chosen only when the first argument is true and the second is 0; the third
    // then switches it to 0xFF0000.
    EXPECT_EQ(CorFundoOrcamento(true, 0, false), 11524572u);
    EXPECT_EQ(CorFundoOrcamento(true, 0, true), 0xFF0000u);
    EXPECT_EQ(CorFundoOrcamento(true, 1, false), std::nullopt);
    EXPECT_EQ(CorFundoOrcamento(false, 0, false), std::nullopt);
}

class HistoricoOrcamentos : public HistoricoVendas {
protected:
    void SetUp() override
    {
        // The base goes first, because it prepares the rows and opens the connection used by the
        // reads below.
        HistoricoVendas::SetUp();
        dadosHistoricoVendas::orcamentos(banco);
    }
    // Runs a condition made by one of the static builders, so the SQL text and its parameters are
    // tested by execution. The last figure of each text tells a pre-sale (1) from a quote (0).
    QStringList orcamentos(const TCondicaoSQL& Consulta)
    {
        TClientDataSet ds;
        TConsultasHistoricoOrcamentos(conexao.get()).Abre(Consulta, ds);
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << u"%1 %2 %3"_s.arg(ds.FieldByName(u"CODORC"_s).AsString(), ds.FieldByName(u"DESCRICAO"_s).AsString(),
                                   ds.FieldByName(u"ORCPREVENDA"_s).AsString());
        return r;
    }
    // Same path as orcamentos, but giving the product and value of each item.
    QStringList itens(const TCondicaoSQL& Consulta)
    {
        TClientDataSet ds;
        TConsultasHistoricoOrcamentos(conexao.get()).Abre(Consulta, ds);
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << u"%1 %2"_s.arg(ds.FieldByName(u"CODPROD"_s).AsString()).arg(ds.FieldByName(u"VALOR"_s).AsFloat());
        return r;
    }
};

TEST_F(HistoricoOrcamentos, OrcamentosComESemPreVenda)
{
    using C = TConsultasHistoricoOrcamentos;
    EXPECT_THAT(orcamentos(C::ConsultaOrcamentos(u"000001"_s, u"01"_s, false, false)),
                ElementsAre(u"00000101 A PRAZO 30 0"_s, u"00000100 A PRAZO 30 0"_s));
    // The third argument keeps only the sold quotes, which drops the open 00000100; the branch is
    // left empty.
    EXPECT_THAT(orcamentos(C::ConsultaOrcamentos(u"000001"_s, QString(), true, false)),
                ElementsAre(u"00000101 A PRAZO 30 0"_s));
    // The pre-sale paid in cash, newest first.
    EXPECT_THAT(orcamentos(C::ConsultaOrcamentos(u"000001"_s, u"01"_s, false, true)),
                ElementsAre(u"00000200 A VISTA 1"_s, u"00000101 A PRAZO 30 0"_s, u"00000100 A PRAZO 30 0"_s));
    // The branch filter holds for the pre-sales as well as the quotes.
    EXPECT_THAT(orcamentos(C::ConsultaOrcamentos(u"000001"_s, u"02"_s, false, true)), ::testing::IsEmpty());
}

TEST_F(HistoricoOrcamentos, ItensDoOrcamentoEDaPreVenda)
{
    using C = TConsultasHistoricoOrcamentos;
    EXPECT_THAT(itens(C::ConsultaItens(u"000001"_s, u"01"_s, u"00000100"_s, false)),
                ElementsAre(u"P00001 27"_s, u"P00002 10"_s));
    // The quote exists but belongs to another customer, so the order code alone is not enough to
    // reach its items.
    EXPECT_THAT(itens(C::ConsultaItens(u"000002"_s, u"01"_s, u"00000100"_s, false)), ::testing::IsEmpty());
    // The last argument makes the code that of a pre-sale instead of a quote.
    EXPECT_THAT(itens(C::ConsultaItens(u"000001"_s, u"01"_s, u"00000200"_s, true)), ElementsAre(u"P00002 80"_s));
    // Here the fourth argument tells the pre-sale and the fifth that only sold quotes are listed.
    EXPECT_THAT(itens(C::ConsultaItensEscolhido(u"000001"_s, u"01"_s, u"00000200"_s, true, false)),
                ElementsAre(u"P00002 80"_s));
    // Listing only sold quotes: the open one has no items to show.
    EXPECT_THAT(itens(C::ConsultaItensEscolhido(u"000001"_s, u"01"_s, u"00000100"_s, false, true)),
                ::testing::IsEmpty());
    EXPECT_THAT(itens(C::ConsultaItensEscolhido(u"000001"_s, u"01"_s, u"00000100"_s, false, false)),
                ElementsAre(u"P00001 27"_s, u"P00002 10"_s));
}

TEST_F(HistoricoVendas, TrocasDosDoisTiposDaFilialMaisNovasPrimeiro)
{
    dadosHistoricoVendas::trocas(banco);
    // This read uses the shared TConexao connection, not the fixture's own.
    const QList<TTrocaHistorico> trocas =
        TConsultasHistoricoTrocas(TConexao::getInstancia()->GetConexao()).Trocas(u"000001"_s, u"01"_s);
    // ASSERT, because indexing a shorter list below would go out of bounds.
    ASSERT_EQ(trocas.size(), 2);
    EXPECT_EQ(trocas[0].CodPedidoTroca, u"00000009"_s);
    EXPECT_EQ(trocas[0].CodPedidoOriginal, u"00000001"_s);
    EXPECT_DOUBLE_EQ(trocas[0].TotalPedido, 20);
    EXPECT_DOUBLE_EQ(trocas[0].ValorTroca, 10);
    EXPECT_EQ(trocas[0].DataPedido, QDate(2026, 4, 5));
    // The two kinds fill different fields: the first row is checked by original order and order
    // total, this one by sale order and sale value.
    EXPECT_EQ(trocas[1].CodPedidoTroca, u"00000007"_s);
    EXPECT_EQ(trocas[1].CodPedidoVenda, u"00000001"_s);
    EXPECT_DOUBLE_EQ(trocas[1].ValorVenda, 20);
    EXPECT_DOUBLE_EQ(trocas[1].ValorTroca, 15);
}

}  // namespace teste_finance_history_historico_vendas_test
