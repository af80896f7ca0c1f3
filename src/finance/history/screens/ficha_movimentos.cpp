/*
 * Fills a read-out grid from TMovimentosHistorico for the customer in the shared page state and
 * the current branch filter. The grid starts hidden, appears at the end of a load and is hidden
 * again by Limpar. Double click and Enter lead to one handler, which takes the receivable's key
 * from the current row and asks for its observation.
 */
#include "finance/history/screens/ficha_movimentos.h"

#include "core/db/sql_connection.h"
#include "core/screens/dlg_memo.h"
#include "core/screens/frm_basico.h"
#include "finance/history/filtro_filial_historico.h"
#include "finance/history/movimentos_historico.h"
#include "finance/history/screens/ficha_vencimentos.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The order follows the grid's headings, since the values serve as column indexes. It stops at
// cmValor, 7; the payment form and observation columns after it are not addressed by name.
enum ColunaMovimento { cmEmp, cmDataMovimento, cmDataVencimento, cmTD, cmDocumento, cmTipoMov, cmDC, cmValor };

}  // namespace

TFichaMovimentos::TFichaMovimentos(TEstadoHistorico& Estado, QWidget* Pai)
    : estado_(Estado), widget_(new QWidget(Pai))
{
    widget_->setObjectName(Nome());
    auto* v = new QVBoxLayout(widget_);
    GridMovCliente = gradeHistorico::criaGrade(
        widget_, u"GridMovCliente"_s,
        {u"Emp."_s, u"Data Movimento"_s, u"Data Vencimento"_s, u"TD."_s, u"Cod. Documento."_s, u"Tipo Movimento"_s,
         u"D/C"_s, u"Valor Movimento"_s, u"Forma de Pagamento"_s, u"Observação da Movimentação"_s});
    GridMovCliente->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    GridMovCliente->hide();
    v->addWidget(GridMovCliente, 1);
    conexoes_ << QObject::connect(GridMovCliente, &QTableWidget::cellDoubleClicked, widget_,
                                  [this] { gradeHistorico::protegido([this] { GridMovClienteDblClick(); }); });
    gradeHistorico::instalaEnter(GridMovCliente,
                                 [this] { gradeHistorico::protegido([this] { GridMovClienteDblClick(); }); });
}

TFichaMovimentos::~TFichaMovimentos()
{
    // memo_ starts null and is handed out only by GridMovClienteDblClick, so the test covers a
    // page whose observation was never opened.
    if (memo_)
        memo_->Referencia = nullptr;
}

QString TFichaMovimentos::Nome() const
{
    return u"FichaMovimentos"_s;
}

QString TFichaMovimentos::Titulo() const
{
    return u"Movimentos"_s;
}

QWidget* TFichaMovimentos::Widget()
{
    return widget_;
}

void TFichaMovimentos::Limpar()
{
    // Just hides the grid; the old rows remain in it until the next load with a customer clears
    // them.
    GridMovCliente->hide();
}

void TFichaMovimentos::PCarregaMovimentos()
{
    if (!estado_.ComCliente())
        return;
    gradeHistorico::limpaGrade(*GridMovCliente);
    const QList<TLinhaMovimento> linhas =
        TMovimentosHistorico(TFrmBasico::ConexaoPrincipal()).Carregar(filialFiltroHistorico(), estado_.CodCliente);
    // With no movements the row count stays as limpaGrade left it.
    if (!linhas.isEmpty())
        GridMovCliente->setRowCount(static_cast<int>(linhas.size()));
    int linha = 0;
    for (const TLinhaMovimento& l : linhas) {
        // The position in this list is the column, so it must keep the order of the headings:
        // l.Valor is at index 7, which is cmValor and gets the right alignment below.
        const QStringList celulas{l.Emp,           l.DataMovimento, l.DataVencimento, l.TD,
                                  l.Documento,     l.TipoMovimento, l.DebitoCredito,  l.Valor,
                                  l.FormaPagamento, l.Observacao};
        for (int c = 0; c < celulas.size(); ++c) {
            auto* item = new QTableWidgetItem(celulas.at(c));
            if (c == cmValor)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridMovCliente->setItem(linha, c, item);
        }
        ++linha;
    }
    GridMovCliente->show();
}

void TFichaMovimentos::GridMovClienteDblClick()
{
    const int linha = GridMovCliente->currentRow();
    // currentRow is -1 when no cell is current, and a row without a document has no receivable to
    // look up.
    if (linha < 0 || gradeHistorico::celula(*GridMovCliente, linha, cmDocumento).isEmpty())
        return;
    // Company, type and document come from the row, but the customer comes from the page state, as
    // the grid has no column for it.
    PMostraObservacaoOriginal(memo_, widget_, gradeHistorico::celula(*GridMovCliente, linha, cmEmp),
                              estado_.CodCliente, gradeHistorico::celula(*GridMovCliente, linha, cmTD),
                              gradeHistorico::celula(*GridMovCliente, linha, cmDocumento));
}
