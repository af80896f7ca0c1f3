// The product configuration dialog over a real database: what it shows of
// the stored switches, what Ok writes (both parameter rows and the audit of
// the per-branch price switch, together or not at all), the ISS rate of
// services and the caption search.
#include "model/produto/cadastro/screens/conf_prod.h"

#include "access/cadastro_usuarios/screens/frm_permissao_usuarios.h"
#include "access/cadastro_usuarios/screens/selecao_usuarios_frame.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "params/parametros_bo.h"
#include "model/produto/screens/sessao_produto_teste.h"
#include "shell/pesquisa/screens/pesquisa_parametro.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_cadastro_screens_conf_prod_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Expected notice after a successful save. The two sentences are separated by a bare \r, which the
// comparison needs exactly as it stands.
const char* const kSalvas = "Alterações salvas com sucesso.\rAs mesmas terão efeito quando a rotina for reiniciada.";

// Tests write parameter rows straight to the database, call abrir() to build the dialog from them,
// act on its controls and read the columns back. Dialogs are answered from a script and recorded,
// so their number and order can be checked as well. SetUp leaves price per branch and grade
// control off as the common starting point.
class ConfProd : public TesteComBanco {
protected:
    void SetUp() override
    {
        SessaoProdutoTeste::usuarioLogado(banco);
        // NUMERNF 77 here and USARLOG in the next statement are not settings of the dialog. They
        // act as markers: a save that rewrote whole rows instead of its own columns would disturb
        // them.
        banco.executar("UPDATE PARAFAT SET PRECOPORFILIAL = 'N', CONTROLEGRADE = 'N', NUMERNF = 77");
        banco.executar("UPDATE PARACAD SET USARLOG = 'S'");
    }
    void TearDown() override { delete tela.data(); }

    // Can be called several times in a test. The previous dialog and the shared parameter object
    // are destroyed first, so the new dialog reads the rows as the test has just left them.
    // Pointers to controls of the earlier dialog are invalid after this call.
    TFConfProd* abrir()
    {
        delete tela.data();
        TParametrosBO::destruirInstancia();
        tela = new TFConfProd;
        mostrarAtiva(*tela);
        return tela;
    }
    // Reads one column as trimmed text, so padding of fixed-width columns does not matter and a
    // null compares as empty. The query has no WHERE, as PARAFAT is treated as a single-row table.
    // The column name is pasted into the SQL, so it must be a literal from the test.
    QString parafat(const char* Coluna) const
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM PARAFAT").arg(QLatin1String(Coluna))).toString().trimmed();
    }
    QString paracad(const char* Coluna) const
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM PARACAD").arg(QLatin1String(Coluna))).toString().trimmed();
    }
    // Counts the audit rows written for PARAFAT; the tests use it to prove that a switch left
    // unchanged, or a failed save, leaves no trace.
    int auditorias() const { return banco.valor("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'PARAFAT'").toInt(); }
    // Chooses an item of an option group as the user does.
    static void escolher(TRadioGroup* Grupo, int Item) { Grupo->Botao(Item)->click(); }

    ConexaoDosParametros conexaoParametros;
    SessaoProdutoTeste sessao;
    DialogosRoteirizados dialogos;
    QPointer<TFConfProd> tela;
};

TEST_F(ConfProd, MostraOsValoresGravadosEOkGravaSoAsChavesDaTela)
{
    // The four price options cover the ways of reading a stored value: '1' and '0' select items 1
    // and 0, while empty and 'X' both fall back to item 2. Saving later writes that fallback as
    // "2", even though the user never touched those groups.
    banco.executar("UPDATE PARAFAT SET PRECOPRODUTO1 = '', PRECOPRODUTO2 = '1', PRECOPRODUTO3 = 'X', "
                   "PRECOPRODUTO4 = '0', MENSPROD = 'N', REPETIRREF = 'S', DECIMAISPRECOSPRODUTO = 2, "
                   "CLONARREFERENCIAS = 1, VALIDASTSAIDAGRAVACAOPRODUTO = 1, CALCPRECOVENDA = 'N'");
    banco.executar("UPDATE PARACAD SET CODMOEDADOLAR = '01', CALCPVMEDIOCUSTO = '', DECIMAISPRECOCUSTO = 3, "
                   "DADOSESTATISTICOSIPINFENT = 'S', EXIBEPRECOCUSTOULTIMASENTRADAS = 1, USACONVERSAOPRECOETQ = 1");
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Configurações de Produto"));
    EXPECT_EQ(tela->rgPrecoProduto[0]->ItemIndex(), 2);  // empty: "Aceitar sem avisar"
    EXPECT_EQ(tela->rgPrecoProduto[1]->ItemIndex(), 1);
    EXPECT_EQ(tela->rgPrecoProduto[2]->ItemIndex(), 2);  // not a number
    EXPECT_EQ(tela->rgPrecoProduto[3]->ItemIndex(), 0);
    EXPECT_TRUE(tela->chkMensProd->isChecked());  // checked when 'N'
    EXPECT_TRUE(tela->chkRepetirRef->isChecked());
    EXPECT_TRUE(tela->chkClonarReferencias->isChecked());
    EXPECT_EQ(tela->rgValidaSTSaida->ItemIndex(), 1);
    // Item 0 means yes and item 1 means no, so the 'N' from SetUp shows as 1.
    EXPECT_EQ(tela->rgPrecoPorFilial->ItemIndex(), 1);
    // '01' reads as unchecked; ticking the box stores '02', which the reopened dialog at the end
    // shows as checked.
    EXPECT_FALSE(tela->chkCodMoedaDolar->isChecked());
    EXPECT_EQ(tela->rgCalcPvMedioCusto->ItemIndex(), 2);  // empty: "Preço de Sugestão"
    EXPECT_FALSE(tela->rgCalcPvMedioCusto->isEnabled());
    EXPECT_EQ(tela->edDecimaisPrecoCusto->Value(), 3);
    // both stored on: the cost is shown, the taxes off and locked
    EXPECT_TRUE(tela->chkExibePrecoCustoUltimasEntradas->isChecked());
    EXPECT_FALSE(tela->chkDadosEstatisticosIpiNfEnt->isChecked());
    EXPECT_FALSE(tela->chkDadosEstatisticosIpiNfEnt->isEnabled());
    EXPECT_TRUE(tela->chkUsaConversaoPrecoEtq->isChecked());

    // The stored 'N' in CALCPRECOVENDA kept the cost group disabled; ticking this box enables it.
    tela->chkCalcPrecoVenda->click();
    EXPECT_TRUE(tela->rgCalcPvMedioCusto->isEnabled());
    // The cost and tax boxes exclude each other in both directions. Unticking the cost releases
    // the taxes, and ticking the taxes then locks the cost, which is why the save ends with 'S'
    // for the taxes and 0 for the cost.
    tela->chkExibePrecoCustoUltimasEntradas->click();
    EXPECT_TRUE(tela->chkDadosEstatisticosIpiNfEnt->isEnabled());
    tela->chkDadosEstatisticosIpiNfEnt->click();
    EXPECT_FALSE(tela->chkExibePrecoCustoUltimasEntradas->isEnabled());
    tela->chkCodMoedaDolar->click();
    tela->chkMensProd->click();
    escolher(tela->rgPrecoProduto[1], 0);
    // Both values are one above their limits, 5 against 4 and 7 against 6. Each draws its own
    // message and is brought down to the limit, and the save still goes through with 4 and 6.
    tela->edDecimaisPrecos->SetValue(5);
    tela->edDecimaisPrecoCusto->SetValue(7);
    tela->edNomeSegundaMoeda->setText(QStringLiteral("US$"));
    tela->BtOkClick();

    EXPECT_THAT(dialogos.textos(), ElementsAre("Número de casas decimais não pode ser superior a 4.",
                                               "Número de casas decimais não pode ser superior a 6.", kSalvas));
    // Closing may also destroy the dialog, so the null test has to come before isVisible().
    EXPECT_TRUE(!tela || !tela->isVisible());  // closed
    EXPECT_EQ(parafat("PRECOPRODUTO1"), QStringLiteral("2"));
    EXPECT_EQ(parafat("PRECOPRODUTO2"), QStringLiteral("0"));
    EXPECT_EQ(parafat("PRECOPRODUTO3"), QStringLiteral("2"));
    EXPECT_EQ(parafat("MENSPROD"), QStringLiteral("S"));
    EXPECT_EQ(parafat("CALCPRECOVENDA"), QStringLiteral("S"));
    // Compared as a number, so that the way the column's value is written as text, with or without
    // decimals, makes no difference.
    EXPECT_EQ(parafat("DECIMAISPRECOSPRODUTO").toDouble(), 4);
    EXPECT_EQ(parafat("NOMESEGUNDAMOEDA"), QStringLiteral("US$"));
    EXPECT_EQ(parafat("CLONARREFERENCIAS"), QStringLiteral("1"));
    EXPECT_EQ(parafat("NUMERNF"), QStringLiteral("77"));  // not the dialog's: left alone
    EXPECT_EQ(paracad("CODMOEDADOLAR"), QStringLiteral("02"));
    // The empty stored value was shown as item 2 and is written back as the letter U, the code of
    // that item.
    EXPECT_EQ(paracad("CALCPVMEDIOCUSTO"), QStringLiteral("U"));
    EXPECT_EQ(paracad("DECIMAISPRECOCUSTO"), QStringLiteral("6"));
    EXPECT_EQ(paracad("DADOSESTATISTICOSIPINFENT"), QStringLiteral("S"));
    EXPECT_EQ(paracad("EXIBEPRECOCUSTOULTIMASENTRADAS"), QStringLiteral("0"));
    EXPECT_EQ(paracad("USARLOG"), QStringLiteral("S"));
    EXPECT_EQ(auditorias(), 0);

    abrir();
    EXPECT_TRUE(tela->chkCodMoedaDolar->isChecked());
}

// Three rounds: a refused change, a change undone before Ok, and a change that is kept. Only the
// last may alter PRECOPORFILIAL and write an audit row, so what counts is the difference between
// the stored value and the final choice, not the clicks made along the way.
TEST_F(ConfProd, PrecoPorFilialPerguntaEAuditaSoAMudancaConfirmada)
{
    abrir();
    dialogos.responder(false);
    escolher(tela->rgPrecoPorFilial, 0);
    EXPECT_EQ(tela->rgPrecoPorFilial->ItemIndex(), 1);  // No: the previous choice is back
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].tipo, TipoMensagem::PerguntaNao);  // No by default
    EXPECT_EQ(dialogos.mensagens()[0].titulo, QStringLiteral("Confirmação"));
    EXPECT_EQ(dialogos.mensagens()[0].texto,
              QStringLiteral("Ao habilitar o recurso 'Preço por filial' o sistema passa a buscar os preços dos "
                             "produtos de acordo com o parâmetro.\r\r - 'NÃO': busca o preço de venda da tabela "
                             "'PRODUTO'.\r - 'SIM': busca o preço de venda da tabela 'PRECOFILIAL'.\r\rDeseja "
                             "continuar?"));
    // switched and switched back: one question, no audit
    dialogos.responder(true);
    // Only switching to yes asks for confirmation; going back to no raises nothing.
    escolher(tela->rgPrecoPorFilial, 0);
    escolher(tela->rgPrecoPorFilial, 1);
    tela->BtOkClick();
    // The three messages are the refused question, the accepted one and the notice of the save;
    // the list was not cleared in between.
    EXPECT_EQ(dialogos.mensagens().size(), 3);
    EXPECT_EQ(auditorias(), 0);
    EXPECT_EQ(parafat("PRECOPORFILIAL"), QStringLiteral("N"));

    abrir();
    dialogos.responder(true);
    escolher(tela->rgPrecoPorFilial, 0);
    tela->BtOkClick();
    EXPECT_EQ(parafat("PRECOPORFILIAL"), QStringLiteral("S"));
    EXPECT_EQ(banco.valor("SELECT CHAVE || '|' || ACAO || '|' || OBSERVACAO || '|' || USUARIO FROM MOVLOG "
                          "WHERE NOMETAB = 'PARAFAT'")
                  .toString(),
              QStringLiteral("PRECO_POR_FILIAL|Inclusão|Habilitou o parâmetro \"Preço diferenciado por Filial\".|MARIA"));
}

// Makes the PARACAD update fail while PARAFAT and the audit also have changes to write. None of
// them may survive, whichever is written first, and the dialog must stay open so that the user's
// choices are not lost.
TEST_F(ConfProd, FalhaNaGravacaoNaoDeixaNadaGravadoEDialogoAberto)
{
    // The exception has to exist before the trigger that raises it can be created.
    banco.executar("CREATE EXCEPTION E_PARACAD_TESTE 'PARACAD recusada'");
    banco.executar("CREATE TRIGGER T_PARACAD_TESTE FOR PARACAD BEFORE UPDATE AS BEGIN EXCEPTION E_PARACAD_TESTE; END");
    abrir();
    dialogos.responder(true);
    escolher(tela->rgPrecoPorFilial, 0);
    tela->chkRepetirRefFabric->click();
    // Read from the database and not from the check box, so it is still the stored value although
    // the box has just been clicked.
    const QString antes = parafat("REPETIRREFFABRIC");
    tela->BtOkClick();
    // ASSERT stops the test here if the dialog has been destroyed, as the next line dereferences
    // it.
    ASSERT_TRUE(tela);
    EXPECT_TRUE(tela->isVisible());
    // The two messages are the price question and the error, so the success notice was not shown.
    ASSERT_EQ(dialogos.mensagens().size(), 2);
    EXPECT_EQ(dialogos.mensagens()[1].tipo, TipoMensagem::Erro);
    EXPECT_THAT(dialogos.mensagens()[1].texto.toStdString(), ::testing::HasSubstr("PARACAD recusada"));
    EXPECT_EQ(parafat("PRECOPORFILIAL"), QStringLiteral("N"));
    EXPECT_EQ(parafat("REPETIRREFFABRIC"), antes);
    EXPECT_EQ(auditorias(), 0);
    // A transaction left open on the shared parameters connection would carry the failed work over
    // to whatever uses it next.
    EXPECT_FALSE(TParametrosBO::getInstancia()->Conexao()->InTransaction());
}

// The option may be used only when grade control is off and stock per location is off; either one
// alone disables it. The stored value is 1 throughout the loop, so a disabled box must also hide a
// setting that is on in the database.
TEST_F(ConfProd, LocalizacaoPorFilialSoSemControleDeGradeNemEstoquePorLocal)
{
    struct Caso {
        const char* controleGrade;
        int estoqueLocal;
        bool habilitada;
    };
    banco.executar("UPDATE PARACAD SET LOCALIZAPRODUTOPOREMPRESA = 1");
    // The order matters: the checks after the loop use the dialog left open by the last case, the
    // one with grade control on.
    for (const Caso& c : {Caso{"N", 0, true}, Caso{"N", 1, false}, Caso{"S", 0, false}}) {
        SCOPED_TRACE(c.controleGrade + std::to_string(c.estoqueLocal));
        banco.executar(QStringLiteral("UPDATE PARAFAT SET CONTROLEGRADE = '%1'").arg(QLatin1String(c.controleGrade)));
        banco.executar(QStringLiteral("UPDATE PARATLM SET CONTESTOQUELOCAL = %1").arg(c.estoqueLocal));
        abrir();
        EXPECT_EQ(tela->chkLocalizaProdutoPorEmpresa->isEnabled(), c.habilitada);
    }
    // grade control on: shown off and saved off
    EXPECT_FALSE(tela->chkLocalizaProdutoPorEmpresa->isChecked());
    // The box was never clicked, yet the stored 1 becomes 0: saving follows what the disabled box
    // shows.
    tela->BtOkClick();
    EXPECT_EQ(paracad("LOCALIZAPRODUTOPOREMPRESA"), QStringLiteral("0"));

    banco.executar("UPDATE PARAFAT SET CONTROLEGRADE = 'N'");
    banco.executar("UPDATE PARATLM SET CONTESTOQUELOCAL = 0");
    abrir();
    // Drops the notice of the previous save, so that only the warning raised by ticking the box is
    // compared.
    dialogos.limpar();
    tela->chkLocalizaProdutoPorEmpresa->click();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Ao configurar a localização de produto por filial as localizações "
                                               "de cada produto deverão ser associadas novamente."));
}

// Covers the rate field's key filter, the group lookup and the update of the products. The dialog
// never presses Ok: the rate button writes to PRODUTO by itself after its question.
TEST_F(ConfProd, AliquotaDeIssDosServicosDoGrupo)
{
    banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'SERVICOS')");
    banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'OUTROS')");
    // Only 000001 meets both conditions, type S and group 001. 000002 is a service of another
    // group and 000003 is in the group but is not a service, so both must keep the rate 0.
    for (const char* p : {"'000001', 'S', '001'", "'000002', 'S', '002'", "'000003', 'P', '001'"})
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, TIPOPROD, CODGRUPO, DESCRICAO, ALIQISS) "
                                      "VALUES (%1, 'X', 0)")
                           .arg(QLatin1String(p)));
    abrir();
    // letters and the main keyboard's comma never reach the rate
    tela->edAliqIss->setFocus();
    tela->edAliqIss->clear();
    // Of the keys sent here and below, the 5, the keypad comma and the 2 are kept, while the
    // letter and the main keyboard's comma are dropped, which leaves "5,2".
    QTest::keyClicks(tela->edAliqIss, QStringLiteral("5a"));
    QTest::keyClick(tela->edAliqIss, Qt::Key_Comma);
    QTest::keyClick(tela->edAliqIss, Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClick(tela->edAliqIss, Qt::Key_2);
    EXPECT_EQ(tela->edAliqIss->text(), QStringLiteral("5,2"));

    tela->edGrupo->setFocus();
    // There is no group 9, so the field is emptied with a message; the 1 typed next is completed
    // to 001 and accepted.
    tela->edGrupo->setText(QStringLiteral("9"));
    QTest::keyClick(tela->edGrupo, Qt::Key_Return);
    EXPECT_TRUE(tela->edGrupo->text().isEmpty());
    tela->edGrupo->setText(QStringLiteral("1"));
    QTest::keyClick(tela->edGrupo, Qt::Key_Return);
    EXPECT_EQ(tela->edGrupo->text(), QStringLiteral("001"));
    EXPECT_FALSE(tela->edSubGrupo->isEnabled());  // the group has no subgroups

    dialogos.responder(false);
    tela->btAlteraAliquota->click();
    EXPECT_EQ(tela->edAliqIss->Value(), 0);  // No: the rate shown at opening is back
    // The refused question has put the rate back to 0, so it must be set again before the second
    // attempt.
    tela->edAliqIss->SetValue(5.2);
    dialogos.responder(true);
    tela->btAlteraAliquota->click();
    QStringList aliquotas;
    // Multiplying by 100 and casting to integer turns 5.2 into 520, which avoids comparing decimal
    // text.
    for (const char* codigo : {"000001", "000002", "000003"})
        aliquotas << banco.valor(QStringLiteral("SELECT CAST(ALIQISS * 100 AS INTEGER) FROM PRODUTO WHERE CODPROD = "
                                                "'%1'")
                                     .arg(QLatin1String(codigo)))
                         .toString();
    EXPECT_THAT(aliquotas, ElementsAre("520", "0", "0"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Grupo não cadastrado!", "Alterar a alíquota de ISS de todos os serviços?",
                                               "Alterar a alíquota de ISS de todos os serviços?"));
}

TEST_F(ConfProd, PesquisaPelaLegendaComF3EF2)
{
    TClassPesquisaParametro pesquisa;
    // The registry is given the address of a local object, so the registration must be undone
    // before the test ends, as its last line does.
    Registro<IPesquisaParametro>::registrar(&pesquisa);
    abrir();
    // Finds the label whose buddy is the given field, or null if there is none. The search reports
    // the label it matched and not the input beside it, so the expectations need this step.
    auto rotuloDe = [this](QWidget* campo) -> QWidget* {
        for (QLabel* l : tela->findChildren<QLabel*>())
            if (l->buddy() == campo)
                return l;
        return nullptr;
    };
    tela->edtPesquisaParametro->setFocus();
    EXPECT_TRUE(tela->edtPesquisaParametro->text().isEmpty());  // the hint goes on entering
    // Enter starts the search, and a hit on a check box moves the focus to the box itself.
    tela->edtPesquisaParametro->setText(QStringLiteral("dólar"));
    QTest::keyClick(tela->edtPesquisaParametro, Qt::Key_Return);
    EXPECT_EQ(tela->focusWidget(), tela->chkCodMoedaDolar);

    // the fields are found by their labels, from the last hit on
    tela->edtPesquisaParametro->setText(QStringLiteral("decimais preços"));
    // Each F3 goes on from the last hit: first the label of the price decimals, then that of the
    // cost decimals. The third finds nothing more, gives the message and leaves no last hit.
    QTest::keyClick(tela->focusWidget(), Qt::Key_F3);
    EXPECT_EQ(pesquisa.UltimoEncontrado(tela), rotuloDe(tela->edDecimaisPrecos));
    QTest::keyClick(tela->focusWidget(), Qt::Key_F3);
    EXPECT_EQ(pesquisa.UltimoEncontrado(tela), rotuloDe(tela->edDecimaisPrecoCusto));
    QTest::keyClick(tela->focusWidget(), Qt::Key_F3);
    EXPECT_EQ(pesquisa.UltimoEncontrado(tela), nullptr);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("A pesquisa foi concluída. Não foi encontrado mais nenhum parâmetro."));
    QTest::keyClick(tela->focusWidget(), Qt::Key_F2);  // backwards from the end
    EXPECT_EQ(pesquisa.UltimoEncontrado(tela), rotuloDe(tela->edDecimaisPrecoCusto));

    // The plain address is kept because tela becomes null if closing destroys the dialog, and the
    // search still has to be asked about that screen.
    QWidget* aberta = tela;
    tela->BtSair->click();
    EXPECT_EQ(pesquisa.UltimoEncontrado(aberta), nullptr);  // the closed screen is forgotten
    Registro<IPesquisaParametro>::registrar(nullptr);
}

TEST_F(ConfProd, PermissoesDaAbaDePrecosPorUsuario)
{
    // This runs before JOAO is inserted, so every user already present gets the permission and
    // JOAO alone starts without it.
    banco.executar("UPDATE CADUSUA SET ATIVO = 'S', PERMISSAOABAPRECO = 1");
    banco.executar("INSERT INTO CADUSUA (USUARIO, NOME, PRECOSAALTERAR, ATIVO, PERMISSAOABAPRECO) VALUES "
                   "('JOAO', 'JOAO', '', 'S', 0)");
    QStringList vistos;
    // Stands in for the modal loop: the callback gets the dialog when the button opens it, works
    // its controls and returns the result, so the click below returns with the permissions already
    // saved.
    Registro<dialogoModal::Executor>::registrar([&vistos](QDialog& d) {
        auto& p = static_cast<TfrmPermissaoUsuarios&>(d);
        p.show();  // the users are loaded as the dialog shows
        QListWidget* lista = p.Frame()->Lista();
        EXPECT_EQ(p.Frame()->title(), QStringLiteral("Usuários que terão acesso a aba \"Preço/Fornecedor\""));
        EXPECT_FALSE(p.findChild<QPushButton*>(QStringLiteral("btnInfo"))->isHidden());
        // The states are noted before the callback changes them, "+" for ticked and "-" for not,
        // so vistos shows what was loaded from the database.
        for (int i = 0; i < lista->count(); ++i)
            vistos << lista->item(i)->text() + (lista->item(i)->checkState() == Qt::Checked ? "+" : "-");
        lista->item(1)->setCheckState(Qt::Checked);    // JOAO
        lista->item(2)->setCheckState(Qt::Unchecked);  // MARIA
        p.findChild<QPushButton*>(QStringLiteral("btnConfirmar"))->click();
        return d.result();
    });
    abrir();
    tela->btPermissoesAbaPreco->click();
    EXPECT_THAT(vistos, ElementsAre("ADMIN+", "JOAO-", "MARIA+"));
    EXPECT_EQ(banco.valor("SELECT PERMISSAOABAPRECO FROM CADUSUA WHERE USUARIO = 'JOAO'").toInt(), 1);
    EXPECT_EQ(banco.valor("SELECT PERMISSAOABAPRECO FROM CADUSUA WHERE USUARIO = 'MARIA'").toInt(), 0);
}

// Counts the calls made back to the product register, which is all the next test needs from it.
struct CadastroConfiguracaoFalso : ICadastroProdutoConfiguracao {
    int reaberturas = 0;
    void ReabreParafat() override { ++reaberturas; }
};

// The dialog is opened through Configurar, as the register does, and left with Sair instead of Ok.
// The register must still be told to reopen its parameters, exactly once and only after the dialog
// has closed.
TEST_F(ConfProd, CadastroReabreOsParametrosAoFechar)
{
    CadastroConfiguracaoFalso cadastro;
    bool mostrado = false;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        mostrado = d.windowTitle() == QStringLiteral("Configurações de Produto");
        // Checked while the dialog is still open, so a call made too early is caught here and not
        // hidden in the final count.
        EXPECT_EQ(cadastro.reaberturas, 0);
        static_cast<TFConfProd&>(d).BtSair->click();
        return int(QDialog::Rejected);
    });
    TFConfProd::Configurar(&cadastro);
    // Proves that the callback ran with the right dialog; without it, the check inside the
    // callback could be skipped unnoticed.
    EXPECT_TRUE(mostrado);
    EXPECT_EQ(cadastro.reaberturas, 1);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace

}  // namespace teste_model_produto_cadastro_screens_conf_prod_test
