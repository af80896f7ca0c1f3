#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TCustomConnection;
class TSQLQuery;

// The columns of the search grids, as the search configuration (table
// CONFPESQUISA) lists them per search.

// The key of the next search's configuration ("COMBOPRODUTO",
// "CLIENTE" ...): the search screens set it before they build their grid or
// open the configuration dialog. Main thread only.
QString& TabelaPesquisa();

// The entries of a stored column list: upper-cased; a final "#" added when
// the trimmed text is not empty and lacks one; cut at each "#", the rest
// trimmed after every cut. An empty entry ("A##B") is kept.
QStringList FListaCamposPesquisa(const QString& Campos);
// The list written back: each name followed by "#".
QString FJuntaCamposPesquisa(const QStringList& Campos);

// One column of a search grid: the field it shows (empty: none), its title
// (empty: the field's name) and whether it is shown.
struct TColunaPesquisa {
    QString Campo;
    QString Titulo;
    bool Visivel = true;
    bool operator==(const TColunaPesquisa&) const = default;
};

// Which grid builder: the older screens' (a coded location column is also
// followed by a second LOCALIZACAO), the newer screens' (the fiscal class
// column is hidden and followed by its description), or the customer
// search's (neither).
enum class TMontadorColunas { Bde, Dbx, Cliente };

// The grid columns of the entries, in order. For the product search
// ("COMBOPRODUTO", compared in upper case) some entries get their own title
// and code columns are followed by their description column.
QList<TColunaPesquisa> FColunasPesquisa(const QString& Tabela, const QStringList& Campos, TMontadorColunas Montador);

// The column list and decimals of a search's configuration; empty and 0
// when the key has no row.
struct TConfiguracaoColunas {
    QStringList Campos;
    int Decimais = 0;
};
// Reads the row of the key (upper-cased) on the connection; database errors
// reach the caller.
TConfiguracaoColunas FLeConfiguracaoColunas(TCustomConnection* Conexao, const QString& Tabela);

// The customer search's statement from its entries: the entries that are
// columns of the table Tabela (CIDADE read from CIDADES for CLIENTE), the
// code CODCLIENTE added when missing; every column of the table when there
// is no entry. An entry that is no column of the table is left out of the
// statement (its grid column stays empty), so a stored list never changes
// what the statement does. Raises "Tabela de pesquisa inválida: " + Tabela
// when the database has no such table.
QString FTextoPesquisaCliente(TCustomConnection* Conexao, const QString& Tabela, const QStringList& Campos);
// Consulta closed and given that statement (not opened).
void PPreparaPesquisaCliente(TCustomConnection* Conexao, TSQLQuery& Consulta, const QString& Tabela,
                             const QStringList& Campos);

// The user's text for a database error about a field that is not found
// ("QryX: Field 'CAMPOLIVRE5' not found"): "Atenção a Tabela QryX está sem
// o seguinte campo -> CAMPOLIVRE5".
QString FMensagemCampoInexistente(const QString& TextoErro);

// The display mask of value columns with that many decimals: "##0."
// followed by the zeros ("##0." alone for none).
QString FMascaraDecimaisPesquisa(int Decimais);
