#include "printing/layouts/perfil_editor_tabulacao.h"

namespace {

const QString kAlterarSemCampo = QStringLiteral("Selecione o campo a ser alterado.");
const QString kLimite = QStringLiteral("O limite máximo de campos para gerar a tabulação é de 120 campos.");
const QString kPesquisarCampos = QStringLiteral("Pesquisar Campos");

TPerfilEditorTabulacao notaFiscal()
{
    TPerfilEditorTabulacao p;
    p.Caption = QStringLiteral("Tabulação de Nota Fiscal");
    p.Tabela = TTabelaTabulacao::NotaFiscal;
    p.LimiteCampos = true;
    p.SeletorMemoria = true;
    p.DuploClique = true;
    p.OpcaoExtra = TOpcaoExtraTabulacao::Asteriscos;
    p.CaptionOpcaoExtra = QStringLiteral("Preenche c/Asteriscos");
    p.HintPesquisar = kPesquisarCampos;
    auto& t = p.Textos;
    t.IncluirVazia = t.IncluirSemSelecao = QStringLiteral("Favor selecionar um item para poder incluir na nota fiscal!");
    t.ExcluirVazia = t.ExcluirSemSelecao = QStringLiteral("Favor selecionar um item para poder excluir da nota fiscal!");
    t.OrdemSemSelecao = QStringLiteral("Favor selecionar um item para poder modificar a ordem dos campos na nota fiscal!");
    t.NenhumDisponivel = QStringLiteral("Nenhum campo disponível!");
    t.NenhumSelecionado = QStringLiteral("Nenhum campo selecionado para a nota fiscal!");
    t.Limite = kLimite;
    t.GerarSemCampos = QStringLiteral("Favor selecionar pelo menos um campo para ser impresso!");
    t.NenhumCadastrado = QStringLiteral("Nenhum campo cadastrado!");
    t.AlterarSemCampo = kAlterarSemCampo;
    t.NavegarVazia = QStringLiteral("Não exitem campos cadastrados!");
    t.ConfirmaExclusao = QStringLiteral("Confirma exclusão deste registro?");
    t.NomeEmBranco = QStringLiteral("Nome não pode ficar em branco!");
    t.NomeRepetido = QStringLiteral("Já existe um campo com este nome!");
    t.TamanhoNegativo = QStringLiteral("Tamanho não pode ser menor do que zero!");
    t.NaoAchou = QStringLiteral("Não achou o registro!");
    t.Gravado = QStringLiteral("As alterações foram gravadas com sucesso!");
    return p;
}

TPerfilEditorTabulacao servico()
{
    TPerfilEditorTabulacao p = notaFiscal();
    p.Caption = QStringLiteral("Tabulação de Serviços");
    p.Tabela = TTabelaTabulacao::Servico;
    auto& t = p.Textos;
    t.IncluirVazia = t.IncluirSemSelecao =
        QStringLiteral("Você tem de selecionar um item para poder incluir na nota fiscal!");
    t.ExcluirVazia = t.ExcluirSemSelecao =
        QStringLiteral("Você tem de selecionar um item para poder excluir da nota fiscal!");
    t.OrdemSemSelecao =
        QStringLiteral("Você tem de selecionar um item para poder modificar a ordem dos campos na nota fiscal!");
    t.NenhumDisponivel = QStringLiteral("Não existe nenhum campo disponível!");
    t.NenhumSelecionado = QStringLiteral("Não existe nenhum campo selecionado para a nota fiscal!");
    t.GerarSemCampos = QStringLiteral("Você tem de selecionar pelo menos um campo para ser impresso!");
    t.NenhumCadastrado = QStringLiteral("Não há nenhum campo cadastrado!");
    return p;
}

TPerfilEditorTabulacao saidas()
{
    TPerfilEditorTabulacao p;
    p.Caption = QStringLiteral("Tabulação de Saidas");
    p.Tabela = TTabelaTabulacao::Pedido;
    p.BlocoProduto = true;
    p.SeletorMemoria = true;
    p.CampoLivreMemoria = true;
    p.OpcaoExtra = TOpcaoExtraTabulacao::UltimaPagina;
    p.CaptionOpcaoExtra = QStringLiteral("Imprimir só na última página");
    p.EscTabulacaoFecha = false;
    p.HintPesquisar = kPesquisarCampos;
    auto& t = p.Textos;
    t.IncluirVazia = t.IncluirSemSelecao =
        QStringLiteral("Você tem de selecionar um item para poder incluir na Nota Fiscal !");
    t.ExcluirVazia = t.ExcluirSemSelecao =
        QStringLiteral("Você tem de selecionar um item para poder excluir da Nota Fiscal !");
    t.OrdemSemSelecao =
        QStringLiteral("Você tem de selecionar um item para poder modificar a ordem dos campos na Nota Fiscal !");
    t.NenhumDisponivel = QStringLiteral("Não existe nenhum campo disponível !");
    t.NenhumSelecionado = QStringLiteral("Não existe nenhum campo selecionado para a Nota Fiscal !");
    t.GerarSemCampos = QStringLiteral("Você tem de selecionar pelo menos um campo para ser impresso!");
    t.NenhumCadastrado = QStringLiteral("Não há nenhum campo cadastrado !");
    t.AlterarSemCampo = kAlterarSemCampo;
    t.NavegarVazia = QStringLiteral("Não exitem campos cadastrados !");
    t.ConfirmaExclusao = QStringLiteral("Confirma exclusão deste registro ?");
    t.NomeEmBranco = QStringLiteral("Nome não pode ficar em branco !");
    t.NomeRepetido = QStringLiteral("Já existe um campo com este nome !");
    t.TamanhoNegativo = QStringLiteral("Tamanho não pode ser menor do que zero !");
    t.NaoAchou = QStringLiteral("Não Achou o Registro !");
    t.Gravado = QStringLiteral("As alterações foram gravadas com sucesso !");
    return p;
}

TPerfilEditorTabulacao ordemCompra()
{
    TPerfilEditorTabulacao p;
    p.Caption = QStringLiteral("Tabulação de OC's de Produtos");
    p.Tabela = TTabelaTabulacao::OrdemCompra;
    p.BlocoProduto = true;
    p.SelecionaPrimeiro = true;
    p.NomeMaiusculo = true;
    p.CampoLivreMemoria = true;
    p.HintPesquisar = QStringLiteral("Pesquisar Pedido");
    auto& t = p.Textos;
    t.IncluirVazia = QStringLiteral("Favor selecionar um item para poder incluir na nota fiscal.s");
    t.ExcluirVazia = QStringLiteral("Favor selecionar um item para poder excluir da nota fiscal.");
    t.IncluirSemSelecao = t.ExcluirSemSelecao = QStringLiteral("Você não selecionou nenhum campo.");
    t.OrdemSemSelecao = QStringLiteral("Favor selecionar um item para poder modificar a ordem dos campos na nota fiscal.");
    t.NenhumDisponivel = QStringLiteral("Nenhum campo disponível.");
    t.NenhumSelecionado = QStringLiteral("Nenhum campo selecionado para a nota fiscal.");
    t.GerarSemCampos = QStringLiteral("Favor selecionar pelo menos um campo para ser impresso.");
    t.NenhumCadastrado = QStringLiteral("Nenhum campo cadastrado.");
    t.AlterarSemCampo = kAlterarSemCampo;
    t.NavegarVazia = QStringLiteral("Não exitem campos cadastrados.");
    t.ConfirmaExclusao = QStringLiteral("Confirma exclusão deste registro?");
    t.NomeEmBranco = QStringLiteral("Nome não pode ficar em branco.");
    t.NomeRepetido = QStringLiteral("Já existe um campo com este nome.");
    t.TamanhoNegativo = QStringLiteral("Tamanho não pode ser menor do que zero.");
    t.NaoAchou = QStringLiteral("Não achou o registro.");
    t.Gravado = QStringLiteral("As alterações foram gravadas com sucesso.");
    return p;
}

TPerfilEditorTabulacao lancamentos()
{
    TPerfilEditorTabulacao p = saidas();
    p.Caption = QStringLiteral("Tabulação de Lançamentos");
    p.Tabela = TTabelaTabulacao::Lancamento;
    p.CaptionOpcaoExtra = QStringLiteral("Imprimir só na última página ?");
    p.Textos.GerarSemCampos = QStringLiteral("Você tem de selecionar pelo menos um campo para ser impresso !");
    p.Textos.AlterarSemCampo.clear();
    return p;
}

}  // namespace

const TPerfilEditorTabulacao& TPerfilEditorTabulacao::Lancamentos()
{
    static const TPerfilEditorTabulacao p = lancamentos();
    return p;
}

const TPerfilEditorTabulacao& TPerfilEditorTabulacao::NotaFiscal()
{
    static const TPerfilEditorTabulacao p = notaFiscal();
    return p;
}

const TPerfilEditorTabulacao& TPerfilEditorTabulacao::Servico()
{
    static const TPerfilEditorTabulacao p = servico();
    return p;
}

const TPerfilEditorTabulacao& TPerfilEditorTabulacao::Saidas()
{
    static const TPerfilEditorTabulacao p = saidas();
    return p;
}

const TPerfilEditorTabulacao& TPerfilEditorTabulacao::OrdemCompra()
{
    static const TPerfilEditorTabulacao p = ordemCompra();
    return p;
}
