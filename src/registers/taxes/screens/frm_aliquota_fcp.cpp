/*
 * Runs a modal dialog in which one FCP rate per state is edited in a grid, over an in-memory data
 * set that holds the real values. Executar builds the form, loads the rows, fills the grid, shows
 * the dialog and then copies the rows out. Edits flow from the grid into the data set through
 * DefineAliquota and AlternaMarcado, which then redraw the row from it. Grid row and record are
 * matched by position in UF order, and carregando_ keeps the program's own writes to the grid from
 * being taken for typing.
 */
#include "registers/taxes/screens/frm_aliquota_fcp.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "core/texto/formato_br.h"
#include "registers/taxes/aliquota_fcp_controller.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// In percent. The test is greater-than, so 2 itself is accepted and 2,01 is not.
constexpr double kAliquotaMaxima = 2.0;

// The rate's editor takes digits, the comma and backspace only.
class EditorAliquota : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(Pai, Opcao, Indice);
        if (auto* linha = qobject_cast<QLineEdit*>(editor)) {
            linha->setObjectName(u"EdAliquota"_s);
            // The pattern also matches an empty text and repeated commas, so the text still has to
            // be parsed in DefineAliquota. The validator is a child of the editor and goes with
            // it.
            linha->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9,]*"_s), linha));
        }
        return editor;
    }
};

// While alive the grid is frozen and the hourglass shown; both come back
// however the write ends.
class GradeCongelada {
public:
    explicit GradeCongelada(QTableWidget* Grade, TClientDataSet& Dados) : grade_(Grade), dados_(Dados)
    {
        dados_.DisableControls();
        grade_->setUpdatesEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~GradeCongelada()
    {
        QApplication::restoreOverrideCursor();
        grade_->setUpdatesEnabled(true);
        dados_.EnableControls();
    }

private:
    QTableWidget* grade_;
    TClientDataSet& dados_;
};

}  // namespace

TfrmAliquotaFCP::TfrmAliquotaFCP(bool PorProduto, bool Salvar, const QStringList& Codigos, QWidget* Pai)
    : TFrmBasico(Pai),
      porProduto_(PorProduto),
      salvar_(Salvar),
      controlador_(std::make_unique<TAliquotaFCPController>(Codigos, PorProduto)),
      dados_(TAliquotaFCPController::NovoDataSet())
{
    setObjectName(u"frmAliquotaFCP"_s);
    setWindowTitle(u"Alíquota de FCP"_s);
    resize(440, 560);
    // The index fixes the row order that posiciona and mostrarLinha rely on. Edits touch ALIQUOTA
    // and MARCADO but not UF, so a record doesn't change place while the dialog is open.
    dados_->SetIndexFieldNames(u"UF"_s);

    LbInforme = new QLabel(u"Informe a Alíquota de Fundo de Combate a Pobreza para o Estado de destino."_s, this);
    LbInforme->setObjectName(u"LbInforme"_s);
    LbInforme->setWordWrap(true);

    GridAliquota = new QTableWidget(0, 4, this);
    GridAliquota->setObjectName(u"GridAliquota"_s);
    GridAliquota->setHorizontalHeaderLabels({u"Marcado"_s, u"CODPROD"_s, u"Estado"_s, u"(%) Alíquota"_s});
    GridAliquota->setColumnHidden(kColCodProd, true);
    GridAliquota->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridAliquota->setSelectionMode(QAbstractItemView::SingleSelection);
    GridAliquota->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    // The view doesn't take ownership of a delegate, hence the grid as its parent.
    GridAliquota->setItemDelegateForColumn(kColAliquota, new EditorAliquota(GridAliquota));
    GridAliquota->verticalHeader()->hide();
    GridAliquota->verticalHeader()->setDefaultSectionSize(18);
    GridAliquota->horizontalHeader()->setStretchLastSection(true);

    BtOk = FNovoBotao(this, "BtOk", u"&Ok"_s);
    BtCancelar = FNovoBotao(this, "BtCancelar", u"&Cancelar"_s);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(LbInforme);
    raiz->addWidget(GridAliquota, 1);
    raiz->addLayout(botoes);

    // Wraps a button's method so that an exception, such as a failed write, ends in a message: Qt
    // doesn't support exceptions passing out of a slot through its event loop. The dialog stays
    // open, since accept is not reached.
    auto protegido = [this](void (TfrmAliquotaFCP::*Acao)()) {
        return [this, Acao] {
            try {
                (this->*Acao)();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarErro(MensagemDe(e));
            }
        };
    };
    connect(BtOk, &QPushButton::clicked, this, protegido(&TfrmAliquotaFCP::BtOkClick));
    connect(BtCancelar, &QPushButton::clicked, this, protegido(&TfrmAliquotaFCP::BtCancelarClick));
    connect(GridAliquota, &QTableWidget::cellDoubleClicked, this, [this](int Linha, int Coluna) {
        // A double click on the rate opens its editor instead; the other cells lack the editable
        // flag, so there it is free to toggle the mark.
        if (Coluna != kColAliquota)
            AlternaMarcado(Linha);
    });
    connect(GridAliquota, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        // The signal also comes for the texts written by mostrarLinha. Without the carregando_
        // test each redraw would call DefineAliquota again.
        if (!carregando_ && Item->column() == kColAliquota)
            DefineAliquota(Item->row(), Item->text());
    });
}

// Defined here, where the controller and the data set are complete types, as their unique_ptr
// members need.
TfrmAliquotaFCP::~TfrmAliquotaFCP() = default;

std::unique_ptr<TClientDataSet> TfrmAliquotaFCP::Executar(bool PorProduto, bool Salvar, const QStringList& Codigos,
                                                          TClientDataSet* Dados)
{
    auto dialogo = std::make_unique<TfrmAliquotaFCP>(PorProduto, Salvar, Codigos);
    // The unique_ptr owns the dialog and its rows are read after it closes, so closing must not
    // delete it.
    dialogo->setAttribute(Qt::WA_DeleteOnClose, false);
    dialogo->carregando_ = true;
    if (Dados) {
        dialogo->carregar(*Dados, true);
    } else if (PorProduto) {
        const auto lidos = dialogo->controlador_->RetornaDados(Codigos.value(0));
        dialogo->carregar(*lidos, true);
    } else {
        const auto lidos = dialogo->controlador_->RetornaDados(u"SEMCOD"_s);
        dialogo->carregar(*lidos, false);
    }
    dialogo->GridAliquota->setColumnHidden(kColMarcado, PorProduto);
    dialogo->dados_->First();
    dialogo->preencherGrade();
    dialogo->carregando_ = false;
    if (dialogo->GridAliquota->rowCount() > 0)
        dialogo->GridAliquota->setCurrentCell(0, kColAliquota);
    dialogoModal::executar(*dialogo);

    // A save for one product hands nothing back, and neither does a save that did not end in
    // BtOkClick. ok_ is set only when saving, so without Salvar it has no say and the rows are
    // copied out.
    if (Salvar && (PorProduto || !dialogo->ok_))
        return nullptr;
    std::unique_ptr<TClientDataSet> novo;
    TClientDataSet* destino = Dados;
    if (!destino) {
        novo = TAliquotaFCPController::NovoDataSet();
        destino = novo.get();
    } else {
        // Recreating the data set empties it, so the dialog's rows replace the caller's instead of
        // being added to them.
        destino->Close();
        destino->CreateDataSet();
    }
    TClientDataSet& origem = *dialogo->dados_;
    for (origem.First(); !origem.Eof(); origem.Next()) {
        QVariantList valores;
        for (int i = 0; i < destino->FieldCount(); ++i) {
            // Matched by name, so the caller's data set may have its fields in another order; a
            // field the dialog lacks is left null.
            TCampoMemoria* campo = origem.FindField(destino->Fields(i).FieldName());
            valores << (campo ? campo->Value() : QVariant());
        }
        destino->AppendRecord(valores);
    }
    destino->First();
    // Null when Dados was given, since the answer is then in Dados.
    return novo;
}

void TfrmAliquotaFCP::carregar(TClientDataSet& Origem, bool ComMarca)
{
    for (Origem.First(); !Origem.Eof(); Origem.Next()) {
        TCampoMemoria* marcado = Origem.FindField(u"MARCADO"_s);
        // Values go by position: CODPROD, UF, ALIQUOTA, MARCADO. Without ComMarca each row gets a
        // blank, which is not "S" and so counts as unmarked.
        dados_->AppendRecord({Origem.FieldByName(u"CODPROD"_s).Value(), Origem.FieldByName(u"UF"_s).Value(),
                              Origem.FieldByName(u"ALIQUOTA"_s).AsFloat(),
                              ComMarca && marcado ? marcado->Value() : QVariant(u" "_s)});
    }
    Origem.First();
}

void TfrmAliquotaFCP::preencherGrade()
{
    // The former value is put back at the end, not false, because Executar calls this with the
    // flag already set.
    const bool antes = std::exchange(carregando_, true);
    GridAliquota->setRowCount(dados_->RecordCount());
    for (int r = 0; r < dados_->RecordCount(); ++r) {
        for (int c : {kColMarcado, kColCodProd, kColUF}) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            GridAliquota->setItem(r, c, item);
        }
        auto* aliquota = new QTableWidgetItem;
        aliquota->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        GridAliquota->setItem(r, kColAliquota, aliquota);
        mostrarLinha(r);
    }
    carregando_ = antes;
}

void TfrmAliquotaFCP::mostrarLinha(int Linha)
{
    const bool antes = std::exchange(carregando_, true);
    const auto valor = [&](const char* Campo) {
        return dados_->ValorNaLinha(Linha, dados_->FieldByName(QLatin1String(Campo)).Index());
    };
    QTableWidgetItem* marca = GridAliquota->item(Linha, kColMarcado);
    const bool marcado = valor("MARCADO").toString() == QLatin1String("S");
    marca->setIcon(marcado ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
    marca->setData(Qt::UserRole, marcado);
    marca->setTextAlignment(Qt::AlignCenter);
    GridAliquota->item(Linha, kColCodProd)->setText(valor("CODPROD").toString());
    GridAliquota->item(Linha, kColUF)->setText(valor("UF").toString());
    GridAliquota->item(Linha, kColAliquota)->setText(formatoBR::numero(valor("ALIQUOTA").toDouble(), 2, false));
    carregando_ = antes;
}

bool TfrmAliquotaFCP::posiciona(int Linha)
{
    if (Linha < 0 || Linha >= dados_->RecordCount())
        return false;
    // Records count from 1 and grid rows from 0: row 0 is record 1.
    dados_->SetRecNo(Linha + 1);
    return true;
}

void TfrmAliquotaFCP::DefineAliquota(int Linha, const QString& Texto)
{
    if (!posiciona(Linha))
        return;
    // Typed 1,5 is kept as 1.5; 2,5 passes the limit, brings the message and is stored as 0, as is
    // text that is not a number.
    double aliquota = formatoBR::lerNumero(Texto).value_or(0.0);
    if (aliquota > kAliquotaMaxima) {
        TMessageUtil::MostrarInformacao(u"O valor percentual da alíquota não poder ser superior a 2%."_s);
        aliquota = 0;
    }
    dados_->Edit();
    dados_->FieldByName(u"ALIQUOTA"_s).SetValue(aliquota);
    dados_->Post();
    mostrarLinha(Linha);
}

void TfrmAliquotaFCP::AlternaMarcado(int Linha)
{
    if (porProduto_ || dados_->IsEmpty() || !posiciona(Linha))
        return;
    TCampoMemoria& marcado = dados_->FieldByName(u"MARCADO"_s);
    const bool estava = marcado.AsString() == QLatin1String("S");
    dados_->Edit();
    marcado.SetValue(estava ? QString() : u"S"_s);
    dados_->Post();
    mostrarLinha(Linha);
}

void TfrmAliquotaFCP::BtOkClick()
{
    if (salvar_) {
        dados_->First();
        bool gravou = false;
        {
            // The inner block ends before the message, so the cursor and the grid are back to
            // normal when it appears.
            GradeCongelada congelada(GridAliquota, *dados_);
            gravou = controlador_->Gravar(*dados_);
        }
        if (gravou)
            TMessageUtil::MostrarInformacao(u"Informações salvas com sucesso!"_s);
        ok_ = true;
    }
    accept();
}

void TfrmAliquotaFCP::BtCancelarClick()
{
    if (TMessageUtil::Confirmar(u"Abortar operação atual?"_s))
        reject();
}

bool TfrmAliquotaFCP::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    // While a rate is being typed the focus is on the editor, a descendant of the grid, so both
    // cases are checked.
    if (foco != GridAliquota && !GridAliquota->isAncestorOf(foco))
        return TFrmBasico::TeclaEnter(Tecla);
    Tecla = 0;
    const int linha = GridAliquota->currentRow();
    int coluna = GridAliquota->currentColumn();
    // Moving the current cell commits the rate being typed.
    if (coluna == kColAliquota) {
        if (linha + 1 >= GridAliquota->rowCount()) {
            // After the last row there is no cell to move to; clearing the current one closes the
            // editor, so the rate is stored before the focus reaches Ok.
            GridAliquota->setCurrentCell(-1, -1);
            BtOk->setFocus();
            return true;
        }
        GridAliquota->setCurrentCell(linha + 1, kColAliquota);
    } else {
        // Steps over hidden columns: from the mark (0) past the hidden CODPROD (1) to the state
        // (2). The loop starts below the rate column and ends there at the latest, as that column
        // is not hidden.
        do
            ++coluna;
        while (GridAliquota->isColumnHidden(coluna));
        GridAliquota->setCurrentCell(linha, coluna);
    }
    GridAliquota->setFocus();
    return true;
}

bool TfrmAliquotaFCP::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    if (BtOk->isEnabled())
        BtCancelarClick();
    else
        Fechar();
    return true;
}

bool TfrmAliquotaFCP::FormKeyDown(QKeyEvent* Evento)
{
    // Rows are neither deleted nor added.
    if (Evento->key() == Qt::Key_Delete && (Evento->modifiers() & Qt::ControlModifier))
        return true;
    return TFrmBasico::FormKeyDown(Evento);
}
