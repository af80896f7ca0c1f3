/*
 * Lets the clerk mark which serial numbers of one product go to a document item, and returns the
 * marked ones as a new list. FExibeSeries fills an in-memory table from the caller's collection,
 * runs the form modally and rebuilds serial objects from the marked rows. That table is the shared
 * state: double click, space bar, automatic marking and the reader prompt all change its marker
 * column through marcar, and Marcados counts it. The rules on reservations and on the final count
 * come from TSeriaisDocumentoBO.
 */
#include "model/estoque/screens/exibe_series.h"

#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "core/screens/rotinas_tela.h"
#include "model/estoque/seriais_documento_bo.h"
#include "model/estoque/series/contser.h"
#include "model/produto/comum/falha_produto.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The marker value of a chosen row; an unmarked row holds an empty string. Filling, counting,
// toggling and building the result all compare with this same text.
const QString kMarcaSerie = QStringLiteral(".");
constexpr int kColunaMarcadorSerie = 0;

// The serial row's fields, in the table's order after the three shown.
const char* const kCamposSerie[] = {"CodProd",      "CodEmpresa",     "TipoMov",        "Documento",
                                    "CodigoAgente", "Sequencia",      "MovAtual",       "DataGarantia",
                                    "Valor",        "PrecoCusto",     "UltimoMov",      "DataBloqueio",
                                    "MotivoBloqueio", "UsuarioBloqueio", "TipoDocReserva", "DoctoReserva",
                                    "Defeituoso",   "CodPedido",      "Indice"};

}  // namespace

// Creates the table's fields but not the table itself: FExibeSeries calls CreateDataSet before it
// adds rows.
TFrmExibeSeries::TFrmExibeSeries(QWidget* Pai) : TFrmBasico(Pai)
{
    // FExibeSeries keeps the form on the stack and reads its table after it closes, so Qt must not
    // delete it on closing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("FrmExibeSeries"));
    setWindowTitle(QStringLiteral("Séries"));

    cdsSeries = new TClientDataSet(this);
    cdsSeries->setObjectName(QStringLiteral("cdsSeries"));
    cdsSeries->AddField(QStringLiteral("Marcador")).DisplayLabel = QStringLiteral("Marcar");
    cdsSeries->AddField(QStringLiteral("NumSerie")).DisplayLabel = QStringLiteral("Série");
    TCampoMemoria& entrada = cdsSeries->AddField(QStringLiteral("Dt_Movimento"));
    entrada.DisplayLabel = QStringLiteral("Data Entrada");
    // Only the text shown is cut to the day, and an invalid date shows as blank. The result is
    // built from the field's value, not from this text.
    entrada.OnGetText = [](TCampoMemoria& Campo, QString& Texto, bool) {
        const QDateTime d = Campo.Value().toDateTime();
        Texto = d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    // The order of creation matters: FExibeSeries appends its values by position, first the three
    // shown fields and then these.
    for (const char* nome : kCamposSerie)
        cdsSeries->AddField(QLatin1String(nome));

    const auto caixa = [this](const char* Nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(Nome));
        e->setEnabled(false);
        return e;
    };
    edtDocumento = caixa("edtDocumento");
    edtProduto = caixa("edtProduto");
    edtQuantidade = new TNumEdit(this);
    edtQuantidade->setObjectName(QStringLiteral("edtQuantidade"));
    edtQuantidade->SetDecimals(0);
    edtQuantidade->setEnabled(false);

    gridSeries = new QTableView(this);
    gridSeries->setObjectName(QStringLiteral("gridSeries"));
    PLigaGradeDataSet(gridSeries, cdsSeries);
    // The columns after the first three are hidden, not dropped, because the result is rebuilt
    // from them.
    for (int c = 3; c < cdsSeries->FieldCount(); ++c)
        gridSeries->setColumnHidden(c, true);
    gridSeries->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridSeries->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells can't be typed into; marks change only through marcar.
    gridSeries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(gridSeries, &QTableView::doubleClicked, this, &TFrmExibeSeries::gridSeriesDblClick);

    RdSelecionar = new TRadioGroup(QString(), {QStringLiteral("Manual"), QStringLiteral("Automático"),
                                               QStringLiteral("Leitor Óptico")}, 3, this);
    RdSelecionar->setObjectName(QStringLiteral("RdSelecionar"));
    // Manual is chosen before the signal below is connected, so both mode buttons are disabled by
    // hand rather than by the handler.
    RdSelecionar->SetItemIndex(0);
    BtProcessar = new QPushButton(QStringLiteral("&Processar"), this);
    BtProcessar->setObjectName(QStringLiteral("BtProcessar"));
    BtProcessar->setEnabled(false);
    btLeitor = new QPushButton(QStringLiteral("&Leitor Óptico"), this);
    btLeitor->setObjectName(QStringLiteral("btLeitor"));
    btLeitor->setEnabled(false);
    // Choosing a mode only enables its button and leaves the marks as they are. Double click and
    // space bar work in each of the three modes.
    connect(RdSelecionar, &TRadioGroup::escolhaMudou, this, [this](int Indice) {
        BtProcessar->setEnabled(Indice == 1);
        btLeitor->setEnabled(Indice == 2);
    });
    BtDesmarcar = new QPushButton(QStringLiteral("&Desmarcar"), this);
    BtDesmarcar->setObjectName(QStringLiteral("BtDesmarcar"));
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancel = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    BtCancel->setToolTip(QStringLiteral("Cancelar"));
    // In a QDialog push buttons are auto-default, so Enter could press one of them while the clerk
    // works in the grid.
    for (QPushButton* b : {BtProcessar, btLeitor, BtDesmarcar, BtOk, BtCancel})
        b->setAutoDefault(false);
    connect(BtProcessar, &QPushButton::clicked, this, &TFrmExibeSeries::BtProcessarClick);
    connect(btLeitor, &QPushButton::clicked, this, &TFrmExibeSeries::btLeitorClick);
    connect(BtDesmarcar, &QPushButton::clicked, this, &TFrmExibeSeries::BtDesmarcarClick);
    connect(BtOk, &QPushButton::clicked, this, &TFrmExibeSeries::BtOkClick);
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* dados = new QHBoxLayout;
    dados->addWidget(new QLabel(QStringLiteral("Documento"), this));
    dados->addWidget(edtDocumento);
    dados->addWidget(new QLabel(QStringLiteral("Produto"), this));
    dados->addWidget(edtProduto, 1);
    dados->addWidget(new QLabel(QStringLiteral("Quantidade"), this));
    dados->addWidget(edtQuantidade);
    auto* modo = new QHBoxLayout;
    modo->addWidget(RdSelecionar, 1);
    modo->addWidget(BtProcessar);
    modo->addWidget(btLeitor);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtDesmarcar);
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dados);
    layout->addLayout(modo);
    layout->addWidget(gridSeries, 1);
    layout->addLayout(botoes);
    setFixedSize(560, 400);
}

TFrmExibeSeries::~TFrmExibeSeries() = default;

// Reads by row index, from 0, instead of stepping the current record through the table. Each
// comparison adds 1 or 0 to the count.
int TFrmExibeSeries::Marcados() const
{
    int n = 0;
    for (int l = 0; l < cdsSeries->RecordCount(); ++l)
        n += cdsSeries->ValorNaLinha(l, kColunaMarcadorSerie).toString() == kMarcaSerie;
    return n;
}

// RecNo counts from 1, unlike the row index of ValorNaLinha. The row becomes the current one and
// stays so, which is why the callers that loop go back to the first row afterwards.
void TFrmExibeSeries::marcar(int RecNo, bool Marcado)
{
    cdsSeries->SetRecNo(RecNo);
    cdsSeries->Edit();
    cdsSeries->FieldByName(QStringLiteral("Marcador")).SetValue(Marcado ? kMarcaSerie : QString());
    cdsSeries->Post();
}

// Toggles the current row. Unmarking is always allowed, marking only while fewer rows are marked
// than the quantity: with quantity 2 and two rows marked, a third is ignored until one of them is
// unmarked.
void TFrmExibeSeries::gridSeriesDblClick()
{
    if (cdsSeries->IsEmpty())
        return;
    const int atual = cdsSeries->RecNo();
    const bool marcado = cdsSeries->FieldByName(QStringLiteral("Marcador")).AsString() == kMarcaSerie;
    if (marcado)
        marcar(atual, false);
    else if (Marcados() < edtQuantidade->Value())
        marcar(atual, true);
}

void TFrmExibeSeries::BtDesmarcarClick()
{
    for (int r = 1; r <= cdsSeries->RecordCount(); ++r)
        marcar(r, false);
    cdsSeries->First();
    PFocaControle(gridSeries);
}

// Marks from the top in the listed order, after clearing every earlier mark, including those set
// for reserved serials. With quantity 3 and five rows, rows 1 to 3 are marked; with only two rows
// both are, and BtOkClick then judges the count.
void TFrmExibeSeries::BtProcessarClick()
{
    BtDesmarcarClick();
    const int n = static_cast<int>(std::trunc(edtQuantidade->Value()));
    for (int r = 1; r <= std::min(n, cdsSeries->RecordCount()); ++r)
        marcar(r, true);
    cdsSeries->First();
}

// Looks for the exact text read, without trimming or ignoring case, and marks the first row that
// has it. A serial already marked stays marked, since this sets the mark and doesn't toggle it.
void TFrmExibeSeries::btLeitorClick()
{
    const QString lido = FInputBox(QStringLiteral("Leitor de número de série."),
                                   QStringLiteral("Informe o número de série do produto."), QString());
    for (int l = 0; l < cdsSeries->RecordCount(); ++l) {
        if (cdsSeries->ValorNaLinha(l, 1).toString() == lido) {
            // The loop's index starts at 0 and marcar expects a record number from 1, so index 0
            // is record 1.
            marcar(l + 1, true);
            return;
        }
    }
    // Blank text that matched no row gives no warning.
    if (!lido.trimmed().isEmpty())
        TMessageUtil::MostrarAlerta(QStringLiteral("Número de serial informado não encontrado."));
    PFocaControle(btLeitor);
}

void TFrmExibeSeries::BtOkClick()
{
    try {
        // An empty answer means the count is accepted. Otherwise the answer is the warning itself,
        // and the dialog stays open with the marks kept so the clerk can correct them.
        const QString recusa = TSeriaisDocumentoBO::RecusaMarcados(Marcados(), edtQuantidade->Value());
        if (!recusa.isEmpty()) {
            TMessageUtil::MostrarAlerta(recusa);
            PFocaControle(gridSeries);
            return;
        }
        accept();
    } catch (const std::exception& e) {
        // The failure's kind is added after the message, separated by a carriage return.
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + produto::ClasseDe(e));
    }
}

// Space toggles the row only while the grid has the focus; returning here keeps the base form from
// handling the key too. Other keys go to the base form.
bool TFrmExibeSeries::FormKeyDown(QKeyEvent* Evento)
{
    if (focusWidget() == gridSeries && Evento->key() == Qt::Key_Space) {
        gridSeriesDblClick();
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

void TFrmExibeSeries::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // With the grid focused from the start, the space bar marks rows at once.
    PFocaControle(gridSeries);
}

// Series is only read: the answer holds new objects, so the caller's collection keeps its contents
// whatever is marked. The connection isn't used here.
std::unique_ptr<TColContser> TFrmExibeSeries::FExibeSeries(TSQLConnection* /*Conexao*/, const TColContser& Series,
                                                           double Quantidade, const QString& Documento,
                                                           const QString& Descricao, int IdItem)
{
    try {
        TFrmExibeSeries form;
        TClientDataSet& d = *form.cdsSeries;
        d.CreateDataSet();
        for (int i = 0; i < Series.Count(); ++i) {
            const TContser& s = *Series.GetItem(i);
            // Serials that the rule finds reserved to this item start out marked, so the clerk
            // sees the earlier choice and can change it.
            const bool reservada = TSeriaisDocumentoBO::ReservadaAoItem(s, IdItem);
            // Values go in by position and must match the order of the AddField calls in the
            // constructor, 22 in all. A new field needs its place in both, and a setter below if
            // it belongs in the result.
            d.AppendRecord({reservada ? kMarcaSerie : QString(), s.GetNumserie(), s.GetDt_movimento(), s.GetCodprod(),
                            s.GetCodempresa(), s.GetTipomov(), s.GetDocumento(), s.GetCodigoagente(),
                            s.GetSequencia(), s.GetMovatual(), s.GetDatagarantia(), s.GetValor(), s.GetPrecocusto(),
                            s.GetUltimomov(), s.GetDatabloqueio(), s.GetMotivobloqueio(), s.GetUsuariobloqueio(),
                            s.GetTipodocreserva(), s.GetDoctoreserva(), s.GetDefeituoso(), s.GetCodpedido(), i});
        }
        d.First();
        form.edtDocumento->setText(Documento);
        // The product code is taken from the first row, so First() has to come before this.
        // Without rows only the separator and the description are shown.
        form.edtProduto->setText((d.IsEmpty() ? QString() : d.FieldByName(QStringLiteral("CodProd")).AsString())
                                 + QStringLiteral(" - ") + Descricao);
        form.edtQuantidade->SetValue(Quantidade);

        const bool ok = dialogoModal::executar(form) == QDialog::Accepted;
        auto lista = std::make_unique<TColContser>(true);
        // Cancelling gives an empty list, not null.
        if (!ok)
            return lista;
        for (int l = 0; l < d.RecordCount(); ++l) {
            // Finds the column by field name, so this part doesn't depend on the column order as
            // the filling above does.
            const auto valor = [&](const char* Nome) {
                return d.ValorNaLinha(l, d.FieldByName(QLatin1String(Nome)).Index());
            };
            if (valor("Marcador").toString() != kMarcaSerie)
                continue;
            auto s = std::make_unique<TContser>();
            s->SetNumserie(valor("NumSerie").toString());
            s->SetCodprod(valor("CodProd").toString());
            s->SetCodempresa(valor("CodEmpresa").toString());
            s->SetTipomov(valor("TipoMov").toString());
            s->SetDocumento(valor("Documento").toString());
            s->SetCodigoagente(valor("CodigoAgente").toString());
            s->SetSequencia(valor("Sequencia").toInt());
            s->SetMovatual(valor("MovAtual").toString());
            s->SetDt_movimento(valor("Dt_Movimento").toDateTime());
            s->SetDatagarantia(valor("DataGarantia").toDateTime());
            s->SetValor(valor("Valor").toDouble());
            s->SetPrecocusto(valor("PrecoCusto").toDouble());
            s->SetUltimomov(valor("UltimoMov").toInt());
            s->SetDatabloqueio(valor("DataBloqueio").toDateTime());
            s->SetMotivobloqueio(valor("MotivoBloqueio").toString());
            s->SetUsuariobloqueio(valor("UsuarioBloqueio").toString());
            s->SetTipodocreserva(valor("TipoDocReserva").toString());
            s->SetDoctoreserva(valor("DoctoReserva").toString());
            s->SetDefeituoso(valor("Defeituoso").toString());
            s->SetCodpedido(valor("CodPedido").toString());
            // release() ends the unique_ptr's hold; otherwise the object would be destroyed at the
            // end of this pass while the list still pointed to it.
            lista->Adicionar(s.release());
        }
        return lista;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível exibir as séries cadastradas.\r") + MensagemDe(e));
    }
}
