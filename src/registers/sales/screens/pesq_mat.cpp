/*
 * Lets the user search materials by description in a modal dialog and hands one row back.
 * PPesquisaMat fills linhas_ and the grid in the same order, so the grid's current row is also the
 * index into linhas_, and moving between rows reads the stock. Ok, Sair, Enter and a double click
 * all end in done(), which copies the current row to Escolhido and to the program-wide Retornado()
 * unless the last key was Esc. UltimaTecla therefore steers both the stock reading and the answer.
 */
#include "registers/sales/screens/pesq_mat.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "registers/sales/pesquisa_materiais.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The code the form records for the arrow down.
constexpr int kSetaAbaixo = 40;

QPushButton* botao(QWidget* Pai, const char* Nome, const QString& Texto)
{
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QLatin1String(Nome));
    // Without this a button could take Enter for itself, while here TeclaEnter decides what Enter
    // does from the focused field.
    b->setAutoDefault(false);
    return b;
}

// The one search dialog open, if any.
QPointer<TFPesqMat>& aberto()
{
    // A QPointer turns null by itself when its dialog is destroyed, so a search left by an
    // exception does not block the next one.
    static QPointer<TFPesqMat> dialogo;
    return dialogo;
}

}  // namespace

TMaterialPesquisado& TFPesqMat::Retornado()
{
    static TMaterialPesquisado valores;
    return valores;
}

TFPesqMat::TFPesqMat(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"FPesqMat"_s);
    setWindowTitle(u"Pesquisa de Materiais"_s);
    // Its caller reads the answer once it is closed, then lets it go.
    setAttribute(Qt::WA_DeleteOnClose, false);
    Retornado().CodMat.clear();
    Retornado().Descricao.clear();

    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* texto = new QVBoxLayout;
    texto->addWidget(new QLabel(u"Digite parte ou descrição completa a  ser pesquisada"_s, this));
    EdtDescMat = new QLineEdit(this);
    EdtDescMat->setObjectName(u"EdtDescMat"_s);
    texto->addWidget(EdtDescMat);
    topo->addLayout(texto, 1);
    rgTipoFiltro = new TRadioGroup(u"Filtragem"_s, {u"Iniciado por"_s, u"Contendo"_s}, 1, this);
    rgTipoFiltro->setObjectName(u"rgTipoFiltro"_s);
    rgTipoFiltro->SetItemIndex(0);
    topo->addWidget(rgTipoFiltro);
    v->addLayout(topo);

    DbgPesqMat = new QTableWidget(0, 5, this);
    DbgPesqMat->setObjectName(u"DbgPesqMat"_s);
    DbgPesqMat->setHorizontalHeaderLabels({u"Código"_s, u"Descrição"_s, u"Unidade"_s, u"Ativo"_s, u"Referência"_s});
    DbgPesqMat->setSelectionBehavior(QAbstractItemView::SelectRows);
    DbgPesqMat->setSelectionMode(QAbstractItemView::SingleSelection);
    DbgPesqMat->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DbgPesqMat->verticalHeader()->hide();
    DbgPesqMat->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    v->addWidget(DbgPesqMat, 1);

    auto* baixo = new QHBoxLayout;
    baixo->addWidget(new QLabel(u"Estoque"_s, this));
    LblEstoque = new QLabel(this);
    LblEstoque->setObjectName(u"LblEstoque"_s);
    LblEstoque->setMinimumWidth(80);
    baixo->addWidget(LblEstoque);
    baixo->addStretch();
    BtNovo = botao(this, "BtNovo", u"&Limpar"_s);
    BtFinaliza = botao(this, "BtFinaliza", u"&Ok"_s);
    BtSair = botao(this, "BtSair", u"&Sair"_s);
    for (QPushButton* b : {BtNovo, BtFinaliza, BtSair})
        baixo->addWidget(b);
    v->addLayout(baixo);
    resize(640, 420);

    connect(BtNovo, &QPushButton::clicked, this, [this] { BtNovoClick(); });
    connect(BtFinaliza, &QPushButton::clicked, this, [this] { accept(); });
    // Sair still hands back the row under the cursor, because done() looks at the last key and not
    // at the result code.
    connect(BtSair, &QPushButton::clicked, this, [this] { reject(); });
    connect(DbgPesqMat, &QTableWidget::cellDoubleClicked, this, [this] { DbgPesqMatDblClick(); });
    // Emptying the grid also raises this signal, with row -1; DsMateriaisDataChange ignores rows
    // outside linhas_.
    connect(DbgPesqMat, &QTableWidget::currentCellChanged, this, [this](int Linha, int Coluna, int LinhaAntes, int) {
        if (Linha != LinhaAntes)
            DsMateriaisDataChange();
        else if (Coluna >= 0 && UltimaTeclaEnter())
            // Another column entered with Enter held: the row is chosen.
            accept();
    });
}

TFPesqMat::~TFPesqMat() = default;

void TFPesqMat::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // Subtracting the window's own centre gives its top left corner: a 640 by 420 window on a free
    // area of 1920 by 1040 at the origin goes to 959 - 319 = 640 and 519 - 209 = 310.
    if (const QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    EdtDescMat->setFocus();
}

void TFPesqMat::PPesquisaMat()
{
    // Emptied before the grid, so a change of current cell raised while the rows go finds no
    // material to query.
    linhas_.clear();
    DbgPesqMat->setRowCount(0);
    LblEstoque->clear();
    try {
        linhas_ = TPesquisaMateriais(ConexaoPrincipal()).Pesquisa(EdtDescMat->text(), rgTipoFiltro->ItemIndex() == 1);
    } catch (const std::exception&) {
        TMessageUtil::MostrarAlerta(u"Erro na pesquisa de materiais!"_s);
        EdtDescMat->clear();
        EdtDescMat->setFocus();
        return;
    }
    if (linhas_.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Não existem materiais cadastrados com essas iniciais!"_s);
        EdtDescMat->clear();
        EdtDescMat->setFocus();
        return;
    }
    DbgPesqMat->setRowCount(static_cast<int>(linhas_.size()));
    for (int i = 0; i < linhas_.size(); ++i) {
        const TMaterialPesquisado& m = linhas_[i];
        const QStringList celulas{m.CodMat, m.Descricao, m.UnidadeSaida, m.Ativo, m.Referencia};
        for (int c = 0; c < celulas.size(); ++c)
            DbgPesqMat->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    // linhas_ is already filled here, as it must be: going from no row to row 0 raises the row
    // change that asks for the first material's stock.
    DbgPesqMat->setCurrentCell(0, 0);
    DbgPesqMat->setFocus();
}

void TFPesqMat::DsMateriaisDataChange()
{
    // The stock is queried when no key is recorded or the row was reached with an arrow up or
    // down; after another key the method stops before the query.
    if (UltimaTecla != 0 && UltimaTecla != VK_UP && UltimaTecla != kSetaAbaixo)
        return;
    const int linha = DbgPesqMat->currentRow();
    if (linha < 0 || linha >= linhas_.size())
        return;
    try {
        LblEstoque->setText(
            TPesquisaMateriais(ConexaoPrincipal()).Estoque(linhas_[linha].CodMat, ValoresLogin().FilialLogada));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QString::fromUtf8(e.what()));
    }
    DbgPesqMat->setFocus();
}

void TFPesqMat::BtNovoClick()
{
    linhas_.clear();
    DbgPesqMat->setRowCount(0);
    LblEstoque->clear();
    EdtDescMat->clear();
    EdtDescMat->setFocus();
}

void TFPesqMat::DbgPesqMatDblClick()
{
    // Recording Enter replaces an Esc that may still be the last key, which would make done() drop
    // the row just chosen.
    UltimaTecla = VK_RETURN;
    accept();
}

bool TFPesqMat::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == DbgPesqMat) {
        // Enter on a row chooses it.
        Tecla = 0;
        accept();
        return true;
    }
    // Within the filter group the focus sits on one of its radio buttons, hence the ancestor test.
    if (foco == EdtDescMat || (foco && rgTipoFiltro->isAncestorOf(foco))) {
        Tecla = 0;
        PPesquisaMat();
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

void TFPesqMat::done(int Resultado)
{
    // Emptied first, so Esc or an empty grid (current row -1) hands back an empty code. All this
    // comes before the base call, which ends the dialog.
    Escolhido = {};
    const int linha = DbgPesqMat->currentRow();
    if (!UltimaTeclaEsc() && linha >= 0 && linha < linhas_.size())
        Escolhido = linhas_[linha];
    if (!UltimaTeclaEsc()) {
        // Closing with Esc leaves the values of an earlier search alone.
        TMaterialPesquisado& r = Retornado();
        r.CodMat = Escolhido.CodMat;
        r.Descricao = Escolhido.Descricao;
        r.UnidadeSaida = Escolhido.UnidadeSaida;
        r.Referencia = Escolhido.Referencia;
    }
    TFrmBasico::done(Resultado);
}

namespace pesquisaMateriais {

std::optional<TMaterialPesquisado> Pesquisar(QWidget* Pai)
{
    // No value means a search was already open; a value with an empty code means this one ended
    // without a choice.
    if (aberto())
        return std::nullopt;
    // The dialog lives on the stack, which is why its constructor turns delete-on-close off: Qt
    // must not delete it.
    TFPesqMat dialogo(Pai);
    aberto() = &dialogo;
    dialogoModal::executar(dialogo);
    aberto() = nullptr;
    // Escolhido is the dialog's own copy, so emptying the shared answer does not touch what is
    // returned.
    TFPesqMat::Retornado().CodMat.clear();
    TFPesqMat::Retornado().Descricao.clear();
    return dialogo.Escolhido;
}

}  // namespace pesquisaMateriais
