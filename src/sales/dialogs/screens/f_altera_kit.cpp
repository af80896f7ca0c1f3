/*
 * Shows a kit's components in a four-column grid and, when the caller allows it, lets them be
 * edited. The engine in motor_ holds the data and the current cell: grid signals and keys pass
 * text and moves to it, and mostrar() then rebuilds the table from it. Abrir() sets Origem and
 * calls Executar(), which makes a fresh engine, loads it and runs the dialog modally. OK takes in
 * an open editor first, then lets the engine decide whether the dialog may close. Engine row
 * numbers are one higher than table rows.
 */
#include "sales/dialogs/screens/f_altera_kit.h"

#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "shell/pesquisa/screens/pesq_produto.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace alteraKitDetalhe {

// The grid's cells: quantity and price right-aligned through their masks,
// the quantity typed with digits and the comma only.
class TDelegadoGrade : public QStyledItemDelegate {
public:
    // Motor refers to the dialog's unique_ptr, not to the engine itself, because Executar()
    // replaces the engine after this delegate is built; a plain pointer to the first engine would
    // dangle from then on.
    TDelegadoGrade(const std::unique_ptr<TMotorAlteraKit>& Motor, QObject* Pai)
        : QStyledItemDelegate(Pai), motor_(Motor)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* Opcao, const QModelIndex& Indice) const override
    {
        QStyledItemDelegate::initStyleOption(Opcao, Indice);
        const int coluna = Indice.column();
        if (coluna != TMotorAlteraKit::ColQuantidade && coluna != TMotorAlteraKit::ColPreco)
            return;
        Opcao->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
        // Only the drawn text changes; the item keeps its own. Dots are dropped as thousands
        // separators before the number is read, so "1.234,50" is read as "1234,50".
        QString texto = Opcao->text.trimmed();
        texto.remove(QLatin1Char('.'));
        const std::optional<double> valor = formatoBR::lerNumero(texto);
        // Text that gives no number is drawn as 0, and in the price column it then goes through
        // the quantity mask; only a readable price uses the price mask.
        const QString mascara = coluna == TMotorAlteraKit::ColPreco && valor ? motor_->MascPreco() : motor_->MascQuant();
        Opcao->text = formatarMascara(mascara, valor.value_or(0));
    }
    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(Pai, Opcao, Indice);
        if (auto* linha = qobject_cast<QLineEdit*>(editor);
            linha && Indice.column() == TMotorAlteraKit::ColQuantidade)
            linha->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9,]*"_s), linha));
        return editor;
    }

private:
    const std::unique_ptr<TMotorAlteraKit>& motor_;
};

// The product search of an empty code cell: the code chosen.
std::optional<QString> pesquisaProduto()
{
    QPointer<TFPesqProduto> pesquisa = new TFPesqProduto(QApplication::activeWindow());
    dialogoModal::executar(*pesquisa);
    delete pesquisa.data();
    // The choice comes from the search's shared result, which can still be read after the dialog
    // is deleted. It is cleared at once so that no product is left over for the next search.
    const QString codigo = ResultadoPesqProduto().CodProdPesq;
    ResultadoPesqProduto().CodProdPesq.clear();
    return codigo.isEmpty() ? std::nullopt : std::optional<QString>(codigo);
}

}  // namespace alteraKitDetalhe

TFAlteraKit::TFAlteraKit(QWidget* Pai) : TFrmBasico(Pai)
{
    // Abrir() keeps the dialog on the stack, so Qt must not delete it on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(u"FAlteraKit"_s);
    setWindowTitle(u"Componentes do Kit"_s);
    // An engine exists from the start, so the delegate, the grid signals and Motor() have one to
    // use before Executar() puts in the one for the chosen Origem.
    motor_ = std::make_unique<TMotorAlteraKit>(ConexaoPrincipal(), 0);
    montarTela();
}

TFAlteraKit::~TFAlteraKit() = default;

void TFAlteraKit::montarTela()
{
    auto* v = new QVBoxLayout(this);
    auto* cabecalho = new QHBoxLayout;
    auto* codKit = new QLineEdit(this);
    codKit->setObjectName(u"CodKit"_s);
    codKit->setReadOnly(true);
    codKit->setFocusPolicy(Qt::NoFocus);
    codKit->setFixedWidth(70);
    auto* descricao = new QLineEdit(this);
    descricao->setObjectName(u"DescricaoKit"_s);
    descricao->setReadOnly(true);
    descricao->setFocusPolicy(Qt::NoFocus);
    cabecalho->addWidget(new QLabel(u"Kit"_s, this));
    cabecalho->addWidget(codKit);
    cabecalho->addWidget(descricao, 1);
    v->addLayout(cabecalho);

    grade_ = new QTableWidget(0, 4, this);
    grade_->setObjectName(u"GridItens"_s);
    grade_->setHorizontalHeaderLabels({u"Código"_s, u"Descrição Produto"_s, u"Quantidade"_s, u"Preço Unit."_s});
    QFont negrito = grade_->horizontalHeader()->font();
    negrito.setBold(true);
    grade_->horizontalHeader()->setFont(negrito);
    const int larguras[4] = {71, 361, 69, 71};
    for (int c = 0; c < 4; ++c)
        grade_->setColumnWidth(c, larguras[c]);
    grade_->verticalHeader()->setVisible(false);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setItemDelegate(new alteraKitDetalhe::TDelegadoGrade(motor_, grade_));
    grade_->setMinimumWidth(71 + 361 + 69 + 71 + 24);
    v->addWidget(grade_, 1);
    // Skipped while mostrar() fills the table, since setting an item emits this signal too and
    // would write the engine's own values back to it.
    connect(grade_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        if (!mostrando_)
            motor_->DefinirCelula(Item->column(), Item->row() + 1, Item->text());
    });
    connect(grade_, &QTableWidget::currentCellChanged, this, [this](int Linha, int Coluna) {
        if (!mostrando_ && Linha >= 0 && Coluna >= 0)
            motor_->Posicionar(Coluna, Linha + 1);
    });

    auto* rodape = new QHBoxLayout;
    dicaDelete_ = new QLabel(u"[Delete] - Exclui o item"_s, this);
    dicaDelete_->setObjectName(u"LblDelete"_s);
    dicaInsert_ = new QLabel(u"[Insert] - Inclui linha no grid"_s, this);
    dicaInsert_->setObjectName(u"LblInsert"_s);
    rodape->addWidget(dicaDelete_);
    rodape->addWidget(dicaInsert_);
    rodape->addStretch();
    ok_ = new QPushButton(u"&OK"_s, this);
    ok_->setObjectName(u"BtOk"_s);
    ok_->setAutoDefault(false);
    auto* cancelar = new QPushButton(u"&Cancelar"_s, this);
    cancelar->setObjectName(u"BtCancelar"_s);
    cancelar->setAutoDefault(false);
    rodape->addWidget(ok_);
    rodape->addWidget(cancelar);
    v->addLayout(rodape);
    connect(ok_, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 300);
}

void TFAlteraKit::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TFAlteraKit::mostrar()
{
    mostrando_ = true;
    const QList<QStringList>& linhas = motor_->Grade();
    // Row 0 of Grade() is left out: four engine rows give three table rows, and engine row 1 lands
    // in table row 0.
    grade_->setRowCount(static_cast<int>(linhas.size()) - 1);
    for (int r = 1; r < linhas.size(); ++r)
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(linhas[r][c]);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (motor_->CelulaEditavel(c))
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            // The table owns the item and deletes the one it replaces, so no item pointer may be
            // kept across a rebuild.
            grade_->setItem(r - 1, c, item);
        }
    grade_->setCurrentCell(motor_->LinhaAtual() - 1, motor_->ColunaAtual());
    mostrando_ = false;
    if (motor_->EdicaoPedida())
        grade_->editItem(grade_->currentItem());
}

bool TFAlteraKit::emEdicao() const
{
    QWidget* foco = focusWidget();
    return foco && foco != grade_ && grade_->isAncestorOf(foco);
}

void TFAlteraKit::confirmarEdicao()
{
    if (!emEdicao())
        return;
    // The text goes to the engine directly, for the current cell, before the focus moves. When the
    // editor then commits on losing the focus, itemChanged may send the same text again.
    if (auto* editor = qobject_cast<QLineEdit*>(focusWidget()))
        motor_->DefinirCelula(grade_->currentColumn(), grade_->currentRow() + 1, editor->text());
    // Closing the editor gives its text to the item, as the engine has it.
    grade_->setFocus();
}

QList<TComponenteAlteraKit> TFAlteraKit::Executar(const QString& CodKit, const QList<TComponenteAlteraKit>& Componentes,
                                                  bool Editavel)
{
    confirmado_ = false;
    // Each run gets a new engine, so nothing from an earlier run remains. Origem is read here and
    // must be set before the call; setting it later has no effect on this run.
    motor_ = std::make_unique<TMotorAlteraKit>(ConexaoPrincipal(), Origem);
    motor_->PesquisaProduto = alteraKitDetalhe::pesquisaProduto;
    motor_->Carregar(CodKit, Componentes, Editavel);
    findChild<QLineEdit*>(u"CodKit"_s)->setText(motor_->CodKit());
    findChild<QLineEdit*>(u"DescricaoKit"_s)->setText(motor_->DescricaoKit());
    dicaDelete_->setVisible(Editavel);
    dicaInsert_->setVisible(Editavel);
    ok_->setEnabled(Editavel);
    grade_->setEditTriggers(Editavel ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
    mostrar();
    grade_->setFocus();
    confirmado_ = dialogoModal::executar(*this) == QDialog::Accepted;
    return confirmado_ ? motor_->Componentes() : Componentes;
}

std::optional<QList<TComponenteAlteraKit>> TFAlteraKit::Abrir(const QString& CodKit,
                                                              const QList<TComponenteAlteraKit>& Componentes,
                                                              bool Editavel, int Origem)
{
    TFAlteraKit dialogo(QApplication::activeWindow());
    dialogo.Origem = Origem;
    QList<TComponenteAlteraKit> resultado = dialogo.Executar(CodKit, Componentes, Editavel);
    // Cancelling gives nullopt, which keeps it apart from an accepted list that happens to be
    // empty.
    if (!dialogo.Confirmado())
        return std::nullopt;
    return resultado;
}

void TFAlteraKit::ok()
{
    // The editor's text must reach the engine before Confirmar() judges the list. The grid is
    // redrawn either way, so after a refusal the dialog stays open on the engine's current cell.
    confirmarEdicao();
    const bool passou = motor_->Confirmar();
    mostrar();
    if (passou)
        accept();
}

bool TFAlteraKit::FormKeyDown(QKeyEvent* Evento)
{
    const bool naGrade = focusWidget() == grade_ ||
                         (focusWidget() && grade_->isAncestorOf(focusWidget()));
    if (naGrade) {
        switch (Evento->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            UltimaTecla = VK_RETURN;
            // An open editor is taken in first, so that Enter() works with the typed text and the
            // rebuild does not discard it.
            confirmarEdicao();
            motor_->Enter();
            mostrar();
            return true;
        case Qt::Key_Insert:
            if (emEdicao())
                break;
            motor_->Inserir();
            mostrar();
            return true;
        case Qt::Key_Delete:
            // With an editor open the key goes on to the base form instead of removing the row, so
            // Delete can still serve the text being typed.
            if (emEdicao() || !motor_->Editavel())
                break;
            motor_->Excluir(false);
            mostrar();
            return true;
        default:
            break;
        }
    }
    return TFrmBasico::FormKeyDown(Evento);
}

void TFAlteraKit::RegistrarDigEmNf()
{
    // Converts between the invoice form's component type and the dialog's own, field by field in
    // both directions, so a field added to one type needs both loops changed. A cancelled dialog
    // stays nullopt.
    Registro<TAlteraKitDigEmNf>::registrar(
        [](const QString& CodKit, const QList<IDialogosDigEmNf::TComponenteKit>& Componentes,
           bool Editavel) -> std::optional<QList<IDialogosDigEmNf::TComponenteKit>> {
            QList<TComponenteAlteraKit> atuais;
            for (const auto& c : Componentes)
                atuais << TComponenteAlteraKit{c.CodProd, c.Quantidade, c.PrecoUnit};
            const auto editados = Abrir(CodKit, atuais, Editavel, 2);
            if (!editados)
                return std::nullopt;
            QList<IDialogosDigEmNf::TComponenteKit> lista;
            for (const TComponenteAlteraKit& c : *editados)
                lista << IDialogosDigEmNf::TComponenteKit{c.CodProd, c.Quantidade, c.PrecoUnit};
            return lista;
        });
}
