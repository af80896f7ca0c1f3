/*
 * Lets the clerk type or pick the serial numbers of one product, one per grid row, and returns
 * them as a list. Executar loads the grid and runs the dialog; Enter in the grid goes through
 * FormKeyDown to enterNaGrade, which checks the typed serial or opens the selector on an empty
 * row, and OK goes through ValidarSeriais. The grid itself is the working store, read again for
 * each check. Executar fills neither the product nor the quantity, yet the checks read CodProd and
 * Quantidade, so both must be set before it runs.
 */
#include "model/estoque/screens/inf_series.h"

#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_numero.h"
#include "model/estoque/screens/grades_estoque.h"
#include "model/estoque/screens/seletor_seriais.h"
#include "model/estoque/seriais_documento_bo.h"
#include "model/estoque/series/col_serial.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The order type the serial dialogs reserve and pick for.
const QString kTipoPedidoSeriais = QStringLiteral("51");
const QString kSerieVazia = QStringLiteral("O número de Série não pode ficar vazio.");
constexpr int kTeclaAbaixo = 40;
// The neutral key code a cancelled key is replaced with.
constexpr int kTeclaNeutra = 12;

}  // namespace

TFInfSeries::TFInfSeries(QWidget* Pai) : TFrmBasico(Pai)
{
    // The caller frees the dialog after reading its answer.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("FInfSeries"));
    setWindowTitle(QStringLiteral("Controle de Série"));

    CodProd = new QLineEdit(this);
    CodProd->setObjectName(QStringLiteral("CodProd"));
    CodProd->setReadOnly(true);
    CodProd->setMaxLength(6);
    MostraProd = new QLineEdit(this);
    MostraProd->setObjectName(QStringLiteral("MostraProd"));
    MostraProd->setReadOnly(true);
    connect(MostraProd, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        // setText fires this signal again; the comparison ends it on the second pass, when the
        // text is already in upper case.
        if (Texto != Texto.toUpper())
            MostraProd->setText(Texto.toUpper());
    });
    Quantidade = new TNumEdit(this);
    Quantidade->setObjectName(QStringLiteral("Quantidade"));
    Quantidade->setReadOnly(true);

    GridSeries = new QTableWidget(1, 1, this);
    GridSeries->setObjectName(QStringLiteral("GridSeries"));
    GridSeries->setHorizontalHeaderLabels({QStringLiteral("Séries")});
    GridSeries->horizontalHeader()->setStretchLastSection(true);
    GridSeries->verticalHeader()->hide();
    GridSeries->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridSeries->setSelectionMode(QAbstractItemView::SingleSelection);
    GridSeries->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                | QAbstractItemView::EditKeyPressed);
    // Needed for what LbAviso promises: with Tab navigation on, Tab would move between cells
    // instead of leaving the grid.
    GridSeries->setTabKeyNavigation(false);

    LbAviso = new QLabel(QStringLiteral("Para sair do Grid, pressione a tecla TAB"), this);
    LbAviso->setObjectName(QStringLiteral("LbAviso"));
    LbAviso->setStyleSheet(QStringLiteral("color: red;"));
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    // Otherwise Enter could press a button, while in this dialog it confirms a serial.
    BtOk->setAutoDefault(false);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtCancelar->setAutoDefault(false);
    // A failed check leaves the dialog open for correction.
    connect(BtOk, &QPushButton::clicked, this, [this] {
        if (ValidarSeriais())
            accept();
    });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);

    CDSSeriais = new TClientDataSet(this);
    CDSSeriais->setObjectName(QStringLiteral("CDSSeriais"));
    CDSSeriais->AddField(QStringLiteral("SERIAL"));
    CDSSeriais->AddField(QStringLiteral("GARANTIA"));
    CDSSeriais->CreateDataSet();

    auto* produto = new QHBoxLayout;
    produto->addWidget(CodProd);
    produto->addWidget(MostraProd, 1);
    produto->addWidget(Quantidade);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(produto);
    layout->addWidget(GridSeries, 1);
    layout->addWidget(LbAviso);
    layout->addLayout(botoes);
    setFixedSize(420, 340);
}

TFInfSeries::~TFInfSeries() = default;

QString TFInfSeries::celula(int Linha) const
{
    return TextoCelula(GridSeries, Linha, 0);
}

void TFInfSeries::definirCelula(int Linha, const QString& Texto)
{
    DefinirTextoCelula(GridSeries, Linha, 0, Texto);
}

void TFInfSeries::adicionarLinha()
{
    GridSeries->insertRow(GridSeries->rowCount());
    definirCelula(GridSeries->rowCount() - 1, {});
}

void TFInfSeries::selecionarLinha(int Linha)
{
    GridSeries->setCurrentCell(Linha, 0);
}

// Drops the decimals: a quantity of 2.7 asks for 2 serials.
int TFInfSeries::quantidadeSeriais() const
{
    return static_cast<int>(std::trunc(Quantidade->Value()));
}

// Empty cells stay in the list so that a position in it is also a grid row; SerialValido relies on
// this when it uses recusa.Linha as a row.
QStringList TFInfSeries::seriaisDaGrade() const
{
    QStringList seriais;
    for (int linha = 0; linha < GridSeries->rowCount(); ++linha)
        seriais << celula(linha);
    return seriais;
}

int TFInfSeries::ContarSeriais() const
{
    return TSeriaisDocumentoBO::SeriaisInformados(seriaisDaGrade());
}

// Asks for the product in CodProd and the order in codPedido_, so Executar must have stored the
// order first.
bool TFInfSeries::disponivel(const QString& Serial)
{
    return TSeriaisDocumentoBO(ConexaoPrincipal()).SerieDisponivel(ValoresLogin().FilialLogada, CodProd->text(), Serial, kTipoPedidoSeriais, codPedido_);
}

// The serial must already be in the grid's current row, because that row is passed along with the
// whole column. A refusal shows its message and empties the refused row, so a false result means
// the grid has changed. For a repeated serial the refused row also becomes the current one.
bool TFInfSeries::SerialValido(const QString& Serial)
{
    const auto recusa = TSeriaisDocumentoBO::RecusaDigitado(seriaisDaGrade(), Serial, GridSeries->currentRow());
    if (recusa.Linha < 0)
        return true;
    if (recusa.Repetido) {
        TMessageUtil::MostrarInformacao(recusa.Mensagem);
        definirCelula(recusa.Linha, {});
        selecionarLinha(recusa.Linha);
        return false;
    }
    TMessageUtil::MostrarInformacao(recusa.Mensagem, GridSeries);
    definirCelula(recusa.Linha, {});
    GridSeries->setFocus();
    return false;
}

// Walks the rows from the top and then compares the count with the quantity. An empty row or an
// unavailable serial ends it at once with false.
bool TFInfSeries::ValidarSeriais()
{
    const int linhas = GridSeries->rowCount();
    for (int linha = 0; linha < linhas; ++linha) {
        // Not just for show: SerialValido reads the current row, and the clerk sees which serial a
        // message is about.
        selecionarLinha(linha);
        const QString serial = celula(linha).trimmed();
        if (serial.isEmpty()) {
            // The last row is the one the grid keeps open for the next
            // serial: empty, it holds no serial to check.
            if (linha == linhas - 1 && linhas > 1)
                continue;
            TMessageUtil::MostrarInformacao(kSerieVazia, GridSeries);
            return false;
        }
        // The clerk has been told and the cell emptied, so the walk goes on; the count after the
        // loop reads the grid as it is by then.
        if (!SerialValido(serial))
            continue;
        if (!disponivel(serial)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O Serial ") + serial
                                            + QStringLiteral(" não está disponível para este Produto."),
                                        GridSeries);
            definirCelula(linha, {});
            return false;
        }
    }
    // More serials than the quantity are accepted; fewer are reported, and the last row is
    // selected to go on typing.
    const int informados = ContarSeriais();
    if (informados >= quantidadeSeriais())
        return true;
    TMessageUtil::MostrarInformacao(QStringLiteral("Não foram informados todos os Seriais para o Produto ")
                                    + MostraProd->text() + QStringLiteral("\rTotal de Seriais: ")
                                    + formatarMascara(QStringLiteral("###,##0"), Quantidade->Value())
                                    + QStringLiteral("\rTotal informado: ") + QString::number(informados));
    selecionarLinha(GridSeries->rowCount() - 1);
    return false;
}

void TFInfSeries::confirmarEdicao()
{
    PConfirmaEdicaoGrade(GridSeries);
}

void TFInfSeries::avisarVazio()
{
    // On the last row the grid keeps the focus, so the clerk stays on it.
    const bool ultima = GridSeries->currentRow() == GridSeries->rowCount() - 1;
    TMessageUtil::MostrarInformacao(kSerieVazia, ultima ? GridSeries : nullptr);
}

// Handles Enter and the up and down arrows while the grid or its cell editor has the focus; other
// keys go to the base class.
bool TFInfSeries::FormKeyDown(QKeyEvent* Evento)
{
    QWidget* foco = focusWidget();
    const bool naGrade = foco && (foco == GridSeries || GridSeries->isAncestorOf(foco));
    const int tecla = CodigoTecla(Evento);
    if (naGrade && tecla == VK_RETURN) {
        UltimaTecla = tecla;
        // Text still in the cell editor is not in the item yet, so the edit is confirmed before
        // the cell is read. The arrows below need the same order.
        confirmarEdicao();
        enterNaGrade();
        return true;
    }
    if (naGrade && (tecla == VK_UP || tecla == kTeclaAbaixo)) {
        confirmarEdicao();
        // The arrows may not leave an empty row: the key is consumed after the notice. With text
        // in the row, the base class gets the key.
        if (celula(GridSeries->currentRow()).trimmed().isEmpty()) {
            UltimaTecla = kTeclaNeutra;
            avisarVazio();
            return true;
        }
    }
    return TFrmBasico::FormKeyDown(Evento);
}

// Empty row: opens the selector. Filled row: checks the serial and, if it is accepted, opens the
// next row. A refused or unavailable serial is emptied and no row is added.
void TFInfSeries::enterNaGrade()
{
    const int linha = std::max(0, GridSeries->currentRow());
    const QString serial = celula(linha).trimmed();
    if (serial.isEmpty()) {
        abrirSeletor();
        return;
    }
    if (!SerialValido(serial))
        return;
    if (!disponivel(serial)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O Serial ") + serial
                                    + QStringLiteral(" não está disponível para este Produto."));
        definirCelula(linha, {});
        return;
    }
    // Stops at the quantity: with 3 serials wanted, Enter on a grid of 2 rows adds the third, and
    // on 3 rows adds nothing.
    if (GridSeries->rowCount() < quantidadeSeriais()) {
        adicionarLinha();
        selecionarLinha(GridSeries->rowCount() - 1);
    }
}

// Copies the serials picked in the selector into the grid, starting at the current row, and leaves
// one open row at the end if serials are still lacking.
void TFInfSeries::abrirSeletor()
{
    seriaisAoAbrirSeletor_ = ContarSeriais();
    // Starts from a fresh table, so the rows read below come from this selection.
    CDSSeriais->Close();
    CDSSeriais->CreateDataSet();
    // With no selector registered the table stays empty and the clerk gets the empty serial
    // notice. The last argument is what is still to be picked: a quantity of 5 with 2 serials
    // informed asks for 3.
    if (ISeletorSeriais* seletor = Registro<ISeletorSeriais>::atual())
        seletor->SelecionarSeriais(*CDSSeriais, QStringLiteral("Seriais"), ValoresLogin().FilialLogada,
                                   kTipoPedidoSeriais, codPedido_, CodProd->text(), QString(),
                                   Quantidade->Value() - seriaisAoAbrirSeletor_);
    if (CDSSeriais->IsEmpty()) {
        avisarVazio();
        return;
    }
    for (CDSSeriais->First(); !CDSSeriais->Eof(); CDSSeriais->Next()) {
        const int linha = std::max(0, GridSeries->currentRow());
        const QString serial = CDSSeriais->FieldByName(QStringLiteral("SERIAL")).AsString().trimmed();
        // Written before the check because SerialValido compares against the grid's contents. An
        // accepted serial opens a new row for the next one; a refused one is erased again.
        definirCelula(linha, serial);
        if (SerialValido(serial)) {
            adicionarLinha();
            selecionarLinha(GridSeries->rowCount() - 1);
        } else {
            definirCelula(linha, {});
        }
    }
    // Removes the row opened after the last accepted serial. The first row is kept even when
    // empty, so the grid does not end up without rows.
    const int ultima = GridSeries->rowCount() - 1;
    if (ultima > 0 && celula(ultima).trimmed().isEmpty())
        GridSeries->removeRow(ultima);
    // With 3 wanted and 2 picked into an empty grid, the third row was just removed and is added
    // again here; with 3 picked, the grid stays at 3 rows.
    if (ContarSeriais() < quantidadeSeriais()) {
        adicionarLinha();
        selecionarLinha(GridSeries->rowCount() - 1);
    } else {
        selecionarLinha(GridSeries->rowCount() - 1);
    }
}

// On cancel the result is the caller's own Series, untouched, and may be null. On OK it is a new
// list, and Series is neither changed nor freed. The caller must therefore compare the two
// pointers before freeing either.
TColSerial* TFInfSeries::Executar(TColSerial* Series, const QString& CodPedido)
{
    codPedido_ = CodPedido;
    const int n = Series ? Series->Count() : 0;
    // At least one row, so there is a cell to type in even when no serial was given.
    GridSeries->setRowCount(std::max(1, n));
    for (int i = 0; i < GridSeries->rowCount(); ++i)
        definirCelula(i, i < n ? Series->GetItem(i)->GetNumSerie() : QString());
    selecionarLinha(0);
    GridSeries->setFocus();
    if (dialogoModal::executar(*this) != QDialog::Accepted)
        return Series;
    auto* lista = new TColSerial;
    // Takes the trimmed text of the filled rows in grid order; the row left open at the end is
    // skipped.
    for (int linha = 0; linha < GridSeries->rowCount(); ++linha) {
        const QString serial = celula(linha).trimmed();
        if (serial.isEmpty())
            continue;
        auto* s = new TSeries;
        s->SetNumSerie(serial);
        lista->Adicionar(s);
    }
    return lista;
}
