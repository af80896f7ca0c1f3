/*
 * Drives the screen that cancels an order's billing, reading and writing the controls by name
 * through a view interface, so the typed input lives in the view and not in fields here. The user
 * identifies the target either by order type and code or by invoice number and series, and filling
 * one pair locks the other. Both routes end in the same sequence: build a fresh cancellation
 * object, load the fiscal operation, ask the object to prepare the cancellation, then show client,
 * generated movements and totals. The object held in cancela_ is the state shared by those steps,
 * so it has to exist before the operation is loaded or the preview is drawn. The confirm button is
 * enabled at the end of a successful load, and editing the order code or the invoice number turns
 * it off again.
 */
#include "sales/cancelform/motor_canc_fat.h"

#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "core/log/log_arquivo.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entrydialogs/selection/pedidoi_relacionado_controller.h"
#include "invoicing/issuing/base/consulta_fatura.h"
#include "access/usuarios/cadusua_dao.h"
#include "model/estoque/documentos/devolucao_bo.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/fiscal/emissao/gerencia_series_nfe_controller.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"
#include "sales/cancelform/consultas_canc_fat.h"

using configuracoesFiscais::FUtilizaNFe;
using configuracoesFiscais::FUtilizaNFSe;
using configuracoesFiscais::FUtilizaREDF;
using namespace Qt::Literals::StringLiterals;

namespace cancFatDetalhe {

// The whole entries of a list such as "51/55" or a user's "51/55/": a type
// is allowed only as one of them, never as a part ("5", "1/").
bool contemEntrada(const QString& Lista, const QString& Tipo)
{
    const QString t = Tipo.trimmed();
    // A blank type has to fail here, before the list is searched, so that an empty field never
    // counts as allowed.
    if (t.isEmpty())
        return false;
    // Empty pieces are dropped, so "51/55/" gives "51" and "55" and the closing slash adds no
    // third entry.
    const QStringList partes = Lista.split(u'/', Qt::SkipEmptyParts);
    for (const QString& p : partes)
        if (p.trimmed() == t)
            return true;
    return false;
}

QString valor(double v) { return formatoBR::numero(v, 2); }

}  // namespace cancFatDetalhe

using cancFatDetalhe::contemEntrada;

// Has to run before an order is loaded: CodPedidoExit2 looks this function up in the registry and
// cannot finish the load without it.
void registrarPermiteCancelarFaturamento()
{
    // A simple billing with simple deliveries pointing to its invoice stays
    // billed: the controller warns and refuses.
    Registro<TPermiteCancelarFaturamento>::registrar(
        [](const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido) {
            return TPedidoIRelacionadoController::get()->FPermiteCancelarFaturamento(CodEmpresa, TipoPedido,
                                                                                     CodPedido);
        });
}

// Later calls keep using the view and the connection received here, so both must outlive this
// object.
TMotorCancFat::TMotorCancFat(IVisaoCancFat& Visao, TSQLConnection* Conexao) : visao_(Visao), conexao_(Conexao) {}

TMotorCancFat::~TMotorCancFat() = default;

QString TMotorCancFat::texto(const QString& Controle) const { return visao_.Texto(Controle); }

void TMotorCancFat::define(const QString& Controle, const QString& Valor) { visao_.DefinirTexto(Controle, Valor); }

QString TMotorCancFat::filial() const { return sessaoAtual::codigoFilial(); }

// The movement date chosen at login comes as text; when it is blank or does not parse as a date,
// today's date is used instead.
QDate TMotorCancFat::dataMovimento() const
{
    const QDate d = formatoBR::lerData(ValoresLogin().DataMovimento);
    return d.isValid() ? d : relogio::hoje();
}

QString TMotorCancFat::usuarioCampo(const QString& Coluna)
{
    // The column name comes from this class only, never from input.
    return TCadusuaDao(conexao_).ValorDoUsuario(Coluna, sessaoAtual::nomeUsuario()).toString();
}

// --- creation, activation

void TMotorCancFat::FormCreate()
{
    define(u"Serie"_s, FSeriePadrao());
    UtilizaREDF = FUtilizaREDF(conexao_);
    UtilizaNFe = FUtilizaNFe(conexao_);
    UtilizaNFSe = FUtilizaNFSe(conexao_);
    RetornaCusto = false;
    // The position in this list carries meaning: MostraTipoPedidoClick and indiceDoTipo take 0 as
    // type 51 and 1 as type 55, so a reordered or longer list needs both changed.
    QStringList tipos{u"51 - Digitação/Emissão Notas"_s, u"55 - PDV"_s};
    // The branch parameter changes just the label of the second entry; the type behind it is still
    // 55.
    if (TParametrosBO::getInstancia(conexao_)->RetornaParaDivEmp(filial(), u"UTILIZADAV"_s)->GetCampoInteger() == 1)
        tipos[1] = u"55 - Pré-venda"_s;
    visao_.DefinirItens(u"MostraTipoPedido"_s, tipos);
    for (const QString& c : {u"edtVlrNFCancelar"_s, u"lblVlrNFCancelar"_s})
        visao_.Mostrar(c, UtilizaNFe);
    for (const QString& c : {u"edtVlrNfseCancelar"_s, u"lblVlrNfseCancelar"_s})
        visao_.Mostrar(c, UtilizaNFSe);
    // Nothing is loaded yet, so there is nothing to confirm or give up. CodPedidoExit2 and
    // FCarregaNota enable these buttons once a preview is on screen.
    visao_.Habilitar(u"BtOk"_s, false);
    visao_.Habilitar(u"BtDesistir"_s, false);
    if (UtilizaNFe)
        PAvisaHorarioVerao();
}

// Takes the series configured for this machine and falls back to "01" when there is no record or
// its series is blank.
QString TMotorCancFat::FSeriePadrao()
{
    const auto maquina = TGerenciaSeriesNFeController().RetornaSerieMaquina();
    const QString serie = maquina ? maquina->GetSerie().trimmed() : QString();
    return serie.isEmpty() ? u"01"_s : serie;
}

bool TMotorCancFat::FTelaEmissaoAberta() const
{
    static const QStringList kTelas{u"FDigEmNf"_s, u"FImpoOrc"_s, u"FNFEntrega"_s, u"FFaturamento"_s,
                                    u"FMvGeraNFContEntrega"_s, u"FNfVarPed"_s};
    // Names are compared whole and without regard to case, so a window whose name merely contains
    // one of these does not count.
    for (const QString& nome : visao_.TelasAbertas())
        for (const QString& t : kTelas)
            if (nome.compare(t, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

// The screen is not closed from inside its own activation; the view is asked to schedule it, and
// the warning and the close itself are in TmrFecharTelaTimer.
void TMotorCancFat::FormActivate()
{
    if (FTelaEmissaoAberta())
        visao_.AgendarFechamento();
}

void TMotorCancFat::TmrFecharTelaTimer()
{
    TMessageUtil::MostrarAlerta(u"A tela de Cancela Faturamento não pode ser aberta simultaneamente com a tela de "
                                "Emissão de Nota Fiscal.\rEsta tela será fechada."_s);
    visao_.Fechar();
}

// Goes back one step at a time. A filled client code is taken as the sign of a loaded preview,
// which is cleared first; with no preview, an open type list makes the key drop the type and
// return to that field; otherwise the screen closes.
void TMotorCancFat::TeclaEsc()
{
    if (!texto(u"CodCliente"_s).isEmpty()) {
        PCamposLimpa();
    } else if (!visao_.ListaAberta(u"MostraTipoPedido"_s)) {
        visao_.Fechar();
    } else {
        define(u"TipoPedido"_s, {});
        visao_.Focar(u"TipoPedido"_s);
    }
}

// --- order type and modes

namespace cancFatDetalhe {
int indiceDoTipo(const QString& Tipo)
{
    if (Tipo == u"51"_s)
        return 0;
    if (Tipo == u"55"_s)
        return 1;
    // An index of -1 leaves the list with no selection.
    return -1;
}
}  // namespace cancFatDetalhe

// Keeps order mode and invoice mode exclusive: a filled type disables the invoice fields and
// blanks the series, an empty one enables them again.
void TMotorCancFat::TipoPedidoChange(bool NumNfFocado)
{
    visao_.Habilitar(u"NumNf"_s, true);
    visao_.Habilitar(u"Serie"_s, true);
    const QString tipo = texto(u"TipoPedido"_s);
    if (!tipo.isEmpty()) {
        visao_.DefinirIndice(u"MostraTipoPedido"_s, cancFatDetalhe::indiceDoTipo(tipo));
        visao_.Habilitar(u"NumNf"_s, false);
        visao_.Habilitar(u"Serie"_s, false);
        define(u"Serie"_s, {});
    } else {
        visao_.DefinirIndice(u"MostraTipoPedido"_s, -1);
    }
    // While the user is typing in the invoice number, NumNfChange blanks the type; the flag stops
    // that change from erasing the very number being typed.
    if (!NumNfFocado) {
        define(u"NumNf"_s, {});
        PLimpaMovimentos();
    }
}

void TMotorCancFat::MostraTipoPedidoClick(int UltimaTecla)
{
    // With no selection the index matches neither case and the typed type is left as it was.
    const int i = visao_.Indice(u"MostraTipoPedido"_s);
    if (i == 0)
        define(u"TipoPedido"_s, u"51"_s);
    else if (i == 1)
        define(u"TipoPedido"_s, u"55"_s);
    // For these four key codes the focus stays in the list; any other last key moves on to the
    // order code.
    if (UltimaTecla != 13 && UltimaTecla != 27 && UltimaTecla != 38 && UltimaTecla != 40)
        visao_.Focar(u"CodPedido"_s);
}

void TMotorCancFat::MostraTipoPedidoEnter(int UltimaTecla)
{
    if (UltimaTecla == 13 && texto(u"TipoPedido"_s).isEmpty()) {
        visao_.AlternarLista(u"MostraTipoPedido"_s);
        // Index 0 and type 51 are set together so that the list and the type field agree from the
        // start.
        visao_.DefinirIndice(u"MostraTipoPedido"_s, 0);
        define(u"TipoPedido"_s, u"51"_s);
    }
}

// Returns false only when a type was typed and refused; a disabled or empty field passes, so
// leaving it does not trap the user. A refusal warns, blanks the type and puts the focus back on
// it.
bool TMotorCancFat::TipoPedidoExit2()
{
    const QString tipo = texto(u"TipoPedido"_s);
    if (!visao_.Habilitado(u"TipoPedido"_s) || tipo.isEmpty())
        return true;
    auto recusa = [&](const QString& Mensagem) {
        TMessageUtil::MostrarAlerta(Mensagem);
        define(u"TipoPedido"_s, {});
        visao_.Focar(u"TipoPedido"_s);
        return false;
    };
    if (!contemEntrada(u"51/55"_s, tipo))
        return recusa(u"Tipo de pedido inválido!"_s);
    visao_.DefinirIndice(u"MostraTipoPedido"_s, cancFatDetalhe::indiceDoTipo(tipo));
    // The second check uses the user's own list of types. With "51/" stored, 51 passes and 55 is
    // refused; with nothing stored, both are refused.
    if (!contemEntrada(usuarioCampo(u"TIPOSPEDIDOCANCELA"_s), tipo))
        return recusa(u"Este usuário não pode cancelar este tipo de pedido!"_s);
    return true;
}

// A new code makes the loaded preview stale. PLimpaMovimentos also disables the confirm button, so
// a cancellation prepared for the previous code cannot be confirmed under the new one.
void TMotorCancFat::CodPedidoChange()
{
    PLimpaMovimentos();
    define(u"NumNf"_s, {});
    visao_.Habilitar(u"NumNf"_s, false);
    visao_.Habilitar(u"Serie"_s, false);
    define(u"Serie"_s, {});
    for (const QString& c : {u"edtVlrPedCancelar"_s, u"edtVlrNFCancelar"_s, u"edtVlrNfseCancelar"_s})
        define(c, cancFatDetalhe::valor(0));
    PDesabilitaMotivo();
}

// The counterpart of TipoPedidoChange: a filled invoice number locks the order fields and an empty
// one releases them. With the flag false, as the calls in this class pass it, only availability
// and the memo change and the typed values are kept.
void TMotorCancFat::NumNfChange(bool NumNfFocado)
{
    const bool comTexto = !texto(u"NumNf"_s).isEmpty();
    for (const QString& c : {u"TipoPedido"_s, u"MostraTipoPedido"_s, u"CodPedido"_s})
        visao_.Habilitar(c, !comTexto);
    visao_.Mostrar(u"Memo1"_s, comTexto);
    if (NumNfFocado) {
        define(u"TipoPedido"_s, {});
        define(u"CodPedido"_s, {});
        PLimpaMovimentos();
        PDesabilitaMotivo();
        for (const QString& c : {u"edtVlrPedCancelar"_s, u"edtVlrNFCancelar"_s, u"edtVlrNfseCancelar"_s})
            define(c, cancFatDetalhe::valor(0));
    }
}

void TMotorCancFat::NumNfExit()
{
    // The width of 8 matters beyond display: the loading methods cut the joined number and series
    // at position 8.
    if (!texto(u"NumNf"_s).isEmpty())
        define(u"NumNf"_s, FStrZero(texto(u"NumNf"_s), 8));
}

// --- loading

void TMotorCancFat::criaCancelaFatur()
{
    // The previous object is dropped before the factory is looked up, so a failure here cannot
    // leave the data of an earlier order behind.
    cancela_.reset();
    const auto& fabrica = Registro<TFabricaCancelaFatur>::atual();
    if (!fabrica)
        registroDetalhe::naoImplementada();
    // The flag is true for type 51; type 55 and a blank type, as in a load by invoice number, give
    // false.
    cancela_ = fabrica(conexao_, texto(u"TipoPedido"_s) == u"51"_s);
}

bool TMotorCancFat::CodPedidoExit()
{
    if (!CodPedidoExit2())
        return false;
    PVerificaFusoHorario();
    return true;
}

bool TMotorCancFat::CodPedidoExit2()
{
    // A disabled code field means the invoice number is in use, so there is nothing to load by
    // order and leaving the field is accepted.
    if (!visao_.Habilitado(u"CodPedido"_s))
        return true;
    if (texto(u"CodPedido"_s).trimmed().isEmpty() && texto(u"NumNf"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Código do pedido não pode ficar em branco!"_s);
        visao_.Focar(u"CodPedido"_s);
        return false;
    }
    if (!texto(u"CodPedido"_s).trimmed().isEmpty())
        define(u"CodPedido"_s, FStrZero(texto(u"CodPedido"_s), 8));
    if (FFaturamentoDeOS())
        return false;
    // Must come before PCarregaOperacao, which asks this object for the series of the order's last
    // invoice.
    criaCancelaFatur();
    const QString f = filial();
    PCarregaOperacao(f, texto(u"CodPedido"_s), texto(u"Serie"_s), texto(u"NumNf"_s), texto(u"TipoPedido"_s));
    const QString u = PRetornaUltimaNF(f, texto(u"NumNf"_s), texto(u"Serie"_s));
    // The joined text is split into eight characters of number and two of series. With no invoice
    // number typed both parts are empty, and the order type and code alone identify the target.
    if (!cancela_->PPreparaCancelamento(f, texto(u"TipoPedido"_s), texto(u"CodPedido"_s), u.left(8), u.mid(8, 2))) {
        define(u"TipoPedido"_s, {});
        define(u"CodPedido"_s, {});
        visao_.Focar(u"TipoPedido"_s);
        // PCarregaOperacao may already have set this flag for the refused order, so it is reset
        // along with the fields.
        RetornaCusto = false;
        return false;
    }
    PMostraDadosCliente(texto(u"NumNf"_s), texto(u"Serie"_s));
    PMostraMovimentosGerados();
    PMostraValores();
    const QString tipo = texto(u"TipoPedido"_s);
    const QString cod = texto(u"CodPedido"_s);
    // Read after PMostraDadosCliente, which fills the client code that the next two checks need.
    const QString cliente = texto(u"CodCliente"_s);
    // The checks run left to right and stop at the first that is true; the preview already drawn
    // is then wiped by BtDesistirClick.
    if (FImportadoECF() || FValidaNumerosSerie(tipo, cod, cliente) || FPossuiPedidoDevolucao(tipo, cod, cliente)) {
        BtDesistirClick();
        return false;
    }
    const auto& permite = Registro<TPermiteCancelarFaturamento>::atual();
    if (!permite)
        registroDetalhe::naoImplementada();
    if (!permite(f, tipo, cod)) {
        BtDesistirClick();
        // BtDesistirClick has just put the default series back, so blanking it has to come after
        // that call.
        define(u"Serie"_s, {});
        return false;
    }
    // A user without permission still gets the full preview, but with the confirm button off.
    visao_.Habilitar(u"BtOk"_s, FPermiteCancelar());
    visao_.Habilitar(u"BtDesistir"_s, true);
    visao_.Focar(visao_.Habilitado(u"Motivo"_s) ? u"Motivo"_s : u"BtDesistir"_s);
    return true;
}

// Needs access level "3" on this form, or one of the two built-in user names, compared without
// regard to case.
bool TMotorCancFat::FPermiteCancelar()
{
    const QString usuario = sessaoAtual::nomeUsuario().toUpper();
    return FNivelAcessoNomeForm(u"FCancFat"_s) == u"3"_s || usuario == u"ADMIN"_s || usuario == u"MESTRE"_s;
}

// A single linked order is enough for the invoice to be loaded by its number instead of through an
// order.
bool TMotorCancFat::FNotaVariosPedidos()
{
    return TNfepediDao(conexao_).QuantidadePedidosDaNota(filial(), texto(u"NumNf"_s), texto(u"Serie"_s)) > 0;
}

bool TMotorCancFat::FLocalizaPedidoDaNota()
{
    const auto pedido = TNfsaidcDao(conexao_).PedidoDaNota(filial(), texto(u"NumNf"_s), texto(u"Serie"_s));
    // Only a type 51 order with a code is accepted. For any other type the method returns false
    // before touching the fields, and SerieExit asks the user for the order.
    if (!pedido || pedido->first.trimmed() != u"51"_s || pedido->second.trimmed().isEmpty())
        return false;
    const QString tipo = pedido->first.trimmed();
    const QString cod = pedido->second.trimmed();
    // The order fields are filled as if typed: the invoice fields are left
    // first, so that the order mode takes over.
    define(u"NumNf"_s, {});
    NumNfChange(false);
    define(u"TipoPedido"_s, tipo);
    // Locks the invoice fields and blanks the series, completing the switch; the order code is
    // written afterwards because this call also clears the loaded movements.
    TipoPedidoChange(false);
    define(u"CodPedido"_s, cod);
    return true;
}

// Decides how a typed invoice is loaded. One with linked orders is loaded directly by number;
// otherwise a denied invoice is reported; otherwise its order is looked up and the order route
// takes over. When none of these applies, the user is told to enter the order.
void TMotorCancFat::SerieExit()
{
    define(u"Serie"_s, texto(u"Serie"_s).toUpper());
    NumNfExit();
    if (FNotaVariosPedidos()) {
        if (FCarregaNota())
            PVerificaFusoHorario();
        return;
    }
    QString denegada;
    const QString f = filial();
    PRetornaMotivoDenegacao(f, texto(u"NumNf"_s), texto(u"Serie"_s), conexao_, false, false, denegada);
    // The second lookup, with the last flag switched, runs only if the first found no reason.
    if (denegada.isEmpty())
        PRetornaMotivoDenegacao(f, texto(u"NumNf"_s), texto(u"Serie"_s), conexao_, false, true, denegada);
    if (!denegada.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Atenção: Pedido não faturado (nota denegada)."_s);
    } else if (FLocalizaPedidoDaNota()) {
        // Going through the type check keeps the user's permission by order type in force even
        // though the order was found from its invoice.
        if (TipoPedidoExit2())
            CodPedidoExit();
        return;
    } else {
        TMessageUtil::MostrarAlerta(u"A nota informada não é uma nota de vários pedidos e não foi identificado nenhum "
                                    "pedido. \rInforme o tipo e o código do pedido para realizar o cancelamento."_s);
    }
    // Reached for a denied invoice and for one with no order found: the invoice fields are emptied
    // and the order fields released for a new attempt.
    define(u"NumNf"_s, {});
    define(u"Serie"_s, {});
    NumNfChange(false);
    visao_.Focar(u"TipoPedido"_s);
}

// Invoice counterpart of CodPedidoExit2, with the same order of steps: object, operation,
// preparation, preview. Number and series are both required, and each later refusal empties them
// and returns to the number.
bool TMotorCancFat::FCarregaNota()
{
    if (texto(u"NumNf"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Informe o número da Nota Fiscal!"_s);
        visao_.Focar(u"NumNf"_s);
        return false;
    }
    if (texto(u"Serie"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"A série não pode ficar em branco!"_s);
        visao_.Focar(u"Serie"_s);
        return false;
    }
    criaCancelaFatur();
    const QString f = filial();
    PCarregaOperacao(f, texto(u"CodPedido"_s), texto(u"Serie"_s), texto(u"NumNf"_s), texto(u"TipoPedido"_s));
    define(u"NumNf"_s, FStrZero(texto(u"NumNf"_s), 8));
    auto recusa = [&] {
        define(u"NumNf"_s, {});
        define(u"Serie"_s, {});
        visao_.Focar(u"NumNf"_s);
        return false;
    };
    const QString u = PRetornaUltimaNF(f, texto(u"NumNf"_s), texto(u"Serie"_s));
    if (!cancela_->PPreparaCancelamento(f, texto(u"TipoPedido"_s), texto(u"CodPedido"_s), u.left(8), u.mid(8, 2)))
        return recusa();
    TDevolucaoBO devolucao(conexao_);
    // Even when the preparation succeeds, the returns rules can still block the invoice; their own
    // message is shown to the user.
    if (!devolucao.PodeCancelarNota(f, texto(u"NumNf"_s))) {
        QString m;
        devolucao.RetornaMensagem(m);
        TMessageUtil::MostrarAlerta(m);
        return recusa();
    }
    PMostraDadosCliente(texto(u"NumNf"_s), texto(u"Serie"_s));
    PMostraMovimentosGerados();
    PMostraValores();
    visao_.Habilitar(u"BtOk"_s, FPermiteCancelar());
    visao_.Habilitar(u"BtDesistir"_s, true);
    // The focus is placed here first and moves to the reason field only when PCarregaOperacao has
    // left that field enabled.
    visao_.Focar(u"BtDesistir"_s);
    if (visao_.Habilitado(u"Motivo"_s))
        visao_.Focar(u"Motivo"_s);
    return true;
}

// Returns number and series joined, or empty text when there is no invoice. Number "00000123" with
// series "01" gives "0000012301", which callers cut back with left(8) and mid(8, 2), so the number
// must already have eight characters.
QString TMotorCancFat::PRetornaUltimaNF(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    if (NumNf.trimmed().isEmpty())
        return {};
    const QVariant cancelada = TNfsaidcDao(conexao_).CanceladoDaNota(CodEmpresa, Serie, NumNf);
    // An invoice already marked as cancelled is returned as typed; otherwise the latest invoice of
    // its orders takes its place.
    if (cancelada.toString().trimmed() == u"S"_s)
        return NumNf + Serie;
    const auto ultima = TConsultasCancFat(conexao_).UltimaNotaDosPedidos(CodEmpresa, NumNf, Serie);
    if (!ultima)
        return {};
    return ultima->first + ultima->second;
}

// --- preview

void TMotorCancFat::PMostraDadosCliente(const QString& NumNf, const QString& Serie)
{
    TSQLQuery q(conexao_);
    const QString tipo = texto(u"TipoPedido"_s);
    const QString cod = texto(u"CodPedido"_s);
    // Both type and code are needed to search by order; with either one blank the search goes by
    // invoice.
    const bool porPedido = !tipo.isEmpty() && !cod.isEmpty();
    if (porPedido)
        TConsultasCancFat(conexao_).AbreClienteDoPedido(q, filial(), tipo, cod);
    else
        TConsultasCancFat(conexao_).AbreClienteDaNota(q, filial(), Serie, NumNf);
    // With no row found the fields stay as they were, and an empty client code also makes TeclaEsc
    // treat the screen as having no preview.
    if (q.IsEmpty())
        return;
    if (porPedido)
        define(u"Data"_s, formatoBR::data(q.FieldByName(u"DATAPEDIDO"_s).AsDateTime().date()));
    define(u"CodCliente"_s, q.FieldByName(u"CODCLIENTE"_s).AsString());
    define(u"NomeCliente"_s, q.FieldByName(u"NOME"_s).AsString());
}

namespace cancFatDetalhe {

// Entries fill columns 1 and 2 of row 0, then of row 1 and so on.
QList<QStringList> emDuasColunas(const QStringList& Entradas)
{
    // Column 0 stays blank. Three entries a, b, c give the rows ("", a, b) and ("", c, ""), so an
    // odd count leaves the last cell empty.
    QList<QStringList> linhas;
    for (int i = 0; i < Entradas.size(); ++i) {
        if (i % 2 == 0)
            linhas << QStringList{QString(), Entradas[i], QString()};
        else
            linhas.last()[2] = Entradas[i];
    }
    return linhas;
}

QString data(const QDate& d) { return formatoBR::data(d); }

}  // namespace cancFatDetalhe

// Uses cancela_ without checking it, so it may run only after criaCancelaFatur; the loaders call
// it once PPreparaCancelamento has accepted.
void TMotorCancFat::PMostraMovimentosGerados()
{
    using cancFatDetalhe::data;
    using cancFatDetalhe::emDuasColunas;
    using cancFatDetalhe::valor;
    visao_.Mostrar(u"lbFinanciamento"_s, cancela_->GetPossuiFinanciamento());
    visao_.Mostrar(u"LbEstoque"_s, cancela_->GetGerouEstoque());

    QStringList notas;
    for (const TDadosNF& n : cancela_->GetNFGeradas()) {
        const QString t = n.NumNf + u" / "_s + n.Serie + u" / "_s + data(n.Dt_Emissao) + u" / "_s + valor(n.TotalNf);
        // At most six distinct texts are shown. The limits here and in the lists below affect the
        // display alone, since PMostraValores goes through the full list of invoices.
        if (notas.size() < 6 && !notas.contains(t))
            notas << t;
    }
    visao_.DefinirGrade(u"GridNotas"_s, emDuasColunas(notas));

    QStringList receber;
    for (const TDadosReceber& r : cancela_->GetReceberGerado())
        if (receber.size() < 6)
            receber << r.TipoDocto + u" / "_s + r.CodDocto + u" / "_s + data(r.Dt_Vencimento) + u" / "_s
                           + valor(r.ValorDocto);
    visao_.DefinirGrade(u"GridReceber"_s, emDuasColunas(receber));

    QStringList caixa;
    for (const TDadosCaixa& c : cancela_->GetCaixaGerado())
        if (caixa.size() < 4)
            caixa << c.ContaCx + u" "_s + data(c.Dt_Movimento) + u" / "_s + valor(c.ValorMov);
    visao_.DefinirGrade(u"GridCaixa"_s, emDuasColunas(caixa));

    QStringList cheques;
    for (const TDadosCheque& c : cancela_->GetChequesGerados())
        if (cheques.size() < 6)
            cheques << c.CodBanco + u" / "_s + c.CodAgen + u" / "_s + c.NumCheque + u" / "_s + valor(c.VlrCheque);
    visao_.DefinirGrade(u"GridCheques"_s, emDuasColunas(cheques));

    const TDadosCreditos g = cancela_->GetCreditoGerado();
    QList<QStringList> credito;
    // There is a single generated credit, and a blank document type means there is none, which
    // leaves the grid empty.
    if (!g.TipoDocumento.isEmpty())
        credito << QStringList{g.TipoDocumento + u" / "_s + g.Documento + u" / "_s + g.CodCliente + u" / "_s
                               + g.TipoRegistro + u" / "_s + data(g.DataMovimento) + u" / "_s
                               + valor(g.ValorMovimento)};
    visao_.DefinirGrade(u"GridCredito"_s, credito);

    QStringList aproveitado;
    for (const TDadosCreditos& c : cancela_->GetCreditoAproveitado())
        if (aproveitado.size() < 6)
            aproveitado << c.TipoDocumento + u"/"_s + c.Documento + u" - "_s + c.CodCliente + u"/"_s
                               + c.TipoRegistro + u" "_s + data(c.DataMovimento) + u" "_s + valor(c.ValorMovimento);
    visao_.DefinirGrade(u"GridCreditoA"_s, emDuasColunas(aproveitado));

    QList<QStringList> pedidos;
    for (const TDadosPedidoNF& p : cancela_->GetPedidosNF())
        pedidos << QStringList{QString(), p.TipoPedido, p.CodPedido};
    visao_.DefinirGrade(u"GridPedidos"_s, pedidos);
}

// Shows either invoice totals or the order total, never both: as soon as there is one invoice, the
// order value stays at zero.
void TMotorCancFat::PMostraValores()
{
    double pedido = 0, nfe = 0, nfse = 0;
    const QList<TDadosNF> notas = cancela_ ? cancela_->GetNFGeradas() : QList<TDadosNF>();
    if (!notas.isEmpty()) {
        QStringList contadas;
        for (const TDadosNF& n : notas) {
            // A number seen before is skipped so that its total is not added twice. With number 10
            // listed twice at 100.00 in series 01 and number 11 at 50.00 in series A, the NFe
            // field shows 100.00 and the NFSe field 50.00.
            if (contadas.contains(n.NumNf))
                continue;
            contadas << n.NumNf;
            (n.Serie.trimmed() == u"A"_s ? nfse : nfe) += n.TotalNf;
        }
    } else if (cancela_) {
        pedido = cancela_->GetTotalPedido();
    }
    define(u"edtVlrPedCancelar"_s, cancFatDetalhe::valor(pedido));
    define(u"edtVlrNFCancelar"_s, cancFatDetalhe::valor(nfe));
    define(u"edtVlrNfseCancelar"_s, cancFatDetalhe::valor(nfse));
}

// Prefers the invoice typed on the screen, converting a contingency series to its coded form. With
// the number blank it looks up the valid invoice of the order, and an empty pair means none was
// found.
TMotorCancFat::TDadosNota TMotorCancFat::PRetornaNumeroSerie()
{
    if (!texto(u"NumNf"_s).isEmpty()) {
        QString serie = texto(u"Serie"_s);
        if (FSerieContingencia(serie))
            serie = Registro<IServicosNFeCancFat>::exigido().FSerieCodificada(serie);
        return {texto(u"NumNf"_s), serie};
    }
    const auto nota = TNfsaidcDao(conexao_).NotaValidaDoPedido(filial(), texto(u"TipoPedido"_s), texto(u"CodPedido"_s));
    if (!nota)
        return {};
    return {nota->first, nota->second};
}

// --- reason

void TMotorCancFat::MotivoChange()
{
    // Outer spaces are not counted: " erro " shows 4/100.
    define(u"lblMotivo"_s, u"Motivo ("_s + QString::number(texto(u"Motivo"_s).trimmed().size()) + u"/100)"_s);
}

// Accepts unaccented letters, digits, space, comma, hyphen, period and backspace (code 8).
// Accented letters such as "ç" fall outside the ranges and are rejected.
bool TMotorCancFat::MotivoAceita(QChar Tecla)
{
    const char16_t c = Tecla.unicode();
    return c == 8 || c == u' ' || c == u',' || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9')
           || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

void TMotorCancFat::PCarregaOperacao(const QString& CodEmpresa, const QString& CodPedido, const QString& Serie,
                                     const QString& NumNf, const QString& TipoPedido)
{
    QString serie = Serie;
    std::optional<QString> codOper;
    if (!CodPedido.trimmed().isEmpty() && !TipoPedido.trimmed().isEmpty()) {
        // For an order the series passed in is replaced by that of its last invoice, which decides
        // below whether a reason can be typed.
        serie = cancela_->PRetornaSerieUltimaNF(CodEmpresa, TipoPedido, CodPedido);
        codOper = TNfsaidcDao(conexao_).OperacaoValidaDoPedido(CodEmpresa, CodPedido, TipoPedido);
    } else {
        codOper = TNfsaidcDao(conexao_).OperacaoValidaDaNota(CodEmpresa, NumNf, Serie);
    }
    const auto operacao = !codOper ? nullptr : TCdopercDaoImpl(conexao_).BuscaPorCodigo(*codOper);
    if (operacao) {
        // Both conditions must hold: an operation that records cost but is marked as a sales
        // return ("S" and "S") gives false, while "N" and "S" gives true.
        RetornaCusto = operacao->GetDevvenda().trimmed() != u"S"_s && operacao->GetGravacusto().trimmed() == u"S"_s;
        OperacaoServico = operacao->GetTpoperacao().trimmed() == u"1"_s;
    }
    PHabilitaMotivo(FNotaEletronica(serie));
}

// --- clearing

void TMotorCancFat::BtDesistirClick()
{
    PCamposLimpa();
    // PCamposLimpa does not touch this button, so it is switched off here.
    visao_.Habilitar(u"BtDesistir"_s, false);
}

// Returns the screen to its starting state. The object in cancela_ is kept, but the disabled
// confirm button puts it out of reach until the next load replaces it.
void TMotorCancFat::PCamposLimpa()
{
    define(u"TipoPedido"_s, {});
    visao_.DefinirIndice(u"MostraTipoPedido"_s, -1);
    for (const QString& c : {u"CodPedido"_s, u"NumNf"_s, u"CodCliente"_s, u"NomeCliente"_s})
        define(c, {});
    define(u"Data"_s, u"  /  /    "_s);
    visao_.Mostrar(u"lbFinanciamento"_s, false);
    visao_.Mostrar(u"LbEstoque"_s, false);
    visao_.Mostrar(u"Memo1"_s, false);
    for (const QString& c : {u"edtVlrPedCancelar"_s, u"edtVlrNFCancelar"_s, u"edtVlrNfseCancelar"_s})
        define(c, cancFatDetalhe::valor(0));
    for (const QString& g : {u"GridNotas"_s, u"GridReceber"_s, u"GridCaixa"_s, u"GridCheques"_s, u"GridCredito"_s,
                             u"GridCreditoA"_s, u"GridPedidos"_s})
        visao_.DefinirGrade(g, {});
    visao_.Habilitar(u"BtOk"_s, false);
    // The fields are released before the focus is chosen, because the next step depends on which
    // of them is enabled.
    for (const QString& c : {u"TipoPedido"_s, u"MostraTipoPedido"_s, u"CodPedido"_s, u"NumNf"_s, u"Serie"_s})
        visao_.Habilitar(c, true);
    visao_.Focar(visao_.Habilitado(u"TipoPedido"_s) ? u"TipoPedido"_s : u"NumNf"_s);
    define(u"Serie"_s, FSeriePadrao());
    define(u"Motivo"_s, {});
    // Writes still waiting belong to the cancellation being given up and must not be carried into
    // the next one.
    escritasAdiadas_.clear();
}

// Lighter than PCamposLimpa: it removes the preview and leaves type, code, number and series
// alone, because it also runs while the user is typing in those fields.
void TMotorCancFat::PLimpaMovimentos()
{
    for (const QString& g : {u"GridNotas"_s, u"GridReceber"_s, u"GridCaixa"_s, u"GridCheques"_s, u"GridCredito"_s,
                             u"GridCreditoA"_s, u"GridPedidos"_s})
        visao_.DefinirGrade(g, {});
    define(u"CodCliente"_s, {});
    define(u"NomeCliente"_s, {});
    define(u"Data"_s, {});
    visao_.Habilitar(u"BtOk"_s, false);
    visao_.Habilitar(u"BtDesistir"_s, false);
}

// --- audit rows kept at once

void TMotorCancFat::gravaLog(const QString& Tabela, const QString& Chave, const QString& Observacao)
{
    // The log row is written in a transaction of its own, so that keeping it does not depend on
    // how the cancellation's own transaction ends.
    conexao_->ExecutarEmTransacaoPropria([&] {
        TSQLQuery q(conexao_);
        PGravaMovLogDbx(Tabela, Chave, u"C"_s, q, Observacao);
    });
}
