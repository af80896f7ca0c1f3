/*
 * Runs the event handlers of the supplier screen's fields, reading and writing controls by name
 * through the view and handing field checks, windows and focus moves to the port.
 * PConfiguraControles fills the drop-downs from key and description lists kept here, and the click
 * handlers later turn a chosen row back into its key, so a list and its items on screen must keep
 * the same order. The exit handlers that check a field do so only when the last key in the shared
 * state was Enter, and otherwise let the focus go. Previous and Next put the code they found into
 * that same state before the port shows the supplier.
 */
#include "registers/partners/campos_fornecedor.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/texto/rotinas_texto.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/visao_cad_forne.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// Compared with UltimaTecla, which these handlers read but do not set; whoever receives the key
// must store it before they run.
constexpr int kCamposEnter = 13;
constexpr int kCamposEsc = 27;

// In the VCL mask notation the 0 keeps the dots out of the field's text, so the account is held as
// bare digits.
const QString kCamposMascaraContaCx = u"99.99.999;0;_"_s;

// Position and leading digit go together: row 0 starts with "1", row 6 with "7". TipoFornecChange
// counts on the position and MostraTipoFornecChange on the single first character, so an item
// added or moved must keep both in step.
const QStringList kCamposTiposFornecedor = {u"1 - ME"_s,   u"2 - EPP"_s,    u"3 - MPR"_s, u"4 - PRPP"_s,
                                            u"5 - PR"_s,   u"6 - OUTROS"_s, u"7 - LTDA"_s};

// The account controls the screen shows and the quick-search strip it
// keeps hidden.
const QStringList kCamposContas = {u"LbContaCx"_s,   u"ContaCx"_s,   u"BtIncContaCx"_s,    u"MostraCx"_s,
                                   u"LbContaRedu"_s, u"ContaRedu"_s, u"BtIncCtContabil"_s, u"MostraCtCtBred"_s};
const QStringList kCamposPesquisaRapida = {u"LbNomeFornec"_s, u"GridFornecedor"_s, u"cbTipoPesq"_s,
                                           u"EdtPesquisa"_s,  u"BtLocalizar"_s,    u"chkContendo"_s};

}  // namespace

TCamposFornecedor::TCamposFornecedor(IVisaoCadForne& Visao, TEstadoCadForne& Estado, IPortaCamposFornecedor& Porta,
                                     TSQLConnection* Conexao)
    : visao_(Visao), estado_(Estado), porta_(Porta), conexao_(Conexao)
{
}

bool TCamposFornecedor::enter() const
{
    return estado_.UltimaTecla == kCamposEnter;
}

// An index of -1 (no row chosen) or one past the end gives an empty key, so the handlers that
// write the result clear the code field instead of reading outside the list.
QString TCamposFornecedor::chaveEscolhida(const QList<TChaveDescricaoFornecedor>& Lista, int Indice)
{
    return Indice >= 0 && Indice < Lista.size() ? Lista[Indice].Chave : QString();
}

// Keeps the order of the list, which is what lets a row number on screen serve as an index into
// the keys.
QStringList TCamposFornecedor::descricoes(const QList<TChaveDescricaoFornecedor>& Lista)
{
    QStringList r;
    for (const TChaveDescricaoFornecedor& c : Lista)
        r << c.Descricao;
    return r;
}

// --- Creation ----------------------------------------------------------------

void TCamposFornecedor::PConfiguraControles()
{
    visao_.DefinirDica(u"CodCliente"_s,
                       u"Caso o fornecedor também seja cliente, este campo deverá apontar para o registro "
                       u"correspondente na tabela de clientes."_s);
    visao_.DefinirDica(u"BtIncluirCliente"_s, u"Inclui Clientes"_s);
    visao_.DefinirDica(u"btnRecuperaCNPJ"_s, u"Procurar dados de CNPJ na Receita Federal"_s);
    visao_.DefinirDica(u"btnCep"_s, u"Clique aqui p/ atualizar o endereço de acordo com o Cep digitado."_s);
    visao_.Habilitar(u"BtImportar"_s, false);
    visao_.DefinirItens(u"MostraTipoFornec"_s, kCamposTiposFornecedor);
    PCarregaTiposPessoa();
    // The lists read from the database are as fresh as their last load: an account or type added
    // later shows up after its own load method runs again.
    PAbrePlanoContasCaixa();
    PReabreContasContabeis();
    PCarregaTiposFornecedor();
}

void TCamposFornecedor::PCarregaTiposPessoa()
{
    // These keys are fixed here and not read from the database, but take the same key and
    // description form so that chaveEscolhida serves them too: row 1 gives "J".
    tiposPessoa_ = {{u"F"_s, u"Física"_s}, {u"J"_s, u"Jurídica"_s}};
    visao_.DefinirItens(u"MostraTipoPes"_s, descricoes(tiposPessoa_));
}

void TCamposFornecedor::PAbrePlanoContasCaixa()
{
    // The kept list and the items on screen are replaced together; changing one alone would make
    // MostraCxClick write the key of another account.
    contasCaixa_ = TConsultasVinculoFornecedor(conexao_).ContasCaixa();
    visao_.DefinirItens(u"MostraCx"_s, descricoes(contasCaixa_));
}

void TCamposFornecedor::PReabreContasContabeis()
{
    contasContabeis_ = TConsultasVinculoFornecedor(conexao_).ContasContabeis();
    visao_.DefinirItens(u"MostraCtCtBred"_s, descricoes(contasContabeis_));
}

void TCamposFornecedor::PCarregaTiposFornecedor()
{
    tiposFornecedor_ = TConsultasVinculoFornecedor(conexao_).TiposFornecedor();
    visao_.DefinirItens(u"MostraTipoFor"_s, descricoes(tiposFornecedor_));
}

// --- Opening the other registers ---------------------------------------------

void TCamposFornecedor::BtIncluirClienteClick()
{
    porta_.CursorEspera(true);
    porta_.AbrirCadastroClientes();
    porta_.CursorEspera(false);
}

void TCamposFornecedor::BtImportarClick()
{
    porta_.CursorEspera(true);
    porta_.AbrirImportacaoClientes();
    porta_.CursorEspera(false);
}

// --- Phones ------------------------------------------------------------------

void TCamposFornecedor::telefoneEnter(const QString& Controle)
{
    visao_.DefinirTexto(Controle, FSomenteDigitos(visao_.Texto(Controle)));
}

void TCamposFornecedor::telefoneExit(const QString& Controle)
{
    visao_.DefinirTexto(Controle, FFormataTelefone(visao_.Texto(Controle)));
}

// --- Size type ---------------------------------------------------------------

bool TCamposFornecedor::TipoFornecKeyPress(QChar Tecla)
{
    return (Tecla >= u'0' && Tecla <= u'9') || Tecla == QChar(8);
}

void TCamposFornecedor::TipoFornecChange()
{
    const QString texto = visao_.Texto(u"TipoFornec"_s).trimmed();
    bool ok = false;
    // For example "3" selects row 2, "3 - MPR", while an empty field fails the conversion and
    // clears the selection.
    const int n = texto.toInt(&ok);
    // A value the list lacks (0, 8, 9) selects nothing: the size-type check
    // refuses it.
    visao_.DefinirIndice(u"MostraTipoFornec"_s, ok && n >= 1 && n <= kCamposTiposFornecedor.size() ? n - 1 : -1);
}

bool TCamposFornecedor::TipoFornecExit()
{
    return !enter() || porta_.FValidaTipoFornec();
}

void TCamposFornecedor::MostraTipoFornecChange()
{
    // The way back from list to edit: row 4, "5 - PR", writes "5". With no row selected the typed
    // text stays as it is.
    const int i = visao_.Indice(u"MostraTipoFornec"_s);
    if (i >= 0 && i < kCamposTiposFornecedor.size())
        visao_.DefinirTexto(u"TipoFornec"_s, kCamposTiposFornecedor[i].left(1));
}

void TCamposFornecedor::MostraTipoFornecDropDown()
{
    porta_.SetaAbaixo(u"MostraTipoFornec"_s);
}

// --- Person type -------------------------------------------------------------

void TCamposFornecedor::MostraTipoPesEnter()
{
    // The list drops down for a user who arrives by Enter with nothing chosen; once a person type
    // is chosen, Enter can pass through without opening it.
    if (enter() && visao_.Indice(u"MostraTipoPes"_s) < 0)
        porta_.AbrirLista(u"MostraTipoPes"_s);
}

void TCamposFornecedor::MostraTipoPesDropDown()
{
    if (visao_.Indice(u"MostraTipoPes"_s) < 0)
        porta_.AbrirLista(u"MostraTipoPes"_s);
}

void TCamposFornecedor::MostraTipoPesCloseUp()
{
    // A list closed by another key or by the mouse counts as a finished choice and moves the focus
    // on; after Enter or Esc this handler leaves the focus where it is.
    if (estado_.UltimaTecla != kCamposEsc && estado_.UltimaTecla != kCamposEnter)
        porta_.FocarProximo();
}

bool TCamposFornecedor::MostraTipoPesExit()
{
    return !enter() || porta_.FValidaTipoPessoa();
}

QString TCamposFornecedor::TipoPessoaEscolhido() const
{
    return chaveEscolhida(tiposPessoa_, visao_.Indice(u"MostraTipoPes"_s));
}

// --- Account and type lookups ------------------------------------------------

void TCamposFornecedor::MostraCxClick()
{
    // The mask comes off before the key is written and goes back on afterwards, so the key is not
    // set against an active mask. Keep the three calls in this order.
    visao_.DefinirMascara(u"ContaCx"_s, QString());
    visao_.DefinirTexto(u"ContaCx"_s, chaveEscolhida(contasCaixa_, visao_.Indice(u"MostraCx"_s)));
    visao_.DefinirMascara(u"ContaCx"_s, kCamposMascaraContaCx);
}

void TCamposFornecedor::MostraCtCtBredClick()
{
    // A click event that comes while another control has the focus leaves the account field
    // untouched.
    if (visao_.Focado() == u"MostraCtCtBred"_s)
        visao_.DefinirTexto(u"ContaRedu"_s, chaveEscolhida(contasContabeis_, visao_.Indice(u"MostraCtCtBred"_s)));
}

void TCamposFornecedor::MostraTipoForClick()
{
    const QString tipo = chaveEscolhida(tiposFornecedor_, visao_.Indice(u"MostraTipoFor"_s));
    if (visao_.Focado() == u"MostraTipoFor"_s)
        visao_.DefinirTexto(u"CodTipo"_s, tipo);
    // The filter is told the type whether or not the list has the focus. Its answer is not needed,
    // since false just means that the filter is not waiting for a type.
    porta_.DefinirTipoFiltroFornecedor(tipo);
}

// --- Hints and triggers ------------------------------------------------------

void TCamposFornecedor::EnderecoEnter()
{
    // Kept until NumeroExit puts it back, because the hint stays up while the focus goes from the
    // street to the number.
    statusSalvo_ = visao_.Status(1);
    visao_.DefinirStatus(1, u"*** Para procurar o endereço - Tecle F11 ***"_s);
}

bool TCamposFornecedor::NumeroExit()
{
    // Restored whatever key was used to leave, and before the check, so the hint is gone even when
    // the number is refused.
    visao_.DefinirStatus(1, statusSalvo_);
    return !enter() || porta_.FValidaNumero();
}

void TCamposFornecedor::DadosPrincipaisEnter()
{
    if (estado_.Opcao == u"I"_s)
        visao_.DefinirStatus(1, u"*** Para procurar o endereço pelo CEP - Tecle F9 ***"_s);
}

bool TCamposFornecedor::BairroExit()
{
    return !enter() || porta_.FValidaBairro();
}

bool TCamposFornecedor::EMailExit()
{
    // Outside options "I" and "A" the e-mail is not checked, even after Enter.
    if (!enter() || (estado_.Opcao != u"I"_s && estado_.Opcao != u"A"_s))
        return true;
    return porta_.FValidaEmail();
}

void TCamposFornecedor::NomeChange()
{
    // The code is read at this moment, so a CodFornec filled in after Nome does not reach the
    // panel through this handler.
    visao_.DefinirTexto(u"pnlNomeFornecedor"_s, visao_.Texto(u"CodFornec"_s) + u" - "_s + visao_.Texto(u"Nome"_s));
}

// --- Previous and next -------------------------------------------------------

void TCamposFornecedor::vizinho(bool Proximo)
{
    TConsultasVinculoFornecedor consultas(conexao_);
    const QString codigo = visao_.Texto(u"CodFornec"_s).trimmed();
    // In consultation the register walks by code, elsewhere by name; one
    // name shared by several suppliers is walked by code.
    const QString achado = estado_.Opcao == u"C"_s
                               ? consultas.VizinhoPorCodigo(codigo, Proximo)
                               : consultas.VizinhoPorNome(codigo, visao_.Texto(u"Nome"_s), Proximo);
    // An empty answer means there is no neighbour on that side; the screen keeps the supplier it
    // shows.
    if (achado.isEmpty()) {
        TMessageUtil::MostrarInformacao(Proximo ? u"Próximo fornecedor não encontrado."_s
                                                : u"Fornecedor anterior não encontrado."_s,
                                        nullptr, u"Informação"_s);
        return;
    }
    // Must be set before PMostraDados, which shows the supplier named by this field.
    estado_.CodigoMostrar = achado;
    porta_.PMostraDados();
}

// --- Screen set-up -----------------------------------------------------------

void TCamposFornecedor::FormShow(const QString& Titulo)
{
    TThreadDataAnalyticsRest::RegistrarRotina(Titulo);
    PConfiguraTela();
}

void TCamposFornecedor::PConfiguraTela()
{
    for (const QString& c : kCamposContas)
        visao_.Mostrar(c, true);
    for (const QString& c : kCamposPesquisaRapida)
        visao_.Mostrar(c, false);
}

void TCamposFornecedor::FormPaint()
{
    if (pintado_)
        return;
    // Set before the message, since a message box can cause another paint while it is open, and
    // that paint must not bring up a second one.
    pintado_ = true;
    const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
    // Missing parameters count as integration off, and the screen stays open.
    if (!paracad || paracad->GetIntegrawebretaguarda().trimmed() != u"S"_s)
        return;
    TMessageUtil::MostrarInformacao(u"Função indisponível neste módulo\rFavor utilizar o módulo QuenvarWEB."_s,
                                    nullptr, u"Informação"_s);
    porta_.Fechar();
}

void TCamposFornecedor::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(conexao_, u"CADFORNE"_s);
}
