/*
 * Lets the user pick a municipality code in a modal dialog. PPesquisaMunicipio fills the city and
 * state fields, searches once before the dialog appears, and reads the code from the grid's
 * current row after it was accepted. While it is open, "Pesquisar" runs the same FFiltraMunicipios
 * on whatever the fields hold. The rows stay in modelo_ after the dialog closes, which the final
 * read depends on.
 */
#include "refdata/localidades/screens/pesq_municipio.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "refdata/localidades/pesquisa_municipios.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Tamanho also limits text set by code: QLineEdit cuts a longer text to it.
QLineEdit* filtroMunicipio(QWidget* Pai, const char* Nome, int Tamanho)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setMaxLength(Tamanho);
    TFuncoesTela::ManterMaiusculas(e);
    return e;
}

}  // namespace

TFPesqMunicipio::TFPesqMunicipio(QWidget* Pai) : TFrmBasico(Pai), modelo_(std::make_unique<QStandardItemModel>())
{
    // The caller owns the dialog.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("FPesqMunicipio"));
    setWindowTitle(QStringLiteral("Pesquisa de Municípios"));
    EdCodMunicipio = filtroMunicipio(this, "EdCodMunicipio", 7);
    EdCidade = filtroMunicipio(this, "EdCidade", 30);
    EdEstado = filtroMunicipio(this, "EdEstado", 2);
    BtPesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    BtPesquisar->setObjectName(QStringLiteral("BtPesquisar"));
    GridMunicipios = new QTableView(this);
    GridMunicipios->setObjectName(QStringLiteral("GridMunicipios"));
    GridMunicipios->setModel(modelo_.get());
    GridMunicipios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridMunicipios->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridMunicipios->setSelectionMode(QAbstractItemView::SingleSelection);
    BtOk = new QPushButton(QStringLiteral("Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtSair = new QPushButton(QStringLiteral("Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    // Keeps Enter in a filter field from pressing one of these buttons, as Qt dialogs do with
    // auto-default ones.
    for (QPushButton* b : {BtPesquisar, BtOk, BtSair})
        b->setAutoDefault(false);

    auto* filtros = new QFormLayout;
    filtros->addRow(QStringLiteral("Cód. Município"), EdCodMunicipio);
    filtros->addRow(QStringLiteral("Cidade"), EdCidade);
    filtros->addRow(QStringLiteral("Estado"), EdEstado);
    filtros->addRow(BtPesquisar);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtSair);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(filtros);
    principal->addWidget(GridMunicipios, 1);
    principal->addLayout(botoes);

    // Only this search turns an error into a message. The one PPesquisaMunicipio makes before the
    // dialog opens lets it reach the caller.
    connect(BtPesquisar, &QPushButton::clicked, this, [this] {
        try {
            FFiltraMunicipios();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    });
    connect(BtOk, &QPushButton::clicked, this, [this] { confirma(); });
    connect(GridMunicipios, &QTableView::doubleClicked, this, [this] { confirma(); });
    // Leaves at once, whatever the filters hold, while PodeFechar clears them first.
    connect(BtSair, &QPushButton::clicked, this, [this] { reject(); });
}

TFPesqMunicipio::~TFPesqMunicipio() = default;

// The model is cleared only after the query has returned, so a failed search keeps the rows
// already shown.
bool TFPesqMunicipio::FFiltraMunicipios()
{
    const auto lista =
        TPesquisaMunicipios(dbMovanta::atual()).Pesquisa(EdCodMunicipio->text(), EdCidade->text(), EdEstado->text());
    modelo_->clear();
    modelo_->setHorizontalHeaderLabels({QStringLiteral("Cód. Municipio"), QStringLiteral("Cidade"), QStringLiteral("Estado")});
    for (int i = 0; i < lista->Count(); ++i) {
        const TMunicipios* m = lista->GetItem(i);
        modelo_->appendRow({new QStandardItem(m->GetCodmunicipio()), new QStandardItem(m->GetCidade()),
                            new QStandardItem(m->GetEstado())});
    }
    // The first row becomes current, so "Ok" without a click on the grid returns that row's code.
    if (modelo_->rowCount() > 0)
        GridMunicipios->setCurrentIndex(modelo_->index(0, 0));
    return modelo_->rowCount() > 0;
}

// Accepts even with an empty grid; PPesquisaMunicipio then finds no current row and leaves the
// code empty.
void TFPesqMunicipio::confirma()
{
    accept();
}

void TFPesqMunicipio::PPesquisaMunicipio(const QString& Cidade, const QString& Estado, QString& CodMunicipio)
{
    // Cleared first, so a failed search, a cancelled dialog and an empty grid all leave the caller
    // with an empty code.
    CodMunicipio.clear();
    // A name of more than 30 characters is cut by the field, and the search uses the cut text. As
    // names are matched by their beginning, a longer name in the table can still be found.
    EdCidade->setText(Cidade.trimmed());
    EdEstado->setText(Estado.trimmed());
    FFiltraMunicipios();
    if (dialogoModal::executar(*this) != QDialog::Accepted)
        return;
    // Read from the model and not from the filter fields, which the user may have changed since
    // the last search.
    const QModelIndex linha = GridMunicipios->currentIndex();
    if (linha.isValid())
        CodMunicipio = modelo_->item(linha.row(), 0)->text();
}

// All three fields count here, including those PPesquisaMunicipio filled. Opened with a city, the
// dialog needs two requests to close: the first empties the fields but leaves the rows in the
// grid, the second rejects.
bool TFPesqMunicipio::PodeFechar(int&)
{
    if (EdCodMunicipio->text().isEmpty() && EdCidade->text().isEmpty() && EdEstado->text().isEmpty()) {
        reject();
        return false;
    }
    EdCodMunicipio->clear();
    EdCidade->clear();
    EdEstado->clear();
    apresentadorQt::focarSePuder(EdCodMunicipio);
    return false;
}
