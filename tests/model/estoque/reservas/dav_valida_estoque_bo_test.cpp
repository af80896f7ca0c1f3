// The DAV stock rules on a real database: which validation and reservation
// modes a branch's parameters give, the exempt product groups, that the last
// parameters created are the ones every check reads, and whether an item's
// chosen grade stock, lots or serials are still free.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/estoque/reservas/dav_valida_estoque_bo.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "params/dav/paramdav.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_estoque_reservas_dav_valida_estoque_bo_test {

namespace {

// The defaults leave the group rule off and use branch 01, the branch SetUp logs in, so a test
// names only what it varies.
std::shared_ptr<TParamdav> parametrosDav(int Validar, int Reserva, int PorGrupo = 0, const char* Filial = "01")
{
    auto p = std::make_shared<TParamdav>();
    p->SetCodempresa(QLatin1String(Filial));
    p->SetValidarEstoque(Validar);
    p->SetEfetuarreserva(Reserva);
    p->SetValidarEstoquePorGrupo(PorGrupo);
    return p;
}

// The lots or serials an item chose.
class VariacaoEscolhida : public IVariacaoEstoque {
public:
    // Public and held through a shared pointer, so a test can change the choice between two checks
    // without attaching it to the item again.
    QList<TLoteItem> lotes;
    QStringList series;
    QString Codgrade() const override { return {}; }
    QList<TLoteItem> Lotes() const override { return lotes; }
    QStringList Series() const override { return series; }
};

// Fixture for tests that share process-wide objects. The rules object, the session and the
// parameter objects are reached through static calls, so what one test sets would still be there
// for the next unless TearDown clears it.
class DavValidaEstoque : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        parametrosDoBanco = std::make_unique<ConexaoDosParametros>();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        // This row has to exist beforehand: the mode test changes UTILIZAPAFECF with a plain
        // UPDATE, which would touch nothing in an empty table.
        banco.executar("INSERT INTO PARAMECF (CODEMPRESA, UTILIZAPAFECF) VALUES ('01', 'N')");
        usaDav("01", 1);
    }
    void TearDown() override
    {
        // Passing null drops the parameters the last test gave. Without it, static questions in a
        // later test could still be answered from them.
        TDavValidaEstoqueBO::getInstancia(nullptr);
        parametrosDoBanco.reset();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }

    // Can be called repeatedly for one branch: MATCHING finds the row by branch and description,
    // so a second call replaces the value. SetUp stores 1 for branch 01 and the mode test later
    // overwrites it with 0 or 2.
    void usaDav(const char* Filial, int Valor)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, CAMPOINTEGER) "
                                      "VALUES ('%1', 'UTILIZADAV', %2) MATCHING (ID_CODEMPRESA, ID_DESCRICAO)")
                           .arg(QLatin1String(Filial))
                           .arg(Valor));
    }
    // The item has no sale, so its branch is the logged one. With both controls at "N" the check
    // goes by grade stock; "S" in Lote or Serie makes it go by the chosen lots or serials instead.
    static std::shared_ptr<TItem> item(const char* Prod, double Quantidade, const char* Lote = "N",
                                       const char* Serie = "N")
    {
        auto produto = std::make_shared<TProduto>();
        produto->SetCodprod(QLatin1String(Prod));
        produto->SetControlelote(QLatin1String(Lote));
        produto->SetControleserie(QLatin1String(Serie));
        auto i = std::make_shared<TItem>();
        i->SetProduto(produto);
        i->SetQuantidade(Quantidade);
        return i;
    }
    bool disponivel(const TItem& Item) { return TDavValidaEstoqueBO::EstoqueDisponivelItem(Item, cn.get()); }

    std::unique_ptr<TSQLConnection> cn;
    std::unique_ptr<ConexaoDosParametros> parametrosDoBanco;
};

}  // namespace

TEST_F(DavValidaEstoque, ModosPorParametrosDaFilial)
{
    // One row of inputs and the answers expected from them: nao for no validation, m1 to m3 for
    // the validation modes, r0 and r2 for the reservation modes.
    struct Caso {
        const char* paf;
        int utilizaDav;
        int validar;
        int reserva;
        bool nao, m1, m2, m3, r0, r2;
    };
    // The second row, for example, has validation 1 and reservation 2, so just m1 and r2 are true.
    // Reservation 1 in the third row makes both r0 and r2 false. A UTILIZADAV of 2 counts as not
    // using DAVs, the same as 0.
    const Caso casos[] = {
        {"N", 1, 0, 0, true, false, false, false, true, false},
        {"N", 1, 1, 2, false, true, false, false, false, true},
        {"N", 1, 2, 1, false, false, true, false, false, false},
        {"N", 1, 3, 0, false, false, false, true, true, false},
        // A branch that does not use DAVs answers no mode, whatever it holds.
        {"N", 0, 3, 2, false, false, false, false, false, false},
        {"N", 2, 1, 0, false, false, false, false, false, false},
        // The fiscal-printer mode turns validation off altogether.
        {"S", 1, 3, 2, true, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        // A failed expectation in the loop reports the same source line for each case, so the
        // trace tells them apart. The values are joined without separators: the second row shows
        // as N112.
        SCOPED_TRACE(testing::Message() << c.paf << c.utilizaDav << c.validar << c.reserva);
        banco.executar(QStringLiteral("UPDATE PARAMECF SET UTILIZAPAFECF = '%1'").arg(QLatin1String(c.paf)));
        usaDav("01", c.utilizaDav);
        // Done after both writes and before the questions, so the general parameters are built
        // again from the tables as this case left them.
        TParametrosBO::destruirInstancia();
        TDavValidaEstoqueBO::getInstancia(parametrosDav(c.validar, c.reserva));
        EXPECT_EQ(TDavValidaEstoqueBO::NaoValidaEstoque(), c.nao);
        EXPECT_EQ(TDavValidaEstoqueBO::ValidaEstoqueModo1(), c.m1);
        EXPECT_EQ(TDavValidaEstoqueBO::ValidaEstoqueModo2(), c.m2);
        EXPECT_EQ(TDavValidaEstoqueBO::ValidaEstoqueModo3(), c.m3);
        EXPECT_EQ(TDavValidaEstoqueBO::ReservaModo0(), c.r0);
        EXPECT_EQ(TDavValidaEstoqueBO::ReservaModo2(), c.r2);
    }
    // Without parameters every question answers false.
    banco.executar("UPDATE PARAMECF SET UTILIZAPAFECF = 'N'");
    // The last case left the fiscal-printer mode on and DAVs in use. With the mode off again, the
    // missing parameters are what makes the answers false.
    TParametrosBO::destruirInstancia();
    TDavValidaEstoqueBO::getInstancia(nullptr);
    // The negative question is false too, so a false from NaoValidaEstoque does not prove that
    // some validation mode is on.
    EXPECT_FALSE(TDavValidaEstoqueBO::NaoValidaEstoque());
    EXPECT_FALSE(TDavValidaEstoqueBO::ReservaModo0());
}

TEST_F(DavValidaEstoque, UltimaCriacaoDecideParaTodos)
{
    // Branch 01 keeps the 1 from SetUp, so the two branches differ in DAV use while their
    // validation mode is the same.
    usaDav("02", 0);
    auto primeira = TDavValidaEstoqueBO::getInstancia(parametrosDav(1, 0));
    EXPECT_TRUE(primeira->ValidaEstoqueModo1());
    // Another screen creates the object for a branch that does not use DAVs.
    auto segunda = TDavValidaEstoqueBO::getInstancia(parametrosDav(1, 0, 0, "02"));
    // The earlier pointer now answers from branch 02's parameters. Code that keeps a pointer
    // across another creation cannot count on its own parameters.
    EXPECT_FALSE(primeira->ValidaEstoqueModo1());
    EXPECT_FALSE(segunda->ValidaEstoqueModo1());
    // Constructing an object directly replaces the shared parameters just as getInstancia does, so
    // the older pointer sees mode 2 of branch 01.
    TDavValidaEstoqueBO terceira(parametrosDav(2, 0));
    EXPECT_TRUE(segunda->ValidaEstoqueModo2());
}

TEST_F(DavValidaEstoque, GruposQueNaoValidamEstoque)
{
    banco.executar("INSERT INTO PRODUTO (CODPROD, CODGRUPO, CODSUBGRUPO) VALUES ('000001', '010', NULL)");
    banco.executar("INSERT INTO PRODUTO (CODPROD, CODGRUPO, CODSUBGRUPO) VALUES ('000002', '010', '001')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, CODGRUPO, CODSUBGRUPO) VALUES ('000003', '020', '001')");
    // 'ZZZ' is how the exemption list writes "no subgroup". It pairs with the NULL subgroup of
    // product 000001 and does not exempt the whole group 010, so 000002 in 010/001 is still
    // validated.
    banco.executar("INSERT INTO GRUPOSNAOVALIDAEST (CODGRUPO, CODSUBGRUPO) VALUES ('010', 'ZZZ')");
    banco.executar("INSERT INTO GRUPOSNAOVALIDAEST (CODGRUPO, CODSUBGRUPO) VALUES ('020', '001')");
    TDavValidaEstoqueBO::getInstancia(parametrosDav(1, 0, 1));
    EXPECT_FALSE(TDavValidaEstoqueBO::GrupoValidaEstoque("000001", cn.get()));  // group without subgroup
    EXPECT_TRUE(TDavValidaEstoqueBO::GrupoValidaEstoque("000002", cn.get()));   // 010/001 is not listed
    EXPECT_FALSE(TDavValidaEstoqueBO::GrupoValidaEstoque("000003", cn.get()));
    // Without the group rule the answer is false.
    TDavValidaEstoqueBO::getInstancia(parametrosDav(1, 0, 0));
    // The same product answered true with the rule on. A false therefore means either an exempt
    // group or a rule that is off, and the caller has to know which applies.
    EXPECT_FALSE(TDavValidaEstoqueBO::GrupoValidaEstoque("000002", cn.get()));

    // The rule must be on again, or the answer would be false without the failure below being
    // reached.
    TDavValidaEstoqueBO::getInstancia(parametrosDav(1, 0, 1));
    // Firebird can refuse to drop a table another connection still has in use, so this connection
    // lets go of it first.
    cn->Close();
    banco.executar("DROP TABLE GRUPOSNAOVALIDAEST");
    // Just the beginning is compared, because the text after the line break depends on the
    // database error.
    EXPECT_TRUE(falha([&] { TDavValidaEstoqueBO::GrupoValidaEstoque("000002", cn.get()); })
                    .startsWith(QStringLiteral("Não foi possível verificar se o grupo/subgrupo valida estoque.\r")));
}

TEST_F(DavValidaEstoque, GradeDisponivelNoLimiteEDaFilialDaVenda)
{
    // Available stock as the database sums it: 0.3 - 0.1 leaves binary dust below 0.2.
    banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA, ESTOQUEDISPONIVEL) "
                   "VALUES ('000001', '01', '0000', 0.3, 0.1, 0.3 - 0.1)");
    banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA, ESTOQUEDISPONIVEL) "
                   "VALUES ('000001', '02', '0007', 10, 8, 2)");
    // The item sets no grade and is matched with the row of grade 0000.
    auto i = item("000001", 0.2);
    // In doubles 0.3 - 0.1 is about 0.19999999999999998, so a bare comparison with 0.2 would
    // refuse the last available quantity. The check needs a small tolerance.
    EXPECT_TRUE(disponivel(*i));
    i->SetQuantidade(0.201);
    // The tolerance stays below 0.001: a thousandth over the available 0.2 is already refused.
    EXPECT_FALSE(disponivel(*i));

    // The sale's branch, not the logged one; the item's grade padded.
    TVenda venda;
    venda.vCabecalho = std::make_shared<TPedidoc>();
    auto filial = std::make_shared<TFiliais>();
    filial->SetCodempresa(QStringLiteral("02"));
    venda.vCabecalho->SetFilial(filial);
    i->SetVenda(&venda);
    // "7" has to become "0007" to find the row. Branch 01 has no such grade, so a true answer can
    // come only from the sale's branch.
    i->SetCodGrade(QStringLiteral("7"));
    i->SetQuantidade(2);
    // Exactly the 2 available (10 in stock, 8 blocked) is accepted.
    EXPECT_TRUE(disponivel(*i));
    i->SetQuantidade(2.001);
    EXPECT_FALSE(disponivel(*i));
    i->SetCodGrade(QStringLiteral("0008"));  // no stock row
    EXPECT_FALSE(disponivel(*i));
    // The item keeps the address of a local sale declared after it, which is destroyed first.
    // Clearing it leaves no dangling pointer in the item.
    i->SetVenda(nullptr);
}

TEST_F(DavValidaEstoque, TodosOsLotesEscolhidosPrecisamTerSaldo)
{
    // Lot L1 in two entries: 5 - 1 written off, and 3 - 2 reserved: 5 free.
    banco.executar("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODPROD, CODLOTE, QUANTIDADE, QTDEBAIXADA, "
                   "QTDERESERVADA) VALUES ('01', '01', '000005', 'L1', 5, 1, 0)");
    banco.executar("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODPROD, CODLOTE, QUANTIDADE, QTDEBAIXADA, "
                   "QTDERESERVADA) VALUES ('01', '01', '000005', 'L1', 3, 0, 2)");
    banco.executar("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODPROD, CODLOTE, QUANTIDADE, QTDEBAIXADA, "
                   "QTDERESERVADA) VALUES ('01', '01', '000005', 'L2', 4, 4, 0)");
    banco.executar("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODPROD, CODLOTE, QUANTIDADE, QTDEBAIXADA, "
                   "QTDERESERVADA) VALUES ('01', '01', '000005', 'L3', 9, 0, 0)");
    // The product has no COMPPROD row, so the answers below rest on the lots alone.
    auto i = item("000005", 5, "S");
    auto v = std::make_shared<VariacaoEscolhida>();
    i->SetEstoqueVariacao(v);
    EXPECT_FALSE(disponivel(*i));  // nothing chosen

    v->lotes = {{"L1", "", 5}};
    // Neither entry of L1 has 5 free by itself, only 4 and 1, so the check must add up the entries
    // of a lot.
    EXPECT_TRUE(disponivel(*i));
    // The same lot chosen twice takes both quantities from its free 5.
    v->lotes = {{"L1", "", 3}, {"L1", "", 2.5}};
    // 3 and 2.5 would each fit, but together they ask for 5.5 of the free 5.
    EXPECT_FALSE(disponivel(*i));
    // An exhausted lot before one that has stock refuses the item.
    v->lotes = {{"L2", "", 1}, {"L3", "", 4}};
    EXPECT_FALSE(disponivel(*i));
    v->lotes = {{"L1", "", 1}, {"L3", "", 4}};
    EXPECT_TRUE(disponivel(*i));
    // A quantity of zero would fit any balance, so the refusal comes from the lot not being found.
    v->lotes = {{"L9", "", 0}};  // a lot the branch does not have
    EXPECT_FALSE(disponivel(*i));
}

TEST_F(DavValidaEstoque, SeriesEscolhidasAindaEmEstoque)
{
    // S1 in stock; S2 sold: its entry no longer current, the sale's row current.
    banco.executar("INSERT INTO CONTSER (CODEMPRESA, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, NUMSERIE, MOVATUAL) "
                   "VALUES ('01', '000009', '01', 'NF1', 'F1', 'S1', 'S')");
    banco.executar("INSERT INTO CONTSER (CODEMPRESA, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, NUMSERIE, MOVATUAL) "
                   "VALUES ('01', '000009', '01', 'NF1', 'F1', 'S2', 'N')");
    // S2 has a current row, but of the sale. Looking for any current row of the serial would
    // wrongly call it free.
    banco.executar("INSERT INTO CONTSER (CODEMPRESA, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, NUMSERIE, MOVATUAL) "
                   "VALUES ('01', '000009', '55', 'PD7', 'C1', 'S2', 'S')");
    auto i = item("000009", 1, "N", "S");
    auto v = std::make_shared<VariacaoEscolhida>();
    i->SetEstoqueVariacao(v);
    // Serial control with nothing chosen refuses the item, as it does for lots.
    EXPECT_FALSE(disponivel(*i));
    v->series = {"S1"};
    EXPECT_TRUE(disponivel(*i));
    // S1 alone was accepted, so one serial that is gone is enough to refuse the whole choice.
    v->series = {"S2", "S1"};
    EXPECT_FALSE(disponivel(*i));
    v->series = {"S3"};
    EXPECT_FALSE(disponivel(*i));
}

TEST_F(DavValidaEstoque, FalhaAoValidarDisponivelSemMotivo)
{
    // No sale and no logged branch: the branch cannot be known.
    TSessao::destruirInstancia();
    auto i = item("000001", 1);
    // The whole message is compared: here the error carries no reason after its text.
    EXPECT_EQ(falha([&] { disponivel(*i); }), QStringLiteral("Erro ao validar estoque disponível."));
    // An item without a product is answered with false, not with an exception, even though the
    // branch is still unknown.
    EXPECT_FALSE(TDavValidaEstoqueBO::EstoqueDisponivelItem(TItem(), cn.get()));
}

}  // namespace teste_model_estoque_reservas_dav_valida_estoque_bo_test
