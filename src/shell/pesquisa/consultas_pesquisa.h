#pragma once

// The search windows' statements and lookups: projects, sellers and
// customers of the project search, the customer of the customer frame,
// product locations, product groups and manufacturers, the customer and
// supplier searches' statements and the columns a search may show. On the
// connection given (not owned); database errors reach the caller.

#include "core/db/condicao_sql.h"
#include "shell/pesquisa/cliente_frame.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TCustomConnection;
class TSQLConnection;
class TSQLQuery;

class TConsultasPesquisa {
public:
    static TCondicaoSQL Projetos(const QString& CodEmpresa, const QString& Nome, const QString& CodCliente,
                               const QString& CodVendedor, const QDate& Inicio, const QDate& Fim);
    static QList<QPair<QString, QString>> VendedoresProjeto(TCustomConnection* Conexao);
    static bool NomeCliente(TCustomConnection* Conexao, const QString& CodCliente, QString& Nome);
    static clienteFrame::TCliente Cliente(TCustomConnection* Conexao, const QString& Codigo);
    // The product's locations in the branch (LOCALIZACAO left blank), prepared
    // with its values, not opened.
    static void PreparaLocalizacoesProduto(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodProd);
    // The product groups whose description begins with Inicio and the
    // manufacturers whose description is like Padrao, by description,
    // prepared with their values, not opened.
    static void PreparaGrupos(TSQLQuery& Query, const QString& Inicio);
    static void PreparaFabricantes(TSQLQuery& Query, const QString& Padrao);
    // Every product group with a mark column, for a selection list.
    static TCondicaoSQL GruposParaSelecao();
    // The customer search's statement without a configuration (up to its
    // conditions).
    static QString TextoClientes();
    // How many customers (at most Limite) have a phone ending that starts
    // with the key; the FROM of the customers found that way (parameter
    // PFONEBUSCA), in place of the statement's "from CLIENTE".
    static int ClientesPorSufixoFone(TCustomConnection* Conexao, const QString& Chave, int Limite);
    static QString OrigemClientesPorSufixoFone();
    // The chosen customer's name, address, city, state, postal code and
    // documents, opened.
    static void AbreClientePesquisado(TSQLQuery& Query, const QString& CodCliente);
    // The supplier search's statement: its standard columns, or the
    // columns given (qualified) with the city and the supplier kind joined
    // when asked.
    static QString TextoFornecedores();
    static QString TextoFornecedores(const QStringList& Colunas, bool Cidade, bool Tipo);
    // The table's column names (trimmed) in their order, from the catalogue.
    static QStringList ColunasDaTabela(TSQLConnection* Conexao, const QString& Tabela);
};
