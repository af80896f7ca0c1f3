/*
 * Exercises the set-up stage of invoice issuing: which controls are open, shown and filled for a
 * given order, operation and parameter table. A test arranges database rows, the in-memory order
 * and operation in entrada, and the form state in visao, then makes an engine with criaMotor() and
 * calls one method through prep(). Results are read back from visao, entrada, the recorded dialogs
 * or the engine's getters. Order matters: the order comes before the engine, parameter rows are
 * changed through parametro() so that cached values are dropped, and flags set on an engine are
 * lost when a new one is made. A second fixture builds on the first one to test the switch between
 * invoice and order.
 */
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"

#include "model/fiscal/notas/info_exportacao_nfe.h"
#include "refdata/fiscal/info_importacao_nfe.h"

#include <gtest/gtest.h>

namespace teste_invoicing_issuing_setup_preparacao_fatura_test {

namespace {

// Shared fixture: the base class supplies the database, view, entry form and engine, and this one
// adds form defaults and short helpers. GoogleTest makes a new fixture object for each test, so
// members do not carry over, but the rows of a table-driven test share one and must reset what
// they change.
class PreparacaoFatura : public MotorFaturaTeste {
protected:
    // A test that assigns a fresh VisaoFaturaFalsa to visao loses both defaults set here and must
    // write again the ones it depends on, as the rule table does with CheckImprimir.
    void SetUp() override
    {
        // The base set-up runs first, so the two form values below are written on top of the state
        // it leaves.
        MotorFaturaTeste::SetUp();
        // The form's design: CIF freight, "Emitir NF" checked.
        visao.indices[QStringLiteral("TipoFrete")] = 0;
        visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
    }
    // Looks the engine up on each call, so it follows criaMotor() when the engine is replaced. It
    // needs an engine to exist.
    TPreparacaoFatura& prep() { return motor->Preparacao(); }
    // A column of the order's operation as the registers are written.
    void coluna(const QString& Nome, const QString& Valor)
    {
        // Replaces the value in place when the column is already listed, so a name is not added
        // twice. Values are passed as SQL literals: text brings its own quotes ('S'), numbers go
        // bare (1). This edits the scenario list, not the database, which is why callers use it
        // before the order is built.
        for (auto& c : cenario.operacao)
            if (c.first == Nome) {
                c.second = Valor;
                return;
            }
        cenario.operacao.append({Nome, Valor});
    }
    // Writes a parameter table's columns and forgets the cached rows.
    void parametro(const QString& Comando)
    {
        // The write precedes the drop, so the next reader loads the new values. In the opposite
        // order, a read between the two steps could cache the old row again.
        banco.executar(Comando);
        TParametrosBO::destruirInstancia();
    }
    void usaNFe() { banco.executar(QStringLiteral("UPDATE PARANFE SET TIPOAMBIENTE = '2' WHERE CODEMPRESA = '01'")); }
    void usaNFSe()
    {
        // A plain INSERT: a caller that may run it more than once has to delete the row first, as
        // the branch test does on each pass.
        banco.executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')"));
    }
    // The operation object held by the entry form, changed in memory only. Rules that query the
    // CDOPERC table do not see these changes; tests for those, such as the export ones, update the
    // table instead.
    TCdoperc& operacao() { return *entrada.cdOperc; }
    // The order ready and the engine made, the operation still editable.
    void prepara(int Itens = 1)
    {
        // The order is in place before the engine is made. Edits through operacao() after this
        // still take effect, because the rules read the operation when they run.
        pedido(Itens);
        criaMotor();
    }
    bool habilitado(const char* c) const { return visao.Habilitado(QString::fromLatin1(c)); }
    bool visivel(const char* c) const { return visao.Visivel(QString::fromLatin1(c)); }
    QString texto(const char* c) const { return visao.Texto(QString::fromLatin1(c)); }
};

TEST_F(PreparacaoFatura, TheElectronicDocumentsFollowTheBranchAndTheOperationLetter)
{
    // The first four fields are the inputs, the last three the expected result: the NF-e flag, the
    // NFS-e flag and whether the date warning appears.
    struct Caso {
        bool nfe, nfse;
        const char* letra;
        bool outraData;
        bool usaNFe, usaNFSe, aviso;
    };
    const Caso casos[] = {
        {true, true, "1", false, false, true, false},    // both: a service issues only the NFS-e
        {true, false, "1", false, true, true, false},    // only NF-e: both flags
        {true, true, "2", true, true, false, true},      // a sale on another date is warned of
        {false, false, "4", true, false, true, true},    // resale and service is an NFS-e whatever
        {false, false, "2", true, false, false, false},  // neither: no warning on another date
        {true, false, "2", false, true, false, false},   // today: no warning
    };
    // One order serves all the rows; the branch set-up, dates, letter and engine are what change
    // between them.
    pedido();
    for (const Caso& c : casos) {
        // Names the failing row, for example "11 1" for a branch with both documents and operation
        // letter 1.
        SCOPED_TRACE(QStringLiteral("%1%2 %3").arg(c.nfe).arg(c.nfse).arg(QLatin1String(c.letra)).toStdString());
        // The two documents are switched off differently: NF-e by a null TIPOAMBIENTE in a row
        // that stays, NFS-e by having no PARANFSE row at all.
        banco.executar(QStringLiteral("UPDATE PARANFE SET TIPOAMBIENTE = %1 WHERE CODEMPRESA = '01'")
                           .arg(c.nfe ? QStringLiteral("'2'") : QStringLiteral("NULL")));
        banco.executar(QStringLiteral("DELETE FROM PARANFSE"));
        if (c.nfse)
            usaNFSe();
        // The 19th counts as today in these tests. The date is written on both branches, so the
        // 18th from one row does not leak into the next.
        ValoresLogin().DataMovimento = c.outraData ? QStringLiteral("18/12/2026") : QStringLiteral("19/12/2026");
        entrada.tpOperacao = QString::fromLatin1(c.letra);
        // Asked for in all the rows, so the check on FSolicitaInssRetido below shows that the
        // engine drops the request unless the NFS-e is in use.
        entrada.solicitaInssRetido = true;
        dialogos.limpar();
        // A new engine per row keeps the flags worked out for the previous row from hiding a
        // missing assignment.
        criaMotor();
        prep().PDefineDocumentosEletronicos();
        EXPECT_EQ(motor->FUsaNFe(), c.usaNFe);
        EXPECT_EQ(motor->FUsaNFSe(), c.usaNFSe);
        EXPECT_EQ(motor->FSolicitaInssRetido(), c.usaNFSe);
        // Counting the dialogs also catches an unexpected message, which looking only at the first
        // text would miss.
        EXPECT_EQ(dialogos.textos().size(), c.aviso ? 1 : 0);
        if (c.aviso) {
            EXPECT_TRUE(dialogos.textos().first().startsWith(
                QStringLiteral("A data de movimento do sistema está diferente da data do sistema operacional.\n")));
        }
    }
}

// Runs the whole of Create() for an ordinary sale and checks its results in the form, in the texts
// object, in the entry form and in the engine's own state.
TEST_F(PreparacaoFatura, SetsTheFormUpFromTheOrder)
{
    coluna(QStringLiteral("OBSERVACAO"), QStringLiteral("'VENDA DE MERCADORIA'"));
    banco.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('237', 'BANCO DO TESTE')"));
    prepara();
    prep().Create();

    EXPECT_EQ(texto("NumOrdem"), QStringLiteral("00000001"));
    EXPECT_EQ(texto("Dt_Emissao"), QStringLiteral("19/12/2026"));
    EXPECT_EQ(texto("CodMoeda"), QStringLiteral("01"));
    EXPECT_EQ(texto("DataSaida"), QStringLiteral("19/12/2026"));
    EXPECT_EQ(texto("HoraSaida"), QStringLiteral("10:00"));
    EXPECT_EQ(visao.paginas.value(QStringLiteral("PageControl1")), QStringLiteral("Fatur"));
    EXPECT_EQ(visao.paginas.value(QStringLiteral("PageComentarios")), QStringLiteral("TabAnotacoes"));
    // With no tax messages the grid still holds one blank row of three columns rather than no
    // rows.
    EXPECT_EQ(visao.Grade(QStringLiteral("GridMensagemTrib")), (QList<QStringList>{{"", "", ""}}));
    EXPECT_TRUE(visao.Linhas(QStringLiteral("DadosAdic")).contains(QStringLiteral("VENDA DE MERCADORIA")));
    // The operation's note must reach both places: the visible memo and the additional-data lines
    // kept by the texts object, where it comes first.
    EXPECT_EQ(motor->Textos().LinhasDadosAdicionais()[0], QStringLiteral("VENDA DE MERCADORIA"));
    EXPECT_EQ(visao.itens.value(QStringLiteral("CBxBanco")), QStringList{QStringLiteral("237-BANCO DO TESTE")});
    // The loading flag goes down when Create() reaches its end. The failure and print-mode tests
    // see it still up, because there the set-up stops earlier.
    EXPECT_FALSE(motor->Preparacao().CarregandoFatura());
    EXPECT_FALSE(motor->Preparacao().ImpressaoPedido());
    // One calculation for the whole set-up: a step that triggers another would raise this counter.
    EXPECT_EQ(entrada.calculosValor, 1);
    EXPECT_FALSE(entrada.reservaSeries);
    // Later tests use the payment form straight after Create(), so it has to exist by then.
    ASSERT_TRUE(motor->Financeiro().FFormaPagamento());
    ASSERT_TRUE(motor->CdOperc());
    EXPECT_EQ(motor->CdOperc()->GetCodoper(), QStringLiteral("500"));
    for (const char* b : {"btOk", "BtCancelar", "BtAltCliente"})
        EXPECT_TRUE(habilitado(b)) << b;
    // The recipient is the order's customer.
    EXPECT_EQ(motor->Documento()->GetComplnf()->GetCodpedido(), QStringLiteral("00000001"));
    EXPECT_EQ(motor->Documento()->GetComplnf()->GetClienteavulso(), QStringLiteral("N"));
}

// Create() must give the buttons back on the error path as well, or the window could neither be
// confirmed nor cancelled. The exception still reaches the caller.
TEST_F(PreparacaoFatura, AFailingStepStillGivesTheButtonsBack)
{
    // The stock check of an operation that moves stock stops at an item
    // with lots (they come with their own issue).
    coluna(QStringLiteral("ATUALEST"), QStringLiteral("'S'"));
    // The lot control and the parameter are changed after the engine is made and still count,
    // because the stock check reads them while Create() runs.
    prepara();
    banco.executar(QStringLiteral("UPDATE PRODUTO SET CONTROLELOTE = 'S'"));
    parametro(QStringLiteral("UPDATE PARATLM SET ACAONFSEMESTOQUE = 'I'"));
    EXPECT_THROW(prep().Create(), EMovanta);
    for (const char* b : {"btOk", "BtCancelar", "BtAltCliente"})
        EXPECT_TRUE(habilitado(b)) << b;
    // Still marked as loading: the error left Create() before the step that lowers the flag, and
    // only the buttons are restored.
    EXPECT_TRUE(motor->Preparacao().CarregandoFatura());
}

// A free field counts as named when its CAMPOLIVRENF column has text. With none named the tab is
// hidden; with one named the tab appears and only that label and edit box open.
TEST_F(PreparacaoFatura, TheFreeFieldsTabShowsOnlyTheNamedFields)
{
    prepara();
    parametro(
        QStringLiteral("UPDATE PARACAD SET CAMPOLIVRENF1 = NULL, CAMPOLIVRENF2 = NULL, CAMPOLIVRENF3 = NULL, "
                       "CAMPOLIVRENF4 = NULL, CAMPOLIVRENF5 = NULL, CAMPOLIVRENF6 = NULL, CAMPOLIVRENF7 = NULL, "
                       "CAMPOLIVRENF8 = NULL, CAMPOLIVRENF9 = NULL"));
    prep().Create();
    EXPECT_FALSE(visivel("CamposLivres"));

    // The view is emptied and a new engine made, so the tab hidden by the first half cannot
    // influence the second.
    visao = VisaoFaturaFalsa();
    parametro(QStringLiteral("UPDATE PARACAD SET CAMPOLIVRENF6 = 'Peso da obra'"));
    criaMotor();
    prep().Create();
    EXPECT_TRUE(visivel("CamposLivres"));
    EXPECT_EQ(texto("LCampoLivreNf6"), QStringLiteral("Peso da obra"));
    EXPECT_TRUE(habilitado("LCampoLivreNf6"));
    EXPECT_TRUE(habilitado("ECampoLivre6"));
    // Fields 1 and 9 stand for the unnamed ones: their boxes and labels stay closed although the
    // tab itself is now visible.
    EXPECT_FALSE(habilitado("ECampoLivre1"));
    EXPECT_FALSE(habilitado("LCampoLivreNf9"));
}

TEST_F(PreparacaoFatura, TheFreightTypeComesFromTheOrder)
{
    // The order's freight type, the operation's ST adjustment, and the combo index expected after
    // Create().
    struct Caso {
        const char* tipo;
        int ajusteST;
        int esperado;
    };
    // The design index is set to 3 so that an untouched box shows.
    const Caso casos[] = {{"2", 0, 1}, {"0", 0, 3}, {"X", 0, 0}, {"2", 1, 5}};
    // Traced from the starting index 3: type 2 selects 1, type 0 leaves the 3 alone, the unknown X
    // falls to 0, and type 2 on an operation with ST adjustment 1 selects 5, so the adjustment
    // wins over the order's own type.
    pedido();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        entrada.pedidoC->SetTipofrete(QString::fromLatin1(c.tipo));
        entrada.cdOperc->SetNfajusteicmsst(c.ajusteST);
        // Written again for each row, otherwise the index chosen for the previous row would pass
        // for an untouched box.
        visao.indices[QStringLiteral("TipoFrete")] = 3;
        criaMotor();
        prep().Create();
        EXPECT_EQ(visao.Indice(QStringLiteral("TipoFrete")), c.esperado);
    }
}

// The link runs from the order item through PEDIDOIDEVOLUCAO to the entry item in NFENTRI, whose
// apportioned charges are summed into other expenses: 2.5 + 1.25 gives 3,75.
TEST_F(PreparacaoFatura, APurchaseReturnTakesTheChargesOfTheReturnedEntryItems)
{
    coluna(QStringLiteral("DEVCMP"), QStringLiteral("'S'"));
    coluna(QStringLiteral("ABATEOUTRASDESPESASDEVCOMPRA"), QStringLiteral("1"));
    pedido(2);
    for (int i = 1; i <= 2; ++i) {
        // Qt replaces all occurrences of %1 in one call, so item 2 gets product 000002, sequence
        // 2, item 2 and origin item 2.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, "
                                      "COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM) VALUES ('01', '51', "
                                      "'00000001', '00000%1', '0000', %1, %1, '0000', 'G', '000123', '0001', 'NE', %1)")
                           .arg(i));
        // Document 000123, supplier 0001, product, grade and item number repeat the origin written
        // above; they are what ties the charge to the returned item. The amounts are passed as
        // text, so they reach the SQL with a decimal point.
        banco.executar(QStringLiteral("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, "
                                      "ID_ITEM, VLRRATEIOENCARGOS) VALUES ('01', '000123', '0001', '00000%1', "
                                      "'0000', %1, %2)")
                           .arg(i)
                           .arg(i == 1 ? QStringLiteral("2.5") : QStringLiteral("1.25")));
    }
    criaMotor();
    prep().Create();
    EXPECT_EQ(texto("OutrasDespesas"), QStringLiteral("3,75"));

    // With the order's own other expenses those stay.
    visao = VisaoFaturaFalsa();
    // A value already on the order takes precedence: the result is 7,00, not 3,75 and not the sum
    // 10,75.
    entrada.pedidoC->SetOutrasdespesas(7);
    criaMotor();
    prep().Create();
    EXPECT_EQ(texto("OutrasDespesas"), QStringLiteral("7,00"));
}

// Create() takes a short path in print mode: it sets the title, the order label and the final
// panel, clears the invoice mark, gives the buttons back and returns before the invoice fields are
// filled.
TEST_F(PreparacaoFatura, InPrintModeTheWindowOnlyPrintsTheOrder)
{
    prepara();
    // The mode is set after the engine was made and still takes effect, so it is read when
    // Create() runs.
    entrada.modo = QStringLiteral("L");
    ValoresLogin().CodigoSistema = QStringLiteral("KWH");
    prep().Create();
    EXPECT_TRUE(motor->Preparacao().ImpressaoPedido());
    EXPECT_EQ(visao.titulo, QStringLiteral("Impressão do pedido "));
    EXPECT_EQ(texto("lblCodPedido"), QStringLiteral("Pedido : 00000001"));
    EXPECT_TRUE(visivel("gbFinal"));
    EXPECT_EQ(texto("CheckImprimir"), QStringLiteral("N"));
    EXPECT_FALSE(visivel("ContaCxa"));
    EXPECT_TRUE(habilitado("btOk"));
    EXPECT_TRUE(habilitado("BtCancelar"));
    // The rest of the set-up did not run.
    EXPECT_TRUE(motor->Preparacao().CarregandoFatura());
    EXPECT_TRUE(texto("DataSaida").isEmpty());
}

// FRetencaoISSServicos() gives the tax the first time and 0 afterwards, guarded by a flag. Adding
// up the results of repeated calls therefore counts the withholding once.
TEST_F(PreparacaoFatura, TheISSWithheldIsComputedOnceAndOnlyOnServices)
{
    prepara(2);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET ALIQISS = 5"));
    // A goods item: nothing, as often as asked.
    EXPECT_EQ(prep().FRetencaoISSServicos(), 0);
    EXPECT_EQ(prep().FRetencaoISSServicos(), 0);
    // A result of 0 for goods does not raise the flag, so the calculation is still open when the
    // items turn out to be services.
    EXPECT_FALSE(motor->Preparacao().FRetencaoISSCalculada());

    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S'"));
    EXPECT_DOUBLE_EQ(prep().FRetencaoISSServicos(), 1.0);  // 5 % of two items of 10,00
    EXPECT_DOUBLE_EQ(motor->Preparacao().FAliquotaISSRetido(), 5);
    // The amount was handed out by the call above, so this one returns 0. Lowering the flag with
    // DefinirRetencaoISSCalculada(false) makes the next call compute the full 1.0 again.
    EXPECT_EQ(prep().FRetencaoISSServicos(), 0);
    motor->Preparacao().DefinirRetencaoISSCalculada(false);
    EXPECT_DOUBLE_EQ(prep().FRetencaoISSServicos(), 1.0);
}

// PHabilitaVolumes() opens the volume box only when there is a gross weight and no carrier;
// otherwise it leaves the box as it finds it.
TEST_F(PreparacaoFatura, VolumesMayBeTypedWithoutCarrierOnceThereIsAWeight)
{
    prepara();
    // Closed by hand before each call, so that an open box afterwards can only come from the
    // method.
    visao.Habilitar(QStringLiteral("QtdVolumes"), false);
    prep().PHabilitaVolumes();
    EXPECT_FALSE(habilitado("QtdVolumes"));
    visao.textos[QStringLiteral("PesoBruto")] = QStringLiteral("2,50");
    prep().PHabilitaVolumes();
    EXPECT_TRUE(habilitado("QtdVolumes"));
    visao.Habilitar(QStringLiteral("QtdVolumes"), false);
    // The weight of 2,50 is still in the form, so the carrier code alone accounts for the box
    // staying closed.
    visao.textos[QStringLiteral("CodTranspt")] = QStringLiteral("0001");
    prep().PHabilitaVolumes();
    EXPECT_FALSE(habilitado("QtdVolumes"));
}

// --- the rules by operation kind -------------------------------------------

TEST_F(PreparacaoFatura, HeaderRulesByOperationKind)
{
    // One rule check in three steps: prepara departs from the common defaults, regra calls a
    // single rule method, confere reads the form. Cases are run by the loop at the end, which
    // restores the defaults first, so a case states only what differs.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        std::function<void()> regra;
        std::function<void()> confere;
    };
    // The lambdas are built before any engine exists. Going through p.prep() looks the engine up
    // when the lambda runs, so each case works on the engine made for it.
    auto& p = *this;
    const std::vector<Caso> casos = {
        {"R1 export shows the shipping tab",
         [&] { banco.executar(QStringLiteral("UPDATE CDOPERC SET OPERACAOEXPORTACAO = '1'")); },
         [&] { p.prep().R1Embarque(); }, [&] { EXPECT_TRUE(visivel("Embarque")); }},
        {"R1 no export hides it", [] {}, [&] { p.prep().R1Embarque(); }, [&] { EXPECT_FALSE(visivel("Embarque")); }},
        {"R3 without financial discount", [&] { parametro(QStringLiteral("UPDATE PARAFAT SET DESCFINANCNF = 'N'")); },
         [&] { p.prep().R3ContasReceber(); },
         [&] {
             for (const char* c : {"ContasRec", "Label8", "DescRec", "CBxBanco", "CbxCarteira"})
                 EXPECT_FALSE(habilitado(c)) << c;
         }},
        {"R4 always issued", [&] { operacao().SetImprimenf(QStringLiteral("S")); }, [&] { p.prep().R4EmitirNF(); },
         [&] {
             // S and N on the operation both decide the mark and lock the box; this case and the
             // next are the two sides of that rule.
             EXPECT_EQ(texto("CheckImprimir"), QStringLiteral("S"));
             EXPECT_FALSE(habilitado("CheckImprimir"));
         }},
        {"R4 never issued", [&] { operacao().SetImprimenf(QStringLiteral("N")); }, [&] { p.prep().R4EmitirNF(); },
         [&] {
             EXPECT_EQ(texto("CheckImprimir"), QStringLiteral("N"));
             EXPECT_FALSE(habilitado("CheckImprimir"));
         }},
        {"R4 optional follows the default",
         [&] { parametro(QStringLiteral("UPDATE PARAFAT SET DEFAULTIMPRDIGNF = 'N'")); },
         [&] { p.prep().R4EmitirNF(); },
         [&] {
             // Here the operation is left as the order built it, so DEFAULTIMPRDIGNF supplies only
             // the starting mark and the box stays open for the clerk.
             EXPECT_EQ(texto("CheckImprimir"), QStringLiteral("N"));
             EXPECT_TRUE(habilitado("CheckImprimir"));
         }},
        {"R4 a return of a pre-sale with NF-e cannot be issued",
         [&] {
             // Needs all of these: a sales return, a returned document of type 55, and the NF-e in
             // use. The mark is cleared and locked, and the note type is locked too.
             operacao().SetDevvenda(QStringLiteral("S"));
             entrada.campos.CodPedidoDevol = QStringLiteral("00000009");
             entrada.campos.TipoPedidoDevol = QStringLiteral("55");
             // The flag is set on the engine itself, which works because the loop makes the engine
             // before running this step.
             definirUsaNFe(*motor, true);
         },
         [&] { p.prep().R4EmitirNF(); },
         [&] {
             EXPECT_EQ(texto("CheckImprimir"), QStringLiteral("N"));
             EXPECT_FALSE(habilitado("CheckImprimir"));
             EXPECT_FALSE(habilitado("rgTipoNota"));
         }},
        {"R4 a return of an order is issued",
         [&] {
             // The returned document is of type 51 and the NF-e flag is left alone, which gives
             // the opposite result: marked, locked, and the note type still open.
             operacao().SetDevvenda(QStringLiteral("S"));
             entrada.campos.CodPedidoDevol = QStringLiteral("00000009");
             entrada.campos.TipoPedidoDevol = QStringLiteral("51");
         },
         [&] { p.prep().R4EmitirNF(); },
         [&] {
             EXPECT_EQ(texto("CheckImprimir"), QStringLiteral("S"));
             EXPECT_FALSE(habilitado("CheckImprimir"));
             EXPECT_TRUE(habilitado("rgTipoNota"));
         }},
        {"R4 an exchange without document",
         [&] {
             // Operation type A with an exchange number other than 0; the loop resets that number
             // to 0 for the other cases.
             operacao().SetTpoperacao(QStringLiteral("A"));
             entrada.numeroTroca = 2;
         },
         [&] { p.prep().R4EmitirNF(); }, [&] { EXPECT_EQ(texto("CheckImprimir"), QStringLiteral("N")); }},
        {"R5 goods and services on NF-e",
         [&] {
             // Item 1 is the second of two. Making it a service while item 0 stays goods gives the
             // mixed order this rule looks for.
             definirUsaNFe(*motor, true);
             entrada.venda->vItens->GetItem(1)->GetProduto()->SetTipoprod(QStringLiteral("S"));
         },
         [&] { p.prep().R5ProdutoServico(); },
         [&] {
             EXPECT_EQ(texto("CheckImprimir"), QStringLiteral("N"));
             EXPECT_FALSE(habilitado("CheckImprimir"));
             ASSERT_EQ(dialogos.textos().size(), 1);
             EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Não será gerada a NF-e")));
         }},
        {"R5 without NF-e does nothing",
         [&] { entrada.venda->vItens->GetItem(1)->GetProduto()->SetTipoprod(QStringLiteral("S")); },
         [&] { p.prep().R5ProdutoServico(); },
         [&] {
             // The same mixed order, but the new engine has no NF-e flag: the mark keeps its
             // starting S and no message appears.
             EXPECT_EQ(texto("CheckImprimir"), QStringLiteral("S"));
             EXPECT_TRUE(dialogos.textos().isEmpty());
         }},
        {"R6 cash account asked", [&] { parametro(QStringLiteral("UPDATE PARAFAT SET PEDIRCONTACXAF9PDV = 'S'")); },
         [&] { p.prep().R6ContaCaixa(); }, [&] { EXPECT_TRUE(habilitado("ContaCxa")); }},
        {"R7 header discount closed", [&] { parametro(QStringLiteral("UPDATE PARAFAT SET DESCONTOCAB = 'N'")); },
         [&] { p.prep().R7DescontoCabecalho(); },
         [&] {
             EXPECT_FALSE(habilitado("DescontoPerc"));
             EXPECT_FALSE(habilitado("DescontoVlr"));
         }},
        {"R8 wholesale discount shown", [&] { parametro(QStringLiteral("UPDATE PARAFAT SET DESCONTOATACADO = 1")); },
         [&] { p.prep().R8DescontoAtacado(); }, [&] { EXPECT_TRUE(visivel("edtVlrDescontoAtacado")); }},
        {"R9 services only",
         [&] {
             // Unlike the R5 cases, the type is changed in the table, for all products at once, so
             // the order has services only. NumOrdem is written by hand because Create(), which
             // normally fills it, does not run here.
             banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S'"));
             visao.textos[QStringLiteral("NumOrdem")] = QStringLiteral("00000001");
         },
         [&] { p.prep().R9OutrasDespesas(); }, [&] { EXPECT_FALSE(habilitado("OutrasDespesas")); }},
        {"R10 a carrier without vehicle state", [&] { visao.textos[QStringLiteral("CodTranspt")] = "0001"; },
         [&] { p.prep().R10Veiculo(); },
         [&] {
             // The carrier code is what opens the vehicle fields; the vehicle's state is still
             // blank in the fresh view.
             EXPECT_TRUE(habilitado("UFVeiculo"));
             EXPECT_TRUE(habilitado("MERntRc"));
         }},
        {"R11 cash book asked", [&] { operacao().SetIntcxa(QStringLiteral("3")); }, [&] { p.prep().R11Livros(); },
         [&] {
             EXPECT_TRUE(habilitado("GerarLivroCaixa"));
             EXPECT_FALSE(habilitado("ObsLivroFiscal"));
         }},
        {"R12a a value and FCP complement keeps the FCP group",
         [&] {
             // The complement carries both a value and an FCP mark. The FCP group stays open,
             // while the ICMS value and the note total close. The original invoice number is
             // copied from the order and locked, since it is already known.
             operacao().SetTpoperacao(QStringLiteral("C"));
             operacao().SetNotacomplementovalor(1);
             operacao().SetNotaComplementoFCP(true);
             entrada.pedidoC->SetNumNFOrigCompl(QStringLiteral("000456"));
         },
         [&] { p.prep().R12CamposImpostos(); },
         [&] {
             EXPECT_TRUE(habilitado("edtValorFCP"));
             EXPECT_FALSE(habilitado("ValorIcm"));
             EXPECT_FALSE(habilitado("VlrNota"));
             EXPECT_EQ(texto("NotaComplemento"), QStringLiteral("000456"));
             EXPECT_FALSE(habilitado("NotaComplemento"));
         }},
        {"R12b a credit reversal focuses the note value",
         [&] {
             // With adjustment 3 on type C the note value is the field to type, so it gets the
             // focus; the creditor-balance list is shown and the invoice mark is locked.
             operacao().SetTpoperacao(QStringLiteral("C"));
             operacao().SetNfajusteicmsst(3);
         },
         [&] { p.prep().R12CamposImpostos(); },
         [&] {
             EXPECT_EQ(visao.foco, QStringLiteral("VlrNota"));
             EXPECT_TRUE(visivel("cmbSaldoCredor"));
             EXPECT_FALSE(habilitado("CheckImprimir"));
         }},
        {"R12c an ST settlement",
         [&] {
             // Type D with the ST settlement mark closes even the note value and the origin
             // series, unlike the plain entry complement further down.
             operacao().SetTpoperacao(QStringLiteral("D"));
             operacao().SetNFApuracaoICMSST(1);
         },
         [&] { p.prep().R12CamposImpostos(); },
         [&] {
             EXPECT_FALSE(habilitado("VlrNota"));
             EXPECT_FALSE(habilitado("edSerieNfOrigem"));
             EXPECT_FALSE(visivel("cmbSaldoCredor"));
         }},
        {"R12d a sale types no taxes", [] {}, [&] { p.prep().R12CamposImpostos(); },
         [&] {
             // The operation does have ICMS (BASEICM is S for the whole table), yet the tax boxes
             // of a sale stay closed: it is the kind of operation that decides.
             EXPECT_FALSE(habilitado("ValorIcm"));
             EXPECT_FALSE(habilitado("IcmsSubsTrib"));
             EXPECT_FALSE(habilitado("VlrNota"));
             EXPECT_FALSE(habilitado("chkFCPST"));
         }},
        {"R12d an entry complement types them",
         [&] {
             // The operation's type and the entry form's letter are separate inputs, so both are
             // set to D.
             operacao().SetTpoperacao(QStringLiteral("D"));
             entrada.tpOperacao = QStringLiteral("D");
         },
         [&] { p.prep().R12CamposImpostos(); },
         [&] {
             EXPECT_TRUE(habilitado("ValorIcm"));
             EXPECT_TRUE(habilitado("edtPercMVA"));
             EXPECT_TRUE(habilitado("VlrNota"));
             EXPECT_TRUE(visivel("edtAliqIcms"));  // the operation has ICMS; its base too:
         }},
        {"R12e IPI not highlighted closes the tax groups a complement opens",
         [&] {
             // Same set-up as the entry complement above plus the IPI setting. That one setting
             // closes the IPI base and also the MVA percentage, which the previous case finds
             // open; the note value is unaffected.
             operacao().SetTpoperacao(QStringLiteral("D"));
             operacao().SetIpinfnaodestaca(QStringLiteral("S"));
             entrada.tpOperacao = QStringLiteral("D");
         },
         [&] { p.prep().R12CamposImpostos(); },
         [&] {
             EXPECT_FALSE(habilitado("BaseIpi"));
             EXPECT_FALSE(habilitado("edtPercMVA"));
             EXPECT_TRUE(habilitado("VlrNota"));
         }},
        {"R13 an ICMS payment note",
         [&] {
             // Adjustment 1 leaves the note value as the field to type, closing freight and taxes,
             // but it does not count as a credit appropriation; adjustment 4 in the next case
             // does.
             definirUsaNFe(*motor, true);
             operacao().SetNfajusteicmsst(1);
         },
         [&] { p.prep().R13AjusteNFe(); },
         [&] {
             EXPECT_FALSE(habilitado("Frete"));
             EXPECT_FALSE(habilitado("ValorIcm"));
             EXPECT_TRUE(habilitado("VlrNota"));
             EXPECT_FALSE(motor->Preparacao().FAjusteCreditoIcms());
         }},
        {"R13 a credit appropriation",
         [&] {
             // Set as type C with adjustment 4; FAjusteCreditoIcms() then answers true, which
             // other steps can ask for after the rule has run.
             definirUsaNFe(*motor, true);
             operacao().SetTpoperacao(QStringLiteral("C"));
             operacao().SetNfajusteicmsst(4);
         },
         [&] { p.prep().R13AjusteNFe(); },
         [&] {
             EXPECT_TRUE(motor->Preparacao().FAjusteCreditoIcms());
             EXPECT_FALSE(habilitado("DescontoPerc"));
         }},
        {"R13 without NF-e nothing", [&] { operacao().SetNfajusteicmsst(1); }, [&] { p.prep().R13AjusteNFe(); },
         [&] { EXPECT_TRUE(habilitado("Frete")); }},
        {"R14 ISS deduction", [&] { operacao().SetInformardeducaobaseiss(1); }, [&] { p.prep().R14DeducaoISS(); },
         [&] { EXPECT_TRUE(habilitado("btnDeducaoBaseISS")); }},
        {"R15 weights per item", [&] { parametro(QStringLiteral("UPDATE PARAFAT SET PESOPORNOTA = 0")); },
         [&] { p.prep().R15Pesos(); }, [&] { EXPECT_FALSE(habilitado("PesoBruto")); }},
        {"R16 an import",
         [&] {
             // Type A together with CFOP 3102 makes this an import. The loop's default of 5102 is
             // what the sale case below runs with.
             operacao().SetTpoperacao(QStringLiteral("A"));
             entrada.campos.CFOPCabec = QStringLiteral("3102");
         },
         [&] { p.prep().R16ImportacaoExportacao(); },
         [&] {
             // The import writes 8 here and the sale case 0, so the rule sets the field both ways
             // instead of leaving an old value behind.
             EXPECT_EQ(texto("IPIImport"), QStringLiteral("8"));
             EXPECT_TRUE(habilitado("ImpostoImport"));
             EXPECT_TRUE(habilitado("btItensImportacao"));
             EXPECT_TRUE(visivel("cbBasePisCofinsIgualDI"));
         }},
        {"R16 a sale", [] {}, [&] { p.prep().R16ImportacaoExportacao(); },
         [&] {
             EXPECT_EQ(texto("IPIImport"), QStringLiteral("0"));
             EXPECT_FALSE(visivel("cbBasePisCofinsIgualDI"));
         }},
        {"R17 volumes and the origin of a complement",
         [&] {
             definirUsaNFe(*motor, true);
             entrada.tpOperacao = QStringLiteral("C");
             operacao().SetTpoperacao(QStringLiteral("C"));
             // A quantity below one becomes one whole volume: 0,5 turns into 1.
             visao.textos[QStringLiteral("QtdVolumes")] = QStringLiteral("0,5");
             // Closed beforehand, so finding it open afterwards proves that the rule opened it.
             visao.Habilitar(QStringLiteral("NotaComplemento"), false);
         },
         [&] { p.prep().R17VolumesNotaOrigem(); },
         [&] {
             EXPECT_EQ(texto("QtdVolumes"), QStringLiteral("1"));
             EXPECT_TRUE(habilitado("NotaComplemento"));
             EXPECT_TRUE(habilitado("edSerieNfOrigem"));
         }},
    };
    // The column is added before the order is built and so belongs to the operation in all the
    // cases.
    coluna(QStringLiteral("BASEICM"), QStringLiteral("'S'"));
    // Two items, because the goods-and-services cases need one of each kind.
    pedido(2);
    // A copy by value. The loop assigns it back into the same object, so whoever holds the pointer
    // sees the restored operation, whichever setters the previous case called.
    const auto original = *entrada.cdOperc;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Controls start out enabled in a fresh view (Frete still reads as enabled when R13 does
        // nothing), so a closed control is the work of the rule under test.
        visao = VisaoFaturaFalsa();
        visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
        dialogos.limpar();
        // Table rows outlive an engine, so whatever a case may have updated is written back here.
        banco.executar(QStringLiteral("UPDATE CDOPERC SET OPERACAOEXPORTACAO = NULL"));
        banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'P'"));
        // The defaults a case may override with its own parametro() call. A new case that changes
        // another PARAFAT column must add it here, or the change carries on into the cases after
        // it.
        parametro(
            QStringLiteral("UPDATE PARAFAT SET DESCFINANCNF = 'S', DEFAULTIMPRDIGNF = 'S', PEDIRCONTACXAF9PDV = "
                           "'N', DESCONTOCAB = 'S', DESCONTOATACADO = 0, PESOPORNOTA = 1"));
        *entrada.cdOperc = original;
        entrada.tpOperacao = QStringLiteral("2");
        entrada.campos.CodPedidoDevol.clear();
        entrada.campos.TipoPedidoDevol.clear();
        entrada.campos.CFOPCabec = QStringLiteral("5102");
        entrada.numeroTroca = 0;
        // The loaded items hold their own product type, which the UPDATE above does not reach.
        // Both are reset because some rules read the objects and others the table.
        for (int i = 0; i < entrada.venda->vItens->Count(); ++i)
            entrada.venda->vItens->GetItem(i)->GetProduto()->SetTipoprod(QStringLiteral("P"));
        // Made after the reset and before the case's own step: flags such as NF-e in use disappear
        // with the old engine, and definirUsaNFe() in a case has the new one to act on.
        criaMotor();
        c.prepara();
        c.regra();
        c.confere();
    }
}

// --- close and the retention button ----------------------------------------

class VisaoQueNaoFecha : public VisaoFaturaFalsa {
public:
    // Throws in place of closing, as a window that cannot close at that moment would.
    void Fechar() override { throw EMovanta(QStringLiteral("janela ocupada")); }
};

// FormClose() refuses while billing or while a bank slip is being issued. Otherwise it shows the
// order's header in the entry form again, closes the window, releases the payment form and answers
// true.
TEST_F(PreparacaoFatura, TheCloseIsRefusedWhileBusyAndAFailedCloseMayBeAskedAgain)
{
    prepara();
    motor->Execucao().DefinirFaturando(true);
    EXPECT_FALSE(prep().FormClose());
    motor->Execucao().DefinirFaturando(false);
    motor->Execucao().DefinirEmitindoBoleto(true);
    EXPECT_FALSE(prep().FormClose());
    // A refusal has no side effects: no close was tried and the entry form was not touched.
    EXPECT_EQ(visao.fechamentos, 0);
    EXPECT_TRUE(entrada.cabecalhosMostrados.isEmpty());

    motor->Execucao().DefinirEmitindoBoleto(false);
    // Put in place so that the check after the close can tell a released payment form from one
    // that never existed.
    motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
    visao.textos[QStringLiteral("NumOrdem")] = QStringLiteral("00000001");
    EXPECT_TRUE(prep().FormClose());
    EXPECT_EQ(visao.fechamentos, 1);
    EXPECT_EQ(entrada.cabecalhosMostrados, QStringList{QStringLiteral("00000001")});
    EXPECT_FALSE(motor->Financeiro().FFormaPagamento());
    EXPECT_FALSE(motor->Execucao().FFaturando());

    // Declared before the engine that refers to it, so it is destroyed after that engine.
    VisaoQueNaoFecha ocupada;
    TMotorFatura outro(ocupada, entrada, cn.get());
    // The exception does not escape: FormClose() turns it into false. The billing flag must also
    // be down, or the busy check would refuse the next attempt.
    EXPECT_FALSE(outro.Preparacao().FormClose());
    EXPECT_FALSE(outro.Execucao().FFaturando());
}

// The argument says whether an invoice (true) or an order (false) is being prepared. The button
// needs the parameter, the NF-e and a suitable operation letter.
TEST_F(PreparacaoFatura, TheRetentionButtonFollowsTheDocumentAndTheOperation)
{
    prepara();
    parametro(QStringLiteral("UPDATE PARANF SET INFVALORESRETENCAOIMPOSTOSNFE = 1"));
    definirUsaNFe(*motor, true);
    prep().PConfiguraRetencaoImpostos(true);
    EXPECT_TRUE(visivel("btnInfRetImpostos"));
    EXPECT_TRUE(habilitado("btnInfRetImpostos"));

    // Letter B hides the button although the parameter and the NF-e are unchanged.
    entrada.tpOperacao = QStringLiteral("B");
    prep().PConfiguraRetencaoImpostos(true);
    EXPECT_FALSE(visivel("btnInfRetImpostos"));

    // An order drops the typed-in product retentions from the total withheld.
    auto ret = std::make_shared<TRetencoesimpostosprodutos>();
    // These 1,50 are part of the 4,00 shown as withheld, so 2,50 remain for the order. The sale
    // then lets go of the object, which leaves nothing to subtract a second time.
    ret->SetVlrIrrf(1.5);
    entrada.venda->RetencoesImpostosProdutos = ret;
    visao.textos[QStringLiteral("Retencoes")] = QStringLiteral("4,00");
    prep().PConfiguraRetencaoImpostos(false);
    EXPECT_FALSE(habilitado("btnInfRetImpostos"));
    EXPECT_EQ(texto("Retencoes"), QStringLiteral("2,50"));
    EXPECT_FALSE(entrada.venda->RetencoesImpostosProdutos);
}

// --- set-up texts -----------------------------------------------------------

TEST_F(PreparacaoFatura, ThePrescriptionNumbersAndTheRetainedProducts)
{
    prepara();
    // Create() is not run here, so the order number these texts look up is typed in by hand.
    visao.textos[QStringLiteral("NumOrdem")] = QStringLiteral("00000001");
    // This local hides the fixture's texto() helper for the rest of the test; it is the output
    // argument, which stays empty when the order has no prescriptions.
    QString texto;
    prep().FRetornaReceituarios(texto);
    EXPECT_TRUE(texto.isEmpty());
    // Two rows for the same item: the numbers are joined by commas behind a single heading.
    for (const char* n : {"12", "34"})
        banco.executar(QStringLiteral("INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                                      "CODGRADE, NUMRECEITUARIO) VALUES ('01', '51', '00000001', '000001', '0000', "
                                      "'%1')")
                           .arg(QLatin1String(n)));
    prep().FRetornaReceituarios(texto);
    EXPECT_EQ(texto, QStringLiteral("NUM. DO RECEITUÁRIO: 12, 34"));

    // A list built before is emptied with the memo, also when nothing is found.
    visao.linhas[QStringLiteral("DadosAdic")] = {QStringLiteral("Prods. ret. PIS/COFINS: 000009")};
    prep().PMontaTextoProdsRetPisCofins();
    EXPECT_TRUE(visao.Linhas(QStringLiteral("DadosAdic")).isEmpty());
}

// One header line plus one line per rate. The tax is the apportioned total reduced by the base
// percentage, times the rate: 1000 x 50% x 12% gives 60,00.
TEST_F(PreparacaoFatura, TheICMSSummaryByRate)
{
    prepara(2);
    visao.textos[QStringLiteral("NumOrdem")] = QStringLiteral("00000001");
    // Base 0 means no reduction, not a tax of zero: 10 x 18% gives 1,80.
    banco.executar(
        QStringLiteral("UPDATE PEDIDOI SET BASEICM = 0, ALIQICM = 18, TOTALRATEADO = 10 WHERE SEQUENCIA = 1"));
    banco.executar(
        QStringLiteral("UPDATE PEDIDOI SET BASEICM = 50, ALIQICM = 12, TOTALRATEADO = 1000 WHERE SEQUENCIA = 2"));
    prep().PMontaResumoICM();
    const QStringList l = visao.Linhas(QStringLiteral("DadosAdic"));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], QStringLiteral("Aliq % | Base % |     VLR | VLR ICM"));
    // A base of 0 shows 0.00 and takes the whole total.
    EXPECT_TRUE(l.contains(QStringLiteral(" 18,00 |   0,00 |   10,00 |    1,80"))) << l.join('\n').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral(" 12,00 |  50,00 |1.000,00 |   60,00"))) << l.join('\n').toStdString();
}

// The recipient starts as the customer's register, cut to the field size (35 letters become 30).
// The NF-e address in COMPCLIE then replaces it field by field, with blank columns leaving the
// customer's value in place.
TEST_F(PreparacaoFatura, TheRecipientIsTheCustomerWithItsNFeAddress)
{
    prepara();
    // A register of another system may hold a longer district.
    entrada.cliente->SetBairro(QString(35, QLatin1Char('B')));
    entrada.cliente->SetEndereco(QStringLiteral("RUA CADASTRO"));
    prep().PPreencheComplementoNF();
    const auto& c = entrada.venda->GetComplnf();
    EXPECT_EQ(c->GetBairro(), QString(30, QLatin1Char('B')));
    EXPECT_EQ(c->GetEndereco(), QStringLiteral("RUA CADASTRO"));

    // Street and number only: the district stays the customer's.
    banco.executar(
        QStringLiteral("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, COMPLEMENTONFE) "
                       "VALUES ('00000001', 'RUA NFE', '12', 'FUNDOS')"));
    prep().PPreencheComplementoNF();
    EXPECT_EQ(c->GetEndereco(), QStringLiteral("RUA NFE"));
    EXPECT_EQ(c->GetNumeronfe(), QStringLiteral("12"));
    EXPECT_EQ(c->GetComplementonfe(), QStringLiteral("FUNDOS"));
    EXPECT_EQ(c->GetBairro(), QString(30, QLatin1Char('B')));

    // The district now has text, so it finally replaces the customer's. Its surrounding spaces are
    // removed: ' CENTRO ' becomes CENTRO.
    banco.executar(
        QStringLiteral("UPDATE COMPCLIE SET BAIRRONFE = ' CENTRO ', ESTADONFE = 'RJ', "
                       "CODCIDADENFE = '3304557', CEPNFE = '20000000'"));
    prep().PPreencheComplementoNF();
    EXPECT_EQ(c->GetBairro(), QStringLiteral("CENTRO"));
    EXPECT_EQ(c->GetEstado(), QStringLiteral("RJ"));
    EXPECT_EQ(c->GetCodcidade(), QStringLiteral("3304557"));
    EXPECT_EQ(c->GetClienteavulso(), QStringLiteral("N"));
}

TEST_F(PreparacaoFatura, ADiscountReplacesTheRememberedApproximateTaxText)
{
    prepara();
    // The value discount and the wholesale discount are added for the document: 2,00 + 0,50 gives
    // 2.5.
    visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("2,00");
    visao.textos[QStringLiteral("edtVlrDescontoAtacado")] = QStringLiteral("0,50");
    visao.textos[QStringLiteral("DescontoPerc")] = QStringLiteral("0,00");
    // The remembered text has to equal the line in the memo, since that is how the old line is
    // found and replaced; OBS next to it must survive.
    entrada.textoTributosAproximados = QStringLiteral("Trib. aprox. antigo");
    visao.linhas[QStringLiteral("DadosAdic")] = {QStringLiteral("OBS"), QStringLiteral("Trib. aprox. antigo")};
    QString novo;
    entrada.venda->GetTextoTributosAproximados(novo);
    // If the new text happened to equal the old one, the replacement below would pass without
    // anything having been replaced.
    ASSERT_NE(novo, QStringLiteral("Trib. aprox. antigo"));

    prep().PAtualizaDescontoDocumento();
    EXPECT_DOUBLE_EQ(entrada.documento->DescontoVlr(), 2.5);
    EXPECT_EQ(visao.Linhas(QStringLiteral("DadosAdic")), (QStringList{QStringLiteral("OBS"), novo}));
    EXPECT_EQ(entrada.textoTributosAproximados, novo);

    // An export keeps the memo and remembers the new text.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET OPERACAOEXPORTACAO = '1'"));
    // An old text again, both remembered and in the memo. The export updates only the remembered
    // copy, so the two differ afterwards by design.
    entrada.textoTributosAproximados = QStringLiteral("outro");
    visao.linhas[QStringLiteral("DadosAdic")] = {QStringLiteral("outro")};
    prep().PAtualizaDescontoDocumento();
    EXPECT_EQ(visao.Linhas(QStringLiteral("DadosAdic")), QStringList{QStringLiteral("outro")});
    EXPECT_EQ(entrada.textoTributosAproximados, novo);

    // Without the entry form's document object nothing happens.
    motor->DefinirDocumentoDigitacao(nullptr);
    // Serves as a marker: finding it unchanged shows that the method returned before working out
    // any text.
    entrada.textoTributosAproximados = QStringLiteral("outro");
    prep().PAtualizaDescontoDocumento();
    EXPECT_EQ(entrada.textoTributosAproximados, QStringLiteral("outro"));
}

// FormActivate() may run repeatedly on the same engine, and here it does, with a different mode or
// letter each time; it decides anew from the current entrada.
TEST_F(PreparacaoFatura, TheActivationOpensWhatTheOperationAllows)
{
    prepara();
    entrada.modo = QStringLiteral("L");
    prep().FormActivate();
    // In print mode the activation returns before it even fills in the order number.
    EXPECT_TRUE(texto("NumOrdem").isEmpty());

    entrada.modo.clear();
    entrada.tpOperacao = QStringLiteral("1");
    prep().FormActivate();
    EXPECT_EQ(texto("NumOrdem"), QStringLiteral("00000001"));
    // Letter 1 is a service operation, so freight, other expenses and insurance are closed.
    for (const char* c : {"TipoFrete", "Frete", "OutrasDespesas", "Seguro"})
        EXPECT_FALSE(habilitado(c)) << c;
    EXPECT_FALSE(habilitado("CodMoeda"));

    // An exit complement has freight even without goods.
    visao = VisaoFaturaFalsa();
    // All products become services, which would normally leave nothing to carry. Letter C still
    // opens the freight, while insurance and the discount stay closed.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S'"));
    entrada.tpOperacao = QStringLiteral("C");
    operacao().SetNfeajuste(QStringLiteral("0"));
    prep().FormActivate();
    EXPECT_TRUE(habilitado("Frete"));
    EXPECT_FALSE(habilitado("Seguro"));
    EXPECT_FALSE(habilitado("DescontoPerc"));
}

TEST_F(PreparacaoFatura, TheActivationLeavesOneDiscountFormAndThePaymentButton)
{
    prepara();
    operacao().SetUsaformadepagamento(QStringLiteral("S"));
    // With neither discount filled in, both boxes are open. The payment button needs the
    // operation's setting and no payment term.
    prep().FormActivate();
    EXPECT_TRUE(habilitado("DescontoPerc"));
    EXPECT_TRUE(habilitado("DescontoVlr"));
    EXPECT_TRUE(habilitado("btnFormaPagamento"));
    EXPECT_FALSE(visivel("sbInformacaoPrazo"));

    // A percentage closes the value box, so the two forms of discount cannot be combined. The term
    // set below closes the payment button and shows the term information instead.
    visao.textos[QStringLiteral("DescontoPerc")] = QStringLiteral("5,00");
    entrada.campos.CodPrazo = QStringLiteral("030");
    prep().FormActivate();
    EXPECT_TRUE(habilitado("DescontoPerc"));
    EXPECT_FALSE(habilitado("DescontoVlr"));
    EXPECT_FALSE(habilitado("btnFormaPagamento"));
    EXPECT_TRUE(visivel("sbInformacaoPrazo"));

    // The term is still 030; the blocked customer alone hides the information button.
    entrada.cliente->SetClibloqueado(QStringLiteral("S"));
    prep().FormActivate();
    EXPECT_FALSE(visivel("sbInformacaoPrazo"));
}

// The cash-account lookup lists the analytic accounts (seven characters) of
// the operation's nature, by description: credit for a sale, debit for an
// entry or a sales return.
TEST_F(PreparacaoFatura, TheActivationListsTheCashAccountsOfTheOperationsNature)
{
    prepara();
    // The rows are inserted out of description order to prove the sorting, and 101 has the credit
    // nature but too few characters to be listed.
    for (const char* conta : {"('1010002', 'CAIXA LOJA', 'C')", "('1010001', 'BANCO', 'C')", "('101', 'ATIVO', 'C')",
                              "('2010001', 'DEVOLUCOES', 'D')"})
        banco.executar(QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES %1").arg(QLatin1String(conta)));
    using Lista = QList<QPair<QString, QString>>;
    // Reads the view afresh at each call, so the list from an earlier activation is not compared
    // by mistake.
    const auto contas = [&] { return visao.listas.value(QStringLiteral("MostraContaCxa")); };

    prep().FormActivate();
    EXPECT_EQ(contas(), (Lista{{QStringLiteral("1010001"), QStringLiteral("BANCO")},
                               {QStringLiteral("1010002"), QStringLiteral("CAIXA LOJA")}}));

    operacao().SetDevvenda(QStringLiteral("S"));
    prep().FormActivate();
    EXPECT_EQ(contas(), (Lista{{QStringLiteral("2010001"), QStringLiteral("DEVOLUCOES")}}));

    // The return mark is taken back first, so that the debit account can only come from the entry
    // letter A.
    operacao().SetDevvenda(QStringLiteral("N"));
    entrada.tpOperacao = QStringLiteral("A");
    prep().FormActivate();
    EXPECT_EQ(contas(), (Lista{{QStringLiteral("2010001"), QStringLiteral("DEVOLUCOES")}}));
}

// FormKeyDown() answers with the move the window should make and remembers the key until
// FormKeyUp(). The currency list uses that memory to tell a choice made with Enter from one made
// otherwise.
TEST_F(PreparacaoFatura, KeysMoveThroughTheFormAndEscLeavesIt)
{
    using A = TPreparacaoFatura::TAcaoTecla;
    prepara();
    // Three focus situations: nothing special, a memo, and a selection list. The underscore keeps
    // the last name from hiding the fixture's database, banco.
    TPreparacaoFatura::TEstadoTeclado nada, memo, banco_;
    memo.MemoFocado = true;
    banco_.SelecaoFocada = true;
    // Key codes are the Windows ones: 13 is Enter, 38 is the up arrow, 27 is Esc.
    EXPECT_EQ(prep().FormKeyDown(13, nada), A::Proximo);
    EXPECT_EQ(motor->Preparacao().UltimaTecla(), 13);
    // With Enter still held, closing the currency list asks for no further step. Entering the
    // field asks for one only while the currency is blank.
    EXPECT_FALSE(prep().MostraMoedaCloseUp());
    EXPECT_TRUE(prep().MostraMoedaEnter());
    visao.textos[QStringLiteral("CodMoeda")] = QStringLiteral("01");
    EXPECT_FALSE(prep().MostraMoedaEnter());
    prep().FormKeyUp();
    EXPECT_FALSE(prep().MostraMoedaEnter());
    // Once the key is released, the same close of the list is taken as a choice and answers true.
    EXPECT_TRUE(prep().MostraMoedaCloseUp());
    // A focused memo keeps Enter for its own line breaks, and below a focused list keeps the up
    // arrow for moving through its rows.
    EXPECT_EQ(prep().FormKeyDown(13, memo), A::Nenhuma);
    EXPECT_EQ(prep().FormKeyDown(38, nada), A::Anterior);
    EXPECT_EQ(prep().FormKeyDown(38, banco_), A::Nenhuma);

    // While billing Esc does nothing and the key is forgotten.
    motor->Execucao().DefinirFaturando(true);
    EXPECT_EQ(prep().FormKeyDown(27, nada), A::Nenhuma);
    EXPECT_EQ(motor->Preparacao().UltimaTecla(), 0);
    EXPECT_EQ(visao.fechamentos, 0);
    motor->Execucao().DefinirFaturando(false);

    // Esc also respects the OK button: while it is disabled the window stays open, and the count
    // of closes remains 0.
    visao.Habilitar(QStringLiteral("btOk"), false);
    prep().FormKeyDown(27, nada);
    EXPECT_EQ(visao.fechamentos, 0);
    visao.Habilitar(QStringLiteral("btOk"), true);
    prep().FormKeyDown(27, nada);
    EXPECT_EQ(visao.fechamentos, 1);
    // The marker for a key being handled must be down again after the close, or later keys could
    // be taken as nested ones.
    EXPECT_FALSE(motor->Preparacao().TratandoTecla());
}

TEST_F(PreparacaoFatura, TheISSIsWithheldOnlyForAWithholdingBranchAndCustomerOnAnInvoice)
{
    // Firebird's UPDATE OR INSERT with MATCHING on the branch code works whether or not the branch
    // row already exists.
    banco.executar(
        QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, GERARETENCAOISS) VALUES ('01', 1) "
                       "MATCHING (CODEMPRESA)"));
    prepara();
    banco.executar(QStringLiteral("UPDATE FILIAIS SET GERARETENCAOISS = 1"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S'"));
    // 2% of the single item of 10,00 gives the 0.2 expected below.
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET ALIQISS = 2"));
    entrada.cliente->SetRetemiss(QStringLiteral("S"));
    prep().Create();
    EXPECT_DOUBLE_EQ(motor->Preparacao().FRetencaoISS(), 0.2);

    visao = VisaoFaturaFalsa();
    entrada.cliente->SetRetemiss(QStringLiteral("N"));
    criaMotor();
    // A rate planted before Create(): the check for 0 shows that the set-up clears an old rate as
    // well as the amount when the customer does not withhold.
    motor->Preparacao().DefinirAliquotaISSRetido(3);
    prep().Create();
    EXPECT_EQ(motor->Preparacao().FRetencaoISS(), 0);
    EXPECT_EQ(motor->Preparacao().FAliquotaISSRetido(), 0);
}

// PLimpaFormasPagamento() reaches beyond the payment form: the term kept in the entry form is
// cleared too, so no term is left without its payment forms.
TEST_F(PreparacaoFatura, ClearingThePaymentFormsClearsTheTermToo)
{
    prepara();
    prep().Create();
    entrada.campos.CodPrazo = QStringLiteral("030");
    motor->Financeiro().FFormaPagamento()->ValorDinheiro = 5;
    motor->Financeiro().PLimpaFormasPagamento();
    EXPECT_TRUE(entrada.campos.CodPrazo.isEmpty());
    EXPECT_EQ(motor->Financeiro().FFormaPagamento()->GetValorDinheiro(), 0);
}

TEST_F(PreparacaoFatura, TheConstructionTabAsksForArtOrCeiServicesOnly)
{
    banco.executar(
        QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, CADESPINSS_CEI) VALUES ('01', "
                       "'123456789012') MATCHING (CODEMPRESA)"));
    prepara();
    definirUsaNFSe(*motor, true);
    operacao().SetTpoperacao(QStringLiteral("1"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S'"));
    // The product's activity row and the service-list row below share city, activity and list
    // code; the SOLICITA_ART_CEI mark is found through that match.
    banco.executar(
        QStringLiteral("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODIGOATIVIDADE, CODMUNICIPIO, "
                       "CODIGOLISTASERVICO) VALUES ('000001', '0101', '3550308', '1.01')"));
    banco.executar(
        QStringLiteral("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO, "
                       "SOLICITA_ART_CEI) VALUES ('3550308', '0101', '1.01', 'N')"));
    // List code 1.01 is not a construction one and the mark is N, so neither reason for the tab
    // applies and the CEI number is not filled in.
    prep().R2ConstrucaoCivil();
    EXPECT_FALSE(visivel("ConstCivil"));
    EXPECT_TRUE(texto("edtMatriculaCei").isEmpty());

    // A construction item (list 7.xx) or one that asks for it.
    banco.executar(QStringLiteral("UPDATE LISTASERVICOSNFSE SET SOLICITA_ART_CEI = 'S'"));
    prep().R2ConstrucaoCivil();
    EXPECT_TRUE(visivel("ConstCivil"));
    // The number comes from the branch register and is copied only when the tab is shown.
    EXPECT_EQ(texto("edtMatriculaCei"), QStringLiteral("123456789012"));
}

TEST_F(PreparacaoFatura, AReversedInvoiceIsAlwaysIssuedAndExemptItemsOpenThePublicPurchase)
{
    prepara();
    // On its own this would clear and lock the mark, as the rule table shows. The reversal row for
    // this order takes precedence.
    operacao().SetImprimenf(QStringLiteral("N"));
    banco.executar(
        QStringLiteral("INSERT INTO PEDIDOESTORNO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '51', "
                       "'00000001')"));
    prep().R4EmitirNF();
    EXPECT_EQ(texto("CheckImprimir"), QStringLiteral("S"));
    EXPECT_FALSE(habilitado("CheckImprimir"));

    prep().PHabilitaDadosCompraPublica();
    EXPECT_FALSE(habilitado("edtNotaEmpenho"));
    // One item with an exemption reason is enough to open the public-purchase fields; without one
    // they were closed by the call above.
    entrada.venda->vItens->GetItem(0)->GetImpostos()->GetICMS()->SetMotivoDesoneracao(8);
    prep().PHabilitaDadosCompraPublica();
    EXPECT_TRUE(habilitado("edtNotaEmpenho"));
    EXPECT_TRUE(habilitado("lblNumeroContrato"));
}

TEST_F(PreparacaoFatura, TheActivationReadsTheExchangedGoodsAndThePreSaleCredits)
{
    prepara();
    // Both switches are needed: serial control for reading the exchanged goods, and the financial
    // discount for DescRec to be open at all.
    parametro(QStringLiteral("UPDATE PARAFAT SET CONTROLESERIE = 'S', DESCFINANCNF = 'S'"));
    banco.executar(
        QStringLiteral("INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, "
                       "NUMSERIE, VALORUSADO) VALUES ('01', '51', '00000001', '000001', '000009', 'S1', 150)"));
    prep().FormActivate();
    EXPECT_DOUBLE_EQ(motor->Preparacao().ValorPermuta(), 150);
    EXPECT_TRUE(habilitado("DescRec"));

    // An order imported from a pre-sale whose credits were used.
    entrada.pedidoC->SetTipopedidoimportado(QStringLiteral("55"));
    entrada.pedidoC->SetCodpedidoimportado(QStringLiteral("00000077"));
    // The credit belongs to document 00000070 but was settled by 00000077. The match goes through
    // the settling document, and it closes the discount on receivables.
    banco.executar(
        QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                       "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO) "
                       "VALUES ('01', '55', '00000070', '00000001', 'D', '55', '00000077', '2026-12-18', 20)"));
    prep().FormActivate();
    EXPECT_FALSE(habilitado("DescRec"));
}

// Create() builds the import or export data for the NF-e and writes the complement rows: one
// header per order and one row per item.
TEST_F(PreparacaoFatura, AnImportOrExportOrderLoadsItsComplementRows)
{
    prepara();
    operacao().SetTpoperacao(QStringLiteral("A"));
    entrada.tpOperacao = QStringLiteral("A");
    entrada.campos.CFOPCabec = QStringLiteral("3102");
    prep().Create();
    EXPECT_TRUE(habilitado("btOk"));
    EXPECT_TRUE(habilitado("btItensImportacao"));
    const auto& di = entrada.venda->GetInfoImportacaoNFE();
    EXPECT_EQ(di->CodExportador, QStringLiteral("00000001"));
    EXPECT_EQ(di->QuantidadeProdutos(), static_cast<int>(entrada.pedidoI.size()));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDOCCOMPL")).toInt(), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDOICOMPL")).toInt(),
              static_cast<int>(entrada.pedidoI.size()));

    // Emptied so that the count after the export set-up shows rows written by that run and not the
    // ones left by the import.
    banco.executar(QStringLiteral("DELETE FROM PEDIDOCCOMPL"));
    banco.executar(QStringLiteral("DELETE FROM PEDIDOICOMPL"));
    entrada.campos.CFOPCabec = QStringLiteral("7102");
    entrada.tpOperacao = QStringLiteral("2");
    banco.executar(QStringLiteral("UPDATE CDOPERC SET OPERACAOEXPORTACAO = '2'"));
    // Takes the import data off the sale, which outlives the engine, so the export starts without
    // it.
    entrada.venda->SetInfoImportacaoNFE(nullptr);
    criaMotor();
    prep().Create();
    const auto& exportacao = entrada.venda->GetInfoExportacaoNFE();
    EXPECT_EQ(exportacao->CodPedido, QStringLiteral("00000001"));
    EXPECT_EQ(exportacao->Count(), static_cast<int>(entrada.pedidoI.size()));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDOCCOMPL")).toInt(), 1);
}

TEST_F(PreparacaoFatura, EachShowClearsTheSkipPrintingFlagAndHidesTheCashBookOnKWH)
{
    prepara();
    // Stands for a flag left over from an earlier issue; a window shown again must start without
    // it.
    motor->Execucao().DefinirSemImpressao(true);
    prep().FormShow();
    EXPECT_FALSE(motor->Execucao().SemImpressao());
    EXPECT_TRUE(visivel("GerarLivroCaixa"));
    ValoresLogin().CodigoSistema = QStringLiteral("KWH");
    // Same engine and same view as the first show, so the system code alone hides the cash-book
    // controls.
    prep().FormShow();
    for (const char* c : {"GerarLivroCaixa", "LbContaCxa", "ContaCxa", "MostraContaCxa"})
        EXPECT_FALSE(visivel(c)) << c;
}


// --- "Emitir NF": invoice or order ---------------------------------------------

class EmitirNotaOuPedido : public PreparacaoFatura {
protected:
    // The order written once, then the form set up afresh on it.
    void abre(const QString& Parafat, const QString& Letra = QStringLiteral("2"))
    {
        // The caller's text is added to the end of the SET list, so it must be one or more
        // assignments without a leading comma. NF and PD become the prefixes of the document code.
        parametro(QStringLiteral("UPDATE PARAFAT SET TIPODOCTONF = 'NF', TIPODOCTOPED = 'PD', ") + Parafat);
        if (!escrito_) {
            pedido();
            escrito_ = true;
        }
        // The old engine goes before its view is wiped, so nothing it does while being destroyed
        // can mark the fresh view.
        motor.reset();
        visao = VisaoFaturaFalsa();
        visao.indices[QStringLiteral("TipoFrete")] = 0;
        visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
        // Restored on each opening, since a test may have changed the operation after an earlier
        // one.
        operacao().SetImprimenf(QStringLiteral("S"));
        entrada.tpOperacao = Letra;
        criaMotor();
        prep().Create();
        // Messages from Create() are dropped, so a test sees only those caused by its click.
        dialogos.limpar();
    }
    bool escrito_ = false;
    void clica(bool Marcado)
    {
        // The view gets the new mark before the handler runs, as with a real check box, so
        // CheckImprimirClick() reads the state after the click.
        visao.textos[QStringLiteral("CheckImprimir")] = Marcado ? QStringLiteral("S") : QStringLiteral("N");
        prep().CheckImprimirClick();
    }
};

// The receivables' document code follows the switch: the next trade-bill
// number or the invoice number for an invoice, the order number for an
// order, whose invoice number is cleared.
TEST_F(EmitirNotaOuPedido, TheDocumentCodeFollowsTheSwitch)
{
    // Numbering by trade bill takes the last number plus one, padded to eight digits: 41 gives
    // NF/00000042.
    abre(QStringLiteral("TIPONUMREC = 'D', NUMERDP = 41"));
    clica(true);
    EXPECT_EQ(texto("CodDocto"), QStringLiteral("NF/00000042"));

    // Numbering by invoice uses the number as it stands in the form, without padding: NF/1234.
    abre(QStringLiteral("TIPONUMREC = 'N', NUMERDP = 41"));
    visao.textos[QStringLiteral("NumNotaFiscal")] = QStringLiteral("1234");
    clica(true);
    EXPECT_EQ(texto("CodDocto"), QStringLiteral("NF/1234"));
    EXPECT_TRUE(habilitado("BtAltCliente"));
    EXPECT_FALSE(habilitado("NoCopias"));

    // The order number is padded where the invoice number was not: 567 becomes PD/00000567.
    visao.textos[QStringLiteral("NumOrdem")] = QStringLiteral("567");
    clica(false);
    EXPECT_EQ(texto("CodDocto"), QStringLiteral("PD/00000567"));
    EXPECT_TRUE(texto("NumNotaFiscal").isEmpty());
    EXPECT_FALSE(habilitado("NumNotaFiscal"));
    EXPECT_FALSE(habilitado("rgTipoNota"));
    EXPECT_FALSE(habilitado("BtAltCliente"));
    EXPECT_EQ(texto("CheckImprimir"), QStringLiteral("N"));
}

// A complement is always an invoice: unchecking puts the mark back and
// switches to the invoice again.
TEST_F(EmitirNotaOuPedido, AComplementCannotBecomeAnOrder)
{
    // Letter C makes it a complement. The last bill number 7 leads to 00000008 once the handler
    // has switched back to the invoice.
    abre(QStringLiteral("TIPONUMREC = 'D', NUMERDP = 7"), QStringLiteral("C"));
    visao.textos[QStringLiteral("NumOrdem")] = QStringLiteral("567");
    clica(false);
    EXPECT_EQ(texto("CheckImprimir"), QStringLiteral("S"));
    EXPECT_EQ(texto("CodDocto"), QStringLiteral("NF/00000008"));
}

// With payment forms already spread over the retentions, unchecking asks;
// No keeps the box checked and the payment forms as they were, Yes clears
// them.
TEST_F(EmitirNotaOuPedido, RefusingTheRetentionQuestionKeepsTheInvoice)
{
    abre(QStringLiteral("TIPONUMREC = 'D', NUMERDP = 1"));
    // The loop below uses the payment form directly, so the test stops here if Create() did not
    // make one.
    ASSERT_TRUE(motor->Financeiro().FFormaPagamento());
    // The goods' typed-in retentions stay the total withheld.
    auto retencoes = std::make_shared<TRetencoesimpostosprodutos>();
    retencoes->SetVlrIrrf(10);
    // No comes first because it must leave everything in place; Yes then clears. All inputs are
    // written again on each pass, so neither answer depends on the other.
    for (bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        // Given back on each pass, because turning the document into an order may release it from
        // the sale.
        entrada.venda->RetencoesImpostosProdutos = retencoes;
        motor->Financeiro().FFormaPagamento()->ValorDinheiro = 50;
        entrada.campos.CodPrazo.clear();
        // The displayed total agrees with the 50 in cash, so the handler finds payment forms
        // already filled in.
        visao.textos[QStringLiteral("TotalFormasPagamento")] = QStringLiteral("50,00");
        dialogos.limpar();
        // The answer is queued before the click, as the question is asked inside the handler.
        dialogos.responder(sim);
        clica(false);
        ASSERT_FALSE(dialogos.textos().isEmpty());
        EXPECT_TRUE(dialogos.textos().first().contains(QStringLiteral("Deseja continuar?")));
        EXPECT_EQ(texto("CheckImprimir"), sim ? QStringLiteral("N") : QStringLiteral("S"));
        EXPECT_EQ(motor->Financeiro().FFormaPagamento()->GetValorDinheiro(), sim ? 0 : 50);
    }
}

// The copies of an order: a layout row "Numero de Copias" of size 0 lets
// the clerk type them, of size 3 fixes them at 3; without the row, 1.
TEST_F(EmitirNotaOuPedido, TheCopiesOfAnOrderComeFromItsLayout)
{
    struct Caso {
        const char* tamanho;  // nullptr: no row
        const char* copias;
        bool livre;
    };
    for (const Caso& c : {Caso{"0", "0", true}, Caso{"3", "3", false}, Caso{nullptr, "1", false}}) {
        SCOPED_TRACE(c.tamanho ? c.tamanho : "none");
        // Leaves at most the row of the current case; the null case relies on the table being
        // empty.
        banco.executar(QStringLiteral("DELETE FROM TABULAPD"));
        if (c.tamanho)
            banco.executar(QStringLiteral("INSERT INTO TABULAPD (POSICAO, NOME, TAMANHO, FIXO) VALUES "
                                          "(1, 'Numero de Copias', %1, 'S')")
                               .arg(QLatin1String(c.tamanho)));
        // Reopened for each layout, so the number of copies left in the view by the previous case
        // is gone.
        abre(QStringLiteral("TIPONUMREC = 'D'"));
        clica(false);
        EXPECT_EQ(texto("NoCopias"), QLatin1String(c.copias));
        EXPECT_EQ(habilitado("NoCopias"), c.livre);
    }
}

// An operation that does not print the invoice is warned of once the box
// is checked, and the entry form keeps the mark.
TEST_F(EmitirNotaOuPedido, AnOperationThatDoesNotPrintIsWarnedOf)
{
    abre(QStringLiteral("TIPONUMREC = 'D'"));
    // Changed after abre(), which sets S. The form is therefore set up as printing, and only the
    // click meets the N.
    operacao().SetImprimenf(QStringLiteral("N"));
    clica(true);
    // All messages are searched, because the click may show others before this one.
    bool avisou = false;
    for (const QString& t : dialogos.textos())
        avisou = avisou || t.startsWith(QStringLiteral("A configuração para impressão de nota fiscal possui o padrão "
                                                       "de \"NÃO\" imprimir na finalização do pedido."));
    EXPECT_TRUE(avisou);
    // The entry form is told that the warning was given, so the mark outlives this window.
    EXPECT_TRUE(entrada.avisoImpressao);
}

// The ST typed on a return: a negative value is refused and cleared; a
// complement passes quietly; anything else shows the legal notice.
TEST_F(PreparacaoFatura, TheTypedStOfAReturnIsCheckedAndExplained)
{
    prepara();
    prep().Create();
    // Create() closes this box for a sale, as the R12 cases show, so it is opened by hand to stand
    // for a field the clerk can type in.
    visao.Habilitar(QStringLiteral("IcmsSubsTrib"), true);
    struct Caso {
        const char* letra;
        const char* valor;
        const char* mensagem;  // start of the one message, nullptr for none
    };
    const Caso casos[] = {
        {"3", "-1,00", "O campo ICMS substituição tributária não pode ser menor que zero."},
        {"C", "5,00", nullptr},
        {"3", "5,00", "A legislação obriga ao contribuinte para as notas de devolução"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.letra);
        entrada.tpOperacao = QString::fromLatin1(c.letra);
        visao.textos[QStringLiteral("IcmsSubsTrib")] = QString::fromLatin1(c.valor);
        dialogos.limpar();
        // The exit check belongs to the checks object, not to the set-up one; it reads the letter
        // and the typed value when called, so one engine serves all the rows.
        motor->Checagens().IcmsSubsTribExit();
        if (!c.mensagem) {
            EXPECT_TRUE(dialogos.textos().isEmpty());
            continue;
        }
        ASSERT_FALSE(dialogos.textos().isEmpty());
        EXPECT_TRUE(dialogos.textos().first().startsWith(QString::fromUtf8(c.mensagem)))
            << dialogos.textos().first().toStdString();
    }
    // The notice only informs: the accepted value of the last row is still in the field.
    EXPECT_EQ(texto("IcmsSubsTrib"), QStringLiteral("5,00"));
}

}  // namespace

}  // namespace teste_invoicing_issuing_setup_preparacao_fatura_test
