/*
 * Runs the supplier search panel and the search by key fields on the supplier screen. BtPesqClick
 * swaps the buttons for the panel, BtLocalizarClick turns the panel's choices into a query, and
 * the paginator fills the data set that the grid shows, with CarregarMais adding further rows. A
 * chosen row goes to the port's Voltacons, which can ask CodigoEscolhido for the code. Apart from
 * the panel, two flags in the shared state say which field searches, and a supplier found that way
 * is shown through achou.
 */
#include "registers/partners/pesquisa_fornecedores.h"

#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/sessao/valores_login.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/visao_cad_forne.h"
#include "shell/pesquisa/paginador_pesquisa.h"


using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPesquisaFornecTeclaEnter = 13;
constexpr int kPesquisaFornecTeclaDelete = 46;

// The grid's columns when the search configuration names none.
const QStringList kPesquisaFornecColunas = {u"CODFORNEC"_s, u"NOME"_s,     u"NOMEFANTASIA"_s, u"CGCCPF"_s,
                                            u"FONE"_s,      u"CODCIDADE"_s, u"ESTADO"_s,      u"OBSERVACAO"_s};

// The buttons and fields the search panel hides and Voltar shows again.
const QStringList kPesquisaFornecBotoes = {u"BtInc"_s,       u"BtAlt"_s,     u"BtExc"_s,       u"BtCons"_s,
                                           u"BtLista"_s,     u"BtEtiquetas"_s, u"BtPesq"_s,    u"BtSair"_s,
                                           u"BtSele"_s,      u"BtAnterior"_s, u"BtProximo"_s, u"btnVideoTrei"_s,
                                           u"HomePage"_s,    u"EMail"_s,     u"InscMun"_s};

const QString kPesquisaFornecTabela = u"FORNECE"_s;

}  // namespace

// The paginator keeps working on the data set whose raw pointer it gets here, so fornec_ must be
// declared before paginador_: it is then built first and destroyed last.
TPesquisaFornecedores::TPesquisaFornecedores(TCustomConnection* Conexao, IVisaoCadForne& Visao,
                                             TEstadoCadForne& Estado, IVisaoPesquisaFornecedores& Painel,
                                             IPortaPesquisaFornecedores& Porta)
    : conexao_(Conexao), visao_(Visao), estado_(Estado), painel_(Painel), porta_(Porta), consultas_(Conexao),
      fornec_(std::make_unique<TClientDataSet>()),
      paginador_(std::make_unique<TPaginadorPesquisa>(Conexao, fornec_.get(), kTamanhoPagina))
{
}

// Defined here, where the data set and the paginator are complete types, as unique_ptr needs in
// order to delete them.
TPesquisaFornecedores::~TPesquisaFornecedores() = default;

// --- The search panel ---------------------------------------------------------

void TPesquisaFornecedores::lerConfiguracao()
{
    // Read again at each opening of the panel and after a configuration, so changed columns show
    // without reopening the screen. The built-in columns serve only when the configuration lists
    // none.
    const TConfiguracaoColunas conf = FLeConfiguracaoColunas(conexao_, kPesquisaFornecTabela);
    colunas_ = FColunasPesquisa(kPesquisaFornecTabela, conf.Campos.isEmpty() ? kPesquisaFornecColunas : conf.Campos,
                                TMontadorColunas::Dbx);
    decimais_ = conf.Decimais;
    configurado_ = true;
}

void TPesquisaFornecedores::mostrarBotoesModo(bool Sim)
{
    for (const QString& c : kPesquisaFornecBotoes)
        visao_.Mostrar(c, Sim);
    // BtVoltar goes the opposite way: it shows exactly while the other buttons are hidden.
    visao_.Mostrar(u"BtVoltar"_s, !Sim);
}

void TPesquisaFornecedores::BtPesqClick()
{
    visao_.DefinirStatus(0, u"Pesquisa"_s);
    visao_.DefinirStatus(1, u"P/ selecionar Tecle <ENTER>, ou dê um duplo click."_s);
    // Drops the rows of an earlier search, so the panel opens with an empty grid and CarregarMais
    // does nothing until a new search is run.
    paginador_->Fechar();
    lerConfiguracao();
    mostrarBotoesModo(false);
    porta_.PCamposNaoVisiveis();
    estado_.Opcao = u"P"_s;
    painel_.MostrarResultado(colunas_, fornec_.get(), decimais_);
    painel_.MostrarPesquisa(true);
    painel_.DefinirTipoPesquisa(static_cast<int>(TTipoPesquisaFornecedor::Nome));
    painel_.DefinirTextoPesquisa(QString());
    painel_.FocarPesquisa();
}

bool TPesquisaFornecedores::BtLocalizarClick()
{
    if (!configurado_)
        lerConfiguracao();
    // Only the trade name choice is tested; another value, including no selection at all, searches
    // by name.
    const auto tipo = painel_.TipoPesquisa() == static_cast<int>(TTipoPesquisaFornecedor::NomeFantasia)
                          ? TTipoPesquisaFornecedor::NomeFantasia
                          : TTipoPesquisaFornecedor::Nome;
    paginador_->Abrir(TConsultasPesquisaFornecedores::ConsultaPesquisa(tipo, painel_.Contendo(),
                                                                       painel_.TextoPesquisa().toUpper()));
    painel_.MostrarResultado(colunas_, fornec_.get(), decimais_);
    const bool linhas = !fornec_->IsEmpty();
    // OK and Cancelar need both the search mode and at least one row, so a search without results
    // switches them off again.
    const bool habilita = estado_.Opcao == u"P"_s && linhas;
    visao_.Habilitar(u"BtOk"_s, habilita);
    visao_.Habilitar(u"BtCancelar"_s, habilita);
    painel_.FocarGrade();
    return linhas;
}

bool TPesquisaFornecedores::CarregarMais()
{
    // False when no search is open or no further rows came, and the grid is then left untouched.
    if (!fornec_->Active() || !paginador_->CarregarMais())
        return false;
    painel_.MostrarResultado(colunas_, fornec_.get(), decimais_);
    return true;
}

QString TPesquisaFornecedores::CodigoEscolhido() const
{
    if (!fornec_->Active() || fornec_->IsEmpty())
        return {};
    const TCampoMemoria* campo = fornec_->FindField(u"CODFORNEC"_s);
    return campo ? campo->AsString().trimmed() : QString();
}

bool TPesquisaFornecedores::GradeVisivel() const
{
    return painel_.PesquisaVisivel();
}

void TPesquisaFornecedores::GridFornecedorDblClick()
{
    if (CodigoEscolhido().isEmpty())
        return;
    // Voltacons runs with Enter as the last key, so a double click looks the same to it as the
    // key. It is set back to 0 so that later code doesn't see an Enter that was never pressed.
    estado_.UltimaTecla = kPesquisaFornecTeclaEnter;
    porta_.Voltacons();
    estado_.UltimaTecla = 0;
}

bool TPesquisaFornecedores::GridFornecedorKeyDown(int Tecla)
{
    if (Tecla == kPesquisaFornecTeclaEnter) {
        GridFornecedorDblClick();
        return true;
    }
    if (Tecla != kPesquisaFornecTeclaDelete)
        return false;
    const QString codigo = CodigoEscolhido();
    // Without a chosen row or a level containing 3, the key is consumed and nothing is deleted.
    if (codigo.isEmpty() || !porta_.NivelAcesso().contains(u'3'))
        return true;
    porta_.ExcluirDaGrade(codigo);
    // The grid reads the search again, without the row deleted.
    if (painel_.PesquisaVisivel())
        BtLocalizarClick();
    return true;
}

void TPesquisaFornecedores::PesquisaClick()
{
    const QString usuario = ValoresLogin().UsuarioLogado;
    if (usuario != u"MESTRE"_s && usuario != u"ADMIN"_s) {
        TMessageUtil::MostrarAlerta(u"Você não tem acesso a configuração dos campos de pesquisa."_s, nullptr,
                                    u"Alerta"_s);
    } else {
        porta_.ConfigurarPesquisa(kPesquisaFornecTabela);
        // The open result was built with the old columns, so it is closed and the columns are read
        // again. The grid stays empty until the next search.
        paginador_->Fechar();
        lerConfiguracao();
        painel_.MostrarResultado(colunas_, fornec_.get(), decimais_);
    }
    if (painel_.PesquisaVisivel())
        painel_.FocarPesquisa();
}

void TPesquisaFornecedores::BtVoltarClick()
{
    visao_.DefinirStatus(0, QString());
    visao_.DefinirStatus(1, QString());
    painel_.MostrarPesquisa(false);
    mostrarBotoesModo(true);
    porta_.PCamposVisiveis();
    paginador_->Fechar();
    // The null data set detaches the grid from the one just closed.
    painel_.MostrarResultado(colunas_, nullptr, decimais_);
    porta_.PCamposLimpa();
    porta_.PCamposNaoEnabled();
    // Emptied before HabilitaOpcao, so the buttons are set with no mode active.
    estado_.Opcao.clear();
    porta_.HabilitaOpcao();
}

void TPesquisaFornecedores::OcultarPesquisa()
{
    painel_.MostrarPesquisa(false);
}

// --- The search keys ----------------------------------------------------------------

void TPesquisaFornecedores::IniciarChaves()
{
    // Both flags off means the search goes by code, the starting point of the F5 cycle.
    estado_.PesquisaPorCgc = false;
    estado_.PesquisaPorFantasia = false;
    if (estado_.Opcao == u"C"_s)
        visao_.DefinirStatus(1, u"Para procurar pelo CNPJ/CPF aperte F5"_s);
}

void TPesquisaFornecedores::ProximaChavePesquisa()
{
    const QString& o = estado_.Opcao;
    // The key can change only in the modes that look up an existing supplier, and only until one
    // is shown; after that F5 does nothing.
    if ((o != u"A"_s && o != u"E"_s && o != u"C"_s) || estado_.RegistroNaTela)
        return;
    QString campo;
    QString dica;
    // Each press moves one step: code, CGCCPF, NomeFantasia and back to code. A step clears the
    // old flag before setting the next, so at most one is on, and the hint names the key that the
    // following press will bring.
    if (estado_.PesquisaPorCgc) {
        estado_.PesquisaPorCgc = false;
        estado_.PesquisaPorFantasia = true;
        campo = u"NomeFantasia"_s;
        dica = u"Para procurar pelo Código aperte F5"_s;
    } else if (estado_.PesquisaPorFantasia) {
        estado_.PesquisaPorFantasia = false;
        campo = u"CodFornec"_s;
        dica = u"Para procurar pelo CNPJ/CPF aperte F5"_s;
    } else {
        estado_.PesquisaPorCgc = true;
        campo = u"CGCCPF"_s;
        dica = u"Para procurar pelo Nome Fantasia aperte F5"_s;
        visao_.DefinirMascara(u"CGCCPF"_s, QString());
    }
    // Only the new key's field stays enabled. This comes before the focus call because a disabled
    // control can't take the focus.
    for (const QString& c : {u"CodFornec"_s, u"CGCCPF"_s, u"NomeFantasia"_s})
        visao_.Habilitar(c, c == campo);
    visao_.Focar(campo);
    visao_.DefinirStatus(1, dica);
}

void TPesquisaFornecedores::CGCCPFEnter()
{
    if (estado_.Opcao == u"C"_s && estado_.PesquisaPorCgc)
        visao_.DefinirStatus(1, u"Informe o CNPJ/CPF."_s);
}

void TPesquisaFornecedores::achou(const QString& CodFornec, const QString& Campo)
{
    // Marks the supplier as shown, which also stops F5 from changing the key. A consultation then
    // locks the field used, while alteration and exclusion go on to their own step.
    estado_.RegistroNaTela = true;
    porta_.PMostraDados(CodFornec);
    if (estado_.Opcao == u"C"_s)
        visao_.Habilitar(Campo, false);
    else
        porta_.PExecutaOpcao();
}

bool TPesquisaFornecedores::PesquisaPorCgcCpf(const QString& Digitos)
{
    // The result is the supplier's code rather than SQL text, and it is empty when nothing
    // matches. Only the argument being searched by is filled.
    const QString codigo = consultas_.MontaSqlFornece({}, Digitos, {});
    if (!codigo.isEmpty()) {
        estado_.PesquisaPorCgc = false;
        achou(codigo, u"CGCCPF"_s);
    } else {
        TMessageUtil::MostrarAlerta(u"Fornecedor não cadastrado."_s, nullptr, u"Alerta"_s);
        for (const QString& c : {u"CGCCPF"_s, u"CodTipoPes"_s, u"MostraTipoPes"_s})
            visao_.DefinirTexto(c, QString());
        visao_.Focar(u"CGCCPF"_s);
    }
    estado_.UltimaTecla = 0;
    // False in both outcomes, so a caller tells success by RegistroNaTela and not by this result.
    return false;
}

void TPesquisaFornecedores::PesquisaPorNomeFantasia(const QString& NomeFantasia)
{
    const QString& o = estado_.Opcao;
    // The flag keeps ordinary editing of the trade name from starting a search: unless F5 chose
    // this key, only the last key is reset.
    if ((o == u"A"_s || o == u"C"_s || o == u"E"_s) && estado_.PesquisaPorFantasia) {
        const QString codigo = consultas_.MontaSqlFornece({}, {}, NomeFantasia);
        if (!codigo.isEmpty()) {
            estado_.PesquisaPorFantasia = false;
            achou(codigo, u"NomeFantasia"_s);
        } else {
            TMessageUtil::MostrarAlerta(u"Fornecedor não cadastrado com este nome fantasia."_s, nullptr,
                                        u"Alerta"_s);
            visao_.DefinirTexto(u"NomeFantasia"_s, QString());
            visao_.Focar(u"NomeFantasia"_s);
        }
    }
    estado_.UltimaTecla = 0;
}

// --- Lists, selection and labels --------------------------------------------------------

void TPesquisaFornecedores::abrirFiltro(int Tag)
{
    // The filter is looked up at each call, and the user is told when none is registered.
    // FormClose makes the same lookup but stays silent, as there is then nothing to release.
    if (IFiltroFornecedores* filtro = Registro<IFiltroFornecedores>::atual())
        filtro->Mostrar(Tag);
    else
        TMessageUtil::MostrarAlerta(u"Rotina não implementada!"_s);
}

void TPesquisaFornecedores::FormClose()
{
    if (IFiltroFornecedores* filtro = Registro<IFiltroFornecedores>::atual())
        filtro->Liberar();
}
