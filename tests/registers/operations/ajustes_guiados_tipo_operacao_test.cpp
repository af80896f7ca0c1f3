// The guided ICMS adjustment configurations of the operation-type register
// on a fresh database: the CFOP lists of the first two adjustments, the
// rules of the ICMS ST refund, the assistants of the ICMS ST restitution, of
// the MG decree and of the ICMS OP crediting, the credit description
// question and the clear-or-test routines they share.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "registers/operations/ajustes_guiados_tipo_operacao.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_ajustes_guiados_tipo_operacao_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The position of a letter here is the index of the radio group TpOperacao: '1' is 0, 'A' is 9,
// 'B' is 10, 'C' is 11 and 'D' is 12. Reordering the string would make every test pick another
// kind.
const QString kTipos = u"123456789ABCDE"_s;

// Stands in for the screen's own routines. It changes nothing on the fake view and only records
// the calls, so a test can check that the adjustments asked for the NF-e options to be switched
// and with which value.
class RotinasFalsas : public IRotinasAjustesGuiadosTipoOperacao {
public:
    void PHabilitaOpcoesNFe(bool Habilita) override { habilitacoesNFe << Habilita; }
    QList<bool> habilitacoesNFe;
};

// Drives TAjustesGuiadosTipoOperacao against a fake view, scripted dialogs and a test database.
// Each test puts values into the controls, queues the answers the user would give, calls one
// routine and then reads back the controls, the messages and the focus.
class AjustesGuiados : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The context has to give the adjustments this fixture's own view and state, not snapshots
        // of them: the tests go on changing visao and estado.Modo after this point and expect the
        // routines to see the new values. The connection must likewise see the rows the tests
        // insert through banco.
        contexto = std::make_unique<TContextoCadTipoOP>(
            TContextoCadTipoOP{visao, estado, TConexao::getInstancia()->GetConexao()});
        ajustes = std::make_unique<TAjustesGuiadosTipoOperacao>(*contexto, rotinas);
        estado.Modo = u"I"_s;
    }

    // indexOf returns a qsizetype, hence the cast to the int the view takes. A letter missing from
    // kTipos would give -1, which tipoNaTela could not turn back into a letter.
    void tipo(char Tipo) { visao.DefinirIndice(u"TpOperacao"_s, static_cast<int>(kTipos.indexOf(QChar(Tipo)))); }
    QChar tipoNaTela() const { return kTipos.at(visao.Indice(u"TpOperacao"_s)); }
    // Takes the item's position in the group: 0 is "Não Utiliza", and the tests below use 1 to 8
    // for the adjustments.
    void ajuste(int Item) { visao.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, Item); }

    // Every part of the screen in the state the assistants leave, on a type
    // of kind C.
    void telaLimpa()
    {
        tipo('C');
        // The first argument true means clear; false would only test and report. The second one
        // matters for the test of the special note, so it is false here.
        ajustes->FOpcoesComplementos(true, false);
        ajustes->FOpcoesIntegracao(true);
        ajustes->FOpcoesPisCofins(true);
        ajustes->FOpcoesDadosIniciais(true);
        ajustes->FOpcoesSped(true);
        ajustes->FOpcoesNFe(true);
        // Reset by hand because the test done by FOpcoesNFe tolerates a selected MG item, so its
        // success says nothing about this group.
        visao.DefinirIndice(u"rdNfeApuracaoICMSST"_s, 0);
    }

    // The declaration order matters: members are destroyed in reverse, so the view, the state and
    // the routines outlive the context and the adjustments built on them.
    VisaoCadTipoOPFalsa visao;
    TEstadoCadTipoOP estado;
    RotinasFalsas rotinas;
    std::unique_ptr<TContextoCadTipoOP> contexto;
    std::unique_ptr<TAjustesGuiadosTipoOperacao> ajustes;
    // Queued answers are used in the order given: responder(true).responder(false) says Yes to the
    // first question and No to the second. textos() lists only the texts shown, while mensagens()
    // also carries the kind of message and its title.
    DialogosRoteirizados dialogos;
};

}  // namespace

// The first two adjustments take only the CFOPs the database lists for
// them; a database that lists none for operation types takes any.
TEST_F(AjustesGuiados, CfopDosAjustesUmEDoisSegueALista)
{
    ajuste(1);
    // NOP holds two CFOPs of four characters parted by a slash, and NOP2 holds two more. Here 5102
    // is the first CFOP and the second is blank; "    /5603" in NOP2 would make 5603 the fourth.
    visao.DefinirTexto(u"NOP"_s, u"5102/    "_s);
    EXPECT_TRUE(ajustes->FValidaCfopAjusteIcmsSt());
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // VALOR is the number of the adjustment, so both rows belong to item 1. The alert below names
    // them joined as "1605; 5605".
    for (const char* cfop : {"1605", "5605"})
        banco.executar(QStringLiteral("INSERT INTO CFOP_OPERACAO (TABELA, CAMPO, VALOR, CFOP) "
                                      "VALUES ('CDOPERC', 'NFAJUSTEICMSST', '1', '%1')")
                           .arg(QLatin1String(cfop)));
    // This row shows its effect only at the end of the test. If CAMPO were ignored, 5102 would
    // count as listed for adjustment 2, and the last check, which expects a refusal naming 5603
    // alone, would fail.
    banco.executar("INSERT INTO CFOP_OPERACAO (TABELA, CAMPO, VALOR, CFOP) VALUES ('CDOPERC', 'OUTRO', '2', '5102')");
    struct Caso {
        int ajuste;
        const char* nop;
        const char* alerta;  // nullptr: accepted
    };
    // One listed CFOP is enough: 1605/5102 passes although 5102 is not in the list. A wholly blank
    // field is refused with the same alert as a wrong code.
    const Caso casos[] = {
        {1, "5102/    ", "Conforme resolução nº 4855, de 29/12/2015, o CFOP inserido para Credito acumulado "
                         "abatimento ICMS ST/Estoque deve ser:\r1605; 5605"},
        {1, "5605/    ", nullptr},
        {1, "1605/5102", nullptr},
        {1, "    /    ", "Conforme resolução nº 4855, de 29/12/2015, o CFOP inserido para Credito acumulado "
                         "abatimento ICMS ST/Estoque deve ser:\r1605; 5605"},
        // Nothing listed for the second adjustment (the row of another field does not count).
        {2, "5102/    ", nullptr},
        // Other adjustments are not this rule's.
        {3, "5102/    ", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nop);
        // Messages pile up across the cases, and the checks below compare the whole list, so an
        // alert from an earlier row would break the next one.
        dialogos.limpar();
        ajuste(c.ajuste);
        visao.DefinirTexto(u"NOP"_s, QLatin1String(c.nop));
        EXPECT_EQ(ajustes->FValidaCfopAjusteIcmsSt(), c.alerta == nullptr);
        // The expected text has accents and must be decoded as UTF-8. The CFOPs and control names
        // are plain ASCII, which is why QLatin1String is enough for them.
        if (c.alerta)
            EXPECT_THAT(dialogos.mensagens(),
                        ElementsAre(DialogosRoteirizados::Mensagem(TipoMensagem::Alerta, QString::fromUtf8(c.alerta))));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
    }

    // With one row for item 2 the rule starts to apply to it: the pair of adjustment 2 and 5102,
    // accepted in the table above, is now refused with the wording of that adjustment.
    banco.executar("INSERT INTO CFOP_OPERACAO (TABELA, CAMPO, VALOR, CFOP) "
                   "VALUES ('CDOPERC', 'NFAJUSTEICMSST', '2', '5603')");
    dialogos.limpar();
    ajuste(2);
    visao.DefinirTexto(u"NOP"_s, u"5102/    "_s);
    EXPECT_FALSE(ajustes->FValidaCfopAjusteIcmsSt());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Conforme resolução nº 4855, de 29/12/2015, o CFOP para Restituição "
                                               u"de ICMS ST/Estoque deve ser:\r5603"_s));
}

// A refund note configured as it must be passes and offers the description;
// each rule broken alone refuses it on its tab and control.
TEST_F(AjustesGuiados, RessarcimentoDeIcmsStConfereCadaRegraNaOrdem)
{
    // Puts back the one configuration that passes all the rules. It runs before each case, so a
    // control broken by one case cannot cause the alert of the next.
    const auto configurado = [&] {
        tipo('C');
        ajuste(6);
        visao.DefinirTexto(u"NOP"_s, u"5603/    "_s);
        // NOP2 has to be empty: a 5603 left there would satisfy the CFOP rule and hide the case
        // that puts 5102 in NOP.
        visao.DefinirTexto(u"NOP2"_s, QString());
        // For receivables and payables, index 1 is the choice that generates nothing; the cases
        // below set 0 to provoke the refusal. For GeraLivros, index 1 is the option the rule
        // demands.
        visao.DefinirIndice(u"GeraRec"_s, 1);
        visao.DefinirIndice(u"GeraPagar"_s, 1);
        visao.DefinirIndice(u"GeraLivros"_s, 1);
        for (const char* c : {"AtualEst", "DevVenda", "DevCmp"})
            visao.DefinirTexto(QLatin1String(c), u"N"_s);
        visao.DefinirTexto(u"Descricao"_s, u"NOTA DE RESSARCIMENTO"_s);
        // Comes last so that the message list is empty when the routine under test runs.
        dialogos.limpar();
    };

    configurado();
    dialogos.responder(true);
    EXPECT_TRUE(ajustes->FValidaRessarcimentoIcmsSt());
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(DialogosRoteirizados::Mensagem(
                    TipoMensagem::Pergunta,
                    u"Deseja alterar a descrição da operação para \"RESSARCIMENTO DE ICMS ST\"?"_s)));
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"RESSARCIMENTO DE ICMS ST"_s);
    // Already so named (in any case): nothing asked.
    visao.DefinirTexto(u"Descricao"_s, u"Ressarcimento de ICMS ST"_s);
    dialogos.limpar();
    EXPECT_TRUE(ajustes->FValidaRessarcimentoIcmsSt());
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    struct Caso {
        // Changes a single control of the accepted configuration, so the alert that follows can be
        // put down to that rule alone.
        std::function<void()> quebra;
        const char* alerta;
        // The tab that must be in front after the refusal; foco is the control on it that must
        // have the focus.
        const char* aba;
        const char* foco;
    };
    const Caso casos[] = {
        {[&] { tipo('B'); },
         "Para nota de ressarcimento de ICMS-ST o tipo de operação deve ser \"C - Nota de Compl. de Saída\".",
         "TabDadInic", "TpOperacao"},
        {[&] { visao.DefinirTexto(u"NOP"_s, u"5102/    "_s); }, "Para nota de ressarcimento de ICMS-ST use CFOP 5603.",
         "TabDadInic", "NOP"},
        {[&] { visao.DefinirIndice(u"GeraRec"_s, 0); },
         "Não é permitido gerar contas a receber para nota de ressarcimento de ICMS-ST.", "TabDadInic", "GeraRec"},
        {[&] { visao.DefinirIndice(u"GeraPagar"_s, 0); },
         "Não é permitido gerar contas a pagar para nota de ressarcimento de ICMS-ST.", "TabDadInic", "GeraPagar"},
        {[&] { visao.DefinirIndice(u"GeraLivros"_s, 0); },
         "Para nota de ressarcimento de ICMS-ST o livro fiscal de ICMS deve usar a opção \"Parte não tributada é "
         "Outras\".",
         "TabDadInic", "GeraLivros"},
        {[&] { visao.DefinirTexto(u"AtualEst"_s, u"S"_s); },
         "Não é permitido atualizar estoque em nota de ressarcimento de ICMS-ST.", "TabComp", "AtualEst"},
        {[&] { visao.DefinirTexto(u"DevVenda"_s, u"S"_s); },
         "Nota de ressarcimento de ICMS-ST não pode ser do tipo de devolução de vendas.", "TabComp", "DevVenda"},
        {[&] { visao.DefinirTexto(u"DevCmp"_s, u"S"_s); },
         "Nota de ressarcimento de ICMS-ST não pode ser do tipo de devolução de compras.", "TabComp", "DevCmp"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.alerta);
        configurado();
        c.quebra();
        EXPECT_FALSE(ajustes->FValidaRessarcimentoIcmsSt());
        // Exactly one message is expected. A refused configuration must not go on to the question
        // about the description, for which no answer is queued here.
        EXPECT_THAT(dialogos.mensagens(), ElementsAre(DialogosRoteirizados::Mensagem(
                                              TipoMensagem::Alerta, QString::fromUtf8(c.alerta))));
        EXPECT_EQ(visao.AbaAtual(), QString::fromUtf8(c.aba));
        EXPECT_EQ(visao.Focado(), QLatin1String(c.foco));
    }
    // The refused receivables and payables are turned off.
    EXPECT_EQ(visao.Indice(u"GeraRec"_s), 1);
    EXPECT_EQ(visao.Indice(u"GeraPagar"_s), 1);

    // 5603 as the fourth CFOP, or no first CFOP at all, also passes.
    configurado();
    visao.DefinirTexto(u"NOP"_s, u"5102/    "_s);
    visao.DefinirTexto(u"NOP2"_s, u"    /5603"_s);
    // Answering No is no refusal: the validation still passes and the description stays as typed,
    // as the check on "NOTA DE RESSARCIMENTO" further down confirms.
    dialogos.responder(false);
    EXPECT_TRUE(ajustes->FValidaRessarcimentoIcmsSt());
    configurado();
    visao.DefinirTexto(u"NOP"_s, u"    /    "_s);
    dialogos.responder(false);
    EXPECT_TRUE(ajustes->FValidaRessarcimentoIcmsSt());
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"NOTA DE RESSARCIMENTO"_s);

    // Another adjustment, or this one's button disabled: not checked.
    configurado();
    // Kind B breaks the first rule on purpose. The calls below can pass only because the rules are
    // not applied at all, not because the screen happens to satisfy them.
    tipo('B');
    ajuste(5);
    EXPECT_TRUE(ajustes->FValidaRessarcimentoIcmsSt());
    ajuste(6);
    // The buttons of a group are controls of their own, named after the group plus "Item" and the
    // position. Item 6 remains selected here; disabling its button is enough to skip the rules.
    visao.Habilitar(u"rdgNFAjusteIcmsStEstItem6"_s, false);
    EXPECT_TRUE(ajustes->FValidaRessarcimentoIcmsSt());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Compared character by character, line breaks included. Adjacent literals are joined before the
// _s suffix applies, so the splits are only for reading.
const QString kPerguntaRestituicao =
    u"A opção \"Restituição de ICMS/ST\" deverá possuir as seguintes configurações: \r\r"
    u"- Tipo de operação (natureza) \"C - Nota de Compl. de Saída\", localizado na aba \"Dados Inicias\".\r"
    u"- Descrição como \"Restituição de ICMS/ST\" ou \"Ressarcimento de ICMS/ST\".\r"
    u"- CFOP com o código \"5603\" ou \"6603\".\r"
    u"- Aba Complementos, todas as opções desmarcadas ou iguais a \"Não\".\r"
    u"- Aba Integração, sem integração.\r"
    u"- Aba PIS/COFINS, sem marcações/preenchimentos.\r"
    u"- Aba SPED, sem preenchimentos.\r\r"
    u"Ao clicar em \"Sim\" o sistema realizará a alteração automática.\r\r"
    u"Deseja continuar?"_s;

// The restitution assistant: already configured passes silently; otherwise
// Yes configures the type when its CFOPs fit (5603 and 6603 in either
// order, one alone, or no first CFOP) and clears them when they do not.
TEST_F(AjustesGuiados, RestituicaoDeIcmsStConfiguraOuRecusaOsCfops)
{
    struct Caso {
        const char* nop;
        const char* nop2;
        bool cabe;
    };
    // The position counts, not just the presence of a valid code. 5102 as the first CFOP passes
    // when 5603 is the third, yet 5603/6603 is refused when 5102 stands fourth, and so is 5603
    // given twice.
    const Caso casos[] = {
        {"5603/6603", "    /    ", true}, {"6603/5603", "    /    ", true}, {"6603/    ", "    /    ", true},
        {"    /    ", "    /    ", true}, {"5102/    ", "5603/    ", true}, {"5102/    ", "    /    ", false},
        {"5603/5603", "    /    ", false}, {"5603/6603", "    /5102", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nop) + " " + c.nop2);
        telaLimpa();
        // The kind, the stock update, the bank integration and the MG item are set to values the
        // assistant has to change. This must come after telaLimpa, which would undo them, as it
        // would the adjustment chosen on the next line.
        tipo('B');
        ajuste(7);
        visao.DefinirTexto(u"Descricao"_s, u"DEVOLUCAO"_s);
        visao.DefinirTexto(u"NOP"_s, QLatin1String(c.nop));
        visao.DefinirTexto(u"NOP2"_s, QLatin1String(c.nop2));
        visao.DefinirTexto(u"AtualEst"_s, u"S"_s);
        visao.DefinirIndice(u"IntBan"_s, 1);
        visao.DefinirIndice(u"rdNfeApuracaoICMSST"_s, 2);
        // Earlier cases have left their own calls in the list, and the check below expects a
        // single one.
        rotinas.habilitacoesNFe.clear();
        dialogos.limpar();
        // Yes to the configuration, No to the name offered. That No does not keep "DEVOLUCAO": it
        // picks the second name, "RESSARCIMENTO DE ICMS/ST".
        dialogos.responder(true).responder(false);

        EXPECT_EQ(ajustes->FConfiguraRestituicaoIcmsSt(), c.cabe);
        // An ASSERT, so that the test stops here instead of reading past the end of the list with
        // at(0) and at(1).
        ASSERT_GE(dialogos.mensagens().size(), 2);
        EXPECT_EQ(dialogos.mensagens().at(0),
                  DialogosRoteirizados::Mensagem(TipoMensagem::PerguntaNao, kPerguntaRestituicao, u"Confirmação"_s));
        EXPECT_EQ(dialogos.mensagens().at(1).texto,
                  u"Deseja alterar a descrição da operação para \"RESTITUICAO DE ICMS/ST\"?\r\rCaso escolha não, a "
                  u"descrição será alterada para \"RESSARCIMENTO DE ICMS/ST\"."_s);
        // Checked for both outcomes: the kind and the description are already changed when the
        // CFOPs turn out not to fit.
        EXPECT_EQ(tipoNaTela(), u'C');
        EXPECT_EQ(visao.Texto(u"Descricao"_s), u"RESSARCIMENTO DE ICMS/ST"_s);
        if (c.cabe) {
            EXPECT_EQ(dialogos.mensagens().size(), 2);
            EXPECT_EQ(visao.Texto(u"AtualEst"_s), u"N"_s);
            EXPECT_EQ(visao.Indice(u"IntBan"_s), 0);
            // The MG item is reset while the adjustment stays at 7. Whatever clears the NF-e tab
            // must spare the very option the user has just chosen.
            EXPECT_EQ(visao.Indice(u"rdNfeApuracaoICMSST"_s), 0);
            EXPECT_EQ(visao.Indice(u"rdgNFAjusteIcmsStEst"_s), 7);
            // CFOPs that fit are left exactly as typed; the assistant does not fill in 5603 where
            // the field is blank.
            EXPECT_EQ(visao.Texto(u"NOP"_s), QLatin1String(c.nop));
            EXPECT_THAT(rotinas.habilitacoesNFe, ElementsAre(false));
            EXPECT_EQ(visao.Focado(), u"rdgNFAjusteIcmsStEst"_s);
            // Configured now: the next OK asks nothing.
            dialogos.limpar();
            EXPECT_TRUE(ajustes->FConfiguraRestituicaoIcmsSt());
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else {
            ASSERT_EQ(dialogos.mensagens().size(), 3);
            EXPECT_EQ(dialogos.mensagens().at(2),
                      DialogosRoteirizados::Mensagem(TipoMensagem::Alerta,
                                                     u"CFOP inválido. \rPara a opção \"Restituição de ICMS/ST\" são "
                                                     u"\rválidos apenas os CFOPs 5603 e/ou 6603."_s));
            EXPECT_EQ(visao.Texto(u"NOP"_s), QString());
            EXPECT_EQ(visao.Texto(u"NOP2"_s), QString());
            EXPECT_EQ(visao.Focado(), u"NOP"_s);
            // The stock update is still "S": when the CFOPs are refused, the assistant stops
            // before it clears the Complementos tab.
            EXPECT_EQ(visao.Texto(u"AtualEst"_s), u"S"_s);
        }
    }

    // No: back to "Não Utiliza", nothing else changed.
    telaLimpa();
    // The description and the CFOP set below already fit, so the wrong kind alone is enough to
    // bring up the question.
    tipo('B');
    ajuste(7);
    visao.DefinirTexto(u"Descricao"_s, u"RESTITUICAO DE ICMS/ST"_s);
    visao.DefinirTexto(u"NOP"_s, u"5603/    "_s);
    // focos keeps the whole history of focus changes, so it is emptied for the order check at the
    // end of this block.
    visao.focos.clear();
    dialogos.limpar();
    dialogos.responder(false);
    EXPECT_FALSE(ajustes->FConfiguraRestituicaoIcmsSt());
    EXPECT_EQ(visao.Indice(u"rdgNFAjusteIcmsStEst"_s), 0);
    EXPECT_EQ(visao.Focado(), u"rdgNFAjusteIcmsStEst"_s);
    EXPECT_EQ(tipoNaTela(), u'B');
    // The focus goes to the OK button first and only then to the group. ElementsAre checks the
    // order too, so swapping the two calls would fail here.
    EXPECT_THAT(visao.focos, ElementsAre(u"BtOk"_s, u"rdgNFAjusteIcmsStEst"_s));

    // Any other adjustment: nothing to configure.
    ajuste(6);
    dialogos.limpar();
    EXPECT_TRUE(ajustes->FConfiguraRestituicaoIcmsSt());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The MG decree assistant refuses an item whose CFOP is not registered;
// with it registered, Yes applies the item's kind, description and CFOP.
TEST_F(AjustesGuiados, ApuracaoIcmsStMgPedeOCfopCadastrado)
{
    // Each item depends on a CFOP of its own: 1603 for item 1 and 5949 for item 2.
    for (int item : {1, 2}) {
        const QString nomeItem = item == 1 ? u"Ressarcimento"_s : u"Complemento"_s;
        const QString cfop = item == 1 ? u"1603"_s : u"5949"_s;
        SCOPED_TRACE(cfop.toStdString());
        telaLimpa();
        visao.DefinirIndice(u"rdNfeApuracaoICMSST"_s, item);
        dialogos.limpar();
        // Refused with a single alert and no question, since the CFOP is looked up before the
        // assistant offers to configure anything.
        EXPECT_FALSE(ajustes->FConfiguraApuracaoIcmsStMG());
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(u"A opção \""_s + nomeItem
                                + u" de ICMS ST/FEM - Decreto 47.547 (MG)\" apenas pode ser selecionada com CFOP \""_s
                                + cfop + u"\".\rA Natureza de Operação \""_s + cfop
                                + u"\" não está cadastrada. Favor efetuar o cadastro da natureza de operação \""_s
                                + cfop + u"\"."_s));
        // Registered only after the refusal was seen. In the second round 1603 already exists and
        // item 2 is still refused, which shows that each item looks for its own code. Both rows
        // are needed by the rest of the test.
        banco.executar(u"INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('%1', 'AJUSTE')"_s.arg(cfop));
    }

    telaLimpa();
    visao.DefinirIndice(u"rdNfeApuracaoICMSST"_s, 1);
    visao.DefinirTexto(u"Descricao"_s, u"AJUSTE MG"_s);
    // Three CFOPs, a commission and another adjustment are filled in so that the assistant has
    // something to remove on several tabs.
    visao.DefinirTexto(u"NOP"_s, u"5102/6102"_s);
    visao.DefinirTexto(u"NOP2"_s, u"5405/    "_s);
    visao.DefinirTexto(u"Comissao"_s, u"S"_s);
    visao.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 2);
    dialogos.limpar();
    // One answer is enough: unlike the restitution, this assistant offers no choice of
    // description.
    dialogos.responder(true);
    EXPECT_TRUE(ajustes->FConfiguraApuracaoIcmsStMG());
    EXPECT_THAT(dialogos.mensagens(),
              ElementsAre(DialogosRoteirizados::Mensagem(
                  TipoMensagem::PerguntaNao,
                  u"A opção \"Ressarcimento de ICMS ST/FEM - Decreto 47.547 (MG)\" deverá possuir as seguintes "
                  u"configurações: \r\r- Tipo de operação (natureza) \"D - Nota de Compl. de Entr.\", localizado na "
                  u"aba \"Dados Inicias\".\r- Descrição como \"RESTITUIÇÃO DE ICMS ST - ASPECTO QUANTITATIVO\".\r- "
                  u"CFOP com o código \"1603\".\r- Aba Complementos, todas as opções desmarcadas ou iguais a "
                  u"\"Não\".\r- Aba Integração, sem integração.\r- Aba PIS/COFINS, sem marcações/preenchimentos.\r- "
                  u"Aba SPED, sem preenchimentos.\r\rAo clicar em \"Sim\" o sistema realizará a alteração "
                  u"automática.\r\rDeseja continuar?"_s,
                  u"Confirmação"_s)));
    EXPECT_EQ(tipoNaTela(), u'D');
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"RESTITUIÇÃO DE ICMS ST - ASPECTO QUANTITATIVO"_s);
    // The whole field is replaced, so 6102 disappears along with 5102, and NOP2 is emptied too.
    EXPECT_EQ(visao.Texto(u"NOP"_s), u"1603"_s);
    EXPECT_EQ(visao.Texto(u"NOP2"_s), QString());
    EXPECT_EQ(visao.Texto(u"Comissao"_s), u"N"_s);
    // Applying an MG item turns off the ICMS ST adjustment but keeps the item itself, the reverse
    // of what the restitution assistant does.
    EXPECT_EQ(visao.Indice(u"rdgNFAjusteIcmsStEst"_s), 0);
    EXPECT_EQ(visao.Indice(u"rdNfeApuracaoICMSST"_s), 1);
    EXPECT_EQ(visao.Focado(), u"rdNfeApuracaoICMSST"_s);
    // Configured now: nothing asked, also with the CFOP as a third one.
    dialogos.limpar();
    EXPECT_TRUE(ajustes->FConfiguraApuracaoIcmsStMG());
    // Moves 1603 from the first to the third CFOP behind an unrelated 5102; the check accepts it
    // there as well.
    visao.DefinirTexto(u"NOP"_s, u"5102/    "_s);
    visao.DefinirTexto(u"NOP2"_s, u"1603/    "_s);
    EXPECT_TRUE(ajustes->FConfiguraApuracaoIcmsStMG());
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // The complement item: kind C and CFOP 5949.
    telaLimpa();
    // Starts from kind D, so that the change to C comes from the assistant and not from telaLimpa.
    tipo('D');
    visao.DefinirIndice(u"rdNfeApuracaoICMSST"_s, 2);
    dialogos.responder(true);
    EXPECT_TRUE(ajustes->FConfiguraApuracaoIcmsStMG());
    EXPECT_EQ(tipoNaTela(), u'C');
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"COMPLEMENTO DE ICMS ST - ASPECTO QUANTITATIVO"_s);
    EXPECT_EQ(visao.Texto(u"NOP"_s), u"5949"_s);
    dialogos.limpar();

    // No: the option back to "Não Utiliza", nothing else changed.
    visao.DefinirIndice(u"rdNfeApuracaoICMSST"_s, 1);
    dialogos.responder(false);
    EXPECT_FALSE(ajustes->FConfiguraApuracaoIcmsStMG());
    EXPECT_EQ(visao.Indice(u"rdNfeApuracaoICMSST"_s), 0);
    EXPECT_EQ(tipoNaTela(), u'C');
    EXPECT_EQ(visao.Texto(u"NOP"_s), u"5949"_s);

    // The click runs the assistant only on the tab "TabNFe", outside consult
    // and delete, on an item.
    struct Caso {
        const char* modo;
        const char* aba;
        int item;
        bool pergunta;
    };
    // The second, third and fourth rows each differ from the first in one thing, the mode or the
    // tab, so each condition is shown to block the assistant by itself.
    const Caso cliques[] = {
        {"A", "TabNFe", 1, true}, {"C", "TabNFe", 1, false}, {"E", "TabNFe", 1, false},
        {"A", "TabComp", 1, false}, {"I", "TabNFe", 0, false},
    };
    for (const Caso& c : cliques) {
        SCOPED_TRACE(c.modo);
        estado.Modo = QLatin1String(c.modo);
        visao.aba = QLatin1String(c.aba);
        // Set again in every round because a No answer puts the group back to 0, which would
        // silence the rounds that follow.
        visao.DefinirIndice(u"rdNfeApuracaoICMSST"_s, c.item);
        dialogos.limpar();
        if (c.pergunta)
            dialogos.responder(false);
        ajustes->rdNfeApuracaoICMSSTClick();
        EXPECT_EQ(dialogos.textos().size(), c.pergunta ? 1 : 0);
    }
}

const QString kPerguntaCreditamento =
    u"Você está emitindo uma nota com a opção \"Creditamento de ICMS OP\" marcada. \r"
    u"Para esse tipo de nota as seguintes opções devem ser atendidas: \r\r"
    u"Dados Adicionais:\r"
    u"- Tipo de operação: \"A - Ent. Via Doc. Próprio\" \r"
    u"- Descrição: \"Restituição de ICMS OP\" \r"
    u"- CFOP: \"1949\"\r\r"
    u"As demais abas devem estar sem preenchimento."_s;

// The ICMS OP crediting: No on OK leaves the screen as it was; Yes, or the
// adjustment's click without a question, applies the configuration.
TEST_F(AjustesGuiados, CreditamentoIcmsOpAplicaOuDeixaComoEsta)
{
    // Fills the screen with values the configuration must change, plus two, chkEntradaDeduzIcms
    // and ICMS, that it must leave alone. The kind is already A and item 8 already selected, as
    // the configuration wants them.
    const auto preparar = [&] {
        tipo('A');
        ajuste(8);
        visao.DefinirTexto(u"Descricao"_s, u"ENTRADA"_s);
        visao.DefinirTexto(u"NOP"_s, u"1102/    "_s);
        for (const char* c : {"AtualEst", "chkTruncaVlrDevCompra", "chkPisCofinsIncideICMS", "cbGeraPISCOFINS",
                              "chkPisCofinsIncideFrete", "chkEntradaDeduzIcms", "ICMS"})
            visao.DefinirTexto(QLatin1String(c), u"S"_s);
        visao.DefinirIndice(u"EntConsig"_s, 0);
        visao.DefinirIndice(u"RgAbFinDevNF"_s, 0);
        visao.DefinirIndice(u"IntCxa"_s, 2);
        visao.DefinirTexto(u"edtFilial"_s, u"01"_s);
        visao.DefinirTexto(u"edtConta"_s, u"1.1"_s);
        dialogos.limpar();
    };

    preparar();
    // Full copies of the view's contents, taken after the preparation. Comparing them as a whole
    // catches a change in any control, not only in those listed above.
    const auto textosAntes = visao.textos;
    const auto indicesAntes = visao.indices;
    dialogos.responder(false);
    // The argument tells the two callers apart: false is the OK button, which asks first, and true
    // is the click on the adjustment, which applies without asking.
    EXPECT_FALSE(ajustes->FConfiguraCreditamentoIcmsOP(false));
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(DialogosRoteirizados::Mensagem(TipoMensagem::Pergunta, kPerguntaCreditamento)));
    EXPECT_EQ(visao.textos, textosAntes);
    EXPECT_EQ(visao.indices, indicesAntes);

    // Shared by both ways of applying the configuration, which must leave the same screen.
    const auto conferirAplicado = [&] {
        EXPECT_EQ(visao.Texto(u"Descricao"_s), u"Restituição de ICMS OP"_s);
        EXPECT_EQ(visao.Texto(u"NOP"_s), u"1949"_s);
        for (const char* c : {"AtualEst", "chkTruncaVlrDevCompra", "chkPisCofinsIncideICMS", "cbGeraPISCOFINS",
                              "chkPisCofinsIncideFrete"})
            EXPECT_EQ(visao.Texto(QLatin1String(c)), u"N"_s) << c;
        // Boxes inside the tab's groups and on other tabs are kept.
        EXPECT_EQ(visao.Texto(u"chkEntradaDeduzIcms"_s), u"S"_s);
        EXPECT_EQ(visao.Texto(u"ICMS"_s), u"S"_s);
        EXPECT_EQ(visao.Indice(u"EntConsig"_s), 1);
        // Position 2, not 0, is the neutral choice of this group; FOpcoesComplementos leaves the
        // same value when it clears.
        EXPECT_EQ(visao.Indice(u"RgAbFinDevNF"_s), 2);
        EXPECT_EQ(visao.Indice(u"IntCxa"_s), 0);
        EXPECT_EQ(visao.Texto(u"edtFilial"_s), QString());
        EXPECT_EQ(visao.Texto(u"edtConta"_s), QString());
        EXPECT_EQ(visao.Indice(u"rdgNFAjusteIcmsStEst"_s), 8);
        EXPECT_EQ(tipoNaTela(), u'A');
        // Items 1 to 7 become unavailable and only item 8 can still be chosen.
        // FValidaRessarcimentoIcmsSt looks at the same kind of button state for item 6.
        for (int item = 1; item <= 7; ++item)
            EXPECT_FALSE(visao.Habilitado(u"rdgNFAjusteIcmsStEstItem"_s + QString::number(item))) << item;
        EXPECT_TRUE(visao.Habilitado(u"rdgNFAjusteIcmsStEstItem8"_s));
    };
    // No new preparation is needed, as the No above left everything as it was.
    dialogos.responder(true);
    EXPECT_TRUE(ajustes->FConfiguraCreditamentoIcmsOP(false));
    conferirAplicado();

    preparar();
    // Returns false although the configuration is applied. The result therefore does not tell
    // whether the screen changed: with a question, Yes gives true and No gives false.
    EXPECT_FALSE(ajustes->FConfiguraCreditamentoIcmsOP(true));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    conferirAplicado();
}

// The argument selects the text: true asks about appropriating credit and false about using it.
// Yes keeps the description and the current tab; No returns false and takes the user to the
// description to correct it.
TEST_F(AjustesGuiados, DescricaoDoCreditoPerguntaSeMantem)
{
    const QString apropriacao = u"Para apropriação de crédito a descrição do tipo de operação deve ser conforme um "
                                u"dos exemplos abaixo:\r\r* APROPRIAÇÃO DE CRÉDITO INCENTIVO A CULTURA \r* "
                                u"APROPRIAÇÃO DE CRÉDITO INCENTIVO AO ESPORTE\r\rDeseja manter o nome do tipo de "
                                u"operação que está sendo informado?"_s;
    const QString utilizacao =
        u"Para utilização de crédito a descrição do tipo de operação deve ser conforme um dos exemplos abaixo:\r\r"
        u"* UTILIZAÇÃO DE CRÉDITO PAGAMENTO DE CRÉDITO TRIBUTARIO\r"
        u"* UTILIZAÇÃO DE CRÉDITO PAGAMENTO DE ICMS IMPORT ATIVO IMOB\r"
        u"* UTILIZAÇÃO DE CRÉDITO TRANSFERIDO PAGAMENTO COTAS E AÇÕES\r"
        u"* UTILIZAÇÃO DE CRÉDITO TRANSFERIDO AQUISIÇÃO ATIVO IMOB\r"
        u"* UTILIZAÇÃO DE CRÉDITO TRANSFERIDO AQUISIÇÃO MERCADORIA\r\r\r"
        u"Deseja manter o nome do tipo de operação que está sendo informado?"_s;
    visao.aba = u"TabNFe"_s;
    dialogos.responder(true).responder(false);
    EXPECT_TRUE(ajustes->FConfirmaDescricaoCredito(true));
    // Checked between the two calls, because the No to the second one moves to another tab.
    EXPECT_EQ(visao.AbaAtual(), u"TabNFe"_s);
    EXPECT_FALSE(ajustes->FConfirmaDescricaoCredito(false));
    EXPECT_THAT(dialogos.textos(), ElementsAre(apropriacao, utilizacao));
    EXPECT_EQ(visao.AbaAtual(), u"TabDadInic"_s);
    EXPECT_EQ(visao.Focado(), u"Descricao"_s);
}

// After a clearing each routine's test passes; one of its controls set
// back makes it fail, and the leeway each test allows does not.
TEST_F(AjustesGuiados, RotinasDeLimparOuTestar)
{
    using Rotina = bool (TAjustesGuiadosTipoOperacao::*)(bool);
    struct Caso {
        Rotina rotina;
        std::function<void()> muda;
        bool passa;
        const char* nome;
    };
    // Controle is copied into the returned lambda because it is a parameter of this outer one and
    // no longer exists when the case runs. The literal it points to lasts for the whole program.
    const auto marca = [&](const char* Controle) {
        return [&, Controle] { visao.DefinirTexto(QLatin1String(Controle), u"S"_s); };
    };
    const auto item = [&](const char* Controle, int Item) {
        return [&, Controle, Item] { visao.DefinirIndice(QLatin1String(Controle), Item); };
    };
    // The neutral position differs by control: IntPreData fails at 1, but EmiteCheque, GeraCtb and
    // ImprimeNf fail at 0. FOpcoesNFe and FOpcoesNFeRestituicao judge the same changes in opposite
    // ways: an MG item passes only the first, while an adjustment or chkClienteEmpresaNFe passes
    // only the second. That leeway fits a restitution, which keeps item 7 selected.
    const Caso casos[] = {
        {&TAjustesGuiadosTipoOperacao::FOpcoesIntegracao, item("IntPreData", 1), false, "pre-dated"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesIntegracao, item("OpcaoIntegracaoFinanceiraAdmCart", 2), false, "card"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesIntegracao, item("EmiteCheque", 0), false, "cheque"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesIntegracao, marca("ckAdmCart"), true, "card box not tested"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesPisCofins, marca("cbGeraPISCOFINS"), false, "no PIS/COFINS"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesPisCofins, marca("chkPisCofinsIncideImpImportacao"), false, "base"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesDadosIniciais, item("GeraCtb", 0), false, "accounting"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesDadosIniciais, item("ImprimeNf", 0), false, "print"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesDadosIniciais, marca("ANTECIPAICMSARROZ"), false, "rice"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesSped, [&] { visao.DefinirTexto(u"ContaServico"_s, u"3.1"_s); }, false,
         "account"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesSped, item("cmbRegE316", 2), false, "E316"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesNFe, item("rdgNFAjusteIcmsStEst", 3), false, "adjustment"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesNFe, marca("chkClienteEmpresaNFe"), false, "company as customer"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesNFe, item("rdNfeApuracaoICMSST", 1), true, "MG not tested"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesNFeRestituicao, item("rdNfeApuracaoICMSST", 1), false, "MG"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesNFeRestituicao, marca("chkClienteEmpresaNFe"), true, "company ignored"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesNFeRestituicao, item("rdgNFAjusteIcmsStEst", 7), true, "adjustment"},
        {&TAjustesGuiadosTipoOperacao::FOpcoesNFeRestituicao, marca("chkIcmsDeson"), false, "exempted ICMS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clearing also reports success, and the test right after it must agree. Only then does a
        // later failure point to the change made by this row.
        EXPECT_TRUE((ajustes.get()->*c.rotina)(true));
        EXPECT_TRUE((ajustes.get()->*c.rotina)(false));
        c.muda();
        // get() is needed because unique_ptr has no ->* operator, and the outer parentheses
        // because the call would otherwise bind before it.
        EXPECT_EQ((ajustes.get()->*c.rotina)(false), c.passa);
    }

    // FOpcoesComplementos takes a second argument and does not fit the Rotina pointer type, hence
    // a table of its own. passaComNota is the expected result when that argument allows a special
    // note.
    struct CasoComplementos {
        std::function<void()> muda;
        bool passa;
        bool passaComNota;
        const char* nome;
    };
    // The two expected results differ only in the row of the special note. For RgAbFinDevNF, 0
    // fails while 1 passes, although a clearing leaves 2.
    const CasoComplementos complementosCasos[] = {
        {marca("ckIpiIncideFrete"), false, false, "freight IPI"},
        {marca("CbAbateOutrasDespesasDevCompra"), false, false, "other expenses"},
        {marca("chkTruncaVlrDevCompra"), false, false, "truncation"},
        {item("SaidaConsig", 0), false, false, "consignment"},
        {item("RgAbFinDevNF", 0), false, false, "abates payables"},
        {item("RgAbFinDevNF", 1), true, true, "credit"},
        {[&] { visao.DefinirTexto(u"cmbNotasEspecificas"_s, u"Nota de Complemento de Valor"_s); }, false, true,
         "special note"},
        {marca("chkEntradaDeduzIcms"), true, true, "entry group"},
    };
    for (const CasoComplementos& c : complementosCasos) {
        SCOPED_TRACE(c.nome);
        EXPECT_TRUE(ajustes->FOpcoesComplementos(true, false));
        EXPECT_TRUE(ajustes->FOpcoesComplementos(false, false));
        c.muda();
        EXPECT_EQ(ajustes->FOpcoesComplementos(false, false), c.passa);
        EXPECT_EQ(ajustes->FOpcoesComplementos(false, true), c.passaComNota);
    }
    // Holds because another row follows the special note and its round clears the combo. With the
    // special note as the last row, its text would still be there and this check would fail.
    EXPECT_EQ(visao.Texto(u"cmbNotasEspecificas"_s), u"(Nenhum)"_s);
    // The truncation box, hidden once purchase returns are off, is cleared
    // too: a cleared screen always passes its test.
    visao.DefinirTexto(u"chkTruncaVlrDevCompra"_s, u"S"_s);
    EXPECT_TRUE(ajustes->FOpcoesComplementos(true, false));
    EXPECT_TRUE(ajustes->FOpcoesComplementos(false, false));
    // The clearing writes 2 even though the test would also accept 1.
    EXPECT_EQ(visao.Indice(u"RgAbFinDevNF"_s), 2);
}

}  // namespace teste_registers_operations_ajustes_guiados_tipo_operacao_test
