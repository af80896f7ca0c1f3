// The seller register's field checks: the document and the person type,
// the state registration, the times, the password rules and the order in
// which OK runs them.
#include "cad_vende_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CadVendeChecagens : public CadVendeTeste {
protected:
    // The engine in inclusion with a seller every check accepts typed.
    TMotorCadVende& incluindo()
    {
        // Tests that change a parameter call this afterwards, so the engine they check is made
        // under the new setting.
        TMotorCadVende& m = abrir();
        m.BtIncClick();
        preencher();
        return m;
    }
};

// With a kind given, a short document is told as incomplete and a wrong check digit as invalid:
// "111.444.777-3" has 10 of 11 digits, while 11144477736 has them all but should end in 35. With
// no kind, the count decides it: 11 digits give "F" and 14 give "J".
TEST_F(CadVendeChecagens, DocumentoPeloTipoDePessoa)
{
    struct Caso {
        const char* tipo;
        const char* documento;
        bool aceito;
        const char* mensagem;  // "" none
        const char* tipoDepois;
    };
    const Caso casos[] = {
        {"F", "111.444.777-3", false, "CNPJ/CPF incompleto!", "F"},
        {"J", "11.222.333/0001-8", false, "CNPJ/CPF incompleto!", "J"},
        {"", "11144477735", true, "", "F"},
        {"", "11222333000181", true, "", "J"},
        {"F", "11144477736", false, "CPF Inválido!", "F"},
        {"J", "11222333000182", false, "CNPJ Inválido!", "J"},
        {"", "  ", false, "O CNPJ/CPF não pode ficar em branco!", ""},
    };
    // One engine serves all the rows, so each row clears the dialogs and sets both fields itself.
    TMotorCadVende& m = incluindo();
    for (const Caso& c : casos) {
        dialogos.limpar();
        visao.DefinirTexto(u"CodTipoPes"_s, QString::fromLatin1(c.tipo));
        visao.DefinirTexto(u"CGCCPF"_s, QString::fromLatin1(c.documento));
        EXPECT_EQ(m.FValidaCGCCPF(), c.aceito) << c.documento;
        // An empty message means no dialog at all. The messages hold accents in UTF-8, so they
        // need fromUtf8(); the plain letters and digits can use fromLatin1().
        const QStringList esperadas =
            *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{};
        EXPECT_EQ(dialogos.textos(), esperadas) << c.documento;
        EXPECT_EQ(visao.Texto(u"CodTipoPes"_s), QString::fromLatin1(c.tipoDepois)) << c.documento;
    }
    // The kind chosen from the digits sets the list and the mask too.
    visao.DefinirTexto(u"CodTipoPes"_s, QString());
    visao.DefinirTexto(u"CGCCPF"_s, u"11144477735"_s);
    m.FValidaCGCCPF();
    EXPECT_EQ(visao.Indice(u"MostraTipoPes"_s), 0);
    EXPECT_EQ(visao.mascaras.value(u"CGCCPF"_s), u"999.999.999-99;1;_"_s);
}

// Parameter 0 refuses the repeated document and 1 accepts it, whatever the column's name suggests;
// the message is shown both times. The document comes from preencher(), which types the same
// 11144477735 as the stored seller.
TEST_F(CadVendeChecagens, DocumentoRepetidoSoComOParametro)
{
    vendedor(u"0001"_s, u"UM"_s, u"11144477735"_s);
    for (const int aceita : {0, 1}) {
        banco.executar(u"UPDATE PARAFAT SET BLOQUEIACPFCGC = %1"_s.arg(aceita));
        // Dropped so that the next engine works with the value just written and not the one from
        // the pass before.
        TParametrosBO::destruirInstancia();
        dialogos.limpar();
        TMotorCadVende& m = incluindo();
        EXPECT_EQ(m.FValidaCGCCPF(), aceita == 1);
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"CPF/CNPJ já cadastrado!"_s));
    }
}

// A record's own document passes, but another seller's is refused. It is typed with punctuation
// while the row holds 11144477735, so the comparison has to be made on the digits.
TEST_F(CadVendeChecagens, DocumentoMudadoNaAlteracaoEhTestado)
{
    vendedor(u"0001"_s, u"UM"_s, u"11144477735"_s);
    vendedor(u"0002"_s, u"DOIS"_s, u"52998224725"_s);
    TMotorCadVende& m = abrir();
    m.BtAltClick();
    visao.DefinirTexto(u"CodVendedor"_s, u"2"_s);
    ASSERT_TRUE(m.FValidaCodigo());
    EXPECT_TRUE(m.FValidaCGCCPF());
    visao.DefinirTexto(u"CGCCPF"_s, u"111.444.777-35"_s);
    EXPECT_FALSE(m.FValidaCGCCPF());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"CPF/CNPJ já cadastrado!"_s));
}

TEST_F(CadVendeChecagens, InscricaoEstadual)
{
    banco.executar(u"UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('EX') MATCHING (ESTADO)"_s);
    struct Caso {
        const char* bloqueia;
        const char* tipo;
        const char* estado;
        const char* inscricao;
        bool aceita;
        const char* mensagem;
        const char* depois;
    };
    const Caso casos[] = {
        {"S", "J", "SP", "ISENTO", true, "", "ISENTO"},
        {"S", "F", "SP", "123", true, "", "123"},
        {"N", "J", "SP", "", true, "Atenção: Inscrição estadual está em branco!", ""},
        {"S", "J", "SP", "", false, "Inscrição estadual não pode ficar em branco!", ""},
        {"N", "J", "SP", "123", true, "Inscrição estadual inválida para o estado!", "123"},
        {"S", "J", "SP", "123", false, "Inscrição estadual inválida para o estado!", ""},
        {"S", "J", "SP", "110.042.490.114", true, "", "110.042.490.114"},
        // A state without a rule here takes any number.
        {"S", "J", "EX", "123", true, "", "123"},
        {"S", "J", "", "123", false, "O estado não pode ficar em branco.", "123"},
    };
    for (const Caso& c : casos) {
        banco.executar(u"UPDATE PARACAD SET BLOQIEINVCLI = '%1'"_s.arg(QLatin1String(c.bloqueia)));
        TParametrosBO::destruirInstancia();
        TMotorCadVende& m = incluindo();
        // Cleared after the engine is opened, so only what the check itself says is compared.
        dialogos.limpar();
        visao.DefinirTexto(u"CodTipoPes"_s, QString::fromLatin1(c.tipo));
        visao.DefinirTexto(u"Estado"_s, QString::fromLatin1(c.estado));
        visao.DefinirTexto(u"InscEst"_s, QString::fromLatin1(c.inscricao));
        EXPECT_EQ(m.FValidaInscEst(), c.aceita) << c.bloqueia << c.inscricao;
        const QStringList esperadas =
            *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{};
        EXPECT_EQ(dialogos.textos(), esperadas) << c.bloqueia << c.inscricao;
        EXPECT_EQ(visao.Texto(u"InscEst"_s), QString::fromLatin1(c.depois)) << c.bloqueia << c.inscricao;
    }
}

TEST_F(CadVendeChecagens, CamposSimples)
{
    vendedor(u"0001"_s, u"UM"_s);
    // Gives the one stored seller the bar code 789, so 789 below is taken and 790 is free.
    banco.executar(u"UPDATE VENDEND SET CODBARRASVEND = '789'"_s);
    struct Caso {
        const char* controle;
        const char* valor;
        bool (TMotorCadVende::*checagem)();
        const char* mensagem;  // "" accepted
        const char* depois;
    };
    // Refusals differ in what they leave behind: an unknown state, a negative commission and a
    // repeated bar code are cleared, while name, times and e-mail keep the typed text. Blanks in a
    // time count as zeros, so "12:3 :  " becomes "12:30:00" and a time with no digits becomes
    // "00:00:00".
    const Caso casos[] = {
        {"Nome", " ", &TMotorCadVende::FValidaNome, "O nome do vendedor não pode ficar em branco!", " "},
        {"Estado", "", &TMotorCadVende::FValidaEstado, "O estado não pode ficar em branco.", ""},
        {"Estado", "ZZ", &TMotorCadVende::FValidaEstado, "O estado não está cadastrado.", ""},
        {"Comissao", "-1,00", &TMotorCadVende::FValidaComissao, "Comissão não pode ser menor que zero!", ""},
        {"Comissao", "0,00", &TMotorCadVende::FValidaComissao, "", "0,00"},
        {"Bairro", "", &TMotorCadVende::FValidaBairro, "O bairro é obrigatório!", ""},
        {"HoraIni", "25:00:00", &TMotorCadVende::FValidaHoraIni, "Horário de inínio de almoço inválido!", "25:00:00"},
        {"HoraIni", "12:3 :  ", &TMotorCadVende::FValidaHoraIni, "", "12:30:00"},
        {"HoraFim", "  :  :  ", &TMotorCadVende::FValidaHoraFim, "", "00:00:00"},
        {"HoraFim", "12:61:00", &TMotorCadVende::FValidaHoraFim, "Horário do fim de almoço inválido!", "12:61:00"},
        {"EMail", "joao@@x", &TMotorCadVende::FValidaEmail,
         "O e-mail informado não é válido ou possui caracteres especiais.", "joao@@x"},
        {"EMail", "", &TMotorCadVende::FValidaEmail, "", ""},
        {"CodBarras", "789", &TMotorCadVende::FValidaCodBarras, "Código de barras já cadastrado.", ""},
        {"CodBarras", "790", &TMotorCadVende::FValidaCodBarras, "", "790"},
    };
    TMotorCadVende& m = incluindo();
    for (const Caso& c : casos) {
        dialogos.limpar();
        const QString controle = QString::fromLatin1(c.controle);
        visao.DefinirTexto(controle, QString::fromUtf8(c.valor));
        const bool aceito = !*c.mensagem;
        // The outer parentheses are needed: a call binds tighter than .*, so the member pointer
        // has to be joined to the object first.
        EXPECT_EQ((m.*c.checagem)(), aceito) << c.controle << c.valor;
        EXPECT_EQ(dialogos.textos(), aceito ? QStringList{} : QStringList{QString::fromUtf8(c.mensagem)})
            << c.controle << c.valor;
        EXPECT_EQ(visao.Texto(controle), QString::fromUtf8(c.depois)) << c.controle << c.valor;
        if (!aceito)
            EXPECT_EQ(visao.Focado(), controle) << c.controle;
        // Puts the accepted values back before the next row is tried on the same engine.
        preencher();
    }
}

// Blank is refused, an unknown letter passes once cleared, and "J" moves on to the document with
// list item 1 selected. The dialogs are not cleared between the first two calls, so both messages
// can be read in order afterwards.
TEST_F(CadVendeChecagens, TipoDePessoa)
{
    TMotorCadVende& m = incluindo();
    visao.DefinirTexto(u"CodTipoPes"_s, QString());
    EXPECT_FALSE(m.FValidaTipoPessoa());
    // An unknown letter is cleared but does not stop the check.
    visao.DefinirTexto(u"CodTipoPes"_s, u"X"_s);
    EXPECT_TRUE(m.FValidaTipoPessoa());
    EXPECT_TRUE(visao.Texto(u"CodTipoPes"_s).isEmpty());
    ASSERT_EQ(dialogos.mensagens().size(), 2);
    EXPECT_EQ(dialogos.mensagens()[0].texto, u"Tipo de pessoa não pode ficar em branco!"_s);
    EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Atenção"_s);
    EXPECT_EQ(dialogos.mensagens()[1].texto, u"Tipo de pessoa inválido!"_s);
    visao.DefinirTexto(u"CodTipoPes"_s, u"J"_s);
    EXPECT_TRUE(m.FValidaTipoPessoa());
    EXPECT_EQ(visao.Focado(), u"CGCCPF"_s);
    EXPECT_EQ(visao.Indice(u"MostraTipoPes"_s), 1);
}

// Type "C" needs a password even with the control off, "V" only with it on, and "S" not even then.
// A required password stops the save, so the count is 0; otherwise the row goes in and the count
// is 1.
TEST_F(CadVendeChecagens, SenhaExigidaPeloTipoOuPeloParametro)
{
    struct Caso {
        const char* tipo;
        int controla;
        bool exigida;
    };
    // A supervisor can neither type nor keep a password: the branch's
    // control does not stop its save.
    const Caso casos[] = {{"C", 0, true}, {"V", 0, false}, {"V", 1, true}, {"S", 1, false}};
    for (const Caso& c : casos) {
        // Removes the seller saved by the row before, which has the same document and would also
        // spoil the count.
        banco.executar(u"DELETE FROM VENDEND"_s);
        banco.executar(u"UPDATE OR INSERT INTO PARAMDAV (CODEMPRESA, CONTROLAVENDEDORVENDA) VALUES ('01', %1) "
                       "MATCHING (CODEMPRESA)"_s.arg(c.controla));
        TParametrosBO::destruirInstancia();
        tipos.tipo = QString::fromLatin1(c.tipo);
        TMotorCadVende& m = incluindo();
        visao.DefinirTexto(u"Senha"_s, QString());
        dialogos.limpar();
        m.BtOkClick();
        EXPECT_EQ(dialogos.textos(), c.exigida ? QStringList{u"A senha não pode ficar em branco."_s} : QStringList{})
            << c.tipo << c.controla;
        EXPECT_EQ(valor(u"SELECT COUNT(*) FROM VENDEND"_s).toInt(), c.exigida ? 0 : 1) << c.tipo << c.controla;
    }
}

TEST_F(CadVendeChecagens, OkParaNaPrimeiraFalhaNaOrdem)
{
    TMotorCadVende& m = incluindo();
    // The name and the district are both empty: only the name is told.
    visao.DefinirTexto(u"Nome"_s, QString());
    visao.DefinirTexto(u"Bairro"_s, QString());
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O nome do vendedor não pode ficar em branco!"_s));
    // The city comes before the state, the type's checks after the bar
    // code, the responsible seller of an agent after them.
    preencher();
    dialogos.limpar();
    // The city double refuses without a message. The state is blank too, so silence shows that its
    // check was not reached, and the zero count shows the same for the type's checks.
    enderecos.cidadeValida = false;
    visao.DefinirTexto(u"Estado"_s, QString());
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(tipos.validacoes, 0);
    enderecos.cidadeValida = true;
    preencher();
    // The city passes now and the type's checks refuse in silence, so one call is counted and
    // still no message is added.
    tipos.validaGravacao = false;
    m.BtOkClick();
    EXPECT_EQ(tipos.validacoes, 1);
    tipos.validaGravacao = true;
    // With type "P" the blank responsible seller is refused. Its message is the only one since the
    // dialogs were last cleared, and none of the four OKs saved a row.
    tipos.tipo = u"P"_s;
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O campo Vendedor Responsável não pode ficar vazio."_s));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM VENDEND"_s).toInt(), 0);
}

TEST_F(CadVendeChecagens, ListaDoTipoDePessoaEmPassoComOCodigo)
{
    TMotorCadVende& m = incluindo();
    visao.DefinirIndice(u"MostraTipoPes"_s, 1);
    m.MostraTipoPesChange();
    EXPECT_EQ(visao.Texto(u"CodTipoPes"_s), u"J"_s);
    EXPECT_EQ(visao.maximos.value(u"CGCCPF"_s), 14);
    // No choice: the document and the code go.
    visao.DefinirIndice(u"MostraTipoPes"_s, -1);
    m.MostraTipoPesChange();
    EXPECT_TRUE(visao.Texto(u"CodTipoPes"_s).isEmpty());
    EXPECT_TRUE(visao.Texto(u"CGCCPF"_s).isEmpty());
    // A click after Enter leaves things as they are; a mouse click makes
    // an empty choice "Física" and moves on.
    m.MostraTipoPesKeyDown(TMotorCadVende::kEnter);
    // Enter is remembered until FormKeyUp(), so this click changes nothing and the index stays -1,
    // while the next one, with the key released, selects item 0.
    m.MostraTipoPesClick();
    EXPECT_EQ(visao.Indice(u"MostraTipoPes"_s), -1);
    m.FormKeyUp();
    m.MostraTipoPesClick();
    EXPECT_EQ(visao.Indice(u"MostraTipoPes"_s), 0);
    EXPECT_EQ(visao.Texto(u"CodTipoPes"_s), u"F"_s);
    EXPECT_EQ(visao.Focado(), u"CGCCPF"_s);
    // Entering the document with no kind removes the mask.
    visao.DefinirIndice(u"MostraTipoPes"_s, -1);
    // Only the list's index was changed; the code was "F" a moment ago, so the mask follows the
    // list and not the code.
    m.CGCCPFEnter();
    EXPECT_TRUE(visao.mascaras.value(u"CGCCPF"_s).isEmpty());
}

TEST_F(CadVendeChecagens, SaidaDoCampoSoChecaComEnter)
{
    TMotorCadVende& m = incluindo();
    visao.DefinirTexto(u"Nome"_s, QString());
    visao.DefinirTexto(u"EMail"_s, u"x@@y"_s);
    // Both values are wrong, so silence here comes from the last key and not from the fields. With
    // a value other than kEnter these exit handlers skip their checks.
    estado.UltimaTecla = 9;
    m.NomeExit();
    m.EMailExit();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    estado.UltimaTecla = TMotorCadVende::kEnter;
    m.NomeExit();
    m.EMailExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O nome do vendedor não pode ficar em branco!"_s,
                                               u"O e-mail informado não é válido ou possui caracteres especiais."_s));
}
