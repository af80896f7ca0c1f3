/*
 * Runs a modal address search: the filter fields feed TPesquisaCep, the rows found fill modelo_,
 * and the grid's current row is the answer. BtOk only searches; a row is chosen by a double click
 * or by Enter on the grid, both through escolhe(). PSelecionaCep shows the dialog and reads the
 * current row after it was accepted, so the model has to keep its rows once the dialog closes. A
 * request to close first clears the filters and rejects the dialog only when they are already
 * empty.
 */
#include "refdata/localidades/screens/filtro_cep.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/radio_group.h"
#include "refdata/localidades/pesquisa_cep.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The field belongs to Pai through Qt's parent link, so callers keep the pointer without deleting
// it. Tamanho caps the text in characters.
QLineEdit* campoFiltroCep(QWidget* Pai, const char* Nome, int Tamanho)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setMaxLength(Tamanho);
    TFuncoesTela::ManterMaiusculas(e);
    return e;
}

// The values are column positions in modelo_, so they must keep the order of the headers and of
// appendRow in BtOkClick.
enum ColunaFiltroCep { kRua, kBairro, kCidade, kUf, kCep };

}  // namespace

TFFiltroCep::TFFiltroCep(QWidget* Pai) : TFrmBasico(Pai), modelo_(std::make_unique<QStandardItemModel>())
{
    // The caller owns the dialog.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("FFiltroCep"));
    setWindowTitle(QStringLiteral("Filtro de CEP"));
    EdRua = campoFiltroCep(this, "EdRua", 50);
    EdBairro = campoFiltroCep(this, "EdBairro", 40);
    EdCidade = campoFiltroCep(this, "EdCidade", 40);
    EdEstado = campoFiltroCep(this, "EdEstado", 2);
    // A preset that survives "Limpar": BtLimparClick leaves this field alone.
    EdEstado->setText(QStringLiteral("MG"));
    EdCep = campoFiltroCep(this, "EdCep", 8);
    EdCep->installEventFilter(this);
    LbDica = new QLabel(QStringLiteral("(Sem Dígito). Ex.: 32210161"), this);
    LbDica->setObjectName(QStringLiteral("LbDica"));
    LbDica->hide();
    // The position of each option is the order index handed to TPesquisaCep, 0 for Rua up to 4 for
    // CEP. Moving an option here without the DAO's enum would sort by another column.
    RgOrdem = new TRadioGroup(QStringLiteral("Ordenar por"),
                              {QStringLiteral("Rua"), QStringLiteral("Bairro"), QStringLiteral("Cidade"),
                               QStringLiteral("Estado"), QStringLiteral("CEP")},
                              5, this);
    RgOrdem->setObjectName(QStringLiteral("RgOrdem"));
    RgOrdem->SetItemIndex(0);
    GridCep = new QTableView(this);
    GridCep->setObjectName(QStringLiteral("GridCep"));
    // The view does not take ownership of its model; modelo_ keeps it.
    GridCep->setModel(modelo_.get());
    GridCep->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCep->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCep->setSelectionMode(QAbstractItemView::SingleSelection);
    BtOk = new QPushButton(QStringLiteral("Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtLimpar = new QPushButton(QStringLiteral("Limpar"), this);
    BtLimpar->setObjectName(QStringLiteral("BtLimpar"));
    // Enter presses an auto-default button in a Qt dialog. With that off, the key is left to
    // TeclaEnter.
    for (QPushButton* b : {BtOk, BtLimpar})
        b->setAutoDefault(false);

    auto* filtros = new QFormLayout;
    filtros->addRow(QStringLiteral("Rua"), EdRua);
    filtros->addRow(QStringLiteral("Bairro"), EdBairro);
    filtros->addRow(QStringLiteral("Cidade"), EdCidade);
    filtros->addRow(QStringLiteral("Estado"), EdEstado);
    auto* cep = new QHBoxLayout;
    cep->addWidget(EdCep);
    cep->addWidget(LbDica, 1);
    filtros->addRow(QStringLiteral("Cep"), cep);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtLimpar);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(filtros);
    principal->addWidget(RgOrdem);
    principal->addLayout(botoes);
    principal->addWidget(GridCep, 1);

    // Qt does not support exceptions that leave a slot, so an error of the search ends here as a
    // message and the dialog stays open.
    const auto protegido = [](const std::function<void()>& Acao) {
        try {
            Acao();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    };
    connect(BtOk, &QPushButton::clicked, this, [this, protegido] { protegido([this] { BtOkClick(); }); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
    // A new order repeats the search only when rows are shown; choosing an order before the first
    // search, or after "Limpar", runs no query.
    connect(RgOrdem, &TRadioGroup::escolhaMudou, this, [this, protegido] {
        if (modelo_->rowCount() > 0)
            protegido([this] { BtOkClick(); });
    });
    connect(GridCep, &QTableView::doubleClicked, this, [this] { escolhe(); });
}

TFFiltroCep::~TFFiltroCep() = default;

// The query runs before the model is touched, so a search that throws leaves the earlier rows in
// the grid.
void TFFiltroCep::BtOkClick()
{
    const auto linhas = TPesquisaCep(dbMovanta::atual())
                            .Pesquisa({EdRua->text(), EdBairro->text(), EdCidade->text(), EdEstado->text(), EdCep->text()},
                                      RgOrdem->ItemIndex());
    // clear() drops the headers along with the rows, which is why they are set again on each
    // search.
    modelo_->clear();
    modelo_->setHorizontalHeaderLabels(
        {QStringLiteral("RUA"), QStringLiteral("BAIRRO"), QStringLiteral("CIDADE"), QStringLiteral("UF"), QStringLiteral("CEP")});
    for (int i = 0; i < linhas->Count(); ++i) {
        const TCepEndereco* l = linhas->GetItem(i);
        modelo_->appendRow({new QStandardItem(l->GetRua()), new QStandardItem(l->GetBairro1()),
                            new QStandardItem(l->GetCidade()), new QStandardItem(l->GetUf()),
                            new QStandardItem(l->GetCep())});
    }
    // Makes the first row current, so that Enter on the grid can choose it without a move first.
    if (modelo_->rowCount() > 0)
        GridCep->setCurrentIndex(modelo_->index(0, 0));
    GridCep->setFocus();
}

void TFFiltroCep::BtLimparClick()
{
    for (QLineEdit* e : {EdRua, EdBairro, EdCidade, EdCep})
        e->clear();
    // removeRows keeps the column headers, unlike clear().
    modelo_->removeRows(0, modelo_->rowCount());
}

// The state is left out because it starts filled and BtLimparClick does not clear it; counting it
// would keep PodeFechar from reaching reject() while "MG" stands there.
bool TFFiltroCep::semFiltro() const
{
    return EdBairro->text().isEmpty() && EdRua->text().isEmpty() && EdCidade->text().isEmpty()
           && EdCep->text().isEmpty();
}

// Returns false on both paths, since the dialog is closed by reject() and not by the caller. With
// a street typed, the first request clears the filters and rows, and the second closes.
bool TFFiltroCep::PodeFechar(int&)
{
    if (semFiltro()) {
        reject();
        return false;
    }
    BtLimparClick();
    return false;
}

// Without a current row nothing happens and the dialog stays open.
void TFFiltroCep::escolhe()
{
    if (modelo_->rowCount() > 0 && GridCep->currentIndex().isValid())
        accept();
}

// On the grid Enter chooses the row and does not reach the base handler, even when there is no row
// to choose.
bool TFFiltroCep::TeclaEnter(int& Tecla)
{
    if (focusWidget() == GridCep) {
        escolhe();
        Tecla = 0;
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

// On the grid the base handler is bypassed and Tecla keeps its value.
bool TFFiltroCep::TeclaAcima(int& Tecla)
{
    if (focusWidget() == GridCep)
        return true;
    return TFrmBasico::TeclaAcima(Tecla);
}

// Queries the database on each call and lets its errors through. It needs the grid's current row,
// so it also works after the dialog has closed, as PSelecionaCep uses it.
QString TFFiltroCep::FCodigoCidade()
{
    const QModelIndex linha = GridCep->currentIndex();
    if (!linha.isValid())
        return {};
    return TPesquisaCep(dbMovanta::atual())
        .CodigoCidade(modelo_->item(linha.row(), kCidade)->text(), modelo_->item(linha.row(), kUf)->text());
}

void TFFiltroCep::PSelecionaCep(REndereco& Endereco)
{
    // Emptied before the dialog opens, so values the caller left in Endereco do not survive a
    // cancelled search.
    Endereco = REndereco();
    if (dialogoModal::executar(*this) != QDialog::Accepted)
        return;
    const QModelIndex linha = GridCep->currentIndex();
    if (!linha.isValid())
        return;
    const auto texto = [&](int Coluna) { return modelo_->item(linha.row(), Coluna)->text().toUpper(); };
    Endereco.Rua = texto(kRua);
    Endereco.Bairro = texto(kBairro);
    Endereco.CodCidade = FCodigoCidade();
    Endereco.UF = texto(kUf);
    Endereco.CEP = texto(kCep);
}

bool TFFiltroCep::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The CEP's hint shows while the field has the focus.
    if (Objeto == EdCep && (Evento->type() == QEvent::FocusIn || Evento->type() == QEvent::FocusOut))
        LbDica->setVisible(Evento->type() == QEvent::FocusIn);
    return TFrmBasico::eventFilter(Objeto, Evento);
}
