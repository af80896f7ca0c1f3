/*
 * Has the clerk enter the components of a kit one by one and reports whether the kit may be
 * accepted. Validar() builds an engine for the run, and the dialog opens only if Preparar() finds
 * something to check. Enter in the product box scans, Delete in the grid removes a row, and each
 * change is followed by mostrar(), which refills the grid from the engine. The engine exists only
 * while Validar() runs, so the handlers test motor_ before using it.
 */
#include "sales/dialogs/screens/f_valida_componentes_kit.h"

#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/formato_br.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFValidaComponentesKit::TFValidaComponentesKit(QWidget* Pai) : TFrmBasico(Pai)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(u"FValidaComponentesKit"_s);
    setWindowTitle(u"Validação de Componentes do Kit"_s);
    auto* v = new QVBoxLayout(this);
    auto* cabecalho = new QGridLayout;
    const auto campo = [&](const QString& Nome, const QString& Rotulo, int Coluna, int Largura) {
        auto* e = new QLineEdit(this);
        e->setObjectName(Nome);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        // A width of 0 leaves the box free to take the remaining space, as the description does.
        if (Largura > 0)
            e->setFixedWidth(Largura);
        cabecalho->addWidget(new QLabel(Rotulo, this), 0, Coluna);
        cabecalho->addWidget(e, 1, Coluna);
    };
    campo(u"EdtQuantidade"_s, u"Quantidade"_s, 0, 80);
    campo(u"EdtUnidade"_s, u"Unidade"_s, 1, 60);
    campo(u"EdtDescricao"_s, u"Descrição"_s, 2, 0);
    v->addLayout(cabecalho);
    v->addWidget(new QLabel(u"INFORME O PRODUTO:"_s, this));
    produto_ = new QLineEdit(this);
    produto_->setObjectName(u"EdtProduto"_s);
    v->addWidget(produto_);
    grade_ = new QTableWidget(0, 3, this);
    grade_->setObjectName(u"GridComponentes"_s);
    grade_->setHorizontalHeaderLabels({u"Produto"_s, u"Descrição"_s, u"Quantidade"_s});
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->verticalHeader()->setVisible(false);
    grade_->setColumnWidth(0, 70);
    grade_->setColumnWidth(1, 330);
    grade_->setColumnWidth(2, 80);
    v->addWidget(grade_, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    const auto botao = [&](const QString& Nome, const QString& Texto) {
        auto* b = new QPushButton(Texto, this);
        b->setObjectName(Nome);
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    QPushButton* ok = botao(u"BtnOk"_s, u"&Ok"_s);
    QPushButton* limpar = botao(u"BtnLimpar"_s, u"&Limpar"_s);
    QPushButton* sair = botao(u"BtnSair"_s, u"&Sair"_s);
    v->addLayout(botoes);
    connect(ok, &QPushButton::clicked, this, [this] {
        // OK closes the dialog only when the engine agrees; otherwise the focus returns to the
        // product box for the next scan. This path does not go through reject(), so the leaving
        // question is not asked.
        if (motor_ && motor_->Ok())
            accept();
        else
            produto_->setFocus();
    });
    connect(limpar, &QPushButton::clicked, this, [this] {
        if (motor_)
            motor_->Limpar();
        mostrar();
    });
    connect(sair, &QPushButton::clicked, this, &TFValidaComponentesKit::reject);
    resize(540, 360);
}

TFValidaComponentesKit::~TFValidaComponentesKit() = default;

void TFValidaComponentesKit::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TFValidaComponentesKit::mostrar()
{
    // Without an engine the list is empty and the grid is cleared.
    const QList<TComponenteValidado> linhas = motor_ ? motor_->LinhasDoKit() : QList<TComponenteValidado>{};
    grade_->setRowCount(static_cast<int>(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r) {
        grade_->setItem(r, 0, new QTableWidgetItem(linhas[r].Codigo));
        grade_->setItem(r, 1, new QTableWidgetItem(linhas[r].Descricao));
        auto* q = new QTableWidgetItem(formatoBR::numero(linhas[r].Quantidade, 2));
        q->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade_->setItem(r, 2, q);
    }
}

bool TFValidaComponentesKit::Validar(const QString& CodKit, TTabelaValidacaoKit Tabela, double Quantidade)
{
    QList<TComponenteValidado> semLista;
    // semLista serves a caller that set no list. It is local to this call, so the engine is reset
    // before each return and cannot outlive it.
    motor_ = std::make_unique<TMotorValidaComponentesKit>(ConexaoPrincipal(), Componentes ? *Componentes : semLista);
    // False from Preparar() means there is nothing to validate, so the kit is accepted without
    // showing the dialog.
    if (!motor_->Preparar(CodKit, Tabela, Quantidade)) {
        motor_.reset();
        return true;
    }
    findChild<QLineEdit*>(u"EdtQuantidade"_s)->setText(formatoBR::numero(motor_->QuantidadeKit(), 2));
    findChild<QLineEdit*>(u"EdtUnidade"_s)->setText(motor_->UnidadeKit());
    findChild<QLineEdit*>(u"EdtDescricao"_s)->setText(motor_->DescricaoKit());
    mostrar();
    produto_->setFocus();
    const bool ok = dialogoModal::executar(*this) == QDialog::Accepted;
    motor_.reset();
    return ok;
}

void TFValidaComponentesKit::reject()
{
    // "&Sair", Esc and the window's close all ask first.
    if (saindo_ || !motor_ || motor_->Sair()) {
        saindo_ = true;
        QDialog::reject();
        saindo_ = false;
        return;
    }
    mostrar();
    produto_->setFocus();
}

bool TFValidaComponentesKit::FormKeyDown(QKeyEvent* Evento)
{
    QWidget* foco = focusWidget();
    if ((Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter) && foco == produto_ && motor_) {
        UltimaTecla = VK_RETURN;
        // Escanear() works on a local copy of the text, and the box is then set to what it leaves
        // there. The focus stays in the box, so the next product can be scanned straight away.
        QString texto = produto_->text();
        motor_->Escanear(texto);
        produto_->setText(texto);
        mostrar();
        produto_->setFocus();
        return true;
    }
    // Delete removes a row only while the grid itself has the focus; in the product box it goes to
    // the base form.
    if (Evento->key() == Qt::Key_Delete && foco == grade_ && motor_) {
        // currentRow() is -1 when no row is current, and that must not reach Remover() as an
        // index.
        if (grade_->rowCount() > 0 && grade_->currentRow() >= 0)
            motor_->Remover(grade_->currentRow());
        mostrar();
        return true;
    }
    if (Evento->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}
