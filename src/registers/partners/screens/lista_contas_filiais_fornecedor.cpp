#include "registers/partners/screens/lista_contas_filiais_fornecedor.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

using namespace Qt::Literals::StringLiterals;

// The editor of the account cells: the engine says which cells take it,
// which keys it takes, and gets the text typed; Enter commits and then runs
// the grid's Enter.
class TListaContasFiliaisFornecedor::Editor : public QStyledItemDelegate {
public:
    explicit Editor(TListaContasFiliaisFornecedor& Lista) : QStyledItemDelegate(&Lista), lista_(Lista) {}

    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        bool edita = false;
        lista_.protegido([&] { edita = lista_.contas_->GridContasGetEditText(Indice.row(), Indice.column()); });
        if (!edita)
            return nullptr;
        auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(Pai, Opcao, Indice));
        if (editor) {
            editor->setProperty("linhaConta", Indice.row());
            editor->installEventFilter(const_cast<Editor*>(this));
        }
        return editor;
    }
    void setModelData(QWidget* Widget, QAbstractItemModel*, const QModelIndex& Indice) const override
    {
        const QString texto = static_cast<QLineEdit*>(Widget)->text();
        lista_.protegido([&] { lista_.contas_->GridContasSetEditText(Indice.row(), Indice.column(), texto); });
    }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        auto* editor = qobject_cast<QLineEdit*>(Objeto);
        if (!editor || Evento->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(Objeto, Evento);
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        const int linha = editor->property("linhaConta").toInt();
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            lista_.protegido([&] { lista_.contas_->GridContasKeyDown(linha, 1); });
            return true;
        }
        if (tecla->key() == Qt::Key_Escape || tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Left
            || tecla->key() == Qt::Key_Right || tecla->key() == Qt::Key_Delete || tecla->text().isEmpty())
            return QStyledItemDelegate::eventFilter(Objeto, Evento);
        const QChar c = tecla->key() == Qt::Key_Backspace ? QChar(u'\b') : tecla->text().at(0);
        bool aceita = false;
        lista_.protegido([&] { aceita = lista_.contas_->GridContasKeyPress(linha, 1, editor->text(), c); });
        return aceita ? QStyledItemDelegate::eventFilter(Objeto, Evento) : true;
    }

private:
    TListaContasFiliaisFornecedor& lista_;
};

TListaContasFiliaisFornecedor::TListaContasFiliaisFornecedor(QWidget* Pai)
    : QGroupBox(u"Lista de Contas p/ Filiais"_s, Pai)
{
    setObjectName(u"gbContas"_s);
    setFixedHeight(148);
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(4, 2, 4, 2);
    geral->setSpacing(2);

    GridContas = new QTableWidget(0, 3, this);
    GridContas->setObjectName(u"GridContas"_s);
    GridContas->setHorizontalHeaderLabels({u"Filial"_s, u"Conta"_s, u"Descrição"_s});
    GridContas->verticalHeader()->hide();
    GridContas->verticalHeader()->setDefaultSectionSize(18);
    GridContas->setSelectionMode(QAbstractItemView::SingleSelection);
    GridContas->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    GridContas->setItemDelegate(new Editor(*this));
    GridContas->installEventFilter(this);
    geral->addWidget(GridContas, 1);

    auto* botoes = new QHBoxLayout;
    btLimparContas = new QPushButton(u"Limpar Lista"_s, this);
    btLimparContas->setObjectName(u"btLimparContas"_s);
    btFecharContas = new QPushButton(u"Fechar Lista de Contas"_s, this);
    btFecharContas->setObjectName(u"btFecharContas"_s);
    botoes->addStretch(1);
    botoes->addWidget(btLimparContas);
    botoes->addWidget(btFecharContas);
    geral->addLayout(botoes);

    // The accounts' list box lies over the grid, beside the branch column.
    ListaContas = new QListWidget(this);
    ListaContas->setObjectName(u"ListaContas"_s);
    ListaContas->installEventFilter(this);
    ListaContas->hide();

    connect(btLimparContas, &QPushButton::clicked, this, [this] { protegido([this] { contas_->btLimparContasClick(); }); });
    connect(btFecharContas, &QPushButton::clicked, this, [this] { protegido([this] { contas_->FecharLista(); }); });
    connect(GridContas, &QTableWidget::cellDoubleClicked, this,
            [this] { protegido([this] { contas_->GridContasDblClick(); }); });
    connect(ListaContas, &QListWidget::itemDoubleClicked, this,
            [this] { protegido([this] { contas_->ListaContasDblClick(); }); });
    hide();
}

TListaContasFiliaisFornecedor::~TListaContasFiliaisFornecedor() = default;

void TListaContasFiliaisFornecedor::Ligar(TContasFiliaisFornecedor* Contas)
{
    contas_ = Contas;
}

void TListaContasFiliaisFornecedor::protegido(const std::function<void()>& Acao)
{
    if (!contas_)
        return;
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

bool TListaContasFiliaisFornecedor::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress && contas_) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (Objeto == GridContas) {
            if (enter) {
                const int linha = GridContas->currentRow();
                const int coluna = GridContas->currentColumn();
                protegido([&] { contas_->GridContasKeyDown(linha, coluna); });
                return true;
            }
            if (tecla == Qt::Key_Escape) {
                protegido([this] { contas_->FecharLista(); });
                return true;
            }
        }
        if (Objeto == ListaContas && (enter || tecla == Qt::Key_Escape)) {
            protegido([&] { enter ? contas_->ListaContasDblClick() : contas_->ListaContasEsc(); });
            return true;
        }
    }
    return QGroupBox::eventFilter(Objeto, Evento);
}

void TListaContasFiliaisFornecedor::resizeEvent(QResizeEvent* Evento)
{
    QGroupBox::resizeEvent(Evento);
    ajustarColunas();
}

void TListaContasFiliaisFornecedor::ajustarColunas()
{
    const int largura = GridContas->width();
    GridContas->setColumnWidth(0, 100);
    GridContas->setColumnWidth(1, 70);
    GridContas->setColumnWidth(2, std::max(60, largura - 200));
    const QRect r = GridContas->geometry();
    ListaContas->setGeometry(r.left() + 105, r.top() + 18, std::max(100, largura - 127), std::max(40, r.height() - 18));
}

void TListaContasFiliaisFornecedor::MostrarLista(bool Sim)
{
    setVisible(Sim);
    if (Sim)
        ajustarColunas();
}

bool TListaContasFiliaisFornecedor::ListaVisivel() const
{
    return !isHidden();
}

void TListaContasFiliaisFornecedor::DefinirLinhas(const QList<TLinhaContaFilialFornecedor>& Linhas)
{
    // The titles are the grid's fixed row (its header); a row per branch.
    GridContas->setRowCount(static_cast<int>(Linhas.size()));
    for (int i = 0; i < Linhas.size(); ++i) {
        const auto& l = Linhas.at(i);
        const QStringList textos = {l.Filial, l.Conta, l.Descricao};
        for (int c = 0; c < 3; ++c) {
            QTableWidgetItem* item = GridContas->item(i, c);
            if (!item) {
                item = new QTableWidgetItem;
                GridContas->setItem(i, c, item);
            }
            item->setText(textos.at(c));
            item->setFlags(c == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        }
    }
}

void TListaContasFiliaisFornecedor::DefinirCelulaAtual(int Linha, int Coluna)
{
    if (Linha >= 0 && Linha < GridContas->rowCount())
        GridContas->setCurrentCell(Linha, Coluna);
}

int TListaContasFiliaisFornecedor::LinhaAtual() const
{
    return GridContas->currentRow();
}

void TListaContasFiliaisFornecedor::HabilitarLimpar(bool Sim)
{
    btLimparContas->setEnabled(Sim);
}

void TListaContasFiliaisFornecedor::DefinirContas(const QList<TContaListaFornecedor>& Contas)
{
    ListaContas->clear();
    for (const auto& c : Contas)
        ListaContas->addItem(c.ContaRedu + u"  "_s + c.ContaAnal + u"  "_s + c.Descricao);
    if (!Contas.isEmpty())
        ListaContas->setCurrentRow(0);
}

void TListaContasFiliaisFornecedor::MostrarListaContas(bool Sim)
{
    ListaContas->setVisible(Sim);
    if (Sim) {
        ajustarColunas();
        ListaContas->raise();
        ListaContas->setFocus();
    }
}

int TListaContasFiliaisFornecedor::ContaAtual() const
{
    return ListaContas->currentRow();
}

void TListaContasFiliaisFornecedor::FocarGrade()
{
    GridContas->setFocus();
}

void TListaContasFiliaisFornecedor::FocarFechar()
{
    btFecharContas->setFocus();
}
