// The stock movement service and the movement reader on a real database: the
// service only calls the stock procedures, so these cases pin what the
// procedures do to MVGERAL through it.
#include "core/conexao/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "model/estoque/movimento/mvgeral_dao.h"
#include "model/estoque/movimento/procedures_bd.h"
#include "model/estoque/movimento/ultimo_movimento_mvgeral.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace teste_model_estoque_movimento_procedures_bd_test {

namespace {

// Every call that sets no day of its own shares this timestamp, so two calls that a case expects
// to meet in one row never differ in their date.
const QDateTime kDia(QDate(2026, 3, 10), QTime(15, 45));

// One call of the service: PGRAVA_MVGERAL, or PGRAVA_MVGERAL_COM_ID when an
// item is given. Branch "01", grade "0000", customer "0001".
struct Chamada {
    // The cases name these fields with designated initializers, which must follow the declaration
    // order, so moving a field breaks the cases that name it together with its neighbours.
    const char* operacao = "I";
    const char* tipo = "51";
    const char* documento = "D1";
    double quantidade = 0;
    double custo = 0;
    double venda = 0;
    double entrada = 0;
    const char* prod = "000001";
    const char* unidade = "";
    const char* converter = "N";
    const char* outroProduto = "N";
    // A negative item picks the procedure without an item id; zero or more is passed on as the id.
    // Rows written without an item read back as "#0".
    int item = -1;
    QDateTime dia = kDia;
};

// ASSERT_TRUE only leaves the function it stands in, so a refused call is recorded as a failure
// but the calling test goes on to its next line.
void chamar(const Chamada& c)
{
    TProceduresBD* p = TProceduresBD::getInstancia();
    if (c.item < 0)
        ASSERT_TRUE(p->GravaMvGeral("01", c.prod, "0000", "C", "0001", c.tipo, c.documento, c.dia, c.quantidade,
                                    c.custo, c.venda, c.entrada, "", c.unidade, c.converter, c.outroProduto,
                                    c.operacao));
    else
        ASSERT_TRUE(p->GravaMvGeralComId("01", c.prod, "0000", "C", "0001", c.tipo, c.documento, c.dia, c.item,
                                         c.quantidade, c.custo, c.venda, c.entrada, "", c.unidade, c.converter,
                                         c.outroProduto, c.operacao));
}

class ServicoEstoque : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Its own unit is UN, so a quantity given with no unit, or without conversion, is stored
        // as it comes.
        banco.executar("INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA) VALUES ('000001', 'UN')");
        // With factor 12 and 'M', two boxes at 24 become 2 x 12 = 24 units at 24 / 12 = 2.
        banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, FATORCONVERSAO, MULTDIVIDE) "
                       "VALUES ('000001', 'CX', 12, 'M')");
        // A derived product whose stock is two units of 000001 each.
        banco.executar("INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA, CODPRODBAIXA, FATORCONVBAIXA, MULTDIVBAIXA) "
                       "VALUES ('000002', 'UN', '000001', 2, 'M')");
        // Same base product, but a factor of zero: the movement has to stay on 000003 with its
        // quantity and price untouched.
        banco.executar("INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA, CODPRODBAIXA, FATORCONVBAIXA, MULTDIVBAIXA) "
                       "VALUES ('000003', 'UN', '000001', 0, 'M')");
        // Bought by the bundle of 12: the bundle is the product's own unit.
        banco.executar("INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA) VALUES ('000004', 'FD')");
        // 000004 gets no PRODUNID row here, so its factor of 12 can only come from this table of
        // units.
        banco.executar("INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO, MULTDIVIDE) VALUES ('FD', 12, 'M')");
        // Sale orders whose operation records the cost of a return, or not.
        banco.executar("INSERT INTO CDOPERC (CODOPER, GRAVACUSTO, DEVVENDA) VALUES ('001', 'S', 'N')");
        // The two operations differ in GRAVACUSTO alone, so a difference in the cost kept for P06S
        // and P06N comes from that flag.
        banco.executar("INSERT INTO CDOPERC (CODOPER, GRAVACUSTO, DEVVENDA) VALUES ('002', 'N', 'N')");
        // The orders are of type 51 while the movements that use them are of type 06: the document
        // number is what leads from the return to the order and its operation.
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODOPER) VALUES ('01', '51', 'P06S', '001')");
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODOPER) VALUES ('01', '51', 'P06N', '002')");
        // The reprocessing keeps the cost each return carries.
        banco.executar("UPDATE PARACAD SET DEVOLUCAOMANTERPRECOCUSTOMEDIO = 'N'");
    }

    // Every movement read back, one line each: product, document#item,
    // quantity, cost, sale and entry price.
    std::string movimentos()
    {
        // This reads on the shared connection, so movements of a transaction still open there show
        // up too; the rollback test depends on that.
        TMvgeralDao dao(TConexao::getInstancia()->GetConexao());
        // The fixed order makes the joined text comparable: P06N comes before P06S, and item 0
        // before item 1 of the same document.
        const auto lista = dao.RetornarLista(TCondicaoSQL(QStringLiteral("ORDER BY CODPROD, DOCUMENTO, ID_ITEM")));
        QStringList linhas;
        // The reader hands back a null list when no row matches, so the pointer is tested before
        // Count() and an empty table gives an empty string.
        for (int i = 0; lista && i < lista->Count(); ++i) {
            const TMvgeral* m = lista->Get(i);
            // Whole numbers print without decimals, so a quantity of 24 reads "q24" and a price of
            // 2 reads "2".
            linhas << QStringLiteral("%1 %2#%3 q%4 c%5 v%6 e%7")
                          .arg(m->GetCodprod(), m->GetDocumento())
                          .arg(m->GetId_Item())
                          .arg(m->GetQuantidade())
                          .arg(m->GetPrecocusto())
                          .arg(m->GetPrecovenda())
                          .arg(m->GetPrecoentrada());
        }
        return linhas.join(QStringLiteral("; ")).toStdString();
    }
    // Counts just the rows logged under the user 'ERRO'; other rows in MOVLOG do not disturb the
    // cases.
    int registrosDeErro() { return banco.valor("SELECT COUNT(*) FROM MOVLOG WHERE USUARIO = 'ERRO'").toInt(); }
};

}  // namespace

// Each case runs its calls in order against an empty MVGERAL and compares the rows left at the
// end, not the steps between.
TEST_F(ServicoEstoque, OperacoesConversoesEProdutoBase)
{
    // A case that leaves out the last field expects no error row, so an unexpected entry in the
    // log fails it even when the movements are right.
    struct Caso {
        const char* nome;
        std::vector<Chamada> chamadas;
        std::string esperado;
        int errosRegistrados = 0;
    };
    // Conversions keep the value of the line: 2 boxes at 24 and 24 units at 2 are both 48, and 3
    // of 000002 at 10 equal 6 of 000001 at 5. In the type 06 case quantities add up to 2 in each
    // row, while the second cost, 8, replaces the 5 only in the P06S row without an item. In the
    // type 17 case the E for item 9, which has no row, passes without an error.
    const std::vector<Caso> casos = {
        {"I e I somam numa linha", {{.quantidade = 3, .venda = 10}, {.quantidade = 4, .venda = 10}},
         "000001 D1#0 q7 c0 v10 e0"},
        {"A substitui a quantidade", {{.quantidade = 3, .venda = 10}, {.operacao = "A", .quantidade = 2, .venda = 11}},
         "000001 D1#0 q2 c0 v11 e0"},
        {"A sem linha insere e registra o erro", {{.operacao = "A", .quantidade = 6, .venda = 10}},
         "000001 D1#0 q6 c0 v10 e0", 1},
        {"E de quantidade menor subtrai", {{.quantidade = 3}, {.operacao = "E", .quantidade = 1}},
         "000001 D1#0 q2 c0 v0 e0"},
        {"E da mesma quantidade apaga", {{.quantidade = 3}, {.operacao = "E", .quantidade = 3}}, ""},
        {"outra letra nao muda nada", {{.quantidade = 3}, {.operacao = "X", .quantidade = 50}},
         "000001 D1#0 q3 c0 v0 e0"},
        {"caixa de 12 vira 12 unidades a um doze avos do preco; sem conversao fica como veio",
         {{.quantidade = 2, .venda = 24, .unidade = "CX", .converter = "S"},
          {.documento = "D2", .quantidade = 2, .venda = 24, .unidade = "CX", .converter = "N"}},
         "000001 D1#0 q24 c0 v2 e0; 000001 D2#0 q2 c0 v24 e0"},
        {"produto derivado baixa o produto base; sem fator fica no proprio",
         {{.quantidade = 3, .venda = 10, .prod = "000002", .outroProduto = "S"},
          {.documento = "D2", .quantidade = 3, .venda = 10, .prod = "000003", .outroProduto = "S"}},
         "000001 D1#0 q6 c0 v5 e0; 000003 D2#0 q3 c0 v10 e0"},
        {"entrada na unidade do proprio produto converte; saida nela nao",
         {{.tipo = "01", .quantidade = 2, .entrada = 24, .prod = "000004", .converter = "S"},
          {.documento = "D2", .quantidade = 2, .venda = 24, .prod = "000004", .converter = "S"}},
         "000004 D1#0 q24 c0 v0 e2; 000004 D2#0 q2 c0 v24 e0"},
        {"06 so grava o custo com GRAVACUSTO S, e nunca pelo item",
         {{.tipo = "06", .documento = "P06S", .quantidade = 1, .custo = 5},
          {.tipo = "06", .documento = "P06S", .quantidade = 1, .custo = 8},
          {.tipo = "06", .documento = "P06N", .quantidade = 1, .custo = 5},
          {.tipo = "06", .documento = "P06N", .quantidade = 1, .custo = 8},
          {.tipo = "06", .documento = "P06S", .quantidade = 1, .custo = 5, .item = 1},
          {.tipo = "06", .documento = "P06S", .quantidade = 1, .custo = 8, .item = 1}},
         "000001 P06N#0 q2 c5 v0 e0; 000001 P06S#0 q2 c8 v0 e0; 000001 P06S#1 q2 c5 v0 e0"},
        {"17 com E apaga so a linha do item, qualquer que seja a quantidade",
         {{.tipo = "17", .quantidade = 3, .item = 1},
          {.tipo = "17", .quantidade = 4, .item = 2},
          {.operacao = "E", .tipo = "17", .quantidade = 99, .item = 1},
          {.operacao = "E", .tipo = "17", .quantidade = 1, .item = 9}},
         "000001 D1#2 q4 c0 v0 e0"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        for (const Chamada& c : caso.chamadas)
            chamar(c);
        // EXPECT rather than ASSERT, so that after a mismatch the cleanup below still runs and the
        // next case starts from empty tables.
        EXPECT_EQ(movimentos(), caso.esperado);
        EXPECT_EQ(registrosDeErro(), caso.errosRegistrados);
        // The cases reuse product 000001 and document D1; a row left behind would be added to or
        // replaced by the next case's calls.
        banco.executar("DELETE FROM MVGERAL");
        banco.executar("DELETE FROM MOVLOG");
    }
}

TEST_F(ServicoEstoque, FalhasVemComOTextoDoServicoEOsCodigosDoBanco)
{
    TProceduresBD* p = TProceduresBD::get();
    // A plain try is used here because the exception's type is pinned as well as its text; another
    // type would escape and fail the test.
    try {
        // Nothing was written for D1, so this E has no row to take from and raises, unlike an A
        // without a row, which inserts one and logs an error.
        p->GravaMvGeral("01", "000001", "0000", "C", "0001", "51", "D1", kDia, 1, 0, 0, 0, "", "", "N", "N", "E");
        ADD_FAILURE() << "nenhuma exceção";
    } catch (const db::EDatabaseError& e) {
        EXPECT_TRUE(e.Message().startsWith("Falha ao executar procedure PGrava_MvGeral.\r")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("Movimento de estoque não encontrado.")) << e.Message().toStdString();
    }
    // Product 999999 is not among the seeded ones. The text must open with the name of the
    // procedure for items, which tells the two service calls apart.
    const QString semProduto = falha([&] {
        p->GravaMvGeralComId("01", "999999", "0000", "C", "0001", "51", "D1", kDia, 1, 1, 0, 0, 0, "", "", "N", "N", "I");
    });
    EXPECT_TRUE(semProduto.startsWith("Falha ao executar procedure PGrava_MvGeral_com_ID.\r")) << semProduto.toStdString();
    EXPECT_TRUE(semProduto.contains("Produto não cadastrado.")) << semProduto.toStdString();
}

TEST_F(ServicoEstoque, RodaNaTransacaoDoChamadorSemConfirmar)
{
    TConexao* conexao = TConexao::getInstancia();
    // The caller owns this transaction: both calls have to join it and leave its end to the
    // caller.
    conexao->IniciarTransacao();
    chamar({.quantidade = 3});
    chamar({.tipo = "09", .quantidade = 2, .item = 5});
    // Same document, but the call with item 5 gets its own row beside the one without an item.
    EXPECT_EQ(movimentos(), "000001 D1#0 q3 c0 v0 e0; 000001 D1#5 q2 c0 v0 e0");
    // Had either call committed by itself, its row would survive this rollback.
    conexao->CancelarTransacao();
    EXPECT_EQ(movimentos(), "");

    // An item's movement on a connection of the caller's.
    auto propria = banco.novaConexao();
    // No transaction is opened on this connection, yet the row is visible from the shared one
    // right after, so here the call's work is already committed when it returns.
    ASSERT_TRUE(TProceduresBD::get()->GravaMvGeralComId("01", "000001", "0000", "C", "0001", "17", "D9", kDia, 3, 2,
                                                        0, 0, 0, "", "", "N", "N", "I", propria.get()));
    EXPECT_EQ(movimentos(), "000001 D9#3 q2 c0 v0 e0");
    // A quantity of 0 still removes the row of 2, since for type 17 the item decides what is
    // deleted.
    ASSERT_TRUE(TProceduresBD::get()->GravaMvGeralComId("01", "000001", "0000", "C", "0001", "17", "D9", kDia, 3, 0,
                                                        0, 0, 0, "", "", "N", "N", "E", propria.get()));
    EXPECT_EQ(movimentos(), "");
}

TEST_F(ServicoEstoque, NumerosDeOrdemEDeLancamentoContabil)
{
    TProceduresBD* p = TProceduresBD::get();
    // Only the distance from these first values is checked, so the test does not depend on where
    // the two series start.
    const int numord = p->GerarNumOrd();
    const int lancamento = p->GerarNLancCtb();
    EXPECT_EQ(p->GerarNumOrd(), numord + 1);
    EXPECT_EQ(p->GerarNLancCtb(), lancamento + 1);
    // The database's procedure draws from the same series.
    EXPECT_EQ(p->GerarNumOrdProcedimento(), numord + 2);
    EXPECT_EQ(p->GerarNumOrd(), numord + 3);

    // The procedure goes before its sequence, as Firebird refuses to drop a sequence that a
    // procedure still uses. The drops stand at the end because no number can be drawn after them.
    banco.executar("DROP PROCEDURE PGERANUMORD");
    const QString erroProcedimento = falha([&] { p->GerarNumOrdProcedimento(); });
    EXPECT_TRUE(erroProcedimento.startsWith("Ocorreu o seguinte erro ao tentar obter o numord :\r"))
        << erroProcedimento.toStdString();
    // Drawing directly from the sequence has to fail with the same opening text as drawing through
    // the procedure.
    banco.executar("DROP SEQUENCE G_NUMORD");
    const QString erro = falha([&] { p->GerarNumOrd(); });
    EXPECT_TRUE(erro.startsWith("Ocorreu o seguinte erro ao tentar obter o numord :\r")) << erro.toStdString();
    banco.executar("DROP SEQUENCE G_NLANCCTB");
    const QString erroLanc = falha([&] { p->GerarNLancCtb(); });
    EXPECT_TRUE(erroLanc.startsWith("Ocorreu o seguinte erro ao tentar obter o NLANCCTB :\r")) << erroLanc.toStdString();
}

TEST_F(ServicoEstoque, UltimoMovimentoListaEGrades)
{
    const QDateTime dia11(QDate(2026, 3, 11), QTime(9, 0));
    const QDateTime dia12(QDate(2026, 3, 12), QTime(0, 0));
    // The only movement here with a cost; the 3 is what the cost checks further down look for.
    chamar({.tipo = "01", .documento = "A", .quantidade = 5, .custo = 3, .dia = dia11});
    chamar({.tipo = "51", .documento = "B", .quantidade = 1, .dia = dia12});
    chamar({.tipo = "51", .documento = "C", .quantidade = 1, .dia = dia12});
    // Later than every date asked for below, so it must never be the answer, although its type 01
    // matches some of the filters.
    chamar({.tipo = "01", .documento = "D", .quantidade = 1, .dia = QDateTime(QDate(2026, 3, 13), QTime(0, 0))});

    // A second connection sees only committed rows, so the four movements must have been committed
    // by the calls themselves.
    const auto leitura = banco.novaConexao();
    TMvgeralDao dao(leitura.get());
    // Empty branch, type or agent means no filter on it, and "-" stands for a null result.
    const auto documento = [&](const char* Empresa, const char* Tipo, const char* Agente, const QDateTime& Dia) {
        const auto m = dao.RetornaUltimoMovimento("000001", "0000", Empresa, Tipo, Agente, Dia);
        return m ? m->GetDocumento().toStdString() : std::string("-");
    };
    // Of two movements of the same day the later sequence wins; the time of
    // the date given does not hide that day's movements.
    EXPECT_EQ(documento("", "", "", QDateTime(QDate(2026, 3, 12), QTime(8, 0))), "C");
    // B and C fall out by type and D by date, which leaves A of the day before.
    EXPECT_EQ(documento("01", "01", "C", QDateTime(QDate(2026, 3, 12), QTime(8, 0))), "A");
    EXPECT_EQ(documento("02", "", "", dia12), "-");
    EXPECT_EQ(documento("", "", "F", dia12), "-");
    // The day before the first movement: even a late hour on the 10th must not reach the 11th.
    EXPECT_EQ(documento("", "", "", QDateTime(QDate(2026, 3, 10), QTime(23, 0))), "-");
    const auto ultimo = dao.RetornaUltimoMovimento("000001", "0000", "", "01", "", dia11);
    ASSERT_TRUE(ultimo);
    // Just the date is compared, so this does not pin whether the time of day is stored.
    EXPECT_EQ(ultimo->GetDt_movimento().date(), QDate(2026, 3, 11));
    EXPECT_DOUBLE_EQ(ultimo->GetPrecocusto(), 3);
    EXPECT_EQ(ultimo->GetTipoagente(), "C");
    // The calls pass no sequence, so the number is given on the way to the table; its exact value
    // is left open.
    EXPECT_GT(ultimo->GetSequencia(), 0);
    // What the product costs read of the movements.
    TUltimoMovimentoMvgeral custos;
    EXPECT_EQ(custos.PrecoCustoUltimoMovimento("000001", "0000", "01", "01", "C", dia12), std::optional<double>(3));
    // No movement of type 04 exists, and the answer is an empty optional rather than 0, which
    // keeps "no movement" apart from "cost zero".
    EXPECT_EQ(custos.PrecoCustoUltimoMovimento("000001", "0000", "01", "04", "C", dia12), std::nullopt);

    const auto todas = dao.RetornarLista();
    ASSERT_TRUE(todas);
    EXPECT_EQ(todas->Count(), 4);
    const auto doDocumento = dao.RetornarLista(
        TCondicaoSQL(QStringLiteral("WHERE DOCUMENTO = :DOC"), {{QStringLiteral("DOC"), QStringLiteral("B")}}));
    ASSERT_TRUE(doDocumento);
    EXPECT_EQ(doDocumento->Count(), 1);
    // No match yields a null list, not an empty one, so callers have to test the pointer before
    // they use it.
    EXPECT_FALSE(dao.RetornarLista(
        TCondicaoSQL(QStringLiteral("WHERE DOCUMENTO = :DOC"), {{QStringLiteral("DOC"), QStringLiteral("Z")}})));

    // One grade with movements is enough: 0001 has none, but 0000 does.
    EXPECT_TRUE(dao.ExisteMovimentoGrades("000001", {"0001", "0000"}));
    EXPECT_FALSE(dao.ExisteMovimentoGrades("000001", {"0001", "0002"}));
    // 000002 is a registered product without movements in this test.
    EXPECT_FALSE(dao.ExisteMovimentoGrades("000002", {"0000"}));
    // The quote has to be taken as part of the grade's value: no match and no SQL error.
    EXPECT_FALSE(dao.ExisteMovimentoGrades("000001", {"0'--"}));
    // With no grades to look for the answer is false, not an error.
    EXPECT_FALSE(dao.ExisteMovimentoGrades("000001", {}));
}

}  // namespace teste_model_estoque_movimento_procedures_bd_test
