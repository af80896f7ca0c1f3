/*
 * Builds the history page and serves as the view its engine writes to. The constructor creates the
 * grids, sheets and figures and registers them under their object names; from then on the engine
 * addresses them by those names. Sheet changes and the branch choice call the engine, which
 * answers through methods such as DefinirGrade and DefinirValor. The flag carregando_ mutes those
 * calls while the engine itself switches sheets. Ligar must have been called before the page's
 * events have any effect on the engine.
 */
#include "registers/partners/screens/aba_historico_fornecedor.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/num_edit.h"
#include "registers/partners/historico_fornecedor.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// The rows of a history grid as display texts; the rows of the money-green
// brush.
class THistoricoModeloGrade : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The highlights are row numbers of the old content, so they are dropped with it;
    // DestacarLinhas has to come after DefinirGrade. The reset also clears the view's current row.
    void Definir(const QStringList& Titulos, const QList<QStringList>& Linhas)
    {
        beginResetModel();
        titulos_ = Titulos;
        linhas_ = Linhas;
        destacadas_.clear();
        endResetModel();
    }
    // The new set replaces the old one. The whole grid is announced as changed, so rows that lost
    // the highlight are repainted too. An empty grid has no valid corner cells to announce.
    void Destacar(const QList<int>& Linhas)
    {
        destacadas_ = QSet<int>(Linhas.cbegin(), Linhas.cend());
        if (!linhas_.isEmpty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
    }
    // A table has no child rows, so a valid parent answers 0.
    int rowCount(const QModelIndex& Pai = {}) const override { return Pai.isValid() ? 0 : int(linhas_.size()); }
    int columnCount(const QModelIndex& Pai = {}) const override { return Pai.isValid() ? 0 : int(titulos_.size()); }
    QVariant data(const QModelIndex& I, int Papel) const override
    {
        if (!I.isValid())
            return {};
        // A row shorter than the titles shows empty cells at its end.
        if (Papel == Qt::DisplayRole)
            return linhas_.at(I.row()).value(I.column());
        if (Papel == Qt::BackgroundRole && destacadas_.contains(I.row()))
            return QColor(192, 220, 192);  // money green
        return {};
    }
    QVariant headerData(int Secao, Qt::Orientation Orientacao, int Papel) const override
    {
        if (Orientacao == Qt::Horizontal && Papel == Qt::DisplayRole)
            return titulos_.value(Secao);
        return QAbstractTableModel::headerData(Secao, Orientacao, Papel);
    }

private:
    QStringList titulos_;
    QList<QStringList> linhas_;
    QSet<int> destacadas_;
};

namespace {

// Created without a parent: the caller's layout or setParent gives it an owner.
TNumEdit* abaHistoricoValor(int Casas)
{
    auto* e = new TNumEdit;
    e->SetDecimals(Casas);
    e->SetShowSeparator(true);
    e->setReadOnly(true);
    return e;
}

}  // namespace

// Base classes are constructed before members, so controles_ can be used only from the constructor
// body on.
TAbaHistoricoFornecedor::TAbaHistoricoFornecedor(QWidget* Pai)
    : QWidget(Pai), TVisaoPorControles<IVisaoHistoricoFornecedor>(controles_, *this)
{
    setObjectName(u"Historico"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* paginas = new QTabWidget(this);
    paginas->setObjectName(u"PageHistorico"_s);
    layout->addWidget(paginas);
    controles_.Registrar(paginas);

    // The summaries.
    QWidget* resumo = folha(paginas, u"HistoricoForn"_s, u"Histórico"_s);
    auto* resumoLayout = new QHBoxLayout(resumo);
    // The six labels are taken by position: first, last, largest, total, count, average.
    resumoLayout->addWidget(montaResumo(u"panOC"_s, u"Ordens de Compra"_s, u"OC"_s, u"OCs"_s, u"OC"_s,
                                        {u"Primeira OC"_s, u"Última OC"_s, u"Maior OC"_s, u"Total OCs"_s,
                                         u"Nº de OCs"_s, u"Média das OCs"_s}));
    resumoLayout->addWidget(montaResumo(u"panNF"_s, u"Notas Fiscais de Entrada"_s, u"NF"_s, u"NFs"_s, u"NF"_s,
                                        {u"Primeira NF"_s, u"Última NF"_s, u"Maior NF"_s, u"Total NFs"_s,
                                         u"Nº de NFs"_s, u"Média das Notas"_s}));

    // The payables.
    QWidget* docs = folha(paginas, u"DocsEmAberto"_s, u"Docs. Em Aberto"_s);
    (new QVBoxLayout(docs))->addWidget(montaGrade(u"GridDocuPags"_s, docs));
    QWidget* movs = folha(paginas, u"Movimentacao"_s, u"Movimentação"_s);
    (new QVBoxLayout(movs))->addWidget(montaGrade(u"GridMoviPags"_s, movs));

    // Orders and invoices with their items.
    const auto documentos = [&](const QString& Folha, const QString& Legenda, const QString& PaginasNome,
                                const QString& Cabec, const QString& CabecLegenda, const QString& GradeCabec,
                                const QString& Itens, const QString& GradeItens) {
        // Orders and invoices share this shape: a sheet holding an inner tab widget with the
        // documents first and their items second. The inner widget is returned so that its sheet
        // change can be connected below.
        QWidget* f = folha(paginas, Folha, Legenda);
        auto* sub = new QTabWidget(f);
        sub->setObjectName(PaginasNome);
        controles_.Registrar(sub);
        (new QVBoxLayout(f))->addWidget(sub);
        QWidget* c = folha(sub, Cabec, CabecLegenda);
        (new QVBoxLayout(c))->addWidget(montaGrade(GradeCabec, c));
        QWidget* i = folha(sub, Itens, u"Itens"_s);
        (new QVBoxLayout(i))->addWidget(montaGrade(GradeItens, i));
        return sub;
    };
    QTabWidget* pageOC = documentos(u"OrdensCompra"_s, u"Ordens de Compra"_s, u"PageOC"_s, u"TabOCCabec"_s,
                                    u"OCs"_s, u"GridOCs"_s, u"TabOCItens"_s, u"GridOCItens"_s);
    QTabWidget* pageNF = documentos(u"NFEntrada"_s, u"NFs de Entrada"_s, u"PageNF"_s, u"TabNFEntrC"_s, u"NFs"_s,
                                    u"GridNFs"_s, u"TabNFEntrI"_s, u"GridNFEntrI"_s);

    // The credits and their footer.
    QWidget* credito = folha(paginas, u"Credito"_s, u"Crédito"_s);
    auto* creditoLayout = new QVBoxLayout(credito);
    QTableView* gridCredito = montaGrade(u"GridCredito"_s, credito);
    // Lets eventFilter see the keys of this grid before the table acts on them.
    gridCredito->installEventFilter(this);
    creditoLayout->addWidget(gridCredito);
    auto* rodape = new QWidget(credito);
    rodape->setObjectName(u"RodapePgCredito"_s);
    auto* rodapeLayout = new QHBoxLayout(rodape);
    rodapeLayout->setContentsMargins(0, 0, 0, 0);
    rodapeLayout->addWidget(new QLabel(u"Totalizar por Filial"_s, rodape));
    auto* combo = new QComboBox(rodape);
    combo->setObjectName(u"cmbTotalizarPorFilial"_s);
    combo->setMinimumWidth(220);
    controles_.Registrar(combo);
    rodapeLayout->addWidget(combo);
    rodapeLayout->addStretch();
    for (const auto& [nome, rotulo] : {std::pair{u"edtCreditoGerado"_s, u"Total Gerado"_s},
                                       std::pair{u"edtCreditoAproveitado"_s, u"Total Aproveitado"_s},
                                       std::pair{u"edtCreditoDisponivel"_s, u"Disponível"_s}}) {
        rodapeLayout->addWidget(new QLabel(rotulo, rodape));
        // The box comes without a parent, and the name given below is the one under which it is
        // registered, so it must be set before Registrar.
        TNumEdit* e = abaHistoricoValor(2);
        e->setParent(rodape);
        e->setObjectName(nome);
        e->setMaximumWidth(120);
        controles_.Registrar(e);
        rodapeLayout->addWidget(e);
    }
    creditoLayout->addWidget(rodape);

    // Connected after all sheets were added, because QTabWidget emits currentChanged for its first
    // tab and that would already look like a user's choice.
    connect(pageOC, &QTabWidget::currentChanged, this, [this] {
        if (!carregando_)
            protegido([this] { motor_->PageOCChange(); });
    });
    connect(pageNF, &QTabWidget::currentChanged, this, [this] {
        if (!carregando_)
            protegido([this] { motor_->PageNFChange(); });
    });
    // The credits are asked for each time the user brings their sheet forward, not when the page
    // is built.
    connect(paginas, &QTabWidget::currentChanged, this, [this, paginas, credito] {
        if (!carregando_ && paginas->currentWidget() == credito)
            protegido([this] { motor_->PageCreditoShow(); });
    });
    // activated fires only for a choice by the user, so DefinirIndice does not call the engine
    // back.
    connect(combo, &QComboBox::activated, this, [this] { protegido([this] { motor_->cmbTotalizarPorFilialClick(); }); });
    // textChanged also fires for values set by code, which is how a new figure in these read-only
    // boxes reaches the engine. The box edtCreditoDisponivel is left out, so writing it causes no
    // further call.
    for (const char* nome : {"edtCreditoGerado", "edtCreditoAproveitado"})
        connect(static_cast<QLineEdit*>(controles_.Controle(QLatin1String(nome))), &QLineEdit::textChanged, this,
                [this] {
                    // This call does not pass through protegido, so it tests motor_ itself.
                    if (!carregando_ && motor_)
                        motor_->edtCreditoGeradoChange();
                });
}

TAbaHistoricoFornecedor::~TAbaHistoricoFornecedor() = default;

// The object name is the sheet's identity: MostrarFolha looks it up and FolhaAtual returns it,
// while the caption is only for the user.
QWidget* TAbaHistoricoFornecedor::folha(QTabWidget* Paginas, const QString& Nome, const QString& Legenda)
{
    auto* f = new QWidget(Paginas);
    f->setObjectName(Nome);
    Paginas->addTab(f, Legenda);
    controles_.Registrar(f);
    return f;
}

// The control names are put together from the suffixes and must match those the engine uses. With
// Sufixo "OC" the first row gives Dt_PriOC, PedidoPriOC and ValorPriOC; with SufixoTotal "OCs" and
// SufixoMedia "OC" the totals are TotalGeralOCs, TotalDeOCs and MediaDeOC. Rotulos needs six
// entries, as rows 0 to 2 and then 3 to 5 read them with at().
QWidget* TAbaHistoricoFornecedor::montaResumo(const QString& Nome, const QString& Titulo, const QString& Sufixo,
                                              const QString& SufixoTotal, const QString& SufixoMedia,
                                              const QStringList& Rotulos)
{
    auto* grupo = new QGroupBox(Titulo);
    grupo->setObjectName(Nome);
    auto* g = new QGridLayout(grupo);
    int linha = 0;
    for (const QString& figura : {u"Pri"_s, u"Ult"_s, u"Maior"_s}) {
        g->addWidget(new QLabel(Rotulos.at(linha), grupo), linha, 0);
        auto* data = new QLineEdit(grupo);
        data->setObjectName(u"Dt_"_s + figura + Sufixo);
        data->setReadOnly(true);
        data->setMaximumWidth(90);
        auto* numero = new QLineEdit(grupo);
        numero->setObjectName(u"Pedido"_s + figura + Sufixo);
        numero->setReadOnly(true);
        numero->setMaximumWidth(110);
        TNumEdit* valor = abaHistoricoValor(2);
        valor->setObjectName(u"Valor"_s + figura + Sufixo);
        for (QWidget* w : {static_cast<QWidget*>(data), static_cast<QWidget*>(numero), static_cast<QWidget*>(valor)})
            controles_.Registrar(w);
        g->addWidget(data, linha, 1);
        g->addWidget(numero, linha, 2);
        g->addWidget(valor, linha, 3);
        ++linha;
    }
    // The number beside each name is its decimals: the count of documents has none, the amounts
    // have two.
    const std::pair<QString, int> totais[] = {{u"TotalGeral"_s + SufixoTotal, 2},
                                              {u"TotalDe"_s + SufixoTotal, 0},
                                              {u"MediaDe"_s + SufixoMedia, 2}};
    for (const auto& [nome, casas] : totais) {
        g->addWidget(new QLabel(Rotulos.at(linha), grupo), linha, 0);
        TNumEdit* e = abaHistoricoValor(casas);
        e->setObjectName(nome);
        controles_.Registrar(e);
        g->addWidget(e, linha, 3);
        ++linha;
    }
    // After six rows linha is 6, an empty row that takes the spare height and keeps the figures
    // together at the top.
    g->setRowStretch(linha, 1);
    return grupo;
}

QTableView* TAbaHistoricoFornecedor::montaGrade(const QString& Nome, QWidget* Pai)
{
    auto* grade = new QTableView(Pai);
    grade->setObjectName(Nome);
    // The grid is the model's parent and frees it; the two hashes below only point to objects
    // owned by the widget tree.
    auto* modelo = new THistoricoModeloGrade(grade);
    grade->setModel(modelo);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->verticalHeader()->setDefaultSectionSize(19);
    grade->verticalHeader()->hide();
    controles_.Registrar(grade);
    modelos_.insert(Nome, modelo);
    grades_.insert(Nome, grade);
    return grade;
}

// Without an engine the action is skipped, which is why the actions passed in use motor_ without
// testing it. An exception ends in the error box instead of escaping into Qt's event loop.
void TAbaHistoricoFornecedor::protegido(const std::function<void()>& Acao)
{
    if (!motor_)
        return;
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

bool TAbaHistoricoFornecedor::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == grades_.value(u"GridCredito"_s) && Evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(Evento);
        // The engine's static rule decides from the key and Ctrl; true swallows the key, so the
        // table never acts on it. It needs no linked engine.
        if (THistoricoFornecedor::GridCreditoKeyDown(k->key(), k->modifiers().testFlag(Qt::ControlModifier)))
            return true;
    }
    return QWidget::eventFilter(Objeto, Evento);
}

// ---------------------------------------------------------------- the view

void TAbaHistoricoFornecedor::DefinirGrade(const QString& Grade, const QStringList& Titulos,
                                           const QList<QStringList>& Linhas)
{
    // An unknown grid name is an error here, while the other grid methods answer it with -1, 0, an
    // empty text or no action.
    THistoricoModeloGrade* m = modelos_.value(Grade);
    if (!m)
        throw EMovanta(u"A página não tem a grade "_s + Grade + u"."_s);
    m->Definir(Titulos, Linhas);
    // The reset left no current row, so the first one is chosen, or none in an empty grid. This
    // must follow Definir, as the row has to exist.
    DefinirLinhaAtual(Grade, Linhas.isEmpty() ? -1 : 0);
}

int TAbaHistoricoFornecedor::LinhaAtual(const QString& Grade) const
{
    // The result is -1 both for a grid without a current row and for an unknown name.
    const QTableView* g = grades_.value(Grade);
    return g && g->currentIndex().isValid() ? g->currentIndex().row() : -1;
}

void TAbaHistoricoFornecedor::DefinirLinhaAtual(const QString& Grade, int Linha)
{
    QTableView* g = grades_.value(Grade);
    if (!g)
        return;
    // A negative row clears the current one. So does a row past the end, for which the model
    // returns an invalid index.
    g->setCurrentIndex(Linha >= 0 ? g->model()->index(Linha, 0) : QModelIndex());
}

void TAbaHistoricoFornecedor::DestacarLinhas(const QString& Grade, const QList<int>& Linhas)
{
    if (THistoricoModeloGrade* m = modelos_.value(Grade))
        m->Destacar(Linhas);
}

void TAbaHistoricoFornecedor::MostrarFolha(const QString& Paginas, const QString& Folha)
{
    // The sheets brought forward by the engine load nothing by themselves.
    const bool antes = carregando_;
    // Switching a tab emits currentChanged at once, so the flag must be up before it. The earlier
    // value is put back rather than false, so that a nested call does not lift the block of the
    // outer one.
    carregando_ = true;
    controles_.MostrarPagina(Paginas, Folha);
    carregando_ = antes;
}

QString TAbaHistoricoFornecedor::FolhaAtual(const QString& Paginas) const
{
    const auto* p = qobject_cast<const QTabWidget*>(controles_.Controle(Paginas));
    // Empty when the name is no tab widget or it has no sheet.
    return p && p->currentWidget() ? p->currentWidget()->objectName() : QString();
}

void TAbaHistoricoFornecedor::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    controles_.DefinirItens(Controle, Itens);
}

int TAbaHistoricoFornecedor::Indice(const QString& Controle) const
{
    return controles_.Indice(Controle);
}

void TAbaHistoricoFornecedor::DefinirIndice(const QString& Controle, int Indice)
{
    controles_.DefinirIndice(Controle, Indice);
}

double TAbaHistoricoFornecedor::Valor(const QString& Controle) const
{
    // A name that is missing or belongs to another kind of control reads as 0, just like an amount
    // of zero.
    const auto* e = qobject_cast<const TNumEdit*>(controles_.Controle(Controle));
    return e ? e->Value() : 0;
}

void TAbaHistoricoFornecedor::DefinirValor(const QString& Controle, double Valor)
{
    // Setting edtCreditoGerado or edtCreditoAproveitado to a different text calls the engine's
    // edtCreditoGeradoChange before this returns, unless carregando_ is set.
    if (auto* e = qobject_cast<TNumEdit*>(controles_.Controle(Controle)))
        e->SetValue(Valor);
}

QString TAbaHistoricoFornecedor::TextoCelula(const QString& Grade, int Linha, int Coluna) const
{
    const THistoricoModeloGrade* m = modelos_.value(Grade);
    // A row or column outside the grid gives an invalid index, for which data() returns nothing
    // and the text is empty.
    return m ? m->data(m->index(Linha, Coluna), Qt::DisplayRole).toString() : QString();
}

int TAbaHistoricoFornecedor::Linhas(const QString& Grade) const
{
    const THistoricoModeloGrade* m = modelos_.value(Grade);
    return m ? m->rowCount() : 0;
}
