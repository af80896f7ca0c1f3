/*
 * Searches exchanges by period, customer and product, and hands the chosen one to the caller. The
 * screen alternates between two states: filters open with btnOk disabled, or results listed with
 * the filters locked. btnPesquisarClick enters the second state and btnCancelarClick returns to
 * the first, each keeping aberta_, trocas_ and the controls in step. btnOkClick loads the selected
 * exchange into troca_ for TomarTroca.
 */
#include "sales/exchanges/consulta_trocas.h"

#include "core/datas/date_util.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/texto/formato_br.h"
#include "core/validacoes/validacoes.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "sales/exchanges/consultas_trocas_consultas.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Text that does not fit the full dd/MM/yyyy form gives an invalid date, which callers can test
// with isValid.
QDate consultaTrocasData(const QString& Texto)
{
    return QDate::fromString(Texto.trimmed(), u"dd/MM/yyyy"_s);
}

// An untouched date mask such as "__/__/____" counts as blank, since only slashes and underscores
// are left in it.
bool consultaTrocasEmBranco(const QString& Texto)
{
    QString t = Texto;
    t.remove(u'/').remove(u'_');
    return t.trimmed().isEmpty();
}

}  // namespace

TMotorConsultaTrocas::TMotorConsultaTrocas(IVisaoConsultaTrocas& Visao, TSQLConnection* Conexao)
    : v_(Visao), conexao_(Conexao)
{
}

TMotorConsultaTrocas::~TMotorConsultaTrocas() = default;

void TMotorConsultaTrocas::FormShow()
{
    TThreadDataAnalyticsRest::RegistrarRotina(u"Consulta Trocas"_s);
}

// True means the field may be left. btnPesquisarClick relies on the same result to decide whether
// to search.
bool TMotorConsultaTrocas::edtDataIniExit()
{
    QString inicio = v_.Texto(u"edtDataIni"_s);
    if (consultaTrocasEmBranco(inicio)) {
        const QDate hoje = relogio::hoje();
        // The default is the first day of the previous month: on 15 March it gives 1 February, and
        // in January it goes back to 1 December of the year before.
        v_.DefinirTexto(u"edtDataIni"_s, formatoBR::data(QDate(hoje.year(), hoje.month(), 1).addMonths(-1)));
        return true;
    }
    if (!FValidaData(inicio, true, u"Data inicial"_s, false)) {
        v_.DefinirTexto(u"edtDataIni"_s, inicio);
        v_.Focar(u"edtDataIni"_s);
        return false;
    }
    v_.DefinirTexto(u"edtDataIni"_s, inicio);
    // The start may not pass the end; an end still blank or invalid is
    // checked when it is left.
    const int anoBase = TParametrosBO::getInstancia(conexao_)->RetornaParacad()->GetAnobase();
    // The end may still be as typed, so it goes through CompletarData before being parsed and
    // compared.
    const QDate fim = consultaTrocasData(TFuncoes::CompletarData(v_.Texto(u"edtDataFim"_s), anoBase));
    // Equal dates pass, giving a one-day period. A start of 10/05 with an end of 01/05 is cleared,
    // and leaving the blank field again brings the default date.
    if (fim.isValid() && fim < consultaTrocasData(inicio)) {
        v_.DefinirTexto(u"edtDataIni"_s, {});
        TMessageUtil::MostrarAlerta(u"Data inicial não pode ser maior que data final."_s);
        v_.Focar(u"edtDataIni"_s);
        return false;
    }
    return true;
}

bool TMotorConsultaTrocas::edtDataFimExit()
{
    // A blank end becomes today and is accepted at once, without the period check below.
    if (consultaTrocasEmBranco(v_.Texto(u"edtDataFim"_s))) {
        v_.DefinirTexto(u"edtDataFim"_s, formatoBR::data(relogio::hoje()));
        return true;
    }
    QString fim = v_.Texto(u"edtDataFim"_s);
    if (!FValidaData(fim, true, u"Data final"_s, false)) {
        v_.DefinirTexto(u"edtDataFim"_s, fim);
        v_.Focar(u"edtDataFim"_s);
        return false;
    }
    QString inicio = v_.Texto(u"edtDataIni"_s);
    const bool ok = FValidaPeriodo(inicio, fim, true, true, u"Data inicial"_s, u"Data final"_s, u"Fim"_s);
    // Both texts are written back whatever the result, before the focus returns to the end date.
    v_.DefinirTexto(u"edtDataIni"_s, inicio);
    v_.DefinirTexto(u"edtDataFim"_s, fim);
    if (!ok)
        v_.Focar(u"edtDataFim"_s);
    return ok;
}

void TMotorConsultaTrocas::btnPesquisarClick()
{
    // Both exits run again here, so blank dates get their defaults before the query reads the
    // fields. The start goes first, and if it fails the end is not checked.
    if (!edtDataIniExit() || !edtDataFimExit())
        return;
    // A blank code skips the frame's validation and reaches the query as empty text; the product
    // below works the same way.
    if (!v_.Texto(u"vCliente.edCodCliente"_s).trimmed().isEmpty() && !v_.ValidaFrame(u"vCliente"_s))
        return;
    if (!v_.Texto(u"vProduto.edCodProd"_s).trimmed().isEmpty() && !v_.ValidaFrame(u"vProduto"_s))
        return;
    trocas_ = TConsultasTrocasConsultas::Trocas(
        conexao_, consultaTrocasData(v_.Texto(u"edtDataIni"_s)), consultaTrocasData(v_.Texto(u"edtDataFim"_s)),
        v_.Texto(u"vCliente.edCodCliente"_s).trimmed(), v_.Texto(u"vProduto.edCodProd"_s).trimmed());
    if (trocas_.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Não existem trocas com os filtros informados."_s);
        // An empty result also clears the filters, dates included, and puts the focus back on the
        // customer.
        btnCancelarClick();
        return;
    }
    aberta_ = true;
    QList<QStringList> linhas;
    for (const QVariantHash& t : std::as_const(trocas_))
        linhas << QStringList{t.value(u"IDTROCA"_s).toString().trimmed(), t.value(u"CODEMPRESA"_s).toString().trimmed(),
                              formatoBR::data(t.value(u"DATA"_s).toDateTime().date()),
                              t.value(u"CLIENTE"_s).toString().trimmed()};
    v_.MostrarTrocas(linhas);
    // With the filters locked, the listed rows keep matching what the fields show until
    // btnCancelarClick unlocks them.
    v_.Habilitar(u"pnlFiltros"_s, false);
    v_.Habilitar(u"btnOk"_s, true);
    v_.Focar(u"gridTrocas"_s);
}

void TMotorConsultaTrocas::btnCancelarClick()
{
    // TeclaEsc reads this button's state to know whether results are listed, so it has to change
    // together with aberta_.
    v_.Habilitar(u"btnOk"_s, false);
    v_.Habilitar(u"pnlFiltros"_s, true);
    for (const QString& c : {u"vCliente.edCodCliente"_s, u"vCliente.edMostraCliente"_s, u"vProduto.edCodProd"_s,
                             u"vProduto.edMostraProd"_s, u"edtDataIni"_s, u"edtDataFim"_s})
        v_.DefinirTexto(c, {});
    trocas_.clear();
    aberta_ = false;
    v_.MostrarTrocas({});
    v_.Focar(u"vCliente.edCodCliente"_s);
}

void TMotorConsultaTrocas::btnOkClick()
{
    if (!aberta_)
        return;
    const int atual = v_.LinhaAtual();
    // The row comes from the view and indexes trocas_ directly, so no selection or a row outside
    // the list ends here.
    if (atual < 0 || atual >= trocas_.size())
        return;
    troca_ = TTrocaBO::get()->ConsultaTroca(trocas_[atual].value(u"IDTROCA"_s).toString().trimmed());
    // Closes the screen even when the exchange was not found, reporting false in that case.
    v_.Fechar(troca_ != nullptr);
}

void TMotorConsultaTrocas::gridTrocasDblClick()
{
    if (aberta_ && !trocas_.isEmpty())
        btnOkClick();
}

void TMotorConsultaTrocas::btnSairClick()
{
    troca_.reset();
    v_.Fechar(false);
}

void TMotorConsultaTrocas::TeclaEsc()
{
    // With results listed, Esc goes back to the filters; a second Esc closes the screen.
    if (v_.Habilitado(u"btnOk"_s))
        btnCancelarClick();
    else
        btnSairClick();
}

std::unique_ptr<TTroca_cab> TMotorConsultaTrocas::TomarTroca()
{
    // Leaves troca_ empty, so the exchange can be taken just once.
    return std::move(troca_);
}
