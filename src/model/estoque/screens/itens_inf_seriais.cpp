/*
 * Collects the serial numbers of a list of kit components in a modal dialog. Executar fills the
 * item grid and keeps the component list in componentes_, which the other methods read and change
 * directly. Moving to another row marks the rows of that product and lists its serials; the Séries
 * button opens TFInfSeries for the marked product and stores the returned list in a component. OK
 * closes the dialog only when ValidarItens accepts the rows, and leaving any other way makes
 * Executar detach the serial lists. The grids are only a view, so MostrarSeries has to run after a
 * component changes.
 */
#include "model/estoque/screens/itens_inf_seriais.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/negocio/rotinas_estoque.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "model/estoque/series/col_serial.h"
#include "model/estoque/documentos/colecao_kit.h"
#include "model/estoque/screens/grades_estoque.h"
#include "model/estoque/screens/inf_series.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

// Positions must match the header labels set in the constructor; the fourth column, kColunaMarca,
// is declared in the class.
enum ColunaItem { kCodigo = 0, kDescricao = 1, kQuantidade = 2 };

QString textoDaCelula(const QTableWidget* Grade, int Linha, int Coluna)
{
    const QTableWidgetItem* item = Grade->item(Linha, Coluna);
    return item ? item->text() : QString();
}

}  // namespace

TFItensInfSeriais::TFItensInfSeriais(QWidget* Pai) : TFrmBasico(Pai)
{
    // Closing must not destroy the dialog: Executar may still call DesfazerSeries after the modal
    // run returns.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("FItensInfSeriais"));
    setWindowTitle(QStringLiteral("Controle de Série"));

    GbItens = new QGroupBox(QStringLiteral(" Itens da importação com Controle de Série "), this);
    GridComp = new QTableWidget(0, 4, GbItens);
    GridComp->setObjectName(QStringLiteral("GridComp"));
    GridComp->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Quantidade"), QString()});
    GridComp->setColumnHidden(kColunaMarca, true);
    GridComp->horizontalHeader()->setSectionResizeMode(kDescricao, QHeaderView::Stretch);
    PrepararGradeLista(GridComp);
    // Emptying the grid reports row -1, which has no product to mark, hence the test.
    connect(GridComp, &QTableWidget::currentCellChanged, this, [this](int Linha) {
        if (Linha >= 0)
            marcar(Linha);
    });
    (new QVBoxLayout(GbItens))->addWidget(GridComp);

    GbSeriais = new QGroupBox(QStringLiteral(" Números de Série"), this);
    GridSeriais = new QTableWidget(0, 1, GbSeriais);
    GridSeriais->setObjectName(QStringLiteral("GridSeriais"));
    GridSeriais->setHorizontalHeaderLabels({QStringLiteral("Seriais")});
    GridSeriais->horizontalHeader()->setStretchLastSection(true);
    PrepararGradeLista(GridSeriais);
    (new QVBoxLayout(GbSeriais))->addWidget(GridSeriais);

    BtSeries = new QPushButton(QStringLiteral("Sé&ries"), this);
    BtSeries->setObjectName(QStringLiteral("BtSeries"));
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    connect(BtSeries, &QPushButton::clicked, this, &TFItensInfSeriais::InformarSeries);
    connect(BtOk, &QPushButton::clicked, this, [this] {
        if (ValidarItens())
            accept();
    });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* grades = new QHBoxLayout;
    grades->addWidget(GbItens, 3);
    grades->addWidget(GbSeriais, 1);
    auto* botoes = LinhaBotoesDialogo(BtSeries, BtOk, BtCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grades, 1);
    layout->addLayout(botoes);
    resize(640, 360);
}

TFItensInfSeriais::~TFItensInfSeriais() = default;

QString TFItensInfSeriais::quantidadeFormatada(double Valor) const
{
    return formatarMascara(mascQuant_, Valor);
}

QString TFItensInfSeriais::DescricaoProduto(const QString& CodProd)
{
    QString descricao;
    PRetornaDescricaoProduto(ConexaoPrincipal(), CodProd, descricao);
    return descricao;
}

// The mark belongs to a product, so several rows may carry it and the topmost is returned; -1
// means that no row is marked, as in an empty grid.
int TFItensInfSeriais::linhaMarcada() const
{
    for (int linha = 0; linha < GridComp->rowCount(); ++linha) {
        if (textoDaCelula(GridComp, linha, kColunaMarca) == QLatin1String("*"))
            return linha;
    }
    return -1;
}

// Marks by product code: with codes A, B, A, selecting the first row puts the asterisk on rows 0
// and 2 and clears row 1. setItem hands each new item to the grid, which deletes the one it
// replaces.
void TFItensInfSeriais::marcar(int Linha)
{
    const QString codigo = textoDaCelula(GridComp, Linha, kCodigo);
    for (int linha = 0; linha < GridComp->rowCount(); ++linha) {
        const bool mesmo = textoDaCelula(GridComp, linha, kCodigo) == codigo;
        GridComp->setItem(linha, kColunaMarca, new QTableWidgetItem(mesmo ? QStringLiteral("*") : QString()));
    }
    MostrarSeries(codigo);
}

// Rebuilds the serial grid from the components; the null test on componentes_ covers calls made
// before Executar. Sorting is by text, so serial 10 comes before 9.
void TFItensInfSeriais::MostrarSeries(const QString& CodProd)
{
    QStringList series;
    for (int i = 0; componentes_ && i < componentes_->Count(); ++i) {
        const TComponenteKit* componente = componentes_->GetItem(i);
        if (componente->GetCodProd() != CodProd)
            continue;
        const TColSerial* lista = componente->GetSeries();
        if (!lista)
            break;
        for (int j = 0; j < lista->Count(); ++j)
            series << lista->GetItem(j)->GetNumSerie();
    }
    // The serial grid is kept in ascending order of its filled cells.
    std::sort(series.begin(), series.end());
    GridSeriais->setRowCount(series.size());
    for (int i = 0; i < series.size(); ++i)
        GridSeriais->setItem(i, 0, new QTableWidgetItem(series.at(i)));
}

void TFItensInfSeriais::AtribuirSeries(const QString& CodProd, TColSerial* Series)
{
    for (int i = 0; i < componentes_->Count(); ++i) {
        TComponenteKit* componente = componentes_->GetItem(i);
        if (componente->GetCodProd() == CodProd) {
            componente->SetSeries(Series);
            return;
        }
    }
}

// Count is whole and is compared with a double, so a quantity of 2.5 is not met by any list. A
// component with no list is incomplete even for quantity 0, and a product with no component
// passes.
bool TFItensInfSeriais::ComponenteCompleto(const QString& CodProd, double Quantidade) const
{
    for (int i = 0; i < componentes_->Count(); ++i) {
        const TComponenteKit* componente = componentes_->GetItem(i);
        if (componente->GetCodProd() != CodProd)
            continue;
        if (!componente->GetSeries() || componente->GetSeries()->Count() != Quantidade)
            return false;
    }
    return true;
}

void TFItensInfSeriais::DesfazerSeries()
{
    for (int i = 0; componentes_ && i < componentes_->Count(); ++i)
        componentes_->GetItem(i)->SetSeries(nullptr);
}

void TFItensInfSeriais::InformarSeries()
{
    const int linha = linhaMarcada();
    if (linha < 0)
        return;
    const QString codigo = textoDaCelula(GridComp, linha, kCodigo);
    QString quantidade = textoDaCelula(GridComp, linha, kQuantidade);
    // The cell text may have dots between thousands, so 1.234,00 becomes 1234,00 before it is
    // read; a text that still does not read as a number counts as 0.
    quantidade.remove(QLatin1Char('.'));

    auto dialogo = std::make_unique<TFInfSeries>(this);
    dialogo->CodProd->setText(codigo);
    dialogo->MostraProd->setText(textoDaCelula(GridComp, linha, kDescricao));
    dialogo->Quantidade->SetValue(formatoBR::lerNumero(quantidade).value_or(0));
    TColSerial vazia;
    TColSerial* series = dialogo->Executar(&vazia, codPedido_);
    // Executar answers a cancel by returning the very list it was given. Comparing addresses tells
    // cancel from OK and keeps the address of this local list, gone on return, out of the
    // components.
    if (series == &vazia)
        return;
    AtribuirSeries(codigo, series);
    MostrarSeries(codigo);
}

bool TFItensInfSeriais::ValidarItens()
{
    for (int linha = 0; linha < GridComp->rowCount(); ++linha) {
        // Making the row current fires currentCellChanged, so marcar reloads GridSeriais for this
        // product. The message below relies on that when it takes the row count as the number of
        // serials given, and the clerk is left on the failing row.
        GridComp->setCurrentCell(linha, kCodigo);
        const QString codigo = textoDaCelula(GridComp, linha, kCodigo);
        // The raw quantity is kept under UserRole; the cell text went through the mask and may
        // have lost decimals.
        const double quantidade = GridComp->item(linha, kQuantidade)->data(Qt::UserRole).toDouble();
        if (ComponenteCompleto(codigo, quantidade))
            continue;
        TMessageUtil::MostrarInformacao(QStringLiteral("Não foram informados todos os Seriais para o Produto ") + codigo
                                        + QStringLiteral(".\rTotal de Seriais solicitados: ")
                                        + quantidadeFormatada(quantidade)
                                        + QStringLiteral("\rTotal de Seriais informados: ")
                                        + quantidadeFormatada(GridSeriais->rowCount()));
        return false;
    }
    return true;
}

TComponentesKit* TFItensInfSeriais::Executar(TComponentesKit* Componentes, const QString& CodPedido)
{
    // Set before the grids are touched, because selecting a row already reads the components
    // through MostrarSeries.
    componentes_ = Componentes;
    codPedido_ = CodPedido;
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    mascQuant_ = parafat ? parafat->GetMascquant() : QString();

    GridSeriais->setRowCount(0);
    GridComp->setRowCount(0);
    GridComp->setRowCount(Componentes->Count());
    for (int i = 0; i < Componentes->Count(); ++i) {
        const TComponenteKit* componente = Componentes->GetItem(i);
        GridComp->setItem(i, kCodigo, new QTableWidgetItem(componente->GetCodProd()));
        GridComp->setItem(i, kDescricao, new QTableWidgetItem(DescricaoProduto(componente->GetCodProd())));
        auto* quantidade = new QTableWidgetItem(quantidadeFormatada(componente->GetQuantidade()));
        quantidade->setData(Qt::UserRole, componente->GetQuantidade());
        quantidade->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        GridComp->setItem(i, kQuantidade, quantidade);
    }
    if (GridComp->rowCount() > 0) {
        GridComp->setCurrentCell(0, kCodigo);
        marcar(0);
    }
    // Esc and the window's close button also end without Accepted, so they drop the lists just as
    // Cancelar does.
    if (dialogoModal::executar(*this) != QDialog::Accepted)
        DesfazerSeries();
    return Componentes;
}
