// The operation-type register's modes through its engine, the fake screen
// and a fresh database: the buttons each access level and the replication
// client get, the next code, the code field left in each mode, navigation
// with its wrap, Esc, the deletion with its release and in-use check, OK
// ending idle and a failed save keeping the mode, and the bank data.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/operations/dados_bancarios_tipo_operacao.h"
#include "registers/operations/motor_cad_tipo_op.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "visao_cad_tipo_op_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>

namespace teste_registers_operations_modos_cad_tipo_op_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class PortaFalsa : public IPortaCadTipoOP {
public:
    QString NivelAcesso() override { return nivel; }
    void DefinirStatus(const QString& Texto) override { status = Texto; }
    bool SenhaLiberacao() override
    {
        ++senhas;
        return libera;
    }
    void PreencherGradePesquisa(const QList<QStringList>& Linhas) override { grade = Linhas; }
    QString CodigoGradePesquisa() override { return codigoGrade; }
    void DefinirListaBusca(const QString& Controle, const QStringList& Itens) override { listas[Controle] = Itens; }
    QString ListaAberta() override { return listaAberta; }
    void AbrirListaBusca(const QString& Controle) override { abertas << Controle; }
    void PCamposEnabledLAnc(bool) override {}
    void PCamposVisiveisLanc(bool) override {}
    void PLimpaLancamentos() override {}
    void AtualizarPaineisContabeis() override {}
    void Bipe() override { ++bipes; }
    void FocarProximo() override { ++proximos; }
    void FocarAnterior() override { ++anteriores; }
    void ProcessarEventos() override {}
    void FecharJanela() override { fechada = true; }
    void ImprimirListagem() override {}
    void AbrirCadastroCfop() override {}
    void AbrirCadastroHistorico() override {}
    void AbrirConversoesCfop() override {}
    void AbrirVideoTreinamento(const QString&) override {}
    void DefinirTamanhoMaximo(const QString&, int) override {}
    void PRegistraUsoTela() override {}
    bool ValidaEmpresa() override { return true; }
    bool ValidaContaUnica() override { return true; }

    QString nivel = u"3"_s;
    bool libera = true;
    int senhas = 0;
    QString status;
    QList<QStringList> grade;
    QString codigoGrade;
    QHash<QString, QStringList> listas;
    QString listaAberta;
    QStringList abertas;
    int bipes = 0;
    int proximos = 0;
    int anteriores = 0;
    bool fechada = false;
};

// The other topics' routines, recorded in order; the answers are the
// test's.
class RotinasFalsas : public IRotinasModosCadTipoOP {
public:
    bool VerificaOk() override { return anota(u"VerificaOk"_s), ok; }
    void PAplicaRegrasCamposEnabled() override { anota(u"PAplicaRegrasCamposEnabled"_s); }
    void PAplicaRegrasCamposVisiveis() override { anota(u"PAplicaRegrasCamposVisiveis"_s); }
    void PTestaopcao() override { anota(u"PTestaopcao"_s); }
    bool FLiberaAlteracao() override
    {
        anota(u"FLiberaAlteracao"_s);
        if (aoLiberar)
            aoLiberar();
        return liberaAlteracao;
    }
    void PVerificaOperacaoDAV() override { anota(u"PVerificaOperacaoDAV"_s); }
    bool FValidaCfopCadastrado() override { return anota(u"FValidaCfopCadastrado"_s), true; }
    void PAtualizaNotaComplementoFcp() override { anota(u"PAtualizaNotaComplementoFcp"_s); }
    bool FAplicaNotaAnulacaoFrete() override { return anota(u"FAplicaNotaAnulacaoFrete"_s), true; }
    void PCarregaContasCaixa() override {}
    void PLimpaVinculoFinanceiro(const QString&) override { anota(u"PLimpaVinculoFinanceiro"_s); }
    void PMostraNotas(const TCdoperc&) override {}
    void PLimpaNotas() override {}
    void PLiberaVerificacaoDAV() override {}
    void PDesabilitaContasContabeis() override {}

    void anota(const QString& Rotina) { chamadas << Rotina; }

    bool ok = true;
    bool liberaAlteracao = true;
    std::function<void()> aoLiberar;
    QStringList chamadas;
};

class ModosCadTipoOP : public TesteComBanco {
protected:
    void SetUp() override
    {
        TParametrosBO::destruirInstancia();
        ValoresLogin().UsuarioLogado = u"ANA"_s;
        ValoresLogin().FilialLogada = u"01"_s;
    }
    void TearDown() override
    {
        motor.reset();
        TParametrosBO::destruirInstancia();
        ValoresLogin() = TValoresLogin{};
    }

    // The window created and shown on the database as the test left it.
    TMotorCadTipoOP& abrir()
    {
        motor = std::make_unique<TMotorCadTipoOP>(visao, porta, TConexao::getInstancia()->GetConexao(), &rotinas);
        motor->FormCreate();
        motor->FormShow();
        motor->FormActivate();
        return *motor;
    }
    void tipos(std::initializer_list<const char*> Codigos)
    {
        for (const char* c : Codigos)
            banco.executar(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('%1', 'TIPO %1', '2')"_s.arg(
                QLatin1String(c)));
    }
    // The code typed and the field left with Enter or Tab, towards the
    // description.
    void sairDoCodigo(const QString& Codigo, int Tecla = Qt::Key_Tab)
    {
        visao.DefinirTexto(u"CodOper"_s, Codigo);
        motor->Estado().UltimaTecla = Tecla;
        motor->CodOperExit(u"Descricao"_s);
        motor->FormKeyUp();
    }
    // The enabled state of the buttons, in one text: "Inc Alt Cons ...".
    QString botoesLigados() const
    {
        QStringList ligados;
        for (const char* b : {"BtInc", "BtAlt", "BtExc", "BtCons", "BtLista", "BtPesq"})
            if (visao.Habilitado(QLatin1String(b)))
                ligados << QLatin1String(b + 2);
        return ligados.join(u' ');
    }
    int linhas(const QString& Sql) { return banco.valor(Sql).toInt(); }

    SessaoDeTeste sessao{u"01"_s, u"ANA"_s};
    DialogosRoteirizados dialogos;
    VisaoCadTipoOPFalsa visao;
    PortaFalsa porta;
    RotinasFalsas rotinas;
    std::unique_ptr<TMotorCadTipoOP> motor;
};

}  // namespace

// Idle and in the consult state, each level gets its buttons; a client of
// the offline replication never includes, alters or deletes.
TEST_F(ModosCadTipoOP, BotoesPorNivelEReplicacao)
{
    tipos({"001"});
    struct Caso {
        const char* nivel;
        const char* papel;  // PARAWEB.CLIENTESERVIDOR; nullptr: the installation's own (no replication)
        const char* ocioso;
        const char* consulta;  // Alteração and Exclusão on the row shown
    };
    const Caso casos[] = {
        {"3", nullptr, "Inc Alt Exc Cons Lista Pesq", "Alt Exc"},
        {"2", nullptr, "Inc Alt Cons Lista Pesq", "Alt"},
        {"1", nullptr, "Cons Pesq", ""},
        {"0", nullptr, "", ""},
        {"3", "CLIENTE", "Cons Lista Pesq", ""},
        {"3", "SERVIDOR", "Inc Alt Exc Cons Lista Pesq", "Alt Exc"},
    };
    for (const Caso& c : casos) {
        if (c.papel) {
            banco.executar(u"DELETE FROM PARAWEB"_s);
            banco.executar(u"INSERT INTO PARAWEB (CLIENTESERVIDOR) VALUES ('%1')"_s.arg(QLatin1String(c.papel)));
        }
        TParametrosBO::destruirInstancia();
        porta.nivel = QLatin1String(c.nivel);
        abrir();
        EXPECT_EQ(botoesLigados(), QLatin1String(c.ocioso)) << c.nivel << (c.papel ? c.papel : "");
        EXPECT_FALSE(visao.Habilitado(u"BtCancelar"_s));

        motor->BtConsClick();
        sairDoCodigo(u"1"_s);
        ASSERT_TRUE(motor->Estado().LinhaMostrada);
        EXPECT_EQ(botoesLigados(), QLatin1String(c.consulta)) << c.nivel << (c.papel ? c.papel : "");
        motor->BtCancelarClick();
    }
}

// Inclusão proposes the last code plus one, three digits; an empty table
// starts at 001 and 999 is followed by 000, as the register always did.
TEST_F(ModosCadTipoOP, InclusaoPropoeOProximoCodigo)
{
    abrir();
    motor->BtIncClick();
    EXPECT_EQ(visao.Texto(u"CodOper"_s), u"001"_s);
    EXPECT_EQ(visao.Focado(), u"CodOper"_s);
    EXPECT_EQ(porta.status, u"Inclusão"_s);
    EXPECT_EQ(visao.Texto(u"chTpAtivo"_s), u"S"_s);
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PAplicaRegrasCamposEnabled"_s, u"PTestaopcao"_s));
    // Coming back to the window keeps the mode's buttons: Cancelar stays.
    motor->FormActivate();
    EXPECT_TRUE(visao.Habilitado(u"BtCancelar"_s));
    EXPECT_EQ(botoesLigados(), QString());

    for (const auto& [existentes, proposto] :
         {std::pair{"'001', '099'", "100"}, std::pair{"'007'", "008"}, std::pair{"'999'", "000"}}) {
        banco.executar(u"DELETE FROM CDOPERC"_s);
        for (const QString& c : QString::fromLatin1(existentes).split(u", "_s))
            banco.executar(u"INSERT INTO CDOPERC (CODOPER) VALUES (%1)"_s.arg(c));
        motor->BtCancelarClick();
        motor->BtIncClick();
        EXPECT_EQ(visao.Texto(u"CodOper"_s), QLatin1String(proposto)) << existentes;
    }
}

// The code typed as 7 and left with Tab: the row 007 in consult and
// alteration, refused in include; non-digits left with Enter, and a code
// nobody has, are warned.
TEST_F(ModosCadTipoOP, SaidaDoCodigoEmCadaModo)
{
    tipos({"007", "009"});
    abrir();

    motor->BtConsClick();
    sairDoCodigo(u"7"_s);
    EXPECT_EQ(visao.Texto(u"CodOper"_s), u"007"_s);
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"TIPO 007"_s);
    EXPECT_TRUE(motor->Estado().LinhaMostrada);
    EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
    EXPECT_FALSE(visao.Habilitado(u"Descricao"_s));
    EXPECT_TRUE(visao.Visivel(u"BtProximo"_s) && visao.Habilitado(u"BtProximo"_s));
    EXPECT_EQ(visao.Focado(), u"BtProximo"_s);
    motor->BtCancelarClick();

    // Alteration by code: the gate, the DAV lock and the note refreshes,
    // then the option rules.
    motor->BtAltClick();
    rotinas.chamadas.clear();
    sairDoCodigo(u"7"_s);
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"TIPO 007"_s);
    EXPECT_TRUE(visao.Habilitado(u"Descricao"_s));
    EXPECT_TRUE(motor->Estado().Liberado);
    EXPECT_THAT(rotinas.chamadas,
                ElementsAre(u"PAplicaRegrasCamposEnabled"_s, u"FLiberaAlteracao"_s, u"PVerificaOperacaoDAV"_s,
                            u"PAtualizaNotaComplementoFcp"_s, u"FAplicaNotaAnulacaoFrete"_s, u"PTestaopcao"_s));
    motor->BtCancelarClick();

    motor->BtIncClick();
    dialogos.limpar();
    sairDoCodigo(u"7"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Operação já cadastrada!"_s));
    EXPECT_EQ(visao.Texto(u"CodOper"_s), QString());
    EXPECT_EQ(visao.Focado(), u"CodOper"_s);
    EXPECT_TRUE(motor->Estado().Inclusao());

    // A new code in include is taken as it is, padded.
    dialogos.limpar();
    sairDoCodigo(u"8"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visao.Texto(u"CodOper"_s), u"008"_s);

    dialogos.limpar();
    sairDoCodigo(u"7a"_s, Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Codigo de operação inválido!"_s));
    motor->BtCancelarClick();

    motor->BtConsClick();
    dialogos.limpar();
    sairDoCodigo(u"8"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código não cadastrado!"_s));
    EXPECT_EQ(visao.Texto(u"CodOper"_s), QString());
    EXPECT_FALSE(motor->Estado().LinhaMostrada);

    // Towards Cancelar, or with no operation running, nothing is looked up.
    dialogos.limpar();
    visao.DefinirTexto(u"CodOper"_s, u"8"_s);
    motor->CodOperExit(u"BtCancelar"_s);
    motor->BtCancelarClick();
    sairDoCodigo(u"8"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The alteration gate refused: the mode is gone and nothing more runs.
TEST_F(ModosCadTipoOP, AlteracaoRecusadaNaLiberacaoSaiDoModo)
{
    tipos({"007"});
    abrir();
    rotinas.liberaAlteracao = false;
    rotinas.aoLiberar = [this] { motor->BtCancelarClick(); };
    motor->BtAltClick();
    rotinas.chamadas.clear();
    sairDoCodigo(u"7"_s);
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PAplicaRegrasCamposEnabled"_s, u"FLiberaAlteracao"_s));
    EXPECT_FALSE(motor->Estado().EmOperacao);
    EXPECT_TRUE(motor->Estado().Modo.isEmpty());

    // "Não": only some fields stay editable, the alteration goes on.
    rotinas.aoLiberar = nullptr;
    motor->BtAltClick();
    sairDoCodigo(u"7"_s);
    EXPECT_TRUE(motor->Estado().Alteracao());
    EXPECT_FALSE(motor->Estado().Liberado);
    EXPECT_TRUE(rotinas.chamadas.contains(u"FAplicaNotaAnulacaoFrete"_s));
}

// Anterior and Próximo walk the codes in order, wrapping at either end
// with a beep.
TEST_F(ModosCadTipoOP, NavegacaoDaVoltaComBipe)
{
    tipos({"001", "002", "003"});
    abrir();
    motor->BtConsClick();
    sairDoCodigo(u"2"_s);
    const struct {
        bool proximo;
        const char* codigo;
        int bipes;
    } passos[] = {{true, "003", 0}, {true, "001", 1}, {false, "003", 2}, {false, "002", 2}};
    for (const auto& p : passos) {
        p.proximo ? motor->BtProximoClick() : motor->BtAnteriorClick();
        EXPECT_EQ(visao.Texto(u"CodOper"_s), QLatin1String(p.codigo));
        EXPECT_EQ(porta.bipes, p.bipes) << p.codigo;
        EXPECT_FALSE(visao.Habilitado(u"Descricao"_s));
        EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
    }
}

// Esc idle closes the window; Esc in a mode abandons it (an include after
// the question) and leaves the window open; Esc over the grid goes back.
TEST_F(ModosCadTipoOP, EscFechaOuAbandonaOModo)
{
    tipos({"005"});
    abrir();
    motor->BtIncClick();
    dialogos.responder(false);
    EXPECT_TRUE(motor->FormKeyDown(Qt::Key_Escape));
    EXPECT_TRUE(motor->Estado().Inclusao());
    EXPECT_TRUE(motor->Estado().EmOperacao);

    dialogos.responder(true);
    motor->FormKeyDown(Qt::Key_Escape);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja realmente abortar esta operação?"_s,
                                               u"Deseja realmente abortar esta operação?"_s));
    EXPECT_TRUE(motor->Estado().Modo.isEmpty());
    EXPECT_FALSE(motor->Estado().EmOperacao);
    EXPECT_FALSE(porta.fechada);
    EXPECT_EQ(botoesLigados(), u"Inc Alt Exc Cons Lista Pesq"_s);
    EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));

    motor->BtPesqClick();
    ASSERT_EQ(porta.grade.size(), 1);
    EXPECT_EQ(porta.grade.first().first(), u"005"_s);
    EXPECT_EQ(porta.grade.first().at(2), u"TIPO 005"_s);
    EXPECT_TRUE(visao.Visivel(u"DBGrid1"_s));
    EXPECT_FALSE(visao.Visivel(u"Descricao"_s));
    motor->FormKeyDown(Qt::Key_Escape);
    EXPECT_FALSE(visao.Visivel(u"DBGrid1"_s));
    EXPECT_TRUE(visao.Visivel(u"Descricao"_s));
    EXPECT_FALSE(porta.fechada);

    motor->FormKeyDown(Qt::Key_Escape);
    EXPECT_TRUE(porta.fechada);
}

// A row picked in the search grid is shown in the consult state.
TEST_F(ModosCadTipoOP, GradeDePesquisaMostraALinhaEscolhida)
{
    tipos({"001", "002"});
    abrir();
    motor->BtPesqClick();
    EXPECT_EQ(porta.status, u"Pesquisa"_s);
    motor->DBGrid1DblClick(u"002"_s);
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"TIPO 002"_s);
    EXPECT_TRUE(motor->Estado().LinhaMostrada);
    EXPECT_FALSE(visao.Visivel(u"DBGrid1"_s));
    EXPECT_EQ(botoesLigados(), u"Alt Exc"_s);
    EXPECT_TRUE(visao.Habilitado(u"BtCancelar"_s));
    EXPECT_FALSE(visao.Habilitado(u"Descricao"_s));
    motor->BtProximoClick();
    EXPECT_EQ(visao.Texto(u"CodOper"_s), u"001"_s);
}

// Deleting from the consult state: the release password, then the in-use
// check refuses a type documents carry; a free one goes and the next row
// is shown.
TEST_F(ModosCadTipoOP, ExclusaoComLiberacaoEVerificacaoDeUso)
{
    tipos({"010", "020", "030"});
    banco.executar("INSERT INTO MOVIREC (CODEMPRESA, CODOPER) VALUES ('01', '010')");
    abrir();
    motor->BtConsClick();
    sairDoCodigo(u"10"_s);
    dialogos.responder(true).responder(true);
    motor->BtExcClick();
    EXPECT_EQ(porta.senhas, 1);
    EXPECT_EQ(dialogos.textos().last(),
              u"Tipo de operação não pode ser excluído!\rHouveram movimentações utilizando esse tipo de "
              u"operação.\rO mesmo poderá ser desativado, caso desejado."_s);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM CDOPERC WHERE CODOPER = '010'"_s), 1);
    motor->BtCancelarClick();

    // The release refused: nothing asked further, the mode left.
    motor->BtConsClick();
    sairDoCodigo(u"20"_s);
    porta.libera = false;
    dialogos.limpar();
    dialogos.responder(true);
    motor->BtExcClick();
    EXPECT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(motor->Estado().Modo.isEmpty());
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM CDOPERC WHERE CODOPER = '020'"_s), 1);

    porta.libera = true;
    motor->BtConsClick();
    sairDoCodigo(u"20"_s);
    dialogos.responder(true).responder(true);
    motor->BtExcClick();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM CDOPERC WHERE CODOPER = '020'"_s), 0);
    EXPECT_EQ(visao.Texto(u"CodOper"_s), u"030"_s);
    EXPECT_TRUE(motor->Estado().LinhaMostrada);
    EXPECT_EQ(visao.Focado(), u"BtProximo"_s);
}

// OK: the checks first; a successful include ends idle (a second one needs
// Inclusão again); a save the database refuses keeps the mode and leaves
// no row behind.
TEST_F(ModosCadTipoOP, OkTerminaOciosoOuMantemOModoNaFalha)
{
    tipos({"001"});
    abrir();
    motor->BtIncClick();
    visao.DefinirTexto(u"Descricao"_s, u"VENDA"_s);
    rotinas.ok = false;
    motor->BtOkClick();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM CDOPERC"_s), 1);
    EXPECT_TRUE(motor->Estado().Inclusao());

    rotinas.ok = true;
    rotinas.chamadas.clear();
    motor->BtOkClick();
    EXPECT_EQ(rotinas.chamadas.first(), u"VerificaOk"_s);
    EXPECT_EQ(banco.valor(u"SELECT DESCRICAO FROM CDOPERC WHERE CODOPER = '002'"_s).toString(), u"VENDA"_s);
    EXPECT_TRUE(motor->Estado().Modo.isEmpty());
    EXPECT_FALSE(motor->Estado().EmOperacao);
    EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
    EXPECT_FALSE(visao.Habilitado(u"Descricao"_s));
    EXPECT_EQ(visao.Texto(u"CodOper"_s), QString());
    EXPECT_TRUE(visao.Habilitado(u"BtInc"_s));

    // The code of an existing type typed over the proposal: the database
    // refuses the row, the error is shown and the include stays open.
    motor->BtIncClick();
    visao.DefinirTexto(u"CodOper"_s, u"001"_s);
    visao.DefinirTexto(u"Descricao"_s, u"OUTRA"_s);
    dialogos.limpar();
    motor->BtOkClick();
    EXPECT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().first().tipo, TipoMensagem::Erro);
    EXPECT_TRUE(motor->Estado().Inclusao());
    EXPECT_TRUE(visao.Habilitado(u"BtOk"_s));
    EXPECT_EQ(banco.valor(u"SELECT DESCRICAO FROM CDOPERC WHERE CODOPER = '001'"_s).toString(), u"TIPO 001"_s);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MOVLOG WHERE CHAVE = '001'"_s), 0);
}

// An alteration of the row shown writes it and ends idle.
TEST_F(ModosCadTipoOP, AlteracaoDaConsultaGrava)
{
    tipos({"004"});
    abrir();
    motor->BtConsClick();
    sairDoCodigo(u"4"_s);
    motor->BtAltClick();
    EXPECT_EQ(visao.Focado(), u"Descricao"_s);
    EXPECT_TRUE(rotinas.chamadas.contains(u"FValidaCfopCadastrado"_s));
    visao.DefinirTexto(u"Descricao"_s, u"REVENDA"_s);
    // The entry templates' tab comes and goes with "Gera Contabilidade".
    EXPECT_FALSE(visao.Visivel(u"TabLancContabeis"_s));
    visao.DefinirIndice(u"GeraCtb"_s, 0);
    motor->GeraCtbClick();
    EXPECT_TRUE(visao.Visivel(u"TabLancContabeis"_s));
    visao.DefinirIndice(u"GeraCtb"_s, 1);
    motor->GeraCtbClick();
    EXPECT_FALSE(visao.Visivel(u"TabLancContabeis"_s));
    motor->BtOkClick();
    EXPECT_EQ(banco.valor(u"SELECT DESCRICAO FROM CDOPERC WHERE CODOPER = '004'"_s).toString(), u"REVENDA"_s);
    EXPECT_TRUE(motor->Estado().Modo.isEmpty());
    EXPECT_FALSE(motor->Estado().LinhaMostrada);
}

// The bank data left with Enter: codes padded and looked up, refusals
// warned with the edit emptied and focused; left with Tab, not checked.
TEST_F(ModosCadTipoOP, DadosBancariosConferidosNaSaidaComEnter)
{
    banco.executar("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO UM')");
    banco.executar("INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0001', '00012', 'CENTRO')");
    banco.executar("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA) VALUES ('0001', '00012', '55-1')");
    abrir();
    EXPECT_EQ(porta.listas.value(u"MostraBanco"_s), QStringList{u"BANCO UM"_s});
    TDadosBancariosTipoOperacao& b = motor->DadosBancarios();
    motor->Estado().UltimaTecla = Qt::Key_Return;

    struct Caso {
        const char* banco;
        const char* agencia;
        const char* conta;
        const char* aviso;  // nullptr: accepted
        const char* editFinal;
    };
    const Caso casos[] = {
        {"1", "", "", nullptr, "0001"},
        {"2", "", "", "Banco inválido!", ""},
        {"0001", "12", "", nullptr, "00012"},
        {"0001", "13", "", "Agência inválida!", ""},
        {"0001", "00012", "55-1", nullptr, "55-1"},
        {"0001", "00012", "55-2", "Conta inválida!", ""},
    };
    for (const Caso& c : casos) {
        visao.DefinirTexto(u"CodBanco"_s, QLatin1String(c.banco));
        visao.DefinirTexto(u"CodAgen"_s, QLatin1String(c.agencia));
        visao.DefinirTexto(u"Conta"_s, QString::fromUtf8(c.conta));
        const QString edit = *c.conta ? u"Conta"_s : *c.agencia ? u"CodAgen"_s : u"CodBanco"_s;
        dialogos.limpar();
        if (edit == u"Conta"_s)
            b.ContaExit(u"EmiteCheque"_s);
        else if (edit == u"CodAgen"_s)
            b.CodAgenExit(u"Conta"_s);
        else
            b.CodBancoExit(u"CodAgen"_s);
        EXPECT_EQ(visao.Texto(edit), QString::fromUtf8(c.editFinal)) << c.banco << c.agencia << c.conta;
        if (c.aviso) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.aviso)));
            EXPECT_EQ(visao.Focado(), edit);
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            EXPECT_NE(visao.Focado(), edit);
        }
    }

    motor->Estado().UltimaTecla = Qt::Key_Tab;
    visao.DefinirTexto(u"CodBanco"_s, u"9"_s);
    dialogos.limpar();
    b.CodBancoExit(u"CodAgen"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visao.Texto(u"CodBanco"_s), u"9"_s);
}

// The form's key preview: Enter and Up walk the focus outside the memo and
// the grids (Up not over a dropped-down list), the function keys press only
// an enabled button, Esc on a bank lookup empties its edit.
TEST_F(ModosCadTipoOP, TeclasDoFormulario)
{
    abrir();
    struct Caso {
        int tecla;
        const char* focado;
        const char* lista;
        bool engolida;
        int proximos;
        int anteriores;
    };
    const Caso casos[] = {
        {Qt::Key_Return, "Descricao", "", true, 1, 0},      {Qt::Key_Enter, "Observacao", "", false, 0, 0},
        {Qt::Key_Return, "GridIntCon", "", false, 0, 0},    {Qt::Key_Up, "Descricao", "", true, 0, 1},
        {Qt::Key_Up, "DBGrid1", "", false, 0, 0},           {Qt::Key_Up, "CodBanco", "MostraBanco", false, 0, 0},
        {Qt::Key_Up, "grdCtaCtbFilial", "", false, 0, 0},
    };
    for (const Caso& c : casos) {
        porta.proximos = porta.anteriores = 0;
        visao.foco = QLatin1String(c.focado);
        porta.listaAberta = QLatin1String(c.lista);
        EXPECT_EQ(motor->FormKeyDown(c.tecla), c.engolida) << c.tecla << c.focado;
        EXPECT_EQ(porta.proximos, c.proximos) << c.tecla << c.focado;
        EXPECT_EQ(porta.anteriores, c.anteriores) << c.tecla << c.focado;
        EXPECT_EQ(motor->Estado().UltimaTecla, c.tecla);
        motor->FormKeyUp();
        EXPECT_EQ(motor->Estado().UltimaTecla, 0);
    }
    porta.listaAberta.clear();

    // F4 on a level that cannot delete does nothing; F2 includes.
    porta.nivel = u"2"_s;
    motor->FormActivate();
    motor->FormKeyDown(Qt::Key_F4);
    EXPECT_TRUE(motor->Estado().Modo.isEmpty());
    motor->FormKeyDown(Qt::Key_F2);
    EXPECT_TRUE(motor->Estado().Inclusao());
    // Inside the mode the buttons are off: F5 does not leave the include.
    motor->FormKeyDown(Qt::Key_F5);
    EXPECT_TRUE(motor->Estado().Inclusao());

    // Esc on the dropped bank lookup: the bank emptied, on to "Emite
    // Cheque"; the include goes on.
    visao.DefinirTexto(u"CodBanco"_s, u"0001"_s);
    porta.listaAberta = u"MostraBanco"_s;
    EXPECT_TRUE(motor->FormKeyDown(Qt::Key_Escape));
    EXPECT_EQ(visao.Texto(u"CodBanco"_s), QString());
    EXPECT_EQ(visao.Focado(), u"EmiteCheque"_s);
    EXPECT_TRUE(motor->Estado().Inclusao());
    // Another list dropped down keeps the key for itself.
    porta.listaAberta = u"cmbRegE316"_s;
    EXPECT_FALSE(motor->FormKeyDown(Qt::Key_Escape));
    EXPECT_TRUE(motor->Estado().Inclusao());
    EXPECT_FALSE(porta.fechada);
}

// The bank data follows the integration options: both on "Nunca Integra"
// entering the bank empties and closes it; "Pré-Datados" on another option
// opens it. Typing a key moves its lookup, picking writes the key back.
TEST_F(ModosCadTipoOP, DadosBancariosSeguemAsIntegracoes)
{
    banco.executar("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO UM')");
    banco.executar("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0237', 'BANCO DOIS')");
    abrir();
    TDadosBancariosTipoOperacao& b = motor->DadosBancarios();
    visao.DefinirIndice(u"IntBan"_s, 0);
    visao.DefinirIndice(u"IntPreData"_s, 0);
    visao.DefinirTexto(u"CodBanco"_s, u"0001"_s);
    visao.DefinirTexto(u"CodAgen"_s, u"00012"_s);
    b.CodBancoEnter();
    EXPECT_EQ(visao.Texto(u"CodBanco"_s) + visao.Texto(u"CodAgen"_s) + visao.Texto(u"Conta"_s), QString());
    for (const char* c : {"CodBanco", "CodAgen", "Conta", "EmiteCheque"})
        EXPECT_FALSE(visao.Habilitado(QLatin1String(c))) << c;

    visao.DefinirIndice(u"IntPreData"_s, 1);
    b.IntPreDataExit();
    for (const char* c : {"DadBan", "CodBanco", "MostraBanco", "CodAgen", "Conta", "EmiteCheque"})
        EXPECT_TRUE(visao.Habilitado(QLatin1String(c))) << c;
    EXPECT_EQ(visao.Focado(), u"CodBanco"_s);
    b.CodBancoEnter();
    EXPECT_TRUE(visao.Habilitado(u"CodBanco"_s));

    visao.DefinirTexto(u"CodBanco"_s, u"0237"_s);
    b.CodBancoChange();
    EXPECT_EQ(visao.Indice(u"MostraBanco"_s), 1);
    visao.DefinirIndice(u"MostraBanco"_s, 0);
    b.MostraBancoClick();
    EXPECT_EQ(visao.Texto(u"CodBanco"_s), u"0001"_s);
}

}  // namespace teste_registers_operations_modos_cad_tipo_op_test
