/*
 * Searches the revenue natures by ID, code and description and hands the chosen one back to the
 * caller. Escolher() runs the dialog modally. BtOkClick() fills linhas_ and the grid together, and
 * aberto_ says that a result is on show. Enter on the grid or a double click goes through
 * escolhe(), which accepts only when Atual() has a row. Grid row i is always linhas_[i], so the
 * two must be filled and cleared together and the grid must not be sorted on its own.
 */
#include "registers/taxes/screens/f_pesq_nat_receita.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "registers/taxes/natureza_receita_bo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The pattern also accepts an empty text, so a field can be left blank. The validator is a child
// of the edit and is deleted with it.
QLineEdit* editDigitosPesquisaNatureza(QWidget* Pai, const char* Nome, int Maximo)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setMaxLength(Maximo);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

}  // namespace

TFPesqNatReceita::TFPesqNatReceita(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FPesqNatReceita"));
    setWindowTitle(QStringLiteral("Pesquisa de Natureza da Receita "));
    // The caller reads the row chosen once it is closed, then lets it go.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* raiz = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EdtCodigo = editDigitosPesquisaNatureza(this, "EdtCodigo", 9);
    EdtCodigo->setMaximumWidth(100);
    EdtNatureza = editDigitosPesquisaNatureza(this, "EdtNatureza", 3);
    EdtNatureza->setMaximumWidth(60);
    Descricao = new QPlainTextEdit(this);
    Descricao->setObjectName(QStringLiteral("Descricao"));
    Descricao->setTabChangesFocus(true);
    Descricao->setFixedHeight(60);
    connect(Descricao, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Descricao->toPlainText();
        if (t == t.toUpper())
            return;
        // setPlainText() sends the cursor back to the start, so its position is kept and restored.
        // The blocker stops the new text from calling this handler again.
        const int posicao = Descricao->textCursor().position();
        const QSignalBlocker bloqueio(Descricao);
        Descricao->setPlainText(t.toUpper());
        QTextCursor cursor = Descricao->textCursor();
        cursor.setPosition(posicao);
        Descricao->setTextCursor(cursor);
    });
    form->addRow(QStringLiteral("Código"), EdtCodigo);
    form->addRow(QStringLiteral("Natureza"), EdtNatureza);
    form->addRow(QStringLiteral("Descrição"), Descricao);
    raiz->addLayout(form);

    Lista = new QTableWidget(0, 4, this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Natureza"), QStringLiteral("Descrição"), QStringLiteral("Tabela")});
    Lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lista->setSelectionMode(QAbstractItemView::SingleSelection);
    Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Lista->setWordWrap(false);
    Lista->setTextElideMode(Qt::ElideRight);
    Lista->verticalHeader()->hide();
    Lista->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    Lista->setMinimumSize(620, 260);
    // With no result there is nothing to pick, so Tab passes over the grid until BtOkClick() gives
    // it a focus policy.
    Lista->setFocusPolicy(Qt::NoFocus);
    raiz->addWidget(Lista, 1);

    auto* botoes = new QHBoxLayout;
    auto botao = [&](QPushButton*& B, const char* Nome, const QString& Caption) {
        B = new QPushButton(Caption, this);
        B->setObjectName(QLatin1String(Nome));
        // An auto-default button would be pressed by Enter inside a dialog, while here Enter
        // belongs to TeclaEnter().
        B->setAutoDefault(false);
        botoes->addWidget(B);
    };
    botoes->addStretch(1);
    botao(BtLimpar, "BtLimpar", QStringLiteral("&Limpar"));
    botao(BtOk, "BtOk", QStringLiteral("&Ok"));
    botao(BtCancelar, "BtCancelar", QStringLiteral("&Cancelar"));
    raiz->addLayout(botoes);

    connect(BtOk, &QPushButton::clicked, this, &TFPesqNatReceita::BtOkClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFPesqNatReceita::BtLimparClick);
    connect(BtCancelar, &QPushButton::clicked, this, [this] { reject(); });
    connect(Lista, &QTableWidget::cellDoubleClicked, this, [this] { escolhe(); });
}

std::optional<TNatReceita> TFPesqNatReceita::Escolher(QWidget* Dono)
{
    // The dialog lives on the stack, so it must not delete itself on closing, and the chosen row
    // is returned by value before it is destroyed.
    TFPesqNatReceita pesquisa(Dono);
    if (dialogoModal::executar(pesquisa) != QDialog::Accepted)
        return std::nullopt;
    return pesquisa.Atual();
}

std::optional<TNatReceita> TFPesqNatReceita::Atual() const
{
    const int linha = Lista->currentRow();
    if (!aberto_ || linha < 0 || linha >= linhas_.size())
        return std::nullopt;
    return linhas_.at(linha);
}

void TFPesqNatReceita::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // A window can receive several show events. The routine is registered and the focus placed on
    // the first one only.
    if (mostrado_)
        return;
    mostrado_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    EdtCodigo->setFocus();
}

void TFPesqNatReceita::BtOkClick()
{
    try {
        // If the search throws, linhas_ is not assigned and the previous result stays on the grid,
        // still usable.
        linhas_ = TNaturezaReceitaBO(ConexaoPrincipal())
                      .Pesquisa(EdtCodigo->text(), EdtNatureza->text(), Descricao->toPlainText());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    if (linhas_.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Natureza da receita não localizada!"));
        // linhas_ is already empty here while the grid may still hold the rows of an earlier
        // search. Clearing brings both back in step, and empties the criteria too.
        BtLimparClick();
        return;
    }
    aberto_ = true;
    Lista->setRowCount(static_cast<int>(linhas_.size()));
    for (int i = 0; i < linhas_.size(); ++i) {
        const TNatReceita& n = linhas_.at(i);
        QString descricao = n.DescReceita;
        // Line breaks would spoil the one-line cell. Each character becomes its own space, so
        // "A\r\nB" shows as "A  B". The record in linhas_ keeps its original text.
        descricao.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        Lista->setItem(i, 0, new QTableWidgetItem(QString::number(n.Id)));
        Lista->setItem(i, 1, new QTableWidgetItem(n.CodReceita.trimmed()));
        Lista->setItem(i, 2, new QTableWidgetItem(descricao));
        Lista->setItem(i, 3, new QTableWidgetItem(n.Tabela.trimmed()));
    }
    // The first row becomes current, so Enter can pick it at once.
    Lista->setCurrentCell(0, 0);
    Lista->setFocusPolicy(Qt::StrongFocus);
    Lista->setFocus();
}

void TFPesqNatReceita::BtLimparClick()
{
    aberto_ = false;
    linhas_.clear();
    Lista->setRowCount(0);
    EdtCodigo->clear();
    EdtNatureza->clear();
    Descricao->clear();
    Lista->setFocusPolicy(Qt::NoFocus);
    EdtCodigo->setFocus();
}

void TFPesqNatReceita::escolhe()
{
    // Accepting only with a current row means that an accepted dialog has a nature for Escolher()
    // to return.
    if (aberto_ && Atual())
        accept();
}

bool TFPesqNatReceita::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == Lista) {
        Tecla = 0;
        escolhe();
        return true;
    }
    // The typed code is replaced by its completed form before the base class handles the key. A
    // blank field is left blank, which keeps it out of the completion.
    if (foco == EdtNatureza && !EdtNatureza->text().trimmed().isEmpty())
        EdtNatureza->setText(TNaturezaReceitaBO::NaturezaCompleta(EdtNatureza->text()));
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFPesqNatReceita::PodeFechar(int&)
{
    // Closing takes two steps when something is filled in or a result is open: the first request
    // clears the screen and is refused, the second finds it empty and is allowed.
    const bool preenchido = !EdtCodigo->text().isEmpty() || !EdtNatureza->text().isEmpty()
                            || !Descricao->toPlainText().isEmpty();
    if (preenchido || aberto_) {
        BtLimparClick();
        return false;
    }
    return true;
}
