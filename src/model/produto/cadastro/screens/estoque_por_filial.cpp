/*
 * Runs a modal grid whose cell texts are the working copy of one product's stock limits. Executa
 * calls Carregar, which fills the rows through TEstoquePorFilialBO, then Preparar, which needs
 * those rows to decide what is enabled, and then shows the dialog. Edits and replication change
 * only the grid; BtOkClick turns the texts back into numbers with valor, checks them, writes them
 * and hands the logged branch's values to the register. The register and connection pointers are
 * kept as given, so both must stay valid while the dialog is in use.
 */
#include "model/produto/cadastro/screens/estoque_por_filial.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_numero.h"
#include "model/produto/cadastro/complementos/estoque_por_filial_bo.h"
#include "model/produto/comum/screens/botao_tela.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The display format of each column; empty for the texts and the days.
QString mascaraEstoque(int Coluna)
{
    // Carregar asks only for the columns from ColEstMaximo to ColCoeficiente, so the default
    // serves the two day columns: its # places are optional, and a whole number of days needs no
    // decimals.
    switch (Coluna) {
    case TFEstoquePorFilial::ColEstMaximo:
    case TFEstoquePorFilial::ColEstMinimo:
        return QStringLiteral("######0.00");
    case TFEstoquePorFilial::ColCoeficiente:
        return QStringLiteral("##0.00");
    default:
        return QStringLiteral("0.##########");
    }
}

}  // namespace

TFEstoquePorFilial::TFEstoquePorFilial(ICadastroProdutoEstoque* Cadastro, TSQLConnection* Conexao, QWidget* Pai)
    : TFrmBasico(Pai), cadastro_(Cadastro), conexao_(Conexao)
{
    setObjectName(QStringLiteral("FEstoquePorFilial"));
    setWindowTitle(QStringLiteral("Estoque Mínimo/Máximo por Filial"));
    // Closing only ends the modal run and does not free the object, whose Executa is still on the
    // stack at that moment.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // The columns stand in the order of the Coluna enum, whose values are used as cell indexes; a
    // change to one must be made in the other.
    DBGrid1 = new QTableWidget(0, 7, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Filial"), QStringLiteral("Cód. Prod."),
                                        QStringLiteral("Est. Máximo"), QStringLiteral("Est. Mínimo"),
                                        QStringLiteral("Dias est. máx."), QStringLiteral("Dias est. mín."),
                                        QStringLiteral("% Coef. Segurança")});
    DBGrid1->verticalHeader()->hide();
    BtCancelar = BotaoTela(this, "BtCancelar", QStringLiteral("&Cancelar"));
    BtCancelar->setToolTip(QStringLiteral("Cancelar"));
    BtReplicar = BotaoTela(this, "BtReplicar", QStringLiteral("&Replicar valores para as demais filiais"));
    BtReplicar->setToolTip(QStringLiteral("Replicar dados da filial selecionada para as demais filiais"));
    BtOk = BotaoTela(this, "BtOk", QStringLiteral("&OK"));
    BtOk->setToolTip(QStringLiteral("Ok"));

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtReplicar);
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(botoes);

    ConectaBotao(BtCancelar, this, [this] { done(Rejected); });
    ConectaBotao(BtReplicar, this, [this] { BtReplicarClick(); });
    ConectaBotao(BtOk, this, [this] { BtOkClick(); });
    DBGrid1->installEventFilter(this);
}

TFEstoquePorFilial::~TFEstoquePorFilial() = default;

bool TFEstoquePorFilial::Carregar(const QString& CodProd)
{
    // Kept because BtOkClick later writes under this code. When the load fails the grid is left
    // empty.
    codProd_ = CodProd;
    DBGrid1->setRowCount(0);
    QList<TLimitesEstoqueFilial> limites;
    if (!TEstoquePorFilialBO(conexao_).Limites(CodProd, limites))
        return false;
    for (const TLimitesEstoqueFilial& c : limites) {
        const int l = DBGrid1->rowCount();
        DBGrid1->insertRow(l);
        // The order must follow the enum from ColEstMaximo on, as the loop below takes
        // valores.at(col - ColEstMaximo): ColDiasMaximo is 4 and ColEstMaximo 2, so that column
        // gets index 2, DiasMaximo.
        const QList<double> valores{c.EstMaximo, c.EstMinimo, c.DiasMaximo, c.DiasMinimo, c.Coeficiente};
        DBGrid1->setItem(l, ColFilial, new QTableWidgetItem(c.Filial));
        DBGrid1->setItem(l, ColProduto, new QTableWidgetItem(CodProd));
        for (int col = ColEstMaximo; col <= ColCoeficiente; ++col)
            DBGrid1->setItem(l, col, new QTableWidgetItem(formatarMascara(mascaraEstoque(col),
                                                                          valores.at(col - ColEstMaximo))));
        // Branch and product are read-only because the branch text is read back as the row's key
        // when replicating and writing.
        for (int col : {ColFilial, ColProduto})
            DBGrid1->item(l, col)->setFlags(DBGrid1->item(l, col)->flags() & ~Qt::ItemIsEditable);
    }
    // Gives BtReplicarClick a current row from the start: the first row is the source until the
    // user moves.
    DBGrid1->setCurrentCell(0, ColEstMaximo);
    return true;
}

void TFEstoquePorFilial::Preparar()
{
    // Needs the rows already loaded; with a single one there is nothing to copy to.
    BtReplicar->setEnabled(DBGrid1->rowCount() > 1);
    if (cadastro_->ModoCadastro() != QLatin1String("A")) {
        // Outside alteration the limits are only looked at.
        BtReplicar->setEnabled(false);
        BtOk->setEnabled(false);
        DBGrid1->setEnabled(false);
        BtCancelar->setFocus();
    }
}

void TFEstoquePorFilial::Executa(const QString& CodProd)
{
    if (!Carregar(CodProd)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Dados do produto por filial não foram encontrados."));
        return;
    }
    Preparar();
    dialogoModal::executar(*this);
}

// A missing cell counts as 0, and so does a text whose conversion throws, so one bad cell does not
// stop the grid from being read back.
double TFEstoquePorFilial::valor(int Linha, int Coluna) const
{
    const QTableWidgetItem* i = DBGrid1->item(Linha, Coluna);
    try {
        return i ? FValorTexto(i->text().trimmed()) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Copies the current row's five limits, as the texts the grid shows, over the rows of the other
// branches. Nothing is stored until BtOkClick.
void TFEstoquePorFilial::BtReplicarClick()
{
    const int atual = DBGrid1->currentRow();
    if (atual < 0)
        return;
    const QString filial = DBGrid1->item(atual, ColFilial)->text();
    if (!TMessageUtil::PerguntarPadraoNao(QStringLiteral("Deseja replicar todos os dados da filial ") + filial
                                              + QStringLiteral(" para as demais filiais?"),
                                          QStringLiteral("Confirmação")))
        return;
    for (int l = 0; l < DBGrid1->rowCount(); ++l) {
        // Skips by branch and not by row number, so further rows of the same branch keep their own
        // limits. With rows for 01, 01 and 02 and the first selected, only 02 changes.
        if (DBGrid1->item(l, ColFilial)->text() == filial)
            continue;
        for (int col = ColEstMaximo; col <= ColCoeficiente; ++col)
            DBGrid1->item(l, col)->setText(DBGrid1->item(atual, col)->text());
    }
}

void TFEstoquePorFilial::BtOkClick()
{
    QList<TLimitesEstoqueFilial> limites;
    // The list follows the grid's row order, so the index CoeficienteInvalido returns also
    // identifies the branch to name in the message; a negative one means that no row was refused.
    for (int l = 0; l < DBGrid1->rowCount(); ++l)
        limites.append({DBGrid1->item(l, ColFilial)->text(), valor(l, ColEstMaximo), valor(l, ColEstMinimo),
                        valor(l, ColDiasMaximo), valor(l, ColDiasMinimo), valor(l, ColCoeficiente)});
    if (const int invalido = TEstoquePorFilialBO::CoeficienteInvalido(limites); invalido >= 0) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Coeficiente de segurança inválido para a filial ")
                                        + limites.at(invalido).Filial
                                        + QStringLiteral(".\rO valor deve ser entre 0 e 100."));
        return;
    }
    if (!TMessageUtil::PerguntarPadraoNao(QStringLiteral("Deseja confirmar as alterações?"),
                                          QStringLiteral("Confirmação")))
        return;
    // Writing comes before the register is told: if Grava throws, the register keeps its values
    // and done() is not reached.
    TEstoquePorFilialBO(conexao_).Grava(codProd_, limites);
    // Only the logged branch concerns the register. The setter takes each minimum before its
    // maximum, the reverse of the grid's columns. If the branch has several rows it is called for
    // each, the lowest row last.
    for (int l = 0; l < DBGrid1->rowCount(); ++l)
        if (DBGrid1->item(l, ColFilial)->text() == ValoresLogin().FilialLogada)
            cadastro_->DefineLimitesEstoque(valor(l, ColEstMinimo), valor(l, ColEstMaximo), valor(l, ColDiasMinimo),
                                            valor(l, ColDiasMaximo));
    TMessageUtil::MostrarInformacao(QStringLiteral("Informações gravadas com sucesso!"), nullptr,
                                    QStringLiteral("Informação"));
    done(Accepted);
}

bool TFEstoquePorFilial::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Tab goes from the grid to OK instead of to the next cell, and is consumed even when OK is
    // disabled. Shift+Tab arrives as Key_Backtab and passes on to the base class.
    if (Objeto == DBGrid1 && Evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        if (k->key() == Qt::Key_Tab) {
            if (BtOk->isEnabled())
                BtOk->setFocus();
            return true;
        }
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}
