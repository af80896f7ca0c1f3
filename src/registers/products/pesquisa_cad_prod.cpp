/*
 * Drives product lookup for the register through the shared form state, the view and the window
 * port. A search writes the chosen code into both the CodProd control and CodigoPendente, has
 * PMostraDados show it, then lets VoltaCons put the form into consultation. Stepping to a
 * neighbour starts from what the controls hold and follows ChavePesquisa, so the last kind of
 * search decides the order of the walk.
 */
#include "registers/products/pesquisa_cad_prod.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "core/sessao/valores_login.h"
#include "registers/products/consultas_produtos_pesquisa.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/modos_cad_prod.h"
#include "registers/products/porta_cad_prod.h"
#include "registers/products/rotinas_modos_cad_prod.h"
#include "registers/products/visao_cad_prod.h"

using namespace Qt::Literals::StringLiterals;

TPesquisaCadProd::TPesquisaCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta, IRotinasModosCadProd& Rotinas,
                                   TModosCadProd& Modos)
    : ctx_(Contexto), porta_(Porta), rotinas_(Rotinas), modos_(Modos)
{
}

// Sets the search key to description before the dialog opens, so later stepping goes by
// description even when the dialog is cancelled. An empty or blank code cancels the operation and
// leaves CodProd untouched.
void TPesquisaCadProd::BtPesqClick()
{
    TEstadoCadProd& e = ctx_.Estado;
    e.ChavePesquisa = u"Descrição"_s;
    ctx_.Visao.DefinirStatus(0, u"Pesquisa"_s);
    if (porta_.JanelaAtiva())
        TabelaPesquisa() = u"PRODUTO"_s;
    const QString codigo = porta_.PesquisarProduto().trimmed();
    if (codigo.isEmpty()) {
        modos_.PCancelaOperacao();
        return;
    }
    ctx_.Visao.DefinirTexto(u"CodProd"_s, codigo);
    e.CodigoPendente = codigo;
    rotinas_.PMostraDados();
    VoltaCons();
    rotinas_.PCarregaOutrasUnidades();
    if (modos_.FUsaSTNaSaidaPorUF())
        rotinas_.PPreparaSTPorUF();
    modos_.PVerificaProdutoBaixarSped();
}

void TPesquisaCadProd::PesquisaClick()
{
    // Upper-casing makes the name check ignore case: "admin" passes as "ADMIN".
    const QString usuario = ValoresLogin().UsuarioLogado.toUpper();
    if (usuario != u"MESTRE"_s && usuario != u"ADMIN"_s) {
        TMessageUtil::MostrarAlerta(u"Você não tem acesso a configuração dos campos de pesquisa."_s);
        return;
    }
    if (porta_.JanelaAtiva())
        TabelaPesquisa() = u"PRODUTO"_s;
    porta_.ConfigurarPesquisa();
}

void TPesquisaCadProd::BtProcuraClick()
{
    porta_.AbrirSelecaoProdutos(1);
}

void TPesquisaCadProd::BtListaClick()
{
    porta_.AbrirSelecaoProdutos(0);
}

// The fixed button states come after POpVisiveis and PTestaPermissao, so they override whatever
// those two set for the same buttons.
void TPesquisaCadProd::VoltaCons()
{
    TEstadoCadProd& e = ctx_.Estado;
    IVisaoCadProd& v = ctx_.Visao;
    e.Opcao = u"P"_s;
    v.DefinirStatus(1, QString());
    v.DefinirStatus(0, u"Consulta"_s);
    v.Mostrar(u"PanelBtns"_s, true);
    rotinas_.PCamposVisiveis();
    rotinas_.PCamposNaoEnabled();
    modos_.POpVisiveis();
    modos_.PTestaPermissao();
    for (const QString& b : {u"BtInc"_s, u"BtPesq"_s, u"BtLista"_s, u"BtCons"_s})
        v.Habilitar(b, false);
    // The match is case-sensitive: only a capital C in the list enables the cost calculation.
    v.Habilitar(u"CalculaCusto"_s, rotinas_.PrecosAAlterar().contains(u'C'));
    e.RegistroCarregado = true;
    v.Habilitar(u"BtCancelar"_s, true);
    v.Habilitar(u"BtOk"_s, false);
    v.Habilitar(u"BtAnterior"_s, true);
    v.Habilitar(u"BtProximo"_s, true);
    v.MostrarAba(u"DadosIniciais"_s);
    rotinas_.PHabilitaCamposAnvisa();
}

// Marks no record as loaded and blanks both status panels, but does not itself change Opcao.
void TPesquisaCadProd::PVoltarDaPesquisa()
{
    modos_.POpVisiveis();
    ctx_.Estado.RegistroCarregado = false;
    ctx_.Visao.DefinirStatus(0, QString());
    ctx_.Visao.DefinirStatus(1, QString());
    rotinas_.PCamposVisiveis();
    modos_.HabilitaOpcao();
}

void TPesquisaCadProd::PProdutoAnterior()
{
    navegar(false);
}

void TPesquisaCadProd::PProdutoPosterior()
{
    navegar(true);
}

void TPesquisaCadProd::navegar(bool Posterior)
{
    // The prefix passed to the queries comes from the logged branch: for branch "12", mode 1 gives
    // "12" and mode 3 gives "2"; other modes leave it empty.
    TEstadoCadProd& e = ctx_.Estado;
    const QString codigo = ctx_.Visao.Texto(u"CodProd"_s).trimmed();
    const QString filial = ValoresLogin().FilialLogada;
    QString prefixo;
    if (e.ModoCodigoProduto == 1)
        prefixo = filial.left(2);
    else if (e.ModoCodigoProduto == 3)
        prefixo = filial.mid(1, 1);

    // By description, products sharing the current text are tried first; otherwise, with two
    // products named "CABO", stepping would jump past the second.
    TConsultasProdutosPesquisa consultas(ctx_.Conexao);
    QString achado;
    if (e.ChavePesquisa == u"Código"_s) {
        achado = consultas.CodigoVizinho(codigo, Posterior, prefixo);
    } else {
        const QString descricao = ctx_.Visao.Texto(u"Descricao"_s);
        achado = consultas.MesmaDescricao(descricao, codigo, Posterior, prefixo);
        if (achado.isEmpty())
            achado = consultas.DescricaoVizinha(descricao, Posterior, prefixo);
    }
    // Returning here keeps the current product and CodigoPendente as they were.
    if (achado.isEmpty()) {
        TMessageUtil::MostrarInformacao(Posterior ? u"Produto posterior não encontrado."_s
                                                  : u"Produto anterior não encontrado."_s);
        return;
    }
    e.CodigoPendente = achado;
    rotinas_.PMostraDados();
}
