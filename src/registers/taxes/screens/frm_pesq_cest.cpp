/*
 * Finds CEST codes by typed text and hands back the chosen code with its description. Pesquisar
 * runs the dialog as a local object; btnPesquisarClick fills the grid from TCadastroCestBO, moving
 * to another row refreshes the full text below, and btnOkClick validates the current row, stores
 * it in CodigoEscolhido and DescricaoEscolhida and accepts. Pesquisar reads those two fields after
 * an accepted close. The key handlers link the search box, the grid and Ok, so the flow can be
 * followed from the keyboard.
 */
#include "registers/taxes/screens/frm_pesq_cest.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "registers/taxes/cadastro_cest_bo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <typeinfo>

namespace {

// Both limits cut what the grid receives. As btnOkClick reads the grid's own text, they also bound
// the code that is validated and the description that is handed back.
constexpr int kMaxCodigoPesqCest = 10;
constexpr int kMaxDescricaoPesqCest = 1000;

}  // namespace

TfrmPesqCest::TfrmPesqCest(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("frmPesqCest"));
    setWindowTitle(QStringLiteral("Pesquisa de CEST"));
    // Closing must not free the object: Pesquisar holds it as a local and still reads its fields
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Digite a descrição/código a ser pesquisado."), this));
    auto* linha = new QHBoxLayout;
    edtPesquisa = new QLineEdit(this);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    edtPesquisa->installEventFilter(this);
    linha->addWidget(edtPesquisa, 1);
    btnPesquisar = new QPushButton(QStringLiteral("..."), this);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setToolTip(QStringLiteral("Pesquisar"));
    btnPesquisar->setAutoDefault(false);
    linha->addWidget(btnPesquisar);
    raiz->addLayout(linha);

    grdCest = new QTableWidget(0, 2, this);
    grdCest->setObjectName(QStringLiteral("grdCest"));
    grdCest->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição")});
    grdCest->verticalHeader()->hide();
    grdCest->horizontalHeader()->setStretchLastSection(true);
    grdCest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCest->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCest->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCest->setMinimumSize(600, 240);
    grdCest->installEventFilter(this);
    raiz->addWidget(grdCest, 1);
    raiz->addWidget(new QLabel(QStringLiteral("Descrição Completa"), this));
    mmoDescricao = new QPlainTextEdit(this);
    mmoDescricao->setObjectName(QStringLiteral("mmoDescricao"));
    mmoDescricao->setReadOnly(true);
    mmoDescricao->setFixedHeight(80);
    raiz->addWidget(mmoDescricao);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnOk = new QPushButton(QStringLiteral("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setAutoDefault(false);
    // Ok stays off until a search has filled the grid.
    btnOk->setEnabled(false);
    btnOk->installEventFilter(this);
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setAutoDefault(false);
    botoes->addWidget(btnOk);
    botoes->addWidget(btnSair);
    raiz->addLayout(botoes);

    connect(btnPesquisar, &QPushButton::clicked, this, &TfrmPesqCest::btnPesquisarClick);
    connect(btnOk, &QPushButton::clicked, this, &TfrmPesqCest::btnOkClick);
    connect(btnSair, &QPushButton::clicked, this, [this] { reject(); });
    connect(grdCest, &QTableWidget::cellDoubleClicked, this, [this] { btnOkClick(); });
    connect(grdCest, &QTableWidget::currentCellChanged, this, [this] { mostraDescricao(); });
    // A title clicked sorts by its column; clicked again, the other way.
    grdCest->setSortingEnabled(true);
    grdCest->horizontalHeader()->setSortIndicatorShown(true);
    grdCest->sortByColumn(0, Qt::AscendingOrder);
}

// Codigo and Descricao are written only on acceptance, so a cancelled search leaves the caller's
// values as they were.
bool TfrmPesqCest::Pesquisar(QString& Codigo, QString& Descricao)
{
    try {
        TfrmPesqCest lista;
        if (dialogoModal::executar(lista) != QDialog::Accepted)
            return false;
        Codigo = lista.CodigoEscolhido;
        Descricao = lista.DescricaoEscolhida;
        return true;
    } catch (const std::exception& e) {
        // typeid on the caught reference gives the class actually thrown, not std::exception; the
        // text of name() is implementation-defined.
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + QString::fromLatin1(typeid(e).name()));
    }
}

void TfrmPesqCest::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // The routine is registered and the focus placed on the first show alone; later shows stop
    // here.
    if (mostrado_)
        return;
    mostrado_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    edtPesquisa->setFocus();
}

void TfrmPesqCest::mostraDescricao()
{
    const int linha = grdCest->currentRow();
    // currentRow() is -1 when no row is current, and a cell may have no item yet; both cases empty
    // the memo.
    const QTableWidgetItem* item = linha >= 0 ? grdCest->item(linha, 1) : nullptr;
    mmoDescricao->setPlainText(item ? item->text() : QString());
}

void TfrmPesqCest::btnPesquisarClick()
{
    // Ok goes off first and comes back on the last line, so a failed or empty search leaves it
    // off. A failure returns before the grid is touched, and the previous rows stay visible.
    btnOk->setEnabled(false);
    std::unique_ptr<TColCodcest> lista;
    try {
        lista = TCadastroCestBO(ConexaoPrincipal()).PesquisaLista(edtPesquisa->text());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    // Sorting must be off while the rows are filled. With it on, setting the sorted column of row
    // 0 could move that row at once, and the setItem for its description would land on a different
    // row.
    grdCest->setSortingEnabled(false);
    grdCest->setRowCount(0);
    if (!lista) {
        grdCest->setSortingEnabled(true);
        TMessageUtil::MostrarAlerta(QStringLiteral("CEST não encontrado."));
        edtPesquisa->clear();
        edtPesquisa->setFocus();
        return;
    }
    grdCest->setRowCount(lista->Count());
    for (int i = 0; i < lista->Count(); ++i) {
        grdCest->setItem(i, 0, new QTableWidgetItem(lista->GetItem(i)->GetCodigo().trimmed().left(kMaxCodigoPesqCest)));
        grdCest->setItem(i, 1, new QTableWidgetItem(lista->GetItem(i)->GetDescricao().left(kMaxDescricaoPesqCest)));
    }
    grdCest->setSortingEnabled(true);
    // Sorting is back on by now, so row 0 is the first in sort order and not necessarily the first
    // item of the list.
    grdCest->setCurrentCell(0, 0);
    mostraDescricao();
    grdCest->setFocus();
    btnOk->setEnabled(true);
}

void TfrmPesqCest::btnOkClick()
{
    // Ok, a double click and Enter in the grid all arrive here, so the row is checked again before
    // its items are read.
    const int linha = grdCest->currentRow();
    if (linha < 0 || !grdCest->item(linha, 0))
        return;
    const QString codigo = grdCest->item(linha, 0)->text();
    // A refused code keeps the dialog open and returns to an empty search box.
    if (!TCadastroCestBO::CodigoValido(codigo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Este CEST não poderá ser utilizado pois o seu código foi cadastrado incorretamente. \rRealize a correção "
            "do código do CEST no caminho: \r\rCadastro > Produtos > Dados Tributários > CEST"));
        edtPesquisa->clear();
        edtPesquisa->setFocus();
        return;
    }
    // Both fields are set before accept(), because the caller reads them as soon as the modal run
    // ends.
    CodigoEscolhido = codigo;
    DescricaoEscolhida = grdCest->item(linha, 1)->text();
    accept();
}

bool TfrmPesqCest::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == edtPesquisa) {
        Tecla = 0;
        btnPesquisarClick();
        return true;
    }
    if (foco == grdCest) {
        Tecla = 0;
        // Enter on an empty grid is consumed without effect.
        if (grdCest->rowCount() > 0)
            btnOkClick();
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TfrmPesqCest::TeclaAcima(int& Tecla)
{
    // The grid moves its own rows; Ok goes back to the grid.
    if (focusWidget() == grdCest)
        return true;
    if (focusWidget() == btnOk && grdCest->rowCount() > 0) {
        Tecla = 0;
        grdCest->setFocus();
        return true;
    }
    return TFrmBasico::TeclaAcima(Tecla);
}

bool TfrmPesqCest::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        // Arrow keys carry no text and Backspace a control character, so they pass; a printable
        // character is dropped when CaracterePermitido refuses it.
        if (Objeto == edtPesquisa && !k->text().isEmpty() && k->text().at(0).isPrint()
            && !TCadastroCestBO::CaracterePermitido(k->text().at(0)))
            return true;
        if (Objeto == grdCest && grdCest->rowCount() > 0) {
            const int linha = grdCest->currentRow();
            // The test covers the first row and also -1, when no row is current.
            if (k->key() == Qt::Key_Up && linha <= 0) {
                edtPesquisa->setFocus();
                return true;
            }
            // With 5 rows, Down on row 4 (4 >= 5 - 1) moves on to Ok. The key is consumed even
            // when Ok is off, so the focus then stays in the grid.
            if (k->key() == Qt::Key_Down && linha >= grdCest->rowCount() - 1) {
                if (btnOk->isEnabled())
                    btnOk->setFocus();
                return true;
            }
        }
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}
