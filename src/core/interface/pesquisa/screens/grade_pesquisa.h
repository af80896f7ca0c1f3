#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <QHash>
#include <QList>
#include <QString>
#include <QTableView>

class TClientDataSet;
class TCustomConnection;
class TSQLQuery;

// One column of a search grid: the field of the data set it shows (none
// when empty or when the data set lacks it: the cells stay blank), its
// title (the field's name when empty), whether it is shown, its width and
// alignment.
struct TColunaGrade {
    QString Campo;
    QString Titulo;
    bool Visivel = true;
    int Largura = 80;
    Qt::Alignment Alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    bool TituloNegrito = false;  // the title in bold (the column the rows are sorted by)
};

// The grid of the searches: read-only, whole rows selected, showing an
// in-memory data set through a column list of its own (the configured
// columns of the search), so the same result can be shown with other
// columns, titles or masks without being read again. The grid's current
// row and the data set's cursor move together.
class TGradePesquisa : public QTableView {
    Q_OBJECT
public:
    explicit TGradePesquisa(QWidget* Pai = nullptr);

    void DefinirDataSet(TClientDataSet* DataSet);
    TClientDataSet* DataSet() const { return dataSet_; }

    const QList<TColunaGrade>& Colunas() const { return colunas_; }
    void DefinirColunas(const QList<TColunaGrade>& Colunas);
    TColunaGrade& Coluna(int Indice) { return colunas_[Indice]; }
    int QuantidadeColunas() const { return static_cast<int>(colunas_.size()); }
    // Index of the first column on the field (case-insensitive); -1 if none.
    int IndiceColuna(const QString& Campo) const;
    // Widths, titles, visibility and alignment changed on the columns: the
    // grid shows them again.
    void AtualizarColunas();
    // The cell's text as the grid shows it (the field's display text).
    QString TextoCelula(int Linha, int Coluna) const;
    // The title a column shows.
    QString TituloColuna(int Coluna) const;

    // Orders the data set by the column's field: ascending at the first
    // click on a title, descending at the next click on the same title.
    void OrdenarColunaGrid(int Coluna);

    // Colours of a row (0-based, in the data set's order) that a screen
    // gives its rows; an invalid colour leaves the grid's own.
    std::function<QColor(int Linha)> CorFundo;
    std::function<QColor(int Linha)> CorFonte;
    // The background of one cell (row as above, column of the grid), asked
    // before the row's; an invalid colour leaves the row's.
    std::function<QColor(int Linha, int Coluna)> CorFundoCelula;

private:
    class Modelo;
    void moverCursor(int Linha);
    void seguirCursor(int Linha);

    TClientDataSet* dataSet_ = nullptr;
    QList<TColunaGrade> colunas_;
    int colunaOrdem_ = -1;
    bool ordemDescendente_ = false;
    Modelo* modelo_;
};

// --- Columns of a search grid from the search configuration ---------------
// The configuration read is that of the key TabelaPesquisa (upper-cased).

// The columns of the configured list, in order; for the product search key
// ("COMBOPRODUTO") with its titles and the description columns that follow
// code columns. A configuration that cannot be read leaves the grid as it
// was. PMontaColunasPesquisa is the older screens' list (a location column
// followed by a second one), PMontaColunasPesquisaDbx the newer screens'
// (the fiscal class hidden and followed by its description).
void PMontaColunasPesquisa(TCustomConnection* Conexao, TGradePesquisa* Grid);
void PMontaColunasPesquisaDbx(TCustomConnection* Conexao, TGradePesquisa* Grid);

// The customer search: the statement of Consulta (closed, not opened) and
// the grid's columns from the configuration of Tabela. A configuration that
// cannot be read shows "Ocorreu um erro durante a abertura da configuração
// de pesquisa:\r" + the reason + "\rEntre em contato com o suporte!" and
// leaves both as they were.
void PMontaPesquisaCliente(TCustomConnection* Conexao, TSQLQuery& Consulta, const QString& Tabela,
                           TGradePesquisa* Grid);

// Every number field of the data set gets the display handler of the
// searches and, when the configuration asks for 1 or more decimals, the mask
// "##0." with those zeros (no mask otherwise). A configuration that cannot
// be read leaves the fields as they were.
void PDecimaisCamposPesquisa(TCustomConnection* Conexao, TClientDataSet& DataSet);
// Every column on a number field is right-aligned and its field gets the
// mask of that many decimals ("##0." alone for 0) and the display handler.
void PDecimaisColunasGrid(TGradePesquisa* Grid, int Decimais);
// Every column on a date or date-time field (not a time) is as wide as the
// text " 99/99/9999 " in the grid's font.
void PLarguraColunasData(TGradePesquisa* Grid);
// Every column whose field name holds CAMPOLIVRE takes as title the
// installation's caption "CampoLivre" + Sufixo + the field's number (the
// characters 11 and 12 of its name) from Legendas (names compared without
// case). Raises "Campo 'CampoLivreProd5' não encontrado." when there is no such
// caption.
void PTitulosCamposLivres(TGradePesquisa* Grid, const QHash<QString, QString>& Legendas, const QString& Sufixo);
