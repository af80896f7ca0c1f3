/*
 * Drives the exchange settings engine through a fake screen and compares the messages, the
 * controls and the stored rows. A test prepares the tables first, then calls cria() to load them
 * onto the screen, then edits controls and calls the matching handler itself, because setting an
 * option or a mark in the fake merely stores it. btnOKClick() validates and writes PARAMTROCAS and
 * PERMISSAOUSUARIOTROCA, while btnSairClick() leaves both alone. An answer to a question has to be
 * queued before the click that asks it.
 */
#include "configura_trocas_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace teste_sales_exchanges_configura_trocas_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

// Without a PARAMTROCAS row the screen shows the defaults; the first OK
// inserts the row, with a one-digit code padded to three, and a row of
// permissions for every listed user. With no reason registered the OK asks
// first and goes on whatever the answer.
TEST_F(ConfiguraTrocasTeste, SemLinhaMostraPadroesEInsere)
{
    // The fresh database already holds a settings row, which other tests update in place. It has
    // to go before cria() loads the screen, or the defaults and the insert would not be reached.
    banco.executar(u"DELETE FROM PARAMTROCAS"_s);
    cria();
    EXPECT_EQ(tela.Opcao(u"rdgMovEstoque"_s), 0);
    EXPECT_EQ(tela.Opcao(u"rdgGerarCreditoFinalTroca"_s), 1);
    EXPECT_EQ(tela.Opcao(u"rdgAbateFinanceiro"_s), 0);
    EXPECT_EQ(tela.Opcao(u"rdgEmitirComprovante"_s), 0);
    EXPECT_EQ(tela.Texto(u"edtQtdeDocumentos"_s), u"10"_s);
    EXPECT_EQ(tela.Texto(u"edtDiasConsulta"_s), u"20"_s);
    EXPECT_EQ(tela.Texto(u"chkConsideraAcrescimo"_s), u"S"_s);
    // The account field is locked because abatement starts at 0, and the user list because its
    // group starts without a tick.
    EXPECT_FALSE(tela.Habilitado(u"edtContaCaixaDev"_s));
    EXPECT_FALSE(tela.Habilitado(u"lstItemSemDocOrig"_s));
    EXPECT_EQ(tela.pagina, u"tbsConfiguracoes"_s);
    // ANA has no branch and DUDA is of the session's branch 01, so both are listed; BETO of branch
    // 02 is not.
    EXPECT_THAT(tela.usuarios[u"lstAlteraCreditoItem"_s], ElementsAre(u"ANA"_s, u"DUDA"_s));
    // Stock choice 0 offers the types that move stock. 009 has the same flags as 001 except that
    // it counts in commissions, and that alone keeps it out of this list.
    EXPECT_EQ(tela.listas[u"cmbTpoIdentificado"_s], (QList<QPair<QString, QString>>{{u"001"_s, u"DEVOLUCAO IDENT"_s}}));
    EXPECT_EQ(tela.listas[u"cmbTpoNaoIdentificado"_s],
              (QList<QPair<QString, QString>>{{u"002"_s, u"DEVOLUCAO NAO IDENT"_s}}));

    tela.DefinirTexto(u"edtTpoIdentificado"_s, u"1"_s);
    tela.DefinirTexto(u"edtTpoNaoIdentificado"_s, u"2"_s);
    tela.DefinirTexto(u"edtMascaraValor"_s, u"###0.000"_s);
    // Answers "No" to the question about the missing reasons. That question is recorded as well,
    // so the success message is looked up with last().
    dialogos.responder(false);
    motor->btnOKClick();
    EXPECT_EQ(dialogos.textos().last(), u"Parâmetros de troca gravados com sucesso."_s);
    EXPECT_EQ(tela.fechada, std::optional<bool>(true));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PARAMTROCAS"_s).toInt(), 1);
    // The columns are joined to compare them in one go. In standard SQL a null operand makes the
    // whole result null, so a column left unset fails here too. The 20 days and the credit choice
    // 1 are untouched defaults, and the tick "S" is stored as 1.
    EXPECT_EQ(valor(u"SELECT CODOPERDOCTOIDENT || '/' || CODOPERDOCTONAOIDENT || '/' || QTDEPADRAODIASCONSULTA || '/' || "
                    u"GERACREDITOFINALTROCA || '/' || CONSIDERAACRESCIMO || '/' || MASCARAVALOR FROM PARAMTROCAS"_s)
                  .toString(),
              u"001/002/20/1/1/###0.000"_s);
    // No permission was ticked, yet both listed users must have a row.
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PERMISSAOUSUARIOTROCA WHERE USUARIO IN ('ANA', 'DUDA')"_s).toInt(), 2);
}

// Every refusal of OK shows its message, puts the screen where the fault is
// and writes nothing.
TEST_F(ConfiguraTrocasTeste, RecusasDoOk)
{
    // A case starts from a screen that would pass, and prepara spoils it in one way. It takes the
    // screen by reference, so it changes the same object the engine reads.
    struct Caso {
        const char* nome;
        std::function<void(VisaoConfiguraTrocasFalsa&)> prepara;
        QString mensagem, foco, pagina;
    };
    // An empty page means that the refusal must not switch tabs. 001 is a real type but belongs to
    // the identified list, so the unidentified field refuses it. Zero documents is the boundary of
    // "less than or equal to zero". Both messages about an invalid type are compared exactly, and
    // they differ in the final full stop.
    const Caso casos[] = {
        {"identificado em branco", [](auto& t) { t.DefinirTexto(u"edtTpoIdentificado"_s, {}); },
         u"Tipo de operação para troca com documento de origem identificado não pode ficar em branco."_s,
         u"edtTpoIdentificado"_s, u"tbsConfiguracoes"_s},
        {"não identificado em branco", [](auto& t) { t.DefinirTexto(u"edtTpoNaoIdentificado"_s, {}); },
         u"Tipo de operação para troca com documento de origem não identificado não pode ficar em branco."_s,
         u"edtTpoNaoIdentificado"_s, u"tbsConfiguracoes"_s},
        {"identificado fora da lista", [](auto& t) { t.DefinirTexto(u"edtTpoIdentificado"_s, u"9"_s); },
         u"Tipo de operação não é válido para troca de mercadorias"_s, u"edtTpoIdentificado"_s,
         u"tbsConfiguracoes"_s},
        {"não identificado fora da lista", [](auto& t) { t.DefinirTexto(u"edtTpoNaoIdentificado"_s, u"001"_s); },
         u"Tipo de operação não é válido para troca de mercadorias."_s, u"edtTpoNaoIdentificado"_s,
         u"tbsConfiguracoes"_s},
        {"documentos zero", [](auto& t) { t.DefinirTexto(u"edtQtdeDocumentos"_s, u"0"_s); },
         u"Quantidade de documentos não pode ser menor ou igual a zero."_s, u"edtQtdeDocumentos"_s,
         u"tbsConfiguracoes"_s},
        {"crédito sem usuário", [](auto& t) { t.DefinirTexto(u"chkAlteraCreditoItem"_s, u"S"_s); },
         u"Informe um ou mais usuários que possam fazer alteração no crédito gerado."_s, u"lstAlteraCreditoItem"_s,
         u"tbsPermissoes"_s},
        {"data sem usuário", [](auto& t) { t.DefinirTexto(u"chkAlterarDataTroca"_s, u"S"_s); },
         u"Informe um ou mais usuários que possam alterar a data de troca."_s, u"lstAlterarDataTroca"_s,
         u"tbsPermissoes"_s},
        {"abatimento sem contas", [](auto& t) { t.DefinirOpcao(u"rdgAbateFinanceiro"_s, 1); },
         u"Contas caixa para abatimento financeiro ao final da troca não podem ficar em branco."_s,
         u"edtContaCaixaDev"_s, {}},
        {"abatimento sem conta de exclusão",
         [](auto& t) {
             // With the first account filled in, the check goes on to the second one and gives the
             // message of the exclusion account. Choice 2 demands accounts just as choice 1 does.
             t.DefinirOpcao(u"rdgAbateFinanceiro"_s, 2);
             t.DefinirTexto(u"edtContaCaixaDev"_s, u"11.01.001"_s);
         },
         u"Conta caixa de exclusão para abatimento financeiro ao final da troca não pode ficar em branco."_s,
         u"edtContaCaixaExc"_s, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Assigning a new fake resets the member in place, so the engine of the previous round
        // still refers to a live object until cria() replaces it.
        tela = VisaoConfiguraTrocasFalsa();
        cria();
        // Must follow cria(), whose loading fills the controls, and precede prepara, which then
        // overrides one of the valid values.
        validos();
        // Loading already shows the settings tab. Without this reset, a refusal that forgot to
        // switch tabs would still seem to have shown tbsConfiguracoes.
        tela.pagina.clear();
        c.prepara(tela);
        dialogos.limpar();
        motor->btnOKClick();
        // Exactly one message is expected: the first failed check ends the OK, so neither a second
        // complaint nor the success message may follow.
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_EQ(tela.foco, c.foco);
        EXPECT_EQ(tela.pagina, c.pagina);
        EXPECT_FALSE(tela.fechada.has_value());
        // The row of the fresh database has no operation type, so a null code proves that the
        // typed values were not written.
        EXPECT_TRUE(valor(u"SELECT CODOPERDOCTOIDENT FROM PARAMTROCAS"_s).isNull());
    }
    // One count after the loop is enough, since nothing in the loop deletes permission rows and a
    // write in any round would still show.
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PERMISSAOUSUARIOTROCA"_s).toInt(), 0);
}

// A change of the stock movement is refused while some exchanged item has
// its stock unprocessed, and given up on a "No" while some is not yet
// imported: the loaded choice comes back, and its operation types.
TEST_F(ConfiguraTrocasTeste, MudancaDoEstoqueComTrocasPendentes)
{
    struct Caso {
        const char* item;
        bool pergunta;
        QString mensagem;
    };
    // After the exchange number the values are the item, ESTOQUEPROCESSADO, TIPODOCTO and
    // CODPEDIDO. The first item has a document but its stock is unprocessed (0), which is a plain
    // refusal. The second is processed (1) but has no document, which leads to a question.
    const Caso casos[] = {
        {"(1, 1, 0, '51', '00000001')", false,
         u"Existem trocas com processamento de estoque pendente.\rNão é permitido alterar esse parâmetro nessa "
         u"situação."_s},
        {"(1, 2, 1, NULL, NULL)", true,
         u"Existem trocas que ainda não foram importadas para a nota fiscal.                     \rAo alterar esse "
         u"parâmetro as trocas já feitas não poderão ser importadas para a nota. \rFaça a importação dessas notas "
         u"antes de mudar o parâmetro. \rDeseja continuar com essa alteração?"_s},
    };
    // validos() is not used in this test, so the reason is registered here to keep the OK from
    // asking about missing reasons.
    banco.executar(u"INSERT INTO TROCA_MOTIVOS (IDMOTIVO, MOTIVO) VALUES (0, 'DEFEITO')"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        banco.executar(u"DELETE FROM TROCA_ITEM"_s);
        // mid(4) drops the leading "(1, " so that the real exchange number can take its place:
        // "(1, 1, 0, '51', '00000001')" becomes "1, 0, '51', '00000001')" behind '2600000001'.
        banco.executar(u"INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, ESTOQUEPROCESSADO, TIPODOCTO, CODPEDIDO) "
                       u"VALUES ('2600000001', "_s
                       + QLatin1String(c.item).mid(4));
        tela = VisaoConfiguraTrocasFalsa();
        cria();
        tela.DefinirTexto(u"edtTpoIdentificado"_s, u"001"_s);
        // The flag tells which field of the pair changed: true is the identified one, as with the
        // account handlers below.
        motor->edtTpoChange(true);
        tela.DefinirOpcao(u"rdgMovEstoque"_s, 1);
        // Refills both type lists for choice 1, which offers the types that do not move stock.
        motor->rdgMovEstoqueClick();
        // The types of the other choice: 001 is none of them.
        EXPECT_EQ(tela.Texto(u"edtTpoIdentificado"_s), QString());
        // value(0) gives an empty pair when the list has no rows, so an unfilled list fails the
        // comparison instead of stopping the program.
        EXPECT_EQ(tela.listas[u"cmbTpoIdentificado"_s].value(0).first, u"003"_s);
        // Both codes suit the new choice, so the OK gets past the checks of the types and reaches
        // the one for pending exchanges.
        tela.DefinirTexto(u"edtTpoIdentificado"_s, u"003"_s);
        tela.DefinirTexto(u"edtTpoNaoIdentificado"_s, u"004"_s);
        if (c.pergunta)
            dialogos.responder(false);
        dialogos.limpar();
        motor->btnOKClick();
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_EQ(tela.Opcao(u"rdgMovEstoque"_s), 0);
        // Restoring the option alone would leave the types of choice 1 on offer; 001 in front
        // shows that the lists were refilled for choice 0.
        EXPECT_EQ(tela.listas[u"cmbTpoIdentificado"_s].value(0).first, u"001"_s);
        EXPECT_EQ(tela.foco, u"rdgMovEstoque"_s);
        EXPECT_FALSE(tela.fechada.has_value());
        EXPECT_EQ(valor(u"SELECT MOVIMENTACAODEESTOQUE FROM PARAMTROCAS"_s).toInt(), 0);
    }
}

// The marks show the stored permissions of the ticked groups only; taking
// a tick off clears its marks, so the save writes 0 for every listed user;
// a listed user without a row gets one; users of other branches keep
// theirs.
TEST_F(ConfiguraTrocasTeste, PermissoesCarregadasEGravadas)
{
    // Two groups are ticked and the reprint group is not, while ANA holds all three permissions
    // below. That separates what is stored from what may be shown.
    banco.executar(u"UPDATE PARAMTROCAS SET PERMITEITEMSEMDOCTOORIGEM = 1, ALTERACREDITOITEM = 1, PERMITEREIMPRESSAO = 0"_s);
    banco.executar(u"INSERT INTO PERMISSAOUSUARIOTROCA (USUARIO, SEMDOCUMENTODEORIGEM, ALTERARCREDITODOITEM, "
                   u"REIMPRIMIRCOMPROVANTE) VALUES ('ANA', 1, 1, 1)"_s);
    // BETO is of branch 02 and therefore not listed, so his row must come through the save
    // unchanged.
    banco.executar(u"INSERT INTO PERMISSAOUSUARIOTROCA (USUARIO, SEMDOCUMENTODEORIGEM, ALTERARCREDITODOITEM, "
                   u"REIMPRIMIRCOMPROVANTE) VALUES ('BETO', 1, 1, 1)"_s);
    cria();
    EXPECT_THAT(tela.Marcados(u"lstItemSemDocOrig"_s), ElementsAre(u"ANA"_s));
    EXPECT_THAT(tela.Marcados(u"lstAlteraCreditoItem"_s), ElementsAre(u"ANA"_s));
    EXPECT_TRUE(tela.Marcados(u"lstUsuarioReimpressao"_s).isEmpty());
    EXPECT_TRUE(tela.Habilitado(u"lstItemSemDocOrig"_s));
    EXPECT_FALSE(tela.Habilitado(u"lblUsuarioReimpressao"_s));

    tela.DefinirTexto(u"chkItemSemDocOrig"_s, u"N"_s);
    // The handler finds the group by the name of its check box, then clears the marks and locks
    // the list.
    motor->chkPermissaoClick(u"chkItemSemDocOrig"_s);
    EXPECT_TRUE(tela.Marcados(u"lstItemSemDocOrig"_s).isEmpty());
    EXPECT_FALSE(tela.Habilitado(u"lstItemSemDocOrig"_s));
    tela.DefinirTexto(u"chkUsuarioReimpressao"_s, u"S"_s);
    motor->chkPermissaoClick(u"chkUsuarioReimpressao"_s);
    EXPECT_TRUE(tela.Habilitado(u"lstUsuarioReimpressao"_s));
    // DUDA has no stored row yet, so this mark reaches the table through an insert, while ANA's
    // row is updated.
    tela.Marcar(u"lstUsuarioReimpressao"_s, u"DUDA"_s, true);
    validos();
    motor->btnOKClick();
    EXPECT_EQ(tela.fechada, std::optional<bool>(true));

    // Gives three digits for a user, in the order item without document, credit change, reprint.
    const auto permissoes = [&](const char* u) {
        return valor(u"SELECT SEMDOCUMENTODEORIGEM || ALTERARCREDITODOITEM || REIMPRIMIRCOMPROVANTE FROM "
                     u"PERMISSAOUSUARIOTROCA WHERE USUARIO = '"_s
                     + QLatin1String(u) + u"'"_s)
            .toString();
    };
    // ANA loses the first permission with the tick, keeps the second, and loses the stored third
    // because its group was unticked on loading and the mark never came back: 010. DUDA gets just
    // the new mark, 001.
    EXPECT_EQ(permissoes("ANA"), u"010"_s);
    EXPECT_EQ(permissoes("DUDA"), u"001"_s);
    EXPECT_EQ(permissoes("BETO"), u"111"_s);
    // Packs two flags into one number: 0 * 10 + 1 = 1. A result of 11 would mean that the removed
    // tick was still saved.
    EXPECT_EQ(valor(u"SELECT PERMITEITEMSEMDOCTOORIGEM * 10 + PERMITEREIMPRESSAO FROM PARAMTROCAS"_s).toInt(), 1);
}

// A "Sim" on one side of credit and abatement stands only with "Não" on
// the other; abatement "Não" clears and locks the account fields, so the
// stored accounts are saved empty.
TEST_F(ConfiguraTrocasTeste, CreditoAbatimentoEContas)
{
    // The accounts are stored although abatement is "Não", so loading has to empty the fields on
    // its own, before any click.
    banco.executar(u"UPDATE PARAMTROCAS SET ABATERFINANCEIRO = 0, ABATERFINANCEIROCONTACXDEV = '1101001', "
                   u"ABATERFINANCEIROCONTACXEXC = '1101002', GERACREDITOFINALTROCA = 2"_s);
    cria();
    EXPECT_EQ(tela.Texto(u"edtContaCaixaDev"_s), QString());
    // doCredito says which side was changed last. That side keeps its value and the other one
    // gives way.
    struct Caso {
        const char* mudanca;
        int credito, abate;
        bool doCredito;
        int creditoFinal, abateFinal;
    };
    // The values are 0 "Não", 1 "Sim" and 2 "Perguntar". Credit set to 1 beside abatement 2 forces
    // abatement to 0; credit set to 2 beside abatement 1 turns it into 2. From the other side,
    // abatement 1 forces credit 1 to 0 and abatement 2 turns it into 2. Abatement 0 leaves credit
    // 1 as it is.
    const Caso casos[] = {
        {"crédito Sim", 1, 2, true, 1, 0},
        {"crédito Perguntar", 2, 1, true, 2, 2},
        {"abatimento Sim", 1, 1, false, 0, 1},
        {"abatimento Perguntar", 1, 2, false, 2, 2},
        {"abatimento Não", 1, 0, false, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mudanca);
        tela.DefinirOpcao(u"rdgGerarCreditoFinalTroca"_s, c.credito);
        tela.DefinirOpcao(u"rdgAbateFinanceiro"_s, c.abate);
        // Typed again in each round, because a round that ends with abatement 0 has emptied the
        // field and the next one could not show whether it keeps the account.
        tela.DefinirTexto(u"edtContaCaixaDev"_s, u"1101001"_s);
        if (c.doCredito)
            motor->rdgGerarCreditoFinalTrocaClick();
        else
            motor->rbtAbateFinancFinalTrocaClick();
        EXPECT_EQ(tela.Opcao(u"rdgGerarCreditoFinalTroca"_s), c.creditoFinal);
        EXPECT_EQ(tela.Opcao(u"rdgAbateFinanceiro"_s), c.abateFinal);
        EXPECT_EQ(tela.Habilitado(u"cmbMostraContaCaixaExc"_s), c.abateFinal > 0);
        EXPECT_EQ(tela.Texto(u"edtContaCaixaDev"_s).isEmpty(), c.abateFinal == 0);
    }
    // The save works on what the last case left: credit 1, abatement 0 and empty accounts, hence
    // "//1".
    validos();
    motor->btnOKClick();
    // COALESCE lets an account be stored as null or as an empty string; without it a null would
    // blank out the whole result.
    EXPECT_EQ(valor(u"SELECT COALESCE(ABATERFINANCEIROCONTACXDEV, '') || '/' || COALESCE(ABATERFINANCEIROCONTACXEXC, "
                    u"'') || '/' || GERACREDITOFINALTROCA FROM PARAMTROCAS"_s)
                  .toString(),
              u"//1"_s);
}

// An account code must be one of its list: debit accounts for
// "Devolução:", credit accounts for "Exclusão:"; the list follows the code.
TEST_F(ConfiguraTrocasTeste, ContaCaixaValidada)
{
    cria();
    tela.DefinirOpcao(u"rdgAbateFinanceiro"_s, 1);
    // Unlocks the account fields. It also settles the credit side, which is why the saved row ends
    // in "/1/0".
    motor->rbtAbateFinancFinalTrocaClick();
    // The code is typed with dots but listed and stored as 1101001, so the lookup has to ignore
    // them.
    tela.DefinirTexto(u"edtContaCaixaDev"_s, u"11.01.001"_s);
    motor->edtContaCaixaChange(true);
    EXPECT_EQ(tela.Texto(u"cmbMostraContaCaixaDev"_s), u"1101001"_s);
    // 1101001 is a debit account, so leaving the return field is silent; the single message
    // expected below comes from the second exit.
    motor->edtContaCaixaExit(true);
    // The same account exists, but as a debit account it is not in the credit list of the
    // exclusion field. It is refused, emptied and given the focus.
    tela.DefinirTexto(u"edtContaCaixaExc"_s, u"11.01.001"_s);
    motor->edtContaCaixaExit(false);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Conta caixa não cadastrada."_s));
    EXPECT_EQ(tela.Texto(u"edtContaCaixaExc"_s), QString());
    EXPECT_EQ(tela.foco, u"edtContaCaixaExc"_s);

    tela.DefinirTexto(u"edtContaCaixaExc"_s, u"11.01.002"_s);
    validos();
    motor->btnOKClick();
    EXPECT_EQ(valor(u"SELECT ABATERFINANCEIROCONTACXDEV || '/' || ABATERFINANCEIROCONTACXEXC || '/' || "
                    u"ABATERFINANCEIRO || '/' || GERACREDITOFINALTROCA FROM PARAMTROCAS"_s)
                  .toString(),
              u"1101001/1101002/1/0"_s);
}

// "Sair" closes without writing, also not the marks.
TEST_F(ConfiguraTrocasTeste, SairNaoGrava)
{
    cria();
    tela.DefinirTexto(u"chkUsuarioReimpressao"_s, u"S"_s);
    motor->chkPermissaoClick(u"chkUsuarioReimpressao"_s);
    tela.Marcar(u"lstUsuarioReimpressao"_s, u"ANA"_s, true);
    // Makes the screen one that OK would accept, so nothing but the choice of "Sair" can explain
    // the missing rows.
    validos();
    motor->btnSairClick();
    EXPECT_EQ(tela.fechada, std::optional<bool>(false));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PERMISSAOUSUARIOTROCA"_s).toInt(), 0);
    EXPECT_TRUE(valor(u"SELECT CODOPERDOCTOIDENT FROM PARAMTROCAS"_s).isNull());
}

// The help beside the operation types names what the type must have for
// the stock choice shown.
TEST_F(ConfiguraTrocasTeste, AjudaDoTipoDeOperacao)
{
    // A static call that needs neither engine nor screen. The first flag is the identified
    // document and decides whether sales return must be ticked; the second is true for the choice
    // that does not move stock.
    EXPECT_EQ(TMotorConfiguraTrocas::TextoAjudaOperacao(false, true),
              u"O tipo de operação (documento de origem não identificado) \ra ser informado deverá possuir pelo menos "
              u"as seguintes configurações: \r- Entrada via docto próprio.\r- Não atualiza estoque.\r- Devolução de "
              u"vendas (desmarcado).\r- Gravar custo (desmarcado).\r- Considerar em Comissão (desmarcado)."_s);
    const QString identificado = TMotorConfiguraTrocas::TextoAjudaOperacao(true, false);
    // The other combination is checked just where its text differs: the opening line and the two
    // settings that depend on the flags.
    EXPECT_TRUE(identificado.startsWith(u"O tipo de operação (documento de origem identificado) \r"_s));
    EXPECT_TRUE(identificado.contains(u"\r- Atualiza estoque.\r- Devolução de vendas (marcado).\r"_s));
}

}  // namespace teste_sales_exchanges_configura_trocas_test
