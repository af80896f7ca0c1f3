/*
 * Tests the special documents around ICMS ST and ICMS credits: the apuração, the restitution, the
 * OP crediting and the credit note. The operation loaded into the engine decides which document is
 * being typed; its dialog hands values to the engine's return object, and saving the header writes
 * them to their own tables. Some tests empty the engine's copy and read it back, or make the
 * database fail, to show that header and detail belong together. The dialogs are replaced by a
 * fake that answers as set, while the saving runs against the test database.
 */
#include "invoicing/entryform/specialdocs/documentos_icms_st_dig_em_nf.h"

#include "core/db/sql_query.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_fixture.h"
#include "invoicing/entryform/specialdocs/credito_icms_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/selecao_origem_dig_em_nf.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms.h"
#include "model/impostos/ressarcimento/nfsaidcapuracaoicmsst.h"
#include "model/impostos/ressarcimento/restituicaoicmsstdev.h"
#include "model/impostos/ressarcimento/restituicaoicmsstentdev.h"
#include "invoicing/entryform/commands/exclusao_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_specialdocs_documentos_icms_st_test {

using ::testing::Contains;

namespace {

// True when at least one text contains the fragment. Used where other messages may come along and
// the exact list is not what matters.
bool algumContem(const QStringList& Textos, const QString& Trecho)
{
    return std::any_of(Textos.begin(), Textos.end(), [&](const QString& t) { return t.contains(Trecho); });
}

// The dialogs of the three documents: each records how it was opened and
// answers as the test set it.
class DialogosIcmsStFalsos : public IDialogosDigEmNf {
public:
    // Apuração: the kind shown; Ok hands back a new record of these values.
    QStringList Tipos;
    // Shared by the three dialogs below: false plays the user cancelling whichever one opens.
    bool Ok = true;
    // The values handed back by the apuração dialog; a test sets them before the call that opens
    // it.
    double IcmsSt = 0, Fem = 0;
    // Notes the kind before looking at Ok, so a cancelled dialog is counted too. On cancel
    // Apuracao is left as it was, and a null pointer stays null.
    void InformaValoresApuracaoICMSST(const QString& Tipo, std::unique_ptr<TNfsaidcapuracaoicmsst>& Apuracao) override
    {
        Tipos << Tipo;
        if (!Ok)
            return;
        auto nova = std::make_unique<TNfsaidcapuracaoicmsst>();
        nova->SetDt_emissao(QDateTime(QDate(2026, 11, 1), QTime(0, 0)));
        nova->SetValoricmsst(IcmsSt);
        nova->SetValorfem(Fem);
        nova->SetCodempresa(QStringLiteral("01"));
        // Ownership passes to the caller, and a record it held before is destroyed.
        Apuracao = std::move(nova);
    }

    // Restitution: one return note with one entry note, for the client.
    int Restituicoes = 0;
    // On cancel none of the three output parameters is touched. Otherwise they are filled
    // together: the notes, the client 00000009 and the value 42.5.
    bool SelecionaNotasRestituicaoST(std::shared_ptr<TColRestituicaoicmsstdev>& Notas, QString& CodCliente,
                                     double& Valor) override
    {
        ++Restituicoes;
        if (!Ok)
            return false;
        auto notas = std::make_shared<TColRestituicaoicmsstdev>();
        auto nota = std::make_unique<TRestituicaoicmsstdev>();
        nota->SetNumnfdevolucao(QStringLiteral("00000321"));
        nota->SetSerienfdevolucao(QStringLiteral("1"));
        auto entrada = std::make_unique<TRestituicaoicmsstentdev>();
        entrada->SetCodempresa(QStringLiteral("01"));
        entrada->SetNumnfentrada(QStringLiteral("00009876"));
        entrada->SetCodfornecnfentrada(QStringLiteral("000055"));
        // The entry note goes into its return note before that note is moved into the collection;
        // after each move the local pointer is empty and must not be used.
        nota->GetEntradas()->Add(std::move(entrada));
        notas->Add(std::move(nota));
        Notas = notas;
        CodCliente = QStringLiteral("00000009");
        Valor = 42.5;
        return true;
    }

    // OP crediting: the date typed inside a month.
    int Creditamentos = 0;
    // Hands back 17 May 2026 on purpose: a day inside the month lets the test see the date being
    // brought to the first.
    bool InformaCreditamentoIcmsOp(QDateTime& Periodo, double& Total) override
    {
        ++Creditamentos;
        if (!Ok)
            return false;
        Periodo = QDateTime(QDate(2026, 5, 17), QTime(0, 0));
        Total = 80;
        return true;
    }
};

// Branch 01 in Minas Gerais with its own client 00000009 (the branch's CNPJ)
// and the operations of the three documents.
class DocumentosIcmsSt : public GravacaoCabecalhoTeste {
protected:
    // The base prepares the database and engine; the changes here come after it, as they update
    // rows it created.
    void SetUp() override
    {
        GravacaoCabecalhoTeste::SetUp();
        banco.executar("UPDATE FILIAIS SET ESTADO = 'MG'");
        banco.executar("UPDATE CLIENTE SET ESTADO = 'MG', ESTADOENT = 'MG'");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, ESTADO, ESTADOENT, TIPOCLIENTE, "
                       "PESSOA_FJ, CGCCPF, INSCEST) VALUES ('00000009', 'A PROPRIA LOJA', 'S', 'N', 'MG', 'MG', '1', "
                       "'J', '11.222.333/0001-81', '')");
        // The last three numbers tell the documents apart. Values 2, 1 and 3 in the first give
        // apurações of different kinds, 7 and 8 in the second give the restitution and the OP
        // crediting, and 1 in the third gives the ICMS credit note.
        for (const char* valores :
             {"'081', 'COMPLEMENTO ST', 'C', '5949', 2, 0, 0", "'082', 'RESSARCIMENTO ST', 'D', '5949', 1, 0, 0",
              "'083', 'OUTRA APURACAO', 'C', '5949', 3, 0, 0", "'084', 'RESTITUICAO ST', 'C', '5949', 0, 7, 0",
              "'085', 'CREDITAMENTO OP', 'A', '1949', 0, 8, 0", "'086', 'CREDITO ICMS', '2', '5949', 0, 0, 1"})
            banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, NFAPURACAOICMSST, "
                                          "NFAJUSTEICMSST, NOTACREDITOICMS, NOP2, ATIVO, ICMS, GERALIVROS) VALUES "
                                          "(%1, '', 'S', 'S', '1')")
                               .arg(QLatin1String(valores)));
        // Keeps the state held by the engine in step with the rows just changed to MG.
        motor->GravacaoCab().DefinirUFEmpresa(QStringLiteral("MG"));
        // The registry holds the address of a fixture member, so TearDown has to withdraw it
        // before the fixture goes away.
        Registro<IDialogosDigEmNf>::registrar(&falsos);
    }
    void TearDown() override
    {
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        GravacaoCabecalhoTeste::TearDown();
    }
    // Loads the operation from the table and sets the header's current type along with it, so the
    // two agree. The result is used without a check: the code must be one of those inserted in
    // SetUp.
    void operacao(const char* Codigo)
    {
        motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QLatin1String(Codigo));
        motor->Cabecalho().DefinirTpOperacaoAtual(motor->CdOperc()->GetTpoperacao());
    }
    // Types a complete header first and then replaces its operation and client. The operation is
    // also loaded into the engine, since setting the text alone runs no lookup.
    void cabecalhoNovo(const char* Operacao, const char* Cliente = "00000009")
    {
        digitarCabecalhoNovo();
        visao.textos[QStringLiteral("CodOper")] = QLatin1String(Operacao);
        visao.textos[QStringLiteral("CodCliente")] = QLatin1String(Cliente);
        operacao(Operacao);
    }
    // Finds the order a test has just created by leaving out 00000150, the one the scenario
    // already has. When nothing was saved, MAX gives null and the result is an empty string, which
    // the tests take as a failed save.
    QString novoPedido() const
    {
        return banco.valor("SELECT MAX(CODPEDIDO) FROM PEDIDOC WHERE CODPEDIDO <> '00000150'").toString();
    }
    // A new object at each call; the values typed in a dialog last between calls because they are
    // kept in motor->Devolucao().
    TDocumentosIcmsStDigEmNf icmsSt() { return TDocumentosIcmsStDigEmNf(*motor); }
    DialogosIcmsStFalsos falsos;
};

// The dialog names the kind of the apuração; cancelling it while the
// document holds no value warns and gives up.
TEST_F(DocumentosIcmsSt, ApuracaoPedeOValorPeloTipo)
{
    // The third operation has a kind without a name of its own, so the dialog receives an empty
    // text and still works.
    struct Caso {
        const char* operacao;
        const char* tipo;
    } casos[] = {{"081", "Complemento"}, {"082", "Ressarcimento"}, {"083", ""}};
    for (const Caso& c : casos) {
        operacao(c.operacao);
        // Emptied for each case, so the record checked below can only be the one this case's
        // dialog returned.
        motor->Devolucao().DefinirApuracaoST(nullptr);
        falsos.Tipos.clear();
        falsos.IcmsSt = 10;
        EXPECT_TRUE(icmsSt().FInformaValorApuracaoST()) << c.operacao;
        EXPECT_EQ(falsos.Tipos, QStringList{QLatin1String(c.tipo)});
        ASSERT_TRUE(motor->Devolucao().ApuracaoST());
        EXPECT_EQ(motor->Devolucao().ApuracaoST()->GetValoricmsst(), 10);
    }

    motor->Devolucao().DefinirApuracaoST(nullptr);
    // No record is held and the dialog is cancelled, so there is no value to go on with: the call
    // refuses, warns and sends the user back to the operation.
    falsos.Ok = false;
    dialogos.limpar();
    EXPECT_FALSE(icmsSt().FInformaValorApuracaoST());
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Atenção. É necessário que seja informado o valor")));
    EXPECT_EQ(visao.foco, QStringLiteral("CodOper"));
}

// The apuração goes with the header; a record with both values 0 is not
// written, and a changed value rewrites the row.
TEST_F(DocumentosIcmsSt, ApuracaoGravadaComOCabecalho)
{
    cabecalhoNovo("081");
    // Without values the header is refused and the values are asked for.
    falsos.IcmsSt = 0;
    // The dialog does answer here, but with both values at 0, which is not enough to save the
    // header.
    gravacao().BtOkCabClick();
    EXPECT_EQ(falsos.Tipos.size(), 1);
    // The one order counted is the scenario's own, so no new header was written.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC"), 1);

    falsos.IcmsSt = 12.5;
    falsos.Fem = 1.5;
    // Now the engine holds 12.5 and 1.5 before the save, and the header goes through.
    ASSERT_TRUE(icmsSt().FInformaValorApuracaoST());
    gravacao().BtOkCabClick();
    const QString pedido = novoPedido();
    ASSERT_FALSE(pedido.isEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    // The record is found under the number the order received on saving, which did not exist when
    // the values were typed.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT VALORICMSST FROM NFSAIDCAPURACAOICMSST WHERE CODEMPRESA = '01' AND "
                                         "TIPOPEDIDO = '51' AND CODPEDIDO = '%1'")
                              .arg(pedido))
                  .toDouble(),
              12.5);

    // The saved order becomes the one shown before its record is written again directly.
    visao.textos[QStringLiteral("CodPedido")] = pedido;
    motor->Devolucao().ApuracaoST()->SetValoricmsst(20);
    cn->ExecutarEmTransacao([&] { icmsSt().PGravaApuracaoST(); });
    // Still one row: the second write changed the existing record from 12.5 to 20 and did not add
    // another.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM NFSAIDCAPURACAOICMSST"), 1);
    EXPECT_EQ(banco.valor("SELECT VALORICMSST FROM NFSAIDCAPURACAOICMSST").toDouble(), 20);

    motor->Devolucao().ApuracaoST()->SetValoricmsst(0);
    motor->Devolucao().ApuracaoST()->SetValorfem(0);
    cn->ExecutarEmTransacao([&] { icmsSt().PGravaApuracaoST(); });
    // With both values at 0 the write is skipped, so the row keeps its 20; it is neither zeroed
    // nor deleted.
    EXPECT_EQ(banco.valor("SELECT VALORICMSST FROM NFSAIDCAPURACAOICMSST").toDouble(), 20);
}

// The notes chosen set their client into the header and lock it; the
// header keeps them with their entry notes and the value, and a new
// display reads them back.
TEST_F(DocumentosIcmsSt, RestituicaoComNotasEscolhidas)
{
    // Starts with client 00000001, so that the change to 00000009 made by the chosen notes can be
    // seen.
    cabecalhoNovo("084", "00000001");
    falsos.Ok = false;
    EXPECT_FALSE(icmsSt().FSelecionaNotasRestituicaoST());
    EXPECT_TRUE(algumContem(dialogos.textos(), QStringLiteral("nota fiscal de devolução e entrada"))) << dialogos.textos().join(QLatin1Char('|')).toStdString();

    falsos.Ok = true;
    // Enabled beforehand; otherwise a field that was already locked would pass the check below.
    visao.Habilitar(QStringLiteral("CodCliente"), true);
    ASSERT_TRUE(icmsSt().FSelecionaNotasRestituicaoST());
    EXPECT_EQ(visao.Texto(QStringLiteral("CodCliente")), QStringLiteral("00000009"));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("CodCliente")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("MostraCliente")));

    visao.Habilitar(QStringLiteral("CodCliente"), true);
    dialogos.limpar();
    gravacao().BtOkCabClick();
    const QString pedido = novoPedido();
    ASSERT_FALSE(pedido.isEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT VALORRESTITUICAOICMSST FROM PEDIDOC WHERE CODPEDIDO = '%1'").arg(pedido))
                  .toDouble(),
              42.5);
    // The join shows that the entry note hangs on the return note through its generated id, and
    // that the return note carries the new order's number.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM RESTITUICAOICMSSTDEV D JOIN RESTITUICAOICMSSTENTDEV E "
                                         "ON E.IDRESTITUICAOICMSSTDEV = D.ID WHERE D.CODPEDIDO = '%1' AND "
                                         "D.TIPOPEDIDO = '51' AND E.NUMNFENTRADA = '00009876'")
                              .arg(pedido))
                  .toInt(),
              1);

    // Read again for the document shown.
    motor->Devolucao().DefinirRestituicoesST(nullptr);
    // Notes and value are emptied in the engine, so what is checked below can only have been read
    // back from the tables.
    motor->Devolucao().DefinirValorRestituicaoST(0);
    ASSERT_TRUE(motor->VendaNF().VendaAtual());
    icmsSt().PCarregaRestituicaoST();
    ASSERT_TRUE(motor->Devolucao().RestituicoesST());
    // The counts and pointers are asserted before first() is used, as it must not be called on an
    // empty list.
    ASSERT_EQ(motor->Devolucao().RestituicoesST()->Count(), 1);
    const TRestituicaoicmsstdev* lida = motor->Devolucao().RestituicoesST()->Itens().first();
    ASSERT_TRUE(lida->GetEntradas());
    EXPECT_EQ(lida->GetEntradas()->Itens().first()->GetNumnfentrada(), QStringLiteral("00009876"));
    EXPECT_EQ(motor->Devolucao().ValorRestituicaoST(), 42.5);
}

// A crediting header without month and total is refused and the dialog
// opens; the month typed is kept as its first day.
TEST_F(DocumentosIcmsSt, CreditamentoIcmsOpPedeMesETotal)
{
    cabecalhoNovo("085");
    falsos.Ok = false;
    // With the dialog cancelled, the save shows the message, opens the dialog once and leaves the
    // scenario's order as the sole one.
    gravacao().BtOkCabClick();
    EXPECT_THAT(dialogos.textos(), Contains(QStringLiteral("O Campo \"Período Referência\" e o campo \"Total ICMS OP\"\r "
                                                           "devem estar preenchidos.")));
    EXPECT_EQ(falsos.Creditamentos, 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC"), 1);

    falsos.Ok = true;
    // Reaches the same dialog by the general command for choosing an origin document, which
    // follows the current operation.
    TSelecaoOrigemDigEmNf(*motor).PSelecionaDocumentoOrigem();
    // 17 May as typed is kept as 1 May; the total of 80 is kept unchanged.
    EXPECT_EQ(motor->Devolucao().DataCreditamentoIcmsOp().date(), QDate(2026, 5, 1));
    EXPECT_EQ(motor->Devolucao().ValorCreditoIcmsOp(), 80);
    EXPECT_EQ(visao.foco, QStringLiteral("PedidoCliente"));

    // Another client than the branch's is refused at the client check.
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    // Client 00000001 is not the branch's own, so the check refuses it and empties the field;
    // 00000009, which has the branch's CNPJ, passes.
    EXPECT_FALSE(icmsSt().FValidaCNPJCreditamentoIcmsOp());
    EXPECT_EQ(visao.Texto(QStringLiteral("CodCliente")), QString());
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000009");
    EXPECT_TRUE(icmsSt().FValidaCNPJCreditamentoIcmsOp());
}

// The credit row of a new credit note is created with its header, in its
// run: when the row cannot be written, neither is the header.
TEST_F(DocumentosIcmsSt, CreditoDeIcmsNasceComOCabecalho)
{
    // The trigger raises its exception only while the session variable FALHA is "S", so one test
    // can run the same save first failing and then working without changing the table again.
    banco.executar("CREATE EXCEPTION E_FALHA_CREDITO 'falha no credito'");
    banco.executar("CREATE TRIGGER FALHA_CREDITO FOR NFSAIDC_CREDITO_ICMS BEFORE INSERT AS BEGIN "
                   "IF (RDB$GET_CONTEXT('USER_SESSION', 'FALHA') = 'S') THEN EXCEPTION E_FALHA_CREDITO; END");
    cabecalhoNovo("086");
    {
        // The variable belongs to the database session, so it has to be set on cn, the connection
        // this test shares with the fixture. The block ends the query before the save begins.
        TSQLQuery falha(cn.get());
        falha.SQL() << QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FALHA', 'S') FROM RDB$DATABASE");
        falha.Open();
    }
    gravacao().BtOkCabClick();
    EXPECT_TRUE(algumContem(dialogos.textos(), QStringLiteral("Falha ao salvar dados da nota."))) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    // Nothing is left behind by the failed run: the scenario's order is still the only one and the
    // credit table is empty.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM NFSAIDC_CREDITO_ICMS"), 0);

    {
        TSQLQuery falha(cn.get());
        // Setting the variable to NULL removes it. The trigger's comparison is then not true, and
        // the insert goes through.
        falha.SQL() << QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FALHA', NULL) FROM RDB$DATABASE");
        falha.Open();
    }
    dialogos.limpar();
    // The header is typed from the start again, so the second save does not lean on what the
    // failed one left in the view.
    cabecalhoNovo("086");
    gravacao().BtOkCabClick();
    const QString pedido = novoPedido();
    ASSERT_FALSE(pedido.isEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    // The credit row already exists after the header is saved, before any credit value has been
    // typed.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM NFSAIDC_CREDITO_ICMS WHERE CODEMPRESA = '01' AND TIPOPEDIDO = '51' AND "
                     "DATA_EMISSAO = '2026-12-19'"),
              1);
}

// Deleting the credit note's header takes its credit row with it.
TEST_F(DocumentosIcmsSt, ExclusaoDoCabecalhoLevaOCredito)
{
    cabecalhoNovo("086");
    gravacao().BtOkCabClick();
    const QString pedido = novoPedido();
    ASSERT_FALSE(pedido.isEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    // Checked before the deletion, so that the zero at the end means a row was removed and not
    // that none ever existed.
    ASSERT_EQ(contar("SELECT COUNT(*) FROM NFSAIDC_CREDITO_ICMS"), 1);
    // Names the saved order as the one shown, which is the header to be deleted.
    visao.textos[QStringLiteral("CodPedido")] = pedido;
    motor->Exclusao().PExcluiCab(true);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM NFSAIDC_CREDITO_ICMS"), 0);
}

// The group's commands: 0,00 cannot be confirmed, 0,01 can and updates the
// row; cancelling shows the stored values again; a billed order refuses.
TEST_F(DocumentosIcmsSt, ComandosDoItemCredito)
{
    cabecalhoNovo("086");
    gravacao().BtOkCabClick();
    const QString pedido = novoPedido();
    ASSERT_FALSE(pedido.isEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(motor->VendaNF().VendaAtual());
    visao.textos[QStringLiteral("CodPedido")] = pedido;
    // One object serves the whole sequence, so anything it keeps between including, confirming,
    // changing and cancelling is carried along as in a real session.
    TCreditoIcmsDigEmNf credito(*motor);
    credito.PMostraItemCredito();
    // The row created with the header has no value yet, so it counts as not included: including is
    // offered and changing is not.
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnIncluir")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("btnAlterar")));

    // The operation shows the credit group in place of the items.
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("A"));
    // Leaving the operation field in mode "A" is what swaps the groups; the mode is set to "C"
    // again afterwards for the commands below.
    motor->Cabecalho().CodOperExit();
    EXPECT_FALSE(visao.Visivel(QStringLiteral("GBItems")));
    EXPECT_TRUE(visao.Visivel(QStringLiteral("grpItemCreditoICMS")));
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("C"));

    dialogos.limpar();
    // Changing is refused as if there were no item, although the header's empty credit row is in
    // the table.
    credito.btnAlterarClick();
    EXPECT_THAT(dialogos.textos(), Contains(QStringLiteral("Não existe item cadastrado para este pedido.")));

    credito.btnIncluirClick();
    EXPECT_EQ(visao.Texto(QStringLiteral("edtDescricao")), QStringLiteral("Creditamento de ICMS"));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("edtVlrCreditoICMS")));
    visao.textos[QStringLiteral("edtObsFiscal")] = QStringLiteral("ART. 1");
    visao.textos[QStringLiteral("edtCodAjusteSPED")] = QStringLiteral("MG10000001");
    // Including is clicked once for both values. The refusal of 0,00 must leave the edit open, or
    // the OK that follows with 0,01 would have nothing to store.
    for (const char* valor : {"0,00", "0,01"}) {
        visao.textos[QStringLiteral("edtVlrCreditoICMS")] = QLatin1String(valor);
        credito.btnOKClick();
    }
    EXPECT_EQ(banco.valor("SELECT VALOR_CREDITO_ICMS FROM NFSAIDC_CREDITO_ICMS").toDouble(), 0.01);
    EXPECT_EQ(banco.valor("SELECT COD_AJUSTE_REG_C197 FROM NFSAIDC_CREDITO_ICMS").toString(),
              QStringLiteral("MG10000001"));
    // Once a value is stored, including is no longer offered: the order has one credit item, and
    // from here on it is changed.
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("btnIncluir")));

    credito.btnAlterarClick();
    visao.textos[QStringLiteral("edtVlrCreditoICMS")] = QStringLiteral("99,00");
    credito.btnCancelarClick();
    // The typed 99,00 is dropped, and the field shows the stored 0,01 again.
    EXPECT_EQ(visao.Texto(QStringLiteral("edtVlrCreditoICMS")), QStringLiteral("0,01"));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnAlterar")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("btnIncluir")));

    // Marks just the order held by the engine as billed; the row in the database is not updated.
    motor->PedidoC()->SetFaturado(QStringLiteral("S"));
    dialogos.limpar();
    credito.btnIncluirClick();
    credito.btnAlterarClick();
    // Both commands refuse with the same text, hence the list of two equal entries.
    EXPECT_EQ(dialogos.textos(),
              QStringList(2, QStringLiteral("Não é permitida a alteração dos itens de um pedido faturado.")));
}

}  // namespace

}  // namespace teste_invoicing_entryform_specialdocs_documentos_icms_st_test
