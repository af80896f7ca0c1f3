/*
 * Lists one customer's exchanges, shows the items of the current one, and hands the chosen
 * exchange to the caller. Carregar fills trocas_ and irParaTroca then keeps atual_, itens_ and the
 * displayed total in step, reading the items again at each change of row. Sorting and marking work
 * on the rows in memory. btnOkClick loads the full exchange into troca_, from where TomarTroca
 * takes it once the screen has closed.
 */
#include "sales/exchanges/cons_troca_por_cliente.h"

#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/texto/formato_br.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "sales/exchanges/consultas_trocas_consultas.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A title click arrives as an index into this list, so the order must match the cells built in
// mostrarTrocas.
const QStringList consTrocaClienteColunasCabec{u"MARCADOR"_s, u"DATA"_s, u"IDTROCA"_s};
// Same order as the cells of mostrarItens: index 3, for example, sorts by VALOR.
const QStringList consTrocaClienteColunasItens{u"PRODUTO"_s,   u"CODGRADE"_s,  u"QUANTIDADE"_s, u"VALOR"_s,
                                               u"CODPEDIDO"_s, u"TIPODOCTO"_s, u"NUMNF"_s,      u"SERIE"_s};

QString consTrocaClienteTexto(const QVariant& Valor)
{
    return Valor.isNull() ? QString() : Valor.toString().trimmed();
}

// Sorts ascending on the raw values, not on the formatted text of the grid. Being stable, it keeps
// the previous order among equal rows: sorting by DATA and then by MARCADOR leaves the dates in
// order within each mark.
void consTrocaClienteOrdenar(QList<QVariantHash>& Linhas, const QString& Coluna)
{
    std::stable_sort(Linhas.begin(), Linhas.end(), [&](const QVariantHash& a, const QVariantHash& b) {
        const QVariant x = a.value(Coluna), y = b.value(Coluna);
        // Numbers are compared as numbers, so 9 comes before 10; as text "10" would come first.
        if (x.typeId() == QMetaType::Double || x.typeId() == QMetaType::Int || x.typeId() == QMetaType::LongLong)
            return x.toDouble() < y.toDouble();
        if (x.typeId() == QMetaType::QDateTime || x.typeId() == QMetaType::QDate)
            return x.toDateTime() < y.toDateTime();
        return x.toString() < y.toString();
    });
}

}  // namespace

TMotorConsTrocaPorCliente::TMotorConsTrocaPorCliente(IVisaoConsTrocaPorCliente& Visao, TCustomConnection* Conexao)
    : v_(Visao), conexao_(Conexao)
{
}

TMotorConsTrocaPorCliente::~TMotorConsTrocaPorCliente() = default;

// With no exchanges it returns before touching the grids, so the caller has to look at the result
// before showing the screen.
bool TMotorConsTrocaPorCliente::Carregar(const QString& CodCliente)
{
    trocas_ = TConsultasTrocasConsultas::TrocasDoCliente(conexao_, CodCliente);
    if (trocas_.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Não foi encontrada nenhuma troca para esse cliente."_s);
        return false;
    }
    irParaTroca(0);
    return true;
}

void TMotorConsTrocaPorCliente::FormShow()
{
    TThreadDataAnalyticsRest::RegistrarRotina(u"Consulta Trocas por Cliente"_s);
}

void TMotorConsTrocaPorCliente::irParaTroca(int Linha)
{
    // Clamps the row to the list: with 3 exchanges, 7 becomes 2. The empty list is handled apart
    // because its upper bound would be -1, below the lower one; -1 then means no current exchange.
    atual_ = trocas_.isEmpty() ? -1 : qBound(0, Linha, static_cast<int>(trocas_.size()) - 1);
    // The items come fresh from the query, so an order chosen by title click is lost when the
    // exchange changes.
    itens_ = atual_ < 0 ? QList<QVariantHash>{}
                        : TConsultasTrocasConsultas::ItensDaTroca(
                              conexao_, trocas_[atual_].value(u"IDTROCA"_s).toString().trimmed());
    mostrarTrocas();
    mostrarItens();
    mostrarTotal();
}

void TMotorConsTrocaPorCliente::mostrarTrocas()
{
    QList<QStringList> linhas;
    QList<bool> marcados;
    for (const QVariantHash& t : std::as_const(trocas_)) {
        // The first cell stays empty because the mark travels separately, in marcados.
        linhas << QStringList{QString(), formatoBR::data(t.value(u"DATA"_s).toDateTime().date()),
                              consTrocaClienteTexto(t.value(u"IDTROCA"_s))};
        marcados << (t.value(u"MARCADOR"_s).toString() == u"S"_s);
    }
    v_.MostrarTrocas(linhas, marcados, atual_);
}

void TMotorConsTrocaPorCliente::mostrarItens()
{
    QList<QStringList> linhas;
    for (const QVariantHash& i : std::as_const(itens_))
        linhas << QStringList{consTrocaClienteTexto(i.value(u"PRODUTO"_s)),
                              consTrocaClienteTexto(i.value(u"CODGRADE"_s)),
                              formatoBR::numero(i.value(u"QUANTIDADE"_s).toDouble(), 2),
                              formatoBR::numero(i.value(u"VALOR"_s).toDouble(), 2),
                              consTrocaClienteTexto(i.value(u"CODPEDIDO"_s)),
                              consTrocaClienteTexto(i.value(u"TIPODOCTO"_s)),
                              consTrocaClienteTexto(i.value(u"NUMNF"_s)),
                              consTrocaClienteTexto(i.value(u"SERIE"_s))};
    v_.MostrarItens(linhas, itens_.isEmpty() ? -1 : 0);
    // The reason boxes follow the item row, so they are filled here for the first item, or cleared
    // with -1 when there is none.
    mostrarItem(itens_.isEmpty() ? -1 : 0);
}

void TMotorConsTrocaPorCliente::mostrarItem(int Linha)
{
    if (Linha < 0 || Linha >= itens_.size()) {
        v_.DefinirTexto(u"edtMotivo"_s, {});
        v_.DefinirTexto(u"edtJustificativa"_s, {});
        return;
    }
    const QVariantHash& i = itens_[Linha];
    const QVariant id = i.value(u"IDMOTIVO"_s);
    // A null reason stays blank instead of turning into 0. Reason 3 with the text "Defeito" reads
    // "3 - Defeito".
    const QString numero = id.isNull() ? QString() : QString::number(id.toInt());
    v_.DefinirTexto(u"edtMotivo"_s, numero + u" - "_s + consTrocaClienteTexto(i.value(u"MOTIVO"_s)));
    v_.DefinirTexto(u"edtJustificativa"_s, consTrocaClienteTexto(i.value(u"JUSTIFICATIVA"_s)));
}

// Adds VALOR as it stands, without multiplying by QUANTIDADE; a null value counts as 0.
double TMotorConsTrocaPorCliente::Total() const
{
    double total = 0;
    for (const QVariantHash& i : itens_)
        total += i.value(u"VALOR"_s).toDouble();
    return total;
}

void TMotorConsTrocaPorCliente::mostrarTotal()
{
    v_.DefinirTexto(u"lblValorTroca"_s, formatoBR::numero(Total(), 2));
}

void TMotorConsTrocaPorCliente::grdCabecCellClick(int Linha)
{
    // A click on the current row skips the query, which also preserves the item order and the
    // selected item.
    if (Linha != atual_)
        irParaTroca(Linha);
    else
        mostrarTotal();
}

void TMotorConsTrocaPorCliente::grdCabecDblClick()
{
    if (atual_ < 0)
        return;
    // The reference changes the row inside trocas_, so the mark survives sorting and redrawing.
    // Anything other than "S", null included, becomes "S".
    QVariant& m = trocas_[atual_][u"MARCADOR"_s];
    m = m.toString() == u"S"_s ? u"N"_s : u"S"_s;
    mostrarTrocas();
}

void TMotorConsTrocaPorCliente::grdItensCellClick(int Linha)
{
    mostrarItem(Linha);
}

void TMotorConsTrocaPorCliente::grdCabecTitleClick(int Coluna)
{
    if (Coluna < 0 || Coluna >= consTrocaClienteColunasCabec.size() || atual_ < 0)
        return;
    // atual_ is a position and sorting moves the rows, so the exchange is remembered by its id and
    // found again afterwards. If it goes from row 0 to row 2, atual_ becomes 2 and still matches
    // itens_, which is not read again.
    const QString id = trocas_[atual_].value(u"IDTROCA"_s).toString();
    consTrocaClienteOrdenar(trocas_, consTrocaClienteColunasCabec[Coluna]);
    for (int l = 0; l < trocas_.size(); ++l)
        if (trocas_[l].value(u"IDTROCA"_s).toString() == id)
            atual_ = l;
    mostrarTrocas();
}

void TMotorConsTrocaPorCliente::grdItensTitleClick(int Coluna)
{
    if (Coluna < 0 || Coluna >= consTrocaClienteColunasItens.size())
        return;
    consTrocaClienteOrdenar(itens_, consTrocaClienteColunasItens[Coluna]);
    // Redrawing returns the selection to the first item of the new order; the total does not
    // depend on the order.
    mostrarItens();
}

void TMotorConsTrocaPorCliente::btnOkClick()
{
    if (atual_ < 0)
        return;
    troca_ = TTrocaBO::get()->ConsultaTroca(trocas_[atual_].value(u"IDTROCA"_s).toString().trimmed());
    // When the lookup gives nothing the screen stays open and another row can be chosen.
    if (troca_)
        v_.Fechar(true);
}

void TMotorConsTrocaPorCliente::btnSairClick()
{
    // Drops any exchange already loaded, so TomarTroca gives null after leaving this way.
    troca_.reset();
    v_.Fechar(false);
}

std::unique_ptr<TTroca_cab> TMotorConsTrocaPorCliente::TomarTroca()
{
    // Ownership passes to the caller; a second call gives null.
    return std::move(troca_);
}
