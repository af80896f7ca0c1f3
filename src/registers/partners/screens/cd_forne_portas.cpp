/*
 * Builds the supplier window's topic objects, embeds their widgets in the window and passes each
 * request a topic makes to whoever can answer it. The constructor places the widgets first,
 * because several topics take references to them, then makes the topics and links widgets back to
 * topics; the destructor cuts those links again. Requests between topics go straight to the other
 * topic, while those about the record's modes go through the window's engine. That engine must
 * exist by the time such a request arrives, though the constructor itself does not need it.
 */
#include "registers/partners/screens/cd_forne_portas.h"

#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/funcoes_tela.h"
#include "refdata/localidades/screens/filtro_cep.h"
#include "registers/partners/screens/aba_contatos_fornecedor.h"
#include "registers/partners/screens/aba_historico_fornecedor.h"
#include "registers/partners/screens/aba_linhas_fornecedor.h"
#include "registers/partners/screens/cd_forne.h"
#include "registers/partners/screens/import_cliente.h"
#include "registers/partners/screens/lista_contas_filiais_fornecedor.h"
#include "registers/partners/screens/painel_pesquisa_fornecedores.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/conf_pesq.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// The tabs, the window's layout and the page "Dados" must be built before this runs, both layouts
// being QVBoxLayouts. While the topics are being made, a port may lead to a topic whose pointer is
// still null, so no topic may call its port from its own constructor.
TLigacoesCdForne::TLigacoesCdForne(TFCdForne& Tela) : tela_(Tela)
{
    IVisaoCadForne& visao = Tela;
    TEstadoCadForne& estado = Tela.Estado();
    TSQLConnection* conexao = TFCdForne::ConexaoPrincipal();

    // The search panel above the tabs (the grid stands in their place while
    // searching), the accounts' list at the bottom of "Dados", the other
    // tabs' pages.
    QWidget* dados = Tela.Pagina(u"Dados"_s);
    auto* layoutDados = qobject_cast<QVBoxLayout*>(dados->layout());
    painel_ = new TPainelPesquisaFornecedores(&Tela);
    qobject_cast<QVBoxLayout*>(Tela.layout())->insertWidget(0, painel_, 1);
    // Registering makes the panel's controls reachable by name through the window's view, as the
    // controls of "Dados" are.
    for (QWidget* w : std::initializer_list<QWidget*>{painel_->LbNomeFornec, painel_->cbTipoPesq, painel_->chkContendo,
                                                      painel_->EdtPesquisa, painel_->BtLocalizar,
                                                      painel_->GridFornecedor})
        Tela.controles_.Registrar(w);
    lista_ = new TListaContasFiliaisFornecedor(dados);
    lista_->setFixedHeight(148);
    lista_->hide();
    // The index count() - 1 puts the list just before the layout's last item: with 5 items it goes
    // in at 4 and the former last one moves to 5.
    layoutDados->insertWidget(layoutDados->count() - 1, lista_);
    abaHistorico_ = new TAbaHistoricoFornecedor;
    abaContatos_ = new TAbaContatosFornecedor;
    abaLinhas_ = new TAbaLinhasFornecedor;
    const QWidget* paginas[] = {abaHistorico_, abaContatos_, abaLinhas_};
    // Tab 0, "Dados", stays. Taking out tab i and inserting the new page at the same i keeps the
    // later tabs at their places, so the loop's indexes hold: i = 1 takes paginas[0], the history,
    // and i = 3 takes paginas[2], the lines.
    for (int i = 1; i <= 3; ++i) {
        QWidget* antiga = Tela.abas_->widget(i);
        Tela.abas_->removeTab(i);
        // removeTab only takes the page out of the tabs and does not free it, hence the delete.
        delete antiga;
        Tela.abas_->insertTab(i, const_cast<QWidget*>(paginas[i - 1]), TFCdForne::Abas()[i]);
    }

    vinculo_ = std::make_unique<TVinculoClienteFornecedor>(visao, estado, conexao);
    checagens_ = std::make_unique<TChecagensFornecedor>(visao, estado, static_cast<IPortaChecagensFornecedor&>(*this),
                                                        conexao);
    campos_ = std::make_unique<TCamposFornecedor>(visao, estado, static_cast<IPortaCamposFornecedor&>(*this), conexao);
    enderecos_ = std::make_unique<TEnderecosFornecedor>(visao, static_cast<IPortaEnderecosFornecedor&>(*this),
                                                        servicoCnpj_, conexao);
    pesquisa_ = std::make_unique<TPesquisaFornecedores>(conexao, visao, estado, *painel_,
                                                        static_cast<IPortaPesquisaFornecedores&>(*this));
    // A widget is linked as soon as its topic exists; until then it has nothing to call.
    painel_->Ligar(pesquisa_.get());
    contas_ = std::make_unique<TContasFiliaisFornecedor>(conexao, visao, estado, *lista_);
    lista_->Ligar(contas_.get());
    // The access level is handed over as a function, so it is asked of the window when the topic
    // needs it and not fixed at this moment.
    contatosLinhas_ = std::make_unique<TContatosLinhasFornecedor>(conexao, estado, visao, *abaContatos_, *abaLinhas_,
                                                                  [this] { return NivelAcesso(); });
    abaContatos_->Ligar(contatosLinhas_.get());
    historico_ = std::make_unique<THistoricoFornecedor>(conexao, estado, visao, *abaHistorico_);
    abaHistorico_->Ligar(historico_.get());
    guardaB2B_ = std::make_unique<TGuardaB2BFornecedor>(&visao);
}

// This body runs before the members are destroyed, so the topics are still whole while they are
// unlinked. The QPointers turn null if Qt has already freed a widget, which is why each is tested.
TLigacoesCdForne::~TLigacoesCdForne()
{
    // The widgets outlive the topics (the window frees them): they call
    // nothing from here on.
    if (painel_)
        painel_->Ligar(nullptr);
    if (lista_)
        lista_->Ligar(nullptr);
    if (abaContatos_)
        abaContatos_->Ligar(nullptr);
    if (abaHistorico_)
        abaHistorico_->Ligar(nullptr);
}

TTopicosCadForne TLigacoesCdForne::Topicos()
{
    // The braces fill the structure by position, so this order must follow its declaration. The
    // last entry is this object itself, in its role as ICaracteristicaTributariaFornecedor.
    return TTopicosCadForne{*contas_, *contatosLinhas_, *historico_, *checagens_, *vinculo_, *pesquisa_, *guardaB2B_,
                            *this};
}

void TLigacoesCdForne::Preparar()
{
    campos_->PConfiguraControles();
    checagens_->PCarregaListas();
    contatosLinhas_->Preparar();
}

// ------------------------------------------------------ tax characteristic

int TLigacoesCdForne::CodigoEscolhido() const
{
    return contatosLinhas_->CaracteristicaEscolhida();
}

void TLigacoesCdForne::Mostrar(int CodTributario)
{
    // The regime and the detail are read from the two lists at the moment of the call, so both
    // must already show the wanted choice.
    contatosLinhas_->MostrarConfiguracoes(tela_.Indice(u"cmbRegime"_s), tela_.Indice(u"cmbDetalhe"_s), CodTributario);
}

// ------------------------------------------------------------- the checks

QString TLigacoesCdForne::FVerificaCPFCNPJCliente(const QString& CgcCpf)
{
    return vinculo_->FVerificaCPFCNPJCliente(CgcCpf);
}

bool TLigacoesCdForne::FConsultaCliente(const QString& CodCliente, const QString& CgcCpf)
{
    return vinculo_->FConsultaCliente(CodCliente, CgcCpf);
}

// Returns false, leaving both outputs as they were, when the customer search is already open or
// ends without a code.
bool TLigacoesCdForne::PesquisarCliente(QString& CodCliente, QString& Nome)
{
    if (TFPesqCliente::Instancia())
        return false;
    // The result is shared by every use of the search, so it is emptied first; otherwise an
    // earlier choice could pass for this one.
    ResultadoPesqCliente() = {};
    TFPesqCliente::Pesquisar(&tela_);
    const TResultadoPesqCliente r = ResultadoPesqCliente();
    if (r.CodClientePesq.trimmed().isEmpty())
        return false;
    CodCliente = r.CodClientePesq;
    Nome = r.NomeClientePesq;
    return true;
}

void TLigacoesCdForne::PesquisarPorCgcCpf(const QString& Digitos)
{
    pesquisa_->PesquisaPorCgcCpf(Digitos);
}

void TLigacoesCdForne::PesquisarPorNomeFantasia(const QString& NomeFantasia)
{
    pesquisa_->PesquisaPorNomeFantasia(NomeFantasia);
}

void TLigacoesCdForne::PBuscaCep()
{
    enderecos_->PBuscaCep();
}

void TLigacoesCdForne::RestaurarDicaEndereco()
{
    // An empty text goes to the panel when no hint has been kept yet.
    tela_.DefinirStatus(1, dicaEndereco_);
}

void TLigacoesCdForne::ContaDaFilialLogada(const QString& Conta, const QString& Descricao)
{
    contas_->PoeContaFilialLogada(Conta, Descricao);
}

bool TLigacoesCdForne::FValidaContasFiliais()
{
    return contas_->FValidaContasFiliais();
}

bool TLigacoesCdForne::FValidaContatos()
{
    return contatosLinhas_->FValidaContatos();
}

void TLigacoesCdForne::AbrirLista(const QString& Controle)
{
    // A name that belongs to no combo box is ignored.
    if (auto* c = qobject_cast<QComboBox*>(tela_.ControlesNomeados().Controle(Controle))) {
        c->setFocus();
        c->showPopup();
    }
}

void TLigacoesCdForne::FocarProximo()
{
    tela_.FocaProximo(true);
}

// ------------------------------------------------------------- the fields

void TLigacoesCdForne::PMostraDados()
{
    tela_.Motor().PMostraDados();
}

bool TLigacoesCdForne::FValidaTipoFornec()
{
    return checagens_->FValidaTipoFornec();
}

bool TLigacoesCdForne::FValidaTipoPessoa()
{
    return checagens_->FValidaTipoPessoa();
}

bool TLigacoesCdForne::FValidaNumero()
{
    return checagens_->FValidaNumero();
}

bool TLigacoesCdForne::FValidaBairro()
{
    return checagens_->FValidaBairro();
}

bool TLigacoesCdForne::FValidaEmail()
{
    return checagens_->FValidaEmail();
}

void TLigacoesCdForne::SetaAbaixo(const QString& Controle)
{
    QWidget* w = tela_.ControlesNomeados().Controle(Controle);
    // A list that is open moves its highlight; a closed one its choice.
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->view()->isVisible())
        w = c->view();
    if (w) {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack. It goes to the widget itself, whether or not that has the focus.
        QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(w, &baixo);
    }
}

void TLigacoesCdForne::CursorEspera(bool Ligado)
{
    TFuncoesTela::CursorEspera(Ligado);
}

void TLigacoesCdForne::AbrirCadastroClientes()
{
    AbrirTelaMenu(u"Clientes"_s);
}

void TLigacoesCdForne::AbrirImportacaoClientes()
{
    // The customer's city comes with the cities of its state.
    TFImportCliente::Executar(tela_, &tela_, [this] {
        // The state goes before the city, so that the cities it brings are there when the city's
        // code is handled.
        checagens_->EstadoChange();
        checagens_->CodCidadeChange();
    });
}

bool TLigacoesCdForne::DefinirTipoFiltroFornecedor(const QString&)
{
    // The program has no supplier filter dialog to hand the type to.
    return false;
}

void TLigacoesCdForne::Fechar()
{
    tela_.Fechar();
}

// ---------------------------------------------------------- the addresses

void TLigacoesCdForne::FiltrarCep(QString& Rua, QString& Bairro, QString& CodCidade, QString& Estado, QString& Cep)
{
    // The inner block destroys the dialog before the address is copied out. The five outputs are
    // overwritten in every case, so the caller's earlier values are lost even if the dialog leaves
    // the address untouched.
    REndereco escolhido;
    {
        TFFiltroCep filtro(&tela_);
        filtro.PSelecionaCep(escolhido);
    }
    Rua = escolhido.Rua;
    Bairro = escolhido.Bairro;
    CodCidade = escolhido.CodCidade;
    Estado = escolhido.UF;
    Cep = escolhido.CEP;
}

bool TLigacoesCdForne::FValidaCGCCPF()
{
    return checagens_->FValidaCGCCPF();
}

bool TLigacoesCdForne::FValidaCidade()
{
    return checagens_->FValidaCidade();
}

// -------------------------------------------------------------- the search

void TLigacoesCdForne::Voltacons()
{
    tela_.Motor().Voltacons();
}

void TLigacoesCdForne::PMostraDados(const QString& CodFornec)
{
    // The engine's call takes no code, so the code is written to its field first.
    tela_.DefinirTexto(u"CodFornec"_s, CodFornec);
    tela_.Motor().PMostraDados();
}

void TLigacoesCdForne::PExecutaOpcao()
{
    tela_.Motor().PExecutaOpcao();
}

void TLigacoesCdForne::PCamposVisiveis()
{
    tela_.Motor().PCamposVisiveis();
}

void TLigacoesCdForne::PCamposNaoVisiveis()
{
    tela_.Motor().PCamposNaoVisiveis();
}

void TLigacoesCdForne::PCamposLimpa()
{
    tela_.Motor().PCamposLimpa();
}

void TLigacoesCdForne::PCamposNaoEnabled()
{
    tela_.Motor().PCamposNaoEnabled();
}

void TLigacoesCdForne::HabilitaOpcao()
{
    tela_.Motor().HabilitaOpcao();
}

QString TLigacoesCdForne::NivelAcesso() const
{
    return tela_.NivelAcesso();
}

void TLigacoesCdForne::ExcluirDaGrade(const QString& CodFornec)
{
    // PExclui takes no code either: the row's record is shown first so that the deletion applies
    // to it and not to the record shown before.
    PMostraDados(CodFornec);
    tela_.Motor().PExclui();
}

void TLigacoesCdForne::ConfigurarPesquisa(const QString& Tabela)
{
    // Exibe receives no argument, so the table's name has to be in place before it opens.
    TabelaPesquisa() = Tabela;
    TFConfPesq::Exibe();
}
