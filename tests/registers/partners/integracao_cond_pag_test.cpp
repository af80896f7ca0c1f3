/*
 * Runs the bank, cash and receivables integration of a payment term through the shared fixture: a
 * test opens the page, starts an inclusion, types codes and then looks at the view, the messages
 * and the row to be saved. Leaving a box checks its code only when estado.UltimaTecla is 13, so
 * ValidarGravacao checks again at OK, and PreencherGravacao then turns the page into column
 * values. The kind counts from 0 on the page and from 1 in TIPOINTEGRACAO.
 */
#include "cond_pag_topicos_teste.h"

#include "core/texto/preenchimento.h"

#include <gmock/gmock.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

class IntegracaoCondPagTest : public CondPagTopicosTeste {};

// What a kind of "Tipo de Integração" lays out.
struct LayoutIntegCondPagCaso {
    // The position in rgTipoIntegracao, one less than the stored number.
    int Tipo;
    bool Dias;
    // Whether nbDadosFatu shows; when it does, its page has the same index as the kind.
    bool Caderno;
};

}  // namespace

TEST_F(IntegracaoCondPagTest, TheInstallationSwitchShowsOrHidesTheGroupAtOpening)
{
    for (const bool ligada : {true, false}) {
        SCOPED_TRACE(ligada);
        // Set before opening, which is when the page takes the switch into account.
        integracaoLigada(ligada);
        abrir();
        EXPECT_EQ(estado.IntegracaoHabilitada, ligada);
        for (const char* c : {"gbintegracao", "rgTipoIntegracao", "ckGeraLancCH", "nbDadosFatu"})
            EXPECT_EQ(visao.Visivel(QString::fromLatin1(c)), ligada) << c;
        // With the switch off no kind is selected, hence -1. With it on the first kind is, and as
        // that one has no clearing days, their box and label are hidden in both rounds.
        EXPECT_EQ(visao.Indice(u"rgTipoIntegracao"_s), ligada ? 0 : -1);
        EXPECT_FALSE(visao.Habilitado(u"rgTipoIntegracao"_s));
        EXPECT_FALSE(visao.Visivel(u"DiasCompensacao"_s));
        EXPECT_FALSE(visao.Visivel(u"Label26"_s));
        EXPECT_EQ(visao.itens[u"rgTipoIntegracao"_s],
                  QStringList({u"Bancos"_s, u"Caixa"_s, u"Receber"_s, u"Rec. Parc. Única"_s}));
        // Only the chart's credit accounts of seven digits are offered.
        EXPECT_EQ(visao.itens[u"MostraCx"_s], QStringList{u"CAIXA GERAL  1010001"_s});
        EXPECT_EQ(visao.itens[u"MostraBanco"_s], QStringList({u"BANCO DO BRASIL"_s, u"BRADESCO"_s}));
    }
}

TEST_F(IntegracaoCondPagTest, EachKindLaysOutItsOwnFields)
{
    abrir();
    incluir();
    const LayoutIntegCondPagCaso casos[] = {{0, false, true}, {1, false, true}, {2, true, false}, {3, true, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        // Filled again in each round, because kinds 0 and 1 empty it; otherwise kind 2 would have
        // no 10 left to keep.
        visao.DefinirTexto(u"DiasCompensacao"_s, u"10"_s);
        visao.DefinirIndice(u"rgTipoIntegracao"_s, c.Tipo);
        // Setting the index on the view does not tell the engine, so the click is called by hand.
        integracao->rgTipoIntegracaoClick();
        EXPECT_TRUE(visao.Visivel(u"gbintegracao"_s));
        EXPECT_EQ(visao.Visivel(u"DiasCompensacao"_s), c.Dias);
        EXPECT_EQ(visao.Visivel(u"Label26"_s), c.Dias);
        EXPECT_EQ(visao.Visivel(u"nbDadosFatu"_s), c.Caderno);
        if (c.Caderno)
            EXPECT_EQ(visao.Indice(u"nbDadosFatu"_s), c.Tipo);
        // "Bancos" and "Caixa" empty the clearing days.
        EXPECT_EQ(visao.Texto(u"DiasCompensacao"_s), c.Dias ? u"10"_s : QString());
    }

    // An inclusion must not bring back the group that the switch hid at opening.
    integracaoLigada(false);
    abrir();
    incluir();
    EXPECT_FALSE(visao.Visivel(u"gbintegracao"_s));
}

TEST_F(IntegracaoCondPagTest, ThePaymentFormIsPaddedAndCheckedOnEnter)
{
    abrir();
    incluir();
    digitar("CodForma", u"1"_s);
    // Left with Tab: nothing checked.
    integracao->CodFormaExit();
    EXPECT_EQ(visao.Texto(u"CodForma"_s), u"1"_s);

    estado.UltimaTecla = 13;
    integracao->CodFormaExit();
    // The code is padded to two digits, 1 to 01, and the lookup beside it moves to the matching
    // row.
    EXPECT_EQ(visao.Texto(u"CodForma"_s), u"01"_s);
    EXPECT_EQ(integracao->ChaveForma(), u"01"_s);
    EXPECT_EQ(visao.Indice(u"MostraForma"_s), 0);
    EXPECT_TRUE(dialogos.textos().isEmpty());

    digitar("CodForma", u"7"_s);
    // An unknown code leaves nothing behind: the box and the key are both emptied, so ChaveForma
    // cannot return the 01 accepted before. The pressed key is cleared as well.
    EXPECT_FALSE(integracao->CodFormaExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código não cadastrado"_s));
    EXPECT_EQ(visao.Texto(u"CodForma"_s), QString());
    EXPECT_EQ(integracao->ChaveForma(), QString());
    EXPECT_EQ(visao.foco, u"CodForma"_s);
    EXPECT_EQ(estado.UltimaTecla, 0);
}

TEST_F(IntegracaoCondPagTest, TheAccountMustBeOfTheLoggedBranchOrOfEveryBranch)
{
    struct Caso {
        const char* Banco;
        const char* Agencia;
        const char* Conta;
        QString Mensagem;
        // The box that must be emptied and focused; null when the account is accepted.
        const char* Esvaziado;
    };
    // The checks go from bank to agency to account and stop at the first failure, so each refused
    // case gives one message. Account 1000 is good under bank 1 and agency 123, yet with bank 237
    // it fails at the agency, and with 999 already at the bank.
    const Caso casos[] = {
        {"1", "123", "1000", {}, nullptr},
        {"1", "123", "2000", {}, nullptr},
        {"1", "123", "3000", u"A Empresa desta Conta é diferente da Empresa atual !"_s, "Conta"},
        {"1", "123", "4000", u"A Empresa desta Conta não foi inicializada !"_s, "Conta"},
        {"1", "123", "9999", u"Conta Inválida !"_s, "Conta"},
        {"237", "123", "1000", u"Agência Inválida !"_s, "CodAgen"},
        {"999", "123", "1000", u"Banco Inválido !"_s, "CodBanco"},
    };
    abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Conta);
        SCOPED_TRACE(c.Banco);
        // Messages pile up from case to case, and ElementsAre would count the older ones.
        dialogos.limpar();
        incluir();
        digitar("CodBanco", QString::fromLatin1(c.Banco));
        digitar("CodAgen", QString::fromLatin1(c.Agencia));
        digitar("Conta", QString::fromLatin1(c.Conta));
        estado.UltimaTecla = 13;
        const bool aceita = integracao->ContaExit2();
        EXPECT_EQ(aceita, c.Mensagem.isEmpty());
        if (c.Mensagem.isEmpty()) {
            EXPECT_TRUE(dialogos.textos().isEmpty());
            // Leaving the account also completes the codes typed before it: bank 1 becomes 0001
            // and agency 123 becomes 00123.
            EXPECT_EQ(visao.Texto(u"CodBanco"_s), FStrZero(QString::fromLatin1(c.Banco), 4));
            EXPECT_EQ(visao.Texto(u"CodAgen"_s), u"00123"_s);
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.Mensagem));
            EXPECT_EQ(visao.Texto(QString::fromLatin1(c.Esvaziado)), QString());
            EXPECT_EQ(visao.foco, QString::fromLatin1(c.Esvaziado));
        }
    }
}

TEST_F(IntegracaoCondPagTest, ABankLeftWithTabIsCheckedAtOk)
{
    abrir();
    incluir();
    digitar("CodForma", u"2"_s);
    digitar("CodBanco", u"9"_s);
    // No Enter was recorded, so the unknown bank 9 passes here and is caught only by
    // ValidarGravacao.
    integracao->CodBancoExit();
    EXPECT_FALSE(integracao->ValidarGravacao());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Banco Inválido !"_s));
    EXPECT_EQ(visao.Texto(u"CodBanco"_s), QString());
    // The form typed as 2 was padded in the same run that refused the bank.
    EXPECT_EQ(visao.Texto(u"CodForma"_s), u"02"_s);

    dialogos.limpar();
    digitar("CodBanco", u"1"_s);
    // A bank without agency and account is enough to save.
    EXPECT_TRUE(integracao->ValidarGravacao());
    EXPECT_TRUE(dialogos.textos().isEmpty());
    QVariantHash linha;
    // False stands for a new term and true for an altered one, which decides how columns that do
    // not apply are treated.
    integracao->PreencherGravacao(linha, false);
    EXPECT_EQ(linha.value(u"CODBANCO"_s), QVariant(u"0001"_s));
    EXPECT_EQ(linha.value(u"CODFORMA"_s), QVariant(u"02"_s));
    EXPECT_EQ(linha.value(u"TIPOINTEGRACAO"_s), QVariant(1));
}

TEST_F(IntegracaoCondPagTest, OkChecksTheClearingDaysFirstAndTheCashAccountOfItsKind)
{
    abrir();
    incluir();
    digitar("CodForma", u"99"_s);
    visao.DefinirIndice(u"rgTipoIntegracao"_s, 2);
    integracao->rgTipoIntegracaoClick();
    visao.DefinirTexto(u"DiasCompensacao"_s, u"-1"_s);
    // The negative days end the run at once: there is one message and the focus is on their box,
    // whatever the other codes hold.
    EXPECT_FALSE(integracao->ValidarGravacao());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Dias p/ Compensação não pode ser menor que zero."_s));
    EXPECT_EQ(visao.foco, u"DiasCompensacao"_s);

    dialogos.limpar();
    digitar("CodForma", u"1"_s);
    visao.DefinirIndice(u"rgTipoIntegracao"_s, 1);
    // Changing to cash also empties the clearing days, so the -1 above no longer blocks the save.
    integracao->rgTipoIntegracaoClick();
    // A bank left on the other page is not the cash kind's concern.
    digitar("CodBanco", u"999"_s);
    // Of the two accounts tried, only 1010001 is in the list offered by MostraCx; 1010002 is
    // refused and its box emptied.
    digitar("ContaCxa", u"1010002"_s);
    EXPECT_FALSE(integracao->ValidarGravacao());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Conta Caixa Não Cadastrada ou Inválida!"_s));
    EXPECT_EQ(visao.Texto(u"ContaCxa"_s), QString());

    dialogos.limpar();
    digitar("ContaCxa", u"1010001"_s);
    EXPECT_TRUE(integracao->ValidarGravacao());
    // When everything passes, the focus moves on to the OK button.
    EXPECT_EQ(visao.foco, u"BtOk"_s);
    QVariantHash linha;
    integracao->PreencherGravacao(linha, false);
    EXPECT_EQ(linha.value(u"TIPOINTEGRACAO"_s), QVariant(2));
    EXPECT_EQ(linha.value(u"CONTACX"_s), QVariant(u"1010001"_s));
    // On inclusion the columns that do not apply stay unset.
    EXPECT_FALSE(linha.contains(u"CODBANCO"_s));
    EXPECT_FALSE(linha.contains(u"CONTA"_s));
}

// Opening with the switch off leaves no kind selected, but the saved row still needs one:
// TIPOINTEGRACAO gets 1 and the days get 0. The bank and cash columns must be absent from the row,
// not present with a null.
TEST_F(IntegracaoCondPagTest, WithTheSwitchOffANewTermIsOfTheBankKindWithoutABank)
{
    integracaoLigada(false);
    abrir();
    incluir();
    digitar("CodForma", u"1"_s);
    EXPECT_TRUE(integracao->ValidarGravacao());
    QVariantHash linha;
    integracao->PreencherGravacao(linha, false);
    EXPECT_EQ(linha.value(u"TIPOINTEGRACAO"_s), QVariant(1));
    EXPECT_EQ(linha.value(u"DIASCOMPENSACAO"_s), QVariant(0));
    for (const char* c : {"CODBANCO", "CODAGEN", "CONTA", "CONTACX"})
        EXPECT_FALSE(linha.contains(QString::fromLatin1(c))) << c;
}

TEST_F(IntegracaoCondPagTest, AnAlteredTermToReceivablesKeepsItsDaysAndNullsTheBankAndCash)
{
    // Changed before opening, so the page loads term 001 as a bank term with every integration
    // column filled.
    banco.executar(u"UPDATE CONDPAG SET TIPOINTEGRACAO = 1, CODBANCO = '0001', CODAGEN = '00123', "
                   "CONTA = '1000', CONTACX = '1010001' WHERE CODPRAZO = '001'"_s);
    abrir();
    estado.Atual = 1;
    // Shows the record at estado.Atual, counted from 1. The stored kind 1 becomes index 0, and
    // each stored code also selects its row in the lookup beside it.
    motor->PMostraDados();
    EXPECT_EQ(visao.Indice(u"rgTipoIntegracao"_s), 0);
    EXPECT_EQ(integracao->ChaveBanco(), u"0001"_s);
    EXPECT_EQ(visao.Indice(u"MostraBanco"_s), 0);
    EXPECT_EQ(visao.Indice(u"MostraAgencia"_s), 0);
    EXPECT_EQ(visao.Indice(u"MostraConta"_s), 0);
    EXPECT_EQ(visao.Indice(u"MostraCx"_s), 0);

    integracao->Habilitar(true);
    visao.DefinirIndice(u"rgTipoIntegracao"_s, 2);
    integracao->rgTipoIntegracaoClick();
    visao.DefinirTexto(u"DiasCompensacao"_s, u"10"_s);
    QVariantHash linha;
    // In an alteration the columns of the old kind are written as nulls; left out, as in an
    // inclusion, they would keep the old bank and cash account in the table.
    integracao->PreencherGravacao(linha, true);
    EXPECT_EQ(linha.value(u"TIPOINTEGRACAO"_s), QVariant(3));
    EXPECT_EQ(linha.value(u"DIASCOMPENSACAO"_s), QVariant(10));
    for (const char* c : {"CODBANCO", "CODAGEN", "CONTA", "CONTACX"}) {
        // Presence is tested first, because value() of a missing column gives an invalid QVariant,
        // which also counts as null.
        ASSERT_TRUE(linha.contains(QString::fromLatin1(c))) << c;
        EXPECT_TRUE(linha.value(QString::fromLatin1(c)).isNull()) << c;
    }

    // A stored receivables term shows its clearing days.
    banco.executar(u"UPDATE CONDPAG SET TIPOINTEGRACAO = 4, DIASCOMPENSACAO = 7 WHERE CODPRAZO = '002'"_s);
    // The UPDATE went past the engine, so the records are read again before term 002 is shown.
    motor->Reabrir(false);
    estado.Atual = 2;
    // Empties what term 001 left on the page, so the 7 days can only come from the record.
    integracao->Limpar();
    motor->PMostraDados();
    EXPECT_EQ(visao.Indice(u"rgTipoIntegracao"_s), 3);
    EXPECT_EQ(visao.Texto(u"DiasCompensacao"_s), u"7"_s);
    EXPECT_TRUE(visao.Visivel(u"DiasCompensacao"_s));
}

TEST_F(IntegracaoCondPagTest, TheLookUpsCopyTheirKeyAndDropDownOnEnter)
{
    abrir();
    incluir();
    visao.DefinirIndice(u"MostraBanco"_s, 1);
    // Choosing a bank copies its key, 0237 for the second row, and refills the agencies with those
    // of that bank alone, so index 0 below is PRACA with key 00456.
    integracao->MostraBancoClick();
    EXPECT_EQ(visao.Texto(u"CodBanco"_s), u"0237"_s);
    EXPECT_EQ(visao.itens[u"MostraAgencia"_s], QStringList{u"PRACA"_s});
    visao.DefinirIndice(u"MostraAgencia"_s, 0);
    integracao->MostraAgenciaClick();
    EXPECT_EQ(visao.Texto(u"CodAgen"_s), u"00456"_s);

    // Entered with Enter while the edit is empty: the list drops down one
    // row further; with a code typed, or by Tab, nothing happens.
    integracao->MostraFormaEnter();
    EXPECT_TRUE(visao.listasAbertas.isEmpty());
    estado.UltimaTecla = 13;
    integracao->MostraFormaEnter();
    EXPECT_EQ(visao.listasAbertas, QStringList{u"MostraForma"_s});
    // One row further from -1, where nothing is selected, is row 0, and the click then copies its
    // key 01.
    EXPECT_EQ(visao.Indice(u"MostraForma"_s), 0);
    integracao->MostraFormaClick();
    EXPECT_EQ(visao.Texto(u"CodForma"_s), u"01"_s);
    integracao->MostraFormaEnter();
    // The box now holds 01, so the list does not open a second time and the count stays at 1.
    EXPECT_EQ(visao.listasAbertas.size(), 1);
}
