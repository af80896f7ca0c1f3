// IPI, the import test and PIS/COFINS of goods, each step called on an item
// prepared in memory, the engine's state set by hand, against a real
// database for the return origins.
#include "core/db/sql_connection.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/ii.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "model/impostos/tributos/pis.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/vendas/paratlm.h"
#include "refdata/localidades/cidades.h"
#include "refdata/filiais/filiais.h"
#include "refdata/fiscal/info_importacao_nfe.h"
#include "support/venda_impostos_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>
#include <functional>

namespace teste_model_impostos_motor_imposto_bo_ipi_pis_cofins_test {

namespace {

// A goods sale of branch "01" (an IPI payer outside Simples Nacional) to
// customer "C1" in SP, order 51/00000009, under an exit operation with IPI;
// no profile, no ICMS exclusion, no return origins.
class ImpostoBens : public TesteMotorImpostos {
public:
    // The base fixture runs first because the lines after it write through bo, filialPedido and
    // venda. The state set here is the baseline a test starts from, so a test states only what
    // differs from a plain sale with IPI.
    void novoCalculo() override
    {
        TesteMotorImpostos::novoCalculo();
        bo->Cdoperc->SetTpoperacao(QStringLiteral("2"));
        bo->Cdoperc->SetIpi(QStringLiteral("S"));
        // A new parameter object leaves no PIS or COFINS default rate in place; the tests that
        // rely on a default set Percpis or Perccofins themselves.
        bo->Paratlm = std::make_unique<TParatlm>();
        bo->InformaIPIOutrasDespesas = false;
        bo->ValorExclusaoICMSBasePisCofins = 0;
        bo->OperacoesOrigem.reset();
        // The engine keeps only the address of the fixture's city, so a test can change cidade
        // later and the engine sees it without another assignment.
        bo->CidadeCliente = &cidade;
        filialPedido->SetUsaripi(QStringLiteral("S"));
        venda->vCabecalho->SetCodempresa(QStringLiteral("01"));
        venda->vCabecalho->SetTipopedido(QStringLiteral("51"));
        venda->vCabecalho->SetCodpedido(QStringLiteral("00000009"));
    }
    // Building the sale as a TVendaNF is what makes the cast in nf() valid and gives the tests the
    // note type and the import declaration data.
    std::unique_ptr<TVenda> novaVenda() override { return std::make_unique<TVendaNF>(); }
    // Both pointers refer to objects the engine does not own, so they are cleared before the base
    // class takes its own state down. The PIS code test also calls this by hand between its rows.
    void TearDown() override
    {
        bo->CidadeCliente = nullptr;
        bo->PerfilImposto = nullptr;
        TesteMotorImpostos::TearDown();
    }

    // The cast is unchecked and holds only while novaVenda() returns a TVendaNF.
    TVendaNF& nf() { return static_cast<TVendaNF&>(*venda); }
    // A goods item of the sale: price x quantity, its own discount.
    TItem& item(double Preco, double Desconto = 0, double Aliqipi = 0)
    {
        // The product code P00001 is fixed because other data must match it: the import
        // declaration line and the inserted return row both use the same code.
        TItem& i = TesteMotorImpostos::item(1, Preco, QStringLiteral("P00001"));
        // This rate goes to the product, where RetornaAliquotaIPI looks for it. CalcularIPI works
        // from the rate on the item's own IPI, so the calculation tests set that one directly.
        i.GetProduto()->SetAliqipi(Aliqipi);
        i.SetDesconto(Desconto);
        return i;
    }
    TIPI& ipi(TItem& Item) { return *Item.GetImpostos()->GetIPI(); }
    TPIS& pis(TItem& Item) { return *Item.GetImpostos()->GetPIS(); }
    TProdutodetalhe& detalhe(TItem& Item) { return *Item.GetProduto()->GetProdutodetalhe(); }
    TCdoperc& op() { return *bo->Cdoperc; }
    // The item's profile, with taxation rows to fill.
    TPerfilimposto_tributacao& perfil()
    {
        // Each call replaces the previous profile, so a reference returned by an earlier call must
        // not be used afterwards. The fixture owns the profile through perfilDoItem and the engine
        // receives a bare pointer.
        bo->UsaPerfil = true;
        perfilDoItem = std::make_unique<TPerfilimposto>();
        perfilDoItem->SetTributacao(std::make_unique<TPerfilimposto_tributacao>());
        bo->PerfilImposto = perfilDoItem.get();
        return *perfilDoItem->GetTributacao();
    }
    // Makes the document an import entered by the company's own invoice.
    void importacao(int Composicao)
    {
        // These five values together satisfy EhOperacaoExterior, whose test below shows that
        // changing one of them is enough to turn the answer to false. Composicao selects the way
        // the import bases are composed, such as 1, 3 or 7 in the IPI test.
        cliente->SetEstado(QStringLiteral("EX"));
        cidade.SetCidade(QStringLiteral("EXTERIOR"));
        cidade.SetEstado(QStringLiteral("EX"));
        op().SetTpoperacao(QStringLiteral("A"));
        op().SetNop(QStringLiteral("3102"));
        bo->Paranf->SetCalcbaseicmsimportacao(Composicao);
    }

    // As a member of this derived class it is destroyed before the members of the base, which is
    // why TearDown drops the engine's pointer to it.
    TCidades cidade;
};

// ---- IPI -----------------------------------------------------------------------

TEST_F(ImpostoBens, AliquotaIPIECodigoDaSituacao)
{
    // cstAntes is the code the item carries before the call and cstDepois the one expected after
    // it, so a row can show a code being filled in, kept or left empty.
    struct Caso {
        const char* nome;
        const char* ipiOperacao;
        const char* tipo;
        const char* devvenda;
        const char* cstAntes;
        double aliquotaProduto;
        double esperada;
        const char* cstDepois;
    };
    // An empty code becomes 50 on an exit and 00 on a sales return or on entry types 9, A and D,
    // but only when a rate was found: the last row, with rate 0, leaves it empty.
    const Caso casos[] = {
        {"operação sem IPI não toca o código", "N", "2", "N", "99", 10, 0, "99"},
        {"venda sem código", "S", "2", "N", "", 10, 10, "50"},
        {"devolução de venda", "S", "2", "S", "", 10, 10, "00"},
        {"entrada", "S", "9", "N", "", 10, 10, "00"},
        {"entrada por nota própria", "S", "A", "N", "", 10, 10, "00"},
        {"entrada complementar", "S", "D", "N", "", 10, 10, "00"},
        {"tipo vazio", "S", "", "N", "", 10, 10, "50"},
        {"item que já tem código o mantém", "S", "2", "N", "52", 10, 10, "52"},
        {"produto sem alíquota", "S", "2", "N", "", 0, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The operation is shared by all the rows, so each row writes all three of its fields and
        // nothing carries over from the row before.
        op().SetIpi(QLatin1String(c.ipiOperacao));
        op().SetTpoperacao(QLatin1String(c.tipo));
        op().SetDevvenda(QLatin1String(c.devvenda));
        TItem& i = item(100, 0, c.aliquotaProduto);
        // The code has to be in place before the call, because RetornaAliquotaIPI both returns the
        // rate and may write the code. A filled code such as 52 survives it.
        ipi(i).SetCST(QLatin1String(c.cstAntes));
        EXPECT_DOUBLE_EQ(bo->RetornaAliquotaIPI(i), c.esperada);
        EXPECT_EQ(ipi(i).GetCST(), QLatin1String(c.cstDepois));
    }
}

// With a profile the rule of keeping an existing code no longer holds: the profile's code replaces
// the item's, even when the profile's is empty.
TEST_F(ImpostoBens, AliquotaIPIDoPerfilMesmoComCodigoVazio)
{
    TItem& i = item(100, 0, 10);
    ipi(i).SetCST(QStringLiteral("50"));
    // The profile's 5 wins over the product's 10. Its IPI code was not filled in, so the item's 50
    // is replaced by an empty string.
    perfil().SetAliqipi(5);
    EXPECT_DOUBLE_EQ(bo->RetornaAliquotaIPI(i), 5);
    EXPECT_EQ(ipi(i).GetCST(), QString());

    // A negative profile rate yields 0 and does not fall back to the product's 10, while the
    // profile's code 53 is still copied to the item.
    bo->PerfilImposto->GetTributacao()->SetAliqipi(-1);
    bo->PerfilImposto->GetTributacao()->SetCstipi(QStringLiteral("53"));
    EXPECT_DOUBLE_EQ(bo->RetornaAliquotaIPI(i), 0);
    EXPECT_EQ(ipi(i).GetCST(), QStringLiteral("53"));
}

TEST_F(ImpostoBens, CalculoDoIPI)
{
    // Discounts abate: net 90, header discount 5, freight 10 that bears IPI.
    bo->Paranf->SetDescabateipi(QStringLiteral("S"));
    // The freight enters the base only through this flag. The base is 100 - 10 own discount - 5
    // header discount + 10 freight = 95, and 10% of it gives 9.5.
    op().SetIpiincidefrete(QStringLiteral("S"));
    TItem& a = item(100, 10);
    ipi(a).SetAliquota(10);
    a.SetDescontoRateado(5);
    a.SetFreteRateado(10);
    bo->CalcularIPI(a);
    EXPECT_DOUBLE_EQ(ipi(a).GetBase(), 95);
    EXPECT_DOUBLE_EQ(ipi(a).GetValor(), 9.5);

    // A code without IPI keeps the base and zeroes the rate and value.
    bo->Paranf->SetDescabateipi(QStringLiteral("N"));
    // Both flags are turned off again because the operation and the parameters are shared by the
    // three items of this test.
    op().SetIpiincidefrete(QStringLiteral("N"));
    TItem& b = item(100);
    ipi(b).SetAliquota(10);
    // Code 52 is set before the calculation, which then overwrites the item's rate of 10 with 0
    // but still records the base of 100.
    ipi(b).SetCST(QStringLiteral("52"));
    bo->CalcularIPI(b);
    EXPECT_DOUBLE_EQ(ipi(b).GetAliquota(), 0);
    EXPECT_DOUBLE_EQ(ipi(b).GetBase(), 100);
    EXPECT_DOUBLE_EQ(ipi(b).GetValor(), 0);

    // Other expenses enter when the operation taxes them; the value rounds.
    op().SetOutrasdespesastributadas(QStringLiteral("S"));
    // This flag of the operation does not change the amount; it reaches the item as NaoDestacaIPI,
    // checked at the end.
    op().SetIpinfnaodestaca(QStringLiteral("S"));
    // With other expenses at 0 the base is 33.37, and 10% of it is 3.337, rounded to 3.34. The
    // purchase return test uses the same price to show truncation instead.
    TItem& c = item(33.37);
    c.SetOutrasDespRateado(0);
    ipi(c).SetAliquota(10);
    bo->CalcularIPI(c);
    EXPECT_DOUBLE_EQ(ipi(c).GetValor(), 3.34);
    EXPECT_TRUE(ipi(c).GetNaoDestacaIPI());
}

TEST_F(ImpostoBens, IPIZeradoSemAliquotaOuContribuinte)
{
    // No rate: a value of an earlier run is cleared.
    TItem& a = item(100);
    // Left-over amounts are planted with no rate set, so the zeros expected below can only come
    // from the step clearing all three fields.
    ipi(a).SetBase(100);
    ipi(a).SetValor(10);
    ipi(a).SetIPIDevolucao(3);
    bo->CalcularIPI(a);
    EXPECT_DOUBLE_EQ(ipi(a).GetBase(), 0);
    EXPECT_DOUBLE_EQ(ipi(a).GetValor(), 0);
    EXPECT_DOUBLE_EQ(ipi(a).GetIPIDevolucao(), 0);

    // A branch that bears no IPI, on a sale: nothing, unless a declaration
    // number above zero is present.
    filialPedido->SetUsaripi(QStringLiteral("N"));
    // The same item goes through the step several times. Its rate of 10 must survive the runs that
    // give zero, since the last run still reaches 100 x 10% = 10.
    TItem& b = item(100);
    ipi(b).SetAliquota(10);
    bo->CalcularIPI(b);
    EXPECT_DOUBLE_EQ(ipi(b).GetValor(), 0);
    // The blanks around the zero show that the number is read as a value and not compared as text:
    // " 0 " still counts as no declaration.
    nf().GetInfoImportacaoNFE()->NumeroDI = QStringLiteral(" 0 ");
    bo->CalcularIPI(b);
    EXPECT_DOUBLE_EQ(ipi(b).GetValor(), 0);
    nf().GetInfoImportacaoNFE()->NumeroDI = QStringLiteral("1234");
    bo->CalcularIPI(b);
    EXPECT_DOUBLE_EQ(ipi(b).GetValor(), 10);

    // A declaration number that is no number fails the step.
    nf().GetInfoImportacaoNFE()->NumeroDI = QStringLiteral("DI-1");
    // Only the start of the message is compared, because the reason that follows it comes from the
    // failed conversion.
    EXPECT_TRUE(falha([&] { bo->CalcularIPI(b); }).startsWith(QStringLiteral("Ocorreu um erro ao realizar o cálculo de IPI:\rMotivo: ")));
}

TEST_F(ImpostoBens, IPIDaDevolucaoDeCompra)
{
    // Truncation needs the purchase return flag as well as the truncation flag. Here 33.37 x 10% =
    // 3.337 is cut to 3.33, where an ordinary operation gives 3.34.
    op().SetDevcmp(QStringLiteral("S"));
    op().SetTruncaValoresDevCompra(1);
    TItem& i = item(33.37);
    ipi(i).SetAliquota(10);
    bo->CalcularIPI(i);
    EXPECT_DOUBLE_EQ(ipi(i).GetValor(), 3.33);

    // Returned IPI stated as other expenses.
    bo->InformaIPIOutrasDespesas = true;
    // The tax is still worked out and truncated as before, but the 3.33 moves to IPIDevolucao
    // while base and value go to zero, so the amount is not carried twice.
    bo->CalcularIPI(i);
    EXPECT_DOUBLE_EQ(ipi(i).GetBase(), 0);
    EXPECT_DOUBLE_EQ(ipi(i).GetValor(), 0);
    EXPECT_DOUBLE_EQ(ipi(i).GetIPIDevolucao(), 3.33);
}

TEST_F(ImpostoBens, IPIDaImportacao)
{
    // Way 3 starts from the net value of the item. The header discount of 7 and the other expenses
    // of 50 are set so that the expected base of 100 shows both are left out.
    importacao(3);
    TItem& i = item(100, 10);
    ipi(i).SetAliquota(10);
    i.SetSeguroRateado(4);
    i.SetOutrasDespRateado(50);
    i.SetDescontoRateado(7);
    // The import tax is part of the IPI base, so its value has to be on the item before
    // CalcularIPI runs.
    i.GetImpostos()->GetII()->SetValor(6);
    op().SetOutrasdespesastributadas(QStringLiteral("S"));
    bo->CalcularIPI(i);
    // Net 90 + insurance 4 + import tax 6; other expenses never enter.
    EXPECT_DOUBLE_EQ(ipi(i).GetBase(), 100);
    EXPECT_DOUBLE_EQ(ipi(i).GetValor(), 10);

    // Way 7: the ICMS base grows by the IPI base.
    bo->Paranf->SetCalcbaseicmsimportacao(7);
    // The ICMS base is given a starting value because this way adds to it: 200 + 90 = 290. The IPI
    // base itself is only the net 90, without insurance or import tax.
    i.GetImpostos()->GetICMS()->SetBase(200);
    bo->CalcularIPI(i);
    EXPECT_DOUBLE_EQ(ipi(i).GetBase(), 90);
    EXPECT_DOUBLE_EQ(i.GetImpostos()->GetICMS()->GetBase(), 290);

    // Way 1: gross value less the header discount, plus insurance and tax.
    bo->Paranf->SetCalcbaseicmsimportacao(1);
    // The item's own discount of 10 is not taken off in this way, only the header's 7, so the base
    // is 103.
    bo->CalcularIPI(i);
    EXPECT_DOUBLE_EQ(ipi(i).GetBase(), 100 - 7 + 4 + 6);
}

TEST_F(ImpostoBens, OperacaoExterior)
{
    struct Caso {
        const char* nome;
        const char* estadoCliente;
        const char* cidade;
        const char* estadoCidade;
        const char* tipo;
        const char* nop;
        bool esperado;
    };
    // The first row meets every condition, and each later row changes exactly one value of it, so
    // a failing row points to the condition that broke.
    const Caso casos[] = {
        {"importação", "EX", "EXTERIOR", "EX", "A", "3102", true},
        {"operação de venda", "EX", "EXTERIOR", "EX", "2", "3102", false},
        {"cliente do país", "SP", "EXTERIOR", "EX", "A", "3102", false},
        {"outra cidade", "EX", "SAO PAULO", "EX", "A", "3102", false},
        {"cidade de outro estado", "EX", "EXTERIOR", "SP", "A", "3102", false},
        {"CFOP de entrada do país", "EX", "EXTERIOR", "EX", "A", "1102", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        cliente->SetEstado(QLatin1String(c.estadoCliente));
        cidade.SetCidade(QLatin1String(c.cidade));
        cidade.SetEstado(QLatin1String(c.estadoCidade));
        op().SetTpoperacao(QLatin1String(c.tipo));
        op().SetNop(QLatin1String(c.nop));
        // The call reads the customer, city and operation set just above, all shared by the rows,
        // which is why each row writes all five.
        EXPECT_EQ(bo->EhOperacaoExterior(nf()), c.esperado);
    }
}

// ---- PIS and COFINS: the code choice ------------------------------------------------

TEST_F(ImpostoBens, EscolhaDoCodigoDePIS)
{
    // The preparation is a function because the rows touch different objects: operation, branch,
    // profile, product detail, customer. It receives the fixture explicitly since the lambdas
    // capture nothing.
    struct Caso {
        const char* nome;
        std::function<void(ImpostoBens&, TItem&)> prepara;
        double aliquota;
        const char* cst;
        bool st;
    };
    // The rows cover the order in which a source is chosen: an operation without PIS, the branch's
    // tax regime, the profile, the product's detail and the default rate. When none gives a rate
    // or code the result is 0 with code 49.
    const Caso casos[] = {
        {"operação que não gera PIS", [](ImpostoBens& t, TItem&) { t.op().SetNaogerapiscofins(1); }, 0, "49",
         false},
        {"operação tipo A que não gera PIS",
         [](ImpostoBens& t, TItem&) {
             // Type A changes only the code given to an operation without PIS: 99 here against 49
             // in the row before.
             t.op().SetNaogerapiscofins(1);
             t.op().SetTpoperacao(QStringLiteral("A"));
         },
         0, "99", false},
        {"Simples sem código próprio mesmo com taxa padrão",
         [](ImpostoBens& t, TItem&) {
             // The default rate of 1.65 is set on purpose to show that it is ignored for a branch
             // under this regime.
             t.filialPedido->SetRegimetributario(QStringLiteral("S"));
             t.bo->Paratlm->SetPercpis(1.65);
         },
         0, "49", false},
        {"perfil com código e sem alíquota",
         [](ImpostoBens& t, TItem&) { t.perfil().SetCstpis(QStringLiteral("06")); }, 0, "06", false},
        {"perfil vazio e taxa padrão",
         [](ImpostoBens& t, TItem&) {
             // Calling perfil() without filling it turns the profile on with no rate or code, and
             // the default rate then applies as if there were no profile.
             t.perfil();
             t.bo->Paratlm->SetPercpis(1.65);
         },
         1.65, "01", false},
        {"perfil vazio sem taxa padrão", [](ImpostoBens& t, TItem&) { t.perfil(); }, 0, "49", false},
        {"perfil por substituição",
         [](ImpostoBens& t, TItem&) {
             auto& p = t.perfil();
             p.SetAliqpis(2);
             p.SetCstpis(QStringLiteral("05"));
             p.SetStpis(1);
         },
         2, "05", true},
        {"entrada por nota própria usa a saída do perfil",
         [](ImpostoBens& t, TItem&) {
             // Type A is an entry, yet it takes the profile's exit columns. The entry columns hold
             // different values, 3 and 50, so that a mix-up would show.
             t.op().SetTpoperacao(QStringLiteral("A"));
             auto& p = t.perfil();
             p.SetAliqpis(1.65);
             p.SetCstpis(QStringLiteral("01"));
             p.SetAliqpisEntrada(3);
             p.SetCstpisEntrada(QStringLiteral("50"));
         },
         1.65, "01", false},
        {"entrada comum usa a entrada do perfil",
         [](ImpostoBens& t, TItem&) {
             // Type 9 with similar columns gives the opposite choice: the entry rate 3 and code
             // 56.
             t.op().SetTpoperacao(QStringLiteral("9"));
             auto& p = t.perfil();
             p.SetAliqpis(1.65);
             p.SetCstpis(QStringLiteral("01"));
             p.SetAliqpisEntrada(3);
             p.SetCstpisEntrada(QStringLiteral("56"));
         },
         3, "56", false},
        {"entrada sem perfil e sem detalhe, taxa padrão",
         [](ImpostoBens& t, TItem&) {
             // Without a profile, type A does count as an entry: the default rate comes with code
             // 50, where an exit would get 01.
             t.op().SetTpoperacao(QStringLiteral("A"));
             t.bo->Paratlm->SetPercpis(0.65);
         },
         0.65, "50", false},
        {"saída pelo detalhe do produto",
         [](ImpostoBens& t, TItem& i) {
             // The product's detail supplies rate, code and substitution flag together, and no
             // default rate is set in this row.
             t.detalhe(i).SetAliqpis(1.65);
             t.detalhe(i).SetPis_cst(QStringLiteral("02"));
             t.detalhe(i).SetPis_st(1);
         },
         1.65, "02", true},
        {"serviço de NFS-e a cliente que retém e é do Simples",
         [](ImpostoBens& t, TItem& i) {
             // The rate drops to 0 when all these meet: a service product, note type 1, a customer
             // that withholds and is under Simples. The next row leaves out only the last
             // condition and keeps 0.65 with code 01.
             i.GetProduto()->SetTipoprod(QStringLiteral("S"));
             t.nf().TipoNota = 1;
             t.cliente->SetRetempisconfis(QStringLiteral("S"));
             t.cliente->SetOptantesimples(QStringLiteral("S"));
             t.bo->Paratlm->SetPercpis(0.65);
         },
         0, "49", false},
        {"serviço de NFS-e a cliente que retém fora do Simples",
         [](ImpostoBens& t, TItem& i) {
             i.GetProduto()->SetTipoprod(QStringLiteral("S"));
             t.nf().TipoNota = 1;
             t.cliente->SetRetempisconfis(QStringLiteral("S"));
             t.bo->Paratlm->SetPercpis(0.65);
         },
         0.65, "01", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The framework sets the fixture up once per test, not per row, so it is rebuilt by hand
        // here. Otherwise a flag such as Naogerapiscofins set by one row would decide the rows
        // after it. The item must be created after the rebuild.
        TearDown();
        SetUp();
        TItem& i = item(100);
        // A rate of 9 and a true flag are wrong for nearly all rows, so the checks also prove that
        // the step overwrites old values, and clears them when no PIS applies.
        pis(i).SetAliquota(9);
        pis(i).SetST(true);
        c.prepara(*this, i);
        bo->CarregarAliquotaCSTPIS(i);
        EXPECT_DOUBLE_EQ(pis(i).GetAliquota(), c.aliquota);
        EXPECT_EQ(pis(i).GetCST(), QLatin1String(c.cst));
        EXPECT_EQ(pis(i).GetST(), c.st);
    }
}

TEST_F(ImpostoBens, CofinsUsaSuasColunas)
{
    TItem& i = item(100);
    // The two default rates differ so that reading the PIS column by mistake would give 1.65 and
    // fail the check.
    bo->Paratlm->SetPercpis(1.65);
    bo->Paratlm->SetPerccofins(7.6);
    bo->CarregarAliquotaCSTCOFINS(i);
    EXPECT_DOUBLE_EQ(i.GetImpostos()->GetCOFINS()->GetAliquota(), 7.6);
    EXPECT_EQ(i.GetImpostos()->GetCOFINS()->GetCST(), QStringLiteral("01"));

    // The product's detail now wins over the default rate, on the same item. The code 01 written
    // by the first call is replaced by 02, unlike the IPI code, which stays once filled.
    detalhe(i).SetAliqcofins(3);
    detalhe(i).SetCofins_cst(QStringLiteral("02"));
    bo->CarregarAliquotaCSTCOFINS(i);
    EXPECT_DOUBLE_EQ(i.GetImpostos()->GetCOFINS()->GetAliquota(), 3);
    EXPECT_EQ(i.GetImpostos()->GetCOFINS()->GetCST(), QStringLiteral("02"));
    // The PIS code is still empty, which shows the COFINS step does not write to its twin.
    EXPECT_EQ(pis(i).GetCST(), QString());
}

// ---- PIS and COFINS: the calculation -------------------------------------------------

TEST_F(ImpostoBens, BaseEValorDePIS)
{
    // The base is 100 - 10 discount + 5 freight - 12 ICMS = 83, and 1.65% of it is 1.3695, rounded
    // to 1.37. The stages below build on these flags and amounts, so their order matters.
    op().SetPisCofinsIncideICMS(0);
    op().SetPiscofinsincidedescontos(QStringLiteral("S"));
    op().SetPiscofinsincidefrete(QStringLiteral("S"));
    TItem& i = item(100);
    i.SetDescontoRateado(10);
    i.SetFreteRateado(5);
    i.GetImpostos()->GetICMS()->SetValor(12);
    pis(i).SetAliquota(1.65);
    bo->CalcularPIS(i);
    EXPECT_DOUBLE_EQ(pis(i).GetBase(), 83);
    EXPECT_DOUBLE_EQ(pis(i).GetValor(), 1.37);

    // The ICMS stays in the base when the operation says so.
    op().SetPisCofinsIncideICMS(1);
    // Without the deduction of 12 the base becomes 95, recalculated from the item and not from the
    // earlier 83.
    bo->CalcularPIS(i);
    EXPECT_DOUBLE_EQ(pis(i).GetBase(), 95);

    // Future-delivery billing without ICMS: the simulated ICMS goes out.
    op().SetPisCofinsIncideICMS(0);
    op().SetFaturamentoEntregaFutura(1);
    // The item's own ICMS is zeroed so the deduction can only come from
    // ValorExclusaoICMSBasePisCofins: 95 - 18 = 77.
    i.GetImpostos()->GetICMS()->SetValor(0);
    bo->ValorExclusaoICMSBasePisCofins = 18;
    bo->CalcularPIS(i);
    EXPECT_DOUBLE_EQ(pis(i).GetBase(), 77);

    // IPI, ST and import tax enter by their flags; the COFINS twin too.
    op().SetPisCofinsIncideICMS(1);
    // The ICMS flag is back to 1, so the 18 still stored in the engine is not deducted. The base
    // is 95 + 1 IPI + 2 ST + 3 import tax = 101, and 7.6% gives 7.676, rounded to 7.68.
    op().SetPiscofinsincideipi(QStringLiteral("S"));
    op().SetPiscofinsincideicmsst(QStringLiteral("S"));
    op().SetPiscofinsincideimpimportacao(QStringLiteral("S"));
    ipi(i).SetValor(1);
    i.GetImpostos()->GetICMS()->SetValorICMSST(2);
    i.GetImpostos()->GetII()->SetValor(3);
    i.GetImpostos()->GetCOFINS()->SetAliquota(7.6);
    bo->CalcularCOFINS(i);
    EXPECT_DOUBLE_EQ(i.GetImpostos()->GetCOFINS()->GetBase(), 101);
    EXPECT_DOUBLE_EQ(i.GetImpostos()->GetCOFINS()->GetValor(), 7.68);

    // Purchase returns that truncate.
    op().SetDevcmp(QStringLiteral("S"));
    op().SetTruncaValoresDevCompra(1);
    // The same 7.676 is now cut to 7.67; only the treatment of the third decimal changes.
    bo->CalcularCOFINS(i);
    EXPECT_DOUBLE_EQ(i.GetImpostos()->GetCOFINS()->GetValor(), 7.67);

    // An operation without PIS clears an earlier value.
    op().SetNaogerapiscofins(1);
    bo->CalcularPIS(i);
    EXPECT_DOUBLE_EQ(pis(i).GetBase(), 0);
    EXPECT_DOUBLE_EQ(pis(i).GetValor(), 0);
}

TEST_F(ImpostoBens, BaseDePISDaDeclaracaoDeImportacao)
{
    // Freight is made to count and set to 30 so that the expected 250 shows the declared base
    // replacing the whole calculation, not being added to it.
    op().SetPiscofinsincidefrete(QStringLiteral("S"));
    TItem& i = item(100);
    i.SetFreteRateado(30);
    pis(i).SetAliquota(2);
    nf().BasePisCofinsIgualDI = true;
    // At this point the declaration has no line for the product, and the step fails instead of
    // falling back to the item's own value.
    EXPECT_TRUE(falha([&] { bo->CalcularPIS(i); }).startsWith(QStringLiteral("Ocorreu um erro ao realizar o cálculo de PIS produto:\rMotivo: ")));

    auto linha = std::make_unique<TProdutoAdicao>();
    // The line is found by product code, so it must equal the item's P00001. The declared 250 at
    // 2% gives 5.
    linha->CodProd = QStringLiteral("P00001");
    linha->VlrBCPisCofins = 250;
    nf().GetInfoImportacaoNFE()->AdicionaProduto(std::move(linha));
    bo->CalcularPIS(i);
    EXPECT_DOUBLE_EQ(pis(i).GetBase(), 250);
    EXPECT_DOUBLE_EQ(pis(i).GetValor(), 5);
}

TEST_F(ImpostoBens, RetornoDeRemessaFuturaSemFaturamentoUsaOProprioICMS)
{
    // The three inserts form the chain that is followed: the return row of this order names note
    // 000123, series 1, and that note names operation 901, which is the origin operation expected
    // below.
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, FATURAMENTOENTREGAFUTURA, "
                                  "PISCOFINSINCIDEICMS) VALUES ('901', 'REMESSA', 2, 0)"));
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, TIPOPEDIDO, CODPEDIDO) "
                                  "VALUES ('01', '000123', '1', '901', '51', '00000001')"));
    // Company, order type and order number repeat what novoCalculo() puts on the sale header, and
    // product and grade repeat the item's; the row belongs to this item only through them.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                                  "CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, "
                                  "COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM) VALUES ('01', '51', '00000009', "
                                  "'P00001', '0000', 1, 1, '0', 'N', '000123', '1', 'NF', 1)"));
    op().SetDevvenda(QStringLiteral("S"));
    op().SetPisCofinsIncideICMS(0);
    TItem& i = item(100);
    // The grade has to match the CODGRADE of the inserted return row.
    i.SetCodGrade(QStringLiteral("0000"));

    // This step loads the origin operations into the engine and sets the exclusion amount, so it
    // runs before CalcularPIS. For an origin of kind 2 the amount stays 0.
    bo->CalcularExclusaoICMSBasePisCofins(i);
    // The assertions stop the test here if the list is missing or has another size, since the next
    // line reads its first entry.
    ASSERT_TRUE(bo->OperacoesOrigem);
    ASSERT_EQ(bo->OperacoesOrigem->Count(), 1);
    EXPECT_EQ(bo->OperacoesOrigem->GetItem(0)->GetCodoper(), QStringLiteral("901"));
    EXPECT_DOUBLE_EQ(bo->ValorExclusaoICMSBasePisCofins, 0);

    // With no simulated amount to exclude, the item's own ICMS is deducted: 100 - 12 = 88.
    i.GetImpostos()->GetICMS()->SetValor(12);
    pis(i).SetAliquota(1);
    bo->CalcularPIS(i);
    EXPECT_DOUBLE_EQ(pis(i).GetBase(), 88);
}

TEST_F(ImpostoBens, OrigemDeUmItemSemDevolucao)
{
    TItem& i = item(100);
    // An item with no return row gives an empty list and not a null one, so the count can be read
    // directly.
    auto lista = bo->RetornaOperacoesOrigem(i);
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Count(), 0);
}

}  // namespace

}  // namespace teste_model_impostos_motor_imposto_bo_ipi_pis_cofins_test
