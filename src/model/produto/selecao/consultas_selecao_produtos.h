#pragma once

#include "core/db/condicao_sql.h"
#include "model/produto/selecao/selecao_produtos.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

class TCustomConnection;
class TField;
class TSQLQuery;

// The statements of the product selection and listing: the screen's
// columns in the column catalogue (VARCOREL), the product query built from
// the filters (every typed value a bound parameter), and the related
// registers a column may read. Statements run on the connection given, in
// its transaction; failures pass unchanged.
class TConsultasSelecaoProdutos {
public:
    explicit TConsultasSelecaoProdutos(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The catalogue's columns of the screen in their order: the ones the user
    // selected when Configurado, else the default ones.
    QList<TColunaSelecao> RetornaColunas(const QString& NomeForm, bool Configurado);
    // Whether a grade column (PRODGRADE) is selected in the catalogue (of
    // any screen), or, while not configured, shown by default.
    bool UsaColunaDeGrade(bool Configurado);

    // The product query of the filters: every product column, or only those
    // named in Campos (columns of PRODUTO the caller has checked).
    static TCondicaoSQL MontaSql(const TFiltroSelecaoProdutos& Filtro, const TOpcoesSelecaoProdutos& Opcoes,
                                 bool ComGrade, const QStringList& Campos);
    // That query, open.
    std::unique_ptr<TSQLQuery> AbreProdutos(const TFiltroSelecaoProdutos& Filtro, const TOpcoesSelecaoProdutos& Opcoes,
                                            bool ComGrade, const QStringList& Campos);
    // The columns PRODUTO has (trimmed, upper case), from the catalogue.
    QSet<QString> RetornaColunasProduto();

    // A related register a column may read, and its rows: each by its key
    // (the key columns' trimmed values joined by "|"), every column (upper
    // case) with the cell's text as Texto gives it. The branch's stock rows
    // are those of Filial.
    enum class TTabela { Grupo, Subgrupo, Fabricante, Compprod, Detalhe, Csosn, ClassFiscal, Marca, LocProd, LocalProd };
    using TLinha = QHash<QString, QString>;
    QHash<QString, TLinha> LeTabela(TTabela Tabela, const QString& Filial,
                                    const std::function<QString(const TField&)>& Texto);

private:
    TCustomConnection* conexao_;
};
