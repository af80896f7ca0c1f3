/*
 * Shows the engine's chart accounts in a grid where the user marks, sorts and searches them. The
 * engine holds the rows, the marks and the current row; the grid is a copy, refilled after a mark
 * or a sort, and its row numbers must match those of Linhas(). The constructor leaves the grid
 * empty and Ok disabled, so Mostrar must come before each showing. ajustando_ keeps the dialog's
 * own cell moves from being reported back as the user's.
 */
#include "registers/accounts/screens/dlg_c_contab_lanc_avulso.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "registers/accounts/contas_lanc_avulso.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFDlgCContabLancAvulso::TFDlgCContabLancAvulso(TContasLancAvulso& Motor, QWidget* Pai)
    : TFrmBasico(Pai), motor_(Motor)
{
    setObjectName(u"FDlgCContabLancAvulso"_s);
    setWindowTitle(QString::fromUtf8(TContasLancAvulso::kTitulo));
    resize(520, 400);
    auto* geral = new QVBoxLayout(this);
    grade_ = new QTableWidget(0, 3, this);
    grade_->setObjectName(u"GridContas"_s);
    grade_->setHorizontalHeaderLabels({u"Selec."_s, u"Reduzida"_s, u"Descrição"_s});
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->verticalHeader()->setVisible(false);
    grade_->horizontalHeader()->setStretchLastSection(true);
    grade_->installEventFilter(this);
    geral->addWidget(grade_, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btOk_ = new QPushButton(u"&Ok"_s, this);
    btOk_->setObjectName(u"BtOk"_s);
    btOk_->setAutoDefault(false);
    btOk_->setEnabled(false);
    auto* cancelar = new QPushButton(u"&Cancelar"_s, this);
    cancelar->setObjectName(u"BtCancelar"_s);
    cancelar->setAutoDefault(false);
    botoes->addWidget(btOk_);
    botoes->addWidget(cancelar);
    geral->addLayout(botoes);

    digitacao_ = new QTimer(this);
    digitacao_->setObjectName(u"tmrDigitacao"_s);
    // Each key typed restarts this single-shot timer, so letters less than 1.5 s apart build one
    // search text. With keys at 0 s and 1 s, the text is cleared at 2.5 s.
    digitacao_->setInterval(1500);
    digitacao_->setSingleShot(true);
    connect(digitacao_, &QTimer::timeout, this, [this] { motor_.LimpaBusca(); });
    connect(btOk_, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { reject(); });
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this](int Linha) { marca(Linha); });
    connect(grade_, &QTableWidget::currentCellChanged, this, [this](int Linha) {
        if (!ajustando_)
            motor_.DefinirAtual(Linha);
    });
    connect(grade_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int Coluna) {
        motor_.Ordena(Coluna);
        preencher();
    });
}

void TFDlgCContabLancAvulso::Mostrar()
{
    btOk_->setEnabled(motor_.PodeGravar());
    preencher();
}

bool TFDlgCContabLancAvulso::TeclaEnter(int& Tecla)
{
    // Enter marks the current row only while the grid has the focus; elsewhere the base class
    // decides. Zeroing Tecla tells the caller that the key is used up.
    if (focusWidget() != grade_)
        return TFrmBasico::TeclaEnter(Tecla);
    Tecla = 0;
    marca(grade_->currentRow());
    return true;
}

void TFDlgCContabLancAvulso::preencher()
{
    // Changing the row count or the current cell raises currentCellChanged, which would replace
    // the engine's current row halfway through the fill.
    ajustando_ = true;
    const auto& linhas = motor_.Linhas();
    grade_->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        // The chosen ("N") rows carry the check mark.
        grade_->setItem(i, 0, new QTableWidgetItem(linhas[i].Marcador == u"S"_s ? QString() : u"✔"_s));
        // The visible text is only a check mark or nothing, so the engine's own mark is kept
        // beside it as item data.
        grade_->item(i, 0)->setData(Qt::UserRole, linhas[i].Marcador);
        grade_->setItem(i, 1, new QTableWidgetItem(QString::number(linhas[i].Reduzida)));
        grade_->setItem(i, 2, new QTableWidgetItem(linhas[i].Descricao));
    }
    if (motor_.Atual() >= 0)
        grade_->setCurrentCell(motor_.Atual(), 0);
    ajustando_ = false;
}

void TFDlgCContabLancAvulso::marca(int Linha)
{
    // currentRow gives -1 when no cell is current; the engine then keeps its own current row, and
    // Marca still runs on that.
    if (Linha >= 0)
        motor_.DefinirAtual(Linha);
    motor_.Marca();
    preencher();
}

void TFDlgCContabLancAvulso::ok()
{
    try {
        motor_.Ok();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        // A failed save leaves the dialog open with its marks on screen.
        return;
    }
    // Closes with reject after a successful save too, so the dialog's result code does not tell
    // saving from cancelling.
    reject();
}

bool TFDlgCContabLancAvulso::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    try {
        // True from the engine closes the dialog; false keeps it open, with the rows drawn again
        // to show what Esc changed in the engine.
        if (motor_.Esc()) {
            grade_->setFocus();
            reject();
        } else {
            preencher();
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
    return true;
}

bool TFDlgCContabLancAvulso::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == grade_ && Evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        // Tested before the search because a space is printable too and would otherwise be taken
        // as search text.
        if (tecla->key() == Qt::Key_Space) {
            marca(grade_->currentRow());
            return true;
        }
        const QString texto = tecla->text();
        if (!texto.isEmpty() && texto.at(0).isPrint()) {
            digitacao_->start();
            const int linha = motor_.Digita(texto);
            ajustando_ = true;
            // A negative row means there is nothing to move to, so the selection stays. The column
            // is kept, or 0 is used when no cell is current (-1).
            if (linha >= 0)
                grade_->setCurrentCell(linha, grade_->currentColumn() < 0 ? 0 : grade_->currentColumn());
            ajustando_ = false;
            return true;
        }
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}
