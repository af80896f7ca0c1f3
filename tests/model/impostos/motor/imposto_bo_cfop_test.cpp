// The CFOP and CSOSN choice of an item, the ICMS simulation of a product and
// the order items' tax questions, against a real database.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/impostos_pedido.h"
#include "model/impostos/tributos/ipi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/estados.h"
#include "refdata/filiais/filiais.h"
#include "support/venda_impostos_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <gtest/gtest.h>
#include <functional>

namespace teste_model_impostos_motor_imposto_bo_cfop_test {

namespace {

// Operation "5102/5405" of an exit, customer "00000001" (ANA) in SP with
// no delivery state of its own, product "000001" (CAFE) in the database.
class ImpostoCfop : public TesteMotorImpostos {
public:
    // The two rows are written only after the base set-up has run, so the code under test can look
    // up customer 00000001 and product 000001 by their codes in the same database.
    void SetUp() override
    {
        TesteMotorImpostos::SetUp();
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO, PESSOA_FJ) "
                                      "VALUES ('00000001', 'ANA', 'SP', 'F')"));
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000001', 'CAFE', 'R')"));
    }
    // Extends the base fixture's new calculation, so every value set here is a starting point that
    // a test may override before it calls the engine.
    void novoCalculo() override
    {
        TesteMotorImpostos::novoCalculo();
        // The slash separates two CFOPs, and their order matters: 5102 stands first and is the
        // answer when no link picks another, while 5405 has to be earned by a link or a proposal.
        bo->Cdoperc->SetNop(QStringLiteral("5102/5405"));
        bo->Cdoperc->SetTpoperacao(QStringLiteral("2"));
        bo->EstadoEntrega = nullptr;
        cliente->SetCodcliente(QStringLiteral("00000001"));
    }

    // An item of 100.00 of product "000001" with that CST.
    TItem& item(const QString& CST = QStringLiteral("060"))
    {
        // The base method takes the quantity first and then the unit price, so this is one unit at
        // 100.00.
        TItem& i = TesteMotorImpostos::item(1, 100);
        icms(i).SetCST(CST);
        return i;
    }
    QString cfop(TItem& Item) { return Item.GetImpostos()->GetCFOP(); }
    // Public because the case lambdas below call it through an ImpostoCfop reference, which C++
    // would refuse for a protected member even inside a test derived from this class.
    void executar(const char* Sql) { banco.executar(QLatin1String(Sql)); }
};

// A plain TEST without the database fixture is enough, since the question is a static method that
// works from the operation object alone.
TEST(ImpostoCfopRetorno, OperacaoDeRetorno)
{
    struct Caso {
        const char* nop;
        const char* nop2;
        const char* devcmp;
        const char* devvenda;
        const char* tipo;
        bool esperado;
    };
    // True takes exactly one CFOP over both fields, both return flags at "N" and kind "B". The
    // slash at the end of "6913/" adds no second code, whereas "5916/6916" holds two and fails.
    // The last row shows that empty flags do not count as "N".
    const Caso casos[] = {
        {"5916", "", "N", "N", "B", true},
        {"6913/", "", "N", "N", "B", true},
        {"", "5916", "N", "N", "B", true},
        {"5916/6916", "", "N", "N", "B", false},
        {"5916", "", "S", "N", "B", false},
        {"5916", "", "N", "S", "B", false},
        {"5916", "", "N", "N", "2", false},
        {"5916", "", "", "", "B", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nop) + "|" + c.nop2 + "|" + c.devcmp + c.devvenda + c.tipo);
        // A new operation for each case keeps the flags and codes of the case before from leaking
        // in.
        TCdoperc op;
        op.SetNop(QLatin1String(c.nop));
        op.SetNop2(QLatin1String(c.nop2));
        op.SetDevcmp(QLatin1String(c.devcmp));
        op.SetDevvenda(QLatin1String(c.devvenda));
        op.SetTpoperacao(QLatin1String(c.tipo));
        EXPECT_EQ(TImpostoBO::EhOperacaoRetornoCFOP(&op), c.esperado);
    }
}

// The operation offers its CFOPs; the product may propose one of them; the
// links of the item's CST (or CSOSN) decide.
TEST_F(ImpostoCfop, EscolhaDoCFOP)
{
    // Each case starts from a fresh fixture and one item; prepara then adds the links or settings
    // that make the case differ.
    struct Caso {
        const char* nome;
        std::function<void(ImpostoCfop&, TItem&)> prepara;
        const char* cstItem;
        const char* esperado;
    };
    const Caso casos[] = {
        {"sem vínculos, o primeiro da operação", [](ImpostoCfop&, TItem&) {}, "060", "5102"},
        {"o vínculo do CST escolhe",
         [](ImpostoCfop& t, TItem& i) { t.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('060', '5405')"); },
         "060", "5405"},
        {"vínculo de outro CST não conta",
         [](ImpostoCfop& t, TItem& i) { t.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5405')"); },
         "060", "5102"},
        {"segunda operação",
         [](ImpostoCfop& t, TItem& i) {
             // The second field extends the list of the first: 5949 is found only in NOP2, yet the
             // CST's link can choose it.
             t.bo->Cdoperc->SetNop2(QStringLiteral("5403/5949"));
             t.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('060', '5949')");
         },
         "060", "5949"},
        {"Simples: o vínculo do CSOSN do produto",
         [](ImpostoCfop& t, TItem& i) {
             // Under this regime the product's CSOSN is looked up before the item's CST. No
             // CST_CFOP row exists here, so 5405 can come only through CSOSN 0500.
             t.filialPedido->SetRegimetributario(QStringLiteral("S"));
             // The customer is an individual in SP, which this row's operation 1 and person 1 do
             // not describe; it applies because PADRAO is 1.
             t.executar("INSERT INTO CSOSN_PROD (CODCSOSN, CODPROD, OPERACAO, TIPOPESSOA, PADRAO) "
                              "VALUES ('0500', '000001', 1, 1, 1)");
             t.executar("INSERT INTO CSOSN_CFOP (CSOSN, CFOP) VALUES ('0500', '5405')");
         },
         "060", "5405"},
        {"Simples sem vínculo cai no CST",
         [](ImpostoCfop& t, TItem& i) {
             // Same regime but without a CSOSN row or link, so the choice falls back on the link
             // of CST 060 instead of going straight to 5102.
             t.filialPedido->SetRegimetributario(QStringLiteral("S"));
             t.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('060', '5405')");
         },
         "060", "5405"},
        {"a proposta do produto fora da operação é ignorada",
         [](ImpostoCfop& t, TItem& i) {
             // This switch lets the product propose a CFOP, and the customer in RJ makes the
             // out-of-state field the one that is read. The proposal 6102 even has a CST link, but
             // it is not in 5102/5405, so the first code of the operation is used.
             t.bo->Paranf->SetImportacfoporcpdv(QStringLiteral("S"));
             t.ufCliente->SetEstado(QStringLiteral("RJ"));
             i.GetProduto()->SetCfopforauf(QStringLiteral("6102"));
             t.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('060', '6102')");
         },
         "060", "5102"},
    };
    // The fixture is torn down and set up by hand for every case, starting with the one the
    // framework has just prepared. The framework's own final TearDown then pairs with the last
    // SetUp.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        // The rows outlive TearDown, so they are deleted here. Otherwise the link 060 to 5405 of
        // the second case would still be there in the third, which expects 5102, and SetUp would
        // insert the customer and the product twice.
        banco.executar("DELETE FROM CST_CFOP");
        banco.executar("DELETE FROM CSOSN_CFOP");
        banco.executar("DELETE FROM CSOSN_PROD");
        banco.executar("DELETE FROM CLIENTE");
        banco.executar("DELETE FROM PRODUTO");
        SetUp();
        // The item is made after SetUp so that it belongs to the calculation the engine now holds,
        // and before prepara, which may change its product.
        TItem& i = item(QLatin1String(c.cstItem));
        c.prepara(*this, i);
        bo->DefinirCFOP(i);
        EXPECT_EQ(cfop(i), QLatin1String(c.esperado));
    }
}

// Both CFOPs of the operation are linked to CST 060, so the links alone do not settle the choice.
// The product's proposal does, and it is the second code, which the first-of-the-list rule could
// not give.
TEST_F(ImpostoCfop, PropostaDoProdutoEntreOsCFOPsDaOperacao)
{
    bo->Paranf->SetImportacfoporcpdv(QStringLiteral("S"));
    banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('060', '5102')");
    banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('060', '5405')");
    TItem& i = item();
    // The customer is in the branch's state, so the in-state field is the one read. The blanks
    // around the code check that it is trimmed before it is compared with the operation's list.
    i.GetProduto()->SetCfopdentrouf(QStringLiteral(" 5405 "));
    bo->DefinirCFOP(i);
    EXPECT_EQ(cfop(i), QStringLiteral("5405"));

    // A CFOP the item already has stays.
    i.GetImpostos()->SetCFOP(QStringLiteral("5949"));
    // 5949 is neither in the operation nor linked, and still it survives: DefinirCFOP fills an
    // empty CFOP and does not check one already set.
    bo->DefinirCFOP(i);
    EXPECT_EQ(cfop(i), QStringLiteral("5949"));
}

// The sources are added from weakest to strongest, each beating the one before: nothing, the
// product's detail row, the product's default row (PADRAO 1), and the row that matches the
// customer's person and operation.
TEST_F(ImpostoCfop, CSOSNDoProdutoParaOCliente)
{
    // The starting "x" proves that the output argument is overwritten even when no CSOSN is found.
    QString csosn = QStringLiteral("x");
    bo->RetornaCSOSNProduto(QStringLiteral("00000001"), QStringLiteral("000001"), csosn);
    EXPECT_EQ(csosn, QString());

    banco.executar("INSERT INTO PRODUTODETALHE (CODPROD, CODCSOSN) VALUES ('000001', '900')");
    bo->RetornaCSOSNProduto(QStringLiteral("00000001"), QStringLiteral("000001"), csosn);
    EXPECT_EQ(csosn, QStringLiteral("900"));

    // The default row wins over the detail row although its operation 1 and person 1 do not fit
    // this customer, whose pair is 0 and 0.
    banco.executar("INSERT INTO CSOSN_PROD (CODCSOSN, CODPROD, OPERACAO, TIPOPESSOA, PADRAO) "
                   "VALUES ('0300', '000001', 1, 1, 1)");
    bo->RetornaCSOSNProduto(QStringLiteral("00000001"), QStringLiteral("000001"), csosn);
    EXPECT_EQ(csosn, QStringLiteral("0300"));

    // An individual in the branch's state: person 0, operation 0.
    banco.executar("INSERT INTO CSOSN_PROD (CODCSOSN, CODPROD, OPERACAO, TIPOPESSOA, PADRAO) "
                   "VALUES ('0102', '000001', 0, 0, 0)");
    // A second row for the same person but operation 1. It must not disturb the in-state answer,
    // and it becomes the match once the customer moves to another state.
    banco.executar("INSERT INTO CSOSN_PROD (CODCSOSN, CODPROD, OPERACAO, TIPOPESSOA, PADRAO) "
                   "VALUES ('0101', '000001', 1, 0, 0)");
    bo->RetornaCSOSNProduto(QStringLiteral("00000001"), QStringLiteral("000001"), csosn);
    EXPECT_EQ(csosn, QStringLiteral("0102"));

    // Another state: operation 1.
    banco.executar("UPDATE CLIENTE SET ESTADO = 'RJ'");
    bo->RetornaCSOSNProduto(QStringLiteral("00000001"), QStringLiteral("000001"), csosn);
    EXPECT_EQ(csosn, QStringLiteral("0101"));

    // A foreign customer goes straight to the product's default.
    banco.executar("INSERT INTO PAISES (CODPAIS, NOMEPAIS) VALUES ('1058', 'Brasil')");
    // The customer's country now differs from the one registered as Brasil. The customer is still
    // in RJ, where row 0101 would match, so getting 0300 shows that the match by person and
    // operation is skipped.
    banco.executar("UPDATE CLIENTE SET CODPAIS = '0249'");
    bo->RetornaCSOSNProduto(QStringLiteral("00000001"), QStringLiteral("000001"), csosn);
    EXPECT_EQ(csosn, QStringLiteral("0300"));

    // Blank codes, an unknown customer or no branch: nothing.
    for (const auto& [codCliente, codProd] : {std::pair{" ", "000001"}, {"00000001", ""}, {"99999999", "000001"}}) {
        // On the first pass csosn still holds 0300 from the call before, so the empty result shows
        // that these early exits clear it too.
        bo->RetornaCSOSNProduto(QLatin1String(codCliente), QLatin1String(codProd), csosn);
        EXPECT_EQ(csosn, QString());
    }
    // Without a branch there is no state to compare the customer's with. This comes last because
    // the engine stays without its branch afterwards.
    bo->Filial.reset();
    bo->RetornaCSOSNProduto(QStringLiteral("00000001"), QStringLiteral("000001"), csosn);
    EXPECT_EQ(csosn, QString());
}

// The code is copied from the product only while the item's own is blank, and blanks alone count
// as empty. Once 999 is in place, a product that changes to 001 no longer alters the item.
TEST_F(ImpostoCfop, CodigoDeEnquadramentoDoIPI)
{
    TItem& i = item();
    i.GetProduto()->SetCodEnqIpi(QStringLiteral("999"));
    i.GetImpostos()->GetIPI()->SetCodEnq(QStringLiteral("  "));
    bo->CopiarCodEnqIPI(i);
    EXPECT_EQ(i.GetImpostos()->GetIPI()->GetCodEnq(), QStringLiteral("999"));
    i.GetProduto()->SetCodEnqIpi(QStringLiteral("001"));
    bo->CopiarCodEnqIPI(i);
    EXPECT_EQ(i.GetImpostos()->GetIPI()->GetCodEnq(), QStringLiteral("999"));
}

// The two amounts are the net 900.00 and the gross 1,000.00. The rate is that of the state's
// region, then the state's own, then the default, and it is applied to one of the two amounts.
TEST_F(ImpostoCfop, SimulacaoDoICMSPorRegiao)
{
    ConexaoDosParametros parametros;
    banco.executar("UPDATE PRODUTO SET ALIQICMSREG00 = 0, ALIQICMSREG01 = 18");
    // The state's own rate is set to 0 whether or not RJ is already registered, so that it cannot
    // hide the default rate further down.
    banco.executar("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('RJ', 0) MATCHING (ESTADO)");
    bo->Paracad->SetIcmsporregiao(QStringLiteral("S"));
    // RJ is in region 01, so the product's 18 applies: 18 % of the gross 1,000.00 is 180.00.
    bo->Parafat->SetRegiao01(QStringLiteral("RJ,MG"));
    const QString vazio;

    EXPECT_DOUBLE_EQ(bo->SimularICMSProdutoUF(QStringLiteral("000001"), QStringLiteral("RJ"), 900, 1000, vazio, vazio),
                     180);
    // Discounts abate: the net value.
    bo->Paranf->SetDescabateicms(QStringLiteral("S"));
    // The same 18 % now falls on the net 900.00, which gives 162.00.
    EXPECT_DOUBLE_EQ(bo->SimularICMSProdutoUF(QStringLiteral("000001"), QStringLiteral("RJ"), 900, 1000, vazio, vazio),
                     162);
    bo->Paranf->SetDescabateicms(QStringLiteral("N"));

    // No region rate and a state without rate: the default rate.
    bo->Parafat->SetRegiao01(QString());
    // With the region list empty and the state's rate at 0, only this default is left: 17 % of
    // 1,000.00 is 170.00.
    bo->Paracad->SetIcmspadrao(17);
    EXPECT_DOUBLE_EQ(bo->SimularICMSProdutoUF(QStringLiteral("000001"), QStringLiteral("RJ"), 900, 1000, vazio, vazio),
                     170);

    // Blank product, unknown product, blank state: 0.
    EXPECT_DOUBLE_EQ(bo->SimularICMSProdutoUF(QStringLiteral(" "), QStringLiteral("RJ"), 900, 1000, vazio, vazio), 0);
    EXPECT_DOUBLE_EQ(bo->SimularICMSProdutoUF(QStringLiteral("999999"), QStringLiteral("RJ"), 900, 1000, vazio, vazio),
                     0);
    EXPECT_DOUBLE_EQ(bo->SimularICMSProdutoUF(QStringLiteral("000001"), QString(), 900, 1000, vazio, vazio), 0);

    // Failures carry the simulation's sentence.
    bo->Paracad.reset();
    // Dropping the general parameters forces a failure inside the simulation. It has to be the
    // last step, since the engine cannot simulate without them.
    EXPECT_TRUE(falha([&] {
                    bo->SimularICMSProdutoUF(QStringLiteral("000001"), QStringLiteral("RJ"), 900, 1000, vazio, vazio);
                }).startsWith(QStringLiteral("Houve um erro ao simular o ICMS do produto.\r")));
}

// With the destination's FCP, and with the rates of a tax profile: the last
// row of the state counts; a profile without a row of the state falls back
// on the default rate.
TEST_F(ImpostoCfop, SimulacaoDoICMSComFCPEPerfil)
{
    ConexaoDosParametros parametros;
    banco.executar("UPDATE PRODUTO SET ALIQICMSREG00 = 0, ALIQICMSREG01 = 18");
    banco.executar("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('RJ', 0) MATCHING (ESTADO)");
    banco.executar("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', 'RJ', 2)");
    banco.executar("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', 'MG', 1)");
    bo->Paracad->SetIcmsporregiao(QStringLiteral("S"));
    bo->Parafat->SetRegiao01(QStringLiteral("RJ"));
    const QString rj = QStringLiteral("RJ");
    const QString prod = QStringLiteral("000001");

    // Without a separate destination the FCP is that of the customer's state: 18 % plus 2 % of
    // 1,000.00 is 200.00. SimularICMSProdutoUF leaves the FCP out and gives 180.00.
    EXPECT_DOUBLE_EQ(bo->SimularICMSProduto(prod, rj, {}, 900, 1000, {}, {}), 200);
    EXPECT_DOUBLE_EQ(bo->SimularICMSProdutoUF(prod, rj, 900, 1000, {}, {}), 180);
    // The ICMS rate still comes from RJ, but the FCP now comes from the destination MG: 18 % plus
    // 1 % is 190.00. A destination does not replace a blank state, as the next call shows.
    EXPECT_DOUBLE_EQ(bo->SimularICMSProduto(prod, rj, QStringLiteral("MG"), 900, 1000, {}, {}), 190);
    EXPECT_DOUBLE_EQ(bo->SimularICMSProduto(prod, {}, QStringLiteral("MG"), 900, 1000, {}, {}), 0);

    // The profile is tied to branch 01, operation 001 and product 000001, so it applies only to
    // the calls below that pass that operation.
    banco.executar("INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (1, 1, 'PERFIL')");
    banco.executar("INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (1, '01')");
    banco.executar("INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (1, '001')");
    banco.executar("INSERT INTO PERFILIMPOSTO_ITENS (ID_PERFILIMPOSTO, CODPROD) VALUES (1, '000001')");
    banco.executar("INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO) VALUES (1, 1, 1)");
    // Id, state, ICMS rate, FCP rate.
    for (const char* linha : {"1, 'RJ', 12, 1", "2, 'SP', 7, 0", "3, 'RJ', 17, 2"})
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID, UF, ALIQICMS, ALIQFCP) VALUES (%1)")
                           .arg(QLatin1String(linha)));
    // The state rows were inserted without their parents; this ties all three to the profile and
    // to its one tax group.
    banco.executar("UPDATE PERFILIMPOSTO_TRIBUTACAO_UF SET ID_PERFILIMPOSTO = 1, ID_PERFILIMPOSTO_TRIBUTACAO = 1");
    const QString op = QStringLiteral("001");
    // Row 3 gives 17 % plus its own FCP of 2 %, not MG's 1 %, hence 190.00; row 1 would give
    // 130.00. The figure equals the one without a profile, so the next call, 170.00 instead of
    // 180.00, is what proves the profile is used.
    EXPECT_DOUBLE_EQ(bo->SimularICMSProduto(prod, rj, QStringLiteral("MG"), 900, 1000, op, {}), 190);
    EXPECT_DOUBLE_EQ(bo->SimularICMSProdutoUF(prod, rj, 900, 1000, op, {}), 170);
    bo->Paracad->SetIcmspadrao(17);
    // The profile has no MG row, so the default 17 % applies alone: the 1 % FCP registered for MG
    // is not added.
    EXPECT_DOUBLE_EQ(bo->SimularICMSProduto(prod, QStringLiteral("MG"), {}, 900, 1000, op, {}), 170);
}

// The order items ask the engine of the logged branch for a product's CSOSN
// and the register for an exempt tax situation.
TEST_F(ImpostoCfop, QuestoesDeImpostosDosItensDoPedido)
{
    // As the product's default, this row also answers for a customer it does not describe.
    banco.executar("INSERT INTO CSOSN_PROD (CODCSOSN, CODPROD, OPERACAO, TIPOPESSOA, PADRAO) "
                   "VALUES ('0500', '000001', 1, 1, 1)");
    banco.executar("UPDATE OR INSERT INTO CST (CODTRIBUT, ISENTOOUTRAS) VALUES ('040', '1')");

    TImpostosPedido impostos;
    TProduto produto;
    produto.SetCodprod(QStringLiteral("000001"));
    EXPECT_EQ(impostos.RetornaCSOSNProduto(cliente.get(), produto), QStringLiteral("0500"));
    // A missing customer gives an empty CSOSN rather than a failure.
    EXPECT_EQ(impostos.RetornaCSOSNProduto(nullptr, produto), QString());
    EXPECT_EQ(impostos.RetornaIsentoOutrasCst(QStringLiteral("040")), std::optional<QString>(QStringLiteral("1")));
    // A CST that is not registered gives no value at all, which callers can tell apart from a
    // registered one whose column is empty.
    EXPECT_EQ(impostos.RetornaIsentoOutrasCst(QStringLiteral("099")), std::nullopt);
}

}  // namespace

}  // namespace teste_model_impostos_motor_imposto_bo_cfop_test
