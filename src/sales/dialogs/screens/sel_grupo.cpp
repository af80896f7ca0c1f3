/*
 * Lets the user tick groups and subgroups on a private copy of the caller's list. The widgets only
 * mirror that copy: row i of ckGrupo_ is item i of grupos_, and ckSubGrupo_ shows the subgroups of
 * the current group, so a handler turns a row straight into an object. A tick is written to the
 * object first, and the subgroup list is then redrawn from it where needed. preenchendo_ is raised
 * while code fills a list, so that the signals this causes are not taken for the user's. Executar
 * loads the copy, runs the dialog and decides whether the copy goes back.
 */
#include "sales/dialogs/screens/sel_grupo.h"

#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TSelGrupo::TSelGrupo(QWidget* Pai) : TFrmBasico(Pai)
{
    // Executar keeps the dialog on the stack and reads grupos_ after it has closed, so Qt must not
    // delete it on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(u"SelGrupo"_s);
    setWindowTitle(u"Seleção de Grupos/Subgrupos"_s);
    auto* v = new QVBoxLayout(this);
    auto* listas = new QGridLayout;
    listas->addWidget(new QLabel(u"Grupos"_s, this), 0, 0);
    listas->addWidget(new QLabel(u"Subgrupos"_s, this), 0, 1);
    ckGrupo_ = new QListWidget(this);
    ckGrupo_->setObjectName(u"ckGrupo"_s);
    ckSubGrupo_ = new QListWidget(this);
    ckSubGrupo_->setObjectName(u"ckSubGrupo"_s);
    listas->addWidget(ckGrupo_, 1, 0);
    listas->addWidget(ckSubGrupo_, 1, 1);
    auto* marcarGrupos = new QPushButton(u"Marcar/Desmarcar Todas"_s, this);
    marcarGrupos->setObjectName(u"BtMarcarGrupos"_s);
    marcarSubGrupos_ = new QPushButton(u"Marcar/Desmarcar Todas"_s, this);
    marcarSubGrupos_->setObjectName(u"BtMarcarSubGrupos"_s);
    listas->addWidget(marcarGrupos, 2, 0);
    listas->addWidget(marcarSubGrupos_, 2, 1);
    v->addLayout(listas, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* limpar = new QPushButton(u"&Limpar"_s, this);
    limpar->setObjectName(u"BtLimpar"_s);
    auto* ok = new QPushButton(u"&Ok"_s, this);
    ok->setObjectName(u"BtOk"_s);
    auto* sair = new QPushButton(u"&Sair"_s, this);
    sair->setObjectName(u"BtSair"_s);
    // In a QDialog an auto-default button is pressed by Enter; switched off, Enter in a list does
    // not trigger one of these.
    for (QPushButton* b : {marcarGrupos, marcarSubGrupos_, limpar, ok, sair})
        b->setAutoDefault(false);
    botoes->addWidget(limpar);
    botoes->addWidget(ok);
    botoes->addWidget(sair);
    v->addLayout(botoes);
    resize(620, 420);

    connect(ckGrupo_, &QListWidget::currentRowChanged, this, [this] {
        if (!preenchendo_)
            mostrarSubGrupos();
    });
    connect(ckGrupo_, &QListWidget::itemChanged, this, [this](QListWidgetItem* Item) {
        if (preenchendo_)
            return;
        const int linha = ckGrupo_->row(Item);
        if (linha < 0 || linha >= grupos_.Count())
            return;
        grupos_.GetItem(linha)->SetSelecionado(Item->checkState() == Qt::Checked);
        // Moving to another row emits currentRowChanged, which redraws the subgroups. If the row
        // is already current no signal comes, so the redraw is called directly; it is needed
        // because the subgroup list is enabled only for a ticked group.
        if (ckGrupo_->currentRow() != linha)
            ckGrupo_->setCurrentRow(linha);
        else
            mostrarSubGrupos();
    });
    connect(ckSubGrupo_, &QListWidget::itemChanged, this, [this](QListWidgetItem* Item) {
        TGrupo* g = grupoAtual();
        const int linha = ckSubGrupo_->row(Item);
        if (preenchendo_ || !g || linha < 0 || linha >= g->SubGrupos.Count())
            return;
        g->SubGrupos.GetItem(linha)->Selecionado = Item->checkState() == Qt::Checked;
    });
    connect(marcarGrupos, &QPushButton::clicked, this, [this] { marcarTodosGrupos(false); });
    connect(limpar, &QPushButton::clicked, this, [this] { marcarTodosGrupos(true); });
    connect(marcarSubGrupos_, &QPushButton::clicked, this, [this] {
        TGrupo* g = grupoAtual();
        if (!g || !ckSubGrupo_->isEnabled())
            return;
        // One unticked subgroup is enough to tick them all; only when all are ticked are they
        // cleared. Ticks 1, 1, 0 become 1, 1, 1, and the next click gives 0, 0, 0.
        bool algumDesmarcado = false;
        for (int i = 0; i < g->SubGrupos.Count(); ++i)
            algumDesmarcado = algumDesmarcado || !g->SubGrupos.GetItem(i)->Selecionado;
        for (int i = 0; i < g->SubGrupos.Count(); ++i)
            g->SubGrupos.GetItem(i)->Selecionado = algumDesmarcado;
        mostrarSubGrupos();
    });
    connect(ok, &QPushButton::clicked, this, [this] { this->ok(); });
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelGrupo::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

TGrupo* TSelGrupo::grupoAtual() const
{
    // currentRow is -1 when no row is current, so callers must expect a null group.
    const int linha = ckGrupo_->currentRow();
    return linha >= 0 && linha < grupos_.Count() ? grupos_.GetItem(linha) : nullptr;
}

void TSelGrupo::preencherGrupos()
{
    preenchendo_ = true;
    ckGrupo_->clear();
    for (int i = 0; i < grupos_.Count(); ++i) {
        const TGrupo* g = grupos_.GetItem(i);
        auto* item = new QListWidgetItem(g->CodGrupo + u" - "_s + g->Descricao, ckGrupo_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(g->Selecionado() ? Qt::Checked : Qt::Unchecked);
    }
    ckSubGrupo_->clear();
    preenchendo_ = false;
    // The flag is already down here, so selecting row 0 can redraw through the signal; the
    // explicit call covers the case where row 0 was current already. Each refill therefore returns
    // the user to the first group.
    if (grupos_.Count() > 0) {
        ckGrupo_->setCurrentRow(0);
        mostrarSubGrupos();
    } else {
        ckSubGrupo_->setEnabled(false);
        marcarSubGrupos_->setEnabled(false);
    }
}

void TSelGrupo::mostrarSubGrupos()
{
    preenchendo_ = true;
    ckSubGrupo_->clear();
    const TGrupo* g = grupoAtual();
    if (g)
        for (int i = 0; i < g->SubGrupos.Count(); ++i) {
            const TSubGrupo* s = g->SubGrupos.GetItem(i);
            auto* item = new QListWidgetItem(s->CodSubGrupo + u" - "_s + s->Descricao, ckSubGrupo_);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(s->Selecionado ? Qt::Checked : Qt::Unchecked);
        }
    // Without a current group, or with one that is not ticked, the subgroups can be seen but not
    // changed.
    const bool habilitado = g && g->Selecionado();
    ckSubGrupo_->setEnabled(habilitado);
    marcarSubGrupos_->setEnabled(habilitado);
    preenchendo_ = false;
}

void TSelGrupo::marcarTodosGrupos(bool Limpar)
{
    if (grupos_.Count() == 0)
        return;
    bool algumNaoSelecionado = false;
    for (int i = 0; i < grupos_.Count(); ++i)
        algumNaoSelecionado = algumNaoSelecionado || !grupos_.GetItem(i)->Selecionado();
    // Limpar forces everything off. Otherwise one unselected group is enough to select them all,
    // and only a fully selected list is cleared.
    const bool selecionar = !Limpar && algumNaoSelecionado;
    for (int i = 0; i < grupos_.Count(); ++i)
        grupos_.GetItem(i)->SetSelecionado(selecionar);
    preencherGrupos();
}

void TSelGrupo::ok()
{
    // Returning without accept keeps the dialog open until something is ticked or the user leaves
    // with Sair.
    if (obrigatorio_ && !grupos_.AlgumSelecionado()) {
        TMessageUtil::MostrarAlerta(u"Informe ao menos um grupo/subgrupo."_s);
        ckGrupo_->setFocus();
        return;
    }
    accept();
}

void TSelGrupo::Executar(TSQLConnection* Conexao, TColGrupo& Grupos, bool Obrigatorio)
{
    TSelGrupo dialogo(QApplication::activeWindow());
    dialogo.obrigatorio_ = Obrigatorio;
    Grupos.Copiar(dialogo.grupos_);
    if (dialogo.grupos_.Count() == 0)
        dialogo.grupos_.CarregarTodos(Conexao);
    dialogo.preencherGrupos();
    const bool ok = dialogoModal::executar(dialogo) == QDialog::Accepted;
    // Copiar copies into its argument, so this is the way back to the caller. A cancelled
    // mandatory choice with nothing ticked is copied too, which leaves the caller with no group
    // selected.
    if (ok || (Obrigatorio && !dialogo.grupos_.AlgumSelecionado()))
        dialogo.grupos_.Copiar(Grupos);
}

void TSelGrupo::Registrar()
{
    Registro<TSelecaoGrupos>::registrar(&TSelGrupo::Executar);
}
