/*
 * Searches carriers by the typed text and hands the chosen one back in CodTranspt, Nome and Placa.
 * A search fills linhas_ and the grid in the same order, and escolhe copies the entry at the
 * grid's current row before accepting the dialog. The three results are emptied on each showing,
 * so they stay empty when the clerk leaves without choosing.
 */
#include "sales/exitauth/screens/pesq_transp.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFPesqTransp::TFPesqTransp(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"FPesqTransp"_s);
    setWindowTitle(u"Pesquisa de Transportadoras"_s);
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(u"Digite parte do nome a ser pesquisado."_s, this));
    texto_ = new QLineEdit(this);
    texto_->setObjectName(u"Texto"_s);
    // textEdited fires for the user's typing but not for setText, so the upper-casing does not
    // call itself. setText moves the cursor to the end, hence the restore: typing "x" between A
    // and B gives "AXB" with the cursor back at 2.
    connect(texto_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int cursor = texto_->cursorPosition();
        texto_->setText(t.toUpper());
        texto_->setCursorPosition(cursor);
    });
    v->addWidget(texto_);
    grade_ = new QTableWidget(0, 5, this);
    grade_->setObjectName(u"GridPesquisa"_s);
    grade_->setHorizontalHeaderLabels({u"Nome"_s, u"Código"_s, u"Placa"_s, u"Cnpj / Cpf"_s, u"Insc. Estadual"_s});
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->verticalHeader()->hide();
    grade_->setEnabled(false);
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this] { escolhe(); });
    v->addWidget(grade_);
    auto* botoes = new QHBoxLayout;
    const struct {
        const char* nome;
        const char* legenda;
        void (TFPesqTransp::*acao)();
    } lista[] = {{"btPesquisar", "&Pesquisar", &TFPesqTransp::BtPesquisarClick},
                 {"btLimpar", "&Limpar", &TFPesqTransp::BtLimparClick},
                 {"btSair", "&Sair", nullptr}};
    for (const auto& b : lista) {
        auto* botao = new QPushButton(QString::fromUtf8(b.legenda), this);
        botao->setObjectName(QString::fromLatin1(b.nome));
        botao->setAutoDefault(false);
        // The pointer is copied into the lambda because lista is local to the constructor. A null
        // one marks the button that rejects the dialog.
        const auto acao = b.acao;
        connect(botao, &QPushButton::clicked, this, [this, acao] {
            if (acao)
                (this->*acao)();
            else
                reject();
        });
        botoes->addWidget(botao);
    }
    v->addLayout(botoes);
}

void TFPesqTransp::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // Clearing here keeps an earlier choice from being taken for a new one when the dialog is
    // shown again.
    CodTranspt.clear();
    Nome.clear();
    Placa.clear();
    texto_->clear();
    texto_->setFocus();
}

void TFPesqTransp::BtPesquisarClick()
{
    linhas_ = TPesquisaTransportadoras(ConexaoPrincipal()).Pesquisar(texto_->text());
    grade_->setRowCount(0);
    if (linhas_.isEmpty()) {
        grade_->setEnabled(false);
        TMessageUtil::MostrarAlerta(u"Não existem transportadoras cadastradas com essas iniciais."_s);
        texto_->clear();
        texto_->setFocus();
        return;
    }
    grade_->setRowCount(static_cast<int>(linhas_.size()));
    for (int i = 0; i < linhas_.size(); ++i) {
        const auto& t = linhas_[i];
        // The order must match the header labels set in the constructor.
        const QStringList celulas{t.Nome, t.CodTranspt, t.Placa, t.CgcCpf, t.InscEst};
        for (int c = 0; c < celulas.size(); ++c)
            grade_->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    grade_->setEnabled(true);
    // The first row becomes current, so a second Enter right after a search chooses the first
    // carrier.
    grade_->setCurrentCell(0, 0);
    grade_->setFocus();
}

void TFPesqTransp::BtLimparClick()
{
    linhas_.clear();
    grade_->setRowCount(0);
    grade_->setEnabled(false);
    texto_->clear();
    texto_->setFocus();
}

void TFPesqTransp::escolhe()
{
    const int linha = grade_->currentRow();
    // Without a current row currentRow() is -1; the dialog then stays open and the results stay
    // untouched.
    if (linha < 0 || linha >= linhas_.size())
        return;
    CodTranspt = linhas_[linha].CodTranspt;
    Nome = linhas_[linha].Nome;
    Placa = linhas_[linha].Placa;
    accept();
}

bool TFPesqTransp::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    // Enter depends on the focus: it chooses in the grid, searches in the text field and goes to
    // the base class elsewhere.
    if (tecla == VK_RETURN && focusWidget() == grade_) {
        escolhe();
        return true;
    }
    if (tecla == VK_RETURN && focusWidget() == texto_) {
        BtPesquisarClick();
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

bool TFPesqTransp::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // Esc works in two steps: with "ABC" typed, the first press clears the text and the rows, and
    // the next one rejects the dialog.
    if (!texto_->text().isEmpty())
        BtLimparClick();
    else
        reject();
    return true;
}
