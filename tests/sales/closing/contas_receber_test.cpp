/*
 * Drives the receivables page of the sale's closing against a fake frame, scripted dialogs and a
 * test database. The fixture's abre() builds the engine and fills the frame's boxes; a test then
 * types into visaoEnc.textos, calls the page's handlers through rec(), and reads back the boxes,
 * focus, current page, dialog texts and Estado(). Accepting a value moves it into both ValorPago
 * and Estado(), so several tests follow that pair through OK, a second OK and cancel. The last
 * tests go past the screen to the journal, receivable and cash rows in the database. Parameters
 * and table rows are plain test data, set up by each test on top of what SetUp inserts.
 */
#include "fechamento_teste.h"

#include "core/funcoes/excecao.h"
#include "sales/closing/contas_receber_pdv_enc.h"
#include "sales/closing/dialogo_par_lanc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace contasReceberFechamento {

// Stands in for the installments dialog: it opens nothing, counts how often it was asked for and
// reports success, so a test can tell a refused click (count 0) from an accepted one (count 1).
class ParcelasFalsas : public IDialogoParLanc {
public:
    // The comma operator counts first and then yields true, whatever the count is.
    bool Executar(TMotorPDVEnc&) override { return ++aberturas, true; }
    int aberturas = 0;
};

// The closing made over a counter order of customer 00000001, its totals
// typed in the frame's boxes as the hand-over leaves them.
class ContasReceber : public FechamentoTeste {
protected:
    ParcelasFalsas parcelas;
    // Optional so that the substitution starts after the base SetUp and ends at a chosen moment in
    // TearDown, instead of living as long as the fixture object.
    std::optional<Registro<IDialogoParLanc>::Substituicao> regParcelas;

    void SetUp() override
    {
        FechamentoTeste::SetUp();
        regParcelas.emplace(&parcelas);
        // Term 030 has 30 days, which the credit limit tests need because a term of no days skips
        // that check. Client 00000003 is inactive for the refusal tests.
        banco.executar(u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1) VALUES ('030', '30 DIAS', 30)"_s);
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000003', 'PEDRO', 'N')"_s);
        // No surcharge step: the prices carry the term's surcharge. With
        // the counter screen's INFPRAZ "S" a new term recalculates its
        // prices and proposes the whole sale again, so the tests of a typed
        // value set it to "N".
        parametro(u"PARAFAT"_s, u"ALTERAPRECOPDV"_s, u"'N'"_s);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the substitution points at a member of this
        // fixture and goes before the base is torn down.
        regParcelas.reset();
        FechamentoTeste::TearDown();
    }
    // Opens a closing with the given total and amount already paid. It can be called again in the
    // same test, as the tests with case tables do, and each call builds a new closing engine.
    // Amounts are texts with a decimal comma, as the boxes hold them. ValorRec and CodPrazo are
    // not set here, so a test types them after this call.
    void abre(const QString& TotalVenda, const QString& ValorPago = u"0,00"_s)
    {
        // Must come before the closing engine, which is built over *motor.
        cria();
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
        enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
        // emplace first drops the registration an earlier abre() made, so the new engine is the
        // one registered.
        regFechamento.emplace(enc.get());
        for (const QString& c : {u"TotalVenda"_s, u"TotalGeral"_s})
            visaoEnc.textos[c] = TotalVenda;
        visaoEnc.textos[u"ValorPago"_s] = ValorPago;
        visaoEnc.textos[u"Acrescimo"_s] = u"0,00"_s;
        visaoEnc.textos[u"Desconto"_s] = u"0,00"_s;
        visaoEnc.textos[u"CodCliente"_s] = u"00000001"_s;
    }
    // Goes through enc, so it can be called only after abre().
    TContasReceberPDVEnc& rec() { return enc->ContasReceber(); }
    QString t(const QString& Controle) { return visaoEnc.textos.value(Controle); }
};

// Runs the exit check of the client box over one code per kind of refusal; each must return false
// with exactly one message.
TEST_F(ContasReceber, ClienteRecusadoComSeuAviso)
{
    banco.executar(u"UPDATE CLIENTE SET CLIBLOQUEADO = 'S' WHERE CODCLIENTE = '00000002'"_s);
    struct Caso {
        QString digitado, aviso, fica;
    };
    // Only the unknown code stays in the box, padded to eight digits: "999" becomes 00000999. The
    // blocked and the inactive client leave the box empty.
    for (const Caso& c : {Caso{{}, u"Cliente não pode ficar em branco."_s, {}},
                          Caso{u"999"_s, u"Cliente não cadastrado."_s, u"00000999"_s},
                          Caso{u"2"_s, u"Cliente bloqueado."_s, {}}, Caso{u"3"_s, u"Cliente inativo."_s, {}}}) {
        SCOPED_TRACE(c.digitado.toStdString());
        dialogos.limpar();
        abre(u"500,00"_s);
        visaoEnc.textos[u"CodCliente"_s] = c.digitado;
        EXPECT_FALSE(rec().CodClienteExit2());
        ASSERT_THAT(dialogos.textos(), ElementsAre(c.aviso));
        EXPECT_EQ(dialogos.mensagens().first().titulo, u"Alerta"_s);
        EXPECT_EQ(t(u"CodCliente"_s), c.fica);
    }
    // The search picks the client when the box is empty.
    abre(u"500,00"_s);
    // The box is empty as in the first case, but now the search returns an inactive client.
    // Getting "Cliente inativo." instead of the blank message shows that a picked client goes
    // through the same check as a typed one.
    dlg.cliente = QPair<QString, QString>(u"00000003"_s, u"PEDRO"_s);
    visaoEnc.textos[u"CodCliente"_s].clear();
    dialogos.limpar();
    EXPECT_FALSE(rec().CodClienteExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Cliente inativo."_s));

    // A client locked to the order's is not checked again.
    visaoEnc.desabilitados.insert(u"CodCliente"_s);
    visaoEnc.textos[u"CodCliente"_s] = u"777"_s;
    EXPECT_TRUE(rec().CodClienteExit2());
}

// A short code is completed to 00000001, and the accepted client brings its name and its own
// default term, 030, into boxes nobody typed in.
TEST_F(ContasReceber, ClienteComPrazoPadraoPreencheOPrazo)
{
    banco.executar(u"UPDATE CLIENTE SET CODPRAZO = '030' WHERE CODCLIENTE = '00000001'"_s);
    abre(u"500,00"_s);
    visaoEnc.textos[u"CodCliente"_s] = u"1"_s;
    EXPECT_TRUE(rec().CodClienteExit2());
    EXPECT_EQ(t(u"CodCliente"_s), u"00000001"_s);
    EXPECT_EQ(t(u"MostraCliente"_s), u"MARIA"_s);
    EXPECT_EQ(t(u"CodPrazo"_s), u"030"_s);
}

// The first call empties the box when it refuses the term, and the second call works on that
// emptied box, so nothing is typed in between. An empty term passes without a message.
TEST_F(ContasReceber, PrazoDesconhecidoEsvaziadoPrazoVazioAceito)
{
    abre(u"500,00"_s);
    visaoEnc.textos[u"CodPrazo"_s] = u"7"_s;
    EXPECT_FALSE(rec().CodPrazoExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código do prazo não cadastrado."_s));
    EXPECT_EQ(t(u"CodPrazo"_s), QString());
    dialogos.limpar();
    EXPECT_TRUE(rec().CodPrazoExit2());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(ContasReceber, ValorMenorOuIgualAZeroRecusado)
{
    abre(u"500,00"_s);
    // Zero, a negative amount and an empty box are refused alike; each leaves "0,00" in the box
    // and the focus on it.
    for (const QString& v : {u"0,00"_s, u"-3,00"_s, QString()}) {
        SCOPED_TRACE(v.toStdString());
        dialogos.limpar();
        visaoEnc.textos[u"ValorRec"_s] = v;
        // Cleared in each round so that the focus seen below was set by this call and not left
        // over from the round before.
        visaoEnc.foco.clear();
        EXPECT_FALSE(rec().FValidaValorReceber());
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Valor a receber não pode ser menor ou igual a 0."_s));
        EXPECT_EQ(t(u"ValorRec"_s), u"0,00"_s);
        EXPECT_EQ(visaoEnc.foco, u"ValorRec"_s);
    }
    // One cent is the smallest amount the box can show above zero, and it passes.
    visaoEnc.textos[u"ValorRec"_s] = u"0,01"_s;
    EXPECT_TRUE(rec().FValidaValorReceber());

    // Entering the empty box proposes what is still open.
    abre(u"500,00"_s, u"120,00"_s);
    // "0,00" counts as empty here. The proposal is the total less what is paid: 500,00 - 120,00 =
    // 380,00.
    visaoEnc.textos[u"ValorRec"_s] = u"0,00"_s;
    rec().ValorRecEnter();
    EXPECT_EQ(t(u"ValorRec"_s), u"380,00"_s);
}

// Sets up by hand the state an accepted OK leaves: 300,00 paid, of which 200 came from this page.
// Cancel takes out only its own part, 300 - 200 = 100,00, and forgets the accepted value.
TEST_F(ContasReceber, CancelarTiraOValorAceitoDoPago)
{
    abre(u"500,00"_s, u"300,00"_s);
    enc->Estado().ValorReceber = 200;
    enc->Estado().ReceberInformado = true;
    visaoEnc.textos[u"CodCliente"_s] = u"00000123"_s;
    visaoEnc.textos[u"CodPrazo"_s] = u"030"_s;
    visaoEnc.textos[u"ValorRec"_s] = u"200,00"_s;
    rec().BtCancRecClick();
    EXPECT_EQ(t(u"ValorPago"_s), u"100,00"_s);
    EXPECT_DOUBLE_EQ(enc->Estado().ValorReceber, 0);
    EXPECT_FALSE(enc->Estado().ReceberInformado);
    // The client goes back to the order's 00000001 rather than to blank, while the term and the
    // value are emptied.
    EXPECT_EQ(t(u"CodCliente"_s), u"00000001"_s);
    EXPECT_EQ(t(u"CodPrazo"_s), QString());
    EXPECT_EQ(t(u"ValorRec"_s), QString());
    EXPECT_FALSE(visaoEnc.Visivel(u"TabReceber"_s));
    EXPECT_FALSE(visaoEnc.Visivel(u"TabCheque"_s));
    EXPECT_EQ(visaoEnc.pagina, u"TabEncerra"_s);
}

// Separate installments need a value above zero, no higher than what is open, and no term typed on
// the page. Each refusal must come before the dialog opens, hence the count of 0 in every round.
TEST_F(ContasReceber, ParcelasAvulsasConferemValorEPrazo)
{
    struct Caso {
        QString valor, prazo, aviso, valorFica;
    };
    // With 500,00 to pay and 100,00 paid, 400,00 is open. A value above that is refused and the
    // box is brought down to 400,00; the other two refusals leave the box as it was typed.
    for (const Caso& c :
         {Caso{u"0,00"_s, {}, u"Valor a receber não pode ser inferior ou igual a zero(0)."_s, u"0,00"_s},
          Caso{u"450,004"_s, {}, u"Valor a receber não pode ser superior ao total a pagar."_s, u"400,00"_s},
          Caso{u"100,00"_s, u"030"_s, u"Prazo informado acima.\rVocê não pode informar as parcelas avulsas."_s,
               u"100,00"_s}}) {
        SCOPED_TRACE(c.aviso.toStdString());
        dialogos.limpar();
        abre(u"500,00"_s, u"100,00"_s);
        visaoEnc.foco = u"BtOkRec"_s;
        visaoEnc.textos[u"ValorRec"_s] = c.valor;
        visaoEnc.textos[u"CodPrazo"_s] = c.prazo;
        rec().BtParcelasClick();
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.aviso));
        EXPECT_EQ(t(u"ValorRec"_s), c.valorFica);
        EXPECT_EQ(parcelas.aberturas, 0);
    }
    dialogos.limpar();
    // Exactly the open amount is accepted, since only a higher value is refused. The counter was
    // still 0 after the refusals, so 1 means this click alone opened the dialog.
    visaoEnc.textos[u"ValorRec"_s] = u"400,00"_s;
    visaoEnc.textos[u"CodPrazo"_s].clear();
    visaoEnc.foco = u"BtOkRec"_s;
    rec().BtParcelasClick();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(parcelas.aberturas, 1);
}

// Covers the questions put before recording. Clients 99999999 and 00000000 need a confirmation,
// followed by the cash question; client 00000001 gets only the cash question; with no receivable
// informed nothing is asked.
TEST_F(ContasReceber, ClienteSemCadastroPerguntadoAntesDaGravacao)
{
    banco.executar(u"UPDATE CDOPERC SET GERAREC = 'S', INTCXA = '3' WHERE CODOPER = '001'"_s);
    // Dropped after the UPDATE so that the next instance is created with the changed operation
    // already in the table. The same is done further down when GERAREC changes.
    TParametrosBO::destruirInstancia();
    abre(u"500,00"_s);
    const QString caixa = u"Deseja gerar caixa para parte a vista?"_s;
    struct Caso {
        QString cliente;
        bool informado;
        QStringList perguntas;
    };
    for (const Caso& c :
         {Caso{u"99999999"_s, true,
               {u"Você está gerando contas a receber para o cliente \"99999999\".\rConfirmar esta ação?"_s, caixa}},
          Caso{u"00000000"_s, true,
               {u"Você está gerando contas a receber para o cliente \"00000000\".\rConfirmar esta ação?"_s, caixa}},
          Caso{u"00000001"_s, true, {caixa}}, Caso{u"99999999"_s, false, {}}}) {
        SCOPED_TRACE(c.cliente.toStdString());
        dialogos.limpar();
        // Queues one answer per expected question: No to the first, Yes to the next. For client
        // 00000001 the No falls on the cash question. The method returns true in every case, so an
        // answer of No does not stop the closing.
        for (qsizetype i = 0; i < c.perguntas.size(); ++i)
            dialogos.responder(i != 0);
        enc->Estado().ReceberInformado = c.informado;
        visaoEnc.textos[u"CodCliente"_s] = c.cliente;
        EXPECT_TRUE(rec().PerguntasAntesDaGravacao());
        EXPECT_EQ(dialogos.textos(), c.perguntas);
        if (!c.perguntas.isEmpty())
            EXPECT_EQ(dialogos.mensagens().first().titulo, u"Confirmação"_s);
    }
    // An operation that does not generate receivables asks nothing.
    banco.executar(u"UPDATE CDOPERC SET GERAREC = 'N' WHERE CODOPER = '001'"_s);
    TParametrosBO::destruirInstancia();
    dialogos.limpar();
    // The same client and flag brought up two questions above, so the silence here comes from
    // GERAREC being 'N'.
    enc->Estado().ReceberInformado = true;
    visaoEnc.textos[u"CodCliente"_s] = u"99999999"_s;
    EXPECT_TRUE(rec().PerguntasAntesDaGravacao());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// --- the page's flows through the frame and the checks ------------------------------------------

TEST_F(ContasReceber, AberturaPropoeOValorEmAbertoEOTipoDoPdv)
{
    // With this parameter set, the page shows DP as document type and locks the box, so the user
    // cannot change it.
    parametro(u"PARAFAT"_s, u"TPDOCPDVN"_s, u"'DP'"_s);
    abre(u"500,00"_s, u"120,00"_s);
    // The surcharge counts in what is open: 500,00 + 10,00 - 120,00 = 390,00 proposed.
    visaoEnc.textos[u"Acrescimo"_s] = u"10,00"_s;
    rec().BtReceberClick();
    EXPECT_EQ(visaoEnc.pagina, u"TabReceber"_s);
    EXPECT_EQ(t(u"ValorRec"_s), u"390,00"_s);
    EXPECT_EQ(t(u"MostraCliente"_s), u"MARIA"_s);
    EXPECT_EQ(t(u"TipoDocto"_s), u"DP"_s);
    EXPECT_FALSE(visaoEnc.Habilitado(u"TipoDocto"_s));
    EXPECT_TRUE(visaoEnc.Visivel(u"Obs3"_s));
    EXPECT_FALSE(visaoEnc.Visivel(u"SenhaLibRec"_s));
    EXPECT_EQ(visaoEnc.foco, u"CodCliente"_s);
}

// Two reasons not to open the page: nothing left to pay, where a payment equal to the total is
// enough, and the walk-in client. Both leave the page closed.
TEST_F(ContasReceber, AberturaRecusadaParaAvulsoOuNadaAPagar)
{
    abre(u"500,00"_s, u"500,00"_s);
    rec().BtReceberClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Valor pago maior ou igual ao total da venda."_s));
    // Set on the counter screen and not in the frame, so the client is read from the order. The
    // sale is still fully paid at this point, which shows that the walk-in check comes before the
    // paid check.
    visao.textos[u"CodCliente"_s] = u"99999999"_s;
    dialogos.limpar();
    rec().BtReceberClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Cliente avulso não poderá gerar contas a receber."_s));
    EXPECT_EQ(visaoEnc.foco, u"Entrada"_s);
    EXPECT_NE(visaoEnc.pagina, u"TabReceber"_s);
}

// With the parameter at 'P' an exceeded limit is final: 150,00 against a limit of 100 shows the
// message and cancels the page, emptying the value and going back to TabEncerra.
TEST_F(ContasReceber, LimiteExcedidoComBloqueioCancelaAPagina)
{
    parametro(u"PARAFAT"_s, u"CHECALIMITECLIENTE"_s, u"'P'"_s);
    parametro(u"PARAFAT"_s, u"INFPRAZ"_s, u"'N'"_s);
    banco.executar(u"UPDATE CLIENTE SET LIMITECREDITO = 100 WHERE CODCLIENTE = '00000001'"_s);
    abre(u"500,00"_s);
    visaoEnc.textos[u"CodPrazo"_s] = u"030"_s;
    visaoEnc.textos[u"ValorRec"_s] = u"150,00"_s;
    rec().BtOkRecClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"O valor deste documento ultrapassou o limite de crédito do cliente\"00000001 - MARIA\"."
                            u"\rSeu limite total é de R$ 100,00\rSeu limite disponivel é de R$ 100,00\rO sistema não "
                            u"irá gerar este documento."_s));
    EXPECT_EQ(t(u"ValorRec"_s), QString());
    EXPECT_FALSE(enc->Estado().ReceberInformado);
    EXPECT_EQ(visaoEnc.pagina, u"TabEncerra"_s);
}

// With 'S' the same excess of 150,00 over 100 can be released. The first OK shows the password box
// and accepts nothing; the second OK, with the password that matches SENHALIB, accepts the 150.
TEST_F(ContasReceber, LimiteExcedidoPedeSenhaQueLibera)
{
    parametro(u"PARAFAT"_s, u"CHECALIMITECLIENTE"_s, u"'S'"_s);
    parametro(u"PARACAD"_s, u"SENHALIB"_s, u"'LIB1'"_s);
    parametro(u"PARAFAT"_s, u"INFPRAZ"_s, u"'N'"_s);
    banco.executar(u"UPDATE CLIENTE SET LIMITECREDITO = 100 WHERE CODCLIENTE = '00000001'"_s);
    abre(u"500,00"_s);
    visaoEnc.textos[u"CodPrazo"_s] = u"030"_s;
    visaoEnc.textos[u"ValorRec"_s] = u"150,00"_s;
    rec().BtOkRecClick();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_EQ(dialogos.textos().first(),
              u"O valor deste documento ultrapassou o limite de crédito do cliente\r\"00000001 - MARIA\".\rSeu limite "
              u"total é de R$ 100,00\rSeu limite disponivel é de R$ 100,00\rInforme a senha de liberação ou utilize "
              u"a forma de pagamento à vista."_s);
    EXPECT_TRUE(visaoEnc.Visivel(u"SenhaLibRec"_s));
    EXPECT_EQ(visaoEnc.foco, u"SenhaLibRec"_s);
    EXPECT_FALSE(enc->Estado().ReceberInformado);

    dialogos.limpar();
    // Only the password is typed here: the term and the value must have survived the first
    // refusal, or the second OK would not accept 150.
    visaoEnc.textos[u"SenhaLibRec"_s] = u"LIB1"_s;
    rec().BtOkRecClick();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_TRUE(enc->Estado().ReceberInformado);
    EXPECT_DOUBLE_EQ(enc->Estado().ValorReceber, 150);
}

// A second OK replaces the first value instead of adding to it. From 50,00 paid, the first OK
// gives 250,00 and the second takes the 200 out again before adding 300, which makes 350,00.
// Without that step the result would be 550,00.
TEST_F(ContasReceber, OkDuasVezesGuardaSoOUltimoValorEPrazoSemDiasNaoConfereLimite)
{
    // The limit is not looked at for a term of no days.
    parametro(u"PARAFAT"_s, u"CHECALIMITECLIENTE"_s, u"'P'"_s);
    // A limit of 1 is below both values, so any limit check would refuse them under 'P'; the empty
    // dialog list shows that none was made.
    banco.executar(u"UPDATE CLIENTE SET LIMITECREDITO = 1 WHERE CODCLIENTE = '00000001'"_s);
    abre(u"500,00"_s, u"50,00"_s);
    for (const QString& v : {u"200,00"_s, u"300,00"_s}) {
        visaoEnc.textos[u"CodPrazo"_s] = u"000"_s;
        visaoEnc.textos[u"ValorRec"_s] = v;
        rec().BtOkRecClick();
    }
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(t(u"ValorPago"_s), u"350,00"_s);
    EXPECT_DOUBLE_EQ(enc->Estado().ValorReceber, 300);
    // The accepted term is also handed to the counter screen, not just kept in the frame.
    EXPECT_EQ(visao.textos.value(u"CodPrazo"_s), u"000"_s);
    EXPECT_EQ(visaoEnc.pagina, u"TabEncerra"_s);
    EXPECT_EQ(visaoEnc.foco, u"Entrada"_s);
}

TEST_F(ContasReceber, AcrescimoDoPrazoEntraUmaVezQuandoOsPrecosNaoOLevam)
{
    // A surcharge of 10 percent, so 500,00 should gain 50,00 when the page is the one to add it.
    banco.executar(u"UPDATE CONDPAG SET AUMENTOPRECO1 = 10 WHERE CODPRAZO = '030'"_s);
    struct Caso {
        QString alteraPreco, acrescimo;
    };
    // "N": the counter screen's prices carry the surcharge; otherwise the
    // page adds it, once however many times OK is pressed.
    for (const Caso& c : {Caso{u"'N'"_s, u"0,00"_s}, Caso{u"'S'"_s, u"50,00"_s}}) {
        SCOPED_TRACE(c.alteraPreco.toStdString());
        parametro(u"PARAFAT"_s, u"ALTERAPRECOPDV"_s, c.alteraPreco);
        parametro(u"PARAFAT"_s, u"INFPRAZ"_s, u"'N'"_s);
        abre(u"500,00"_s);
        enc->Estado().Limpar();
        // OK is pressed twice to catch a surcharge added on top of itself, which would take the
        // box beyond 50,00.
        for (int vez = 0; vez < 2; ++vez) {
            visaoEnc.textos[u"CodPrazo"_s] = u"030"_s;
            visaoEnc.textos[u"ValorRec"_s] = u"500,00"_s;
            rec().BtOkRecClick();
        }
        EXPECT_EQ(t(u"Acrescimo"_s), c.acrescimo);
    }
}

// Each receivable of the sale is journaled with its movements, keys
// closed by ";"; another sale's documents and another branch's are not.
TEST_F(ContasReceber, IntegracaoDosRecebiveisDaVenda)
{
    // Journaling of receivables needs this setting at 'S' and USARINTEG on as well; the first call
    // below runs with only this one set.
    banco.executar(u"CREATE TABLE PARAINT (IMPRECEBER VARCHAR(1))"_s);
    banco.executar(u"INSERT INTO PARAINT (IMPRECEBER) VALUES ('S')"_s);
    // Document 000001 belongs to the sale. 000002 has another origin number and 000003 has the
    // same number in branch 02, so the filter must use both fields. The second movement hangs on
    // 000002 and must stay out with it.
    for (const char* sql :
         {"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, VALORDOCTO) "
          "VALUES ('01', '00000001', 'DP', '000001', '5500000007', 50)",
          "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, VALORDOCTO) "
          "VALUES ('01', '00000001', 'DP', '000002', '5500000008', 50)",
          "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, VALORDOCTO) "
          "VALUES ('02', '00000001', 'DP', '000003', '5500000007', 50)",
          "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, VALORMOV) "
          "VALUES ('01', '00000001', 'DP', '000001', '01', '000000000004', 50)",
          "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, VALORMOV) "
          "VALUES ('01', '00000001', 'DP', '000002', '01', '000000000005', 50)"})
        banco.executar(QString::fromUtf8(sql));
    abre(u"500,00"_s);
    // Returns the journal as one sorted text and empties the table, so that each check sees only
    // what the call just before it wrote.
    const auto journal = [&] {
        const QString l = banco
                              .valor(u"SELECT LIST(TABELA || '|' || CHAVE, ' ') FROM "
                                     u"(SELECT TABELA, CHAVE FROM MVINTEG ORDER BY TABELA, CHAVE)"_s)
                              .toString();
        banco.executar(u"DELETE FROM MVINTEG"_s);
        return l;
    };
    // Integration off: nothing.
    rec().PGeraIntegracaoReceber(u"01"_s, u"5500000007"_s);
    EXPECT_EQ(journal(), QString());
    parametro(u"PARACAD"_s, u"USARINTEG"_s, u"'S'"_s);
    rec().PGeraIntegracaoReceber(u"01"_s, u"5500000007"_s);
    // The parts of the two keys come in different orders: in DOCUREC the client follows the
    // branch, while in MOVIREC it comes after the type and number.
    EXPECT_EQ(journal(), u"DOCUREC|01;00000001;DP;000001; MOVIREC|01;DP;000001;00000001;01;000000000004;"_s);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MVINTEG"_s), 0);
}

// The closing's step: the receivables of the page, the order's document
// type and the cash row of a term at sight; for the walk-in client
// answered No only the cash row; an amount without account is refused
// with its message.
TEST_F(ContasReceber, FechamentoGeraRecebiveisTipoDoPedidoECaixa)
{
    banco.executar(u"UPDATE CDOPERC SET GERAREC = 'S', INTCXA = '2' WHERE CODOPER = '001'"_s);
    banco.executar(u"INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'DUPLICATA')"_s);
    banco.executar(u"INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL, SALDO) VALUES ('01', '2026-01-01', "
                   u"'S', 0)"_s);
    // The order is dated 10/12/2026, within this cash period.
    banco.executar(u"INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-12-01', '2026-12-31')"_s);
    parametro(u"PARAFAT"_s, u"TPDOCPDVN"_s, u"'DP'"_s);
    // The answer is used only for the walk-in client. For documents the test looks only at whether
    // there are some, whereas the number of cash rows must match exactly.
    struct Caso {
        QString cliente, conta;
        bool resposta;
        int documentos, caixa;
        QString tipoPedido;
        QStringList avisos;
    };
    const QString semConta =
        u"Esta movimentação não poderá gerar caixa para o valor à vista, pois sua conta de caixa à vista está vazia. "
        u"Preencha esta conta em Parâmetros/Locais."_s;
    for (const Caso& c : {Caso{u"00000001"_s, u"'1.01'"_s, true, 1, 1, u"DP"_s, {}},
                          Caso{u"99999999"_s, u"'1.01'"_s, false, 0, 1, {}, {}},
                          Caso{u"00000001"_s, u"NULL"_s, true, 1, 0, u"DP"_s, {semConta}}}) {
        SCOPED_TRACE((c.cliente + u' ' + c.conta).toStdString());
        // Each case starts with these tables empty, because the checks below read PEDIDOC and
        // MOVIMEN without a filter and rely on finding a single row at most.
        for (const char* t : {"DELETE FROM PEDIDOC", "DELETE FROM MOVIMEN", "DELETE FROM MOVIREC", "DELETE FROM DOCUREC"})
            banco.executar(QString::fromLatin1(t));
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO) "
                       u"VALUES ('01', '55', '00000005', '00000001', '2026-12-10')"_s);
        // The account goes into the SQL as a literal, which is why the cases carry their own
        // quotes or the word NULL.
        parametro(u"PARAPED"_s, u"MERCCONTCX"_s, c.conta);
        abre(u"100,00"_s);
        visao.textos[u"CodPedido"_s] = u"00000005"_s;
        visao.textos[u"DataPedido"_s] = u"10/12/2026"_s;
        visaoEnc.textos[u"CodCliente"_s] = c.cliente;
        visaoEnc.textos[u"CodPrazo"_s] = u"000"_s;
        visaoEnc.textos[u"ValorRec"_s] = u"100,00"_s;
        visaoEnc.textos[u"TipoDocto"_s] = u"DP"_s;
        // Puts the closing in the state an accepted OK leaves, without going through the page.
        enc->Estado().ReceberInformado = true;
        enc->Estado().ValorReceber = 100;
        dialogos.limpar();
        if (c.cliente == u"99999999"_s)
            dialogos.responder(c.resposta);
        // Has to run before PGravaReceber, since the answer given here decides whether the walk-in
        // client gets receivables. Client 00000001 is asked nothing in this setup.
        ASSERT_TRUE(rec().PerguntasAntesDaGravacao());
        // Drops the question just answered, so that the list compared below holds only messages
        // from the recording.
        dialogos.limpar();
        rec().PGravaReceber();
        EXPECT_EQ(dialogos.textos(), c.avisos);
        // The origin number is the order type followed by the order number: 55 and 00000005 give
        // 5500000005.
        EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM DOCUREC WHERE NUMDOCORIG = '5500000005'"_s) > 0, c.documentos > 0);
        EXPECT_EQ(banco.valor(u"SELECT COALESCE(TIPODOCTO, '') FROM PEDIDOC"_s).toString(), c.tipoPedido);
        // An assertion that stops the test, as the queries below read the cash row and need
        // exactly one.
        ASSERT_EQ(linhas(u"SELECT COUNT(*) FROM MOVIMEN"_s), c.caixa);
        if (c.caixa) {
            // NUMORD is checked by its length of 12 and not by its value; the remaining columns
            // are compared exactly.
            EXPECT_EQ(banco.valor(u"SELECT CODEMPRESA || '|' || CONTACX || '|' || DC || '|' || NUMDOCORIG || '|' || "
                                  u"LANCAVULSO || '|' || CHAR_LENGTH(NUMORD) FROM MOVIMEN"_s)
                          .toString()
                          .toStdString(),
                      "01|1.01|C|5500000005|N|12");
            EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VALORMOV FROM MOVIMEN"_s).toDouble(), 100);
        }
    }
}

}  // namespace contasReceberFechamento
