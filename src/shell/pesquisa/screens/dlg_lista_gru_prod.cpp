/*
 * Lets the user mark product groups in a grid and hands the marked codes back as one text joined
 * by "/". The constructor loads the groups into cds_. The tick column and the row colour both ask
 * Escolhido about a row's code while painting, so Escolhidos alone holds the selection and the
 * data set is not changed by it. Space and double click go through AlternaGrupo, which edits that
 * list and repaints. SelecionaGruposProduto fills the list before the modal run and copies it when
 * the dialog is accepted.
 */
#include "shell/pesquisa/screens/dlg_lista_gru_prod.h"

#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/rotinas_tela.h"
#include "shell/pesquisa/pesquisa_descricao.h"
#include "shell/dialogos/screens/botoes_dialogo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// The "Selec." column: a check mark, centred, on a chosen group's row.
class MarcaGrupoDelegate : public QStyledItemDelegate {
public:
    MarcaGrupoDelegate(TFDlgListaGruProd* Dialogo) : QStyledItemDelegate(Dialogo), dialogo_(Dialogo) {}

    void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        QStyleOptionViewItem o = Opcao;
        initStyleOption(&o, Indice);
        // With the text emptied, the style still draws the cell's background and selection, and
        // the tick goes on top of them.
        o.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &o, Pintor);
        TClientDataSet* ds = dialogo_->Grupos();
        if (!ds->Active() || Indice.row() >= ds->RecordCount())
            return;
        // The row being painted need not be the current record, so its code is read by row number.
        const QString codigo = ds->ValorNaLinha(Indice.row(), ds->FieldByName(QStringLiteral("CODGRUPO")).Index()).toString();
        if (!dialogo_->Escolhido(codigo))
            return;
        const QIcon icone = QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
        // The tick is square, at most 16 pixels, and shrinks to fit: a cell 45 wide and 12 high
        // gives 12.
        const int lado = std::min(16, std::min(Opcao.rect.width(), Opcao.rect.height()));
        QRect r(0, 0, lado, lado);
        r.moveCenter(Opcao.rect.center());
        icone.paint(Pintor, r);
    }

private:
    TFDlgListaGruProd* dialogo_;
};

}  // namespace

TFDlgListaGruProd::TFDlgListaGruProd(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FDlgListaGruProd"));
    setWindowTitle(QStringLiteral("Seleção de Grupos de Produto"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(420, 420);
    cds_ = new TClientDataSet(this);
    auto* layout = new QVBoxLayout(this);
    DbGridGrupos = new TGradePesquisa(this);
    DbGridGrupos->setObjectName(QStringLiteral("DbGridGrupos"));
    DbGridGrupos->DefinirDataSet(cds_);
    DbGridGrupos->DefinirColunas({{QStringLiteral("MARCA"), QStringLiteral("Selec."), true, 45},
                                  {QStringLiteral("CODGRUPO"), QStringLiteral("Código")},
                                  {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), true, 240}});
    DbGridGrupos->setItemDelegateForColumn(0, new MarcaGrupoDelegate(this));
    DbGridGrupos->CorFundo = [this](int Linha) {
        if (!cds_->Active() || Linha >= cds_->RecordCount())
            return QColor();
        const QString codigo = cds_->ValorNaLinha(Linha, cds_->FieldByName(QStringLiteral("CODGRUPO")).Index()).toString();
        return Escolhido(codigo) ? QApplication::palette().color(QPalette::ToolTipBase) : QColor();
    };
    // The filter sees Space before the grid does, so the key toggles the group instead of reaching
    // the grid's own key handling.
    DbGridGrupos->installEventFilter(this);
    connect(DbGridGrupos, &QAbstractItemView::doubleClicked, this, [this] { AlternaGrupo(); });
    layout->addWidget(DbGridGrupos, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = PNovoBotaoLinha(this, botoes, "BtOk", QStringLiteral("&Ok"));
    BtCancela = PNovoBotaoLinha(this, botoes, "BtCancela", QStringLiteral("&Cancela"));
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancela, &QPushButton::clicked, this, &QDialog::reject);

    pesquisaDescricao::PGruposParaSelecao(ConexaoPrincipal(), *cds_);
    PCentralizaForm(this);
}

QString TFDlgListaGruProd::codigoAtual() const
{
    // An empty text means there is no current group, which AlternaGrupo takes as nothing to do.
    return cds_->Active() && !cds_->IsEmpty() ? cds_->FieldByName(QStringLiteral("CODGRUPO")).AsString() : QString();
}

bool TFDlgListaGruProd::Escolhido(const QString& CodGrupo) const
{
    // The comparison is exact after trimming CodGrupo, so Escolhidos must hold trimmed codes; both
    // places here that add to it trim first.
    return Escolhidos.contains(CodGrupo.trimmed());
}

void TFDlgListaGruProd::AlternaGrupo()
{
    const QString codigo = codigoAtual().trimmed();
    if (codigo.isEmpty())
        return;
    // A group taken out and chosen again goes to the end: with 001 and 005 chosen, toggling 001
    // twice leaves 005, 001.
    if (Escolhidos.contains(codigo))
        Escolhidos.removeAll(codigo);
    else
        Escolhidos << codigo;
    // Marks and colours are worked out while painting and the data set did not change, so the
    // repaint has to be requested here.
    DbGridGrupos->viewport()->update();
}

bool TFDlgListaGruProd::TeclaEnter(int& Tecla)
{
    Tecla = 0;
    accept();
    return true;
}

bool TFDlgListaGruProd::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    reject();
    return true;
}

bool TFDlgListaGruProd::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == DbGridGrupos && Evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Space) {
        AlternaGrupo();
        return true;
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}

void SelecionaGruposProduto(const QString& Lista, QString& Resultado)
{
    auto* dialogo = new TFDlgListaGruProd;
    // Empty parts and repeats are dropped: "001//005/001" preselects 001 and 005.
    for (const QString& codigo : Lista.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (!dialogo->Escolhidos.contains(codigo.trimmed()))
            dialogo->Escolhidos << codigo.trimmed();
    // The dialog goes when it closes: what was chosen is taken on OK.
    bool ok = false;
    QStringList escolhidos;
    QObject::connect(dialogo, &QDialog::accepted, [&ok, &escolhidos, dialogo] {
        ok = true;
        escolhidos = dialogo->Escolhidos;
    });
    dialogoModal::executar(*dialogo);
    // The order is that of choosing: from "001/005", removing 001 and adding 012 answers
    // "005/012". OK with nothing marked answers an empty text, unlike a cancel, which gives Lista
    // back.
    Resultado = ok ? escolhidos.join(QLatin1Char('/')) : Lista;
}
