/*
 * Lets the user list, add, change and delete the e-mail addresses of one branch in a grid.
 * CarregaEmails fills the grid, works out the next code and sets the buttons by mode and access
 * level; a button then puts "I", "A" or "E" in operacao_, which decides what Ok, Enter and Delete
 * do. New and edited rows carry a mark in the hidden column, and Ok validates and writes those
 * rows alone. BtCancelarClick is the common way out: it ends the operation and reloads the grid,
 * also after a save or a deletion.
 */
#include "access/filiais/screens/cad_emails_nfe.h"

#include "access/filiais/cadastro_filiais_regras.h"
#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/rotinas_tela.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Columns of the grid; the fourth, hidden, holds "*" on a new or edited row.
enum { kColCodigoEmail = 0, kColEmpresaEmail = 1, kColEmail = 2, kColMarcaEmail = 3 };

const QString kMarcaEmail = QStringLiteral("*");

}  // namespace

TFCadEmailsNfe::TFCadEmailsNfe(QWidget* Pai) : TFrmBasico(Pai), emails_(dbMovanta::atual())
{
    setObjectName(QStringLiteral("FCadEmailsNfe"));
    setWindowTitle(QStringLiteral("Cadastro de e-mails para envio da Nfe"));
    GridEmails = new QTableWidget(1, 4, this);
    GridEmails->setObjectName(QStringLiteral("GridEmails"));
    GridEmails->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Empresa"), QStringLiteral("Email"),
                                           QString()});
    GridEmails->setColumnWidth(kColCodigoEmail, 47);
    GridEmails->setColumnWidth(kColEmpresaEmail, 51);
    GridEmails->setColumnWidth(kColEmail, 292);
    GridEmails->setColumnHidden(kColMarcaEmail, true);
    GridEmails->verticalHeader()->hide();
    GridEmails->installEventFilter(this);
    // A user's edit of an address during an alteration marks its row for Ok. Cells written by the
    // code are kept out by carregando_, and the write of the mark itself by the column test as
    // well.
    connect(GridEmails, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        if (!carregando_ && operacao_ == QLatin1String("A") && Item->column() == kColEmail)
            defineCelula(Item->row(), kColMarcaEmail, kMarcaEmail);
    });

    BtInc = FNovoBotao(this, "BtInc", QStringLiteral("&Inclusão"));
    BtAlt = FNovoBotao(this, "BtAlt", QStringLiteral("&Alteração"));
    BtExc = FNovoBotao(this, "BtExc", QStringLiteral("&Exclusão"));
    BtOk = FNovoBotao(this, "BtOk", QStringLiteral("&Ok"));
    BtCancelar = FNovoBotao(this, "BtCancelar", QStringLiteral("&Cancelar"));
    BtSair = FNovoBotao(this, "BtSair", QStringLiteral("&Sair"));
    BtOk->setEnabled(false);
    BtCancelar->setEnabled(false);
    auto* lb = new QHBoxLayout;
    for (QPushButton* b : {BtInc, BtAlt, BtExc, BtOk, BtCancelar, BtSair})
        lb->addWidget(b);
    // Qt does not support exceptions leaving a slot, so the action runs inside a handler that
    // shows the error. The member pointer is captured by value because the inner lambda lives on
    // after this constructor ends.
    auto protegido = [this](void (TFCadEmailsNfe::*Acao)()) {
        return [this, Acao] {
            try {
                (this->*Acao)();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarAlerta(MensagemDe(e));
            }
        };
    };
    connect(BtInc, &QPushButton::clicked, this, protegido(&TFCadEmailsNfe::BtIncClick));
    connect(BtAlt, &QPushButton::clicked, this, protegido(&TFCadEmailsNfe::BtAltClick));
    connect(BtExc, &QPushButton::clicked, this, protegido(&TFCadEmailsNfe::BtExcClick));
    connect(BtOk, &QPushButton::clicked, this, protegido(&TFCadEmailsNfe::BtOkClick));
    connect(BtCancelar, &QPushButton::clicked, this, protegido(&TFCadEmailsNfe::BtCancelarClick));
    connect(BtSair, &QPushButton::clicked, this, [this] { Fechar(); });

    BarraStatus = new QStatusBar(this);
    BarraStatus->setObjectName(QStringLiteral("BarraStatus"));
    painelStatus_ = new QLabel(BarraStatus);
    BarraStatus->addWidget(painelStatus_, 1);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(GridEmails, 1);
    raiz->addLayout(lb);
    raiz->addWidget(BarraStatus);
    modoEdicao(false);
}

void TFCadEmailsNfe::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // The routine is registered on the first showing alone, since a window can be hidden and shown
    // again.
    if (mostrado_)
        return;
    mostrado_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

QString TFCadEmailsNfe::Status() const
{
    return painelStatus_->text();
}

void TFCadEmailsNfe::defineStatus(const QString& Texto)
{
    painelStatus_->setText(Texto);
}

QString TFCadEmailsNfe::celula(int Linha, int Coluna) const
{
    // clearContents drops the items, so a cell without one is normal and reads as empty text.
    const QTableWidgetItem* item = GridEmails->item(Linha, Coluna);
    return item ? item->text() : QString();
}

void TFCadEmailsNfe::defineCelula(int Linha, int Coluna, const QString& Texto)
{
    auto* item = GridEmails->item(Linha, Coluna);
    if (!item) {
        item = new QTableWidgetItem;
        GridEmails->setItem(Linha, Coluna, item);
    }
    // Only the e-mail can be edited.
    if (Coluna != kColEmail)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    // The previous value is put back, not false: CarregaEmails calls this with the guard already
    // on and needs it to stay on until its last row.
    const bool carregando = carregando_;
    carregando_ = true;
    item->setText(Texto);
    carregando_ = carregando;
}

void TFCadEmailsNfe::modoEdicao(bool Editando)
{
    GridEmails->setEditTriggers(Editando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    GridEmails->setSelectionBehavior(Editando ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

bool TFCadEmailsNfe::semEmails() const
{
    // The grid is left with at least one row, so emptiness shows as a first row without a code.
    // With no stored address CarregaEmails sets max(1, 0) = 1 row and leaves its cells unset.
    return GridEmails->rowCount() == 0 || celula(0, kColCodigoEmail).isEmpty();
}

void TFCadEmailsNfe::CarregaEmails(const QString& CodEmpresa, const QString& Modo)
{
    const QList<TEmailsNfeFilial::TEmail> emails = emails_.Lista(CodEmpresa);
    codEmpresa_ = CodEmpresa;
    carregando_ = true;
    GridEmails->clearContents();
    GridEmails->setRowCount(std::max<int>(1, static_cast<int>(emails.size())));
    for (int i = 0; i < emails.size(); ++i) {
        defineCelula(i, kColCodigoEmail, QString::number(emails[i].CodEmail));
        defineCelula(i, kColEmpresaEmail, emails[i].CodEmpresa);
        defineCelula(i, kColEmail, emails[i].Email);
    }
    carregando_ = false;
    // In these modes the list is for reading: the three operation buttons go off and the codes for
    // new rows are not prepared.
    if (Modo == QLatin1String("C") || Modo == QLatin1String("P")) {
        for (QPushButton* b : {BtInc, BtAlt, BtExc})
            b->setEnabled(false);
        defineStatus(QStringLiteral("Consulta"));
        return;
    }
    // With 7 as the highest stored code, new rows get 8, 9 and so on. maiorCarregado_ stays at 7
    // and lets the Delete key tell new rows from stored ones.
    maiorCarregado_ = emails_.MaiorCodigo(CodEmpresa);
    proximo_ = maiorCarregado_ + 1;
    // Level "3" may do everything, "2" may add and alter, and another level can just look, which
    // is why the focus then goes to BtSair.
    const bool total = NivelAcesso == QLatin1String("3");
    const bool altera = total || NivelAcesso == QLatin1String("2");
    BtInc->setEnabled(altera);
    BtAlt->setEnabled(altera);
    BtExc->setEnabled(total);
    if (altera)
        BtInc->setFocus();
    else
        BtSair->setFocus();
}

void TFCadEmailsNfe::novaLinha()
{
    // An empty grid already has its blank first row, which is used instead of adding one below it.
    int linha = 0;
    if (!semEmails()) {
        linha = GridEmails->rowCount();
        GridEmails->setRowCount(linha + 1);
    }
    defineCelula(linha, kColCodigoEmail, QString::number(proximo_));
    defineCelula(linha, kColEmpresaEmail, codEmpresa_);
    defineCelula(linha, kColEmail, QString());
    defineCelula(linha, kColMarcaEmail, kMarcaEmail);
    GridEmails->setCurrentCell(linha, kColEmail);
    ++proximo_;
}

void TFCadEmailsNfe::BtIncClick()
{
    defineStatus(QStringLiteral("Inclusão"));
    operacao_ = QStringLiteral("I");
    for (QPushButton* b : {BtInc, BtAlt, BtExc})
        b->setEnabled(false);
    BtOk->setEnabled(true);
    BtCancelar->setEnabled(true);
    // Editing has to be on before novaLinha moves the current cell: a change of current cell is
    // one of the edit triggers, so the move opens the editor on the new row.
    modoEdicao(true);
    novaLinha();
    GridEmails->setFocus();
}

void TFCadEmailsNfe::BtAltClick()
{
    defineStatus(QStringLiteral("Alteração"));
    operacao_ = QStringLiteral("A");
    if (semEmails()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não há email(s) para ser(em) alterado(s)!"));
        return;
    }
    for (QPushButton* b : {BtInc, BtAlt, BtExc})
        b->setEnabled(false);
    BtOk->setEnabled(true);
    BtCancelar->setEnabled(true);
    modoEdicao(true);
    GridEmails->setCurrentCell(std::max(0, GridEmails->currentRow()), kColEmail);
    GridEmails->setFocus();
}

void TFCadEmailsNfe::BtExcClick()
{
    defineStatus(QStringLiteral("Exclusão"));
    operacao_ = QStringLiteral("E");
    if (semEmails()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não há email(s) para ser(em) excluído(s)!"));
        return;
    }
    for (QPushButton* b : {BtInc, BtAlt, BtExc})
        b->setEnabled(false);
    excluiSelecionado();
}

void TFCadEmailsNfe::excluiSelecionado()
{
    // The Delete key comes here without passing through the test in BtExcClick.
    if (semEmails())
        return;
    if (TMessageUtil::Perguntar(QStringLiteral("Confirma exclusão do email?"))) {
        const int linha = std::max(0, GridEmails->currentRow());
        try {
            emails_.Exclui(celula(linha, kColCodigoEmail).toInt(), celula(linha, kColEmpresaEmail));
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a exclusão do(s) email(s): \r") +
                                        MensagemDe(e));
        }
    }
    // Runs after a "no" or an error as well: the reload is what turns back on the buttons that
    // BtExcClick switched off.
    BtCancelarClick();
}

bool TFCadEmailsNfe::checaMarcadas()
{
    for (int i = 0; i < GridEmails->rowCount(); ++i) {
        // Stored rows the user has not touched are not checked, so an old address that breaks the
        // rules does not block the others.
        if (celula(i, kColMarcaEmail) != kMarcaEmail)
            continue;
        const TChecagemFilial checagem = TEmailsNfeFilial::FValidaEmail(celula(i, kColEmail));
        if (checagem.Passou)
            continue;
        GridEmails->setCurrentCell(i, kColEmail);
        for (const TMensagemFilial& m : checagem.Mensagens)
            m.Informacao ? TMessageUtil::MostrarInformacao(m.Texto) : TMessageUtil::MostrarAlerta(m.Texto);
        return false;
    }
    return true;
}

void TFCadEmailsNfe::BtOkClick()
{
    const bool inclusao = operacao_ == QLatin1String("I");
    if (!inclusao && operacao_ != QLatin1String("A"))
        return;
    if (!checaMarcadas())
        return;
    QList<TEmailsNfeFilial::TEmail> emails;
    for (int i = 0; i < GridEmails->rowCount(); ++i)
        if (celula(i, kColMarcaEmail) == kMarcaEmail)
            emails << TEmailsNfeFilial::TEmail{celula(i, kColCodigoEmail).toInt(), celula(i, kColEmpresaEmail),
                                               celula(i, kColEmail)};
    try {
        emails_.Grava(emails, inclusao);
        TMessageUtil::MostrarInformacao(inclusao ? QStringLiteral("Email(s) cadastrado(s) com sucesso.")
                                                 : QStringLiteral("Email(s) alterado(s) com sucesso."));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(
            (inclusao ? QStringLiteral("Ocorreu um erro durante a inclusão do(s) email(s): \r")
                      : QStringLiteral("Ocorreu um erro durante a alteração do(s) email(s): \r")) +
            MensagemDe(e));
    }
    // Leaves the operation whether or not the write worked; after an error the rows typed are
    // replaced by the stored ones.
    BtCancelarClick();
}

void TFCadEmailsNfe::BtCancelarClick()
{
    BtOk->setEnabled(false);
    BtCancelar->setEnabled(false);
    carregando_ = true;
    GridEmails->clearContents();
    GridEmails->setRowCount(2);
    carregando_ = false;
    defineStatus(QString());
    modoEdicao(false);
    // The empty mode sends CarregaEmails down the path that sets the buttons by access level and
    // recomputes the next code, so the numbers of new rows that were not saved become free again.
    CarregaEmails(codEmpresa_, QString());
}

bool TFCadEmailsNfe::TeclaF2(int&)
{
    // click() goes through the connected handler and so keeps its error box, which a direct call
    // to BtIncClick would not.
    if (BtInc->isEnabled())
        BtInc->click();
    return true;
}

bool TFCadEmailsNfe::TeclaF3(int&)
{
    if (BtAlt->isEnabled())
        BtAlt->click();
    return true;
}

bool TFCadEmailsNfe::TeclaF4(int&)
{
    if (BtExc->isEnabled())
        BtExc->click();
    return true;
}

bool TFCadEmailsNfe::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    if (BtOk->isEnabled())
        BtCancelar->click();
    else
        Fechar();
    return true;
}

bool TFCadEmailsNfe::PodeFechar(int&)
{
    return true;
}

bool TFCadEmailsNfe::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == GridEmails && Evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        const int linha = GridEmails->currentRow();
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && GridEmails->currentColumn() == kColEmail && linha >= 0) {
            if (operacao_ == QLatin1String("I")) {
                // Returning true consumes Enter. A further row is opened when the marked rows pass
                // and so does the current one, which may be an unmarked stored row.
                if (!checaMarcadas())
                    return true;
                if (regrasFilial::FEmailNfeValido(celula(linha, kColEmail)))
                    novaLinha();
                else
                    TMessageUtil::MostrarInformacao(QStringLiteral("Email inválido."));
                return true;
            }
            // Enter walks down the addresses: in a grid of 3 rows it goes from row 0 to 1 to 2,
            // and from row 2 it moves the focus on with FocaProximo.
            if (operacao_ == QLatin1String("A")) {
                if (!regrasFilial::FEmailNfeValido(celula(linha, kColEmail)))
                    TMessageUtil::MostrarInformacao(QStringLiteral("Email(s) inválido."));
                else if (linha + 1 < GridEmails->rowCount())
                    GridEmails->setCurrentCell(linha + 1, kColEmail);
                else
                    FocaProximo(true);
                return true;
            }
        }
        if (k->key() == Qt::Key_Delete && linha >= 0) {
            // Works when the cursor is on a row added in this inclusion, its code being above the
            // highest one loaded.
            if (operacao_ == QLatin1String("I") && celula(linha, kColCodigoEmail).toInt() > maiorCarregado_) {
                // The new rows still without an e-mail go, and their numbers with them.
                for (int i = GridEmails->rowCount() - 1; i >= 0; --i) {
                    // Going from the last row up keeps the indexes still to be visited valid after
                    // a removal.
                    if (celula(i, kColMarcaEmail) != kMarcaEmail || !celula(i, kColEmail).isEmpty())
                        continue;
                    // The last remaining row is blanked, not removed, because novaLinha writes to
                    // row 0 of an empty list without creating it.
                    if (GridEmails->rowCount() > 1)
                        GridEmails->removeRow(i);
                    else
                        for (int c = 0; c < 4; ++c)
                            defineCelula(i, c, QString());
                    --proximo_;
                }
                return true;
            }
            if (operacao_ == QLatin1String("E")) {
                excluiSelecionado();
                return true;
            }
        }
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}
