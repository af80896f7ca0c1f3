// The invoice numbers of the billing parameters without the window, on a
// real database: the checks of the three number fields against the issued
// invoices and the free margin with its release password, and the save of
// the branch's row and of the generator with its audit row.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "model/fiscal/notas/senha_liberacao.h"
#include "registers/settings/controles_numeracao_notas.h"
#include "registers/settings/numeracao_notas_parametros.h"
#include "registers/settings/visao_numeracao_notas.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <QDate>
#include <QStringList>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace teste_registers_settings_numeracao_notas {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// The session's movement date is fixed to this day, and the tests ask doDia for the password of
// the same day, so the expected release password does not depend on when the suite runs.
const QDate kNumeracaoMovimento(2027, 1, 2);

// Stands in for the window: the base keeps the state of the controls in
// controlesNumeracaoNotas::Nomes, and this class adds a scripted password dialog, so a test can
// play wrong, right and cancelled entries in order.
class VisaoNumeracaoFalsa : public VisaoControlesFalsa<IVisaoNumeracaoNotas> {
public:
    VisaoNumeracaoFalsa() : VisaoControlesFalsa(controlesNumeracaoNotas::Nomes) {}
    // Each dialog takes the next password queued; none left cancels it.
    bool PedirSenha(const QString& Titulo, const QString& Rotulo, QString& Senha) override
    {
        // Recorded before the queue is looked at, so a cancelled dialog counts as a request too.
        pedidos << Titulo + u" | "_s + Rotulo;
        // On cancel Senha is left as the caller passed it; only the false result tells the engine
        // that nothing was typed.
        if (senhas.isEmpty())
            return false;
        Senha = senhas.takeFirst();
        return true;
    }
    QStringList senhas;
    QStringList pedidos;
};

// Runs the engine against real tables with a fake view and scripted dialogs. A test first inserts
// its rows through nota and numeracao, then calls abrir, since the numbers are read only at load;
// rows added later need another abrir.
class NumeracaoNotasParametros : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        ValoresLogin().CodigoSistema = u"KWF"_s;
        banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO')");
        // Matching on USUARIO reuses an ADMIN row that the database may already have, where a
        // plain insert could collide with it.
        banco.executar("UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('ADMIN', 'ADMIN') MATCHING (USUARIO)");
        TSessao::get()->DefineFilial(u"01"_s);
        // A null QTime next to a valid date gives midnight, so the session holds just the day.
        TSessao::get()->DefineDataMovimento(QDateTime(kNumeracaoMovimento, QTime()));
        // Tests start as JOAO because ADMIN is held to a looser rule on numbers below the issued
        // ones; a test that needs ADMIN switches by itself.
        entrar(u"JOAO"_s);
    }
    void TearDown() override
    {
        // The engine was built with the raw connection pointer, so it goes before the session and
        // the connection are torn down.
        motor.reset();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
        // The login values outlive the test object, so they are reset here to keep this system
        // code out of the next test.
        ValoresLogin() = TValoresLogin();
    }

    void entrar(const QString& Usuario) { TSessao::get()->DefineUsuario(Usuario); }
    void nota(const char* Filial, const char* Serie, const char* Numero)
    {
        // The arguments follow the placeholders, not the parameters of nota: %2 is the number and
        // %3 the series. Numbers are passed as eight digits with leading zeros, the form in which
        // the series D message shows them again.
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('%1', '%2', '%3')"_s.arg(
            QLatin1String(Filial), QLatin1String(Numero), QLatin1String(Serie)));
    }
    // Writes the row of branch 01, the one the session is set to. The three values go to NUMNF,
    // NUMNFA and NUMNFD, which the screen shows in ENumerNf, EdServico and ENumerNFD.
    void numeracao(int NumNf, int Servico = 0, int SerieD = 0)
    {
        banco.executar(u"INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA, NUMNFD) VALUES ('01', %1, %2, %3)"_s.arg(NumNf)
                           .arg(Servico)
                           .arg(SerieD));
    }
    // The screen loaded and shown.
    void abrir(bool UsarGerador = false)
    {
        // A new engine forgets the number it remembered, but visao is kept, so pedidos, foco and
        // the queued passwords carry over unless the test clears them.
        motor = std::make_unique<TNumeracaoNotasParametros>(visao, cn.get());
        motor->Carregar(UsarGerador);
        motor->FormShow();
    }
    // Destino names the control about to receive the focus. The engine skips its checks when that
    // is "BtSair"; the empty default stands for leaving to anywhere else.
    bool sairDaNotaUnica(const QString& Texto, const QString& Destino = {})
    {
        visao.DefinirTexto(u"ENumerNf"_s, Texto);
        return motor->ENumerNfExit(Destino);
    }
    // Saves the numbers in one transaction, as "&Ok" does; Falha raises
    // after the generator was set, before the commit.
    void gravar(bool Falha = false)
    {
        // The row and the generator are written inside one callback, so an exception from any step
        // reaches ExecutarEmTransacao before the commit and then the test.
        cn->ExecutarEmTransacao([&] {
            motor->GravarNumeracao(cn.get());
            motor->DefinirGerador(cn.get());
            if (Falha)
                throw std::runtime_error("commit failed");
        });
    }
    // A step of 0 reads the generator without advancing it, so checking the value does not change
    // it.
    int gerador() const { return banco.valor("SELECT GEN_ID(G_NUMNF, 0) FROM RDB$DATABASE").toInt(); }

    DialogosRoteirizados dialogos;
    VisaoNumeracaoFalsa visao;
    std::unique_ptr<TNumeracaoNotasParametros> motor;
};

TEST_F(NumeracaoNotasParametros, CarregaOsNumerosDaFilialOuZeroSemLinha)
{
    abrir();
    EXPECT_EQ(visao.Texto(u"ENumerNf"_s), u"0"_s);
    EXPECT_EQ(visao.Texto(u"EdServico"_s), u"0"_s);
    EXPECT_EQ(visao.Texto(u"ENumerNFD"_s), u"0"_s);

    numeracao(1000, 40, 300);
    // The generator (120) and the row (1000) differ on purpose, so the number shown tells which
    // source was read.
    banco.executar("SET GENERATOR G_NUMNF TO 120");
    abrir();
    EXPECT_EQ(visao.Texto(u"ENumerNf"_s), u"1000"_s);
    EXPECT_EQ(visao.Texto(u"EdServico"_s), u"40"_s);
    EXPECT_EQ(visao.Texto(u"ENumerNFD"_s), u"300"_s);
    EXPECT_TRUE(visao.Visivel(u"ENumerNFD"_s));
    // Outside generator mode the loaded value stays 0 even though G_NUMNF stands at 120.
    EXPECT_EQ(motor->GeradorCarregado(), 0);

    abrir(true);
    EXPECT_EQ(visao.Texto(u"ENumerNf"_s), u"120"_s);
    EXPECT_EQ(motor->NumeroLembrado(), 120);
    EXPECT_EQ(motor->GeradorCarregado(), 120);
}

// Invoices of series "U" up to 1500 in the branch (and a higher one in
// another branch and in series D, which do not count), the remembered
// number 1500.
TEST_F(NumeracaoNotasParametros, NotaUnicaConfrontaAsNotasEmitidas)
{
    nota("01", "U", "00001400");
    nota("01", "U", "00001500");
    nota("02", "U", "00009000");
    nota("01", "D", "00009000");
    numeracao(1500);
    struct Caso {
        const char* usuario;
        const char* digitado;
        bool aceito;
        const char* mensagem;  // "" none
    };
    // The typed number is the last one used, so the next one is what must be free. With 1500 the
    // highest issued, 1499 leads to 1500 and is refused for both users, while 1500 leads to 1501
    // and passes. ADMIN may also go below the highest: 1498 leads to 1499, which nobody issued.
    // 1503 is only 3 away from the remembered 1500, so no password is asked.
    const Caso casos[] = {
        {"JOAO", "1499", false, "O número da nota fiscal tem que ser maior que 1499"},
        {"JOAO", "1500", true, ""},
        {"JOAO", "1503", true, ""},
        {"JOAO", "15x", false, "Valor inválido!"},
        {"JOAO", "", false, "Valor inválido!"},
        {"ADMIN", "1499", false, "Já há uma nota fiscal com este número!"},
        {"ADMIN", "1498", true, ""},
        {"ADMIN", "1500", true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + " " + c.digitado);
        entrar(QString::fromLatin1(c.usuario));
        // Reopened for each case so that an accepted number does not become the reference of the
        // next one; nothing is saved, so each case starts from 1500 again.
        abrir();
        dialogos.limpar();
        visao.foco.clear();
        const QString digitado = QString::fromUtf8(c.digitado);
        EXPECT_EQ(sairDaNotaUnica(digitado), c.aceito);
        if (c.aceito) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            EXPECT_EQ(visao.Texto(u"ENumerNf"_s), digitado);
            EXPECT_EQ(motor->NumeroLembrado(), digitado.toInt());
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
            // A refusal puts the last accepted number back in the field and returns the focus to
            // it, instead of leaving the bad text there.
            EXPECT_EQ(visao.Texto(u"ENumerNf"_s), u"1500"_s);
            EXPECT_EQ(visao.foco, u"ENumerNf"_s);
            EXPECT_EQ(motor->NumeroLembrado(), 1500);
        }
    }
}

// From a remembered 1000, each row one exit of the field in turn: up to 5
// either way from the number last accepted is free, more asks the
// question and then the password.
TEST_F(NumeracaoNotasParametros, NotaUnicaPedeSenhaAlemDaMargemDoUltimoAceito)
{
    // No invoices are inserted, so the check against issued numbers stays out of the way and only
    // the margin decides.
    numeracao(1000);
    const QString senha = senhaLiberacao::doDia(kNumeracaoMovimento);
    const QString pergunta = u"O sistema irá permitir que você altere apenas em 5 unidades o número da nota fiscal.\r"
                             "Caso necessite alterar acima deste valor, informe a senha de liberação."_s;
    // One exit of the field: what is typed, the scripted answers, and the state and dialogs
    // expected afterwards.
    struct Passo {
        const char* digitado;
        int respostas;  // -1 no question; 0 "No"; 1 "Yes"
        QStringList senhas;
        bool aceito;
        int lembrado;
        QStringList mensagens;
        const char* foco;
    };
    // The distance is taken from the last accepted number: 1000 to 1005 and 1005 to 1010 are 5
    // each and free, 1010 to 1016 is 6 and asks. "No" keeps 1010; "Yes" with a wrong and then the
    // right password accepts 1016. Going down, 1011 is 5 away and free, 1005 is 6 away and asks
    // again; with no password queued the dialog is cancelled, 1011 stays and the focus goes to
    // BtSair.
    const Passo passos[] = {
        {"1005", -1, {}, true, 1005, {}, ""},
        {"1010", -1, {}, true, 1010, {}, ""},
        {"1016", 0, {}, false, 1010, {pergunta}, ""},
        {"1016", 1, {u"123"_s, senha}, true, 1016, {pergunta, u"Senha de liberação incorreta!"_s}, ""},
        {"1011", -1, {}, true, 1011, {}, ""},
        {"1005", 1, {}, false, 1011, {pergunta}, "BtSair"},
        {"1006", -1, {}, true, 1006, {}, ""},
    };
    // Opened once, outside the loop, because each step depends on the number the step before it
    // left behind.
    abrir();
    entrar(u"ADMIN"_s);
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.digitado);
        dialogos.limpar();
        visao.foco.clear();
        visao.senhas = p.senhas;
        if (p.respostas >= 0)
            dialogos.responder(p.respostas == 1);
        EXPECT_EQ(sairDaNotaUnica(QString::fromLatin1(p.digitado)), p.aceito);
        EXPECT_EQ(motor->NumeroLembrado(), p.lembrado);
        EXPECT_EQ(visao.Texto(u"ENumerNf"_s).toInt(), p.lembrado);
        EXPECT_THAT(dialogos.textos(), ElementsAreArray(p.mensagens));
        EXPECT_EQ(visao.foco, QString::fromLatin1(p.foco));
        // A password left in the queue would mean the engine asked fewer times than the step
        // expects.
        EXPECT_THAT(visao.senhas, IsEmpty());
    }
    // Two requests come from the accepted 1016 (wrong, then right) and one from the cancelled
    // 1005; the 1016 answered with "No" never reaches the password.
    ASSERT_EQ(visao.pedidos.size(), 3);
    EXPECT_THAT(visao.pedidos, ::testing::Each(u"Informe Senha de Liberação (Data atual) | Senha:"_s));
}

TEST_F(NumeracaoNotasParametros, NotaUnicaNaoConfereIndoParaSair)
{
    nota("01", "U", "00001500");
    numeracao(1000);
    abrir();
    // 12 is far from 1000 and below the issued 1500, so any other destination would bring up a
    // dialog. The exit is allowed, but the number is not taken as accepted.
    EXPECT_TRUE(sairDaNotaUnica(u"12"_s, u"BtSair"_s));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(motor->NumeroLembrado(), 1000);
}

// The service number's reference is the number shown at start and never
// moves.
TEST_F(NumeracaoNotasParametros, ServicoComparadoAoNumeroInicial)
{
    numeracao(1000, 10);
    abrir();
    // The answers are queued before sair is called, so limpar has to drop the dialogs already
    // shown without dropping pending answers.
    const auto sair = [this](const char* Texto) {
        dialogos.limpar();
        visao.DefinirTexto(u"EdServico"_s, QString::fromLatin1(Texto));
        return motor->EdServicoExit();
    };
    EXPECT_FALSE(sair(""));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Valor inválido!"_s));
    // An invalid service number leaves the field as typed, unlike ENumerNf, which gets its last
    // accepted number back.
    EXPECT_EQ(visao.Texto(u"EdServico"_s), QString());
    EXPECT_EQ(visao.foco, u"EdServico"_s);

    EXPECT_TRUE(sair("15"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // 15 was 5 away from the initial 10 and passed freely; 16 is 6 away, so the question comes up,
    // and "No" restores 10.
    dialogos.responder(false);
    EXPECT_FALSE(sair("16"));
    EXPECT_EQ(visao.Texto(u"EdServico"_s), u"10"_s);
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Alteração do Número da Nota Fiscal"_s);

    dialogos.responder(true);
    // A wrong password does not end the attempt: the message is shown and the dialog opens again
    // for the second entry.
    visao.senhas = {u"errada"_s, senhaLiberacao::doDia(kNumeracaoMovimento)};
    EXPECT_TRUE(sair("16"));
    EXPECT_EQ(dialogos.textos().last(), u"Senha de Liberação incorreta!"_s);
    EXPECT_EQ(visao.pedidos.first(), u"Informe a Senha de Liberação | Senha:"_s);

    dialogos.responder(true);
    EXPECT_FALSE(sair("17"));  // still 7 from 10; the dialog cancelled
    EXPECT_EQ(visao.Texto(u"EdServico"_s), u"10"_s);
}

TEST_F(NumeracaoNotasParametros, SerieDConfrontaAsNotasDaSerie)
{
    nota("01", "D", "00000300");
    nota("01", "D", "00000301");
    numeracao(1000, 0, 301);
    struct Caso {
        const char* usuario;
        const char* digitado;
        bool aceito;
        const char* mensagem;
        const char* titulo;
    };
    // The highest series D invoice is 301. JOAO may type 301 itself but not 300, and ADMIN may go
    // down to a free 100 but not to 300. The 900 is 599 away from the loaded 301 and passes
    // without a question, so this field has no margin.
    const Caso casos[] = {
        {"JOAO", "", false, "O número da nota fiscal não pode ficar em branco.", "Erro."},
        {"JOAO", "3,5", false, "Valor inválido!", ""},
        {"JOAO", "300", false, "O número da nota fisca tem que ser maior que 00000301.", ""},
        {"JOAO", "301", true, "", ""},
        {"JOAO", "900", true, "", ""},
        {"ADMIN", "300", false, "Já há uma nota fiscal com este número!", ""},
        {"ADMIN", "100", true, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + " " + c.digitado);
        entrar(QString::fromLatin1(c.usuario));
        abrir();
        dialogos.limpar();
        visao.foco.clear();
        visao.DefinirTexto(u"ENumerNFD"_s, QString::fromLatin1(c.digitado));
        EXPECT_EQ(motor->ENumerNFDExit(), c.aceito);
        if (c.aceito) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            EXPECT_EQ(visao.Texto(u"ENumerNFD"_s), QString::fromLatin1(c.digitado));
        } else {
            ASSERT_EQ(dialogos.mensagens().size(), 1);
            EXPECT_EQ(dialogos.mensagens()[0].texto, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(dialogos.mensagens()[0].titulo, QString::fromLatin1(c.titulo));
            // Refusals here empty the field rather than restoring the loaded number.
            EXPECT_EQ(visao.Texto(u"ENumerNFD"_s), QString());
            EXPECT_EQ(visao.foco, u"ENumerNFD"_s);
        }
    }
}

TEST_F(NumeracaoNotasParametros, GravarRecusaNumeroQueNaoEInteiro)
{
    numeracao(1000, 10, 5);
    abrir();
    // The text is set without running the field's exit, so ConfereParaGravar has to catch the
    // fraction by itself.
    visao.DefinirTexto(u"ENumerNFD"_s, u"5,5"_s);
    EXPECT_FALSE(motor->ConfereParaGravar());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Valor inválido!"_s));
    EXPECT_EQ(visao.foco, u"ENumerNFD"_s);
    visao.DefinirTexto(u"ENumerNFD"_s, u"6"_s);
    EXPECT_TRUE(motor->ConfereParaGravar());
}

TEST_F(NumeracaoNotasParametros, GravarComGeradorAuditaAMudanca)
{
    numeracao(1000, 10, 5);
    banco.executar("SET GENERATOR G_NUMNF TO 120");
    abrir(true);
    visao.DefinirTexto(u"ENumerNf"_s, u"150"_s);
    visao.DefinirTexto(u"EdServico"_s, u"12"_s);
    visao.DefinirTexto(u"ENumerNFD"_s, u"7"_s);
    gravar();
    EXPECT_EQ(gerador(), 150);
    EXPECT_EQ(banco.valor("SELECT NUMNF || '/' || NUMNFA || '/' || NUMNFD FROM NUMERNF WHERE CODEMPRESA = '01'")
                  .toString(),
              u"150/12/7"_s);
    // The row and the generator both change, yet the save leaves a single audit row, the
    // generator's; its old value is the 120 read at load, not the 1000 of the branch's row, and
    // Dif is 150 - 120 = 30.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVLOG").toInt(), 1);
    EXPECT_EQ(banco.valor("SELECT CHAVE FROM MOVLOG WHERE NOMETAB = 'G_NUMNF'").toString(),
              u"Old:120;New:150;Dif:30"_s);
}

// Without the generator mode, or with the number unchanged, the generator
// is still set and no audit row is written; a branch without its row gets
// one, without the service number.
TEST_F(NumeracaoNotasParametros, GravarSemMudancaNaoAudita)
{
    banco.executar("SET GENERATOR G_NUMNF TO 77");
    abrir();
    visao.DefinirTexto(u"ENumerNf"_s, u"90"_s);
    visao.DefinirTexto(u"EdServico"_s, u"3"_s);
    visao.DefinirTexto(u"ENumerNFD"_s, u"4"_s);
    gravar();
    EXPECT_EQ(gerador(), 90);
    // COALESCE would show a null NUMNFA as -1, so the 0 proves the new row holds zero and not the
    // 3 that was typed.
    EXPECT_EQ(banco.valor("SELECT NUMNF || '/' || COALESCE(NUMNFA, -1) || '/' || NUMNFD FROM NUMERNF "
                          "WHERE CODEMPRESA = '01'")
                  .toString(),
              u"90/0/4"_s);

    // Generator mode now loads the 90 just saved, and saving it untouched gives no difference to
    // audit.
    abrir(true);
    gravar();
    EXPECT_EQ(gerador(), 90);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVLOG").toInt(), 0);
}

TEST_F(NumeracaoNotasParametros, CommitQueFalhaDevolveOGeradorLido)
{
    numeracao(1000);
    banco.executar("SET GENERATOR G_NUMNF TO 120");
    abrir(true);
    visao.DefinirTexto(u"ENumerNf"_s, u"150"_s);
    // The exception comes after the row and the generator were both handled, so the three checks
    // below cover the generator, the branch's row and the audit together.
    EXPECT_ANY_THROW(gravar(true));
    EXPECT_EQ(gerador(), 120);
    EXPECT_EQ(banco.valor("SELECT NUMNF FROM NUMERNF WHERE CODEMPRESA = '01'").toInt(), 1000);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVLOG").toInt(), 0);

    // A commit that fails once the generator has moved: the value read at
    // load comes back.
    banco.executar("SET GENERATOR G_NUMNF TO 150");
    // The engine still holds the 120 it read in abrir; the statement above moved the generator
    // behind its back.
    motor->RestaurarGerador();
    EXPECT_EQ(gerador(), 120);
}

}  // namespace teste_registers_settings_numeracao_notas
