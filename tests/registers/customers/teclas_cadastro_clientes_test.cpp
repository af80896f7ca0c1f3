// The customer register's keyboard without the window: the actions of the
// keys, the F7 cycle of the find-by fields, Esc's cases in their order and
// the Up arrow's jumps.
#include "registers/customers/teclas_cadastro_clientes.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_teclas_cadastro_clientes_test {

using ::testing::ElementsAre;

TEST(TeclasCadastroClientes, CadaTeclaTemSuaAcaoEAUltimaTeclaFicaGuardada)
{
    TTeclasCadastroClientes t;
    TEstadoTeclasCliente idle;
    EXPECT_EQ(t.FormKeyDown(13, idle), TAcaoTeclaCliente::ProximoControle);
    EXPECT_EQ(t.UltimaTecla(), 13);
    t.FormKeyUp();
    EXPECT_EQ(t.UltimaTecla(), 0);
    TEstadoTeclasCliente memo;
    memo.FocoNaObservacao = true;
    EXPECT_EQ(t.FormKeyDown(13, memo), TAcaoTeclaCliente::Nenhuma);
    TEstadoTeclasCliente contas;
    contas.ContasFiliaisVisiveis = true;
    EXPECT_EQ(t.FormKeyDown(13, contas), TAcaoTeclaCliente::Nenhuma);
    EXPECT_EQ(t.FormKeyDown(113, idle), TAcaoTeclaCliente::Inclusao);
    EXPECT_EQ(t.FormKeyDown(119, idle), TAcaoTeclaCliente::Pesquisa);
    EXPECT_EQ(t.FormKeyDown(120, idle), TAcaoTeclaCliente::Nenhuma);
    TEstadoTeclasCliente inclusao;
    inclusao.Opcao = "I";
    inclusao.AbaDadosIniciais = true;
    EXPECT_EQ(t.FormKeyDown(120, inclusao), TAcaoTeclaCliente::FocoCep);
    EXPECT_EQ(t.FormKeyDown(122, inclusao), TAcaoTeclaCliente::Nenhuma);
    inclusao.EnderecoHabilitado = true;
    inclusao.BotaoContasFiliaisVisivel = true;
    EXPECT_EQ(t.FormKeyDown(122, inclusao), TAcaoTeclaCliente::BuscaEndereco);
    EXPECT_EQ(t.FormKeyDown(123, inclusao), TAcaoTeclaCliente::ContasFiliais);
    EXPECT_EQ(t.FormKeyDown(118, inclusao), TAcaoTeclaCliente::Nenhuma);  // F7 not in "I"
}

TEST(TeclasCadastroClientes, F7QuatroVezesVoltaAoCodigo)
{
    TEstadoTeclasCliente consulta;
    consulta.Opcao = "C";
    EXPECT_TRUE(TTeclasCadastroClientes::CicloBuscaPermitido(consulta));
    consulta.EstadoHabilitado = true;
    EXPECT_FALSE(TTeclasCadastroClientes::CicloBuscaPermitido(consulta));

    TCampoBuscaCliente campo = TCampoBuscaCliente::Codigo;
    QStringList status;
    for (int i = 0; i < 4; ++i) {
        const auto passo = TTeclasCadastroClientes::FCicloBusca(campo);
        campo = passo.Campo;
        status << passo.Status;
        if (campo == TCampoBuscaCliente::CnpjCpf) {
            EXPECT_TRUE(passo.BuscaPorCNPJCPF && !passo.BuscaPorNomeFantasia);
        }
        if (campo == TCampoBuscaCliente::Telefone) {
            EXPECT_TRUE(passo.BuscaPorFone && !passo.BuscaPorCNPJCPF && !passo.BuscaPorNomeFantasia);
        }
    }
    EXPECT_EQ(campo, TCampoBuscaCliente::Codigo);
    EXPECT_THAT(status, ElementsAre("Para procurar pelo nome fantasia tecle F7", "Para procurar pelo telefone tecle F7",
                                    "Para procurar pelo código tecle F7", "Para procurar pelo CNPJ/CPF tecle F7"));
}

TEST(TeclasCadastroClientes, EscNoPrimeiroCasoQueSeAplica)
{
    DialogosRoteirizados dialogos;
    TEstadoEscCliente e;
    e.Opcao = "I";
    e.ListaLookupAberta = true;
    e.ObservacaoAmpliada = true;
    EXPECT_EQ(TTeclasCadastroClientes::AcaoEsc(e).Acao, TAcaoEscCliente::EsvaziaLookup);
    e.ListaLookupAberta = false;
    EXPECT_EQ(TTeclasCadastroClientes::AcaoEsc(e).Acao, TAcaoEscCliente::RestauraObservacao);
    e.ObservacaoAmpliada = false;
    dialogos.responder(false).responder(true);
    EXPECT_EQ(TTeclasCadastroClientes::AcaoEsc(e).Acao, TAcaoEscCliente::Nenhuma);  // No keeps what was typed
    e.DadosOftalmologicos = true;
    const auto sim = TTeclasCadastroClientes::AcaoEsc(e);
    EXPECT_EQ(sim.Acao, TAcaoEscCliente::SaiDoModo);
    EXPECT_TRUE(sim.LimpaOftalmologicos);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Deseja realmente abortar esta operação?", "Deseja realmente abortar esta operação?"));

    TEstadoEscCliente idle;
    idle.ConsultaHabilitada = true;
    EXPECT_EQ(TTeclasCadastroClientes::AcaoEsc(idle).Acao, TAcaoEscCliente::FechaJanela);
    idle.PesquisaVisivel = true;
    EXPECT_EQ(TTeclasCadastroClientes::AcaoEsc(idle).Acao, TAcaoEscCliente::SaiDaPesquisa);
    TEstadoEscCliente os;
    os.Opcao = "C";
    os.OrigemChamada = "OS";
    EXPECT_EQ(TTeclasCadastroClientes::AcaoEsc(os).Acao, TAcaoEscCliente::FechaJanela);
    os.OrigemChamada.clear();
    EXPECT_EQ(TTeclasCadastroClientes::AcaoEsc(os).Acao, TAcaoEscCliente::SaiDoModo);
    EXPECT_EQ(dialogos.textos().size(), 2);  // no question outside "I" and "A"
}

TEST(TeclasCadastroClientes, SetaAcimaSaltaEntreAbasOuVoltaUmControle)
{
    EXPECT_EQ(TTeclasCadastroClientes::AcaoSetaAcima(TControleSetaAcima::CodStatus),
              TAcaoSetaAcima::InscricaoEstadual);
    EXPECT_EQ(TTeclasCadastroClientes::AcaoSetaAcima(TControleSetaAcima::EnderecoCobranca), TAcaoSetaAcima::Email);
    EXPECT_EQ(TTeclasCadastroClientes::AcaoSetaAcima(TControleSetaAcima::CampoLivre1), TAcaoSetaAcima::CepEntrega);
    EXPECT_EQ(TTeclasCadastroClientes::AcaoSetaAcima(TControleSetaAcima::Edicao), TAcaoSetaAcima::ControleAnterior);
    EXPECT_EQ(TTeclasCadastroClientes::AcaoSetaAcima(TControleSetaAcima::ContasFiliais), TAcaoSetaAcima::Nenhuma);
    EXPECT_EQ(TTeclasCadastroClientes::AcaoSetaAcima(TControleSetaAcima::Outro), TAcaoSetaAcima::Normal);
}

}  // namespace teste_registers_customers_teclas_cadastro_clientes_test
