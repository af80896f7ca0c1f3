// The tax engine's ICMS ST, DIFAL and FCP steps of one item, run directly on
// an item prepared here (the other steps' values set by hand), against a
// real database: the ST-by-state register, the ST rates and their gates,
// the ST amount with and without a tax profile, the fixed value, the
// maximum price, fuels and the FCP on ST; the DIFAL share by date, when an
// item owes DIFAL, the shares 60/0 and 48/12, the base "por dentro", the
// FCP rates read per product (rounded without a profile, cut with one), a
// formula that fails, and the reads a calculation makes once.
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "model/impostos/tributos/fcp.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "model/impostos/difal/st_por_uf.h"
#include "model/impostos/difal/st_por_uf_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "refdata/localidades/estados.h"
#include "refdata/filiais/filiais.h"
#include "support/falha.h"
#include "support/venda_impostos_teste.h"

#include <gtest/gtest.h>
#include <functional>
#include <utility>

namespace teste_model_impostos_motor_imposto_st_difal_test {

namespace {

// An engine for branch "01" in SP (ICMS 18, outside Simples Nacional)
// selling to customer "C1" (a contributor, not a final consumer) in SP, ST
// on exit on, no hand-typed ST, no profile; parameters set here, not read.
// item() adds one item of product "000001" to the sale.
class ImpostoSTDifal : public TesteMotorImpostos {
protected:
    void SetUp() override
    {
        TesteMotorImpostos::SetUp();
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'PARAFUSO')");
    }

    void TearDown() override
    {
        // A null date-time lets go of a date fixed by a test. Doing it here covers a test that
        // stopped halfway, so the next one does not run on the wrong day.
        relogio::fixar(QDateTime());
        TesteMotorImpostos::TearDown();
    }

    void novoCalculo() override
    {
        // Tests that run a table of cases call this before each one. The base class runs first,
        // then every switch that matters to ST is set outright, so a case has to change only what
        // it is about.
        TesteMotorImpostos::novoCalculo();
        bo->Paracad->SetSubstribsaida(QStringLiteral("S"));
        bo->Paracad->SetIcmsporregiao(QStringLiteral("N"));
        bo->Paranf->SetUsaSTnaSaidaPorUF(QStringLiteral("N"));
        bo->Parafat->SetUsarSTPorUF(QStringLiteral("N"));
        bo->Parafat->SetUsarmvacadprodreducaobase(QStringLiteral("N"));
        operacao->SetSubstribmanual(QStringLiteral("N"));
        cliente->SetContribuinteICMS(1);
    }

    // The customer in another state: MG (ICMS 18), its NF-e state MG.
    void clienteEmMG()
    {
        clienteNoEstado("MG", 18);
        // The state used for the NF-e is kept in a table, apart from the customer object changed
        // above, and both have to say MG. The row may already exist when a test comes here once
        // per case, hence the update or insert.
        banco.executar("UPDATE OR INSERT INTO COMPCLIE (CODCLIENTE, ESTADONFE) VALUES ('C1', 'MG') MATCHING (CODCLIENTE)");
    }

    static void linhaPerfil(TColPerfilimposto_tributacao_uf& Linhas, const char* Uf, double AliqST, double BaseST,
                            double Mva, double Fcp = 0, double FcpST = 0)
    {
        // Created here and handed to the list, with no delete in this function. The two FCP rates
        // come last and default to 0, so the ST tests can leave them out.
        auto l = new TPerfilimposto_tributacao_uf;
        l->SetUf(QLatin1String(Uf));
        l->SetAliqicmsst(AliqST);
        l->SetBaseicmsst(BaseST);
        l->SetMvaicmsst(Mva);
        l->SetAliqfcp(Fcp);
        l->SetAliqfcpst(FcpST);
        Linhas.Adiciona(l);
    }

    // The own ICMS as its step leaves it.
    static void icmsProprio(TItem& Item, double Aliquota, double Valor)
    {
        // Rate and amount are given separately and are not checked against each other. For an item
        // of 50.00 the pair 12 and 6 agrees, while one case below passes an amount of 30 on
        // purpose.
        icms(Item).SetAliquota(Aliquota);
        icms(Item).SetBasePerc(100);
        icms(Item).SetValor(Valor);
        icms(Item).SetCST(QStringLiteral("000"));
    }
};

// ---- the ST-by-state register ------------------------------------------------

TEST_F(ImpostoSTDifal, RegistroSTPorEstadoGravaLeEEntraNaTransacaoDoChamador)
{
    TSTPorUFDao dao(conexao.get());
    // With nothing registered the list is a null pointer and not an empty list, so callers have to
    // test it before use. The FCP rate alone answers 0 instead.
    EXPECT_EQ(dao.RetornarLista("000001"), nullptr);
    EXPECT_EQ(dao.Retornar("000001", "MG"), nullptr);
    EXPECT_EQ(dao.RetornarAliquotaFCP("000001", "MG"), 0);

    TSTporUF linha;
    linha.SetCodProd("000001");
    linha.SetPercBase(140);
    linha.SetMVA(40);
    linha.SetAliquota(18);
    linha.SetAliquotaFCP(2);
    // Writes the same values once per state named. RJ therefore starts with rate 18 and FCP 2,
    // which the list saved next has to replace.
    EXPECT_TRUE(dao.GravarParaEstados(linha, {"MG", "RJ"}));
    TColSTporUF lista;
    auto rj = new TSTporUF;
    rj->SetCodProd("000001");
    rj->SetUF("RJ");
    rj->SetAliquota(20);
    lista.Adicionar(rj);
    EXPECT_TRUE(dao.GravarLista(lista));

    const auto todas = dao.RetornarLista("000001");
    ASSERT_TRUE(todas);
    EXPECT_EQ(todas->Count(), 2);
    const auto mg = dao.Retornar("000001", "MG");
    ASSERT_TRUE(mg);
    EXPECT_EQ(mg->GetPercBase(), 140);
    EXPECT_EQ(mg->GetMVA(), 40);
    EXPECT_EQ(mg->GetAliquota(), 18);
    EXPECT_EQ(dao.RetornarAliquotaFCP("000001", "MG"), 2);
    EXPECT_EQ(dao.Retornar("000001", "RJ")->GetAliquota(), 20);  // updated, not doubled
    // The RJ row had an FCP rate of 2 from the first write, and the row in the list did not set
    // one. The 0 shows that saving replaces the whole row and not just the fields that were filled
    // in.
    EXPECT_EQ(dao.RetornarAliquotaFCP("000001", "RJ"), 0);

    // A transaction the caller opened is left to it.
    conexao->StartTransaction({});
    EXPECT_TRUE(dao.GravarParaEstados(linha, {"BA"}));
    EXPECT_TRUE(conexao->InTransaction());
    // Had the write committed by itself, this rollback would have nothing to undo and the BA row
    // would still be found.
    conexao->Rollback({});
    EXPECT_EQ(dao.Retornar("000001", "BA"), nullptr);
}

// ---- ST rates --------------------------------------------------------------------

TEST_F(ImpostoSTDifal, AliquotasSTSegundoAConfiguracao)
{
    // The row is for SP only, so that a customer moved to MG gives the case of a state without a
    // row.
    banco.executar("INSERT INTO STNASAIDAPORUF (CODPROD, UF, PERCBASE, MVA, ALIQUOTA, ALIQUOTAFCP) "
                   "VALUES ('000001', 'SP', 140, 40, 18, 2)");
    const struct Caso {
        const char* nome;
        // Runs after the item has been created and its own ICMS set, so a case can override
        // either. The captured fixture members are read at that moment and not when the table is
        // built.
        std::function<void(TItem&)> preparar;
        // rate, base percentage, margin, ST reduction, origin rate; 7 = untouched
        double aliq, basePerc, mva, reducao, origem;
    } casos[] = {
        {"ST na saída desligada", [&](TItem&) { bo->Paracad->SetSubstribsaida("N"); }, 7, 7, 7, 7, 7},
        {"ST digitada", [&](TItem&) { operacao->SetSubstribmanual("S"); }, 7, 7, 7, 7, 7},
        {"consumidor final", [&](TItem&) { cliente->SetTipocliente("0"); }, 7, 7, 7, 7, 7},
        {"consumidor final com ST de não contribuinte",
         [&](TItem& i) {
             // A final consumer normally gets no ST. Four things together open this path: not
             // being a contributor, the mark on the operation type, the branch parameter and the
             // product's own margin. Only the margin is loaded, 35, and the rates stay untouched.
             cliente->SetTipocliente("0");
             cliente->SetContribuinteICMS(0);
             operacao->SetGeraIcmsStNaoContribuinte(1);
             i.GetProduto()->SetPercMvaNaoContribuinte(35);
             banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                              "VALUES ('01', 'GERARICMSSTNAOCONTRIBUINTE', 'I', 1)");
         },
         7, 7, 35, 7, 7},
        {"devolução de compra", [&](TItem&) { operacao->SetDevcmp("S"); }, 7, 7, 7, 7, 7},
        {"produto de outro segmento",
         [&](TItem& i) {
             // A product tied to one segment brings no ST for a customer of another: "002" against
             // "001" leaves every field as it was.
             i.GetProduto()->SetCodsegmentosubtribsaida("002");
             cliente->SetCodsegmento("001");
         },
         7, 7, 7, 7, 7},
        {"percentuais do produto, região 0",
         [&](TItem& i) {
             // Only the rate and the base percentage come from the product here; the margin and
             // the reduction are not written.
             i.GetProduto()->SetSubstribsaida("S");
             i.GetProduto()->SetPercicmssubstribsaida(18);
             i.GetProduto()->SetPercbasesubstribsaida(140);
         },
         18, 140, 7, 7, 7},
        {"margem e redução do produto: 12, 40 e 10 dão base 126",
         [&](TItem& i) {
             // The base percentage is built from margin and reduction: 100 + 40 = 140, less 10 %
             // of it, is 126.
             bo->Parafat->SetUsarmvacadprodreducaobase("S");
             i.GetProduto()->SetSubstribsaida("S");
             i.GetProduto()->SetAliqicmsreg00(12);
             i.GetProduto()->SetPercivasubstribsaida(40);
             i.GetProduto()->GetProdutodetalhe()->SetPercbaseredst(10);
         },
         12, 126, 40, 10, 12},
        {"registro por estado sem linha do estado",
         [&](TItem& i) {
             // A missing state row is not the same as ST switched off: the four ST fields are set
             // to 0 instead of keeping their 7, and the origin rate is still filled.
             bo->Paranf->SetUsaSTnaSaidaPorUF("S");
             i.GetProduto()->SetSubstribsaida("S");
             cliente->SetEstado("MG");
         },
         0, 0, 0, 0, 12},
        {"registro por estado com linha",
         [&](TItem& i) {
             // The reduction is derived as 100 less the base percentage, so a base of 140 gives
             // -40. A negative reduction is therefore a valid outcome here.
             bo->Paranf->SetUsaSTnaSaidaPorUF("S");
             i.GetProduto()->SetSubstribsaida("S");
         },
         18, 140, 40, -40, 12},
        {"cadastro de estados",
         [&](TItem&) {
             // The state record supplies rate, base and margin. It does not write the reduction or
             // the origin rate, which keep their 7.
             bo->Parafat->SetUsarSTPorUF("S");
             ufCliente->AliqIcmsST = 17;
             ufCliente->BaseIcmsST = 130;
             ufCliente->Mva = 30;
         },
         17, 130, 30, 7, 7},
        {"por região: pessoa física de inscrição PR não tem região 3",
         [&](TItem& i) {
             // The registration starting with "PR" keeps this individual out of region 3. The 25
             // typed for that region must then be ignored and nothing is loaded.
             bo->Paracad->SetIcmsporregiao("S");
             i.GetProduto()->SetSubstribsaidar3("S");
             i.GetProduto()->SetPercicmssubstribsaidar3(25);
             cliente->SetPessoa_fj("F");
             cliente->SetInscest("PR1234");
         },
         7, 7, 7, 7, 7},
        {"por região: pessoa física do estado tem região 3",
         [&](TItem& i) {
             // The same individual with "ISENTO" as registration does fall in region 3, so its own
             // rate and base are used. The margin stays as it was.
             bo->Paracad->SetIcmsporregiao("S");
             i.GetProduto()->SetSubstribsaidar3("S");
             i.GetProduto()->SetPercicmssubstribsaidar3(25);
             i.GetProduto()->SetPercbasesubstribsaidar3(100);
             cliente->SetPessoa_fj("F");
             cliente->SetInscest("ISENTO");
         },
         25, 100, 7, 7, 7},
        {"com perfil: a linha do estado da filial quando entregue nele",
         [&](TItem&) {
             // The row for MG comes first in the list and has different numbers, so taking the
             // first row instead of looking up the state would give 20, 90 and 50.
             auto& linhas = perfil();
             linhaPerfil(linhas, "MG", 20, 90, 50);
             linhaPerfil(linhas, "SP", 18, 100, 40);
         },
         18, 100, 40, 0, 12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novoCalculo();
        TItem& i = item(10, 5);
        icmsProprio(i, 12, 6);
        TICMS& s = icms(i);
        // Every field starts at 7, a number none of the cases calculates, so a 7 afterwards proves
        // the field was not written. A start of 0 would look like a cleared field. The five
        // setters must share one signature for this list to compile.
        for (auto set : {&TICMS::SetAliquotaICMSST, &TICMS::SetBasePercICMSST, &TICMS::SetPercMVAICMSST,
                         &TICMS::SetPercReducaoBaseST, &TICMS::SetAliquotaICMSSTOrigem})
            (s.*set)(7);
        c.preparar(i);
        bo->CarregarAliquotaBaseICMSST(i);
        EXPECT_EQ(s.GetAliquotaICMSST(), c.aliq);
        EXPECT_NEAR(s.GetBasePercICMSST(), c.basePerc, 1e-9);
        EXPECT_EQ(s.GetPercMVAICMSST(), c.mva);
        EXPECT_EQ(s.GetPercReducaoBaseST(), c.reducao);
        EXPECT_EQ(s.GetAliquotaICMSSTOrigem(), c.origem);
    }
}

// The ST operation a profile gives a product: several profiles may fit, and
// the lowest profile key wins whatever order the rows were written in.
TEST_F(ImpostoSTDifal, OperacaoSTDoPerfilTemOrdemDeclarada)
{
    // Writes all the rows that a profile needs in order to be found: branch, operation, product,
    // default tax group and state. The profile's key serves as the key of its tax group too, so
    // each number may be used once.
    auto perfilST = [&](int Id, const char* Oper, const char* Csosn, int Ativo) {
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (%1, %2, 'P%1')")
                           .arg(Id)
                           .arg(Ativo));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (%1, '01')")
                           .arg(Id));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (%1, '%2')")
                           .arg(Id)
                           .arg(QLatin1String(Oper)));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_ITENS (ID_PERFILIMPOSTO, CODPROD) VALUES (%1, '000001')")
                           .arg(Id));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO) VALUES (%1, %1, 1)")
                           .arg(Id));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID_PERFILIMPOSTO, "
                                      "ID_PERFILIMPOSTO_TRIBUTACAO, UF, CSOSN) VALUES (%1, %1, 'BA', '%2')")
                           .arg(Id)
                           .arg(QLatin1String(Csosn)));
    };
    // Starts with a text so that the check below proves the argument is emptied when no profile
    // fits, and not simply left alone.
    QString oper = QStringLiteral("X");
    bo->RetornaOperacaoST("000001", "BA", oper, "01");
    EXPECT_EQ(oper, QString());

    // Written from the highest key to the lowest. Keys 1 and 2 are lower than 5 but drop out, one
    // for being inactive and the other for its code, so 5 wins over 9 and the answer is "050".
    perfilST(9, "090", "0202", 1);
    perfilST(5, "050", "0201", 1);
    perfilST(2, "020", "0101", 1);  // no ST code
    perfilST(1, "010", "0201", 0);  // inactive
    TImpostoBO::destruirInstancia();  // a new calculation reads afresh
    // The old pointer is dead once the instance is destroyed, so it must be fetched again before
    // use. Without a new instance, the empty answer read above could be given again.
    bo = TImpostoBO::getInstancia(conexao.get(), QStringLiteral("01"));
    bo->RetornaOperacaoST("000001", "BA", oper, "01");
    EXPECT_EQ(oper, QStringLiteral("050"));
    // The argument still holds "050" from the last call. A state without a row has to empty it,
    // and so does a branch the profile is not linked to.
    bo->RetornaOperacaoST("000001", "SP", oper, "01");
    EXPECT_EQ(oper, QString());
    bo->RetornaOperacaoST("000001", "BA", oper, "02");
    EXPECT_EQ(oper, QString());
}

// ---- ST amount -------------------------------------------------------------------

// An item of 10 units at 5.00 (ValorBase 50.00) and own ICMS 12 %, under
// ST 18 %, rates loaded by the step itself.
TEST_F(ImpostoSTDifal, ICMSSTComESemPerfil)
{
    const struct Caso {
        const char* nome;
        std::function<void(TItem&)> preparar;
        double base, valor;
    } casos[] = {
        {"sem perfil, base 140 %: nada de ICMS próprio a deduzir",
         [&](TItem& i) {
             // The base is 50.00 x 140 % = 70.00 and 18 % of it is 12.60. The own ICMS of 6.00 is
             // present but is not taken off on this path.
             icmsProprio(i, 12, 6);
             i.GetProduto()->SetSubstribsaida("S");
             i.GetProduto()->SetPercicmssubstribsaida(18);
             i.GetProduto()->SetPercbasesubstribsaida(140);
         },
         70.00, 12.60},
        {"com perfil, MVA 40 e base 100 %: o ICMS próprio de 9,00 deduzido",
         [&](TItem& i) {
             // The margin raises 50.00 to 70.00, 18 % of that is 12.60, and the own ICMS of 9.00
             // leaves 3.60.
             icmsProprio(i, 18, 9);
             linhaPerfil(perfil(), "SP", 18, 100, 40);
         },
         70.00, 3.60},
        {"com perfil e pauta de 2,00 na unidade CX12: base 72,00",
         [&](TItem& i) {
             // The unit CX12 counts as 12 pieces: 3 boxes x 12 x 2.00 = 72.00. The base that is
             // stored is this 72.00, before the margin is applied.
             icmsProprio(i, 18, 9);
             linhaPerfil(perfil(), "SP", 18, 100, 40);
             i.SetQuantidade(3);
             i.SetUnidade("CX12");
             i.GetProduto()->GetProdutodetalhe()->SetVlrpautafiscal(2);
         },
         72.00, 5.18},  // 18 % of 72 x 1.4 less the own ICMS of the fixed value, 12.96
        {"preço acima do preço máximo: sem ST, também o valor de um cálculo anterior",
         [&](TItem& i) {
             // The price of 5.00 is just above the limit of 4.99. The amounts of an earlier
             // calculation are planted so that the test also fails if the step returns without
             // clearing them.
             icmsProprio(i, 18, 9);
             linhaPerfil(perfil(), "SP", 18, 100, 40);
             i.GetProduto()->GetProdutodetalhe()->SetPrecomaxvenda(4.99);
             icms(i).SetBaseICMSST(70);
             icms(i).SetValorICMSST(3.60);
         },
         0, 0},
        {"consumidor final não contribuinte: MVA do produto sobre o valor, ICMS próprio deduzido",
         [&](TItem& i) {
             icmsProprio(i, 18, 9);
             cliente->SetTipocliente("0");
             cliente->SetContribuinteICMS(0);
             operacao->SetGeraIcmsStNaoContribuinte(1);
             i.GetProduto()->SetPercMvaNaoContribuinte(40);
             // This row is needed along with the marks on the customer and the operation type. The
             // base then follows the product's margin of 40, as in the profile case, although no
             // profile is set.
             banco.executar("UPDATE OR INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                            "VALUES ('01', 'GERARICMSSTNAOCONTRIBUINTE', 'I', 1) MATCHING (ID_CODEMPRESA, ID_DESCRICAO)");
         },
         70.00, 3.60},
        {"valor calculado não positivo: sem ST",
         [&](TItem& i) {
             // The own ICMS of 30.00 is more than the 12.60 of ST, so the difference is negative.
             // The step then clears the base as well and does not store a negative amount.
             icmsProprio(i, 18, 30);
             linhaPerfil(perfil(), "SP", 18, 100, 40);
         },
         0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novoCalculo();
        TItem& i = item(10, 5);
        c.preparar(i);
        // Loads the rates on its own, so a case sets up the sources and does not call
        // CarregarAliquotaBaseICMSST.
        bo->CalcularICMSST(i);
        EXPECT_DOUBLE_EQ(icms(i).GetBaseICMSST(), c.base);
        EXPECT_DOUBLE_EQ(icms(i).GetValorICMSST(), c.valor);
        // Without ST the rate must go as well, or the item would show a rate next to an amount of
        // zero.
        if (c.valor == 0) {
            EXPECT_EQ(icms(i).GetAliquotaICMSST(), 0);
        }
    }
}

// CSOSN 0900 with base 100.00: FCP on ST of 2 %, less the own FCP when
// that is smaller; the rate read from the ST-by-state register of the
// product when the item has none.
TEST_F(ImpostoSTDifal, FCPSobreST)
{
    // The ST-by-state switch stays off in this test. Rate and base of the ST come from the
    // product, and this row supplies only the FCP rate of 2 when the item has none.
    banco.executar("INSERT INTO STNASAIDAPORUF (CODPROD, UF, PERCBASE, MVA, ALIQUOTA, ALIQUOTAFCP) "
                   "VALUES ('000001', 'SP', 100, 0, 18, 2)");
    const struct {
        // In the second case the own FCP of 0.50 comes off the 2.00 and leaves 1.50. In the last
        // one the own FCP of 2.50 is the larger, so nothing is deducted and the full 2.00 stands.
        double aliquotaItem, fcpProprio, valor;
    } casos[] = {{2, 0, 2.00}, {2, 0.5, 1.50}, {0, 0, 2.00}, {0, 2.5, 2.00}};
    for (const auto& c : casos) {
        // Joins both inputs in one number as the label of the case: 2, 7, 0 and 25.
        SCOPED_TRACE(c.aliquotaItem + c.fcpProprio * 10);
        novoCalculo();
        TItem& i = item(1, 100);
        icmsProprio(i, 12, 12);
        // icmsProprio has just set a CST. It is emptied because this item is classified by CSOSN
        // instead.
        icms(i).SetCST({});
        icms(i).SetCSOSN("0900");
        i.GetProduto()->SetSubstribsaida("S");
        i.GetProduto()->SetPercicmssubstribsaida(18);
        i.GetProduto()->SetPercbasesubstribsaida(100);
        icms(i).GetFCPST()->SetAliquota(c.aliquotaItem);
        // With a base of 100 the rate and the amount are the same number, so one field of the
        // table serves for both.
        if (c.fcpProprio > 0) {
            icms(i).GetFCP()->SetBase(100);
            icms(i).GetFCP()->SetAliquota(c.fcpProprio);
            icms(i).GetFCP()->SetValor(c.fcpProprio);
        }
        bo->CalcularICMSST(i);
        EXPECT_EQ(icms(i).GetBaseICMSST(), 100);
        EXPECT_EQ(icms(i).GetFCPST()->GetAliquota(), 2);
        EXPECT_EQ(icms(i).GetFCPST()->GetBase(), 100);
        EXPECT_DOUBLE_EQ(icms(i).GetFCPST()->GetValor(), c.valor);
    }
}

// ST retained at the entry of a fuel, in proportion to the quantity: only
// whole codes of the list count.
TEST_F(ImpostoSTDifal, STRetidoDeCombustivel)
{
    auto calcular = [&](const char* Anp) {
        novoCalculo();
        TItem& i = item(2, 5);
        i.SetCodGrade("0001");
        i.GetProduto()->SetCodprodanp(QLatin1String(Anp));
        // Both amounts start at 7, so a pair of sevens coming back means that the step did not
        // handle the code as a listed fuel.
        icms(i).SetValorBCSTRetido(7);
        icms(i).SetValorICMSSTRetido(7);
        bo->CalcularICMSST(i);
        return std::pair(icms(i).GetValorBCSTRetido(), icms(i).GetValorICMSSTRetido());
    };
    EXPECT_EQ(calcular("820101001"), std::pair(7.0, 7.0));  // not a listed code
    EXPECT_EQ(calcular("32010100"), std::pair(7.0, 7.0));   // part of a listed code
    // The code is a listed one, but there is no stock row yet. That stops the calculation with an
    // error and does not count as nothing retained.
    EXPECT_EQ(falha([&] { calcular("320101001"); }),
              QStringLiteral("Ocorreu um erro ao calcular o ICMS ST:\rMotivo: Ocorreu um erro ao buscar os dados do "
                             "produto:\rMotivo: Produto 000001 não possui dados de estoque para a filial.\rEm caso de "
                             "dúvidas entre em contato com o suporte. (Tabela \"Compprod\" não encontrada)."));

    // Branch and grade must match those of the item, "01" and "0001", for the row to be found.
    banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, QUANTIDADEENTRADA, VALORBCSTENTRADA, "
                   "VALORICMSSTENTRADA) VALUES ('000001', '01', '0001', 10, 100, 18)");
    const auto retido = calcular("320101001");
    // The entry was 10 units with a base of 100 and ST of 18, and the item sells 2 of them: 100 /
    // 10 x 2 = 20 and 18 / 10 x 2 = 3.60.
    EXPECT_DOUBLE_EQ(retido.first, 20);
    EXPECT_DOUBLE_EQ(retido.second, 3.6);
}

// ---- DIFAL and FCP -----------------------------------------------------------------

TEST(PercentualPartilhaDIFAL, PorData)
{
    const struct {
        QDate data;
        // The dates sit on both sides of each change, the last day of one year and the first of
        // the next, so a comparison that is off by one day fails.
        double partilha;
    } casos[] = {{QDate(2016, 12, 31), 40}, {QDate(2017, 1, 1), 60}, {QDate(2017, 12, 31), 60},
                 {QDate(2018, 1, 1), 80},   {QDate(2018, 12, 31), 80}, {QDate(2019, 1, 1), 100},
                 {QDate(2030, 6, 1), 100}};
    for (const auto& c : casos)
        EXPECT_EQ(PercentualPartilhaDIFAL(c.data), c.partilha) << c.data.toString().toStdString();
    relogio::fixar(QDateTime(QDate(2017, 3, 1), QTime(10, 0)));
    EXPECT_EQ(PercentualPartilhaDIFAL(QDate()), 60);  // no date: today
    // This test has no fixture and so no TearDown to release the clock. It has to be done here, or
    // later tests would run in 2017.
    relogio::fixar(QDateTime());
}

TEST_F(ImpostoSTDifal, QuandoOItemDeveDIFAL)
{
    // A Simples Nacional branch whose NF-e regime is Simples Nacional, the
    // states that charge it DIFAL and the item's CSOSN.
    QString csosn;
    // Runs before the item exists, so the CSOSN is kept in a variable outside and applied once the
    // item has been created.
    auto simples = [&](const char* Estados, const char* Csosn) {
        filialPedido->SetRegimetributario("S");
        bo->Paranfe->SetCodregtribut("1");
        bo->UFsDifalSimplesNacional = QLatin1String(Estados);
        csosn = QLatin1String(Csosn);
    };
    banco.executar("INSERT INTO CFOP (CFOP, DESCRICAO, NAOGERADIFAL) VALUES ('6108', 'VENDA', 0)");
    banco.executar("INSERT INTO CFOP (CFOP, DESCRICAO, NAOGERADIFAL) VALUES ('6102', 'VENDA', 1)");
    const struct Caso {
        const char* nome;
        const char* cfop;
        // The last two digits decide and the first one is the origin: "141" is treated as CST 41
        // and owes nothing.
        const char* cst;
        const char* anp;
        std::function<void()> preparar;
        // True means that the item owes DIFAL, whatever the name of the method called below
        // suggests.
        bool devido;
    } casos[] = {
        {"consumidor final de outro estado, CST 000", "6108", "000", "", {}, true},
        {"CST 040", "6108", "040", "", {}, false},
        {"CST 041", "6108", "141", "", {}, false},
        {"operação interna", "5108", "000", "", {}, false},
        {"CFOP que não gera DIFAL", "6102", "000", "", {}, false},
        {"CFOP fora do cadastro", "6109", "000", "", {}, false},
        {"contribuinte", "6108", "000", "", [&] { cliente->SetTipocliente("1"); }, false},
        {"combustível fora da lista", "6108", "000", "320101001", {}, false},
        {"combustível da lista", "6108", "000", "820101001", {}, true},
        {"parte de um código da lista", "6108", "000", "82010100", {}, false},
        {"CST 60 com ICMS sobre o DIFAL, mesmo fora do cadastro", "6109", "060", "",
         [&] { filialPedido->SetICMSIncideSobreDIFAL(1); }, true},
        {"CST 60 sem ICMS sobre o DIFAL", "6109", "060", "", {}, false},
        {"Simples Nacional de estado da lista, CSOSN 102", "6108", "", "", [&] { simples("SP,MG", "0102"); }, true},
        {"Simples Nacional de estado da lista, CSOSN 400", "6108", "", "", [&] { simples("SP,MG", "0400"); }, false},
        {"Simples Nacional, cliente contribuinte", "6108", "", "",
         [&] {
             // Starts from the combination that does owe DIFAL and then changes the customer
             // alone, so the contributor mark is what turns the answer.
             simples("SP,MG", "0102");
             cliente->SetContribuinteICMS(1);
         },
         false},
        {"Simples Nacional de estado fora da lista", "6108", "000", "", [&] { simples("RJ", "0102"); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novoCalculo();
        // novoCalculo does not know this variable, so a code left by one Simples Nacional case
        // would otherwise reach the next item.
        csosn.clear();
        clienteEmMG();
        cliente->SetTipocliente("0");
        cliente->SetContribuinteICMS(0);
        // Calling an empty std::function throws, and several cases have nothing to prepare. The
        // customer's defaults are set above this call so that a case can override them.
        if (c.preparar)
            c.preparar();
        TItem& i = item(1, 100);
        i.GetImpostos()->SetCFOP(QLatin1String(c.cfop));
        icms(i).SetCST(QLatin1String(c.cst));
        icms(i).SetCSOSN(csosn);
        i.GetProduto()->SetCodprodanp(QLatin1String(c.anp));
        EXPECT_EQ(bo->VerificaIsencaoDIFAL(i), c.devido);
    }
}

// A final consumer in MG buying from SP: interstate rate 12, destination
// rate 18 (left by the own ICMS), CFOP 6108.
class DifalConsumidorFinal : public ImpostoSTDifal {
protected:
    // Runs before each test and leaves formula 0 for both kinds of customer, so DIFAL follows the
    // built-in calculation until a test points the state pair at a formula of its own.
    void SetUp() override
    {
        ImpostoSTDifal::SetUp();
        clienteEmMG();
        cliente->SetTipocliente("0");
        cliente->SetContribuinteICMS(0);
        banco.executar("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO, NAOGERADIFAL) VALUES ('6108', 'VENDA', 0) "
                       "MATCHING (CFOP)");
        banco.executar("UPDATE OR INSERT INTO FORMULASDIFALPORESTADO (UFORIGEM, UFDESTINO, FORMULACLICONTRIB, "
                       "FORMULACLINAOCONTRIB) VALUES ('SP', 'MG', 0, 0) MATCHING (UFORIGEM, UFDESTINO)");
    }

    TItem& itemInterestadual(double Valor, const QString& CodProd = QStringLiteral("000001"))
    {
        TItem& i = item(1, Valor, CodProd);
        i.GetImpostos()->SetCFOP(QStringLiteral("6108"));
        icms(i).SetCST(QStringLiteral("000"));
        // The own ICMS step is not run here, so its result has to be set by hand. CalcularDIFAL
        // sets this rate to 0 on an item that owes nothing, so a further run on that item needs it
        // set again.
        icms(i).SetAliqIcmsUfDest(18);
        return i;
    }
};

TEST_F(DifalConsumidorFinal, PartilhasPorData)
{
    const struct {
        QDate data;
        double destino, origem;
    } casos[] = {{QDate(2025, 5, 1), 60, 0}, {QDate(2018, 5, 1), 48, 12}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.data.year());
        // The share is chosen by the date of the clock, so the clock must be set before the
        // calculation.
        relogio::fixar(QDateTime(c.data, QTime(12, 0)));
        TItem& i = itemInterestadual(1000);
        bo->CalcularDIFAL(i);
        EXPECT_EQ(icms(i).GetAliqIcmsInter(), 12);
        // The difference of rates is 18 - 12 = 6 %, or 60.00 on 1000. In 2025 the destination gets
        // it whole; in 2018 it gets 80 %, 48.00, and the origin keeps 12.00.
        EXPECT_EQ(icms(i).GetVlrIcmsUfDest(), c.destino);
        EXPECT_EQ(icms(i).GetVlrIcmsUfOrig(), c.origem);
    }
}

TEST_F(DifalConsumidorFinal, BasePorDentro)
{
    banco.executar("INSERT INTO FORMULASDIFAL (ID, DESCRICAO, FORMULAUFDESTINO, FORMULAUFORIGEM, FORMULABCPORDENTRO) "
                   "VALUES (1, 'POR DENTRO', 'DF_VALORBCUFDEST * (DF_ALIQICMSUFDESTINO - DF_ALIQICMSINTER) / 100', "
                   "'0', '')");
    // Points the state pair at the formula and switches the two bases separately: the DIFAL base
    // includes the tax, the own ICMS base does not.
    banco.executar("UPDATE FORMULASDIFALPORESTADO SET FORMULACLINAOCONTRIB = 1, BCICMSNAOCONTRIBDENTRO = 0, "
                   "BCDIFALNAOCONTRIBDENTRO = 1");
    banco.executar("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', 'MG', 2)");
    TItem& i = itemInterestadual(880);
    // With both arguments false the value comes back as it is, even though the register asks for
    // the tax inside the DIFAL base.
    EXPECT_EQ(bo->CalcularBaseDIFAL(i, false, false), 880);
    EXPECT_EQ(bo->CalcularBaseDIFAL(i, false, true), 1100);  // 880 / (1 - (18 + 2) / 100)
    // The result is also stored in the item, so the method does more than return a number.
    EXPECT_EQ(icms(i).GetBaseDest(), 1100);
    EXPECT_EQ(bo->CalcularBaseDIFAL(i, true, false), 880);  // the own ICMS base stays outside

    bo->CalcularDIFAL(i);
    // The formula multiplies the enlarged base by 18 - 12. The FCP uses the same base: 2 % of 1100
    // is 22.
    EXPECT_EQ(icms(i).GetVlrIcmsUfDest(), 66);  // 6 % of 1100
    EXPECT_EQ(icms(i).GetVlrFCPUFDest(), 22);
}

// FCP rates of 3 in both states over a base of 55.55: the destination's
// 1.6665 is rounded without a profile and cut with one; the origin's is
// always cut. The rate belongs to the product: another product in the same
// state has its own.
TEST_F(DifalConsumidorFinal, FCPPorProdutoArredondadoOuTruncado)
{
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'PORCA')");
    banco.executar("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', 'MG', 3)");
    banco.executar("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', 'SP', 3)");
    // Product "000002" gets a rate in MG only, and a different one. A rate remembered by state
    // alone would give it the 3 of the first product.
    banco.executar("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000002', 'MG', 1)");

    TItem& a = itemInterestadual(55.55);
    bo->CalcularDIFAL(a);
    EXPECT_EQ(icms(a).GetAliqFCPUFDest(), 3);
    EXPECT_DOUBLE_EQ(icms(a).GetVlrFCPUFDest(), 1.67);
    EXPECT_EQ(icms(a).GetAliqFCPUFOrig(), 3);
    EXPECT_DOUBLE_EQ(icms(a).GetVlrFCPUFOrig(), 1.66);

    TItem& b = itemInterestadual(55.55, QStringLiteral("000002"));
    bo->CalcularDIFAL(b);
    EXPECT_EQ(icms(b).GetAliqFCPUFDest(), 1);
    // 1 % of 55.55 is 0.5555, rounded up to 0.56; cutting it would give 0.55.
    EXPECT_DOUBLE_EQ(icms(b).GetVlrFCPUFDest(), 0.56);
    EXPECT_EQ(icms(b).GetAliqFCPUFOrig(), 0);

    // The profile is set only after the two items above were calculated, since it changes both the
    // source of the rate and the way the cents are handled.
    auto& linhas = perfil();
    linhaPerfil(linhas, "MG", 0, 0, 0, 3);
    linhaPerfil(linhas, "SP", 0, 0, 0, 3);
    TItem& c = itemInterestadual(55.55, QStringLiteral("000002"));
    bo->CalcularDIFAL(c);
    // The profile's rate of 3 wins over the 1 registered for this product, and 1.6665 is cut to
    // 1.66.
    EXPECT_DOUBLE_EQ(icms(c).GetVlrFCPUFDest(), 1.66);
    EXPECT_DOUBLE_EQ(icms(c).GetVlrFCPUFOrig(), 1.66);
}

TEST_F(DifalConsumidorFinal, FormulaQueFalhaEErroNuncaZero)
{
    // DF_ALIQUOTA is not a name the formula knows. The row itself is valid, so the failure comes
    // when the formula is evaluated.
    banco.executar("INSERT INTO FORMULASDIFAL (ID, DESCRICAO, FORMULAUFDESTINO, FORMULAUFORIGEM) "
                   "VALUES (1, 'ERRADA', 'DF_VALORBASE * DF_ALIQUOTA', '0')");
    banco.executar("UPDATE FORMULASDIFALPORESTADO SET FORMULACLINAOCONTRIB = 1");
    TItem& i = itemInterestadual(1000);
    icms(i).SetVlrIcmsUfDest(5);
    // The text of the formula error reaches the caller without an opening of its own, unlike the
    // errors of the ST step.
    EXPECT_EQ(falha([&] { bo->CalcularDIFAL(i); }), QStringLiteral("Unknown Identifier DF_ALIQUOTA"));
    // The amount set before the call is still there, so the step fails before it writes a result.
    EXPECT_EQ(icms(i).GetVlrIcmsUfDest(), 5);
}

TEST_F(DifalConsumidorFinal, DevolucaoENaoDevidoDeixamOuZeram)
{
    TItem& i = itemInterestadual(1000);
    // Amounts of an earlier calculation, planted to tell the two outcomes apart: a sale return
    // leaves them alone, while an item that owes nothing has them cleared.
    icms(i).SetVlrIcmsUfDest(5);
    icms(i).SetVlrFCPUFDest(5);
    operacao->SetDevvenda("S");
    bo->CalcularDIFAL(i);
    EXPECT_EQ(icms(i).GetVlrIcmsUfDest(), 5);
    EXPECT_EQ(icms(i).GetVlrFCPUFDest(), 5);
    // The base of a return is 0 even though its amounts are kept, so the two cannot be read
    // together as one calculation.
    EXPECT_EQ(bo->CalcularBaseDIFAL(i, false, true), 0);

    operacao->SetDevvenda("N");
    icms(i).SetCST("040");
    bo->CalcularDIFAL(i);
    EXPECT_EQ(icms(i).GetVlrIcmsUfDest(), 0);
    EXPECT_EQ(icms(i).GetVlrFCPUFDest(), 0);
    // The destination rate is cleared as well, although it was set before this step and not by it.
    EXPECT_EQ(icms(i).GetAliqIcmsUfDest(), 0);
}

// One calculation reads each register once however many items it has.
TEST_F(DifalConsumidorFinal, RegistrosLidosUmaVezPorCalculo)
{
    banco.executar("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', 'MG', 2)");
    const char* tabelas[] = {"CFOP", "ALIQFCPPORUF", "COMPCLIE", "FORMULASDIFALPORESTADO"};
    // The first item fills whatever the engine remembers. The counts taken after it are the mark
    // that the other items may not exceed.
    bo->CalcularDIFAL(itemInterestadual(100));
    QList<int> depoisDoPrimeiro;
    for (const char* t : tabelas)
        depoisDoPrimeiro << leiturasDaTabela(conexao.get(), QLatin1String(t));
    // The values differ from item to item but the product, states and CFOP do not, so each lookup
    // repeats one that was already made.
    for (int n = 0; n < 20; ++n)
        bo->CalcularDIFAL(itemInterestadual(100 + n));
    // The 4 must follow the number of names in the table list above.
    for (int k = 0; k < 4; ++k) {
        // A table that was not read at all would pass the comparison below with 0 equal to 0, so
        // each one must have been read at least once.
        EXPECT_GT(depoisDoPrimeiro[k], 0) << tabelas[k];
        EXPECT_EQ(leiturasDaTabela(conexao.get(), QLatin1String(tabelas[k])), depoisDoPrimeiro[k]) << tabelas[k];
    }
}

}  // namespace

}  // namespace teste_model_impostos_motor_imposto_st_difal_test
