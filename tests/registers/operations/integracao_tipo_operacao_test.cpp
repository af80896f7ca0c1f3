// The tab "Integração" of the operation-type register through the fake
// view, on a real database: the bank data by the bank integration, the cash
// integration and the PDV's type under a detailed cash closing, the cash
// account's obligation, and the card administrator or finance company link
// with its code, its padding and its lookup.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/integracao_tipo_operacao.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "visao_cad_tipo_op_falsa.h"

#include <QHash>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <utility>

namespace teste_registers_operations_integracao_tipo_operacao_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Stands in for the screen routines that the integration code calls, keeping what it was asked so
// a test can read it back. Lists and code lengths hold only the last value given per control,
// while the dropped-down lists and the focus moves pile up over the whole test.
class RotinasIntegracaoFalsas : public IRotinasIntegracaoTipoOperacao {
public:
    void PreencherLista(const QString& Lista, const QStringList& Itens) override { listas[Lista] = Itens; }
    void AbrirLista(const QString& Lista) override { abertas << Lista; }
    void FocarProximoControle() override { ++proximos; }
    void DefinirTamanhoMaximo(const QString& Controle, int Tamanho) override { tamanhos[Controle] = Tamanho; }

    QHash<QString, QStringList> listas;
    QStringList abertas;
    int proximos = 0;
    QHash<QString, int> tamanhos;
};

// Puts the integration logic on top of a fake view, a register state and recorded screen routines.
// A test sets control values through the view, calls the handler the screen would call, then reads
// the view again. Googletest builds a new fixture for each test, so no control value or recorded
// call carries over.
class IntegracaoTipoOperacao : public TesteComBanco {
protected:
    void SetUp() override
    {
        ValoresLogin().UsuarioLogado = u"ANA"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        // "I" is inclusion, the mode each test starts in; those about alteration ("A") or another
        // mode set it themselves.
        estado.Modo = u"I"_s;
        // Both tables are filled against their order, so the expected lists (ELO before VISA,
        // AYMORE before OMNI) show sorted rows and not the order of insertion. Row 0 is therefore
        // code 0001 or 03, and row 1 is 0002 or 07.
        banco.executar(u"INSERT INTO CARTCON (CODIGO, NOME) VALUES ('0002', 'VISA')"_s);
        banco.executar(u"INSERT INTO CARTCON (CODIGO, NOME) VALUES ('0001', 'ELO')"_s);
        banco.executar(u"INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, CODCLIENTE) VALUES ('07', 'OMNI', "
                       u"'00000001')"_s);
        banco.executar(u"INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, CODCLIENTE) VALUES ('03', 'AYMORE', "
                       u"'00000002')"_s);
    }
    // The login values are reached through a function and outlive the fixture, so they are put
    // back to their defaults for the next test.
    void TearDown() override { ValoresLogin() = TValoresLogin{}; }

    // A check box is held by the view as the text "S" or "N"; setting it here does not run its
    // click handler, which the test has to call.
    void marcar(const QString& Controle, bool Sim = true) { v.DefinirTexto(Controle, Sim ? u"S"_s : u"N"_s); }
    bool marcado(const QString& Controle) const { return v.Texto(Controle) == u"S"_s; }

    // Members are built in the order they are declared: the context needs the view and the state,
    // and the integration needs the context and the routines. Moving one above what it uses would
    // pass an object that is not yet built.
    SessaoDeTeste sessao{u"01"_s, u"ANA"_s};
    VisaoCadTipoOPFalsa v;
    TEstadoCadTipoOP estado;
    RotinasIntegracaoFalsas rotinas;
    TContextoCadTipoOP contexto{v, estado, TConexao::getInstancia()->GetConexao()};
    TIntegracaoTipoOperacao integracao{contexto, rotinas};
};

TEST_F(IntegracaoTipoOperacao, DadosBancariosSoQuandoIntegraComBanco)
{
    // Option 0 comes between two enabling options, so the loop shows the bank fields being
    // switched off and then on again, not just left in their first state.
    for (const int opcao : {1, 0, 2}) {
        v.DefinirIndice(u"IntBan"_s, opcao);
        integracao.IntBanClick();
        for (const QString& nome : {u"DadBan"_s, u"CodBanco"_s, u"MostraBanco"_s, u"CodAgen"_s, u"MostraAgencia"_s,
                                    u"Conta"_s, u"MostraConta"_s})
            EXPECT_EQ(v.Habilitado(nome), opcao != 0) << opcao << " " << nome.toStdString();
    }
}

TEST_F(IntegracaoTipoOperacao, IntegracaoComCaixaDecideAContaCaixaObrigatoria)
{
    struct Caso {
        int Opcao;
        int ContaAntes;
        int ContaDepois;
    };
    // Option 1 turns the cash account's obligation to item 0 (obligatory), option 0 turns it to
    // item 1, and option 2 leaves it as it was. Option 2 runs from both starting items, since a
    // single one could not tell "left alone" from "set to that item".
    for (const Caso& c : {Caso{1, 1, 0}, Caso{0, 0, 1}, Caso{2, 0, 0}, Caso{2, 1, 1}}) {
        SCOPED_TRACE(c.Opcao);
        v.DefinirIndice(u"InfContaCxa"_s, c.ContaAntes);
        v.DefinirIndice(u"IntCxa"_s, c.Opcao);
        integracao.IntCxaClick();
        EXPECT_EQ(v.Indice(u"InfContaCxa"_s), c.ContaDepois);
    }
}

TEST_F(IntegracaoTipoOperacao, TipoDoPdvNaoIntegraComCaixaNoFechamentoDetalhado)
{
    const QString aviso = u"O tipo de operação do PDV não pode integrar com caixa, devido ao sistema estar "
                          u"\rconfigurado para utilizar fechamento detalhado nos parâmetros do caixa."_s;
    // An UPDATE changes nothing in an empty table, so the refusing cases rely on both parameter
    // tables already having a row.
    banco.executar(u"UPDATE PARAFAT SET TPOPPAD = '005'"_s);
    banco.executar(u"UPDATE PARACXA SET TIPOFECHAMENTO = '1'"_s);
    struct Caso {
        const char* Nome;
        const char16_t* Modo;
        const char16_t* Codigo;
        const char16_t* Fechamento;
        bool Recusa;
    };
    // Refusal needs three things at once: alteration mode, the PDV's own code and closing type 1.
    // Each of the last three cases breaks just one of them, and "005 " shows that trailing blanks
    // do not hide the PDV's type.
    const Caso casos[] = {
        {"alteração do tipo do PDV", u"A", u"005", u"1", true},
        {"código com brancos", u"A", u"005 ", u"1", true},
        {"outro tipo", u"A", u"006", u"1", false},
        {"inclusão", u"I", u"005", u"1", false},
        {"fechamento simples", u"A", u"005", u"2", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Created anew for each case, so a warning from a refused case is not counted in the next
        // one.
        DialogosRoteirizados dialogos;
        // The same integration object serves every case, so the last one passes only if the click
        // sees the closing type as it is now and not as first read.
        banco.executar(u"UPDATE PARACXA SET TIPOFECHAMENTO = '%1'"_s.arg(QString::fromUtf16(c.Fechamento)));
        estado.Modo = QString::fromUtf16(c.Modo);
        v.DefinirTexto(u"CodOper"_s, QString::fromUtf16(c.Codigo));
        v.DefinirIndice(u"InfContaCxa"_s, 1);
        v.DefinirIndice(u"IntCxa"_s, 1);
        integracao.IntCxaClick();
        // A refused click puts the option back to 0 and leaves the obligation at item 1, which is
        // also what option 0 asks for. An accepted click keeps option 1 and moves the obligation
        // from 1 to 0.
        EXPECT_EQ(v.Indice(u"IntCxa"_s), c.Recusa ? 0 : 1);
        EXPECT_EQ(v.Indice(u"InfContaCxa"_s), c.Recusa ? 1 : 0);
        EXPECT_EQ(dialogos.textos(), c.Recusa ? QStringList{aviso} : QStringList{});
    }
}

TEST_F(IntegracaoTipoOperacao, SempreIntegrarExigeContaCaixa)
{
    DialogosRoteirizados dialogos;
    v.DefinirIndice(u"IntCxa"_s, 1);
    v.DefinirIndice(u"InfContaCxa"_s, 1);
    // With option 1 chosen in an inclusion, picking item 1 ("Não") is undone: the warning appears,
    // the item returns to 0 and the focus goes to the same control.
    integracao.InfContaCxaClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Você escolheu sempre integrar com caixa, portanto a conta caixa deve ser obrigatória."_s));
    EXPECT_EQ(v.Indice(u"InfContaCxa"_s), 0);
    EXPECT_EQ(v.Focado(), u"InfContaCxa"_s);

    // Asking for confirmation, or outside an inclusion or alteration, "Não" stands.
    dialogos.limpar();
    // Each pair drops one condition of the refusal: the first keeps the inclusion but uses option
    // 2, the second keeps option 1 but uses mode "C".
    for (const auto& [modo, opcao] : {std::pair{u"I"_s, 2}, std::pair{u"C"_s, 1}}) {
        estado.Modo = modo;
        v.DefinirIndice(u"IntCxa"_s, opcao);
        v.DefinirIndice(u"InfContaCxa"_s, 1);
        integracao.InfContaCxaClick();
        EXPECT_EQ(v.Indice(u"InfContaCxa"_s), 1);
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(IntegracaoTipoOperacao, CartaoEFinanceiraSeExcluemELimpamOVinculo)
{
    // Starts at 1 so that the -1 expected below can only come from the click clearing it, as
    // happens in an inclusion.
    v.DefinirIndice(u"OpcaoIntegracaoFinanceiraAdmCart"_s, 1);
    marcar(u"ckAdmCart"_s);
    integracao.ckAdmCartClick();
    EXPECT_EQ(rotinas.listas.value(u"MostraFinanceiraAdmCart"_s), (QStringList{u"ELO"_s, u"VISA"_s}));
    EXPECT_EQ(rotinas.tamanhos.value(u"CodFinanceiraAdmCart"_s), 4);
    EXPECT_EQ(v.Indice(u"OpcaoIntegracaoFinanceiraAdmCart"_s), -1);

    // Code 0002 is VISA, the second row of the list loaded by the click, so the lookup moves to
    // index 1.
    v.DefinirTexto(u"CodFinanceiraAdmCart"_s, u"0002"_s);
    integracao.CodFinanceiraAdmCartChange();
    EXPECT_EQ(v.Indice(u"MostraFinanceiraAdmCart"_s), 1);

    // "Financeira" while "Adm. de Cartão " is checked.
    marcar(u"ckFinanceira"_s);
    // The box clicked last wins: the other is unchecked, the old code and lookup row are dropped,
    // and the list and code length change from the card's (4 digits) to the finance company's (2
    // digits).
    integracao.ckFinanceiraClick();
    EXPECT_FALSE(marcado(u"ckAdmCart"_s));
    EXPECT_TRUE(marcado(u"ckFinanceira"_s));
    EXPECT_EQ(v.Texto(u"CodFinanceiraAdmCart"_s), QString());
    EXPECT_EQ(v.Indice(u"MostraFinanceiraAdmCart"_s), -1);
    EXPECT_EQ(rotinas.tamanhos.value(u"CodFinanceiraAdmCart"_s), 2);
    EXPECT_EQ(rotinas.listas.value(u"MostraFinanceiraAdmCart"_s), (QStringList{u"AYMORE"_s, u"OMNI"_s}));
    EXPECT_EQ(integracao.ListaVinculo().first(), (operacoes::TVinculoFinanceiro{u"03"_s, u"AYMORE"_s}));

    // In an alteration the option keeps its item.
    estado.Modo = u"A"_s;
    // The clearing routine is called directly here. The code length stays 2 because the finance
    // company box is still checked.
    v.DefinirIndice(u"OpcaoIntegracaoFinanceiraAdmCart"_s, 2);
    integracao.PLimpaVinculoFinanceiro(QString());
    EXPECT_EQ(v.Indice(u"OpcaoIntegracaoFinanceiraAdmCart"_s), 2);
    EXPECT_EQ(integracao.TamanhoCodigoVinculo(), 2);
}

TEST_F(IntegracaoTipoOperacao, CodigoComEnterGanhaZerosPeloTipoDeVinculo)
{
    struct Caso {
        const char* Nome;
        bool Cartao;
        bool Financeira;
        const char16_t* Digitado;
        int Tecla;
        const char16_t* Fica;
    };
    // Padding happens only on leaving with Enter, and its width follows the checked box: "7"
    // becomes "0007" for a card and "07" for a finance company. With both boxes checked the
    // finance company's width is used. With no box, or with an empty code, the text stays as
    // typed.
    const Caso casos[] = {
        {"cartão", true, false, u"7", Qt::Key_Return, u"0007"},
        {"financeira", false, true, u"7", Qt::Key_Return, u"07"},
        {"as duas caixas", true, true, u"7", Qt::Key_Return, u"07"},
        {"nenhuma caixa", false, false, u"7", Qt::Key_Return, u"7"},
        {"saída com Tab", true, false, u"7", Qt::Key_Tab, u"7"},
        {"já completo", true, false, u"0002", Qt::Key_Return, u"0002"},
        {"vazio", true, false, u"", Qt::Key_Return, u""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        marcar(u"ckAdmCart"_s, c.Cartao);
        marcar(u"ckFinanceira"_s, c.Financeira);
        v.DefinirTexto(u"CodFinanceiraAdmCart"_s, QString::fromUtf16(c.Digitado));
        estado.UltimaTecla = c.Tecla;
        integracao.CodFinanceiraAdmCartExit();
        EXPECT_EQ(v.Texto(u"CodFinanceiraAdmCart"_s), QString::fromUtf16(c.Fica));
    }

    // The padded code moves the lookup to its row.
    marcar(u"ckAdmCart"_s);
    marcar(u"ckFinanceira"_s, false);
    // The loop above only set the boxes, so this click is needed to load the card list in which
    // the code is looked up.
    integracao.ckAdmCartClick();
    // "1" is padded to "0001", which is ELO, the first row.
    v.DefinirTexto(u"CodFinanceiraAdmCart"_s, u"1"_s);
    estado.UltimaTecla = Qt::Key_Return;
    integracao.CodFinanceiraAdmCartExit();
    EXPECT_EQ(v.Indice(u"MostraFinanceiraAdmCart"_s), 0);
}

TEST_F(IntegracaoTipoOperacao, SairDoGrupoDeVinculoLimpaOuPoeNuncaIntegra)
{
    marcar(u"ckFinanceira"_s);
    integracao.ckFinanceiraClick();
    v.DefinirTexto(u"CodFinanceiraAdmCart"_s, u"07"_s);
    // With the box checked, leaving the group replaces option 2 by 0 and keeps the code.
    v.DefinirIndice(u"OpcaoIntegracaoFinanceiraAdmCart"_s, 2);
    integracao.GroupTpDeIntegracaoExit();
    EXPECT_EQ(v.Indice(u"OpcaoIntegracaoFinanceiraAdmCart"_s), 0);
    EXPECT_EQ(v.Texto(u"CodFinanceiraAdmCart"_s), u"07"_s);

    // The box is unchecked without its click handler, so the clearing of option, code and list
    // seen below is done by leaving the group.
    marcar(u"ckFinanceira"_s, false);
    integracao.GroupTpDeIntegracaoExit();
    EXPECT_EQ(v.Indice(u"OpcaoIntegracaoFinanceiraAdmCart"_s), -1);
    EXPECT_EQ(v.Texto(u"CodFinanceiraAdmCart"_s), QString());
    EXPECT_THAT(integracao.ListaVinculo(), IsEmpty());
    EXPECT_THAT(rotinas.listas.value(u"MostraFinanceiraAdmCart"_s), IsEmpty());
}

TEST_F(IntegracaoTipoOperacao, OpcaoDeIntegracaoMostraOuEscondeOCodigo)
{
    const QStringList campos = {u"lblFinanceiraAdmCart"_s, u"CodFinanceiraAdmCart"_s, u"MostraFinanceiraAdmCart"_s};
    // Code and row are filled first to show that option 0 empties the fields as well as hiding
    // them.
    v.DefinirTexto(u"CodFinanceiraAdmCart"_s, u"07"_s);
    v.DefinirIndice(u"MostraFinanceiraAdmCart"_s, 1);
    v.DefinirIndice(u"OpcaoIntegracaoFinanceiraAdmCart"_s, 0);
    integracao.OpcaoIntegracaoFinanceiraAdmCartClick();
    for (const QString& nome : campos)
        EXPECT_FALSE(v.Visivel(nome)) << nome.toStdString();
    EXPECT_EQ(v.Texto(u"CodFinanceiraAdmCart"_s), QString());
    EXPECT_EQ(v.Indice(u"MostraFinanceiraAdmCart"_s), -1);

    for (const int opcao : {1, 2}) {
        v.DefinirIndice(u"OpcaoIntegracaoFinanceiraAdmCart"_s, opcao);
        integracao.OpcaoIntegracaoFinanceiraAdmCartClick();
        for (const QString& nome : campos)
            EXPECT_TRUE(v.Visivel(nome)) << opcao << " " << nome.toStdString();
    }
}

TEST_F(IntegracaoTipoOperacao, LookupDoVinculoCopiaAChaveEAbreComEnter)
{
    marcar(u"ckAdmCart"_s);
    integracao.ckAdmCartClick();

    // Entered with Enter and no code: the list drops down.
    estado.UltimaTecla = Qt::Key_Return;
    integracao.MostraFinanceiraAdmCartEnter();
    // Enter is still the last key, but a code is now present, so the second entry must not drop
    // the list again; one single opening is expected after both calls.
    v.DefinirTexto(u"CodFinanceiraAdmCart"_s, u"0001"_s);
    integracao.MostraFinanceiraAdmCartEnter();
    EXPECT_THAT(rotinas.abertas, ElementsAre(u"MostraFinanceiraAdmCart"_s));

    // A row picked while the lookup has the focus writes its code; not otherwise.
    v.DefinirIndice(u"MostraFinanceiraAdmCart"_s, 1);
    integracao.dsFinanceiraCartConDataChange();
    EXPECT_EQ(v.Texto(u"CodFinanceiraAdmCart"_s), u"0001"_s);
    v.Focar(u"MostraFinanceiraAdmCart"_s);
    integracao.dsFinanceiraCartConDataChange();
    EXPECT_EQ(v.Texto(u"CodFinanceiraAdmCart"_s), u"0002"_s);

    // Leaving with no row keeps the code; with a row copies its key.
    v.DefinirIndice(u"MostraFinanceiraAdmCart"_s, -1);
    integracao.MostraFinanceiraAdmCartExit();
    EXPECT_EQ(v.Texto(u"CodFinanceiraAdmCart"_s), u"0002"_s);
    v.DefinirIndice(u"MostraFinanceiraAdmCart"_s, 0);
    integracao.MostraFinanceiraAdmCartExit();
    EXPECT_EQ(v.Texto(u"CodFinanceiraAdmCart"_s), u"0001"_s);

    // Only closing the list with true moves on to the next control.
    integracao.MostraFinanceiraAdmCartCloseUp(false);
    EXPECT_EQ(rotinas.proximos, 0);
    integracao.MostraFinanceiraAdmCartCloseUp(true);
    EXPECT_EQ(rotinas.proximos, 1);
}

}  // namespace

}  // namespace teste_registers_operations_integracao_tipo_operacao_test
