#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"

#include "core/funcoes/excecao.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/inss.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/boleto/servicos_boleto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/produto/cadastro/produto.h"
#include "invoicing/documents/documento_bo.h"
#include "model/fiscal/complementos/complnf.h"
#include "params/faturamento/cdoperc.h"

#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/motor_teste.h"
#include "model/impostos/tributos/icms.h"
#include "support/lista_inconsistencias_gravada.h"
#include "support/retorno_envio_nfe_teste.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_electronic_emissao_eletronica_nf_var_ped_test {

namespace {

class DialogosEletronicosFalsos : public IDialogosNfVarPed {
public:
    bool FLiberaParametro(const QString&) override { return false; }
    // The withheld taxes the clerk informs, and what the window was given.
    std::optional<TRetencoesimpostosprodutos> retencoes;
    QList<double> valoresNota;
    std::optional<TRetencoesimpostosprodutos> InformarRetencoesImpostos(
        const std::optional<TRetencoesimpostosprodutos>&, TVendaNF*, const TCliente*, double ValorNota, double,
        double) override
    {
        valoresNota << ValorNota;
        return retencoes;
    }
    QList<int> deducoes;
    void InformarDeducoesISS(const QList<TVendaNF*>& Vendas) override { deducoes << static_cast<int>(Vendas.size()); }
    // The print destinations asked; every one is cancelled.
    QStringList destinos;
    QString DestinoImpressao(const QString& OpcaoMenu) override
    {
        destinos << OpcaoMenu;
        return QStringLiteral("C");
    }
};

// The authority's answers in turn (the last one repeats), with the
// invoices stored at the moment each NF-e left.
class EnvioNFeFalso : public IEnvioNFe {
public:
    QStringList respostas{QString()};
    QStringList enviadas;
    QStringList gravadas;
    std::function<QString()> notas;
    TRetornoEnvioNFe EnviaNFe(const TEnvioNFe& Envio) override
    {
        enviadas << Envio.NumNF + QLatin1Char('/') + Envio.Serie;
        gravadas << notas();
        return retornoEnvioNFeTeste(respostas.size() > 1 ? respostas.takeFirst() : respostas.first());
    }
};

class CancelaFaturFalso : public ICancelaFatur {
public:
    explicit CancelaFaturFalso(QStringList& Chamadas) : chamadas_(Chamadas) {}
    void PEstornaMvGeral(const QString&, const QString&, const QString&, const QString&, const QString&,
                         const QString&) override
    {
    }
    bool FCancelaFaturamento(const QString&, const QString&, const QString&, const QString& NumNF,
                             const QString& Serie, const QString& Motivo, const TOpcoesCancelaFaturamento&) override
    {
        chamadas_ << NumNF + QLatin1Char('/') + Serie + QLatin1Char(' ') + Motivo;
        return true;
    }

private:
    QStringList& chamadas_;
};

class DesfazFaturamentoFalso : public ICancelamentoFaturamento {
public:
    QStringList desfeitas;
    bool CancelaFaturamento(TSQLConnection*, const TCancelamentoFaturamento& C) override
    {
        desfeitas << C.NumNF + QLatin1Char('/') + C.Serie;
        return true;
    }
};

// Two orders of the customer for product 000001 (1 x 10.00 and 2 x 20.00)
// in a branch that issues NF-e of series "1"; the selection is loaded and
// paid with 50.00 on one installment.
class EmissaoEletronicaNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    DialogosEletronicosFalsos dlg;
    EnvioNFeFalso envio;
    DesfazFaturamentoFalso desfaz;
    QStringList cancelamentos;

    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        banco.executar(QStringLiteral("UPDATE CDOPERC SET GERAREC = 'S', INTCXA = '0', NOP = '5102/6102'"));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') "
                                      "MATCHING (CODEMPRESA)"));
        banco.executar(QStringLiteral("INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE, NUMERO) VALUES ('01', '1', "
                                      "0)"));
        banco.executar(QStringLiteral("UPDATE PARAFAT SET TIPODOCTONF = 'DP'"));
        doisPedidos(2);
        TParametrosBO::destruirInstancia();
        visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
        visao.textos[QStringLiteral("Dt_Emissao")] = QStringLiteral("19/12/2026");
        visao.indices[QStringLiteral("cbTipoFrete")] = 5;
        envio.notas = [this] { return banco.valor(QStringLiteral("SELECT LIST(NUMNF) FROM NFSAIDC")).toString(); };
        Registro<IEnvioNFe>::registrar(&envio);
        Registro<ICancelamentoFaturamento>::registrar(&desfaz);
        Registro<TFabricaCancelaFatur>::registrar(
            [this](TSQLConnection*, bool) { return std::make_shared<CancelaFaturFalso>(cancelamentos); });
    }
    void TearDown() override
    {
        Registro<IEnvioNFe>::registrar(nullptr);
        Registro<ICancelamentoFaturamento>::registrar(nullptr);
        Registro<TFabricaCancelaFatur>::registrar({});
        TEmissorNFBO::destruirInstancia();
        TImpostoBO::destruirInstancia();
        TFormaPagamentoBO::destruirInstancia();
        MotorNfVarPedTeste::TearDown();
    }
    // Loads the marked orders and gathers them into the documents.
    void agrupa()
    {
        motor.FormCreate();
        ASSERT_TRUE(motor.UsaNFe());
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
        motor.Selecao().PMarcaTodosPedidos(true);
        motor.Selecao().FTotalizaSelecionados();
        ASSERT_TRUE(motor.Selecao().FCarregaPedidosSelecionados());
        ASSERT_TRUE(motor.Agrupamento().FMontaNotasAgrupadas()) << dialogos.textos().join(u'|').toStdString();
        ASSERT_TRUE(motor.Agrupamento().Documentos());
        dialogos.limpar();
    }
    void paga()
    {
        motor.Encerramento().PPreparaFormaPagamento();
        TCondicaoPagamento& c = motor.Encerramento().FormaPagamento()->GetCondicao();
        c.SetCodPrazo(QStringLiteral("030"));
        c.SetValorTotal(50);
        auto parcelas = std::make_unique<TColParcelas>();
        parcelas->Adicionar(new TParcelas(QString(), 0, 50, QDate(2027, 1, 18), QString()));
        c.SetParcelas(std::move(parcelas));
        dialogos.limpar();
    }
    std::string texto(const char* Sql) const { return banco.valor(QString::fromUtf8(Sql)).toString().toStdString(); }
    // Product 000001 has substitution tax and its last purchase carried
    // retained FCP.
    void compraComFCPRetido()
    {
        banco.executar(QStringLiteral("UPDATE PRODUTO SET SUBSTRIB = 'S' WHERE CODPROD = '000001'"));
        banco.executar(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, DT_ENTRADA) VALUES "
                                      "('01', '000101', '000001', '2026-11-10')"));
        banco.executar(QStringLiteral("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, "
                                      "ID_ITEM, QTDUNIDSAIDA, VLRBASEICMS, VALORFCPST) VALUES ('01', '000101', "
                                      "'000001', '000001', '0000', 1, 2, 100, 4)"));
    }
};

// With item grouping on, the same product of both orders is one line of
// the goods document, its price the value-weighted average; with it off,
// each order item is a line of its own. Either way the document adds up
// to the orders.
class AgrupamentoNfVarPed : public EmissaoEletronicaNfVarPedTeste, public ::testing::WithParamInterface<int> {};

TEST_P(AgrupamentoNfVarPed, TheOrdersItemsBecomeTheLinesOfOneGoodsDocument)
{
    banco.executar(QStringLiteral("UPDATE PARANF SET AGRUPARITENSVARIOSPEDIDOS = %1").arg(GetParam()));
    TParametrosBO::destruirInstancia();
    agrupa();
    ASSERT_EQ(motor.Agrupamento().Documentos()->Count(), 1);
    TVendaNF& doc = *motor.Agrupamento().Documentos()->GetItem(0);
    EXPECT_EQ(doc.TipoNota, 0);
    EXPECT_TRUE(motor.Agrupamento().NotaProdutoPresente());
    ASSERT_EQ(doc.vItens->Count(), GetParam() == 1 ? 1 : 2);
    if (GetParam() == 1) {
        EXPECT_DOUBLE_EQ(doc.vItens->GetItem(0)->GetQuantidade(), 3);
        EXPECT_NEAR(doc.vItens->GetItem(0)->GetPrecoVenda(), 50.0 / 3, 1e-9);
    } else {
        EXPECT_DOUBLE_EQ(doc.vItens->GetItem(0)->GetQuantidade(), 1);
        EXPECT_DOUBLE_EQ(doc.vItens->GetItem(1)->GetPrecoVenda(), 20);
    }
    EXPECT_NEAR(doc.TotalNF, 50, 0.001);
    EXPECT_EQ(visao.textos[QStringLiteral("lbTotalNota")], QStringLiteral("50,00"));
}

INSTANTIATE_TEST_SUITE_P(Agrupar, AgrupamentoNfVarPed, ::testing::Values(0, 1));

// With grouping on, a graded item takes its goods from the grade row of its
// code: the same grade of both orders is one line, two grades two lines,
// each naming its row.
struct CasoGradeAgrupada {
    const char* nome;
    const char* gradeSegundo;
    const char* linhas;  // grade of the stock row : quantity, per line
};

class GradeAgrupadaNfVarPed : public EmissaoEletronicaNfVarPedTeste,
                              public ::testing::WithParamInterface<CasoGradeAgrupada> {};

TEST_P(GradeAgrupadaNfVarPed, EachGradeIsALineOnItsStockRow)
{
    banco.executar(QStringLiteral("UPDATE PARANF SET AGRUPARITENSVARIOSPEDIDOS = 1"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET GRADE = 1 WHERE CODPROD = '000001'"));
    for (const char* grade : {"0001", "0002"}) {
        banco.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000001', '%1', 'S')")
                           .arg(QLatin1String(grade)));
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
                                      "VALUES ('000001', '01', '%1', 100, 0)")
                           .arg(QLatin1String(grade)));
    }
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CODGRADE = '0001' WHERE CODPEDIDO = '00000001'"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CODGRADE = '%1' WHERE CODPEDIDO = '00000002'")
                       .arg(QLatin1String(GetParam().gradeSegundo)));
    TParametrosBO::destruirInstancia();
    agrupa();
    ASSERT_EQ(motor.Agrupamento().Documentos()->Count(), 1);
    const TColItens& itens = *motor.Agrupamento().Documentos()->GetItem(0)->vItens;
    QStringList linhas;
    for (int i = 0; i < itens.Count(); ++i) {
        const TItem& item = *itens.GetItem(i);
        linhas << (item.GetEstoqueVariacao() ? item.GetEstoqueVariacao()->Codgrade() : QStringLiteral("-")) +
                      QLatin1Char(':') + item.GetCodGrade() + QLatin1Char(':') +
                      QString::number(item.GetQuantidade());
    }
    EXPECT_EQ(linhas.join(u' ').toStdString(), GetParam().linhas);
}

INSTANTIATE_TEST_SUITE_P(Casos, GradeAgrupadaNfVarPed,
                         ::testing::Values(CasoGradeAgrupada{"same_grade", "0001", "0001:0001:3"},
                                           CasoGradeAgrupada{"two_grades", "0002", "0001:0001:1 0002:0002:2"}),
                         [](const auto& Info) { return std::string(Info.param.nome); });

// A coupon's item rounds its values as its coupon was closed: cut to the
// cent when the coupon (point of sale "01", number "000123") was truncated.
class CupomTruncadoNfVarPed : public EmissaoEletronicaNfVarPedTeste,
                              public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(CupomTruncadoNfVarPed, ACouponsItemIsCutToTheCentWhenItsCouponWas)
{
    banco.executar(QStringLiteral("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, TRUNCARRED) VALUES ('01', '0001', "
                                  "'000123', '%1')")
                       .arg(QLatin1String(GetParam().first)));
    agrupa();
    TPedidoi pedidoi;
    pedidoi.SetCodempresa(QStringLiteral("01"));
    pedidoi.SetTipopedido(QStringLiteral("56"));
    pedidoi.SetCodpedido(QStringLiteral("01000123"));
    pedidoi.SetCodprod(QStringLiteral("000001"));
    pedidoi.SetCodgrade(QStringLiteral("0000"));
    pedidoi.SetQuantidade(1);
    pedidoi.SetPrecounit(10);
    TItem item;
    motor.Agrupamento().PAcumulaItemNota(item, pedidoi, false, true, *motor.Agrupamento().Documentos()->GetItem(0));
    EXPECT_EQ(item.GetTruncaValorItem(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Casos, CupomTruncadoNfVarPed,
                         ::testing::Values(std::make_pair("T", true), std::make_pair("A", false)),
                         [](const auto& Info) { return std::string(Info.param.second ? "truncated" : "rounded"); });

// An order discount of 10.00 over three items of equal value reaches the
// document whole: 3.33, 3.33 and the 3.34 the cents left.
TEST_F(EmissaoEletronicaNfVarPedTeste, AnOrderDiscountReachesTheDocumentToTheCent)
{
    banco.executar(QStringLiteral("DELETE FROM PEDIDOI"));
    banco.executar(QStringLiteral("DELETE FROM PEDIDOC WHERE CODPEDIDO = '00000002'"));
    for (int i = 1; i <= 3; ++i)
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) "
                                      "VALUES ('01', '51', '00000001', '00000001', '000001', '0000', %1, %1, 1, 10, "
                                      "10, 'N')")
                           .arg(i));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET TOTALPEDIDO = 30, DESCONTOVLR = 10"));
    agrupa();
    ASSERT_EQ(motor.Agrupamento().Documentos()->Count(), 1);
    EXPECT_DOUBLE_EQ(motor.Agrupamento().Documentos()->GetItem(0)->vCabecalho->GetDescontovlr(), 10);
}

// The goods document is numbered from its series in the run, written by
// the issuer with a link per order and the receivable of the installment,
// all committed before it leaves; the billed screen is cleared.
TEST_F(EmissaoEletronicaNfVarPedTeste, TheDocumentIsWrittenWholeBeforeItLeaves)
{
    agrupa();
    paga();
    motor.Emissao().PFaturaDocumentos(dlg);
    EXPECT_EQ(envio.enviadas, QStringList{QStringLiteral("00000001/1")});
    EXPECT_EQ(envio.gravadas, QStringList{QStringLiteral("00000001")});
    EXPECT_EQ(texto("SELECT NUMERO FROM NUMERACAOSERIENFE"), "1");
    EXPECT_EQ(texto("SELECT LIST(CODPEDIDO) FROM (SELECT CODPEDIDO FROM NFEPEDI ORDER BY CODPEDIDO)"),
              "00000001,00000002");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM NFSAIDI"), "2");
    EXPECT_EQ(texto("SELECT CAST(TOTALNF * 100 AS INTEGER) FROM NFSAIDC"), "5000");
    EXPECT_EQ(motor.Emissao().NotasGeradas(), QStringList{QStringLiteral("00000001")});
    EXPECT_TRUE(cancelamentos.isEmpty());
    EXPECT_TRUE(motor.Pedidos().empty());
}

// The second order is a pre-sale; both orders hold stock reservations. A
// branch that uses pre-sales gives the pre-sale's back inside the billing's
// transaction: kept when the billing fails before its commit, and kept too
// on a branch without pre-sales or without that setting.
struct CasoReservasDAV {
    const char* nome;
    const char* utilizaDav;  // PARADIVEMP UTILIZADAV; empty: no row
    bool falhaNaGravacao;
    const char* reservas;    // the order types whose reservations remain
};

class ReservasDAVNfVarPed : public EmissaoEletronicaNfVarPedTeste,
                            public ::testing::WithParamInterface<CasoReservasDAV> {};

TEST_P(ReservasDAVNfVarPed, APreSalesReservationsAreGivenBackWithTheBilling)
{
    const CasoReservasDAV& c = GetParam();
    for (const char* tabela : {"PEDIDOC", "PEDIDOI"})
        banco.executar(QStringLiteral("UPDATE %1 SET TIPOPEDIDO = '55' WHERE CODPEDIDO = '00000002'")
                           .arg(QLatin1String(tabela)));
    if (*c.utilizaDav)
        banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
                                      "('01', 'UTILIZADAV', 'I', %1)")
                           .arg(QLatin1String(c.utilizaDav)));
    int codigo = 0;
    for (const char* tipo : {"51", "55"}) {
        ++codigo;
        banco.executar(QStringLiteral("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODPEDIDO, TIPOPEDIDO) VALUES "
                                      "(%1, '01', '0000000%1', '%2')")
                           .arg(codigo)
                           .arg(QLatin1String(tipo)));
        banco.executar(QStringLiteral("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) "
                                      "VALUES (%1, '000001', '0000', 1, 1)")
                           .arg(codigo));
    }
    if (c.falhaNaGravacao) {
        banco.executar(QStringLiteral("CREATE EXCEPTION E_NOTA_TESTE 'falha na nota'"));
        banco.executar(QStringLiteral("CREATE TRIGGER T_NOTA_TESTE FOR NFSAIDC BEFORE INSERT AS BEGIN EXCEPTION "
                                      "E_NOTA_TESTE; END"));
    }
    // The pre-sale's line takes its tax code from the register, which has
    // none for the product here: its CFOP is allowed for that empty code.
    banco.executar(QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('', '5102')"));
    TParametrosBO::destruirInstancia();
    visao.indices[QStringLiteral("rdgTipopedido")] = 0;
    agrupa();
    paga();
    try {
        motor.Emissao().PFaturaDocumentos(dlg);
        EXPECT_FALSE(c.falhaNaGravacao) << "no failure raised";
    } catch (const std::exception& e) {
        EXPECT_TRUE(c.falhaNaGravacao) << MensagemDe(e).toStdString();
    }
    EXPECT_EQ(texto("SELECT COUNT(*) FROM NFSAIDC"), c.falhaNaGravacao ? "0" : "1");
    EXPECT_EQ(texto("SELECT LIST(TIPOPEDIDO, ' ') FROM (SELECT TIPOPEDIDO FROM RESERVASC ORDER BY TIPOPEDIDO)"),
              c.reservas);
    EXPECT_EQ(texto("SELECT COUNT(*) FROM RESERVASI"), std::string(c.reservas).size() > 2 ? "2" : "1");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReservasDAVNfVarPed,
    ::testing::Values(CasoReservasDAV{"given_back", "1", false, "51"},
                      CasoReservasDAV{"kept_when_the_billing_fails", "1", true, "51 55"},
                      CasoReservasDAV{"branch_without_pre_sales", "0", false, "51 55"},
                      CasoReservasDAV{"no_pre_sale_setting", "", false, "51 55"}),
    [](const auto& Info) { return std::string(Info.param.nome); });

// A refused NF-e is raised after every document of the run was undone;
// the undoing is kept.
TEST_F(EmissaoEletronicaNfVarPedTeste, ARefusedSendUndoesTheRunAndIsRaised)
{
    agrupa();
    paga();
    envio.respostas = {QStringLiteral("Rejeicao: 999 - Erro nao catalogado")};
    try {
        motor.Emissao().PFaturaDocumentos(dlg);
        ADD_FAILURE() << "no failure raised";
    } catch (const std::exception& e) {
        EXPECT_EQ(MensagemDe(e), envio.respostas.first());
    }
    EXPECT_EQ(desfaz.desfeitas, QStringList{QStringLiteral("00000001/1")});
    // the issuer undid it already: the run cancels nothing twice
    EXPECT_TRUE(cancelamentos.isEmpty());
    EXPECT_EQ(texto("SELECT COUNT(*) FROM NFSAIDC"), "1");
    EXPECT_FALSE(motor.Pedidos().empty());
}

// A run that fails before anything is kept skips the service invoice number
// it drew: the generator is not stepped back, so a number another station
// drew meanwhile is never handed out twice, and the next draw from any
// station takes a fresh one.
TEST_F(EmissaoEletronicaNfVarPedTeste, AFailedRunSkipsTheServiceNumberItDrew)
{
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('S00001', 'MAO DE "
                                  "OBRA', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('S00001')"));
    banco.executar(QStringLiteral("INSERT INTO TIPOSERVICOPRODUTO (CODPROD, CODTIPOSERVICO) VALUES ('S00001', '0107')"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                  "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, ALIQISS, CANCELADO) "
                                  "VALUES ('01', '51', '00000002', '00000001', 'S00001', '0000', 3, 3, 1, 30, 30, 5, "
                                  "'N')"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') "
                                  "MATCHING (CODEMPRESA)"));
    banco.executar(QStringLiteral("SET GENERATOR GEN_NUMERONFSE01 TO 7"));
    // The goods invoice cannot be written: the run fails before its commit.
    banco.executar(QStringLiteral("CREATE EXCEPTION E_NFSAIDC_TESTE 'gravacao recusada'"));
    banco.executar(QStringLiteral("CREATE TRIGGER T_NFSAIDC_TESTE FOR NFSAIDC BEFORE INSERT AS BEGIN "
                                  "IF (NEW.SERIE = '1') THEN EXCEPTION E_NFSAIDC_TESTE; END"));
    TParametrosBO::destruirInstancia();
    ListaGravada lista;
    agrupa();
    ASSERT_EQ(motor.Agrupamento().Documentos()->Count(), 2);
    paga();
    EXPECT_ANY_THROW(motor.Emissao().PFaturaDocumentos(dlg));
    EXPECT_TRUE(envio.enviadas.isEmpty());
    EXPECT_EQ(texto("SELECT COUNT(*) FROM NFSAIDC"), "0");
    EXPECT_EQ(texto("SELECT GEN_ID(GEN_NUMERONFSE01, 0) FROM RDB$DATABASE"), "8");
    // Another station (a connection of its own) draws the next one.
    EXPECT_EQ(texto("SELECT GEN_ID(GEN_NUMERONFSE01, 1) FROM RDB$DATABASE"), "9");
}

// An NF-e the SVC service is to replace: the run's documents are undone and
// billed again under the next number, which names the one replaced.
TEST_F(EmissaoEletronicaNfVarPedTeste, AnSvcSubstitutionBillsTheDocumentsAgain)
{
    agrupa();
    paga();
    envio.respostas = {QStringLiteral("Contigencia"), QString()};
    motor.Emissao().PFaturaDocumentos(dlg);
    EXPECT_EQ(envio.enviadas, (QStringList{QStringLiteral("00000001/1"), QStringLiteral("00000002/1")}));
    EXPECT_EQ(cancelamentos, QStringList{QStringLiteral("00000001/1 Cancelamento automatico substituicao SVC")});
    EXPECT_EQ(motor.Emissao().NotasGeradas(), QStringList{QStringLiteral("00000002")});
}

// "Destacar INSS": the INSS on the selection's 50.00 at the parameters'
// 11 % (5.50) on the document and its items' rate; unchecked, none. With
// no rate in the parameters the clerk is told and nothing changes.
TEST_F(EmissaoEletronicaNfVarPedTeste, TheInssHighlightFollowsTheBoxAndNeedsARate)
{
    agrupa();
    TVendaNF& doc = *motor.Agrupamento().Documentos()->GetItem(0);
    motor.Encerramento().chkDestacarINSSClick(true);
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Para utilizar o destaque de INSS, é necessário informar a alíquota de INSS "
                                         "na rotina de \"Configurações de Impostos\".")});
    EXPECT_FALSE(doc.RetencoesImpostosProdutos);
    EXPECT_EQ(visao.textos[QStringLiteral("chkDestacarINSS")], QStringLiteral("N"));

    banco.executar(QStringLiteral("UPDATE PARATLM SET ALIQUOTAINSS = 11"));
    TParametrosBO::destruirInstancia();
    motor.Encerramento().chkDestacarINSSClick(true);
    ASSERT_TRUE(doc.RetencoesImpostosProdutos);
    EXPECT_DOUBLE_EQ(doc.RetencoesImpostosProdutos->GetVlrInss(), 5.50);
    EXPECT_DOUBLE_EQ(doc.vItens->GetItem(0)->GetImpostos()->GetINSS()->GetAliquota(), 11);
    motor.Encerramento().chkDestacarINSSClick(false);
    EXPECT_DOUBLE_EQ(doc.RetencoesImpostosProdutos->GetVlrInss(), 0);
    EXPECT_DOUBLE_EQ(doc.vItens->GetItem(0)->GetImpostos()->GetINSS()->GetAliquota(), 0);
}

// "Retenção Impostos" informs the goods document on its total; once payment
// forms are informed, a changed withheld total has them informed again,
// the same total does not.
TEST_F(EmissaoEletronicaNfVarPedTeste, ChangedWithholdingsAskForThePaymentAgain)
{
    agrupa();
    paga();
    TRetencoesimpostosprodutos r;
    r.SetVlrIrrf(3);
    dlg.retencoes = r;
    motor.Encerramento().btnInfRetImpostosClick(dlg);
    EXPECT_EQ(dlg.valoresNota, QList<double>{50});
    EXPECT_DOUBLE_EQ(motor.Encerramento().TotalRetidoPagamento(), 3);
    EXPECT_TRUE(dialogos.textos().isEmpty());

    visao.textos[QStringLiteral("TotalFormasPagamento")] = QStringLiteral("50,00");
    motor.Encerramento().btnInfRetImpostosClick(dlg);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    r.SetVlrIrrf(4);
    dlg.retencoes = r;
    motor.Encerramento().btnInfRetImpostosClick(dlg);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Houve alteração do valor líquido para a nota.\rAs formas "
                                                            "de pagamento deverão ser informadas novamente.")});
    // Leaving none takes the document's retentions away.
    dlg.retencoes.reset();
    motor.Encerramento().btnInfRetImpostosClick(dlg);
    EXPECT_FALSE(motor.Agrupamento().Documentos()->GetItem(0)->RetencoesImpostosProdutos);
}

// "Dedução base ISS" hands every document to the window and shows the
// documents' total again.
TEST_F(EmissaoEletronicaNfVarPedTeste, TheIssDeductionWindowGetsEveryDocument)
{
    agrupa();
    paga();
    visao.textos[QStringLiteral("lbTotalNota")].clear();
    motor.Encerramento().btnDeducaoBaseISSClick(dlg);
    EXPECT_EQ(dlg.deducoes, QList<int>{1});
    EXPECT_EQ(visao.textos[QStringLiteral("lbTotalNota")], QStringLiteral("50,00"));
}

// The retained-FCP check of the run: product 000001 has substitution tax
// and its last purchase carried retained FCP; without an FCP rate for the
// branch's state it is listed once, with the register's advice; with a
// rate nothing is listed.
TEST_F(EmissaoEletronicaNfVarPedTeste, RetainedFcpWithoutARateIsListed)
{
    ListaGravada lista;
    compraComFCPRetido();
    agrupa();
    for (const auto& i : motor.Agrupamento().Documentos()->GetItem(0)->vItens->Itens())
        i->GetProduto()->SetSubstrib(QStringLiteral("S"));
    const QString uf = banco.valor(QStringLiteral("SELECT ESTADO FROM FILIAIS WHERE CODEMPRESA = '01'")).toString();
    const QString texto = motor.Emissao().FVerificaFCPRetido();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("000001 - "))) << texto.toStdString();
    ASSERT_EQ(lista.linhas.size(), 1);
    EXPECT_EQ(lista.linhas[0].Codigo, QStringLiteral("000001"));
    EXPECT_EQ(lista.linhas[0].Mensagem, QStringLiteral("Alíquota de FCP não cadastrada."));
    EXPECT_TRUE(lista.linhas[0].MensagemDetalhe.contains(QStringLiteral("correspondente à UF <") + uf.trimmed() +
                                                         QStringLiteral(">.\rPara efetuar")));

    lista.linhas.clear();
    banco.executar(QStringLiteral("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', '%1', 2)")
                       .arg(uf.trimmed()));
    EXPECT_TRUE(motor.Emissao().FVerificaFCPRetido().isEmpty());
    EXPECT_TRUE(lista.linhas.isEmpty());
}

// Closing a selection for a printed NF-e: the retention button follows the
// invoice parameter and, with the retained-FCP tags on, a product whose last
// purchase carried retained FCP without a rate for the branch's state joins
// the closing's list. Without "Emitir NF" the button is hidden and the
// products are not looked at.
TEST_F(EmissaoEletronicaNfVarPedTeste, TheClosingOfAPrintedNfeListsRetainedFcpWithoutARate)
{
    ListaGravada lista;
    compraComFCPRetido();
    banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
                                  "('GERATAGSICMSSTFCPRETIDO', 'I', 1)"));
    banco.executar(QStringLiteral("UPDATE PARANF SET INFVALORESRETENCAOIMPOSTOSNFE = 1"));
    TParametrosBO::destruirInstancia();
    motor.FormCreate();
    ASSERT_TRUE(motor.UsaNFe());
    const auto fecha = [&] {
        lista.exibidas.clear();
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
        motor.Selecao().PMarcaTodosPedidos(true);
        dialogos.limpar();
        motor.Selecao().BtEncerraSelecaoClick();
        EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnFormaPagamento"))) << dialogos.textos().join(u'|').toStdString();
    };
    fecha();
    QStringList fcp;
    for (const TLinhaInconsistencia& l : lista.exibidas.value(0))
        if (l.Mensagem == QStringLiteral("Alíquota de FCP não cadastrada."))
            fcp << l.Codigo;
    EXPECT_EQ(fcp, QStringList{QStringLiteral("000001")});
    EXPECT_TRUE(visao.Visivel(QStringLiteral("btnInfRetImpostos")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnInfRetImpostos")));

    motor.PCamposLimpa();
    digitaClienteEOperacao();
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("N");
    fecha();
    for (const TLinhaInconsistencia& l : lista.exibidas.value(0))
        EXPECT_NE(l.Mensagem, QStringLiteral("Alíquota de FCP não cadastrada."));
    EXPECT_FALSE(visao.Visivel(QStringLiteral("btnInfRetImpostos")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("btnInfRetImpostos")));
}

// Closing a selection on an NF-e branch whose state both benefit-code lists
// name: an item whose situation needs a benefit code and has none joins the
// closing's list; with the product's code registered, or with the state out
// of one of the lists, nothing is listed.
TEST_F(EmissaoEletronicaNfVarPedTeste, TheClosingListsItemsWithoutTheBenefitCodeTheirStateAsks)
{
    ListaGravada lista;
    const QString uf = banco.valor(QStringLiteral("SELECT ESTADO FROM FILIAIS WHERE CODEMPRESA = '01'")).toString().trimmed();
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CODTRIBUT = '040'"));
    banco.executar(QStringLiteral("INSERT INTO CODIGOBENEFICIO_CONFIG (UF, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, "
                                  "HABILITADO) VALUES ('%1', '40', 0, 1)")
                       .arg(uf));
    for (const char* chave : {"BLOQUEIAVENDA_CBENEF", "UF_OBRIGA_CBENEF"})
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES ('%1', "
                                      "'S', 'MG,%2') MATCHING (ID_DESCRICAO)")
                           .arg(QLatin1String(chave), uf));
    TParametrosBO::destruirInstancia();
    // The session takes the branch's state as it now stands.
    TSessao::get()->DefineFilial(QStringLiteral("01"));
    motor.FormCreate();
    const auto beneficios = [&] {
        lista.exibidas.clear();
        digitaClienteEOperacao();
        EXPECT_TRUE(motor.Selecao().PLocalizaPedidos());
        motor.Selecao().PMarcaTodosPedidos(true);
        dialogos.limpar();
        motor.Selecao().BtEncerraSelecaoClick();
        EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnFormaPagamento"))) << dialogos.textos().join(u'|').toStdString();
        QStringList r;
        for (const TLinhaInconsistencia& l : lista.exibidas.value(0))
            if (l.Mensagem.contains(QStringLiteral("código de benefício")))
                r << l.Codigo + QLatin1Char(':') + l.Mensagem;
        motor.PCamposLimpa();
        return r.join(QLatin1Char(' '));
    };
    // One row per invoice line (the screen's list keeps one of a code).
    const QString linha = QStringLiteral("000001:CST: 040 não foi informado código de benefício.");
    EXPECT_EQ(beneficios(), linha + QLatin1Char(' ') + linha);
    banco.executar(QStringLiteral("INSERT INTO CODIGOBENEFICIO (UF, CODPROD, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, "
                                  "CODIGOBENEFICIO) VALUES ('%1', '000001', '40', 0, 'XX800001')")
                       .arg(uf));
    EXPECT_EQ(beneficios(), QString());
    banco.executar(QStringLiteral("DELETE FROM CODIGOBENEFICIO"));
    banco.executar(QStringLiteral("UPDATE PARADIV SET CAMPOSTRING = 'MG' WHERE ID_DESCRICAO = 'UF_OBRIGA_CBENEF'"));
    TParametrosBO::destruirInstancia();
    EXPECT_EQ(beneficios(), QString());
}

// A service of an order on a branch issuing NF-e but not NFS-e is left out
// of the invoice; while the payment does not match, the closing tells the
// clerk to inform the payment again.
TEST_F(EmissaoEletronicaNfVarPedTeste, TheClosingWarnsThatTheServicesAreLeftOut)
{
    ListaGravada lista;
    banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = '4' WHERE CODOPER = '500'"));
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA) VALUES ('000009', "
                                  "'INSTALACAO', 'S', 'UN')"));
    banco.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('000009')"));
    banco.executar(QStringLiteral("INSERT INTO TIPOSERVICOPRODUTO (CODPROD, CODTIPOSERVICO) VALUES ('000009', '0107')"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                  "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO, ALIQISS) "
                                  "VALUES ('01', '51', '00000001', '00000001', '000009', '0000', 2, 2, 1, 5, 5, 'N', 2)"));
    TParametrosBO::destruirInstancia();
    motor.FormCreate();
    ASSERT_TRUE(motor.UsaNFe());
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
    motor.Selecao().PMarcaTodosPedidos(true);
    dialogos.limpar();
    motor.Selecao().BtEncerraSelecaoClick();
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnFormaPagamento"))) << dialogos.textos().join(u'|').toStdString();
    QStringList avisos;
    for (const TLinhaInconsistencia& l : lista.exibidas.value(0))
        avisos << l.Codigo + QLatin1Char(':') + l.Descricao + QLatin1Char(':') + l.Mensagem;
    EXPECT_TRUE(avisos.contains(QStringLiteral("*:PEDIDOS COM SERVIÇOS:VALOR DO SERVIÇO SERÁ DESCONSIDERADO")))
        << avisos.join(u'|').toStdString();
}

// The G2KA folder is looked at only with the integration on in an NFS-e
// environment; an empty folder is refused without creating anything, a
// folder given gets its "Remessa".
TEST_F(EmissaoEletronicaNfVarPedTeste, TheG2kaFolderIsCheckedOnlyWithTheIntegrationOn)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString aviso = QStringLiteral(
        "Não foi informado um diretório válido para gerar o arquivo de integração.\rAcesse a configuração da NFS-e, "
        "na aba \"Integração G2KA\" e informe um diretório válido.");
    const struct {
        const char* nome;
        const char* linha;  // PARANFSE values of branch 01; empty: no row
        bool passa;
    } casos[] = {
        {"no settings", "", true},
        {"integration off", "'2', 'N', ''", true},
        {"environment outside 1,2", "'3', 'S', ''", true},
        {"empty folder", "'2', 'S', ''", false},
        {"folder given", "'1', 'S', 'PASTA'", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.limpar();
        banco.executar(QStringLiteral("DELETE FROM PARANFSE"));
        if (*c.linha)
            banco.executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE, INTEGG2KA, CAMINHOG2KA) "
                                          "VALUES ('01', %1)")
                               .arg(QString::fromLatin1(c.linha).replace(QStringLiteral("PASTA"), pasta.path())));
        TParametrosBO::destruirInstancia();
        EXPECT_EQ(motor.Emissao().FValidaDiretorioG2KA(), c.passa);
        EXPECT_EQ(dialogos.textos(), c.passa ? QStringList() : QStringList{aviso});
    }
    EXPECT_TRUE(QFileInfo(pasta.path() + QStringLiteral("/Remessa")).isDir());
}

// After the electronic run the goods invoice's bank slips are printed for
// its receivables ("VP" + number + series), looked up by the series and the
// number after its first digit.
TEST_F(EmissaoEletronicaNfVarPedTeste, TheRunEndsWithTheBankSlipsOfTheInvoice)
{
    BoletosFalsos boletos;
    Registro<IServicosBoleto>::Substituicao registro{&boletos};
    banco.executar(QStringLiteral("UPDATE PARAFAT SET IMPBOLETAAPOSFATURAR = 'S', USAPARAMPORFILIAL = 0"));
    TParametrosBO::destruirInstancia();
    agrupa();
    paga();
    motor.Emissao().PFaturaDocumentos(dlg);
    EXPECT_EQ(texto("SELECT COUNT(*) FROM DOCUREC WHERE NUMDOCORIG = 'VP000000011'"), "1");
    EXPECT_EQ(boletos.escolhas, QStringList{QStringLiteral("10000001%")});
    EXPECT_TRUE(motor.Pedidos().empty());
}

// A term configured to issue no slips is told after the run, which stays.
TEST_F(EmissaoEletronicaNfVarPedTeste, ATermWithoutSlipsIsToldAndTheBillingStays)
{
    BoletosFalsos boletos;
    Registro<IServicosBoleto>::Substituicao registro{&boletos};
    banco.executar(QStringLiteral("UPDATE PARAFAT SET IMPBOLETAAPOSFATURAR = 'S', USAPARAMPORFILIAL = 0"));
    banco.executar(QStringLiteral("INSERT INTO PRAZONAOGERABOLETO (CODPRAZO) VALUES ('030')"));
    TParametrosBO::destruirInstancia();
    agrupa();
    paga();
    motor.Emissao().PFaturaDocumentos(dlg);
    EXPECT_TRUE(boletos.escolhas.isEmpty());
    EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta),
              QStringList{QStringLiteral("O(s) boleto(s) para esta nota fiscal não serão emitidos.\rMotivo: prazo de "
                                         "pagamento configurado para não emissão de boleto.")});
    EXPECT_EQ(motor.Emissao().NotasGeradas(), QStringList{QStringLiteral("00000001")});
}

// The duplicatas of the run go through the print destination "DUPLINF"
// when the sale settings print them with the invoice; a cancelled
// destination prints nothing and the slips still follow.
TEST_F(EmissaoEletronicaNfVarPedTeste, TheDuplicatasAskForTheirPrintDestination)
{
    banco.executar(QStringLiteral("UPDATE PARATLM SET EMITEDUPLICATANANF = 'S'"));
    TParametrosBO::destruirInstancia();
    agrupa();
    paga();
    motor.Emissao().PFaturaDocumentos(dlg);
    EXPECT_EQ(dlg.destinos, QStringList{QStringLiteral("DUPLINF")});
}

// An issued NFS-e is offered by e-mail to the customer; a document the
// city has not numbered is not.
TEST_F(EmissaoEletronicaNfVarPedTeste, AnIssuedNfseIsOfferedByEmail)
{
    struct NFSe : IServicosNFSe {
        QStringList enviadas;
        std::unique_ptr<IGeradorNFSe> GeradorNFSe(TSQLConnection*, const QString&) override { return nullptr; }
        void ImprimeNFSe(const QString&, const QString&, const QString&, const QString&, const QString&) override {}
        void EnviarEmailNFSe(TSQLConnection*, const QString& CodEmpresa, const QString& NumeroNFSe,
                             const QString& NumNF, const QString& SerieNF) override
        {
            enviadas << CodEmpresa + QLatin1Char('|') + NumeroNFSe + QLatin1Char('|') + NumNF + QLatin1Char('|') +
                            SerieNF;
        }
    } nfse;
    Registro<IServicosNFSe>::registrar(&nfse);
    dialogos.limpar();
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, NUMERONFSE) VALUES ('01', "
                                  "'000011', 'A', '2026000000123')"));
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '000012', 'A')"));
    TVendaNF doc;
    doc.Numnf = QStringLiteral("000012");
    doc.Serie = QStringLiteral("A");
    motor.Emissao().PEnviaNFSeEmail(doc);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    doc.Numnf = QStringLiteral("000011");
    dialogos.responder(true);
    motor.Emissao().PEnviaNFSeEmail(doc);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Deseja enviar a NFS-e para o e-mail do cliente?")});
    EXPECT_EQ(nfse.enviadas, QStringList{QStringLiteral("01|2026000000123|000011|A")});
    Registro<IServicosNFSe>::registrar(nullptr);
}

// A customer who withholds PIS/COFINS, with nothing informed on the last
// document, is asked about it before billing: yes opens the retention
// window and stops, no goes on; informed retentions, a hidden button or a
// service operation ask nothing.
TEST_F(EmissaoEletronicaNfVarPedTeste, UninformedRetentionsOfAWithholdingCustomerAreAskedFor)
{
    banco.executar(QStringLiteral("UPDATE CLIENTE SET RETEMPISCONFIS = 'S'"));
    agrupa();
    paga();
    // The closing shows the button when retentions may be informed.
    visao.Mostrar(QStringLiteral("btnInfRetImpostos"), true);
    auto op = TDocumentoBO::getInstancia()->RetornaOperacao(QStringLiteral("500"));
    const QString pergunta = QStringLiteral(
        "O sistema está configurado para informar retenção de impostos de produtos e o cliente da nota faz retenção "
        "de PIS/COFINS, porém esses valores não foram informados.\rDeseja informar os valores de retenções de "
        "impostos?");
    dialogos.responder(false);
    EXPECT_FALSE(motor.Checagens().FRetencoesNaoInformadas(dlg, op.get()));
    EXPECT_EQ(dialogos.textos(), QStringList{pergunta});
    EXPECT_TRUE(dlg.valoresNota.isEmpty());

    dialogos.limpar();
    dialogos.responder(true);
    EXPECT_TRUE(motor.Checagens().FRetencoesNaoInformadas(dlg, op.get()));
    EXPECT_EQ(dlg.valoresNota, QList<double>{50});

    dialogos.limpar();
    TRetencoesimpostosprodutos r;
    r.SetVlrPis(1);
    motor.Agrupamento().Documentos()->GetItem(0)->RetencoesImpostosProdutos =
        std::make_shared<TRetencoesimpostosprodutos>(r);
    EXPECT_FALSE(motor.Checagens().FRetencoesNaoInformadas(dlg, op.get()));
    motor.Agrupamento().Documentos()->GetItem(0)->RetencoesImpostosProdutos.reset();
    op->SetTpoperacao(QStringLiteral("1"));
    EXPECT_FALSE(motor.Checagens().FRetencoesNaoInformadas(dlg, op.get()));
    op->SetTpoperacao(QStringLiteral("2"));
    visao.Mostrar(QStringLiteral("btnInfRetImpostos"), false);
    EXPECT_FALSE(motor.Checagens().FRetencoesNaoInformadas(dlg, op.get()));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// The walk-in customer's typed data replace the documents' recipient where
// they are filled; without a typed name nothing is copied.
TEST_F(EmissaoEletronicaNfVarPedTeste, TheWalkInDataReplaceTheRecipientWhereTheyAreFilled)
{
    agrupa();
    TComplnf& c = *motor.Agrupamento().Documentos()->GetItem(0)->GetComplnf();
    c.SetEndereco(QStringLiteral("RUA ANTIGA"));
    c.SetCep(QStringLiteral("01000000"));
    TClienteAvulsoNfVarPed avulso;
    avulso.Cep = QStringLiteral("02000000");
    motor.Cabecalho().DefinirClienteAvulso(avulso);
    EXPECT_TRUE(motor.Checagens().FCopiaClienteAvulsoNotas());
    EXPECT_EQ(c.GetCep(), QStringLiteral("01000000"));
    EXPECT_NE(c.GetClienteavulso(), QStringLiteral("S"));
    avulso.Nome = QStringLiteral("FULANO");
    motor.Cabecalho().DefinirClienteAvulso(avulso);
    EXPECT_TRUE(motor.Checagens().FCopiaClienteAvulsoNotas());
    EXPECT_EQ(c.GetNome(), QStringLiteral("FULANO"));
    EXPECT_EQ(c.GetEndereco(), QStringLiteral("RUA ANTIGA"));
    EXPECT_EQ(c.GetCep(), QStringLiteral("02000000"));
    EXPECT_EQ(c.GetClienteavulso(), QStringLiteral("S"));
}

// The ST base of a simple-regime document must be its items' sum: an item
// whose CSOSN takes no ST is listed and left out, so the document is refused
// with the list shown; a CST outside the ST codes leaves its base out too.
struct CasoSomaST {
    const char* nome;
    const char* cst;
    const char* csosn;
    bool passa;
    int linhas;
};

class SomaSTNfVarPed : public EmissaoEletronicaNfVarPedTeste, public ::testing::WithParamInterface<CasoSomaST> {};

TEST_P(SomaSTNfVarPed, TheDocumentsSTBaseMustBeTheSumOfItsItems)
{
    const CasoSomaST& c = GetParam();
    agrupa();
    ListaGravada lista;
    TICMS& icms = *motor.Agrupamento().Documentos()->GetItem(0)->vItens->GetItem(0)->GetImpostos()->GetICMS();
    icms.SetCST(QLatin1String(c.cst));
    icms.SetCSOSN(QLatin1String(c.csosn));
    icms.SetBaseICMSST(10);
    EXPECT_EQ(motor.Encerramento().FValidaSomaST(), c.passa);
    ASSERT_EQ(lista.exibidas.size(), c.linhas > 0 ? 1 : 0);
    if (c.linhas > 0) {
        EXPECT_EQ(lista.exibidas[0][0].Mensagem,
                  QStringLiteral("O CSOSN \"%1\" não entra no somatório de ST dos itens.").arg(QLatin1String(c.csosn)));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, SomaSTNfVarPed,
                         ::testing::Values(CasoSomaST{"csosn_with_st", "010", "0201", true, 0},
                                           CasoSomaST{"csosn_without_st", "010", "0500", false, 1},
                                           CasoSomaST{"cst_without_st", "000", "0201", false, 0}),
                         [](const auto& Info) { return std::string(Info.param.nome); });

// Under an operation with IPI, a fractional IPI rate the DANFE will not
// show, and a rate without tax profile, are listed as errors; with the
// DANFE set to show two decimals nothing is checked.
TEST_F(EmissaoEletronicaNfVarPedTeste, FractionalOrUnprofiledIpiRatesAreListed)
{
    banco.executar(QStringLiteral("UPDATE CDOPERC SET IPI = 'S'"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET ALIQIPI = 2.5 WHERE CODPROD = '000001'"));
    banco.executar(QStringLiteral("UPDATE PARANFE SET IMPDECIMAISIPI = 'N'"));
    TParametrosBO::destruirInstancia();
    agrupa();
    ListaGravada lista;
    EXPECT_FALSE(motor.Encerramento().PCarregaIPIDocumentos());
    QStringList mensagens;
    for (const TLinhaInconsistencia& l : lista.linhas)
        mensagens << l.Mensagem;
    // Both lines of the document (one per order item) are listed.
    const QStringList porItem{QStringLiteral("A Alíq. de IPI está fracionada : 2.5"),
                              QStringLiteral("Produto com Alíq. de IPI e não há perfil de imposto.")};
    EXPECT_EQ(mensagens, porItem + porItem);
    lista.linhas.clear();
    banco.executar(QStringLiteral("UPDATE PARANFE SET IMPDECIMAISIPI = 'S'"));
    TParametrosBO::destruirInstancia();
    EXPECT_TRUE(motor.Encerramento().PCarregaIPIDocumentos());
    EXPECT_TRUE(lista.linhas.isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_several_orders_electronic_emissao_eletronica_nf_var_ped_test
