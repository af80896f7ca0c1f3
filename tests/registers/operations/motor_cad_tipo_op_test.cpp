// The operation-type register's engine with every topic joined, through the
// fake screen, a recording window port and a fresh database: the form's
// handlers reach the topic that owns each rule and the topics reach each
// other, from the kind chosen to the row saved.
#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/operations/motor_cad_tipo_op.h"
#include "registers/operations/notas_especificas_tipo_operacao.h"
#include "registers/operations/opcoes_nfe_tipo_operacao.h"
#include "registers/operations/tipos_operacao_cad_tipo_op.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "visao_cad_tipo_op_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_motor_cad_tipo_op_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The window: level 3, the release given as the test says, every accounting
// panel check passing; closing and the release asked are recorded.
class PortaMotorFalsa : public IPortaCadTipoOP {
public:
    QString NivelAcesso() override { return u"3"_s; }
    void DefinirStatus(const QString&) override {}
    bool SenhaLiberacao() override
    {
        ++senhas;
        return libera;
    }
    void PreencherGradePesquisa(const QList<QStringList>&) override {}
    QString CodigoGradePesquisa() override { return {}; }
    void DefinirListaBusca(const QString&, const QStringList&) override {}
    QString ListaAberta() override { return {}; }
    void AbrirListaBusca(const QString&) override {}
    void PCamposEnabledLAnc(bool) override {}
    void PCamposVisiveisLanc(bool) override {}
    void PLimpaLancamentos() override {}
    void AtualizarPaineisContabeis() override {}
    void Bipe() override {}
    void FocarProximo() override {}
    void FocarAnterior() override {}
    void ProcessarEventos() override {}
    void FecharJanela() override { fechada = true; }
    void ImprimirListagem() override {}
    void AbrirCadastroCfop() override {}
    void AbrirCadastroHistorico() override {}
    void AbrirConversoesCfop() override {}
    void AbrirVideoTreinamento(const QString& NomeTela) override { video = NomeTela; }
    void DefinirTamanhoMaximo(const QString& Controle, int Tamanho) override { tamanhos[Controle] = Tamanho; }
    void PRegistraUsoTela() override { ++usos; }
    bool ValidaEmpresa() override { return true; }
    bool ValidaContaUnica() override { return true; }

    bool libera = true;
    int senhas = 0;
    bool fechada = false;
    QString video;
    QHash<QString, int> tamanhos;
    int usos = 0;
};

int indiceDoTipo(const char* Tipo)
{
    return static_cast<int>(QStringLiteral("123456789ABCDE").indexOf(QLatin1String(Tipo)));
}

class MotorCadTipoOP : public TesteComBanco {
protected:
    void SetUp() override
    {
        TParametrosBO::destruirInstancia();
        for (const char* c : {"1102", "5102"})
            banco.executar(u"INSERT INTO CFOP (CFOP, DESCRICAO, ENTRADASAIDA, PROCEDENCIA) VALUES ('%1', 'CFOP %1', "
                           u"%2, 0)"_s.arg(QLatin1String(c))
                               .arg(c[0] <= '3' ? 0 : 1));
        motor = std::make_unique<TMotorCadTipoOP>(visao, porta, TConexao::getInstancia()->GetConexao());
        visao.Cliques[u"BtCancelar"_s] = [this] { motor->BtCancelarClick(); };
        motor->FormCreate();
        motor->FormShow();
        motor->FormActivate();
    }
    void TearDown() override
    {
        motor.reset();
        TParametrosBO::destruirInstancia();
    }

    // The kind chosen by the user: the group's item, then its click.
    void escolherTipo(const char* Tipo)
    {
        visao.DefinirIndice(u"TpOperacao"_s, indiceDoTipo(Tipo));
        motor->Tipos().TpOperacaoClick();
    }
    // An inclusion typed up to OK: description, kind and first CFOP.
    void incluir(const char* Tipo, const QString& Descricao, const QString& Nop)
    {
        motor->BtIncClick();
        visao.DefinirTexto(u"Descricao"_s, Descricao);
        escolherTipo(Tipo);
        visao.DefinirTexto(u"NOP"_s, Nop);
    }
    int linhas(const QString& Sql) { return banco.valor(Sql).toInt(); }

    SessaoDeTeste sessao{u"01"_s, u"ANA"_s};
    DialogosRoteirizados dialogos;
    VisaoCadTipoOPFalsa visao;
    PortaMotorFalsa porta;
    std::unique_ptr<TMotorCadTipoOP> motor;
};

}  // namespace

// The window shown registers its use and sizes the description; the video
// button opens the screen's own video.
TEST_F(MotorCadTipoOP, CriacaoEExibicaoChegamAJanela)
{
    EXPECT_EQ(porta.usos, 1);
    EXPECT_EQ(porta.tamanhos.value(u"Descricao"_s), 25);
    motor->OpcoesNfe().BtnVideoTreiClick();
    EXPECT_EQ(porta.video, u"CADTPOP"_s);
}

// An entry of goods typed through the handlers is saved by OK, whole chain
// included, and the screen ends idle.
TEST_F(MotorCadTipoOP, InclusaoDeEntradaDeMercadoriasGravaETerminaOciosa)
{
    incluir("9", u"COMPRA"_s, u"1102/    "_s);
    const QString codigo = visao.Texto(u"CodOper"_s);
    motor->BtOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM CDOPERC WHERE CODOPER = '%1' AND TPOPERACAO = '9' AND DESCRICAO = "
                     u"'COMPRA'"_s.arg(codigo)),
              1);
    EXPECT_TRUE(motor->Estado().Modo.isEmpty());
    EXPECT_FALSE(motor->Estado().EmOperacao);
    EXPECT_TRUE(visao.Habilitado(u"BtInc"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
}

// Choosing a kind runs the per-kind table of the option rules and the
// kind's own clearing: a service type takes no third CFOP and no special
// note, opens the sales map again and closes the payables.
TEST_F(MotorCadTipoOP, TipoEscolhidoAplicaATabelaDoTipo)
{
    motor->BtIncClick();
    visao.DefinirTexto(u"NOP2"_s, u"1102/    "_s);
    escolherTipo("5");
    EXPECT_FALSE(visao.Habilitado(u"MapaVenda"_s));

    escolherTipo("1");
    EXPECT_TRUE(visao.Habilitado(u"MapaVenda"_s));
    EXPECT_FALSE(visao.Habilitado(u"GeraPagar"_s));
    EXPECT_FALSE(visao.Habilitado(u"cmbNotasEspecificas"_s));
    EXPECT_EQ(visao.Texto(u"NOP2"_s), u"    /    "_s);
}

// OK stops at the first check of the chain that fails, with its message,
// keeping the mode and saving nothing.
TEST_F(MotorCadTipoOP, OkParaNaChecagemQueFalha)
{
    struct Caso {
        const char* tipo;
        const char16_t* descricao;
        const char16_t* nop;
        const char16_t* mensagem;
        const char16_t* foco;
    };
    const Caso casos[] = {
        {"2", u"", u"5102/    ", u"Descrição não pode ficar em branco!", u"Descricao"},
        {"E", u"FRETE", u"5102/    ", u"Existem CFOPs inválidos para emissão de CT-e.", u"NOP"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        incluir(c.tipo, QString::fromUtf16(c.descricao), QString::fromUtf16(c.nop));
        dialogos.limpar();
        motor->BtOkClick();
        EXPECT_THAT(dialogos.textos(), Contains(QString::fromUtf16(c.mensagem)));
        EXPECT_EQ(visao.Focado(), QString::fromUtf16(c.foco));
        EXPECT_TRUE(motor->Estado().Inclusao());
        EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM CDOPERC"_s), 0);
        motor->BtCancelarClick();
    }
}

// Altering a stored type asks for the release: "Não" leaves only some
// fields editable and OK still saves them; a refused release leaves the
// mode; a given one opens every field.
TEST_F(MotorCadTipoOP, AlteracaoPedeALiberacao)
{
    banco.executar(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP) VALUES ('007', 'VENDA', '2', "
                   u"'5102/    ')"_s);
    struct Caso {
        bool informaSenha;
        bool libera;
        bool emAlteracao;
        bool tipoAberto;
    };
    const Caso casos[] = {
        {false, false, true, false},
        {true, false, false, false},
        {true, true, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.informaSenha + 2 * c.libera);
        porta.libera = c.libera;
        porta.senhas = 0;
        motor->BtAltClick();
        dialogos.responder(c.informaSenha);
        visao.DefinirTexto(u"CodOper"_s, u"007"_s);
        motor->CodOperExit(u"Descricao"_s);
        EXPECT_THAT(dialogos.textos(), Contains(u"O sistema irá permitir que você altere apenas alguns campos no "
                                                u"cadastro de tipo de operação.\rCaso necessite alterar todos os "
                                                u"campos, informe a senha de liberação.\r\rDeseja informar a "
                                                u"senha?"_s));
        EXPECT_EQ(porta.senhas, c.informaSenha ? 1 : 0);
        EXPECT_EQ(motor->Estado().Alteracao(), c.emAlteracao);
        if (c.emAlteracao) {
            EXPECT_EQ(visao.Habilitado(u"TpOperacao"_s), c.tipoAberto);
            EXPECT_TRUE(visao.Habilitado(u"Descricao"_s));
        }
        motor->BtCancelarClick();
        dialogos.limpar();
    }

    // Restricted, the description still goes to the database.
    motor->BtAltClick();
    dialogos.responder(false);
    visao.DefinirTexto(u"CodOper"_s, u"007"_s);
    motor->CodOperExit(u"Descricao"_s);
    visao.DefinirTexto(u"Descricao"_s, u"VENDA BALCAO"_s);
    motor->BtOkClick();
    EXPECT_EQ(banco.valor(u"SELECT DESCRICAO FROM CDOPERC WHERE CODOPER = '007'"_s).toString(), u"VENDA BALCAO"_s);
    EXPECT_TRUE(motor->Estado().Modo.isEmpty());
}

// The special note of a row shown follows the row, and a cleared screen
// keeps none of it.
TEST_F(MotorCadTipoOP, NotaEspecificaSegueALinha)
{
    banco.executar(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, NOTAANULACAOFRETE) VALUES ('003', "
                   u"'ANULA FRETE', 'B', '5206/    ', 1)"_s);
    motor->BtConsClick();
    visao.DefinirTexto(u"CodOper"_s, u"003"_s);
    motor->CodOperExit(u"Descricao"_s);
    EXPECT_TRUE(motor->NotasEspecificas().NotaAnulacaoFrete());
    EXPECT_EQ(motor->NotasEspecificas().NotaEspecifica(), u"Nota de anulação de frete"_s);

    motor->BtCancelarClick();
    EXPECT_FALSE(motor->NotasEspecificas().NotaAnulacaoFrete());
    EXPECT_TRUE(motor->NotasEspecificas().NotaEspecifica().isEmpty());
}

// Esc while idle closes the window.
TEST_F(MotorCadTipoOP, EscOciosoFechaAJanela)
{
    EXPECT_TRUE(motor->FormKeyDown(Qt::Key_Escape));
    EXPECT_TRUE(porta.fechada);
}

}  // namespace teste_registers_operations_motor_cad_tipo_op_test
