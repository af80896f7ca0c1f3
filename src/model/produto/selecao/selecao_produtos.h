#pragma once

#include "core/db/condicao_sql.h"

#include <QList>
#include <QString>
#include <QStringList>

class TCustomConnection;
class TPrintFast;

// The filters of the product selection, as typed (codes already completed
// by the screen). Empty values add no condition.
struct TFiltroSelecaoProdutos {
    bool Alfabetica = false;
    QString ProdutoInic, ProdutoFim;
    QString DescProdIni, DescProdFim;
    QString PrincFornec, TipoProd;
    // "Indiferente" (or empty), "Sim", "Não".
    QString Bloqueado;
    QString Grupo, SubGrupo, CodFabric;
    QString UnidEnt, UnidSaida, Embalagem;
    QString CodLocal, CodClassFiscal;
    int IdMarca = 0;
    // dd/mm/yyyy; the two defaults add no condition.
    QString DataIni = QStringLiteral("01/01/1950");
    QString DataFim = QStringLiteral("01/01/2099");
    // The period is of the last change instead of the registration.
    bool Alterados = false;
    // 0 only active, 1 only deactivated (or never marked), 2 all.
    int Ativos = 0;
    // 0 none, 1 reference, 2 manufacturer's reference.
    int FaixaPor = 0;
    QString FaixaIni, FaixaFim;
    // 0 code, 1 description, 2 reference, 3 manufacturer's reference.
    int Ordem = 0;
};

// What the installation and the session decide about the selection.
struct TOpcoesSelecaoProdutos {
    // "N" none, "S" branch prefix, "M" codes as typed, "E" second character
    // of the branch code.
    QString PrefixoCodigo = QStringLiteral("N");
    QString Filial;
    // The product's location is kept per branch (COMPPROD.CODLOCAL).
    bool LocalPorEmpresa = false;
};

// One column of the listing, from the column catalogue (VARCOREL).
struct TColunaSelecao {
    QString Tabela, Campo, Titulo, Mascara;
    int Tamanho = 0;
    bool Total = false;
};

// What a run of the selection gives: the columns, one row of cell texts per
// product (masked columns already formatted), the totals of the totalled
// columns (empty where none or zero), the count and the order's label.
struct TResultadoSelecao {
    QList<TColunaSelecao> Colunas;
    QList<QStringList> Linhas;
    QStringList Totais;
    int Registros = 0;
    QString RotuloOrdem;
};

// The product selection and listing: the column catalogue of a screen, the
// product query built from the filters (every typed value a bound
// parameter), the cells of each product and the text report. Reads only;
// the one write is the catalogue's default order put back. Database errors
// reach the caller unchanged.
namespace selecaoProdutos {

// The catalogue's columns of the screen in their order: the ones the user
// selected when Configurado, else the default ones.
QList<TColunaSelecao> FMontaColunasConsulta(TCustomConnection* Conexao, const QString& NomeForm, bool Configurado);
// Puts every column of the screen back in its default position.
void PRestauraOrdemPadrao(TCustomConnection* Conexao, const QString& NomeForm);
// Whether a grade column (PRODGRADE) is selected in the catalogue (of any
// screen), or, while not configured, shown by default.
bool UsaColunaDeGrade(TCustomConnection* Conexao, bool Configurado);

// The code as the branch prefix mode rewrites it (already zero-padded).
QString CodigoComPrefixo(const QString& Codigo, const TOpcoesSelecaoProdutos& Opcoes);
// The label of an order, as the report prints it.
QString RotuloOrdem(int Ordem);
// The product query of the filters: every product column, or only those
// named in Campos (columns of PRODUTO the caller has checked).
TCondicaoSQL MontaSql(const TFiltroSelecaoProdutos& Filtro, const TOpcoesSelecaoProdutos& Opcoes, bool ComGrade,
                      const QStringList& Campos = {});
// Runs the query and fills the cells; a column of a table the listing
// cannot read stops the run with the message naming it.
TResultadoSelecao Executa(TCustomConnection* Conexao, const TFiltroSelecaoProdutos& Filtro,
                          const TOpcoesSelecaoProdutos& Opcoes, const QList<TColunaSelecao>& Colunas, bool ComGrade);
// The header of the report "LISTAGEM DE PRODUTOS" (before the print set-up
// starts it): the title line of the columns sets the page width.
void Cabecalho(TPrintFast& Motor, const TResultadoSelecao& Resultado, const QString& Empresa, const QString& Titulo);
// The rows, the totals and the count of a run, on an engine set up.
void Imprime(TPrintFast& Motor, const TResultadoSelecao& Resultado);
// The column starts of the report and its title line.
QList<int> InicioColunas(const QList<TColunaSelecao>& Colunas, QString& LinhaTitulos);

}  // namespace selecaoProdutos
