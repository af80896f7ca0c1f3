#include "registers/customers/teclas_cadastro_clientes.h"

#include "core/funcoes/message_util.h"

using namespace Qt::Literals::StringLiterals;

TAcaoTeclaCliente TTeclasCadastroClientes::FormKeyDown(int Tecla, const TEstadoTeclasCliente& Estado)
{
    ultimaTecla_ = Tecla;
    switch (Tecla) {
    case 13:
        return Estado.FocoNaObservacao || Estado.ContasFiliaisVisiveis || Estado.FocoNasGradesHistorico
                   ? TAcaoTeclaCliente::Nenhuma
                   : TAcaoTeclaCliente::ProximoControle;
    case 27:
        return TAcaoTeclaCliente::Esc;
    case 38:
        return TAcaoTeclaCliente::SetaAcima;
    case 113:
        return TAcaoTeclaCliente::Inclusao;
    case 114:
        return TAcaoTeclaCliente::Alteracao;
    case 115:
        return TAcaoTeclaCliente::Exclusao;
    case 116:
        return TAcaoTeclaCliente::Consulta;
    case 117:
        return TAcaoTeclaCliente::Lista;
    case 118:
        return CicloBuscaPermitido(Estado) ? TAcaoTeclaCliente::CicloBusca : TAcaoTeclaCliente::Nenhuma;
    case 119:
        return TAcaoTeclaCliente::Pesquisa;
    case 120:
        return Estado.Opcao == u"I"_s && Estado.AbaDadosIniciais ? TAcaoTeclaCliente::FocoCep
                                                                  : TAcaoTeclaCliente::Nenhuma;
    case 122:
        return Estado.EnderecoHabilitado ? TAcaoTeclaCliente::BuscaEndereco : TAcaoTeclaCliente::Nenhuma;
    case 123:
        return Estado.BotaoContasFiliaisVisivel ? TAcaoTeclaCliente::ContasFiliais : TAcaoTeclaCliente::Nenhuma;
    default:
        return TAcaoTeclaCliente::Nenhuma;
    }
}

bool TTeclasCadastroClientes::CicloBuscaPermitido(const TEstadoTeclasCliente& Estado)
{
    const bool modo = Estado.Opcao == u"A"_s || Estado.Opcao == u"E"_s || Estado.Opcao == u"C"_s;
    return modo && !Estado.ClienteSelecionado && !Estado.EstadoHabilitado;
}

TPassoBuscaCliente TTeclasCadastroClientes::FCicloBusca(TCampoBuscaCliente Atual)
{
    switch (Atual) {
    case TCampoBuscaCliente::Codigo:
        return {TCampoBuscaCliente::CnpjCpf, true, false, false, u"Para procurar pelo nome fantasia tecle F7"_s};
    case TCampoBuscaCliente::CnpjCpf:
        return {TCampoBuscaCliente::NomeFantasia, false, true, false, u"Para procurar pelo telefone tecle F7"_s};
    case TCampoBuscaCliente::NomeFantasia:
        return {TCampoBuscaCliente::Telefone, false, false, true, u"Para procurar pelo código tecle F7"_s};
    case TCampoBuscaCliente::Telefone:
        break;
    }
    return {TCampoBuscaCliente::Codigo, false, false, false, u"Para procurar pelo CNPJ/CPF tecle F7"_s};
}

TRespostaEscCliente TTeclasCadastroClientes::AcaoEsc(const TEstadoEscCliente& Estado)
{
    if (Estado.IncluindoConsultaOftalmologica)
        return {TAcaoEscCliente::LimpaConsultaOftalmologica, false};
    if (Estado.ListaLookupAberta)
        return {TAcaoEscCliente::EsvaziaLookup, false};
    if (Estado.ContasFiliaisVisiveis)
        return {TAcaoEscCliente::Nenhuma, false};
    if (Estado.PesquisaVisivel)
        return {TAcaoEscCliente::SaiDaPesquisa, false};
    if (Estado.PrazosFormasVisivel)
        return {TAcaoEscCliente::FechaPrazosFormas, false};
    if (Estado.ObservacaoAmpliada)
        return {TAcaoEscCliente::RestauraObservacao, false};
    const bool editando = Estado.Opcao == u"I"_s || Estado.Opcao == u"A"_s;
    if (editando
        && !TMessageUtil::PerguntarPadraoNao(u"Deseja realmente abortar esta operação?"_s, u"Confirmação"_s))
        return {TAcaoEscCliente::Nenhuma, false};
    TRespostaEscCliente r;
    r.LimpaOftalmologicos = Estado.DadosOftalmologicos;
    if (Estado.OrigemChamada == u"OS"_s)
        r.Acao = TAcaoEscCliente::FechaJanela;
    else if (Estado.Opcao.isEmpty())
        r.Acao = !Estado.ClienteSelecionado && Estado.ConsultaHabilitada ? TAcaoEscCliente::FechaJanela
                                                                         : TAcaoEscCliente::Nenhuma;
    else
        r.Acao = TAcaoEscCliente::SaiDoModo;
    return r;
}

TAcaoSetaAcima TTeclasCadastroClientes::AcaoSetaAcima(TControleSetaAcima Controle)
{
    switch (Controle) {
    case TControleSetaAcima::ContasFiliais:
        return TAcaoSetaAcima::Nenhuma;
    case TControleSetaAcima::CodStatus:
        return TAcaoSetaAcima::InscricaoEstadual;
    case TControleSetaAcima::EnderecoCobranca:
        return TAcaoSetaAcima::Email;
    case TControleSetaAcima::CampoLivre1:
        return TAcaoSetaAcima::CepEntrega;
    case TControleSetaAcima::Edicao:
        return TAcaoSetaAcima::ControleAnterior;
    case TControleSetaAcima::Outro:
        break;
    }
    return TAcaoSetaAcima::Normal;
}
