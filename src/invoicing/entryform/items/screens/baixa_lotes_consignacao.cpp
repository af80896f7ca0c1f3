/*
 * Shows the consigned lots of a product in a grid and lets the user type how much of each to
 * settle. The rows come from the lot object, which also keeps the quantities: each edit is
 * validated and stored there at once, and Ok merely asks it to conclude. A grid row and its line
 * in that object share the same index, so the grid must not be sorted or have rows removed. The
 * preenchendo_ flag marks changes made by the code itself, so that they are not taken for typing.
 */
#include "invoicing/entryform/items/screens/baixa_lotes_consignacao.h"

#include "core/texto/formato_br.h"
#include "invoicing/entryform/items/escolha_lotes_dig_em_nf.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// An invalid date gives an empty cell.
QString dataConsignacao(const QDateTime& Data)
{
    return Data.isValid() ? Data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace

// The lot object is kept by reference and has to outlive the box. Editavel governs both buttons,
// and typing also depends on ConsignacaoEditavel.
TFBaixaLotesConsignacao::TFBaixaLotesConsignacao(TEscolhaLotesDigEmNf& Lotes, const QString& Produto, bool Editavel,
                                                 QWidget* Pai)
    : TFrmBasico(Pai), lotes_(Lotes)
{
    setObjectName(QStringLiteral("FLoteConsig"));
    setWindowTitle(QStringLiteral("Baixa de Lotes na Consignação"));
    resize(538, 235);
    LProduto = new QLabel(Produto, this);
    LProduto->setObjectName(QStringLiteral("LProduto"));
    GridLotes = new QTableWidget(0, 6, this);
    GridLotes->setObjectName(QStringLiteral("GridLotes"));
    GridLotes->setHorizontalHeaderLabels({QStringLiteral("Lote"), QStringLiteral("Fabricação"),
                                          QStringLiteral("Validade"), QStringLiteral("Documento"),
                                          QStringLiteral("Quant. Consig"), QStringLiteral("Quant. Baixar")});
    GridLotes->horizontalHeader()->setStretchLastSection(true);
    btOk = new QPushButton(QStringLiteral("&Ok"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    btLimpar->setObjectName(QStringLiteral("btLimpar"));
    // Only the quantities to settle are typed, and not where the rows come
    // filled in.
    const bool digita = Editavel && Lotes.ConsignacaoEditavel();
    preenchendo_ = true;
    for (const TEscolhaLotesDigEmNf::TLinhaConsignacao& l : Lotes.LinhasConsignacao()) {
        const int r = GridLotes->rowCount();
        GridLotes->insertRow(r);
        // A quantity of 0 is shown as blank, which is also how quantidadeDigitada reads a blank
        // cell.
        const QStringList textos{l.CodLote,
                                 dataConsignacao(l.Fabricacao),
                                 dataConsignacao(l.Validade),
                                 l.Documento,
                                 formatoBR::numero(l.Consignado, 2),
                                 l.Baixar > 0 ? formatoBR::numero(l.Baixar, 2) : QString()};
        for (int c = 0; c < textos.size(); ++c) {
            auto* celula = new QTableWidgetItem(textos.at(c));
            // Cells are editable by default, so the flag is removed everywhere except in the
            // quantity column when typing is allowed.
            if (c != kColBaixar || !digita)
                celula->setFlags(celula->flags() & ~Qt::ItemIsEditable);
            if (c >= kColConsignado)
                celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridLotes->setItem(r, c, celula);
        }
    }
    preenchendo_ = false;
    // Rows that come filled in can still be confirmed, although they can be neither typed over nor
    // cleared.
    btOk->setEnabled(Editavel);
    btLimpar->setEnabled(Editavel && Lotes.ConsignacaoEditavel());
    // Connected after the grid is filled, so loading the rows does not reach the handler.
    connect(GridLotes, &QTableWidget::itemChanged, this, &TFBaixaLotesConsignacao::quantidadeDigitada);
    connect(btOk, &QPushButton::clicked, this, &TFBaixaLotesConsignacao::btOkClick);
    connect(btLimpar, &QPushButton::clicked, this, &TFBaixaLotesConsignacao::btLimparClick);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btOk);
    botoes->addWidget(btLimpar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LProduto);
    layout->addWidget(GridLotes, 1);
    layout->addLayout(botoes);
    if (GridLotes->rowCount() > 0)
        GridLotes->setCurrentCell(0, kColBaixar);
}

TFBaixaLotesConsignacao::~TFBaixaLotesConsignacao() = default;

void TFBaixaLotesConsignacao::quantidadeDigitada(QTableWidgetItem* Celula)
{
    // setText below emits itemChanged again; without the flag the handler would call itself and
    // validate its own formatted text.
    if (preenchendo_ || !Celula || Celula->column() != kColBaixar)
        return;
    const int linha = Celula->row();
    const QString texto = Celula->text().trimmed();
    preenchendo_ = true;
    if (texto.isEmpty()) {
        lotes_.DefinirQuantidadeBaixar(linha, 0);
    } else if (lotes_.FValidaQuantidadeConsig(linha, texto)) {
        // The value is read back from the lot object, so the cell shows what was stored and not
        // the text typed.
        Celula->setText(formatoBR::numero(lotes_.LinhasConsignacao().at(linha).Baixar, 2));
        // After a valid quantity the cursor goes down one row. With three rows, row 1 leads to row
        // 2, and row 2, being the last, leads to the Ok button.
        if (linha + 1 < GridLotes->rowCount())
            GridLotes->setCurrentCell(linha + 1, kColBaixar);
        else
            btOk->setFocus();
    } else {
        // Refused: typed again.
        lotes_.DefinirQuantidadeBaixar(linha, 0);
        Celula->setText(QString());
        GridLotes->setCurrentCell(linha, kColBaixar);
    }
    preenchendo_ = false;
}

void TFBaixaLotesConsignacao::btOkClick()
{
    // The box stays open when the lot object does not accept the quantities.
    if (lotes_.btOkConsigClick())
        accept();
}

void TFBaixaLotesConsignacao::btLimparClick()
{
    // The flag silences the handler while the cells are emptied, so the loop itself has to set
    // each stored quantity to 0.
    preenchendo_ = true;
    for (int r = 0; r < GridLotes->rowCount(); ++r) {
        if (QTableWidgetItem* c = GridLotes->item(r, kColBaixar))
            c->setText(QString());
        lotes_.DefinirQuantidadeBaixar(r, 0);
    }
    preenchendo_ = false;
}

bool TFBaixaLotesConsignacao::TeclaF2(int& Tecla)
{
    Tecla = 0;
    // The keys call the button handlers directly, so the enabled state has to be tested here; a
    // disabled button would otherwise be bypassed.
    if (btLimpar->isEnabled())
        btLimparClick();
    return false;
}

bool TFBaixaLotesConsignacao::TeclaF12(int& Tecla)
{
    Tecla = 0;
    if (btOk->isEnabled())
        btOkClick();
    return false;
}

bool TFBaixaLotesConsignacao::TeclaEsc(int& Tecla)
{
    // A quantity typed in the first row is cleared first; else the box goes.
    const QTableWidgetItem* primeira = GridLotes->rowCount() > 0 ? GridLotes->item(0, kColBaixar) : nullptr;
    // Only the first row is looked at, but btLimparClick then empties them all. With that row
    // blank, or with clearing disabled, the key goes on to the base form even if later rows hold
    // quantities.
    if (primeira && !primeira->text().trimmed().isEmpty() && btLimpar->isEnabled()) {
        Tecla = 0;
        btLimparClick();
        return false;
    }
    return TFrmBasico::TeclaEsc(Tecla);
}
