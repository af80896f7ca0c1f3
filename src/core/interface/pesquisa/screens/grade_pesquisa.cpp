/*
 * Shows an in-memory data set through a separate list of columns, and builds that list from the
 * stored search configuration. The inner model asks the grid for each cell, and the grid finds the
 * field by name, so column order is independent of field order. Cursor and current row follow each
 * other through moverCursor and seguirCursor, which stop when both already agree. The free
 * functions change columns or fields in place and then call AtualizarColunas where the view must
 * be refreshed. Those that look at field types need the data set assigned and its fields present
 * beforehand.
 */
#include "core/interface/pesquisa/screens/grade_pesquisa.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/pesquisa.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>

// Read-only model over the grid's own members. It stores no data, so after the columns or the data
// set change, reiniciar must be called before the view is right again.
class TGradePesquisa::Modelo : public QAbstractTableModel {
public:
    explicit Modelo(TGradePesquisa* Grade) : QAbstractTableModel(Grade), grade_(Grade) {}

    int rowCount(const QModelIndex& pai = {}) const override
    {
        if (pai.isValid() || !grade_->dataSet_ || !grade_->dataSet_->Active())
            return 0;
        return grade_->dataSet_->RecordCount();
    }
    int columnCount(const QModelIndex& pai = {}) const override
    {
        return pai.isValid() ? 0 : static_cast<int>(grade_->colunas_.size());
    }
    QVariant data(const QModelIndex& indice, int papel) const override
    {
        if (!indice.isValid())
            return {};
        if (papel == Qt::DisplayRole)
            return grade_->TextoCelula(indice.row(), indice.column());
        if (papel == Qt::TextAlignmentRole)
            return QVariant::fromValue(grade_->colunas_.at(indice.column()).Alinhamento);
        // The cell's colour wins over the row's; an invalid one falls through to CorFundo below.
        if (papel == Qt::BackgroundRole && grade_->CorFundoCelula) {
            const QColor c = grade_->CorFundoCelula(indice.row(), indice.column());
            if (c.isValid())
                return c;
        }
        // For other roles this is an empty function, which tests false, so the cell gets the
        // view's default.
        const auto& cor = papel == Qt::BackgroundRole ? grade_->CorFundo
                          : papel == Qt::ForegroundRole ? grade_->CorFonte
                                                        : std::function<QColor(int)>();
        if (cor) {
            const QColor c = cor(indice.row());
            if (c.isValid())
                return c;
        }
        return {};
    }
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao < grade_->colunas_.size())
            return grade_->TituloColuna(secao);
        if (orientacao == Qt::Horizontal && papel == Qt::FontRole && secao < grade_->colunas_.size()
            && grade_->colunas_.at(secao).TituloNegrito) {
            QFont fonte = grade_->horizontalHeader()->font();
            fonte.setBold(true);
            return fonte;
        }
        return {};
    }
    void reiniciar()
    {
        beginResetModel();
        endResetModel();
    }
    void linha(int Linha) { emit dataChanged(index(Linha, 0), index(Linha, columnCount() - 1)); }

private:
    TGradePesquisa* grade_;
};

TGradePesquisa::TGradePesquisa(QWidget* Pai) : QTableView(Pai), modelo_(new Modelo(this))
{
    setModel(modelo_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    // The selection model is created by setModel, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) { moverCursor(atual.row()); });
}

void TGradePesquisa::DefinirDataSet(TClientDataSet* DataSet)
{
    // Without this, the previous data set would go on resetting the grid and moving its row.
    if (dataSet_)
        disconnect(dataSet_, nullptr, this, nullptr);
    dataSet_ = DataSet;
    if (dataSet_) {
        connect(dataSet_, &TClientDataSet::dadosReiniciados, this, [this] {
            modelo_->reiniciar();
            // The reset clears the current row, so it is set again from the cursor. RecNo counts
            // from 1 and rows from 0: record 5 is row 4. For an empty set, -1 makes seguirCursor
            // do nothing.
            seguirCursor(dataSet_->IsEmpty() ? -1 : dataSet_->RecNo() - 1);
        });
        connect(dataSet_, &TClientDataSet::linhaAlterada, this, [this](int l) { modelo_->linha(l); });
        connect(dataSet_, &TClientDataSet::cursorMovido, this, &TGradePesquisa::seguirCursor);
    }
    modelo_->reiniciar();
}

void TGradePesquisa::DefinirColunas(const QList<TColunaGrade>& Colunas)
{
    colunas_ = Colunas;
    AtualizarColunas();
}

int TGradePesquisa::IndiceColuna(const QString& Campo) const
{
    for (int i = 0; i < colunas_.size(); ++i)
        if (colunas_.at(i).Campo.compare(Campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TGradePesquisa::AtualizarColunas()
{
    // The reset comes first because hiding and sizing act on header sections, which must already
    // match the new column list. It also loses the current row, restored at the end.
    modelo_->reiniciar();
    for (int i = 0; i < colunas_.size(); ++i) {
        setColumnHidden(i, !colunas_.at(i).Visivel);
        setColumnWidth(i, colunas_.at(i).Largura);
    }
    if (dataSet_ && !dataSet_->IsEmpty())
        seguirCursor(dataSet_->RecNo() - 1);
}

QString TGradePesquisa::TextoCelula(int Linha, int Coluna) const
{
    if (!dataSet_ || Coluna < 0 || Coluna >= colunas_.size() || colunas_.at(Coluna).Campo.isEmpty())
        return {};
    // Looked up by name on each call; a configured column whose field is absent gives blank text.
    TCampoMemoria* campo = dataSet_->FindField(colunas_.at(Coluna).Campo);
    return campo ? dataSet_->TextoNaLinha(Linha, campo->Index()) : QString();
}

QString TGradePesquisa::TituloColuna(int Coluna) const
{
    const auto& c = colunas_.at(Coluna);
    return c.Titulo.isEmpty() ? c.Campo : c.Titulo;
}

void TGradePesquisa::moverCursor(int Linha)
{
    // Comparing with RecNo ends the cycle: moving the cursor selects the row, which calls back
    // here with the same position. Negative rows come from an invalid current index.
    if (dataSet_ && dataSet_->Active() && Linha >= 0 && Linha + 1 != dataSet_->RecNo())
        dataSet_->SetRecNo(Linha + 1);
}

void TGradePesquisa::seguirCursor(int Linha)
{
    if (Linha < 0 || colunas_.isEmpty())
        return;
    const QModelIndex atual = currentIndex();
    // With no current cell the column is -1, so column 0 is used; otherwise the user's column is
    // kept while the row changes.
    if (atual.row() != Linha)
        setCurrentIndex(modelo_->index(Linha, std::max(atual.column(), 0)));
}

namespace {

QList<TColunaGrade> colunasDaGrade(const QList<TColunaPesquisa>& Colunas)
{
    QList<TColunaGrade> grade;
    for (const auto& c : Colunas) {
        TColunaGrade g;
        g.Campo = c.Campo;
        g.Titulo = c.Titulo;
        g.Visivel = c.Visivel;
        grade << g;
    }
    return grade;
}

void montaColunas(TCustomConnection* Conexao, TGradePesquisa* Grid, TMontadorColunas Montador)
{
    TConfiguracaoColunas conf;
    try {
        // Only the reading is guarded; errors raised while the columns are built reach the caller.
        conf = FLeConfiguracaoColunas(Conexao, TabelaPesquisa());
    } catch (const std::exception&) {
        return;  // the grid keeps the columns it has
    }
    Grid->DefinirColunas(colunasDaGrade(FColunasPesquisa(TabelaPesquisa(), conf.Campos, Montador)));
}

bool numerico(const TCampoMemoria& Campo)
{
    return Campo.DataType == db::TipoCampo::Numerico;
}

// The handler captures nothing and reads EditMask each time the text is asked for, so a later call
// with another mask replaces the earlier format.
void formataNumero(TCampoMemoria& Campo, const QString& Mascara)
{
    Campo.EditMask = Mascara;
    Campo.OnGetText = [](TCampoMemoria& Sender, QString& Text, bool DisplayText) {
        TPesquisa::Instancia()->FormataCampo(Sender, Text, DisplayText);
    };
}

}  // namespace

void PMontaColunasPesquisa(TCustomConnection* Conexao, TGradePesquisa* Grid)
{
    montaColunas(Conexao, Grid, TMontadorColunas::Bde);
}

void PMontaColunasPesquisaDbx(TCustomConnection* Conexao, TGradePesquisa* Grid)
{
    montaColunas(Conexao, Grid, TMontadorColunas::Dbx);
}

void PMontaPesquisaCliente(TCustomConnection* Conexao, TSQLQuery& Consulta, const QString& Tabela,
                           TGradePesquisa* Grid)
{
    TConfiguracaoColunas conf;
    try {
        conf = FLeConfiguracaoColunas(Conexao, Tabela);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a abertura da configuração de pesquisa:\r")
                                    + MensagemDe(e) + QStringLiteral("\rEntre em contato com o suporte!"));
        return;
    }
    // An unknown table raises here, before the grid is touched, so its columns stay as they were.
    PPreparaPesquisaCliente(Conexao, Consulta, Tabela, conf.Campos);
    Grid->DefinirColunas(colunasDaGrade(FColunasPesquisa(TabelaPesquisa(), conf.Campos, TMontadorColunas::Cliente)));
}

void PDecimaisCamposPesquisa(TCustomConnection* Conexao, TClientDataSet& DataSet)
{
    TConfiguracaoColunas conf;
    try {
        conf = FLeConfiguracaoColunas(Conexao, TabelaPesquisa());
    } catch (const std::exception&) {
        return;
    }
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        TCampoMemoria& campo = DataSet.Fields(i);
        // With 2 decimals the mask is "##0.00"; with 0 or less it is empty, but the handler is
        // still installed.
        if (numerico(campo))
            formataNumero(campo, conf.Decimais >= 1 ? FMascaraDecimaisPesquisa(conf.Decimais) : QString());
    }
}

void PDecimaisColunasGrid(TGradePesquisa* Grid, int Decimais)
{
    if (!Grid->DataSet())
        return;
    for (int i = 0; i < Grid->QuantidadeColunas(); ++i) {
        TCampoMemoria* campo = Grid->DataSet()->FindField(Grid->Coluna(i).Campo);
        if (!campo || Grid->Coluna(i).Campo.isEmpty() || !numerico(*campo))
            continue;
        // Alignment belongs to the grid column and the mask to the field, so two columns on one
        // field share the mask.
        Grid->Coluna(i).Alinhamento = Qt::AlignRight | Qt::AlignVCenter;
        formataNumero(*campo, FMascaraDecimaisPesquisa(Decimais));
    }
    Grid->AtualizarColunas();
}

void PLarguraColunasData(TGradePesquisa* Grid)
{
    if (!Grid->DataSet())
        return;
    // The blanks around the sample date leave a margin on both sides of the text.
    const int largura = QFontMetrics(Grid->font()).horizontalAdvance(QStringLiteral(" 99/99/9999 "));
    for (int i = 0; i < Grid->QuantidadeColunas(); ++i) {
        TCampoMemoria* campo = Grid->DataSet()->FindField(Grid->Coluna(i).Campo);
        if (campo && !Grid->Coluna(i).Campo.isEmpty()
            && (campo->DataType == db::TipoCampo::DataHora || campo->DataType == db::TipoCampo::Data))
            Grid->Coluna(i).Largura = largura;
    }
    Grid->AtualizarColunas();
}

void PTitulosCamposLivres(TGradePesquisa* Grid, const QHash<QString, QString>& Legendas, const QString& Sufixo)
{
    // Keys are upper-cased once so that the lookups below ignore case.
    QHash<QString, QString> legendas;
    for (auto it = Legendas.begin(); it != Legendas.end(); ++it)
        legendas.insert(it.key().toUpper(), it.value());
    for (int i = 0; i < Grid->QuantidadeColunas(); ++i) {
        const QString campo = Grid->Coluna(i).Campo.toUpper();
        if (!campo.contains(QLatin1String("CAMPOLIVRE")))
            continue;
        // "CAMPOLIVRE" has 10 characters, so the number starts at index 10: CAMPOLIVRE12 with
        // Sufixo "Prod" gives "CampoLivreProd12", and CAMPOLIVRE5 gives "CampoLivreProd5".
        const QString nome = QStringLiteral("CampoLivre") + Sufixo + campo.mid(10, 2);
        if (!legendas.contains(nome.toUpper()))
            throw Exception(QStringLiteral("Campo '%1' não encontrado.").arg(nome));
        Grid->Coluna(i).Titulo = legendas.value(nome.toUpper());
    }
    Grid->AtualizarColunas();
}

void TGradePesquisa::OrdenarColunaGrid(int Coluna)
{
    if (!dataSet_ || !dataSet_->Active() || Coluna < 0 || Coluna >= QuantidadeColunas()
        || colunas_[Coluna].Campo.isEmpty())
        return;
    const QString campo = colunas_[Coluna].Campo;
    // Must be worked out before colunaOrdem_ is updated. Clicking column 2 three times gives
    // ascending, descending, ascending; clicking another column starts again at ascending.
    ordemDescendente_ = Coluna == colunaOrdem_ && !ordemDescendente_;
    colunaOrdem_ = Coluna;
    if (!ordemDescendente_) {
        dataSet_->SetIndexFieldNames(campo);
        return;
    }
    // Descending order needs a named index, created at the first use and reused afterwards: VALOR
    // gets "VALOR_DESC".
    const QString indice = campo + QStringLiteral("_DESC");
    if (!dataSet_->IndexExists(indice))
        dataSet_->AddIndex(indice, campo, true);
    dataSet_->SetIndexName(indice);
}
