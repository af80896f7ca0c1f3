// The invoice settings screen driven headless through its widgets: loading
// and saving the options, what ordinary users may change, the checks of the
// single-series number, the audited generator, the manager release, the
// billing users saved at once and the users who may release returns.
#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "core/interface/liberacoes/liberacao_parametro.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "model/fiscal/screens/dlg_sel_usu.h"
#include "model/fiscal/screens/mod_nf.h"
#include "model/fiscal/notas/senha_liberacao.h"
#include "support/banco_dbmovanta.h"
#include "support/conexao_parametros.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_model_fiscal_screens_mod_nf_test {

namespace {

// Shared by the session and senhaLiberacao::doDia, which must agree for the release password to be
// accepted.
const QDate kMovimentoModNF(2026, 3, 10);
const QString kAvisoGravado = QStringLiteral(
    "Efetuando qualquer mudança favor sair da tela de Configurações da NF e entrar novamente, \rpara que as mudanças "
    "surtam efeito!");

// Fake of the invoice entry form that tells the screen whether the current operation is a return.
// A test sets devolucao before clicking: true brings the question about customer credit, false
// does not.
class FormularioDigitacaoFalso : public IFormularioDigitacaoNF {
public:
    std::optional<bool> devolucao;
    std::optional<bool> OperacaoDevolucaoVenda() const override { return devolucao; }
};

// Fake manager release that refuses until a test sets libera. It keeps each request so a test can
// check how often and with what arguments it was asked.
class LiberacaoFalsa : public ILiberacaoParametro {
public:
    bool libera = false;
    QStringList pedidos;
    bool SolicitaLiberacao(const QString& Descricao, bool Registrar) override
    {
        // The "/R" suffix records that Registrar was true, letting one string check both
        // arguments.
        pedidos << Descricao + (Registrar ? QStringLiteral("/R") : QString());
        return libera;
    }
};

// Tests open the screen with abrir(), change widgets and click BtOk, then read the tables back.
// The base set-up runs first and its tear-down last, so the screen and the session live entirely
// inside them. The executor registered here serves two kinds of dialog: the user selection and the
// release password.
class TelaModNF : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        // A state other than DF, on which the loading test relies to find the ISSQN-base box
        // disabled.
        banco.executar("UPDATE FILIAIS SET ESTADO = 'SP' WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('MARIA', 'MARIA')");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(kMovimentoModNF, QTime(0, 0)));
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            // Tested before the password branch, so choosing users neither consumes an entry of
            // senhas nor looks for a "Senha" box.
            if (auto* sel = qobject_cast<TFDlgSelUsu*>(&d)) {
                // Only MARIA is ticked; users already ticked stay so, which is how "/ADMIN/" grows
                // to "/ADMIN/MARIA/".
                for (int i = 0; i < sel->Lista->count(); ++i)
                    if (sel->Lista->item(i)->text() == QLatin1String("MARIA"))
                        sel->Lista->item(i)->setCheckState(Qt::Checked);
                // Clicks the dialog's own button so that its handler runs, then returns the result
                // that handler left.
                QTest::mouseClick(sel->BtOk, Qt::LeftButton);
                return d.result();
            }
            // With no password queued the prompt counts as cancelled.
            if (senhas.isEmpty())
                return int(QDialog::Rejected);
            d.findChild<QLineEdit*>(QStringLiteral("Senha"))->setText(senhas.takeFirst());
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        // Deleted before the registries and the session go, so the screen never outlives what it
        // uses. The QPointer is null if the screen has already been destroyed.
        delete tela.data();
        Registro<dialogoModal::Executor>::registrar({});
        // A test may have registered a local fake that no longer exists by now; the pointer must
        // not reach the next test.
        Registro<ILiberacaoParametro>::registrar(nullptr);
        TSessao::destruirInstancia();
        TesteComDbMovanta::TearDown();
    }

    // Deletes any earlier screen, so one test can open it for several users in turn. The user is
    // set before construction, and formulario is a fixture member, so it outlives the screen that
    // receives its address.
    void abrir(const char* usuario)
    {
        delete tela.data();
        TSessao::getInstancia()->DefineUsuario(QLatin1String(usuario));
        tela = new TFModNF(&formulario);
        mostrarAtiva(*tela);
    }
    QCheckBox* caixa(const char* nome) { return tela->Caixa(QLatin1String(nome)); }

    ConexaoDosParametros parametros;
    FormularioDigitacaoFalso formulario;
    // Passwords for the coming release prompts, used in order. An empty list means the user
    // cancels.
    QStringList senhas;
    QPointer<TFModNF> tela;
};

TEST_F(TelaModNF, CarregaEGravaAsOpcoes)
{
    banco.executar("UPDATE PARATLM SET ACAONFSEMESTOQUE = NULL");
    // The weight box is the inverse of its column: PESOPORNOTA = 1 loads as unticked, and ticking
    // it saves 0. The limit check "P" is the third choice and must come back unchanged.
    banco.executar("UPDATE PARAFAT SET PESOPORNOTA = 1, CODEMPCXANF = NULL, CHECALIMITECLIENTE = 'P'");
    // Two dependent cases: "S" has to survive the save although its box is disabled, and with
    // returns by item off, the discount box that depends on it is disabled.
    banco.executar("UPDATE PARANF SET PERMITEPRODBASEISSQN = 'S', USADEVOLUCAOPORITEM = 0");
    // Any value other than 0 works here; it shows at the end that an empty service box leaves the
    // generator alone.
    banco.executar("SET GENERATOR GEN_NUMERONFSE01 TO 7");
    abrir("ADMIN");

    // An empty stock action reads as "Bloqueia".
    EXPECT_EQ(tela->rgAcaoNFSemEstoque->ItemIndex(), 2);
    EXPECT_EQ(tela->ChecaLimiteCliente->ItemIndex(), 2);
    EXPECT_FALSE(caixa("CalcPesoNota")->isChecked());
    // Outside DF the ISSQN-base box is disabled but keeps its value.
    EXPECT_TRUE(caixa("chkPermiteProdBaseISSQN")->isChecked());
    EXPECT_FALSE(caixa("chkPermiteProdBaseISSQN")->isEnabled());
    EXPECT_FALSE(caixa("chkConsideraDescontoDevolucao")->isEnabled());
    // No NUMERNF row: the numbers read 0 and the service box stays empty.
    EXPECT_EQ(tela->ENumerNf->text(), QStringLiteral("0"));
    EXPECT_EQ(tela->EdServico->text(), QString());

    caixa("CalcPesoNota")->setChecked(true);
    tela->DecimaisPrecoDigNf->setText(QStringLiteral("3"));
    // The array counts from 0, so index 8 is stored in CAMPOLIVRENF9.
    tela->ECampoLivreNF[8]->setText(QStringLiteral("Entrega"));
    // Typed as "1" and stored as "01", the padded form used for company codes.
    tela->CodEmpresa->setText(QStringLiteral("1"));
    caixa("chkFaturarPDVImportadoNF")->setChecked(true);
    QTest::mouseClick(tela->BtOk, Qt::LeftButton);

    EXPECT_EQ(dialogos.textos(), QStringList{kAvisoGravado});
    // Accepts either way of closing: the screen may be destroyed or merely hidden.
    EXPECT_TRUE(tela.isNull() || !tela->isVisible());
    EXPECT_EQ(banco.valor("SELECT PESOPORNOTA FROM PARAFAT").toInt(), 0);
    EXPECT_EQ(banco.valor("SELECT DECIMAISPRECODIGNF FROM PARAFAT").toInt(), 3);
    EXPECT_EQ(banco.valor("SELECT CODEMPCXANF FROM PARAFAT").toString(), QStringLiteral("01"));
    EXPECT_EQ(banco.valor("SELECT EMITENFCPFCNPJINVALIDO FROM PARAFAT").toString(), QStringLiteral("N"));
    EXPECT_EQ(banco.valor("SELECT CHECALIMITECLIENTE FROM PARAFAT").toString(), QStringLiteral("P"));
    // The NULL loaded as "Bloqueia" is now stored explicitly as "B".
    EXPECT_EQ(banco.valor("SELECT ACAONFSEMESTOQUE FROM PARATLM").toString(), QStringLiteral("B"));
    EXPECT_EQ(banco.valor("SELECT PERMITEPRODBASEISSQN FROM PARANF").toString(), QStringLiteral("S"));
    EXPECT_EQ(banco.valor("SELECT CAMPOLIVRENF9 FROM PARACAD").toString(), QStringLiteral("Entrega"));
    // These options are rows keyed by company and description, not columns: 1 for the box ticked
    // above, 0 for one left unticked.
    EXPECT_EQ(banco.valor("SELECT CAMPOINTEGER FROM PARADIVEMP WHERE ID_CODEMPRESA = '01' "
                          "AND ID_DESCRICAO = 'FATURADAVIMPORTARNF'").toInt(), 1);
    EXPECT_EQ(banco.valor("SELECT CAMPOINTEGER FROM PARADIVEMP WHERE ID_CODEMPRESA = '01' "
                          "AND ID_DESCRICAO = 'RECEBERAVISTACOMODINHEIRO_NFE'").toInt(), 0);
    // The branch's row is appended; its NFS-e generator is left alone.
    EXPECT_EQ(banco.valor("SELECT NUMNF FROM NUMERNF WHERE CODEMPRESA = '01'").toInt(), 0);
    // GEN_ID with a step of 0 reads the generator without advancing it.
    EXPECT_EQ(banco.valor("SELECT GEN_ID(GEN_NUMERONFSE01, 0) FROM RDB$DATABASE").toInt(), 7);
}

// Both refusals reset the faulty field, the company to blank and the percentage to 0. The second
// attempt gets past the company check because a blank company is allowed.
TEST_F(TelaModNF, EmpresaDoCaixaInexistenteOuPercentualNegativoNaoGravam)
{
    abrir("ADMIN");
    tela->CodEmpresa->setText(QStringLiteral("9"));
    QTest::mouseClick(tela->BtOk, Qt::LeftButton);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Empresa não Cadastrada!")});
    EXPECT_EQ(tela->CodEmpresa->text(), QString());

    dialogos.limpar();
    tela->PercMax->SetValue(-1);
    QTest::mouseClick(tela->BtOk, Qt::LeftButton);
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Percentual máximo de desconto não pode ser negativo.")});
    EXPECT_EQ(tela->PercMax->Value(), 0);
    // A successful save appends the branch's row to NUMERNF, so its absence shows that neither
    // attempt got as far as writing.
    EXPECT_TRUE(banco.valor("SELECT NUMNF FROM NUMERNF").isNull());
}

TEST_F(TelaModNF, UsuarioComumAlteraSoONumeroUnico)
{
    abrir("MARIA");
    EXPECT_TRUE(tela->ENumerNf->isEnabled());
    // A sample of controls from different groups: numbers, a tick box, a radio group, the company
    // and the billing users button.
    const QList<QWidget*> bloqueados{tela->PercMax,   tela->NumerDp,    caixa("DescFin"), tela->rgAcaoNFSemEstoque,
                                     tela->CodEmpresa, tela->btPermFatu};
    for (QWidget* w : bloqueados)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    abrir("ADMIN");
    EXPECT_TRUE(tela->PercMax->isEnabled());
    EXPECT_TRUE(tela->btPermFatu->isEnabled());
}

TEST_F(TelaModNF, NumeroUnicoConferidoEAlteradoEmAte5Unidades)
{
    banco.executar("INSERT INTO NUMERNF (CODEMPRESA, NUMNF) VALUES ('01', 150)");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000150', 'U')");
    abrir("MARIA");
    // The loaded number is the reference from which a change is measured.
    ASSERT_EQ(tela->ReferenciaNumNF(), 150);

    // The rows run in order on one screen and build on each other. 150 equals the highest invoice
    // and passes, while 149 is put back to 150. 155 is exactly 5 away and is accepted without a
    // question. 161 is more than 5 from 150 and from 155 alike, so it is asked about, and the No
    // returns the box to the accepted 155. A blank is refused but left blank.
    const struct {
        const char* numero;
        bool pergunta;  // the change above 5 is asked about (and answered No)
        bool aceito;
        const char* mensagem;
        const char* fica;
    } casos[] = {
        {"149", false, false, "O número da nota fiscal tem que ser maior que 149.", "150"},
        {"150", false, true, "", "150"},
        {"155", false, true, "", "155"},
        {"161", true, false,
         "O sistema irá permitir que você altere apenas em 5 unidades o número da nota fiscal.\rCaso necessite "
         "alterar acima deste valor, informe a senha de liberação.",
         "155"},
        {"", false, false, "O Número da nota fiscal não pode ficar em branco!", ""},
    };
    for (const auto& c : casos) {
        dialogos.limpar();
        if (c.pergunta)
            dialogos.responder(false);
        tela->ENumerNf->setText(QString::fromUtf8(c.numero));
        // Called directly, so the checks run without moving the focus; the result tells whether
        // the number was accepted.
        EXPECT_EQ(tela->ENumerNfExit(), c.aceito) << c.numero;
        EXPECT_EQ(dialogos.textos(), *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList())
            << c.numero;
        EXPECT_EQ(tela->ENumerNf->text(), QLatin1String(c.fica)) << c.numero;
    }
}

TEST_F(TelaModNF, AlteracaoDoGeradorPedeSenhaEFicaNoLog)
{
    // The row holds 1 and the generator 200, so the 200 read below proves that the generator is
    // the source once USARGENERATORNUMNF is "S".
    banco.executar("INSERT INTO NUMERNF (CODEMPRESA, NUMNF) VALUES ('01', 1)");
    banco.executar("UPDATE PARATLM SET USARGENERATORNUMNF = 'S'");
    banco.executar("SET GENERATOR G_NUMNF TO 200");
    abrir("ADMIN");
    ASSERT_EQ(tela->ENumerNf->text(), QStringLiteral("200"));

    tela->ENumerNf->setText(QStringLiteral("210"));
    dialogos.responder(true);
    // A change of 10 exceeds the free 5 units, so the password is needed. "123" is refused and
    // asked for again, then the day's password passes.
    senhas << QStringLiteral("123") << senhaLiberacao::doDia(kMovimentoModNF);
    EXPECT_TRUE(tela->ENumerNfExit());
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Senha de Liberação incorreta!")));
    // The accepted number becomes the new reference at once, before anything is saved.
    EXPECT_EQ(tela->ReferenciaNumNF(), 210);

    QTest::mouseClick(tela->BtOk, Qt::LeftButton);
    // Saving brings the row and the generator to the same number, and the log keeps both values
    // and their difference, 210 - 200 = 10.
    EXPECT_EQ(banco.valor("SELECT NUMNF FROM NUMERNF WHERE CODEMPRESA = '01'").toInt(), 210);
    EXPECT_EQ(banco.valor("SELECT GEN_ID(G_NUMNF, 0) FROM RDB$DATABASE").toInt(), 210);
    EXPECT_EQ(banco.valor("SELECT CHAVE FROM MOVLOG WHERE NOMETAB = 'G_NUMNF'").toString(),
              QStringLiteral("Old:200;New:210;Dif:10"));
}

TEST_F(TelaModNF, LiberacaoDoGerenteGuardaAGravacao)
{
    banco.executar("UPDATE PARACAD SET SOLICITASENHAALCADAPARAMETROS = 'S'");
    abrir("ADMIN");
    // Nothing registered to ask for it: refused, never passed.
    QTest::mouseClick(tela->BtOk, Qt::LeftButton);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Rotina não implementada!")});
    EXPECT_TRUE(banco.valor("SELECT NUMNF FROM NUMERNF").isNull());

    LiberacaoFalsa gerente;
    // Only the address is registered, so gerente must live as long as the clicks below; TearDown
    // clears the entry.
    Registro<ILiberacaoParametro>::registrar(&gerente);
    QTest::mouseClick(tela->BtOk, Qt::LeftButton);
    // Exactly one request: the earlier click had nobody to ask. The refusal that follows leaves
    // the tables untouched.
    EXPECT_EQ(gerente.pedidos, QStringList{QStringLiteral("FModNF/R")});
    EXPECT_TRUE(banco.valor("SELECT NUMNF FROM NUMERNF").isNull());

    gerente.libera = true;
    QTest::mouseClick(tela->BtOk, Qt::LeftButton);
    EXPECT_EQ(banco.valor("SELECT NUMNF FROM NUMERNF").toInt(), 0);
}

// Turning on returns by item is confirmed only while the entry form reports a return. A No unticks
// the box again and keeps the discount box disabled; a Yes enables it.
TEST_F(TelaModNF, DevolucaoPorItemConfirmadaQuandoAOperacaoEDevolucao)
{
    banco.executar("UPDATE PARANF SET USADEVOLUCAOPORITEM = 0");
    formulario.devolucao = true;
    abrir("ADMIN");
    tela->pcParametros->setCurrentIndex(2);
    QCheckBox* porItem = caixa("chkDevVendaPorItem");
    dialogos.responder(false);
    porItem->click();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral(
                                     "Para este tipo de devolução só será possível gerar crédito para o cliente. "
                                     "Deseja ativar?")});
    EXPECT_FALSE(porItem->isChecked());
    EXPECT_FALSE(caixa("chkConsideraDescontoDevolucao")->isEnabled());

    dialogos.responder(true);
    porItem->click();
    EXPECT_TRUE(porItem->isChecked());
    EXPECT_TRUE(caixa("chkConsideraDescontoDevolucao")->isEnabled());

    // Not a return: no question.
    formulario.devolucao = false;
    // Clears the two earlier questions, so an empty list means that neither of the next clicks
    // asked.
    dialogos.limpar();
    // Starts ticked: the first click turns it off and the second on again, covering both
    // directions without a question.
    porItem->click();
    porItem->click();
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_TRUE(porItem->isChecked());
}

// The selection is written as soon as its dialog is accepted. The later OK must not put back the
// "/ADMIN/" that was loaded when the screen opened.
TEST_F(TelaModNF, UsuariosDoFaturamentoGravadosNaHoraEMantidosNoOk)
{
    banco.executar("UPDATE PARATLM SET USUARIOSFATURANF = '/ADMIN/'");
    abrir("ADMIN");
    QTest::mouseClick(tela->btPermFatu, Qt::LeftButton);
    EXPECT_EQ(banco.valor("SELECT USUARIOSFATURANF FROM PARATLM").toString(), QStringLiteral("/ADMIN/MARIA/"));
    QTest::mouseClick(tela->BtOk, Qt::LeftButton);
    EXPECT_EQ(banco.valor("SELECT USUARIOSFATURANF FROM PARATLM").toString(), QStringLiteral("/ADMIN/MARIA/"));
}

TEST_F(TelaModNF, UsuariosQueLiberamDevolucaoComDiferenca)
{
    // Clears the flag for everyone before the next statement sets it for MARIA; in the other order
    // her flag would be lost.
    banco.executar("UPDATE CADUSUA SET ATIVO = 'S', LIBERANFDEVOLUCAOCOMDIFERENCA = 0");
    banco.executar("UPDATE CADUSUA SET LIBERANFDEVOLUCAOCOMDIFERENCA = 1 WHERE USUARIO = 'MARIA'");
    abrir("ADMIN");
    ASSERT_EQ(tela->frmSelecaoUsuarios->count(), 2);
    // Unticked while only one of the two listed users is chosen. Clicking it chooses both, which
    // the save turns into two flagged rows.
    EXPECT_FALSE(tela->chkUsuaDevolNf->isChecked());
    tela->pcParametros->setCurrentIndex(4);
    tela->chkUsuaDevolNf->click();
    QTest::mouseClick(tela->BtOk, Qt::LeftButton);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CADUSUA WHERE LIBERANFDEVOLUCAOCOMDIFERENCA = 1").toInt(), 2);
}

}  // namespace

namespace {

// The branch code becomes part of the NFS-e generator's name: a code that
// is not letters and digits is refused before any statement runs.
TEST_F(TelaModNF, CodigoDeFilialForaDoPadraoNaoEntraNoNomeDoGerador)
{
    // A row under the odd code itself, so the final check can see that its 5 was not replaced by
    // the 6 passed below.
    banco.executar("INSERT INTO NUMERNF (CODEMPRESA, NUMNF) VALUES ('0;', 5)");
    TConfiguracaoNFController controller;
    for (const char* codigo : {"0;", "01 TO 0; --"}) {
        try {
            controller.GravaNumeracao(QLatin1String(codigo), 6, std::nullopt, 9, 0);
            // Reached only if the call did not throw, which makes a silent acceptance fail the
            // test.
            ADD_FAILURE() << codigo;
        } catch (const std::exception& e) {
            EXPECT_EQ(MensagemDe(e), QStringLiteral("Código de filial inválido: ") + QLatin1String(codigo));
        }
    }
    // Reading builds the same kind of generator name and refuses the code as well.
    EXPECT_THROW(controller.RetornaNumeracao(QStringLiteral("0;")), std::exception);
    EXPECT_EQ(banco.valor("SELECT NUMNF FROM NUMERNF WHERE CODEMPRESA = '0;'").toInt(), 5);
}

// Closing the screen with the focus in a checked number runs none of its
// exit checks on the half-destroyed screen.
TEST_F(TelaModNF, FechadaComOFocoNoNumeroNaoOuveMaisOFoco)
{
    abrir("ADMIN");
    // If the screen is already destroyed when TearDown runs, its QPointer is null and the delete
    // there does nothing.
    EXPECT_FALSE(ouviaFocoAoSerDestruida(tela, tela->ENumerNf));
}

}  // namespace

}  // namespace teste_model_fiscal_screens_mod_nf_test
