/*
 * Runs a modal dialog that spreads an item's outgoing quantity over the product's lots and returns
 * one movement for each lot used. FSelecionaLotes is the entry point: it configures the form,
 * loads the lots into cdsLotes, opens the dialog and hands over the list built on OK. That data
 * set is the shared state: the grid model writes typed quantities through it, the remaining
 * quantity is summed from it and FMontaLotes builds the movements from it. A lot counts when its
 * Marcador is S and its typed quantity is above zero. Failures while loading or building go to
 * produto::FalharComClasse.
 */
#include "model/estoque/screens/saida_lotes.h"

#include "core/funcoes/relogio.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/modelo_client_data_set.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/rotinas_tela.h"
#include "core/texto/rotinas_numero.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/lotes/saida_lotes_bo.h"
#include "model/estoque/screens/grades_estoque.h"
#include "model/produto/comum/falha_produto.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QSet>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Indexed by the column constants colMarcador to colIndice. These fields are added first, so each
// one's position in the data set equals its column constant, and ValorNaLinha can be called with
// that constant.
const char* const kCamposGradeSaida[] = {"Marcador", "CodLote", "Fornecedor", "Dt_Fabricacao", "Dt_Validade",
                                         "QuantDisponivel", "QtdeDigitada", "Indice"};
// Runs parallel to kCamposGradeSaida: the same index gives the field and its heading.
const char* const kTitulosGradeSaida[] = {"Marcar", "Lote", "Fornecedor", "Data Fabricação", "Data Validade",
                                          "Quant. Disponível", "Qtde. Digitada", "Indice"};
// Added after the grid's fields so that they do not shift the column positions. FMontaLotes needs
// several of them to find the stored lot again.
const char* const kOutrosCamposSaida[] = {"CodEmpresa", "TipoMov",     "Documento",      "CodProd",  "Dt_Entrada",
                                          "Quantidade", "Preco",       "QtdeBaixada",    "PercGerminacao",
                                          "Partida",    "NumDocOrig",  "CodFabr",        "PrecoVenda",
                                          "QtdeReservada", "QuantPrevista", "Codfornec", "Id_Lote"};
const QString kSemFornecedor = QStringLiteral("LOTE SEM INFORMAÇÃO DE FORNECEDOR.");

// "Qtde. Digitada" takes digits, and the decimal separators when the
// quantity has decimals.
class DelegadoQtdeSaidaLotes : public QStyledItemDelegate {
public:
    DelegadoQtdeSaidaLotes(bool Decimais, QObject* Pai) : QStyledItemDelegate(Pai), decimais_(Decimais) {}
    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* edit = new QLineEdit(Pai);
        // The pattern limits the characters, not the form of the number: a minus sign cannot be
        // typed, but two commas can. DigitarQuantidade judges the value afterwards. Empty text
        // passes, which lets the clerk clear a quantity.
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(decimais_ ? QStringLiteral("[0-9.,]*") : QStringLiteral("[0-9]*")), edit));
        return edit;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Indice) const override
    {
        // Zero opens as an empty editor, so the clerk need not delete it first. Other values show
        // a decimal comma and no trailing zeros: 2.5 appears as 2,5.
        const double v = Indice.data(Qt::EditRole).toDouble();
        static_cast<QLineEdit*>(Editor)->setText(
            v == 0 ? QString() : QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    void setModelData(QWidget* Editor, QAbstractItemModel* Modelo, const QModelIndex& Indice) const override
    {
        // Hands over the raw text; parsing, marking and the message for a bad value belong to
        // DigitarQuantidade.
        Modelo->setData(Indice, static_cast<QLineEdit*>(Editor)->text(), Qt::EditRole);
    }

private:
    bool decimais_;
};

}  // namespace

// The lots' grid: "Qtde. Digitada" takes what the clerk types while grid
// editing is on.
class ModeloGradeSaidaLotes : public ModeloClientDataSet {
public:
    explicit ModeloGradeSaidaLotes(TfrmSaidaLotes* Dono) : ModeloClientDataSet(Dono->cdsLotes, Dono), dono_(Dono) {}

    // Reads editavel_ at each call, so the flag can be set after the model was built, as
    // FSelecionaLotes does.
    Qt::ItemFlags flags(const QModelIndex& Indice) const override
    {
        Qt::ItemFlags f = ModeloClientDataSet::flags(Indice);
        if (Indice.column() == TfrmSaidaLotes::colQtdeDigitada && dono_->editavel_)
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& Indice, const QVariant& Valor, int Papel) override
    {
        if (Papel != Qt::EditRole || Indice.column() != TfrmSaidaLotes::colQtdeDigitada || !dono_->editavel_)
            return false;
        // Rows count from 0 and records from 1, so row 0 is record 1. The move has to come first,
        // because DigitarQuantidade writes to the current record.
        dono_->cdsLotes->SetRecNo(Indice.row() + 1);
        dono_->DigitarQuantidade(Valor.toString());
        // Also returned for a refused text: by then the message was shown and zero was stored, so
        // the edit is finished either way.
        return true;
    }

private:
    TfrmSaidaLotes* dono_;
};

TfrmSaidaLotes::TfrmSaidaLotes(TSQLConnection* Conexao, QWidget* Pai)
    : TDialogoLotes(colQtdeDigitada, colQtdeDigitada, Pai), conexao_(Conexao ? Conexao : ConexaoPrincipal())
{
    setObjectName(QStringLiteral("frmSaidaLotes"));
    setWindowTitle(QStringLiteral("Lotes"));
    // The grid model created below works on cdsLotes, so the fields are set up before it.
    criarDataSet();

    lblProdCodDescricao = new QLabel(this);
    lblProdCodDescricao->setObjectName(QStringLiteral("lblProdCodDescricao"));
    edtQuantidade = new TNumEdit(this);
    edtQuantidade->setObjectName(QStringLiteral("edtQuantidade"));
    edtQuantidade->setReadOnly(true);
    edtQuantidade->SetShowSeparator(true);
    edtQuantidade->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblQtdeDigitada = new QLabel(this);
    lblQtdeDigitada->setObjectName(QStringLiteral("lblQtdeDigitada"));

    auto* grupo = new QGroupBox(QStringLiteral("Lotes disponíveis"), this);
    criarGrade(grupo, new ModeloGradeSaidaLotes(this), colIndice);
    auto* layoutGrupo = new QVBoxLayout(grupo);
    layoutGrupo->addWidget(gridLotes);

    btnOk = new QPushButton(QStringLiteral("F4 - &OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = new QPushButton(QStringLiteral("F5 - &Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnDesmarcar = new QPushButton(QStringLiteral("&Desmarcar"), this);
    btnDesmarcar->setObjectName(QStringLiteral("btnDesmarcar"));
    connect(btnOk, &QPushButton::clicked, this, &TfrmSaidaLotes::btnOkClick);
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        // An OK refused because of the total leaves a built list behind; cancelling drops it.
        lotesSelecionados_.reset();
        reject();
    });
    connect(btnDesmarcar, &QPushButton::clicked, this, &TfrmSaidaLotes::btnDesmarcarClick);

    auto* topo = new QHBoxLayout;
    topo->addWidget(lblProdCodDescricao, 1);
    topo->addWidget(new QLabel(QStringLiteral("Quantidade Solicitada"), this));
    topo->addWidget(edtQuantidade);
    auto* restante = new QHBoxLayout;
    restante->addWidget(new QLabel(QStringLiteral("Quantidade a Lançar:"), this));
    restante->addWidget(lblQtdeDigitada, 1);
    auto* botoes = LinhaBotoesDialogo(btnDesmarcar, btnOk, btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(grupo, 1);
    layout->addLayout(restante);
    layout->addLayout(botoes);
    resize(720, 420);
    PCentralizaForm(this);
}

TfrmSaidaLotes::~TfrmSaidaLotes() = default;

// Builds the mask from the number of decimals: 3 gives ###,##0.000 and 0 gives ###,##0. It is
// computed at each use, since casasDecimais_ is set after the data set was created.
QString TfrmSaidaLotes::formatoQuantidade() const
{
    return casasDecimais_ > 0 ? QStringLiteral("###,##0.") + QString(casasDecimais_, QLatin1Char('0'))
                              : QStringLiteral("###,##0");
}

void TfrmSaidaLotes::criarDataSet()
{
    for (int c = colMarcador; c <= colIndice; ++c)
        cdsLotes->AddField(QLatin1String(kCamposGradeSaida[c])).DisplayLabel = QString::fromUtf8(kTitulosGradeSaida[c]);
    for (const char* nome : kOutrosCamposSaida)
        cdsLotes->AddField(QLatin1String(nome));
    FormatarDatasLotes(cdsLotes);
    for (const char* nome : {"QuantDisponivel", "QtdeReservada", "QtdeDigitada"}) {
        // The mask is asked for when the text is drawn, not captured here, so decimals configured
        // later still apply.
        cdsLotes->FieldByName(QLatin1String(nome)).OnGetText = [this](TCampoMemoria& Campo, QString& Texto, bool) {
            Texto = formatarMascara(formatoQuantidade(), Campo.AsFloat());
        };
    }
    cdsLotes->CreateDataSet();
    // Keeps the rows in the order of the caller's collection, whose position is stored in Indice.
    cdsLotes->SetIndexFieldNames(QStringLiteral("Indice"));
}

// Turns the lots with a free balance into grid rows, then applies the earlier choices.
// Descriptions and suppliers are fetched before the loop, so their reads do not grow with the
// number of lots.
void TfrmSaidaLotes::PCarregaLotes(const TColLotes& Lotes, const QStringList* PreSelecionados)
{
    // The product code is taken from the first lot, so an empty collection has to leave before
    // that.
    if (Lotes.Count() == 0)
        return;
    try {
        PAtualizaQtdeRestante();
        // The product's description and its lots' suppliers are read once for
        // the whole list.
        const QString codProd = Lotes.GetItem(0)->GetCodProd();
        TSaidaLotesBO bo(conexao_);
        lblProdCodDescricao->setText(codProd + QStringLiteral(" - ") + bo.DescricaoProduto(codProd));
        const QHash<QString, QString> fornecedores = bo.NomesFornecedores(codProd);
        QHash<QString, int> digitadas;  // "<lot><position>" → typed quantity
        QSet<QString> marcados;
        if (PreSelecionados) {
            // Entries come in two forms. A plain lot code marks the lot; lot code plus position,
            // an equals sign and a number sets a quantity. For lot L1 at position 0, the entry L1
            // marks it and L10=5 gives it 5. The second form alone sets no mark, since the set
            // then holds the whole text L10=5.
            for (const QString& entrada : *PreSelecionados) {
                marcados.insert(entrada.trimmed());
                const int igual = entrada.indexOf(QLatin1Char('='));
                // An equals sign at the very start has no key before it and is ignored. Text that
                // is not a whole number becomes 0.
                if (igual > 0)
                    digitadas.insert(entrada.left(igual), entrada.mid(igual + 1).trimmed().toInt());
            }
        }
        cdsLotes->DisableControls();
        for (int p = 0; p < Lotes.Count(); ++p) {
            const TLotes& lote = *Lotes.GetItem(p);
            // Skipped lots still use up their position: if the second of three has no balance, the
            // rows get Indice 0 and 2. The keys of the preselected quantities count the same way.
            if (!TSaidaLotesBO::LoteComSaldo(lote.QuantidadeLivre()))
                continue;
            const QString codLote = lote.GetCodlote().trimmed();
            const QString codFornec = lote.GetCodFornec().trimmed();
            cdsLotes->Append();
            campo("CodEmpresa").SetValue(lote.GetCodEmpresa());
            campo("TipoMov").SetValue(lote.GetTipomov());
            campo("Documento").SetValue(lote.GetDocumento());
            campo("CodProd").SetValue(lote.GetCodProd());
            campo("CodLote").SetValue(lote.GetCodlote());
            campo("Dt_Fabricacao").SetValue(lote.GetDt_fabricacao());
            campo("Dt_Validade").SetValue(lote.GetDt_validade());
            campo("Dt_Entrada").SetValue(lote.GetDt_entrada());
            campo("Quantidade").SetValue(lote.GetQuantidade());
            campo("Preco").SetValue(lote.GetPreco());
            campo("QtdeBaixada").SetValue(lote.GetQtdebaixada());
            campo("PercGerminacao").SetValue(lote.GetPercgerminacao());
            campo("Partida").SetValue(lote.GetPartida());
            campo("NumDocOrig").SetValue(lote.GetNumdocorig());
            campo("CodFabr").SetValue(lote.GetCodfabr());
            campo("PrecoVenda").SetValue(lote.GetPrecovenda());
            campo("QuantDisponivel").SetValue(lote.QuantidadeLivre());
            campo("QtdeReservada").SetValue(lote.GetQtdeReservada());
            campo("QuantPrevista").SetValue(0.0);
            campo("Codfornec").SetValue(codFornec);
            // The code comes before the name because FMontaLotes reads the first six characters of
            // this text back as the supplier. The joined text is cut at 60 characters.
            campo("Fornecedor").SetValue(codFornec.isEmpty()
                                             ? kSemFornecedor
                                             : (codFornec + QStringLiteral(" - ") + fornecedores.value(codFornec)).left(60));
            campo("Marcador").SetValue(marcados.contains(codLote) ? QStringLiteral("S") : QStringLiteral("N"));
            // The key is rebuilt as lot code plus position, matching the entries read above; a lot
            // without an entry starts at 0.
            campo("QtdeDigitada").SetValue(double(digitadas.value(codLote + QString::number(p), 0)));
            campo("Id_Lote").SetValue(lote.GetID());
            campo("Indice").SetValue(p);
            cdsLotes->Post();
        }
        cdsLotes->EnableControls();
        PMarcaLotesAnteriores();
    } catch (const std::exception& e) {
        // A failure in the loop would leave the grid frozen, so it is switched on again before the
        // error is reported.
        cdsLotes->EnableControls();
        produto::FalharComClasse(QStringLiteral("Houve um problema ao carregar os lotes do produto.\r"), e);
    }
}

// Marks again the lots of an earlier selection, matched by Id_Lote, and replaces whatever mark or
// quantity the preselection gave them. Lots no longer in the list are skipped. It moves the cursor
// of the caller's data set and leaves the grid's on the first row. FSelecionaLotes has to set
// lotesAnteriores_ before loading.
void TfrmSaidaLotes::PMarcaLotesAnteriores()
{
    if (lotesAnteriores_ && lotesAnteriores_->Active() && !lotesAnteriores_->IsEmpty()) {
        // The references are taken once and read the record the earlier data set stands on, so
        // they follow the loop.
        TCampoMemoria& idAnterior = lotesAnteriores_->FieldByName(QStringLiteral("Id_Lote"));
        TCampoMemoria& qtdeAnterior = lotesAnteriores_->FieldByName(QStringLiteral("Qtdedigitada"));
        for (lotesAnteriores_->First(); !lotesAnteriores_->Eof(); lotesAnteriores_->Next()) {
            if (!cdsLotes->Locate(QStringLiteral("Id_Lote"), {idAnterior.AsInteger()}))
                continue;
            cdsLotes->Edit();
            campo("Marcador").SetValue(QStringLiteral("S"));
            campo("QtdeDigitada").SetValue(qtdeAnterior.AsFloat());
            cdsLotes->Post();
        }
    }
    PAtualizaQtdeRestante();
    cdsLotes->First();
}

// Shows the requested quantity less the marked rows' sum: 10 requested with 4 and 3 marked shows
// 3, and marking 12 shows -2. The rows are read by number, so the cursor stays where the clerk is
// working.
void TfrmSaidaLotes::PAtualizaQtdeRestante()
{
    double digitada = 0;
    for (int l = 0; l < cdsLotes->RecordCount(); ++l)
        if (cdsLotes->ValorNaLinha(l, colMarcador).toString() == QLatin1String("S"))
            digitada += cdsLotes->ValorNaLinha(l, colQtdeDigitada).toDouble();
    lblQtdeDigitada->setText(formatarMascara(formatoQuantidade(), quantidade_ - digitada));
}

// Looks at the mark alone; a marked lot with zero quantity counts here and is dealt with later in
// executarOk.
bool TfrmSaidaLotes::FLoteMarcado() const
{
    for (int l = 0; l < cdsLotes->RecordCount(); ++l)
        if (cdsLotes->ValorNaLinha(l, colMarcador).toString() == QLatin1String("S"))
            return true;
    return false;
}

// Acts on the current record, so the caller must already stand on the row to clear.
void TfrmSaidaLotes::PDesmarcaLote()
{
    cdsLotes->Edit();
    campo("QtdeDigitada").SetValue(0.0);
    campo("QuantPrevista").SetValue(0.0);
    campo("Marcador").SetValue(QStringLiteral("N"));
    cdsLotes->Post();
}

// Ties the mark to the typed quantity on the current record. A valid value other than zero is
// stored and marks the lot; zero or empty text unmarks it without a message; an unreadable or
// refused value shows the alert and stores zero unmarked.
void TfrmSaidaLotes::DigitarQuantidade(const QString& Texto)
{
    if (cdsLotes->IsEmpty() || !editavel_)
        return;
    const QString texto = Texto.trimmed();
    double valor = 0;
    bool numero = !texto.isEmpty();
    if (numero) {
        try {
            valor = FValorTexto(texto);
        } catch (const std::exception&) {
            // A text that cannot be parsed is not reported here but by the test below, which gives
            // the same alert for values out of range.
            numero = false;
        }
        if (!numero || !TSaidaLotesBO::QuantidadeDigitadaValida(valor)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Valor inválido para o campo."));
            numero = false;
        }
    }
    cdsLotes->Edit();
    campo("Marcador").SetValue(numero && valor != 0 ? QStringLiteral("S") : QStringLiteral("N"));
    campo("QtdeDigitada").SetValue(numero ? valor : 0.0);
    cdsLotes->Post();
    PAtualizaQtdeRestante();
}

// Toggles the mark, also when called for the space bar, and works only with the marker column
// selected. Marking fills in no quantity, so the clerk still has to type one. Unmarking zeroes it,
// because executarOk compares the quantity of unmarked rows with the balance too.
void TfrmSaidaLotes::gridLotesDblClick()
{
    if (cdsLotes->IsEmpty() || !editavel_ || colunaSelecionada_ != colMarcador)
        return;
    cdsLotes->Edit();
    const bool marcar = campo("Marcador").AsString() != QLatin1String("S");
    campo("Marcador").SetValue(marcar ? QStringLiteral("S") : QStringLiteral("N"));
    if (!marcar)
        campo("QtdeDigitada").SetValue(0.0);
    cdsLotes->Post();
    PAtualizaQtdeRestante();
}

void TfrmSaidaLotes::btnDesmarcarClick()
{
    cdsLotes->DisableControls();
    // Walking by record number is steady here, since the rows are ordered by Indice and the edit
    // does not touch that field.
    for (int r = 1; r <= cdsLotes->RecordCount(); ++r) {
        cdsLotes->SetRecNo(r);
        cdsLotes->Edit();
        campo("Marcador").SetValue(QStringLiteral("N"));
        campo("QtdeDigitada").SetValue(0.0);
        cdsLotes->Post();
    }
    cdsLotes->EnableControls();
    PAtualizaQtdeRestante();
    cdsLotes->First();
    gridLotes->setFocus();
}

// Creates one movement for each marked row with a quantity above zero and leaves the rest out. It
// reads rows by number without moving the cursor. With no such row the list comes back empty, not
// null.
std::unique_ptr<TColLotemovbaixa> TfrmSaidaLotes::FMontaLotes()
{
    try {
        auto lista = std::make_unique<TColLotemovbaixa>();
        TSaidaLotesBO lotes(conexao_);
        for (int l = 0; l < cdsLotes->RecordCount(); ++l) {
            const auto valor = [&](const char* Nome) {
                return cdsLotes->ValorNaLinha(l, cdsLotes->FieldByName(QLatin1String(Nome)).Index());
            };
            const double digitada = valor("QtdeDigitada").toDouble();
            if (valor("Marcador").toString() != QLatin1String("S") || !(digitada > 0))
                continue;
            auto mov = std::make_shared<TLotemovbaixa>();
            mov->SetCodEmpresa(valor("CodEmpresa").toString());
            // Movement type and document are those of the outgoing document given by the caller.
            // The row's own TipoMov and Documento describe the stored lot and are used below to
            // look it up.
            mov->SetTipomov(tipoMov_);
            mov->SetDocumento(documento_);
            mov->SetCodProd(valor("CodProd").toString());
            mov->SetCodlote(valor("CodLote").toString());
            mov->SetCodCliente(codCliente_);
            mov->SetDt_movimento(relogio::agora());
            mov->SetDt_Fabricacao(valor("Dt_Fabricacao").toDateTime());
            mov->SetDt_Validade(valor("Dt_Validade").toDateTime());
            mov->SetQuantidade(digitada);
            // The position in the caller's collection identifies the item, so numbers may have
            // gaps where lots without balance were skipped.
            mov->SetId_item(valor("Indice").toInt());
            // Each movement carries the whole requested quantity, not its own share: for 10 split
            // into 6 and 4, both say 10.
            mov->SetQuantPrevista(quantidade_);
            std::shared_ptr<TLotes> lote(lotes.RetornaLote(
                valor("CodEmpresa").toString(), valor("TipoMov").toString(), valor("Fornecedor").toString().left(6),
                valor("Documento").toString(), valor("CodProd").toString(), valor("CodLote").toString(),
                valor("NumDocOrig").toString()));
            // When the look-up finds nothing, the movement is still added, with a null lot and no
            // lot identifier set.
            if (lote) {
                // The stored entry is the row's own lot: its identifier is the
                // one the row was loaded with (the key look-up does not read it).
                lote->SetID(valor("Id_Lote").toInt());
                mov->SetID_Lote(lote->GetID());
            }
            mov->SetLote(lote);
            lista->Adicionar(mov);
        }
        return lista;
    } catch (const std::exception& e) {
        // No return follows, so the function relies on this call not coming back.
        produto::FalharComClasse(QStringLiteral("Houve um erro durante a montagem/seleção dos lotes.\r"), e);
    }
}

// Accepts only when executarOk returns true. False covers both staying open and having been closed
// by reject inside it.
void TfrmSaidaLotes::btnOkClick()
{
    if (executarProtegido([this] { return executarOk(); }))
        accept();
}

// Decides whether the dialog may close with OK. The list is built first, then each row is checked
// against its balance, zero rows are unmarked and the total is compared with the request. A
// refusal keeps the dialog open, and the next OK builds the list anew.
bool TfrmSaidaLotes::executarOk()
{
    if (!FLoteMarcado()) {
        cdsLotes->First();
        // Leaving without lots ends in reject, not accept, so FSelecionaLotes returns null.
        if (TMessageUtil::Confirmar(QStringLiteral("Nenhum lote selecionado. Deseja sair dessa tela?"))) {
            lotesSelecionados_.reset();
            reject();
            return false;
        }
        SelecionarColuna(colQtdeDigitada);
        gridLotes->setFocus();
        return false;
    }
    // Zero rows are left out of this list, so the unmarking in the loop below does not put it out
    // of step with the grid.
    lotesSelecionados_ = FMontaLotes();
    double total = 0;
    int lotesZerados = 0;
    cdsLotes->DisableControls();
    for (int r = 1; r <= cdsLotes->RecordCount(); ++r) {
        cdsLotes->SetRecNo(r);
        const double digitada = campo("QtdeDigitada").AsFloat();
        const bool marcado = campo("Marcador").AsString() == QLatin1String("S");
        // Tested before the mark, so it covers unmarked rows as well. With 5 available and 8
        // typed, the row is cleared and OK stops at it; further rows wait for the next attempt.
        // The caller can waive the limit.
        if (TSaidaLotesBO::AcimaDoDisponivel(digitada, campo("QuantDisponivel").AsFloat()) && !permiteDivergencia_) {
            // The controls come back on before the message, because this path leaves the loop
            // early.
            cdsLotes->EnableControls();
            TMessageUtil::MostrarAlerta(
                QStringLiteral("A quantidade digitada não pode ser maior que a quantidade disponível do lote."));
            PDesmarcaLote();
            PAtualizaQtdeRestante();
            SelecionarColuna(colQtdeDigitada);
            gridLotes->setFocus();
            return false;
        }
        if (!marcado)
            continue;
        if (digitada > 0)
            total += digitada;
        if (digitada == 0)
            ++lotesZerados;
        // The zero row is counted above before it is unmarked, so the closing message can still
        // mention it.
        if (!(digitada > 0))
            PDesmarcaLote();
    }
    cdsLotes->EnableControls();
    PAtualizaQtdeRestante();
    // For a request of 10, rows of 6 and 4 agree. Zero rows add nothing to the total, and here the
    // clerk is just told they were ignored.
    if (TSaidaLotesBO::TotalConfere(total, quantidade_)) {
        if (lotesZerados > 0)
            TMessageUtil::MostrarInformacao(
                QStringLiteral("A quantidade digitada para o lote está correta. ") + QStringLiteral("\r")
                + QStringLiteral("Porém, existem lotes que foram marcados mas estão com quantidade zerada. Esses "
                                 "lotes serão desconsiderados."));
        return true;
    }
    // With divergence allowed, a total above or below the request is accepted without a message.
    if (permiteDivergencia_)
        return true;
    TMessageUtil::MostrarAlerta(
        QStringLiteral("A quantidade informada para o(s) lote(s) está divergente da quantidade do item."));
    cdsLotes->First();
    SelecionarColuna(colQtdeDigitada);
    gridLotes->setFocus();
    return false;
}

// Moves down the quantity column, so the clerk can type one quantity after another with Enter;
// from the last row it goes to OK.
void TfrmSaidaLotes::enterNaGrade()
{
    if (cdsLotes->RecNo() >= cdsLotes->RecordCount()) {
        btnOk->setFocus();
        return;
    }
    cdsLotes->Next();
    SelecionarColuna(colQtdeDigitada);
    gridLotes->setFocus();
}

bool TfrmSaidaLotes::TeclaF4(int& Tecla)
{
    // Zeroing the key marks it as handled. In a read-only dialog OK is disabled, and F4 is still
    // consumed without doing anything.
    Tecla = 0;
    if (btnOk->isEnabled())
        btnOk->click();
    return true;
}

bool TfrmSaidaLotes::TeclaF5(int& Tecla)
{
    Tecla = 0;
    btnCancelar->click();
    return true;
}

bool TfrmSaidaLotes::FormKeyDown(QKeyEvent* Evento)
{
    QWidget* foco = focusWidget();
    // During an edit the focus is on the editor inside the grid, so descendants count too; the
    // test for editando below then tells the two cases apart.
    const bool naGrade = foco && (foco == gridLotes || gridLotes->isAncestorOf(foco));
    const int tecla = Evento->key();
    if (naGrade) {
        UltimaTecla = CodigoTecla(Evento);
        const bool editando = foco != gridLotes;
        // Ctrl+Delete is swallowed while the focus is in the grid, so the base form does not get
        // to handle it.
        if (tecla == Qt::Key_Delete && (Evento->modifiers() & Qt::ControlModifier))
            return true;
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // The open edit must be stored before the cursor moves, since the typed text is
            // written to the current record.
            PConfirmaEdicaoGrade(gridLotes);
            enterNaGrade();
            return true;
        }
        // While a cell is being edited, the space is left to the editor.
        if (tecla == Qt::Key_Space && !editando) {
            gridLotesDblClick();
            return true;
        }
        // On the last row the Down key is consumed and the cursor stays there.
        if (tecla == Qt::Key_Down && cdsLotes->RecNo() >= cdsLotes->RecordCount())
            return true;
        if (tecla == Qt::Key_Tab && colunaSelecionada_ == colQtdeDigitada
            && cdsLotes->RecNo() >= cdsLotes->RecordCount()) {
            PConfirmaEdicaoGrade(gridLotes);
            // A disabled button cannot take the focus, so a read-only dialog sends it to Cancel.
            if (btnOk->isEnabled())
                btnOk->setFocus();
            else
                btnCancelar->setFocus();
            return true;
        }
    }
    return TFrmBasico::FormKeyDown(Evento);
}

void TfrmSaidaLotes::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    SelecionarColuna(colQtdeDigitada);
}

// Returns the chosen movements, or null when the dialog was not accepted. The order of the setup
// matters: decimals, requested quantity and earlier lots must be in place before PCarregaLotes,
// which formats, sums and marks with them.
std::unique_ptr<TColLotemovbaixa>
TfrmSaidaLotes::FSelecionaLotes(const TColLotes* Lotes, const QString& CodCliente, double Quantidade,
                                const QStringList* LotesPreSelecionados, const QString& TipoMov,
                                const QString& Documento, int Decimais, const QString& Fracionado,
                                TClientDataSet* LotesAnteriores, bool Editavel, bool PermiteDivergencia,
                                TSQLConnection* Conexao)
{
    try {
        TfrmSaidaLotes form(Conexao);
        form.codCliente_ = CodCliente;
        form.quantidade_ = Quantidade;
        form.tipoMov_ = TipoMov;
        form.documento_ = Documento;
        form.permiteDivergencia_ = PermiteDivergencia;
        // Decimals apply only to a product sold in fractions; otherwise the form keeps its initial
        // number of places.
        if (Fracionado == QLatin1String("S"))
            form.casasDecimais_ = Decimais;
        form.edtQuantidade->SetDecimals(form.casasDecimais_);
        form.edtQuantidade->SetValue(Quantidade);
        // Created after the decimals are known, since they decide which characters the editor
        // takes. A view does not own its delegate, so the grid is made its parent to have it
        // deleted.
        form.gridLotes->setItemDelegateForColumn(colQtdeDigitada,
                                                 new DelegadoQtdeSaidaLotes(form.casasDecimais_ > 0, form.gridLotes));
        form.lotesAnteriores_ = LotesAnteriores;
        if (Lotes)
            form.PCarregaLotes(*Lotes, LotesPreSelecionados);
        // Needed when Lotes is null or empty: the load then does not refresh the label, and this
        // shows the full quantity.
        form.PAtualizaQtdeRestante();
        // The model's flags, typing and marking all test this flag, so a read-only dialog refuses
        // changes even though its grid stays enabled.
        form.editavel_ = Editavel;
        for (QPushButton* b : {form.btnOk, form.btnDesmarcar})
            b->setEnabled(Editavel);
        form.btnCancelar->setEnabled(true);
        // Without editing the grid stays enabled, read-only, to look at the lots.
        form.gridLotes->setEnabled(true);
        form.atualizarEdicao();
        if (dialogoModal::executar(form) != QDialog::Accepted)
            return nullptr;
        // The list is a member of the form, not a local variable, so it has to be moved out
        // explicitly before the form is destroyed.
        return std::move(form.lotesSelecionados_);
    } catch (const std::exception& e) {
        produto::FalharComClasse(QStringLiteral("Houve um erro ao carregar os lotes do produto.\r"), e);
    }
}
